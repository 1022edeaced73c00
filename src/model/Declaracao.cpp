#include "model/Declaracao.h"

#include "check/Verificacao.h"
#include "model/ClasseNumeroRecibo.h"
#include "model/ConstantesAno.h"
#include "model/FichaInformacoesObrigatorias.h"
#include "util/TClasseStr.h"

#include <algorithm>
#include <cmath>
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

namespace {
Moeda truncado(long double valor) { return TClasseStr::truncarDuasCasas(static_cast<double>(valor)); }

// The account abroad into which the refunds of taxpayers living abroad are paid.
const QString BancoRestituicaoExterior = QStringLiteral("001");
const QString AgenciaRestituicaoExterior = QStringLiteral("0686");
const QString DVAgenciaRestituicaoExterior = QStringLiteral("6");
} // namespace

Declaracao::CalculoUnico::CalculoUnico(const Declaracao& declaracao) : m_declaracao(declaracao) {
    if (m_declaracao.m_calculosAtivos++ == 0) {
        ++m_declaracao.m_geracao;
    }
}

Declaracao::CalculoUnico::~CalculoUnico() {
    if (--m_declaracao.m_calculosAtivos == 0) {
        m_declaracao.m_linhas.fill(std::nullopt);
        m_declaracao.m_transportes.reset();
    }
}

Moeda Declaracao::impostoRetidoFonte() const {
    return linha(Linha::RetidoFonte, [this] {
        return truncado(static_cast<long double>(impostoRetidoPJ(TipoRendPJ::Titular)) +
                        impostoRetidoPJ(TipoRendPJ::Dependentes));
    });
}

Moeda Declaracao::baseCalculo() const {
    return linha(Linha::BaseCalculo, [this] {
        const Moeda base = truncado(static_cast<long double>(totalRendimentosTributaveis()) - totalDeducoes());
        return base > 0 ? base : 0;
    });
}

Moeda Declaracao::saldo() const {
    return linha(Linha::Saldo, [this] {
        return truncado(static_cast<long double>(impostoDevido()) - impostoPago());
    });
}

Moeda Declaracao::impostoAPagar() const {
    const Moeda s = saldo();
    return s > 0 ? s : 0;
}

Moeda Declaracao::impostoARestituir() const {
    const Moeda s = saldo();
    return s < 0 ? -s : 0;
}

CadastroRendPJ::Totais Declaracao::totaisPJ(TipoRendPJ tipo) const {
    return guardado(m_totaisPJ[tipo == TipoRendPJ::Titular ? 0 : 1],
                    [&] { return m_cadastros.rendPJ->totais(id(), tipo); });
}

Moeda Declaracao::rendimentosPJ(TipoRendPJ tipo) const { return truncado(totaisPJ(tipo).rendimentos); }

Moeda Declaracao::impostoRetidoPJ(TipoRendPJ tipo) const { return truncado(totaisPJ(tipo).impostoRetido); }

Moeda Declaracao::resultadoTributavelAR() const {
    return linha(Linha::ResultadoRural, [this] {
        return truncado(m_cadastros.origens.resultadoRural->resultadoTributavelAR(id()));
    });
}

Moeda Declaracao::resultadoAtividadeRuralTributavel() const {
    const Moeda rural = resultadoTributavelAR();
    return rural > 0 ? rural : 0;
}

CalculosTransporte Declaracao::transportes() const {
    if (m_calculosAtivos > 0 && m_transportes) {
        return *m_transportes;
    }
    CalculosTransporte transporte;
    transporte.id = id();
    transporte.calcular(m_cadastros.origens);
    if (m_calculosAtivos > 0) {
        m_transportes = transporte;
    }
    return transporte;
}

Moeda Declaracao::impostoMoedaEspecie() const {
    return m_cadastros.origens.variacaoCambial->transportesVariacaoCambial(id()).impostoEspecie;
}

