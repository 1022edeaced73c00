#include "model/Declaracao.h"

#include "check/Verificacao.h"
#include "model/ClasseNumeroRecibo.h"
#include "model/ConstantesAno.h"
#include "model/FichaInformacoesObrigatorias.h"
#include "util/TClasseStr.h"

#include <stdexcept>
#include <type_traits>

Declaracao::Declaracao(std::shared_ptr<IdDeclaracao> id) : m_id(std::move(id)) {
    if (!m_id) {
        throw std::invalid_argument("Declaracao: identity missing");
    }
}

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

template <class Ficha, class Propria> void Declaracao::percorrer(Ficha&& fazer, Propria&& propria) const {
    const ModeloFicha meuModelo = completa() ? ModeloFicha::Completa : ModeloFicha::Simplificada;
    m_cadastros.percorrer([&](auto&& etapa, ModeloFicha modelo) {
        if (modelo != ModeloFicha::Ambos && modelo != meuModelo) {
            return;
        }
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(etapa)>, EtapaPropria>) {
            propria(etapa);
        } else {
            fazer(static_cast<IFichaDeclaracao&>(etapa));
        }
    });
}

void Declaracao::verificar(ListaPendencias& lista) {
    percorrer([&](IFichaDeclaracao& ficha) { ficha.verificar(id(), lista); },
              [&](EtapaPropria etapa) { verificarPropria(etapa, lista); });
}

void Declaracao::verificarPropria(EtapaPropria etapa, ListaPendencias& lista) {
    switch (etapa) {
    case EtapaPropria::Identificacao:
        verificarIdentificacao(lista);
        break;
    case EtapaPropria::Perguntas:
        verificarPerguntas(lista);
        break;
    case EtapaPropria::CPFInventariante: {
        const auto inventariante = m_cadastros.daFicha<FichaInventariante>().recuperar(id());
        if (inventariante) {
            FichaInventariante::verificarCPFContribuinte(*inventariante, m_id->cpf(), lista);
        }
        break;
    }
    case EtapaPropria::ImpostoPago:
    case EtapaPropria::LimiteLivroCaixa:
    case EtapaPropria::InstrucaoDependentes:
        // steps of the complete model
        break;
    }
}

void Declaracao::verificarIdentificacao(ListaPendencias& lista) const {
    const QString& campo = FichaContribuinte::Campo::NomeContribuinte;
    Verificacao::executar(lista, 0, campo, FichaContribuinte::Nome,
                          [&] { IdDeclaracao::validarCPF(m_id->cpf()); });
    Verificacao::executar(lista, 0, campo, FichaContribuinte::Nome,
                          [&] { IdDeclaracao::validarNome(m_id->nome()); });
}

void Declaracao::verificarPerguntas(ListaPendencias& lista) const {
    using Ficha = FichaInformacoesObrigatorias;
    const std::pair<RespostaSN, const QString&> perguntas[] = {
        {m_mudancaEndereco, Ficha::Campo::MudancaEndereco},
        {m_declaracaoConjunta, Ficha::Campo::DeclaracaoConjunta},
        {m_id->retificadora(), Ficha::Campo::Retificadora},
    };
    for (const auto& [resposta, pergunta] : perguntas) {
        // Captured explicitly: not every compiler lets a lambda capture a structured binding.
        Verificacao::executar(lista, 0, pergunta, Ficha::Nome, [r = resposta, &p = pergunta] {
            if (r == RespostaSN::NaoRespondida) {
                throw EErroZorb(p + QStringLiteral(" sem resposta"));
            }
        });
    }
    if (m_id->retificadora() == RespostaSN::Sim) {
        Verificacao::executar(lista, 0, Ficha::Campo::NumeroRecibo, Ficha::Nome, [&] {
            validarNumeroReciboDeclaracaoAnterior(m_numeroReciboDeclaracaoAnterior);
        });
    }
}

void Declaracao::salvarTudo() {
    percorrer([&](IFichaDeclaracao& ficha) { ficha.salvar(id()); }, [](EtapaPropria) {});
}

void Declaracao::carregarTudo() {
    percorrer([&](IFichaDeclaracao& ficha) { ficha.carregar(id()); }, [](EtapaPropria) {});
}

Moeda Declaracao::impostoTabela(Moeda base) {
    using namespace ConstantesAno;
    if (base <= LimiteFaixaIsenta) {
        return 0;
    }
    const bool superior = base > LimiteFaixaIntermediaria;
    const long double aliquota = superior ? AliquotaFaixaSuperior : AliquotaFaixaIntermediaria;
    const long double parcela = superior ? ParcelaDeduzirFaixaSuperior : ParcelaDeduzirFaixaIntermediaria;
    return TClasseStr::truncarDuasCasas(static_cast<double>(static_cast<long double>(base) * aliquota - parcela));
}

Moeda Declaracao::totalBensAnoAnterior() const {
    return m_cadastros.daFicha<FichaBens, CadastroBens>().totalAnoAnterior(id());
}
Moeda Declaracao::totalBensAnoAtual() const {
    return m_cadastros.daFicha<FichaBens, CadastroBens>().totalAnoAtual(id());
}
Moeda Declaracao::totalDividasAnoAnterior() const {
    return m_cadastros.daFicha<FichaDividas, CadastroDividas>().totalAnoAnterior(id());
}
Moeda Declaracao::totalDividasAnoAtual() const {
    return m_cadastros.daFicha<FichaDividas, CadastroDividas>().totalAnoAtual(id());
}
