#pragma once
// The complete model's "Rendimentos Isentos e Não-Tributáveis" as the taxpayer types it: the eight
// kinds of exempt income, the exempt capital gains of a taxpayer who needs no capital-gains
// statement, and the exempt income of each dependent. What other statements carry into the ficha
// (the rural result, the gains of the capital-gains and foreign-currency statements) is read by its
// registry, never stored here.
//
// Every amount is kept cut to cents.

#include "model/RendimentoDependente.h"
#include "util/Tipos.h"

#include <QString>

// The exempt capital gains of the four kinds, typed by the taxpayer or carried from the statements.
struct GanhosIsentos {
    Moeda pequenoValor = 0;  // goods of small value
    Moeda unicoImovel = 0;   // the only real estate
    Moeda outrosImoveis = 0; // other real estate: the reduction of the gain
    Moeda moedaEspecie = 0;  // foreign currency in cash

    // A plain sum.
    Moeda total() const;

    bool operator==(const GanhosIsentos&) const = default;
};

class RendIsentosNaoTributaveis {
public:
    // The longest description of the other exempt income; a longer one is cut.
    static constexpr int TamanhoDescricao = 60;

    Moeda isentoLucros() const { return m_lucros; }
    void setIsentoLucros(Moeda valor);
    Moeda isentoIndenizacao() const { return m_indenizacao; }
    void setIsentoIndenizacao(Moeda valor);
    Moeda isentoPeculio() const { return m_peculio; }
    void setIsentoPeculio(Moeda valor);
    Moeda isentoAposentadoria() const { return m_aposentadoria; }
    void setIsentoAposentadoria(Moeda valor);
    Moeda isentoPoupanca() const { return m_poupanca; }
    void setIsentoPoupanca(Moeda valor);
    Moeda isentoPensao() const { return m_pensao; }
    void setIsentoPensao(Moeda valor);
    Moeda isentoPatrimonio() const { return m_patrimonio; }
    void setIsentoPatrimonio(Moeda valor);
    Moeda isentoOutros() const { return m_outros; }
    void setIsentoOutros(Moeda valor);
    const QString& isentoDescricao() const { return m_descricao; }
    void setIsentoDescricao(const QString& descricao);

    // The exempt capital gains typed by the taxpayer.
    Moeda avisoPequeno() const { return m_avisoPequeno; }
    void setAvisoPequeno(Moeda valor);
    Moeda avisoUnico() const { return m_avisoUnico; }
    void setAvisoUnico(Moeda valor);
    Moeda avisoOutros() const { return m_avisoOutros; }
    void setAvisoOutros(Moeda valor);
    Moeda avisoMoeda() const { return m_avisoMoeda; }
    void setAvisoMoeda(Moeda valor);

    const RendimentosDependentes& lucroIsentoDependente() const { return m_dependentes; }
    void setLucroIsentoDependente(RendimentosDependentes lista) { m_dependentes = std::move(lista); }

    // Derived values (plain sums).
    GanhosIsentos ganhosInformados() const;
    // The eight exempt lines typed by the taxpayer, IsentoLucros to IsentoOutros.
    Moeda totalInformado() const;
    Moeda rendimentosDependentes() const;

    bool operator==(const RendIsentosNaoTributaveis&) const = default;

private:
    Moeda m_lucros = 0;
    Moeda m_indenizacao = 0;
    Moeda m_peculio = 0;
    Moeda m_aposentadoria = 0;
    Moeda m_poupanca = 0;
    Moeda m_pensao = 0;
    Moeda m_patrimonio = 0;
    Moeda m_outros = 0;
    QString m_descricao;
    Moeda m_avisoPequeno = 0;
    Moeda m_avisoUnico = 0;
    Moeda m_avisoOutros = 0;
    Moeda m_avisoMoeda = 0;
    RendimentosDependentes m_dependentes;
};
