#pragma once
// The open declaration: its answers to the mandatory questions, the number of instalments, the bank
// account, the identity and the registries of its fichas, through which the checks reach them.

#include "check/Pendencia.h"
#include "core/IdDeclaracao.h"
#include "model/InformacoesBancarias.h"
#include "util/Excecoes.h"
#include "util/Tipos.h"

#include <QString>

#include <memory>

class CadastroBens;
class CadastroConjuges;
class CadastroContribuintes;
class CadastroDividas;

// The registries of the fichas every declaration has, handed over by the store. They belong to the
// store's owners; the declaration only uses them.
struct CadastrosDeclaracao {
    std::shared_ptr<CadastroContribuintes> contribuintes;
    std::shared_ptr<CadastroConjuges> conjuges;
    std::shared_ptr<CadastroBens> bens;
    std::shared_ptr<CadastroDividas> dividas;
    // Registries of the fichas still to join, each added here with its ficha: estate executor,
    // variable income, capital gains, foreign-currency gains, rural identification, rural income and
    // expenses (Brazil and abroad), rural assets, rural debts, rural herd, rural result, income from
    // legal entities. The complete and the simplified model keep their own registries in their class.
};

class Declaracao {
public:
    static inline const QString FichaIdentificacao = QStringLiteral("Identificação do Contribuinte");
    static inline const QString CampoIdentificacao = QStringLiteral("Nome do Contribuinte");
    static inline const QString FichaOutrasInformacoes = QStringLiteral("Outras Informações Obrigatórias");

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

    // Appends the pending issues of the whole declaration, in the order the taxpayer reads them: the
    // fichas every declaration has, then those of its model. A problem of the data is an issue; only
    // failures of another kind (a store, a missing registry) leave the check.
    virtual void verificar(ListaPendencias& lista);
    // Every ficha saved through its registry, and every ficha fetched once.
    virtual void salvarTudo();
    virtual void carregarTudo();

    // The wealth totals of the assets and debts fichas.
    Moeda totalBensAnoAnterior() const;
    Moeda totalBensAnoAtual() const;
    Moeda totalDividasAnoAnterior() const;
    Moeda totalDividasAnoAtual() const;

protected:
    // The checks of the model's own fichas, after the common ones.
    virtual void verificarModelo(ListaPendencias& lista) = 0;
    virtual void salvarModelo() = 0;
    virtual void carregarModelo() = 0;

    // The registry, or ERepositorioError when the store did not hand it over.
    template <class C>
    static C& exigir(const std::shared_ptr<C>& cadastro, const char16_t* nome);

    CadastroContribuintes& contribuintes() const;
    CadastroConjuges& conjuges() const;
    CadastroBens& bens() const;
    CadastroDividas& dividas() const;

private:
    void verificarIdentificacao(ListaPendencias& lista) const;
    void verificarPerguntas(ListaPendencias& lista) const;

    std::shared_ptr<IdDeclaracao> m_id;
    RespostaSN m_declaracaoConjunta = RespostaSN::NaoRespondida;
    RespostaSN m_mudancaEndereco = RespostaSN::NaoRespondida;
    int m_numeroQuotas = 1;
    QString m_numeroReciboDeclaracaoAnterior;
    InformacoesBancarias m_informacoesBancarias;
    CadastrosDeclaracao m_cadastros;
};

template <class C>
C& Declaracao::exigir(const std::shared_ptr<C>& cadastro, const char16_t* nome) {
    if (!cadastro) {
        throw ERepositorioError(QStringLiteral("Declaração sem o cadastro de ") + QString::fromUtf16(nome));
    }
    return *cadastro;
}
