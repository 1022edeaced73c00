#include "ui/resumos/FormulariosResumo.h"

#include "model/Declaracao.h"
#include "ui/resumos/TfrParcelamentoImposto.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using C = CalculosResumoCompleta;
using S = CalculosResumoSimples;
using T = CalculosTransporte;

} // namespace

// ---- Quotas and account ----

QuotasEConta::QuotasEConta(QGroupBox* quadroQuotas, QGroupBox* quadroConta, TGrupoCampos& campos,
                           bool mostrarSaldo, bool avisoSoComSaldo, std::function<void()> salvar)
    : m_parcelamento(new TfrParcelamentoImposto(mostrarSaldo, avisoSoComSaldo, quadroQuotas)),
      m_conta(BlocoContaBancaria::montar(quadroConta, campos, [this]() -> InformacoesBancarias* {
          return m_declaracao ? &m_declaracao->informacoesBancarias() : nullptr;
      })) {
    quadroQuotas->layout()->addWidget(m_parcelamento);
    QObject::connect(m_parcelamento, &TfrParcelamentoImposto::quotasEscolhidas, m_parcelamento, salvar);
    // Each field of the account is stored in the declaration when left, and the declaration saved.
    campos.aoGravar = [salvar](TVinculo&) { salvar(); };
}

void QuotasEConta::carregar(FachadaZORB& fachada, std::shared_ptr<Declaracao> declaracao, TGrupoCampos& campos) {
    m_declaracao = std::move(declaracao);
    m_conta.carregar(fachada, *m_declaracao, campos);
    m_parcelamento->carregar(m_declaracao);
}

void QuotasEConta::liberar() {
    m_parcelamento->liberar();
    m_declaracao.reset();
}

// ---- Complete model ----

TfmResumoCompleta::TfmResumoCompleta(QWidget* parent)
    : TFichaResumo(QStringLiteral("Rendimentos Tributáveis e Deduções"), &FachadaZORB::preencherResumoCompleta, parent) {
    setObjectName(Classe);
    m_quadros.quadro(QStringLiteral("RENDIMENTOS TRIBUTÁVEIS"),
                     {
                         {QStringLiteral("Recebidos de Pessoas Jurídicas pelo Titular"),
                          QStringLiteral("lbRendimentosPJTitular"), &C::rendimentosPJTitular},
                         {QStringLiteral("Recebidos de Pessoas Jurídicas pelos Dependentes"),
                          QStringLiteral("lbRendimentosPJDependentes"), &C::rendimentosPJDependentes},
                         {QStringLiteral("Recebidos de Pessoas Físicas"), QStringLiteral("lbRendimentosPF"),
                          &C::rendimentosPF},
                         {QStringLiteral("Recebidos do Exterior"), QStringLiteral("lbRendimentosExterior"),
                          &C::rendimentosExterior},
                         {QStringLiteral("Resultado Tributável da Atividade Rural"),
                          QStringLiteral("lbResultadoAtividadeRural"), &C::resultadoAtividadeRural},
                         {QStringLiteral("TOTAL"), QStringLiteral("lbTotalRendimentos"), &C::totalRendimentosResumo},
                     });
    m_quadros.quadro(QStringLiteral("DEDUÇÕES"),
                     {
                         {QStringLiteral("Contribuição à Previdência Oficial"),
                          QStringLiteral("lbPrevidenciaOficial"), &C::deducaoPrevidenciaOficial},
                         {QStringLiteral("Contribuição à Previdência Privada e FAPI"),
                          QStringLiteral("lbPrevidenciaPrivada"), &C::deducaoPrevidenciaPrivada},
                         {QStringLiteral("Dependentes"), QStringLiteral("lbDependentes"), &C::deducaoDependentes},
                         {QStringLiteral("Despesas com Instrução"), QStringLiteral("lbInstrucao"), &C::deducaoInstrucao},
                         {QStringLiteral("Despesas Médicas"), QStringLiteral("lbMedicas"), &C::deducaoMedicas},
                         {QStringLiteral("Pensão Alimentícia Judicial"), QStringLiteral("lbPensao"), &C::deducaoPensao},
                         {QStringLiteral("Livro Caixa"), QStringLiteral("lbLivroCaixa"), &C::deducaoLivroCaixa},
                         {QStringLiteral("TOTAL"), QStringLiteral("lbTotalDeducoes"), &C::totalDeducoesResumo},
                     });
    concluirLeiaute();
}

