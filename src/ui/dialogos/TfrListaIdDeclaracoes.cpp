#include "ui/dialogos/TfrListaIdDeclaracoes.h"

#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "ui/dialogos/FigurasZORB.h"
#include "util/TIni.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPapelIndice = Qt::UserRole + 1;

QWidget* itemLegenda(const QIcon& icone, const QString& texto, QWidget* pai) {
    auto* caixa = new QWidget(pai);
    auto* layout = new QHBoxLayout(caixa);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* figura = new QLabel(caixa);
    figura->setPixmap(icone.pixmap(16, 16));
    layout->addWidget(figura);
    layout->addWidget(new QLabel(texto, caixa));
    return caixa;
}

} // namespace

TfrListaIdDeclaracoes::TfrListaIdDeclaracoes(Selecao selecao, bool legenda, QWidget* parent)
    : TFrameGenerico(QStringLiteral("Lista de declarações"), parent) {
    setObjectName(QStringLiteral("TfrListaIdDeclaracoes"));
    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("lista"));
    m_lista->setRootIsDecorated(false);
    m_lista->setItemsExpandable(false);
    m_lista->setUniformRowHeights(true);
    m_lista->setAllColumnsShowFocus(true);
    m_lista->setSortingEnabled(false);
    m_lista->setSelectionMode(selecao == Selecao::Unica ? QAbstractItemView::SingleSelection
                                                         : QAbstractItemView::ExtendedSelection);
    m_lista->setHeaderLabels({QStringLiteral("      CPF"), QStringLiteral("  Nome")});
    QHeaderView* cabecalho = m_lista->header();
    cabecalho->setSectionResizeMode(QHeaderView::Fixed);
    cabecalho->setStretchLastSection(false);
    cabecalho->resizeSection(0, 130);
    cabecalho->resizeSection(1, 350);
    cabecalho->setSectionsClickable(true);
    cabecalho->setSortIndicatorShown(true);
    m_lista->setMinimumWidth(130 + 350 + 24);

    connect(cabecalho, &QHeaderView::sectionClicked, this, &TfrListaIdDeclaracoes::clicarCabecalho);
    connect(m_lista, &QTreeWidget::itemSelectionChanged, this, &TfrListaIdDeclaracoes::selecaoMudou);
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, [this] { emit linhaAtivada(); });

    // Whoever focuses the frame focuses the list.
    setFocusProxy(m_lista);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lista, 1);
    if (legenda) {
        auto* linha = new QHBoxLayout;
        linha->addWidget(itemLegenda(FigurasZORB::iconeLegendaCompleta(), QStringLiteral("Completa"), this));
        linha->addSpacing(16);
        linha->addWidget(itemLegenda(FigurasZORB::iconeLegendaSimplificada(), QStringLiteral("Simplificada"), this));
        linha->addSpacing(16);
        linha->addWidget(itemLegenda(FigurasZORB::iconeLegendaGravada(), QStringLiteral("Gravada"), this));
        linha->addStretch(1);
        layout->addLayout(linha);
    }
}

QString TfrListaIdDeclaracoes::textoCPF(const IdDeclaracao& id) {
    const QString& cpf = id.cpf().isEmpty() ? id.identificador() : id.cpf();
    if (cpf.size() == 11) {
        return cpf.left(3) + u'.' + cpf.mid(3, 3) + u'.' + cpf.mid(6, 3) + u'-' + cpf.mid(9, 2);
    }
    return cpf;
}

void TfrListaIdDeclaracoes::Carregar(const IdDeclaracao& /*id*/) {
    QList<IdDeclaracao> identidades;
    if (const auto colecao = FabricaZORB::obterFachada()->listarIdDeclaracoes()) {
        for (const auto& id : colecao->itens()) {
            identidades.append(*id);
        }
    }
    definirIdentidades(identidades);
}

