#pragma once
// The open declaration: its answers to the mandatory questions, the number of instalments, the bank
// account, the identity and the registries of its fichas, through which the checks reach them.

#include "base/IdDeclaracao.h"
#include "check/Pendencia.h"
#include "model/CadastrosDeclaracao.h"
#include "model/CalculosTransporte.h"
#include "model/InformacoesBancarias.h"
#include "util/Excecoes.h"
#include "util/Tipos.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

class Declaracao {
public:
    // The identity is the store's; it must not be null.
    explicit Declaracao(std::shared_ptr<IdDeclaracao> id);
    virtual ~Declaracao() = default;
    Declaracao(const Declaracao&) = delete;
    Declaracao& operator=(const Declaracao&) = delete;

    IdDeclaracao& id() const { return *m_id; }
    const std::shared_ptr<IdDeclaracao>& idDeclaracao() const { return m_id; }

    // "Esta declaração é em conjunto".
    RespostaSN declaracaoConjunta() const { return m_declaracaoConjunta; }
    void setDeclaracaoConjunta(RespostaSN resposta) { m_declaracaoConjunta = resposta; }
    // "O atual endereço é diferente do constante na última declaração".
    RespostaSN mudancaEndereco() const { return m_mudancaEndereco; }
    void setMudancaEndereco(RespostaSN resposta) { m_mudancaEndereco = resposta; }
    // "Esta declaração é retificadora" is the identity's retificadora.

    // The number of instalments the taxpayer chose.
    int numeroQuotas() const { return m_numeroQuotas; }
    void setNumeroQuotas(int quotas) { m_numeroQuotas = quotas; }

    // The receipt number of the delivered declaration this one rectifies.
    const QString& numeroReciboDeclaracaoAnterior() const { return m_numeroReciboDeclaracaoAnterior; }
    void setNumeroReciboDeclaracaoAnterior(const QString& numero) { m_numeroReciboDeclaracaoAnterior = numero; }

    InformacoesBancarias& informacoesBancarias() { return m_informacoesBancarias; }
    const InformacoesBancarias& informacoesBancarias() const { return m_informacoesBancarias; }

    void definirCadastros(CadastrosDeclaracao cadastros) { m_cadastros = std::move(cadastros); }
    const CadastrosDeclaracao& cadastros() const { return m_cadastros; }

    // The receipt number of the rectified declaration: EAvisoZorb "Nº do recibo da declaração anterior
    // é obrigatório" when it is blank, "Nº do recibo da declaração anterior inválido" when it is not a
    // valid receipt number.
    static void validarNumeroReciboDeclaracaoAnterior(const QString& numero);

    // Appends the pending issues of the whole declaration, in the order of CadastrosDeclaracao: the
    // fichas every declaration has and those of its model, with the declaration's own checks among
    // them. A problem of the data is an issue; only failures of another kind (a store, a missing
    // registry) leave the check.
    void verificar(ListaPendencias& lista);
    // Every ficha of the declaration's model saved through its registry, and every one fetched once.
    void salvarTudo();
    void carregarTudo();

    // True for a declaration of the complete model.
    virtual bool completa() const = 0;

    // ---- The tax. Nothing is kept: every line reads the fichas again, and each is truncated to
    // cents (a result that truncates to zero is zero). ----

    // The taxable income of the model.
    virtual Moeda totalRendimentosTributaveis() const = 0;
    // The holder's and the dependents' tax withheld by legal entities.
    virtual Moeda impostoRetidoFonte() const;
    // The deductions of the complete model, or the discount of the simplified one.
    virtual Moeda totalDeducoes() const = 0;
    virtual Moeda totalRendimentosIsentos() const = 0;
    virtual Moeda totalTributacaoExclusiva() const = 0;
    // The tax of the progressive table on a base of calculation: 0 up to the upper limit of the exempt
    // bracket (and for a negative base), else the base times its bracket's rate less the bracket's
    // deduction, truncated to cents.
    static Moeda impostoTabela(Moeda base);
    virtual Moeda impostoDevido() const = 0;
    virtual Moeda impostoPago() const = 0;

    // The taxable income less the deductions; 0 when negative.
    Moeda baseCalculo() const;
    // The tax due less the tax paid: positive to pay, negative to refund.
    Moeda saldo() const;
    Moeda impostoAPagar() const;
    Moeda impostoARestituir() const;
    // The holder's or the dependents' income from legal entities and tax withheld, truncated.
    Moeda rendimentosPJ(TipoRendPJ tipo) const;
    Moeda impostoRetidoPJ(TipoRendPJ tipo) const;
    // The rural result of Brazil and abroad combined (a loss on one side is not set against a gain on
    // the other), truncated; it may be negative.
    Moeda resultadoTributavelAR() const;
    // The rural result when positive, else 0: the part that enters the taxable income.
    Moeda resultadoAtividadeRuralTributavel() const;
    // The values carried from the statements (rural, capital gains, foreign currency, variable income).
    CalculosTransporte transportes() const;
    // The tax paid in cash on foreign currency sold (its own DARF, apart from the balance).
    Moeda impostoMoedaEspecie() const;

    // One computation: while a CalculoUnico of the declaration lives, each line below is worked out
    // once and given again to every later line that needs it (the fichas cannot change meanwhile).
    // Without one, every line reads the fichas again. Nested ones share the outermost.
    class CalculoUnico {
    public:
        explicit CalculoUnico(const Declaracao& declaracao);
        ~CalculoUnico();
        CalculoUnico(const CalculoUnico&) = delete;
        CalculoUnico& operator=(const CalculoUnico&) = delete;

