#include "model/Declaracao.h"

#include "check/Verificacao.h"
#include "model/CadastroBens.h"
#include "model/CadastroConjuges.h"
#include "model/CadastroContribuintes.h"
#include "model/CadastroDividas.h"
#include "model/ClasseNumeroRecibo.h"
#include "model/Ordenacao.h"

#include <stdexcept>

Declaracao::Declaracao(std::shared_ptr<IdDeclaracao> id) : m_id(std::move(id)) {
    if (!m_id) {
        throw std::invalid_argument("Declaracao: identity missing");
    }
}

CadastroContribuintes& Declaracao::contribuintes() const { return exigir(m_cadastros.contribuintes, u"contribuintes"); }
CadastroConjuges& Declaracao::conjuges() const { return exigir(m_cadastros.conjuges, u"cônjuges"); }
CadastroBens& Declaracao::bens() const { return exigir(m_cadastros.bens, u"bens"); }
CadastroDividas& Declaracao::dividas() const { return exigir(m_cadastros.dividas, u"dívidas"); }

void Declaracao::validarNumeroReciboDeclaracaoAnterior(const QString& numero) {
    if (numero.trimmed().isEmpty()) {
        throw EAvisoZorb(QStringLiteral("Nº do recibo da declaração anterior é obrigatório"));
    }
    try {
        ClasseNumeroRecibo::validar(numero);
    } catch (const ENumeroReciboInvalido&) {
        throw EAvisoZorb(QStringLiteral("Nº do recibo da declaração anterior inválido"));
    }
}

void Declaracao::verificar(ListaPendencias& lista) {
    // Rural activity: identification, income and expenses in Brazil and abroad, result (Brazil, then
    // abroad), herd, assets and debts. Checked here first once the rural fichas join the declaration.

    verificarIdentificacao(lista);
    contribuintes().verificar(id(), lista);
    verificarPerguntas(lista);

    // Estate executor, then the executor's CPF against the taxpayer's: checked here once the executor
    // ficha joins the declaration.

    bens().verificar(id(), lista);
    dividas().verificar(id(), lista);

    // Income from legal entities (the holder's statements, then the dependents'), then variable
    // income: checked here once those fichas join the declaration.

    verificarModelo(lista);
}

void Declaracao::verificarIdentificacao(ListaPendencias& lista) const {
    Verificacao::executar(lista, 0, CampoIdentificacao, FichaIdentificacao,
                          [&] { IdDeclaracao::validarCPF(m_id->cpf()); });
    Verificacao::executar(lista, 0, CampoIdentificacao, FichaIdentificacao,
                          [&] { IdDeclaracao::validarNome(m_id->nome()); });
}

void Declaracao::verificarPerguntas(ListaPendencias& lista) const {
    struct Pergunta {
        RespostaSN resposta;
        const char16_t* texto;
    };
    const Pergunta perguntas[] = {
        {m_mudancaEndereco, u"O atual endereço é diferente do constante na última declaração"},
        {m_declaracaoConjunta, u"Esta declaração é em conjunto"},
        {m_id->retificadora(), u"Esta declaração é retificadora"},
    };
    for (const Pergunta& p : perguntas) {
        const QString pergunta = QStringLiteral("Pergunta \"") + QString::fromUtf16(p.texto) + u'"';
        Verificacao::executar(lista, 0, pergunta, FichaOutrasInformacoes, [&] {
            if (p.resposta == RespostaSN::NaoRespondida) {
                throw EErroZorb(pergunta + QStringLiteral(" sem resposta"));
            }
        });
    }
    if (m_id->retificadora() == RespostaSN::Sim) {
        Verificacao::executar(lista, 0, QStringLiteral("Nº do recibo da declaração anterior"), FichaOutrasInformacoes,
                              [&] { validarNumeroReciboDeclaracaoAnterior(m_numeroReciboDeclaracaoAnterior); });
    }
}

void Declaracao::salvarTudo() {
    contribuintes().salvar(id());
    conjuges().salvar(id());
    bens().salvar(id());
    dividas().salvar(id());
    salvarModelo();
}

void Declaracao::carregarTudo() {
    contribuintes().recuperar(id());
    conjuges().recuperar(id());
    bens().recuperar(id(), Ordenacao::Atual);
    dividas().recuperar(id(), Ordenacao::Atual);
    carregarModelo();
}

Moeda Declaracao::totalBensAnoAnterior() const { return bens().totalAnoAnterior(id()); }
Moeda Declaracao::totalBensAnoAtual() const { return bens().totalAnoAtual(id()); }
Moeda Declaracao::totalDividasAnoAnterior() const { return dividas().totalAnoAnterior(id()); }
Moeda Declaracao::totalDividasAnoAtual() const { return dividas().totalAnoAtual(id()); }