TfmResumoOutras::TfmResumoOutras(QWidget* parent)
    : TFichaResumo(QStringLiteral("Outras informações"), &FachadaZORB::preencherResumoCompleta, parent) {
    setObjectName(Classe);
    m_quadros.quadro(QStringLiteral("EVOLUÇÃO PATRIMONIAL"),
                     {
                         {QStringLiteral("Bens e Direitos em 31/12/2001"), QStringLiteral("lbBensAnterior"),
                          &C::bensAnterior},
                         {QStringLiteral("Bens e Direitos em 31/12/2002"), QStringLiteral("lbBensAtual"), &C::bensAtual},
                         {QStringLiteral("Dívidas e Ônus Reais em 31/12/2001"), QStringLiteral("lbDividasAnterior"),
                          &C::dividasAnterior},
                         {QStringLiteral("Dívidas e Ônus Reais em 31/12/2002"), QStringLiteral("lbDividasAtual"),
                          &C::dividasAtual},
                     });
    m_quadros.quadro(QStringLiteral("OUTRAS INFORMAÇÕES"),
                     {
                         {QStringLiteral("Informações do Cônjuge"), QStringLiteral("lbInformacaoConjuge"),
                          &C::informacaoConjuge},
                         {QStringLiteral("Rendimentos Isentos e Não-Tributáveis"), QStringLiteral("lbIsentos"),
                          &C::totalIsentos},
                         {QStringLiteral("Rendimentos Sujeitos à Tributação Exclusiva/Definitiva"),
                          QStringLiteral("lbExclusivos"), &C::totalExclusivos},
                         {QStringLiteral("Imposto Pago sobre Ganhos de Capital"),
                          QStringLiteral("lbImpostoGanhosCapital"), &C::impostoPagoGanhosCapital},
                         {QStringLiteral("Imposto Pago  Moeda Estrangeira - Bens, Dir. e Aplic. Fin. "),
                          QStringLiteral("lbImpostoMoedaEstrangeira"), &C::impostoPagoMoedaEstrangeira},
                         {QStringLiteral("Imposto Pago sobre Renda Variável"), QStringLiteral("lbImpostoRendaVariavel"),
                          &C::impostoPagoRendaVariavel},
                     });
    concluirLeiaute();
}

TfmResumoCalculo::TfmResumoCalculo(QWidget* parent)
    : TFichaResumo(QStringLiteral("Cálculo do Imposto"), &FachadaZORB::preencherResumoCompleta, parent) {
    setObjectName(Classe);
    m_quadros.quadro(QStringLiteral("IMPOSTO DEVIDO"),
                     {
                         {QStringLiteral("Base de Cálculo"), QStringLiteral("lbBaseCalculo"), &C::baseCalculo},
                         {QStringLiteral("Imposto"), QStringLiteral("lbImpostoTabela"), &C::impostoTabelaResumo},
                         {QStringLiteral("Dedução de Incentivo"), QStringLiteral("lbDeducaoIncentivo"),
                          &C::deducaoIncentivo},
                         {QStringLiteral("Imposto Devido"), QStringLiteral("lbImpostoDevido"), &C::impostoDevidoResumo},
                     });
    m_quadros.quadro(QStringLiteral("IMPOSTO PAGO"),
                     {
                         {QStringLiteral("Imposto Retido na Fonte do Titular"), QStringLiteral("lbRetidoTitular"),
                          &C::impostoRetidoTitular},
                         {QStringLiteral("Imposto Retido na Fonte dos Dependentes"),
                          QStringLiteral("lbRetidoDependentes"), &C::impostoRetidoDependentes},
                         {QStringLiteral("Carnê-Leão"), QStringLiteral("lbCarneLeao"), &C::carneLeao},
                         {QStringLiteral("Imposto Complementar"), QStringLiteral("lbImpostoComplementar"),
                          &C::impostoComplementarResumo},
                         {QStringLiteral("Imposto Pago no Exterior"), QStringLiteral("lbImpostoExterior"),
                          &C::impostoPagoExteriorAceito},
                         {QStringLiteral("TOTAL"), QStringLiteral("lbTotalImpostoPago"), &C::totalImpostoPago},
                     });
    m_quadros.quadro(QString(), {
                                    {QStringLiteral("Ganho de Capital - Moeda em Espécie"),
                                     QStringLiteral("lbMoedaEspecie"), &C::impostoMoedaEspecie},
                                    {QStringLiteral("IMPOSTO A RESTITUIR"), QStringLiteral("lbImpostoRestituir"),
                                     &C::impostoARestituir},
                                    {QStringLiteral("SALDO DE IMPOSTO A PAGAR"), QStringLiteral("lbImpostoPagar"),
                                     &C::impostoAPagar},
                                });
    QGroupBox* conta = QuadroValores::novo(m_corpo, QStringLiteral("INFORMAÇÕES BANCÁRIAS"));
    QGroupBox* quotas = QuadroValores::novo(m_corpo, QStringLiteral("PAGAMENTO"));
    m_quotasEConta.emplace(quotas, conta, m_campos, true, false, [this] { salvarDeclaracao(); });
    concluirLeiaute();
}

