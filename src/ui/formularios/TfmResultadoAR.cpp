/*
 * Builds the eleven lines of the rural result from the kLinhas table, with headings from kTitulos.
 * aoDefinirSecao switches the numbering, the captions and the arbitration line between the
 * Brazilian and the abroad section. Four lines are bound to the record, and each stored one saves
 * and reruns mostrarLinhas, which fills the others from the section registry. Carregar runs the
 * base load and then perguntarConversao, which on a simplified declaration with a negative taxable
 * result in either section asks whether to move to the complete model.
 */
#include "ui/formularios/TfmResultadoAR.h"

#include "fachada/FachadaZORB.h"
#include "ui/campos/TVinculador.h"
#include "ui/dialogos/JanelasModais.h"
#include "ui/formularios/BlocosFicha.h"
#include "util/CatalogoMensagens.h"
#include "util/Formatador.h"
#include "util/TMsgErro.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVBoxLayout>

namespace {

using Campo = FichaResultadoAR::Campo;

// The lines of the Brazilian ficha: the object name of the amount, its caption and whether it is
// typed (abroad the arbitrated result is typed too).
struct Linha {
    const char* nome;
    // A pointer, so the table can name both the Campo captions and the local ResultadoI; it is
    // dereferenced wherever a caption is set.
    const QString* legenda;
    // False makes the line read-only through somenteLeitura. Arbitration is false here and is
    // opened abroad by aoDefinirSecao.
    bool digitada;
};

const QString ResultadoI = QStringLiteral("Resultado I");

// The order must match the m_linhas assignments in the constructor and the header's 01–11; the
// array bound turns a surplus entry into a compile error.
const Linha kLinhas[TfmResultadoAR::QuantidadeLinhas] = {
    {"edReceitaBruta", &Campo::ReceitaBruta, false},
    {"edDespesas", &Campo::Despesas, false},
    {"edResultadoI", &ResultadoI, false},
    {"edPrejuizo", &Campo::PrejuizoAnterior, true},
    {"edResultadoAposCompensacao", &Campo::ResultadoAposCompensacao, false},
    {"edArbitramento", &Campo::Arbitramento, false},
    {"edResultadoTributavel", &Campo::ResultadoTributavel, false},
    {"edPrejuizoACompensar", &Campo::PrejuizoACompensar, false},
    {"edEntregaFutura", &Campo::EntregaFutura, true},
    {"edAdiantamento", &Campo::Adiantamento, true},
    {"edResultadoNaoTributavel", &Campo::ResultadoNaoTributavel, false},
};

// Abroad: the first two lines, and the mark of the currency the others end with.
const QString ResultadoDolar = QStringLiteral("Resultado I - US$");
const QString ResultadoReais = QStringLiteral("Resultado I - R$ (Linha 01 Multiplicada por 3,5325)");
const QString EmReais = QStringLiteral(" - R$");
constexpr int LinhaOcultaExterior = 2;

// The headings, each above the line of its index.
struct Titulo {
    // A 0-based line index. The entries must be in ascending order, because the constructor walks
    // kTitulos with a single cursor.
    int antesDe;
    const char16_t* texto;
};
const Titulo kTitulos[] = {
    {0, u"APURAÇÃO DO RESULTADO TRIBUTÁVEL"},
    {7, u"INFORMAÇÕES PARA O EXERCÍCIO SEGUINTE"},
    {9, u"APURAÇÃO DO RESULTADO NÃO-TRIBUTÁVEL"},
};

// Two digits, zero-padded, then a dot: 3 gives "03." and 11 gives "11.".
QString numero(int n) { return QStringLiteral("%1.").arg(n, 2, 10, QLatin1Char('0')); }

// A line the user reads and does not type: out of the way of Tab, on the face colour of the totals.
void somenteLeitura(QLineEdit* campo, bool sim) {
    campo->setReadOnly(sim);
    campo->setFocusPolicy(sim ? Qt::NoFocus : Qt::StrongFocus);
    // The palette starts from the application palette each time, so passing false undoes an
    // earlier true.
    QPalette paleta = QApplication::palette(campo);
    if (sim) {
        paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    }
    campo->setPalette(paleta);
}

} // namespace