int Declaracao::maximoQuotasDoSaldo(Moeda saldo) {
    using namespace ConstantesAno;
    if (saldo <= 0) {
        return 0;
    }
    // Whole cents, so that a balance of 100,00 splits in two quotas of 50,00 whatever its binary form.
    const auto centavos = static_cast<long long>(std::llround(static_cast<long double>(saldo) * 100));
    const auto minimo = static_cast<long long>(std::llround(static_cast<long double>(ValorMinimoQuota) * 100));
    if (centavos < minimo) {
        return 1;
    }
    for (int n = MaximoQuotas; n > 1; --n) {
        // The integer part of the quota, in whole reais, is at least the minimum.
        if (centavos >= minimo * n) {
            return n;
        }
    }
    return 1;
}

int Declaracao::maximoQuotas() const { return maximoQuotasDoSaldo(saldo()); }

int Declaracao::numeroQuotasEfetivo() const {
    const int maximo = maximoQuotas();
    if (maximo == 0) {
        return 0;
    }
    return std::clamp(m_numeroQuotas, 1, maximo);
}

Moeda Declaracao::valorQuota() const {
    const Moeda s = saldo();
    if (s <= 0) {
        return 0;
    }
    const int quotas = std::max(numeroQuotasEfetivo(), 1);
    return truncado(static_cast<long double>(s) / quotas);
}

bool Declaracao::quotaPermiteDARF() const {
    // In whole cents, so that a quota of exactly 10,00 is allowed.
    return std::llround(static_cast<long double>(valorQuota()) * 100) >=
           std::llround(static_cast<long double>(ConstantesAno::ValorMinimoDARF) * 100);
}

bool Declaracao::escolherNumeroQuotas(int quotas) {
    const int maximo = std::max(maximoQuotas(), 1);
    const bool cortado = quotas > maximo;
    m_numeroQuotas = std::clamp(quotas, 1, maximo);
    return cortado;
}

bool Declaracao::restituicaoNoExterior() const {
    const auto contribuinte = m_cadastros.daFicha<FichaContribuinte>().recuperar(id());
    return contribuinte && contribuinte->endereco().noExterior();
}

void Declaracao::definirContaRestituicaoExterior() {
    m_informacoesBancarias.limpar();
    m_informacoesBancarias.setCodigoBanco(BancoRestituicaoExterior);
    m_informacoesBancarias.setCodigoAgencia(AgenciaRestituicaoExterior);
    m_informacoesBancarias.setDVAgencia(DVAgenciaRestituicaoExterior);
}

Declaracao::ContaRestituicao Declaracao::ajustarContaRestituicao() {
    if (impostoARestituir() <= 0) {
        m_informacoesBancarias.limpar();
        return ContaRestituicao::SemRestituicao;
    }
    if (restituicaoNoExterior()) {
        definirContaRestituicaoExterior();
        return ContaRestituicao::Exterior;
    }
    if (m_informacoesBancarias.codigoBanco() == BancoRestituicaoExterior &&
        m_informacoesBancarias.codigoAgencia() == AgenciaRestituicaoExterior) {
        m_informacoesBancarias.limpar();
    }
    return ContaRestituicao::Informada;
}

Moeda Declaracao::totalBensAnoAnterior() const {
    return guardado(m_totaisBens, [this] { return m_cadastros.daFicha<FichaBens, CadastroBens>().totais(id()); })
        .anoAnterior;
}
Moeda Declaracao::totalBensAnoAtual() const {
    return guardado(m_totaisBens, [this] { return m_cadastros.daFicha<FichaBens, CadastroBens>().totais(id()); })
        .anoAtual;
}
Moeda Declaracao::totalDividasAnoAnterior() const {
    return guardado(m_totaisDividas,
                    [this] { return m_cadastros.daFicha<FichaDividas, CadastroDividas>().totais(id()); })
        .anoAnterior;
}
Moeda Declaracao::totalDividasAnoAtual() const {
    return guardado(m_totaisDividas,
                    [this] { return m_cadastros.daFicha<FichaDividas, CadastroDividas>().totais(id()); })
        .anoAtual;
}
