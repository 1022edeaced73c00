#pragma once
// The foreign-currency statement as the companion program exports it: the operations with assets,
// rights and investments acquired in foreign currency (income in reais, in foreign currency, or
// both) and the sales of foreign currency held in cash, with every value of the imported
// assessment kept as imported. They are plain records: each field is read from and written to the
// statement's file as it is; a date not given is DataNula.

#include "util/Tipos.h"

#include <QDate>
#include <QString>

#include <vector>

// Who bought and what was sold.
struct IdentificacaoVC {
    QString nomeAdquirente;
    QString numeroAdquirente; // CPF or CNPJ
    QString descricaoBem;     // "Especificação"
    QString enderecoBem;      // "Endereço do imóvel"
    QString descricaoOperacao;
    QDate dataAquisicao = DataNula();
    QDate dataAlienacao = DataNula();
    bool indicadorPrestacao = false; // "A alienação foi a prestação?"

    bool operator==(const IdentificacaoVC&) const = default;
};

// One instalment received in reais.
struct PrazoVC {
    QDate dataRecebimentoParcela = DataNula();
    int numeroOrdem = 0;
    Moeda recebidoParcela = 0;
    Moeda custoParcela = 0;
    Moeda ganhoCapital1Parcela = 0;
    Moeda reducaoParcela = 0;
    Moeda ganhoCapital2Parcela = 0;
    Moeda impostoDevidoParcela = 0;
    Moeda impostoPagoParcela = 0;

    bool operator==(const PrazoVC&) const = default;
};

// One instalment received in foreign currency.
struct PrazoVCEstrangeira : PrazoVC {
    Moeda cotacaoDolar = 0;
    Moeda ganhoCapital1Real = 0;

    bool operator==(const PrazoVCEstrangeira&) const = default;
};

// One line of the consolidated tax of a mixed operation.
struct ImpostoConsolidadoMistoVC {
    QDate data = DataNula();
    Moeda imposto1 = 0;
    Moeda imposto2 = 0;
    Moeda impostoConsolidado = 0;

    bool operator==(const ImpostoConsolidadoMistoVC&) const = default;
};

// One sale of a currency held in cash.
struct CustoAlienacaoEspecie {
    int numeroItem = 0;
    QString nomeAdquirente;
    QString adquirente; // CPF or CNPJ
    QDate dataAlienacao = DataNula();
    Moeda alienacao = 0;          // "Valor de Alienação (R$)"
    Moeda quantidadeAlienada = 0; // "Quant. da moeda alienada"
    Moeda custo = 0;              // "Custo médio (R$)"
    Moeda custoTotal = 0;         // "Custo total de aquisição (R$)"
    Moeda ganhoCapital = 0;       // "Ganho de capital (R$)"

    bool operator==(const CustoAlienacaoEspecie&) const = default;
};

// Every item: its number in the imported statement.
struct VariacaoCambial {
    int numeroItem = 0;

    bool operator==(const VariacaoCambial&) const = default;
};

// The assessment of an operation.
struct ApuracaoVC : VariacaoCambial {
    Moeda aquisicao = 0;
    Moeda alienacao = 0;
    Moeda totalRecebidoParcelas = 0;
    Moeda totalCustoParcelas = 0;
    Moeda ganhoCapital1 = 0;
    Moeda totalReducao = 0;
    Moeda ganhoCapital2 = 0;
    Moeda totalImpostoDevido = 0;
    Moeda totalImpostoPago = 0;
    Moeda ganhoCapital3 = 0;

    bool operator==(const ApuracaoVC&) const = default;
};

// An assessment in reais, with its adjustment page.
struct ApuracaoVCReal : ApuracaoVC {
    bool indUltimaParcela = false;
    QDate dataUltimaParcela = DataNula();
    Moeda reducaoAjuste = 0;
    Moeda ganhoCapital4 = 0;
    Moeda impostoAjuste = 0;
    Moeda saldoImpostoAjuste = 0;
    Moeda impostoPagoAjuste = 0;
    bool indFichaAjuste = false;
    std::vector<PrazoVC> colecaoPrazoVCReal;

    bool operator==(const ApuracaoVCReal&) const = default;
};

// An assessment of income received in foreign currency.
struct ApuracaoVCEstrangeira : ApuracaoVC {
    Moeda cotacaoVista = 0; // "Cotação US$ / R$"
    Moeda ganhoCapital1Reais = 0;
    std::vector<PrazoVCEstrangeira> colecaoPrazoVCE;

    bool operator==(const ApuracaoVCEstrangeira&) const = default;
};

struct VariacaoCambialReais : ApuracaoVCReal {
    IdentificacaoVC identificacao;

    bool operator==(const VariacaoCambialReais&) const = default;
};

struct VariacaoCambialMEstrangeira : ApuracaoVCEstrangeira {
    IdentificacaoVC identificacao;

    bool operator==(const VariacaoCambialMEstrangeira&) const = default;
};

// An operation with income in reais and in foreign currency. Its own number is the item's; each of
// its assessments keeps the number stored with it.
struct VariacaoCambialMista : VariacaoCambial {
    IdentificacaoVC identificacao;
    ApuracaoVCReal apuracaoReal;
    ApuracaoVCEstrangeira apuracaoEstrangeira;
    std::vector<ImpostoConsolidadoMistoVC> colecaoICM;

    bool operator==(const VariacaoCambialMista&) const = default;
};

// One foreign currency sold in cash.
struct Especie : VariacaoCambial {
    QString nomePais;
    QString nomeMoeda;
    Moeda ganhoCapital = 0;
    Moeda imposto = 0;
    std::vector<CustoAlienacaoEspecie> colecaoCAE;

    bool operator==(const Especie&) const = default;
};
