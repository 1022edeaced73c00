/*
 * Runs a modal dialog that edits dependants' income rows for one of four list kinds, with texts
 * chosen by kind. Rows are added or changed through TFmBeneficiarioValor and deleted after
 * confirmation. mostrarLinhas redraws the rows and refreshes the total and the button states.
 * confirmar refuses a row with an amount but no CPF and drops fully empty rows before accepting.
 * editar then writes the rows back to the caller's list and returns the field value; for the
 * exclusive-taxation kind this value adds the 13th-salary amount shown above the total.
 */
#include "ui/formularios/TfmLucrosDependentes.h"

#include "ui/campos/TBevelLabel.h"
#include "ui/dialogos/BotoesIndisponiveis.h"
#include "ui/formularios/TFmBeneficiarioValor.h"
#include "util/Formatador.h"
#include "util/TClasseStr.h"
#include "util/TMsgErro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

const QString TfmLucrosDependentes::RotuloDecimoTerceiro =
    QStringLiteral("Total 13º salário da Ficha Rend. Trib. de PJ");

// Deleting a row asks first, as deleting an item of the list fichas does.
const QString TfmLucrosDependentes::PerguntaExclusao = QStringLiteral("Deseja excluir este rendimento?");

namespace {

// A CPF made only of spaces counts as missing.
bool semCPF(const RendimentoDependente& r) {
    return r.cpf().trimmed().isEmpty();
}

// A read-only amount box, right-aligned at a fixed width of 140 so the totals line up.
TBevelLabel* campoValor(QWidget* pai, const char* nome) {
    auto* campo = new TBevelLabel(pai);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    campo->setFixedWidth(140);
    return campo;
}

} // namespace

// Picks the window title, instruction and total caption for the kind; the two Simplificada kinds
// have their own wording.
TfmLucrosDependentes::Textos TfmLucrosDependentes::textos(TipoListaDependentes tipo) {
    switch (tipo) {
    case TipoListaDependentes::Isentos:
        return {QStringLiteral("Rendimentos isentos e não-tributáveis recebidos pelos dependentes"),
                QStringLiteral(
                    "Informe o CPF do dependente e os rendimentos isentos e não-tributáveis recebidos."),
                QStringLiteral("Total de rendimentos isentos e não-tributáveis")};
    case TipoListaDependentes::TributacaoExclusiva:
        return {QStringLiteral("Rendimentos sujeitos à tributação exclusiva recebidos pelos dependentes"),
                QStringLiteral("Informe o CPF do dependente e os rendimentos sujeitos à tributação "
                               "exclusiva/definitiva recebidos, se for o caso"),
                QStringLiteral("Rendimentos sujeitos à tributação exclusiva")};
    case TipoListaDependentes::IsentosSimplificada:
        return {QStringLiteral("Rendimentos isentos e não-tributáveis recebidos pelos dependentes"),
                QStringLiteral("Informe o CPF do dependente e os rendimentos isentos e não-tributáveis "
                               "recebidos, se for o caso"),
                QStringLiteral("Total de rend. Isentos e não-tributáveis")};
    case TipoListaDependentes::TributacaoExclusivaSimplificada:
        return {
            QStringLiteral("Rend. sujeitos à trib. exclusiva/definitiva recebidos pelos dependentes, exceto "
                           "13o. salário"),
            QStringLiteral("Informe o CPF do dependente e os rendimentos sujeitos à tributação "
                           "exclusiva/definitiva recebidos, exceto 13o. salário"),
            QStringLiteral("Total de rend. sujeitos à trib. excl.")};
    }
    // Reached only with a value outside the enum's four kinds; all three texts are then empty.
    return {};
}