void TfrListaIdDeclaracoes::definirIdentidades(const QList<IdDeclaracao>& identidades) {
    m_identidades = identidades;
    preencher();
    // The list opens ready for the keyboard: its first row current and selected, so that the arrows
    // move from it and Return confirms it.
    if (m_lista->topLevelItemCount() > 0 && m_lista->selectedItems().isEmpty()) {
        m_lista->setCurrentItem(m_lista->topLevelItem(0));
    }
}

void TfrListaIdDeclaracoes::preencher() {
    const auto ini = TIni::obter();
    const bool porCPF = ini->OrdenarPorCPF();
    const bool descendente = ini->OrdemDescendente();

    QList<int> ordem;
    for (int i = 0; i < m_identidades.size(); ++i) {
        ordem.append(i);
    }
    auto chave = [&](int i) {
        const IdDeclaracao& id = m_identidades[i];
        return porCPF ? textoCPF(id) : id.nome();
    };
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        const int c = QString::compare(chave(a), chave(b), Qt::CaseInsensitive);
        return descendente ? c > 0 : c < 0;
    });

    m_lista->clear();
    for (int i : ordem) {
        const IdDeclaracao& id = m_identidades[i];
        auto* item = new QTreeWidgetItem(m_lista, {textoCPF(id), id.nome()});
        item->setIcon(0, FigurasZORB::iconeDeclaracao(FigurasZORB::tipoIconeDeclaracao(id.completa(), id.gerada())));
        item->setData(0, kPapelIndice, i);
    }
    m_lista->header()->setSortIndicator(porCPF ? 0 : 1, descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
    emit selecaoMudou();
}

void TfrListaIdDeclaracoes::clicarCabecalho(int coluna) {
    const auto ini = TIni::obter();
    const bool porCPF = coluna == 0;
    // The same column reverses the direction; the other column sorts ascending. Both are written.
    const bool descendente = porCPF == ini->OrdenarPorCPF() ? !ini->OrdemDescendente() : false;
    ini->GravarOrdenarPorCPF(porCPF);
    ini->GravarOrdemDescendente(descendente);
    const QList<IdDeclaracao> antes = selecionadas();
    preencher();
    for (int i = 0; i < m_lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_lista->topLevelItem(i);
        if (antes.contains(identidadeDe(item))) {
            item->setSelected(true);
        }
    }
}

IdDeclaracao TfrListaIdDeclaracoes::identidadeDe(const QTreeWidgetItem* item) const {
    const int i = item->data(0, kPapelIndice).toInt();
    return i >= 0 && i < m_identidades.size() ? m_identidades[i] : IdDeclaracao();
}

QList<IdDeclaracao> TfrListaIdDeclaracoes::selecionadas() const {
    QList<IdDeclaracao> ids;
    for (int i = 0; i < m_lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_lista->topLevelItem(i);
        if (item->isSelected()) {
            ids.append(identidadeDe(item));
        }
    }
    return ids;
}

std::optional<IdDeclaracao> TfrListaIdDeclaracoes::selecionada() const {
    const QList<IdDeclaracao> ids = selecionadas();
    if (ids.isEmpty()) {
        return std::nullopt;
    }
    return ids.first();
}

QList<IdDeclaracao> TfrListaIdDeclaracoes::identidadesMostradas() const {
    QList<IdDeclaracao> ids;
    for (int i = 0; i < m_lista->topLevelItemCount(); ++i) {
        ids.append(identidadeDe(m_lista->topLevelItem(i)));
    }
    return ids;
}

int TfrListaIdDeclaracoes::quantidade() const { return m_lista->topLevelItemCount(); }

void TfrListaIdDeclaracoes::removerLinha(const IdDeclaracao& id) {
    for (int i = 0; i < m_lista->topLevelItemCount(); ++i) {
        if (identidadeDe(m_lista->topLevelItem(i)).identificador() == id.identificador()) {
            delete m_lista->takeTopLevelItem(i);
            return;
        }
    }
}

void TfrListaIdDeclaracoes::selecionarTodas() { m_lista->selectAll(); }
void TfrListaIdDeclaracoes::limparSelecao() { m_lista->clearSelection(); }
