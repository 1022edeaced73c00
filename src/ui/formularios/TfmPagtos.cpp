/*
 * Builds the payments-and-donations ficha of the complete model and ties its fields to the
 * Pagamento shown. The constructor lays out the record area, binds each field through a
 * TVinculador to the current record's getter and setter, and maps pending issues to their fields.
 * When the code is accepted, aoMostrarRegistro runs again, so the reimbursed-part field is
 * switched on or off for the new code. When an amount is accepted, the private-pension or
 * incentive limit is checked across the whole declaration. Carregar shows its notice before the
 * list loads.
 */
#include "ui/formularios/TfmPagtos.h"

#include "model/DeclaracaoCompleta.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/campos/TVinculador.h"
#include "ui/dialogos/JanelasModais.h"
#include "ui/formularios/BlocosFicha.h"
#include "ui/formularios/TfrAvisoPagtos.h"
#include "ui/formularios/TfrPagamentosQuadro17_8_7.h"
#include "ui/formularios/TfrPagamentosQuadro17_8_8.h"
#include "util/Formatador.h"
#include "util/TClasseStr.h"
#include "util/TMsgErro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Each field gets an object name equal to the member it is stored in.
QLineEdit* edicao(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

// The buddy lets the label's "&" mnemonic, such as Alt+N for "&Nome", move focus to the field.
QLabel* rotulo(const QString& texto, QWidget* campo, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    r->setBuddy(campo);
    return r;
}

// The private-pension limit adds up the amounts of both of these codes, so a change to either one
// rechecks it.
bool ehPrevidenciaPrivada(const QString& codigo) {
    return codigo == CodigoPagamento::PrevidenciaPrivada || codigo == CodigoPagamento::FAPI;
}

// The incentive limit adds up the amounts of all three of these codes.
bool ehIncentivo(const QString& codigo) {
    return codigo == CodigoPagamento::EstatutoCrianca || codigo == CodigoPagamento::IncentivoCultura ||
           codigo == CodigoPagamento::IncentivoAudiovisual;
}

} // namespace

