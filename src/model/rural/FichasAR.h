#pragma once
// The fichas of the rural-activity statement: for each, its name (the section's name follows it),
// the keys of its fields as the pending issues and the forms name them, and the checks of one item;
// then the registries of each ficha in one section and its family over both.

#include "check/Pendencia.h"
#include "model/TabelaMensal.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "model/rural/RebanhoAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "util/IConsultaTabelas.h"

#include <QString>

struct FichaIdentificacaoAR {
    using Item = IdentificacaoAR;
    static inline const QString Nome = QStringLiteral("Dados e Identificação do Imóvel Explorado");
    static QString nome(bool exterior) { return SecaoAR::nomeFicha(Nome, exterior); }

    struct Campo {
        static inline const QString Codigo = QStringLiteral("Código da Atividade");
        static inline const QString Nome = QStringLiteral("Nome do Imóvel");
        static inline const QString Localizacao = QStringLiteral("Localização do Imóvel");
        static inline const QString Area = QStringLiteral("Área do Imóvel");
        static inline const QString Participacao = QStringLiteral("Percentual de Participação");
        static inline const QString Condicao = QStringLiteral("Condição de Exploração");
        static inline const QString NumeroTVL = QStringLiteral("Número do Imóvel na TVL");
    };

    static constexpr TabelaCodigo TabelaCodigos = TabelaCodigo::TipoAtividadesRurais;
    static inline const QString CodigoInvalido = QStringLiteral("Código da Atividade Rural inválido.");
    // The failed search by activity code, %1 the code.
    static inline const QString NaoEncontrado = QStringLiteral("Não foi informado imóvel com código %1");

    // The checks of one property, in order; the property number in Brazil only.
    static void verificarItem(const IdentificacaoAR& imovel, int numero, ListaPendencias& lista, bool exterior);
};

struct FichaRebanhoAR {
    using Item = RebanhoAR;
    static inline const QString Nome = QStringLiteral("Movimentação do Rebanho");
    static QString nome(bool exterior) { return SecaoAR::nomeFicha(Nome, exterior); }

    struct Campo {
        static inline const QString EstoqueInicial = QStringLiteral("Estoque Inicial");
        static inline const QString Aquisicoes = QStringLiteral("Aquisições no Ano");
        static inline const QString Nascidos = QStringLiteral("Nascidos no Ano");
        static inline const QString ConsumosPerdas = QStringLiteral("Consumo e Perdas");
        static inline const QString Vendas = QStringLiteral("Vendas no Ano");
    };

    // A row whose closing stock is negative, numbered by its species row (1 to 5) in its section.
    static void verificarItem(const RebanhoAR& rebanho, int numero, ListaPendencias& lista, bool exterior);

};

struct FichaBensAR {
    using Item = BemAR;
    static inline const QString Nome = QStringLiteral("Bens da Atividade Rural");
    static QString nome(bool exterior) { return SecaoAR::nomeFicha(Nome, exterior); }

    struct Campo {
        static inline const QString Codigo = QStringLiteral("Tipo do Bem");
        static inline const QString Pais = QStringLiteral("Pais do Bem");
        static inline const QString Discriminacao = QStringLiteral("Descricao do Bem");
        static inline const QString Valor = QStringLiteral("Valor do Bem");
    };

    static constexpr TabelaCodigo TabelaCodigos = TabelaCodigo::TipoBensAR;
    static inline const QString CodigoInvalido = QStringLiteral("Código de bem inválido");
    static inline const QString NaoEncontrado = QStringLiteral("Bem com código %1 não encontrado.");

    // The checks of one asset, in order; the country for assets abroad only.
    static void verificarItem(const BemAR& bem, int numero, ListaPendencias& lista, bool exterior);
};

struct FichaDividasAR {
    using Item = DividaAR;
    static inline const QString Nome = QStringLiteral("Dívidas Vinculadas à Atividade Rural");
    static QString nome(bool exterior) { return SecaoAR::nomeFicha(Nome, exterior); }

    struct Campo {
        static inline const QString Discriminacao = QStringLiteral("Descricao da Dívida");
        static inline const QString ContraidaAnoAnterior = QStringLiteral("Contraídas até 2001 R$:");
        static inline const QString ContraidaAnoAtual = QStringLiteral("Contraídas em 2002 R$:");
        static inline const QString PagaAnoAtual = QStringLiteral("Efetivamente Pagas em  2002 R$:");
    };

    static void verificarItem(const DividaAR& divida, int numero, ListaPendencias& lista, bool exterior);
};

// Brazil only: the twelve months.
struct FichaReceitasDespesasAR {
    using Item = ReceitaDespesaAR;
    static inline const QString Nome = QStringLiteral("Receitas e Despesas - Brasil");

