#pragma once
// The capital-gains statement as the companion program exports it: the assets sold in the year (real
// estate, movable goods, company shares) with every value of the imported computation, kept as
// imported (this program computes none of them) and shown read-only. They are plain records: each
// field is read from and written to the statement's file as it is; a date not given is DataNula.

#include "util/Tipos.h"

#include <QDate>
#include <QString>

#include <vector>

// One month of receipt of a sale in instalments (twelve per asset, months 1 to 12).
struct CalculoPrazoGanhoCapital {
    int mesRecebimento = 0;
    Moeda recebido = 0;           // "Valor Recebido em Reais"
    Moeda percentDiferimento = 0; // "Percentual de Diferimento (%)"
    Moeda ganhoCapital = 0;       // "Ganho de Capital Resultado 3"
    Moeda impostoDevido = 0;      // "Imposto Devido (Res. 3 x 15% )"
    Moeda impostoPago = 0;

    bool operator==(const CalculoPrazoGanhoCapital&) const = default;
};

// One reduction line of the gain on real estate.
struct ReducaoImovelGanhoCapital {
    Moeda percentualReducao = 0;
    Moeda reducao = 0;
    QString ano;
    Moeda parcela = 0;
    Moeda coeficienteCusto = 0;
    Moeda passivelReducao = 0;

    bool operator==(const ReducaoImovelGanhoCapital&) const = default;
};

// One line of the cost worksheet of shares.
struct PlanilhaApuracaoCusto {
    int numeroItem = 0;
    int codigoEspecie = 0;
    QDate dataAquisicao = DataNula();
    int codigoHistorico = 0;
    Moeda quantidadeEntrada = 0;
    Moeda custoEntrada = 0;
    Moeda coeficienteCusto = 0;
    Moeda custoAtualizado = 0;
    Moeda quantidadeSaida = 0;
    Moeda custoSaida = 0;
    Moeda quantidadeSaldo = 0;
    Moeda saldo = 0;
    Moeda saldoCustoMedioPonderado = 0;

    bool operator==(const PlanilhaApuracaoCusto&) const = default;
};

// The acquisition cost of the shares sold, by kind of share.
struct CustoAquisicaoParticipacaoSocietaria {
    int codigoEspecie = 0;
    QString descricaoEspecie;
    int quantidadeAlienada = 0; // a whole number
    Moeda valorPonderado = 0;
    Moeda valorCusto = 0;

    bool operator==(const CustoAquisicaoParticipacaoSocietaria&) const = default;
};

// What every sold asset holds.
struct BemGanhoCapital {
    int numeroItem = 0; // its number in the imported statement
    QString descricaoBem;
    QString cgcCpfAdquirente;
    QString nomeAdquirente;
    QDate dataAlienacao = DataNula();
    Moeda alienacao = 0;     // "Valor de Alienação (R$)"
    Moeda custo = 0;         // "Custo de Aquisição"
    Moeda resultado1 = 0;    // "Ganho de capital - Resultado 1"
    Moeda resultado2 = 0;    // "Ganho de Capital - Resultado 2"
    Moeda ganhoCapital = 0;  // the taxable gain
    Moeda impostoDevido = 0; // "Imposto Devido em Reais"
    Moeda impostoPago = 0;   // "Imposto Pago em Reais"
    Moeda isento = 0;        // "Rendimento Isento e Não-Tributável"
    Moeda exclusivo = 0;     // "Rendimento Sujeito à Tributação Exclusiva"
    Moeda totalRecebidoPrazo = 0;
    // Which pages of the statement are filled.
    bool indFichaIdentif = false;
    bool indFichaCalculo = false;
    bool indFichaPrazo = false;
    bool indFichaApuracao = false;
    bool indConjuntoBensBaixoVlr = false;
    bool indAlienacaoPrazo = false; // "A alienação foi a prazo?"
    bool indBemIsentoPeqValor = false;
    std::vector<CalculoPrazoGanhoCapital> colecaoCPGC;

    bool operator==(const BemGanhoCapital&) const = default;
};

// Real estate and movable goods.
struct BemComumImovelMovelGanhoCapital : BemGanhoCapital {
    QDate dataAquisicao = DataNula();
    QString descricaoOperacao;

    bool operator==(const BemComumImovelMovelGanhoCapital&) const = default;
};

struct BemMovelGanhoCapital : BemComumImovelMovelGanhoCapital {
    bool operator==(const BemMovelGanhoCapital&) const = default;
};

struct BemImovelGanhoCapital : BemComumImovelMovelGanhoCapital {
    QString enderecoLogradouro;
    QString enderecoNumero;
    QString enderecoComplemento;
    QString enderecoBairro;
    QString enderecoCEP;
    QString enderecoMunicipio;
    QString enderecoUF;
    Moeda custoPermuta = 0; // "Custo de Aquisição da Torna"
    Moeda totalReducaoDiferida = 0;
    Moeda resultado3 = 0;
    bool indRedAmpliacaoReforma = false;
    bool indRedAquisParcelada = false;
    bool indPropriedadeOutroImov = false;
    bool indOutraAlienacao = false;
    bool indUnicoImovel = false;
    bool indFichaReducao = false;
    bool indReducaoUnica = false;
    std::vector<ReducaoImovelGanhoCapital> colecaoReducao;

    bool operator==(const BemImovelGanhoCapital&) const = default;
};

struct BemParticipacaoSocietariaGanhoCapital : BemGanhoCapital {
    QString cnpjSociedade;
    QString nomeSociedade;
    QString cidadeSociedade;
    QString siglaUF;
    bool indFichaCusto = false;
    std::vector<PlanilhaApuracaoCusto> colecaoPACGC;
    std::vector<CustoAquisicaoParticipacaoSocietaria> colecaoCAGC;

    bool operator==(const BemParticipacaoSocietariaGanhoCapital&) const = default;
};