TfmLucrosDependentes::TfmLucrosDependentes(TipoListaDependentes tipo, const RendimentosDependentes& lista,
                                           Moeda decimoTerceiro, QWidget* pai)
    : QDialog(pai), m_tipo(tipo), m_linhas(lista),
      m_valorDecimoTerceiro(TClasseStr::truncarDuasCasas(decimoTerceiro)) {
    const Textos t = textos(tipo);
    setObjectName(QStringLiteral("TfmLucrosDependentes"));
    setWindowTitle(t.legenda);
    setModal(true);
    // Each row's amount is truncated to two decimals as well, so the list, the total and the rows
    // handed back use the same cents.
    for (RendimentoDependente& r : m_linhas) {
        r.setRendimento(TClasseStr::truncarDuasCasas(r.rendimento()));
    }

    m_instrucao = new QLabel(t.instrucao, this);
    m_instrucao->setObjectName(QStringLiteral("lbInstrucao"));
    m_instrucao->setWordWrap(true);

    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("lvDependentes"));
    m_lista->setRootIsDecorated(false);
    m_lista->setItemsExpandable(false);
    m_lista->setUniformRowHeights(true);
    m_lista->setAllColumnsShowFocus(true);
    m_lista->setSortingEnabled(false);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setHeaderLabels({QStringLiteral("CPF do dependente"), QStringLiteral("Rendimentos")});
    m_lista->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    m_lista->header()->setSectionsMovable(false);
    m_lista->header()->resizeSection(0, 160);
    m_lista->header()->resizeSection(1, 160);
    // The minimum width is the two 160-pixel columns plus 24, which is 344.
    m_lista->setMinimumSize(160 + 160 + 24, 180);
    // The filter catches Return on the list; see eventFilter.
    m_lista->installEventFilter(this);

    m_adicionar = new QPushButton(QStringLiteral("A&dicionar"), this);
    m_adicionar->setObjectName(QStringLiteral("btAdicionar"));
    m_excluir = new QPushButton(QStringLiteral("E&xcluir"), this);
    m_excluir->setObjectName(QStringLiteral("btExcluir"));
    m_editar = new QPushButton(QStringLiteral("&Editar"), this);
    m_editar->setObjectName(QStringLiteral("btEditar"));
    m_ok = new QPushButton(QStringLiteral("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("btOk"));
    m_ok->setDefault(true);
    m_ajuda = botaoIndisponivel(QStringLiteral("&Ajuda"), Indisponivel::Ajuda, this);
    m_ajuda->setObjectName(QStringLiteral("btAjuda"));
    m_cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cancelar->setObjectName(QStringLiteral("btCancelar"));

    auto* comandos = new QVBoxLayout;
    comandos->addWidget(m_adicionar);
    comandos->addWidget(m_excluir);
    comandos->addWidget(m_editar);
    comandos->addStretch(1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(m_lista, 1);
    meio->addLayout(comandos);

    auto* totais = new QGridLayout;
    int linhaTotais = 0;
    // Only TributacaoExclusiva, not its Simplificada kind, shows the 13th-salary line above the
    // total; linhaTotais then moves the total to row 1.
    if (tipo == TipoListaDependentes::TributacaoExclusiva) {
        m_rotuloDecimoTerceiro = new QLabel(RotuloDecimoTerceiro, this);
        m_rotuloDecimoTerceiro->setObjectName(QStringLiteral("lbRotuloDecimoTerceiro"));
        m_decimoTerceiro = campoValor(this, "lbDecimoTerceiro");
        m_decimoTerceiro->setText(Formatador::formatarValor(m_valorDecimoTerceiro));
        totais->addWidget(m_rotuloDecimoTerceiro, linhaTotais, 0);
        totais->addWidget(m_decimoTerceiro, linhaTotais, 1);
        ++linhaTotais;
    }
    m_rotuloTotal = new QLabel(t.rotuloTotal, this);
    m_rotuloTotal->setObjectName(QStringLiteral("lbRotuloTotal"));
    m_total = campoValor(this, "lbTotal");
    totais->addWidget(m_rotuloTotal, linhaTotais, 0);
    totais->addWidget(m_total, linhaTotais, 1);
    totais->setColumnStretch(0, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_ok);
    botoes->addWidget(m_ajuda);
    botoes->addWidget(m_cancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_instrucao);
    layout->addLayout(meio, 1);
    layout->addLayout(totais);
    layout->addSpacing(8);
    layout->addLayout(botoes);

    setTabOrder(m_lista, m_adicionar);
    setTabOrder(m_adicionar, m_excluir);
    setTabOrder(m_excluir, m_editar);
    setTabOrder(m_editar, m_ok);
    setTabOrder(m_ok, m_ajuda);
    setTabOrder(m_ajuda, m_cancelar);

    connect(m_adicionar, &QPushButton::clicked, this, &TfmLucrosDependentes::adicionar);
    connect(m_excluir, &QPushButton::clicked, this, &TfmLucrosDependentes::excluir);
    connect(m_editar, &QPushButton::clicked, this, &TfmLucrosDependentes::alterar);
    connect(m_ok, &QPushButton::clicked, this, &TfmLucrosDependentes::confirmar);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click and the Editar button both edit the current row.
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, [this] { alterar(); });
    connect(m_lista, &QTreeWidget::currentItemChanged, this, [this] { selecaoMudou(); });

    // Selects the first row if there is one; with no rows, focus goes to Adicionar.
    mostrarLinhas(m_linhas.empty() ? -1 : 0);
    if (m_linhas.empty()) {
        m_adicionar->setFocus();
    } else {
        m_lista->setFocus();
    }
}

Moeda TfmLucrosDependentes::total() const {
    // Sums in long double, then truncates to two decimals. For example, rows of 1.50 and 2.257 sum
    // to 3.757, which gives 3.75.
    long double soma = 0;
    for (const RendimentoDependente& r : m_linhas) {
        soma += r.rendimento();
    }
    return TClasseStr::truncarDuasCasas(static_cast<double>(soma));
}

Moeda TfmLucrosDependentes::valorDoCampo() const {
    // Other kinds return the rows' total alone. Exclusive taxation adds the 13th-salary amount:
    // 1000.00 plus rows of 250.50 gives 1250.50, truncated again.
    if (m_tipo != TipoListaDependentes::TributacaoExclusiva) {
        return total();
    }
    const long double soma = static_cast<long double>(m_valorDecimoTerceiro) + total();
    return TClasseStr::truncarDuasCasas(static_cast<double>(soma));
}

void TfmLucrosDependentes::mostrarLinhas(int selecionar) {
    // Rebuilds every item from m_linhas, so an item's index equals its row index for linhaAtual. A
    // negative or out-of-range selecionar leaves nothing selected.
    m_lista->clear();
    for (const RendimentoDependente& r : m_linhas) {
        auto* item = new QTreeWidgetItem(
            m_lista, {Formatador::formatarCPF(r.cpf().trimmed()), Formatador::formatarValor(r.rendimento())});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (selecionar >= 0 && selecionar < m_lista->topLevelItemCount()) {
        m_lista->setCurrentItem(m_lista->topLevelItem(selecionar));
        m_lista->scrollToItem(m_lista->currentItem());
    }
    m_total->setText(Formatador::formatarValor(total()));
    // Run here as well, so the buttons follow the state after the rebuild even when no row was
    // selected.
    selecaoMudou();
}

int TfmLucrosDependentes::linhaAtual() const {
    QTreeWidgetItem* item = m_lista->currentItem();
    // -1 when there is no current row.
    return item != nullptr ? m_lista->indexOfTopLevelItem(item) : -1;
}

void TfmLucrosDependentes::selecaoMudou() {
    const bool temLinha = linhaAtual() >= 0;
    m_excluir->setEnabled(temLinha);
    m_editar->setEnabled(temLinha);
}

void TfmLucrosDependentes::adicionar() {
    // An empty result leaves the rows as they are; an accepted row is appended and selected.
    const std::optional<RendimentoDependente> nova = TFmBeneficiarioValor::editar(this);
    if (!nova) {
        return;
    }
    m_linhas.push_back(*nova);
    mostrarLinhas(static_cast<int>(m_linhas.size()) - 1);
    m_lista->setFocus();
}

void TfmLucrosDependentes::alterar() {
    const int linha = linhaAtual();
    if (linha < 0) {
        return;
    }
    // The current row is passed in for editing, and only an accepted result replaces it.
    const std::optional<RendimentoDependente> alterada = TFmBeneficiarioValor::editar(this, m_linhas[linha]);
    if (!alterada) {
        return;
    }
    m_linhas[linha] = *alterada;
    mostrarLinhas(linha);
    m_lista->setFocus();
}

void TfmLucrosDependentes::excluir() {
    const int linha = linhaAtual();
    // Nothing happens without a current row or unless the user answers Sim.
    if (linha < 0 || TMsgErro::Confirmar(PerguntaExclusao) != BotaoDialogo::Sim) {
        return;
    }
    m_linhas.erase(m_linhas.begin() + linha);
    // Selects the row that moved into the deleted one's place, or the new last row. Deleting row 1
    // or row 2 of three selects row 1; deleting the only row gives -1, so nothing is selected.
    mostrarLinhas(std::min(linha, static_cast<int>(m_linhas.size()) - 1));
    if (m_linhas.empty()) {
        m_adicionar->setFocus();
    } else {
        m_lista->setFocus();
    }
}

void TfmLucrosDependentes::confirmar() {
    // An amount without the CPF of whom received it cannot go into the declaration, and must not be
    // lost either: the user completes or deletes the row.
    const auto semDono = std::find_if(m_linhas.cbegin(), m_linhas.cend(), [](const RendimentoDependente& r) {
        return semCPF(r) && r.rendimento() != 0;
    });
    if (semDono != m_linhas.cend()) {
        // The first such row is selected so the user sees which one, and the dialog stays open.
        mostrarLinhas(static_cast<int>(semDono - m_linhas.cbegin()));
        TMsgErro::MostrarErro(TFmBeneficiarioValor::CPFInvalido);
        m_lista->setFocus();
        return;
    }
    // A row with neither CPF nor amount says nothing.
    std::erase_if(m_linhas, [](const RendimentoDependente& r) { return semCPF(r) && r.rendimento() == 0; });
    accept();
}

bool TfmLucrosDependentes::eventFilter(QObject* objeto, QEvent* evento) {
    // Return on a row edits it; the dialog's default button must not take the key as well.
    if (objeto == m_lista && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Only with a current row; otherwise Return goes on to the normal handling.
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && linhaAtual() >= 0) {
            alterar();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

std::optional<Moeda> TfmLucrosDependentes::editar(QWidget* pai, TipoListaDependentes tipo,
                                                  RendimentosDependentes& lista, Moeda decimoTerceiro) {
    // The QPointer becomes null if the dialog is destroyed during exec, for instance with its
    // parent; then the rows are not written back and no value is returned.
    QPointer<TfmLucrosDependentes> janela = new TfmLucrosDependentes(tipo, lista, decimoTerceiro, pai);
    std::optional<Moeda> resultado;
    if (janela->exec() == QDialog::Accepted && janela) {
        // The caller's list is overwritten only on Ok; Cancel leaves it untouched and returns no
        // value.
        lista = janela->linhas();
        resultado = janela->valorDoCampo();
    }
    // data() is null if the dialog is already gone, and deleting null does nothing.
    delete janela.data();
    return resultado;
}