TfmResultadoAR::TfmResultadoAR(QWidget* parent) : TFichaSecaoAR(FichaResultadoAR::nome(false), parent) {
    setObjectName(Classe);
    auto* principal = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    auto* grade = new QGridLayout(area);
    principal->addWidget(area);
    principal->addStretch();

    int linhaGrade = 0;
    std::size_t titulo = 0;
    for (int i = 0; i < QuantidadeLinhas; ++i) {
        // The cursor moves on only when its index comes up; each heading takes its own grid row
        // across all 3 columns.
        if (titulo < std::size(kTitulos) && kTitulos[titulo].antesDe == i) {
            auto* rotulo = new QLabel(QString::fromUtf16(kTitulos[titulo].texto), area);
            QFont negrito = rotulo->font();
            negrito.setBold(true);
            rotulo->setFont(negrito);
            rotulo->setAlignment(Qt::AlignCenter);
            grade->addWidget(rotulo, linhaGrade++, 0, 1, 3);
            ++titulo;
        }
        auto* campo = new QLineEdit(area);
        campo->setObjectName(QString::fromLatin1(kLinhas[i].nome));
        campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        somenteLeitura(campo, !kLinhas[i].digitada);
        const LinhaNumerada rotulos =
            montarLinhaNumerada(grade, linhaGrade++, numero(i + 1), *kLinhas[i].legenda, campo);
        // The number and caption labels are kept so aoDefinirSecao can renumber, rename and hide
        // them.
        lbNumeros[static_cast<std::size_t>(i)] = rotulos.numero;
        lbLegendas[static_cast<std::size_t>(i)] = rotulos.legenda;
        m_linhas[static_cast<std::size_t>(i)] = campo;
    }
    grade->setColumnStretch(1, 1);
    // The named members point into m_linhas in table order.
    edReceitaBruta = m_linhas[0];
    edDespesas = m_linhas[1];
    edResultadoI = m_linhas[2];
    edPrejuizo = m_linhas[3];
    edResultadoAposCompensacao = m_linhas[4];
    edArbitramento = m_linhas[5];
    edResultadoTributavel = m_linhas[6];
    edPrejuizoACompensar = m_linhas[7];
    edEntregaFutura = m_linhas[8];
    edAdiantamento = m_linhas[9];
    edResultadoNaoTributavel = m_linhas[10];

    using R = ResultadoAR;
    TVinculador<R> r(m_campos, [this] { return m_registro.get(); });
    // After the loss is stored, aposPrejuizo may move the focus to the arbitration line.
    r.moeda(edPrejuizo, &R::prejuizoExercicioAnterior, &R::setPrejuizoExercicioAnterior).depois([this] {
        aposPrejuizo();
    });
    // Typed abroad only: in Brazil the line is read-only and shows the computed arbitration.
    r.moeda(edArbitramento, &R::opcaoArbitramento, &R::setOpcaoArbitramento);
    r.moeda(edEntregaFutura, &R::receitaRecebidaAnoAtualVendaEntregaFutura,
            &R::setReceitaRecebidaAnoAtualVendaEntregaFutura);
    r.moeda(edAdiantamento, &R::valorAdiantamentoAteAnoAnterior, &R::setValorAdiantamentoAteAnoAnterior);
    // Every typed line is stored when left, and the computed ones follow.
    m_campos.aoGravar = [this](TVinculo&) {
        salvarRegistro();
        mostrarLinhas();
    };

    acrescentarCamposPendencia({
        {Campo::ReceitaBruta, edReceitaBruta},
        {Campo::Despesas, edDespesas},
        {Campo::PrejuizoAnterior, edPrejuizo},
        {Campo::ResultadoAposCompensacao, edResultadoAposCompensacao},
        {Campo::Arbitramento, edArbitramento},
        {Campo::ResultadoTributavel, edResultadoTributavel},
        {Campo::PrejuizoACompensar, edPrejuizoACompensar},
        {Campo::EntregaFutura, edEntregaFutura},
        {Campo::Adiantamento, edAdiantamento},
        {Campo::ResultadoNaoTributavel, edResultadoNaoTributavel},
    });
}