void TfmResumoCalculo::aoCarregar(const CalculosResumoCompleta&) {
    m_quotasEConta->carregar(*fachada(), declaracao(), m_campos);
}

void TfmResumoCalculo::Salvar() {
    if (confirmarCampoAtual()) {
        salvarDeclaracao();
    }
}

void TfmResumoCalculo::AoDesativar() { m_quotasEConta->liberar(); }

// ---- Simplified model ----

TfmResumoSimples::TfmResumoSimples(QWidget* parent)
    : TFichaResumo(QStringLiteral("Resumo da Declaração"), &FachadaZORB::preencherResumoSimplificada, parent) {
    setObjectName(Classe);
    m_quadros.quadro(QStringLiteral("RENDIMENTOS TRIBUTÁVEIS E DESCONTO SIMPLIFICADO"),
                     {
                         {QStringLiteral("Rendimentos Tributáveis Recebidos de P.J. pelo Titular"),
                          QStringLiteral("lbRendimentosPJTitular"), &S::rendimentosPJTitular},
                         {QStringLiteral("Rend. Tributáveis Recebidos de P.J. pelos Dependentes"),
                          QStringLiteral("lbRendimentosPJDependentes"), &S::rendimentosPJDependentes},
                         {QStringLiteral("Rend. Tributáveis Recebidos de Pessoa Física/Exterior"),
                          QStringLiteral("lbRendimentosPFExterior"), &S::rendimentosPFExterior},
                         {QStringLiteral("Resultado Tributável da Atividade Rural"),
                          QStringLiteral("lbResultadoAtividadeRural"), &S::resultadoAtividadeRural},
                         {QStringLiteral("Total de Rendimentos Tributáveis"), QStringLiteral("lbTotalRendimentos"),
                          &S::totalRendimentosResumo},
                         {QStringLiteral("Desconto Simplificado"), QStringLiteral("lbDescontoSimplificado"),
                          &S::descontoSimplificado},
                         {QStringLiteral("Base de Cálculo do Imposto"), QStringLiteral("lbBaseCalculo"),
                          &S::baseCalculo},
                     });
    m_quadros.quadro(QStringLiteral("CÁLCULO DO IMPOSTO"),
                     {
                         {QStringLiteral("Imposto Devido"), QStringLiteral("lbImpostoDevido"), &S::impostoDevidoResumo},
                         {QStringLiteral("Imposto Retido na Fonte do Titular"), QStringLiteral("lbRetidoTitular"),
                          &S::impostoRetidoTitular},
                         {QStringLiteral("Imposto Retido na Fonte dos Dependentes"),
                          QStringLiteral("lbRetidoDependentes"), &S::impostoRetidoDependentes},
                         {QStringLiteral("Carnê-leão e Imposto Complementar (Mensalão)"),
                          QStringLiteral("lbCarneLeaoComplementar"), &S::carneLeaoComplementar},
                         {QStringLiteral("Imposto a Restituir"), QStringLiteral("lbImpostoRestituir"),
                          &S::impostoARestituir},
                         {QStringLiteral("Saldo do Imposto a Pagar"), QStringLiteral("lbImpostoPagar"),
                          &S::impostoAPagar},
                         {QStringLiteral("Imposto a Pagar Ganhos de Capital - Moeda em Espécie"),
                          QStringLiteral("lbMoedaEspecie"), &S::impostoMoedaEspecie},
                     });
    QGroupBox* quotas = QuadroValores::novo(m_corpo, QStringLiteral("Parcelamento"));
    QGroupBox* conta = QuadroValores::novo(m_corpo, QStringLiteral("Informações Bancárias"));
    m_quotasEConta.emplace(quotas, conta, m_campos, false, true, [this] { salvarDeclaracao(); });
    QGroupBox* outras = m_quadros.quadro(
        QStringLiteral("OUTRAS INFORMAÇÕES"),
        {
            {QStringLiteral("Rendimentos Isentos e Não-Tributáveis"), QStringLiteral("lbIsentos"), &S::totalIsentos},
            {QStringLiteral("Rendimentos Sujeitos à Tributação Exclusiva/Definitiva"), QStringLiteral("lbExclusivos"),
             &S::totalExclusivos},
        });
    lbBensAnterior = QuadroValores::linha(outras, QStringLiteral("Bens e Direitos em 31/12/2001"),
                                          QStringLiteral("lbBensAnterior"));
    lbBensAtual = QuadroValores::linha(outras, QStringLiteral("Bens e Direitos em 31/12/2002"),
                                       QStringLiteral("lbBensAtual"));
    concluirLeiaute();
}