TfmPagtos::TfmPagtos(QWidget* parent)
    : TFichaListaDe(ConfiguracaoLista::paraItens(QStringLiteral("pagamento"), false), parent) {
    setObjectName(Classe);

    // The record.
    QWidget* area = areaRegistro();
    auto* grade = new QGridLayout(area);
    const BlocoCodigo codigo = montarCodigo(grade, area, 0, 4);
    cbCodigo = codigo.codigo;
    lbDescricaoCodigo = codigo.descricao;
    edNome = edicao(area, "edNome");
    grade->addWidget(rotulo(QStringLiteral("&Nome do Beneficiário:"), edNome, area), 1, 0);
    grade->addWidget(edNome, 1, 1, 1, 3);
    edNIBeneficiario = edicao(area, "edNIBeneficiario");
    // A whole CNPJ in its display form.
    edNIBeneficiario->setMinimumWidth(
        edNIBeneficiario->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000/0000-00  ")) + 12);
    grade->addWidget(rotulo(QStringLiteral("&CNPJ/CPF do Beneficiário:"), edNIBeneficiario, area), 2, 0);
    grade->addWidget(edNIBeneficiario, 2, 1);
    edValorPago = edicao(area, "edValorPago");
    grade->addWidget(rotulo(QStringLiteral("&Valor Pago"), edValorPago, area), 3, 0);
    grade->addWidget(edValorPago, 3, 1);
    edValorDedutivel = edicao(area, "edValorDedutivel");
    grade->addWidget(rotulo(QStringLiteral("&Parcela não Dedutível / Valor Reembolsado"), edValorDedutivel, area), 3,
                     2);
    grade->addWidget(edValorDedutivel, 3, 3);
    // Only the last column stretches, so the extra width goes to the reimbursed-part field. The
    // stretch on the empty row below the fields keeps the rows packed at the top.
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(4, 1);

    // Below the record: the amounts paid.
    auto* totais = new QHBoxLayout(areaTotais());
    totais->setContentsMargins(0, 0, 0, 0);
    lbTotalPago = novoTotal(areaTotais(), QStringLiteral("lbTotalPago"));
    totais->addStretch();
    totais->addWidget(new QLabel(QStringLiteral("Total dos valores pagos (R$):"), areaTotais()));
    totais->addWidget(lbTotalPago);

    // The fields of the record shown.
    TVinculador<Pagamento> p(m_campos, [this] { return registro(); });
    // The lambda is called on each read and write, so the bindings always act on the record shown.
    // When no record is shown it yields null, which is why the validators below check for it.
    p.codigo(cbCodigo, lbDescricaoCodigo, &Pagamento::codigo, &Pagamento::setCodigo)
        .textoInvalido(FichaPagamentos::CodigoInvalido)
        .validar(&Pagamento::validarCodigo)
        .depois([this] { aposCodigo(); });
    p.texto(edNome, &Pagamento::nome, &Pagamento::setNome).tamanho(60);
    // The check goes through the record shown. With no record, the number is accepted unchecked.
    p.cpf(edNIBeneficiario, &Pagamento::niBeneficiario, &Pagamento::setNIBeneficiario, 14)
        .validarNumero([this](const QString& numero) {
            if (const Pagamento* atual = registro()) {
                atual->validarNIBeneficiario(numero);
            }
        });
    p.moeda(edValorPago, &Pagamento::valorPago, &Pagamento::setValorPago).depois([this] { aposValorPago(); });
    // The address of this binding is kept so that aoMostrarRegistro can reload just this field
    // once it is enabled again.
    m_valorDedutivel = &p.moeda(edValorDedutivel, &Pagamento::valorDedutivel, &Pagamento::setValorDedutivel)
        .validar([this](Moeda valor) {
            if (const Pagamento* atual = registro()) {
                atual->validarValorDedutivel(valor);
            }
        })
        .depois([this] { aposValorDedutivel(); });
    definirPrimeiroCampo(cbCodigo);
    // aoMostrarRegistro moves the last field back to edValorPago when the code takes no reimbursed
    // part.
    definirUltimoCampo(edValorDedutivel);

    // A pending issue on one of these fields opens the ficha with focus on the widget paired with
    // it here.
    acrescentarCamposPendencia({
        {FichaPagamentos::Campo::Codigo, cbCodigo},
        {FichaPagamentos::Campo::NIBeneficiario, edNIBeneficiario},
        {FichaPagamentos::Campo::NomeBeneficiario, edNome},
        {FichaPagamentos::Campo::ValorPago, edValorPago},
        {FichaPagamentos::Campo::ValorDedutivel, edValorDedutivel},
    });
}

// The notice is modal and comes before every load, so the list appears only after it is closed.
void TfmPagtos::Carregar(const IdDeclaracao& id) {
    TfrAvisoPagtos aviso(this);
    JanelasModais::exibir(aviso);
    TFichaListaDe::Carregar(id);
}

void TfmPagtos::preencherTabelas() {
    preencherCodigos(cbCodigo, 20, 450);
}

// Example: a record whose code takes no reimbursed part but stores 150,00 is set to 0 and marked
// as changed. The field is then disabled and emptied. With no record, the field is disabled as
// well.
void TfmPagtos::aoMostrarRegistro() {
    Pagamento* atual = registro();
    const bool aceita = atual != nullptr && Pagamento::aceitaValorDedutivel(atual->codigo());
    if (atual != nullptr && !aceita && atual->valorDedutivel() != 0) {
        // What the screen cannot show is not kept: the record changes and is stored when left.
        atual->setValorDedutivel(0);
        registroAlterado();
    }
    edValorDedutivel->setEnabled(aceita);
    if (aceita) {
        // The field was emptied while it was disabled, so the stored amount is loaded back into
        // it.
        m_campos.carregar(*m_valorDedutivel);
    } else {
        // The blocker keeps the clearing from sending the field's change signals to anything
        // listening to its text.
        const QSignalBlocker bloqueio(edValorDedutivel);
        edValorDedutivel->clear();
    }
    // Tab in the last field that takes a value goes on to the next record.
    definirUltimoCampo(aceita ? edValorDedutivel : edValorPago);
}

// The total is cut, not rounded, to two places before it is formatted; for example, 10,129 is
// shown as 10,12. Without a facade, the label keeps its text.
void TfmPagtos::mostrarTotais() {
    if (!fachada()) {
        return;
    }
    lbTotalPago->setText(
        Formatador::formatarValor(TClasseStr::truncarDuasCasas(fachada()->pagamentos().totalPago(idAtual()))));
}

// The new code may take or refuse a reimbursed part, so the record is shown again first. The "%"
// fills the "%s" of the notice, which then reads "6%".
void TfmPagtos::aposCodigo() {
    const Pagamento* atual = registro();
    if (atual == nullptr) {
        return;
    }
    aoMostrarRegistro();
    if (atual->codigo() == CodigoPagamento::EstatutoCrianca) {
        TMsgErro::MostrarAtencao(AvisoEstatutoCrianca, {QStringLiteral("%")});
    }
}

// Only the limit of the new amount's own code family is rechecked. Other codes open no window.
void TfmPagtos::aposValorPago() {
    const Pagamento* atual = registro();
    if (atual == nullptr) {
        return;
    }
    if (ehPrevidenciaPrivada(atual->codigo())) {
        verificarLimitePrevidenciaPrivada();
    } else if (ehIncentivo(atual->codigo())) {
        verificarLimiteIncentivo();
    }
}

// Only the incentive limit depends on the reimbursed part; it is not rechecked for other codes.
void TfmPagtos::aposValorDedutivel() {
    const Pagamento* atual = registro();
    if (atual != nullptr && ehIncentivo(atual->codigo())) {
        verificarLimiteIncentivo();
    }
}

// A declaration that is not complete has no such limit and opens nothing. The limit comes from the
// total taxable income. The per-code totals are gathered only once the limit is exceeded.
void TfmPagtos::verificarLimitePrevidenciaPrivada() {
    const auto completa = std::dynamic_pointer_cast<DeclaracaoCompleta>(declaracao());
    if (!completa) {
        return;
    }
    CadastroPagamentos& pagamentos = fachada()->pagamentos();
    const IdDeclaracao& id = idAtual();
    FigurasPrevidenciaPrivada f;
    f.rendimentoTributavel = completa->totalRendimentosTributaveis();
    if (!pagamentos.excedeLimitePrevidenciaPrivada(id, f.rendimentoTributavel)) {
        return;
    }
    f.previdenciaPrivada = pagamentos.totalPorCodigoNaoNegativo(id, CodigoPagamento::PrevidenciaPrivada);
    f.fapi = pagamentos.totalPorCodigoNaoNegativo(id, CodigoPagamento::FAPI);
    f.total = pagamentos.totalPrevidenciaPrivada(id);
    f.limite = CadastroPagamentos::limitePrevidenciaPrivada(f.rendimentoTributavel);
    TfrPagamentosQuadro17_8_7 janela(f, this);
    JanelasModais::exibir(janela);
}

// The limit is taken from the tax of the table on the calculation base. The window lists each
// code's non-negative total next to the overall total and the limit.
void TfmPagtos::verificarLimiteIncentivo() {
    const auto completa = std::dynamic_pointer_cast<DeclaracaoCompleta>(declaracao());
    if (!completa) {
        return;
    }
    CadastroPagamentos& pagamentos = fachada()->pagamentos();
    const IdDeclaracao& id = idAtual();
    FigurasIncentivo f;
    f.imposto = DeclaracaoCompleta::impostoTabela(completa->baseCalculo());
    if (!pagamentos.excedeLimiteIncentivo(id, f.imposto)) {
        return;
    }
    f.estatutoCrianca = pagamentos.totalPorCodigoNaoNegativo(id, CodigoPagamento::EstatutoCrianca);
    f.cultura = pagamentos.totalPorCodigoNaoNegativo(id, CodigoPagamento::IncentivoCultura);
    f.audiovisual = pagamentos.totalPorCodigoNaoNegativo(id, CodigoPagamento::IncentivoAudiovisual);
    f.total = pagamentos.totalIncentivo(id);
    f.limite = CadastroPagamentos::limiteIncentivo(f.imposto);
    TfrPagamentosQuadro17_8_8 janela(f, this);
    JanelasModais::exibir(janela);
}