    struct Campo {
        static inline const QString Mes = QStringLiteral("Mês");
        static inline const QString Receitas = QStringLiteral("Receitas");
        static inline const QString Despesas = QStringLiteral("Despesas");
    };

    // The month, then each value truncated to cents and not negative.
    static void verificarItem(const ReceitaDespesaAR& linha, int numero, ListaPendencias& lista);
};

// Abroad only: one row per country.
struct FichaReceitasDespesasExteriorAR {
    using Item = ReceitaDespesaExteriorAR;
    static inline const QString Nome = QStringLiteral("Receitas e Despesas - Exterior");

    struct Campo {
        static inline const QString Pais = QStringLiteral("Pais");
        static inline const QString Receita = QStringLiteral("Receita bruta anual - moeda estrangeira");
        static inline const QString Despesa = QStringLiteral("Despesas custeio/investimento - moeda estrangeira");
        static inline const QString ResultadoDolar = QStringLiteral("Resultado I - US$");
    };

    // The country, the two values truncated to cents and not negative, and the result in dollars,
    // which may be negative (a loss abroad), truncated and checked for its size and decimals.
    static void verificarItem(const ReceitaDespesaExteriorAR& linha, int numero, ListaPendencias& lista);
};

// ---- Registries ----

using CadastroIdentificacaoSecaoAR = CadastroSecaoAR<FichaIdentificacaoAR>;
using CadastroBensSecaoAR = CadastroSecaoAR<FichaBensAR>;
using CadastroDividasSecaoAR = CadastroSecaoAR<FichaDividasAR>;

using CadastroIdentificacaoAR = CadastroAR<CadastroIdentificacaoSecaoAR>;
using CadastroBensAR = CadastroAR<CadastroBensSecaoAR>;
using CadastroDividasAR = CadastroAR<CadastroDividasSecaoAR>;

using ColecaoIdentificacaoAR = Colecao<FichaIdentificacaoAR>;
using ColecaoBensAR = Colecao<FichaBensAR>;
using ColecaoDividasAR = Colecao<FichaDividasAR>;
using ColecaoRebanhoAR = Colecao<FichaRebanhoAR>;
using ColecaoReceitasDespesasAR = Colecao<FichaReceitasDespesasAR>;
using ColecaoReceitasDespesasExteriorAR = Colecao<FichaReceitasDespesasExteriorAR>;

// The herd of one section, with its five column totals.
class CadastroRebanhoSecaoAR : public CadastroSecaoAR<FichaRebanhoAR> {
public:
    using CadastroSecaoAR::CadastroSecaoAR;

    // The row of a species (1 to 5); none for another code.
    Item linha(const IdDeclaracao& id, int codigo) {
        return TabelaMensal::linhaDoMes(*recuperar(id, Ordenacao::Atual), codigo);
    }
    double totalEstoqueInicial(const IdDeclaracao& id) { return somar(id, &RebanhoAR::estoqueInicial); }
    double totalAquisicoes(const IdDeclaracao& id) { return somar(id, &RebanhoAR::aquisicoes); }
    double totalNascidos(const IdDeclaracao& id) { return somar(id, &RebanhoAR::nascidos); }
    double totalConsumosPerdas(const IdDeclaracao& id) { return somar(id, &RebanhoAR::consumosPerdas); }
    double totalVendas(const IdDeclaracao& id) { return somar(id, &RebanhoAR::vendas); }
};
using CadastroRebanhoAR = CadastroAR<CadastroRebanhoSecaoAR>;

// The twelve months of Brazil.
class CadastroReceitasDespesasAR : public CadastroLista<FichaReceitasDespesasAR> {
public:
    using CadastroLista::CadastroLista;

    Item linha(const IdDeclaracao& id, int mes) {
        return TabelaMensal::linhaDoMes(*recuperar(id, Ordenacao::Atual), mes);
    }
    // Sums over the months, 0 for none.
    Moeda totalReceitas(const IdDeclaracao& id) { return somar(id, &ReceitaDespesaAR::receitaBrutaMensal); }
    Moeda totalDespesas(const IdDeclaracao& id) {
        return somar(id, &ReceitaDespesaAR::despesaCusteioInvestimento);
    }
};

// The countries abroad.
class CadastroReceitasDespesasExteriorAR : public CadastroLista<FichaReceitasDespesasExteriorAR> {
public:
    using CadastroLista::CadastroLista;

    // Sums over the rows, 0 for none.
    Moeda totalReceitas(const IdDeclaracao& id) {
        return somar(id, &ReceitaDespesaExteriorAR::receitaBrutaTotal);
    }
    Moeda totalDespesas(const IdDeclaracao& id) {
        return somar(id, &ReceitaDespesaExteriorAR::despesaCusteioInvestimento);
    }
    Moeda totalResultadoDolar(const IdDeclaracao& id) {
        return somar(id, &ReceitaDespesaExteriorAR::resultadoDolar);
    }
};
