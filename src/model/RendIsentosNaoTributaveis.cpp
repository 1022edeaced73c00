#include "model/RendIsentosNaoTributaveis.h"

#include "util/TClasseStr.h"

Moeda GanhosIsentos::total() const {
    return static_cast<Moeda>(static_cast<long double>(pequenoValor) + unicoImovel + outrosImoveis + moedaEspecie);
}

namespace {

Moeda centavos(Moeda valor) { return TClasseStr::truncarDuasCasas(valor); }

} // namespace

void RendIsentosNaoTributaveis::setIsentoLucros(Moeda valor) { m_lucros = centavos(valor); }
void RendIsentosNaoTributaveis::setIsentoIndenizacao(Moeda valor) { m_indenizacao = centavos(valor); }
void RendIsentosNaoTributaveis::setIsentoPeculio(Moeda valor) { m_peculio = centavos(valor); }
void RendIsentosNaoTributaveis::setIsentoAposentadoria(Moeda valor) { m_aposentadoria = centavos(valor); }
void RendIsentosNaoTributaveis::setIsentoPoupanca(Moeda valor) { m_poupanca = centavos(valor); }
void RendIsentosNaoTributaveis::setIsentoPensao(Moeda valor) { m_pensao = centavos(valor); }
void RendIsentosNaoTributaveis::setIsentoPatrimonio(Moeda valor) { m_patrimonio = centavos(valor); }
void RendIsentosNaoTributaveis::setIsentoOutros(Moeda valor) { m_outros = centavos(valor); }
void RendIsentosNaoTributaveis::setAvisoPequeno(Moeda valor) { m_avisoPequeno = centavos(valor); }
void RendIsentosNaoTributaveis::setAvisoUnico(Moeda valor) { m_avisoUnico = centavos(valor); }
void RendIsentosNaoTributaveis::setAvisoOutros(Moeda valor) { m_avisoOutros = centavos(valor); }
void RendIsentosNaoTributaveis::setAvisoMoeda(Moeda valor) { m_avisoMoeda = centavos(valor); }

void RendIsentosNaoTributaveis::setIsentoDescricao(const QString& descricao) {
    m_descricao = descricao.left(TamanhoDescricao);
}

GanhosIsentos RendIsentosNaoTributaveis::ganhosInformados() const {
    return GanhosIsentos{.pequenoValor = m_avisoPequeno,
                         .unicoImovel = m_avisoUnico,
                         .outrosImoveis = m_avisoOutros,
                         .moedaEspecie = m_avisoMoeda};
}

Moeda RendIsentosNaoTributaveis::totalInformado() const {
    return static_cast<Moeda>(static_cast<long double>(m_lucros) + m_indenizacao + m_peculio + m_aposentadoria +
                              m_poupanca + m_pensao + m_patrimonio + m_outros);
}

Moeda RendIsentosNaoTributaveis::rendimentosDependentes() const { return totalRendimentosDependentes(m_dependentes); }