void TfmResultadoAR::aoDefinirSecao() {
    const bool fora = exterior();
    for (int i = 0; i < QuantidadeLinhas; ++i) {
        const auto k = static_cast<std::size_t>(i);
        QString legenda = *kLinhas[i].legenda;
        int n = i + 1;
        if (fora) {
            // Line 03 is gone: the lines after it come up one number.
            n = i < LinhaOcultaExterior ? i + 1 : i;
            legenda = i == 0 ? ResultadoDolar : i == 1 ? ResultadoReais : legenda + EmReais;
        }
        lbNumeros[k]->setText(numero(n));
        lbLegendas[k]->setText(legenda);
        const bool visivel = !(fora && i == LinhaOcultaExterior);
        lbNumeros[k]->setVisible(visivel);
        lbLegendas[k]->setVisible(visivel);
        m_linhas[k]->setVisible(visivel);
    }
    // The arbitration line is typed abroad only; in Brazil it goes back to read-only.
    somenteLeitura(edArbitramento, !fora);
}

void TfmResultadoAR::aoCarregar() {
    // A loss of previous years is compensated on the complete model only.
    edPrejuizo->setEnabled(idAtual().completa());
    mostrarLinhas();
    // Initial control: the loss line when it is enabled; otherwise the arbitration line abroad, or
    // the future-delivery receipts in Brazil.
    setControleInicial(edPrejuizo->isEnabled() ? edPrejuizo : exterior() ? edArbitramento : edEntregaFutura);
}

void TfmResultadoAR::Carregar(const IdDeclaracao& id) {
    TFichaSecaoAR::Carregar(id);
    // The question is asked after the base load, on every load.
    perguntarConversao(id);
}

void TfmResultadoAR::Atualizar() {
    // Without a record there is nothing to refresh.
    if (m_registro) {
        mostrarLinhas();
    }
}

void TfmResultadoAR::mostrarLinhas() {
    if (!m_registro) {
        return;
    }
    CadastroResultadoSecaoAR& resultado = secao();
    const IdDeclaracao& id = idAtual();
    const auto mostrar = [](QLineEdit* campo, double valor) { campo->setText(Formatador::formatarValor(valor)); };
    if (exterior()) {
        mostrar(edReceitaBruta, resultado.resultadoDolar(id));
        mostrar(edDespesas, resultado.resultadoI(id));
    } else {
        mostrar(edReceitaBruta, resultado.receitaBruta(id));
        mostrar(edDespesas, resultado.despesas(id));
        mostrar(edArbitramento, resultado.arbitramento(id));
    }
    mostrar(edResultadoI, resultado.resultadoI(id));
    mostrar(edResultadoAposCompensacao, resultado.resultadoAposCompensacao(id));
    mostrar(edResultadoTributavel, resultado.resultadoTributavel(id));
    mostrar(edPrejuizoACompensar, resultado.prejuizoACompensar(id));
    mostrar(edResultadoNaoTributavel, resultado.resultadoNaoTributavel(id));
}

void TfmResultadoAR::aposPrejuizo() {
    if (!exterior()) {
        return;
    }
    // The focus moves only when no widget has it or it is inside this form, so a click elsewhere
    // is not overridden.
    const QWidget* foco = QApplication::focusWidget();
    if (foco == nullptr || isAncestorOf(foco)) {
        edArbitramento->setFocus(Qt::OtherFocusReason);
    }
}

void TfmResultadoAR::perguntarConversao(const IdDeclaracao& id) {
    // Reset first, so respostaConversao reports none whenever the question is not asked.
    m_respostaConversao.reset();
    if (id.completa()) {
        return;
    }
    CadastroResultadoAR& resultado = fachada()->resultadoAR();
    // Only a negative taxable result in either section triggers the question; zero does not.
    if (resultado.brasil().resultadoTributavel(id) >= 0 && resultado.exterior().resultadoTributavel(id) >= 0) {
        return;
    }
    TfrConversaoAR pergunta(this);
    JanelasModais::exibir(pergunta);
    // The answer is kept until the next load.
    m_respostaConversao = pergunta.resposta();
    if (pergunta.resposta() == TfrConversaoAR::Resposta::Completa) {
        // The window closes, converts and opens the declaration again once this load is over.
        emit mudancaModeloPedida();
        return;
    }
    // The simplified model carries no loss: the line of the loss to compensate reads zero.
    // Shown as it is: the text opens with its own line break.
    const QStringView zerado =
        exterior() ? CatalogoMensagens::PrejuizoZeradoLinha7 : CatalogoMensagens::PrejuizoZeradoLinha8;
    TMsgErro::MostrarDialogo(zerado, u"Informação", 0, BotaoDialogo::Ok, TipoDialogo::Informacao);
}