    private:
        const Declaracao& m_declaracao;
    };

    // ---- Instalments ----
    // The most instalments the balance allows: 0 with nothing to pay, 1 below twice the minimum
    // instalment, else the most (up to six) of at least the minimum each.
    int maximoQuotas() const;
    static int maximoQuotasDoSaldo(Moeda saldo);
    // The instalments actually paid: the number chosen, at least 1 and at most maximoQuotas; 0 with
    // nothing to pay. The number chosen is kept as the taxpayer left it.
    int numeroQuotasEfetivo() const;
    // The balance divided by the effective number of instalments, truncated; 0 with nothing to pay.
    Moeda valorQuota() const;
    // The number the taxpayer chose, as the summary screens and the quota dialog take it: 0 or less
    // becomes 1, above the maximum becomes the maximum. Stores it and returns true when it was cut to
    // the maximum (the caller tells the taxpayer).
    bool escolherNumeroQuotas(int quotas);

    // A DARF collects one quota; none is printed for a quota below the legal minimum.
    bool quotaPermiteDARF() const;

    // ---- The account for a refund ----
    // The refund of a taxpayer living abroad is paid into one fixed account.
    bool restituicaoNoExterior() const;
    void definirContaRestituicaoExterior();
    // The account as the summary screens take it: with nothing to refund it is emptied; a refund of a
    // taxpayer abroad gets the fixed account; any other refund keeps the account given, except the
    // fixed account abroad, which is emptied. Returns which case it is (the screens let the taxpayer
    // type the account only in the last).
    enum class ContaRestituicao { SemRestituicao, Exterior, Informada };
    ContaRestituicao ajustarContaRestituicao();

    // The wealth totals of the assets and debts fichas.
    Moeda totalBensAnoAnterior() const;
    Moeda totalBensAnoAtual() const;
    Moeda totalDividasAnoAnterior() const;
    Moeda totalDividasAnoAtual() const;

protected:
    // The lines a computation keeps while a CalculoUnico lives.
    enum class Linha {
        RendimentosTributaveis,
        TotalDeducoes,
        BaseCalculo,
        ImpostoDevido,
        ImpostoPago,
        PrevidenciaPrivada,
        ImpostoSemExterior,
        Saldo,
        RetidoFonte,
        RendimentosPF,
        RendimentosExterior,
        CarneLeao,
        PrevidenciaOficial,
        Dependentes,
        Instrucao,
        Medicas,
        Pensao,
        LivroCaixa,
        Incentivo,
        ImpostoPagoExteriorAceito,
        Isentos,
        Exclusivos,
        ResultadoRural,
        Quantidade
    };
    // Any other value a computation works out once: kept with the computation it belongs to.
    template <class T> struct Guardado {
        unsigned geracao = 0;
        std::optional<T> valor;
    };
    template <class T, class F> T guardado(Guardado<T>& guarda, F&& calcular) const {
        if (m_calculosAtivos == 0) {
            return calcular();
        }
        if (!guarda.valor || guarda.geracao != m_geracao) {
            guarda.valor = calcular();
            guarda.geracao = m_geracao;
        }
        return *guarda.valor;
    }
    // The holder's or the dependents' statements of income from legal entities, summed in one pass.
    CadastroRendPJ::Totais totaisPJ(TipoRendPJ tipo) const;

    // The line as `calcular` gives it, worked out once per CalculoUnico.
    template <class F> Moeda linha(Linha qual, F&& calcular) const {
        if (m_calculosAtivos == 0) {
            return calcular();
        }
        auto& guardada = m_linhas[static_cast<std::size_t>(qual)];
        if (!guardada) {
            guardada = calcular();
        }
        return *guardada;
    }

    // One of the declaration's own checks; a model adds its own.
    virtual void verificarPropria(EtapaPropria etapa, ListaPendencias& lista);

private:
    // Calls fazer(registro) for every registry of this declaration's model, in check order; with
    // propria, also propria(etapa) for its own checks.
    template <class Ficha, class Propria> void percorrer(Ficha&& fazer, Propria&& propria) const;

    void verificarIdentificacao(ListaPendencias& lista) const;
    void verificarPerguntas(ListaPendencias& lista) const;

    std::shared_ptr<IdDeclaracao> m_id;
    RespostaSN m_declaracaoConjunta = RespostaSN::NaoRespondida;
    RespostaSN m_mudancaEndereco = RespostaSN::NaoRespondida;
    int m_numeroQuotas = 1;
    QString m_numeroReciboDeclaracaoAnterior;
    InformacoesBancarias m_informacoesBancarias;
    CadastrosDeclaracao m_cadastros;
    mutable int m_calculosAtivos = 0;
    // Counts the computations, so that what one kept is never taken by the next.
    mutable unsigned m_geracao = 0;
    mutable std::array<Guardado<CadastroRendPJ::Totais>, 2> m_totaisPJ;
    mutable Guardado<CadastroBens::Totais> m_totaisBens;
    mutable Guardado<CadastroDividas::Totais> m_totaisDividas;
    mutable std::array<std::optional<Moeda>, static_cast<std::size_t>(Linha::Quantidade)> m_linhas;
    mutable std::optional<CalculosTransporte> m_transportes;
};