void TfmResumoSimples::aoCarregar(const CalculosResumoSimples&) {
    const auto d = declaracao();
    lbBensAnterior->setText(Formatador::formatarValor(d->totalBensAnoAnterior()));
    lbBensAtual->setText(Formatador::formatarValor(d->totalBensAnoAtual()));
    m_quotasEConta->carregar(*fachada(), d, m_campos);
}

void TfmResumoSimples::Salvar() {
    if (confirmarCampoAtual()) {
        salvarDeclaracao();
    }
}

void TfmResumoSimples::AoDesativar() { m_quotasEConta->liberar(); }

// ---- Carried totals ----

TfmTransportes::TfmTransportes(QWidget* parent)
    : TFichaResumo(QStringLiteral("Transportes"), &FachadaZORB::preencherTransporte, parent) {
    setObjectName(Classe);
    auto* nota = new QLabel(QStringLiteral("Os dados desta ficha são apenas informativos e são provenientes dos "
                                           "Demonstrativos de Atividade Rural, Ganhos de Capital e Renda Variável. "
                                           "\nNão podem ser digitados pelo declarante."),
                            this);
    nota->setObjectName(QStringLiteral("lbNota"));
    nota->setWordWrap(true);
    m_corpo->addWidget(nota);
    m_quadros.quadro(QStringLiteral("RENDIMENTO TRIBUTÁVEL"),
                     {
                         {QStringLiteral("01. Resultado Tributável da Atividade Rural"),
                          QStringLiteral("lbTributavelAtividadeRural"), &T::tributavelAtividadeRural},
                     });
    m_quadros.quadro(QStringLiteral("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS"),
                     {
                         {QStringLiteral("02. Parcela Isenta Correspondente à Atividade Rural"),
                          QStringLiteral("lbIsentoAtividadeRural"), &T::isentoAtividadeRural},
                         {QStringLiteral("03. Parcela Isenta Proveniente de Ganhos de Capital"),
                          QStringLiteral("lbIsentoGanhosCapital"), &T::isentoGanhosCapital},
                         {QStringLiteral("04. Parcela Isenta Proveniente de Ganhos de Capital Moeda Estrangeira"),
                          QStringLiteral("lbIsentoMoedaEstrangeira"), &T::isentoMoedaEstrangeira},
                         {QStringLiteral("Subtotal"), QStringLiteral("lbSubtotalIsentos"), &T::subtotalIsentos},
                     });
    m_quadros.quadro(QStringLiteral("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA/DEFINITIVA"),
                     {
                         {QStringLiteral("05. Ganhos de Capital na Alienação de Bens e/ou Direitos"),
                          QStringLiteral("lbExclusivoGanhosCapital"), &T::exclusivoGanhosCapital},
                         {QStringLiteral("06. Ganhos de Capital na Alienação de Bens, Direitos e Aplicações "
                                         "Financeiras Adquiridos em Moeda Estrangeira"),
                          QStringLiteral("lbExclusivoMoedaEstrangeira"), &T::exclusivoMoedaEstrangeira},
                         {QStringLiteral("07. Ganhos de Capital na Alienação de Moeda Estrangeira em Espécie"),
                          QStringLiteral("lbExclusivoMoedaEspecie"), &T::exclusivoMoedaEspecie},
                         {QStringLiteral("08. Ganhos Líquidos em Renda Variável"),
                          QStringLiteral("lbExclusivoRendaVariavel"), &T::exclusivoRendaVariavel},
                         {QStringLiteral("Subtotal"), QStringLiteral("lbSubtotalExclusivos"), &T::subtotalExclusivos},
                     });
    concluirLeiaute();
}
