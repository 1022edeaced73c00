// The records of the two imported statements in the delivery file: the capital-gains records "60"
// to "67" and the foreign-currency records "70" to "78", filled through the facade. Which records
// each item gives, their order after the sort (dates compared as dates, texts as texts), the item
// number a mixed operation gives its parts, nothing for an empty statement, and the values at their
// positions in the line.

#include "delivery/FabricaGanhoCapital.h"
#include "delivery/FabricaGravacaoVCambial.h"

#include "apoio/Identidades.h"
#include "apoio/PastaDeTrabalho.h"
#include "fachada/FachadaZORB.h"
#include "model/Declaracao.h"
#include "model/ganhos/CadastroGanhosCapital.h"
#include "model/ganhos/CadastroVariacaoCambial.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The fields that tell records of one code apart, in this order when present.
const char* const kIdentificadores[] = {"CD_NATUR", "CD_ORIGEM", "NR_ITEM", "NR_MES",  "DT_RECPARC",
                                        "NR_ORDEM", "DT_DATA",   "PAIS",    "NM_MOEDA"};

// "63 1/2": the code, then the identifying fields the record has, as set.
QString descrever(const TRegistroZORBTXT& r) {
    // Builds the text the tests compare against. For each name in kIdentificadores that the record
    // has, the value is trimmed and kept, and the values are joined with '/' after the code. A
    // "76" with NR_ITEM 1, PAIS "EUA" padded with blanks and NM_MOEDA "Dólar" gives "76
    // 1/EUA/Dólar". The values follow the order of the array, not the order of the fields in the
    // line.
    QStringList valores;
    for (const char* nome : kIdentificadores) {
        const QString campo = QString::fromLatin1(nome);
        if (r.temCampo(campo)) {
            // Trimming drops the padding of fixed-width text fields, so an expected description is
            // written without trailing blanks.
            valores << r.campo(campo).comoTexto().trimmed();
        }
    }
    // A record with none of these fields, such as the totals "67" and "78", is described by its
    // code alone.
    return valores.isEmpty() ? r.tipoRegistro() : r.tipoRegistro() + u' ' + valores.join(u'/');
}

// Gives one description per record, in list order. Comparing the result with a QStringList
// therefore checks both which records were made and the order the factory sorted them into.
QStringList descrever(const ListaRegistros& lista) {
    QStringList linhas;
    for (const auto& r : lista) {
        linhas << descrever(*r);
    }
    return linhas;
}

// Keeps the list order and borrows raw pointers from the list's elements, so the result is only
// usable while that list lives. An unknown code gives an empty vector.
std::vector<const TRegistroZORBTXT*> doCodigo(const ListaRegistros& lista, const QString& codigo) {
    std::vector<const TRegistroZORBTXT*> registros;
    for (const auto& r : lista) {
        if (r->tipoRegistro() == codigo) {
            registros.push_back(r.get());
        }
    }
    return registros;
}

// The positions de to ate (1-based, inclusive) of the line.
QString fatia(const TRegistroZORBTXT& r, int de, int ate) {
    // Converts the 1-based inclusive range to QString::mid's 0-based start and length: fatia(r, 3,
    // 13) reads indexes 2 to 12, which is eleven characters. Positions count QString characters,
    // so an accented letter takes one place. A range past the end of the line yields a shorter
    // text, which fails the comparison instead of crashing.
    return r.linha().mid(de - 1, ate - de + 1);
}

// A value expected at its place in the line of the n-th record (0-based) of a code.
struct Posicao {
    // The record code as a C string, converted with fromLatin1 when the records are looked up.
    const char* codigo;
    // Index among the records of that code only, after the factory's sort, not among all records
    // of the list.
    int ordem;
    int de;
    int ate;
    // The exact text, padding and zeros included, so both the value and its alignment inside the
    // field are checked.
    QString esperado;
};

void conferirPosicoes(const ListaRegistros& lista, const std::vector<Posicao>& posicoes) {
    for (const Posicao& p : posicoes) {
        // Labels every failure in this iteration with, for example, "63[1] 14-16", so the entry
        // that failed can be found among dozens.
        SCOPED_TRACE(QStringLiteral("%1[%2] %3-%4")
                         .arg(QString::fromLatin1(p.codigo))
                         .arg(p.ordem)
                         .arg(p.de)
                         .arg(p.ate)
                         .toStdString());
        const auto registros = doCodigo(lista, QString::fromLatin1(p.codigo));
        // A fatal assertion inside this helper returns only from the helper, so the index below is
        // never out of range while the calling test still goes on.
        ASSERT_LT(p.ordem, static_cast<int>(registros.size()));
        EXPECT_EQ(fatia(*registros[p.ordem], p.de, p.ate), p.esperado);
    }
}

// Every record must have a width listed for its code, so a record of an unexpected code fails. A
// listed code that produced no record is simply never looked up.
void conferirLarguras(const ListaRegistros& lista, const std::map<QString, int>& larguras) {
    for (const auto& r : lista) {
        SCOPED_TRACE(r->tipoRegistro().toStdString());
        // This is checked first because map::at throws for a missing key.
        ASSERT_TRUE(larguras.count(r->tipoRegistro()));
        EXPECT_EQ(r->linha().size(), larguras.at(r->tipoRegistro()));
    }
}

// Each test gets a fresh fixture. SetUp obtains the facade and the statement identified by m_id,
// the tests fill the registers through gc() and vc(), and ganhos() and cambial() then read the
// records the two factories produce from that state.
class FabricaGanhosTXT : public PastaDeTrabalho {
protected:
    void SetUp() override {
        // The base's preparation runs before the facade is obtained and the statement is looked
        // up.
        PastaDeTrabalho::SetUp();
        m_fachada = FabricaZORB::obterFachada();
        m_declaracao = m_fachada->recuperarDeclaracao(m_id);
    }

    // Builds a new factory on each call, so the records reflect whatever was entered up to that
    // moment. Calling before any entry is how the empty cases are checked.
    ListaRegistros ganhos() { return FabricaGanhoCapital(*m_fachada, m_id).registros(); }
    ListaRegistros cambial() { return FabricaGravacaoVCambial(*m_fachada, m_id).registros(); }

    // References into the facade's registers. Items are added with incluir under m_id, the same
    // identity the factories read back.
    CadastroGanhosCapital& gc() { return m_fachada->ganhosCapital(); }
    CadastroVariacaoCambial& vc() { return m_fachada->variacaoCambial(); }

    // Sets only the item number and the instalment flag. With prazo true the asset counts as sold
    // in instalments: its "63" shows "S" at position 99, and it gives twelve "66" month records.
    // With false it shows "N" and gives none.
    static std::shared_ptr<BemImovelGanhoCapital> imovel(int item, bool prazo = false) {
        auto b = std::make_shared<BemImovelGanhoCapital>();
        b->numeroItem = item;
        b->indAlienacaoPrazo = prazo;
        return b;
    }
    static std::shared_ptr<BemMovelGanhoCapital> movel(int item, bool prazo = false) {
        auto b = std::make_shared<BemMovelGanhoCapital>();
        b->numeroItem = item;
        b->indAlienacaoPrazo = prazo;
        return b;
    }
    // Like imovel, for a share holding; its cost items are added by the tests through colecaoCAGC.
    static std::shared_ptr<BemParticipacaoSocietariaGanhoCapital> participacao(int item, bool prazo = false) {
        auto b = std::make_shared<BemParticipacaoSocietariaGanhoCapital>();
        b->numeroItem = item;
        b->indAlienacaoPrazo = prazo;
        return b;
    }
    // The twelve months, in the order given.
    static std::vector<CalculoPrazoGanhoCapital> meses(const std::vector<int>& ordem) {
        // Each row's receipt is 100 times its month, so month 3 carries 300. A row's value
        // therefore shows which month it was written under, whatever its position in the input.
        std::vector<CalculoPrazoGanhoCapital> linhas;
        for (int mes : ordem) {
            linhas.push_back({.mesRecebimento = mes, .recebido = 100.0 * mes});
        }
        return linhas;
    }

    // Sets only the receipt date and the order number, which are, after the origin, the keys that
    // decide where an instalment sorts.
    static PrazoVC parcela(const QDate& data, int ordem) {
        PrazoVC p;
        p.dataRecebimentoParcela = data;
        p.numeroOrdem = ordem;
        return p;
    }
    static PrazoVCEstrangeira parcelaEstrangeira(const QDate& data, int ordem) {
        PrazoVCEstrangeira p;
        p.dataRecebimentoParcela = data;
        p.numeroOrdem = ordem;
        return p;
    }

    // Every record of both statements carries this CPF at positions 3 to 13, just after the
    // two-character code.
    const IdDeclaracao m_id = apoio::identidade(apoio::CpfA);
    std::shared_ptr<FachadaZORB> m_fachada;
    std::shared_ptr<Declaracao> m_declaracao;
};

// ---------------------------------------------------------------- capital gains

TEST_F(FabricaGanhosTXT, CapitalGainsRecordsComeOutByCodeThenByTheirKeys) {
    // Two properties entered as items 2 and 1, a movable asset and a share holding.
    auto casa = imovel(2, true);
    // The two reductions are entered with the later year first, so any sort by year would visibly
    // reorder them.
    casa->colecaoReducao = {{.reducao = 1, .ano = u"1990"_s}, {.reducao = 2, .ano = u"1985"_s}};
    // The months are entered from 12 down to 1, against item 1's ascending months.
    casa->colecaoCPGC = meses({12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    auto sala = imovel(1, true);
    sala->colecaoReducao = {{.ano = u"1970"_s}};
    sala->colecaoCPGC = meses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // Item 2 is added before item 1, so the "60" order proves the records are sorted by item.
    gc().imoveis().incluir(m_id, casa);
    gc().imoveis().incluir(m_id, sala);
    // This asset is sold at sight, so the movable asset gives no "66".
    gc().moveis().incluir(m_id, movel(3));
    auto acoes = participacao(1, true);
    // Two cost items of one holding give two "65" records with the same description, since the
    // kind code is not among kIdentificadores.
    acoes->colecaoCAGC = {{.codigoEspecie = 1}, {.codigoEspecie = 2}};
    gc().participacoes().incluir(m_id, acoes);

    const ListaRegistros lista = ganhos();

    // In "63" the first number is the kind (1 property, 2 movable asset, 3 share holding) and the
    // second is the item. The sort goes by kind before item: 1/1, 1/2, 2/3, 3/1.
    QStringList esperado = {u"60 1"_s,   u"60 2"_s,   u"61 3"_s,   u"62 1"_s, u"63 1/1"_s,
                            u"63 1/2"_s, u"63 2/3"_s, u"63 3/1"_s, u"64 1"_s, u"64 2"_s,
                            u"64 2"_s,   u"65 1"_s,   u"65 1"_s};
    // Only the three assets sold in instalments give months, twelve each, in ascending month
    // order.
    for (const QString& naturezaItem : {u"1/1"_s, u"1/2"_s, u"3/1"_s}) {
        for (int mes = 1; mes <= 12; ++mes) {
            esperado << u"66 "_s + naturezaItem + u'/' + QString::number(mes);
        }
    }
    esperado << u"67"_s;
    EXPECT_EQ(descrever(lista), esperado);

    // Equal keys keep the order of the statement: the reductions of item 2 as entered.
    const auto reducoes = doCodigo(lista, u"64"_s);
    ASSERT_EQ(reducoes.size(), 3U);
    EXPECT_EQ(reducoes[1]->campo(u"NR_ANO"_s).comoTexto(), u"1990"_s);
    EXPECT_EQ(reducoes[2]->campo(u"NR_ANO"_s).comoTexto(), u"1985"_s);
    // Each month carries its own row, whatever the order of the rows in the statement.
    const auto meses66 = doCodigo(lista, u"66"_s);
    // Index 14 is the third row of the second block of twelve: nature 1, item 2, month 3. meses
    // gave month 3 a receipt of 300, even though it was the tenth row entered.
    EXPECT_EQ(meses66[12 + 2]->campo(u"VR_RECEB"_s).comoDecimal(), 300.0);
    // Every record carries the declarant's CPF.
    for (const auto& r : lista) {
        EXPECT_EQ(fatia(*r, 3, 13), apoio::CpfA) << r->tipoRegistro().toStdString();
    }
}

TEST_F(FabricaGanhosTXT, TwelveInstalmentRecordsOnlyForSalesInInstalments) {
    // Of each kind an asset sold in instalments (item 1) and one sold at sight (item 2); the property
    // keeps only the months with receipts, the movable asset no month at all.
    auto casa = imovel(1, true);
    // Only months 7 and 3 are given, out of order; the other ten months still get records.
    casa->colecaoCPGC = {{.mesRecebimento = 7, .recebido = 700}, {.mesRecebimento = 3, .recebido = 300}};
    gc().imoveis().incluir(m_id, casa);
    // Item 2 of each kind is sold at sight and adds no months.
    gc().imoveis().incluir(m_id, imovel(2));
    gc().moveis().incluir(m_id, movel(1, true));
    gc().moveis().incluir(m_id, movel(2));
    gc().participacoes().incluir(m_id, participacao(1, true));
    gc().participacoes().incluir(m_id, participacao(2));

    const ListaRegistros lista = ganhos();
    const auto parcelas = doCodigo(lista, u"66"_s);
    // Three kinds times twelve months, all from item 1 of each kind.
    ASSERT_EQ(parcelas.size(), 36U);
    for (int natureza = 1; natureza <= 3; ++natureza) {
        for (int mes = 1; mes <= 12; ++mes) {
            // There is one block of twelve per kind, so kind 3, month 1 sits at index (3-1)*12+1-1
            // = 24.
            const TRegistroZORBTXT& r = *parcelas[(natureza - 1) * 12 + mes - 1];
            EXPECT_EQ(descrever(r), QStringLiteral("66 %1/1/%2").arg(natureza).arg(mes));
        }
    }
    // The property's receipts at their months, nothing in the others.
    EXPECT_EQ(parcelas[2]->campo(u"VR_RECEB"_s).comoDecimal(), 300.0);
    EXPECT_EQ(parcelas[6]->campo(u"VR_RECEB"_s).comoDecimal(), 700.0);
    // Positions 19 to 31 hold the receipt. Month 1 had no row and gives thirteen zeros.
    EXPECT_EQ(fatia(*parcelas[0], 19, 31), u"0000000000000"_s);
    // The "63" of each asset says whether it was sold in instalments.
    const auto vendas = doCodigo(lista, u"63"_s);
    ASSERT_EQ(vendas.size(), 6U);
    for (const TRegistroZORBTXT* r : vendas) {
        // Item 1 of each kind is the one sold in instalments.
        const bool aPrazo = r->campo(u"NR_ITEM"_s).comoInteiro() == 1;
        EXPECT_EQ(fatia(*r, 99, 99), aPrazo ? u"S"_s : u"N"_s) << descrever(*r).toStdString();
    }
}

TEST_F(FabricaGanhosTXT, OneAcquisitionCostRecordPerKindOfShare) {
    // Item 7 has three cost kinds, item 2 has one and item 5 has none; they are added in that
    // order.
    auto a = participacao(7);
    a->colecaoCAGC = {{.codigoEspecie = 1, .descricaoEspecie = u"Ordinárias"_s, .quantidadeAlienada = 1000},
                      {.codigoEspecie = 2, .descricaoEspecie = u"Preferenciais"_s, .quantidadeAlienada = 50},
                      {.codigoEspecie = 3, .descricaoEspecie = u"Quotas"_s}};
    auto b = participacao(2);
    b->colecaoCAGC = {{.codigoEspecie = 4, .descricaoEspecie = u"Bônus"_s}};
    auto c = participacao(5); // a holding with no cost items gives no "65"
    gc().participacoes().incluir(m_id, a);
    gc().participacoes().incluir(m_id, b);
    gc().participacoes().incluir(m_id, c);

    const ListaRegistros lista = ganhos();
    const auto custos = doCodigo(lista, u"65"_s);
    QStringList especies;
    for (const TRegistroZORBTXT* r : custos) {
        especies << r->campo(u"NR_ITEM"_s).comoTexto() + u':' + r->campo(u"TX_ESPECIE"_s).comoTexto();
    }
    // The records are sorted by item, so item 2's single cost comes first although it was added
    // after item 7. Within item 7 the entered order stays.
    EXPECT_EQ(especies, (QStringList{u"2:Bônus"_s, u"7:Ordinárias"_s, u"7:Preferenciais"_s, u"7:Quotas"_s}));
    // Each holding, including item 5 with no cost items, still gives its "62" and "63".
    EXPECT_EQ(doCodigo(lista, u"62"_s).size(), 3U);
    EXPECT_EQ(doCodigo(lista, u"63"_s).size(), 3U);
    // No holding is sold in instalments, so no month records appear at all.
    EXPECT_TRUE(doCodigo(lista, u"66"_s).empty());
}

TEST_F(FabricaGanhosTXT, CapitalGainsValuesStandAtTheirPositions) {
    auto casa = imovel(3);
    casa->descricaoBem = u"Casa térrea"_s;
    // Dates are written day, month, year in eight digits: "10031990".
    casa->dataAquisicao = QDate(1990, 3, 10);
    casa->descricaoOperacao = u"Venda"_s;
    casa->enderecoLogradouro = u"Rua das Flores"_s;
    casa->enderecoCEP = u"74000000"_s;
    casa->enderecoUF = u"GO"_s;
    // Money is written in thirteen digits with two implied decimals: 1234.56 becomes
    // "0000000123456".
    casa->custoPermuta = 1234.56;
    casa->resultado2 = 50000;
    // 7.5 becomes "0000000000750".
    casa->resultado3 = 7.5;
    casa->indUnicoImovel = true;
    casa->indFichaReducao = true;
    casa->nomeAdquirente = u"Maria"_s;
    casa->cgcCpfAdquirente = u"52998224725"_s;
    casa->dataAlienacao = QDate(2002, 6, 5);
    casa->alienacao = 150000;
    casa->custo = 80000;
    // For a negative value the minus sign takes the first of the thirteen places: -1500.5 becomes
    // "-000000150050".
    casa->resultado1 = -1500.5;
    casa->ganhoCapital = 50000;
    casa->impostoDevido = 7500;
    // 7499.99 becomes "0000000749999"; the cents are kept, not rounded to the next unit.
    casa->impostoPago = 7499.99;
    // Even the counters are written as money: 1 becomes "0000000000100".
    casa->isento = 1;
    casa->exclusivo = 2;
    casa->indFichaIdentif = true;
    casa->indBemIsentoPeqValor = true;
    // The percentage 40 goes into five places as "04000" and the coefficient 0.75 as "00075". The
    // parcel 1 goes into a thirteen-place field as "0000000000100".
    casa->colecaoReducao = {{.percentualReducao = 40,
                             .reducao = 20000,
                             .ano = u"1985"_s,
                             .parcela = 1,
                             .coeficienteCusto = 0.75,
                             .passivelReducao = 50000}};
    gc().imoveis().incluir(m_id, casa);
    // Item 4 sold in instalments, so its "63" reads "204" with "S" at position 99. Its single
    // month row is joined by eleven empty months, the last of them being "66"[11].
    auto carro = movel(4, true);
    carro->descricaoBem = u"Automóvel"_s;
    // The deferral 33.33 becomes "03333". The values 5, 6 and 7 fill three consecutive
    // thirteen-place fields, positions 37 to 75.
    carro->colecaoCPGC = {{.mesRecebimento = 1,
                           .recebido = 10000,
                           .percentDiferimento = 33.33,
                           .ganhoCapital = 5,
                           .impostoDevido = 6,
                           .impostoPago = 7}};
    gc().moveis().incluir(m_id, carro);
    auto acoes = participacao(9);
    acoes->nomeSociedade = u"Agro SA"_s;
    acoes->cnpjSociedade = u"12345678000199"_s;
    acoes->cidadeSociedade = u"Goiânia"_s;
    acoes->siglaUF = u"GO"_s;
    acoes->indFichaCusto = true;
    // The quantity 1500 is written in ten digits without decimals. The weighted value 1.2345 keeps
    // four implied decimals, "0000000012345", and the cost 1851.75 keeps two.
    acoes->colecaoCAGC = {{.codigoEspecie = 2,
                           .descricaoEspecie = u"PN"_s,
                           .quantidadeAlienada = 1500,
                           .valorPonderado = 1.2345,
                           .valorCusto = 1851.75}};
    gc().participacoes().incluir(m_id, acoes);
    // These carried totals are what "67" writes: 5000.01 becomes "0000000500001".
    gc().atualizarTransportes(m_id, {.totalExclusivo = 3000,
                                     .totalPequenoValor = 500,
                                     .totalUnicoImovel = 5000.01,
                                     .totalReducao = 1000,
                                     .totalImpostoPago = 450});

    const ListaRegistros lista = ganhos();
    // Every line has the fixed width of its code, whatever the values entered.
    conferirLarguras(lista, {{u"60"_s, 410},
                             {u"61"_s, 228},
                             {u"62"_s, 122},
                             {u"63"_s, 219},
                             {u"64"_s, 78},
                             {u"65"_s, 122},
                             {u"66"_s, 85},
                             {u"67"_s, 88}});
    const QString cpf = apoio::CpfA;
    // "63" packs the kind digit with a two-digit item ("103"), and the buyer number is
    // left-justified in fourteen places before the sale date and the instalment letter. "65"
    // starts with item "09" and kind "2", then the description. "62" ends with the state followed
    // by a one-letter flag.
    conferirPosicoes(lista,
                     {
                         {"60", 0, 1, 13, u"60"_s + cpf},
                         {"60", 0, 14, 15, u"03"_s},
                         {"60", 0, 16, 167, u"Casa térrea"_s.leftJustified(152)},
                         {"60", 0, 168, 175, u"10031990"_s},
                         {"60", 0, 176, 218, u"Venda"_s.leftJustified(43)},
                         {"60", 0, 219, 258, u"Rua das Flores"_s.leftJustified(40)},
                         {"60", 0, 306, 313, u"74000000"_s},
                         {"60", 0, 354, 355, u"GO"_s},
                         {"60", 0, 356, 368, u"0000000123456"_s},
                         {"60", 0, 369, 381, u"0000005000000"_s},
                         {"60", 0, 382, 394, u"0000000000750"_s},
                         {"60", 0, 395, 400, u"NNNNSS"_s},
                         {"61", 0, 14, 15, u"04"_s},
                         {"61", 0, 16, 24, u"Automóvel"_s},
                         // A date never given is eight zeros.
                         {"61", 0, 168, 175, u"00000000"_s},
                         {"62", 0, 14, 15, u"09"_s},
                         {"62", 0, 16, 22, u"Agro SA"_s},
                         {"62", 0, 76, 89, u"12345678000199"_s},
                         {"62", 0, 90, 96, u"Goiânia"_s},
                         {"62", 0, 110, 112, u"GOS"_s},
                         // The "63" lines in kind order: property, movable asset, share holding.
                         {"63", 0, 14, 16, u"103"_s},
                         {"63", 0, 17, 21, u"Maria"_s},
                         {"63", 0, 77, 90, u"52998224725   "_s},
                         {"63", 0, 91, 99, u"05062002N"_s},
                         {"63", 0, 100, 112, u"0000015000000"_s},
                         {"63", 0, 113, 125, u"0000008000000"_s},
                         {"63", 0, 126, 138, u"-000000150050"_s},
                         {"63", 0, 139, 151, u"0000005000000"_s},
                         {"63", 0, 152, 164, u"0000000750000"_s},
                         {"63", 0, 165, 177, u"0000000749999"_s},
                         {"63", 0, 178, 190, u"0000000000100"_s},
                         {"63", 0, 191, 203, u"0000000000200"_s},
                         {"63", 0, 204, 209, u"SNNNNS"_s},
                         {"63", 1, 14, 16, u"204"_s},
                         {"63", 1, 99, 99, u"S"_s},
                         {"63", 2, 14, 16, u"309"_s},
                         {"64", 0, 14, 15, u"03"_s},
                         {"64", 0, 16, 20, u"04000"_s},
                         {"64", 0, 21, 33, u"0000002000000"_s},
                         {"64", 0, 34, 37, u"1985"_s},
                         {"64", 0, 38, 50, u"0000000000100"_s},
                         {"64", 0, 51, 55, u"00075"_s},
                         {"64", 0, 56, 68, u"0000005000000"_s},
                         {"65", 0, 14, 17, u"092P"_s},
                         {"65", 0, 77, 86, u"0000001500"_s},
                         {"65", 0, 87, 99, u"0000000012345"_s},
                         {"65", 0, 100, 112, u"0000000185175"_s},
                         {"66", 0, 14, 18, u"20401"_s},
                         {"66", 0, 19, 31, u"0000001000000"_s},
                         {"66", 0, 32, 36, u"03333"_s},
                         {"66", 0, 37, 75, u"0000000000500"_s + u"0000000000600"_s + u"0000000000700"_s},
                         {"66", 11, 17, 18, u"12"_s},
                         {"67", 0, 14, 26, u"0000000300000"_s},
                         {"67", 0, 27, 39, u"0000000050000"_s},
                         {"67", 0, 40, 52, u"0000000500001"_s},
                         {"67", 0, 53, 65, u"0000000100000"_s},
                         {"67", 0, 66, 78, u"0000000045000"_s},
                     });
}

TEST_F(FabricaGanhosTXT, LongTextsAreCutToTheirFields) {
    auto casa = imovel(1);
    // 200 characters for a 152-place field.
    casa->descricaoBem = QString(200, u'x');
    // Three letters for two places: only "GO" is kept.
    casa->enderecoUF = u"GOX"_s;
    // A five-digit year for a four-place field.
    casa->colecaoReducao = {{.ano = u"19851"_s}};
    gc().imoveis().incluir(m_id, casa);
    auto acoes = participacao(2);
    // The leading blanks are dropped before the name is cut to sixty places.
    acoes->nomeSociedade = u"  "_s + QString(80, u'S');
    gc().participacoes().incluir(m_id, acoes);

    ListaRegistros lista;
    // Overlong input must not make the factory throw.
    ASSERT_NO_THROW(lista = ganhos());
    conferirPosicoes(lista, {
                                {"60", 0, 16, 167, QString(152, u'x')},
                                {"60", 0, 168, 175, u"00000000"_s},
                                {"60", 0, 354, 355, u"GO"_s},
                                {"64", 0, 34, 37, u"1985"_s},
                                // Leading blanks do not take the place of the text.
                                {"62", 0, 16, 75, QString(60, u'S')},
                            });
    // The cut keeps the "60" line at its fixed width of 410.
    EXPECT_EQ(doCodigo(lista, u"60"_s).front()->linha().size(), 410);
}

TEST_F(FabricaGanhosTXT, NothingForAnEmptyStatement) {
    // Totals left from an earlier statement do not make the statement exist.
    gc().atualizarTransportes(m_id, {.totalExclusivo = 10});
    vc().atualizarTransportes(m_id, {.isentoBens = 10});
    // Both factories give an empty list, not even a closing totals record.
    EXPECT_TRUE(ganhos().empty());
    EXPECT_TRUE(cambial().empty());
}

// One item of one kind, and which of the two statements is then written.
struct CasoDemonstrativo {
    // Becomes the last part of the test name, so it holds only letters.
    const char* nome;
    // A plain function pointer, filled by capture-free lambdas. Each lambda adds one item numbered
    // 1 to a single register.
    void (*preencher)(CadastroGanhosCapital&, CadastroVariacaoCambial&, const IdDeclaracao&);
    // Whether the capital-gains factory must give records.
    bool ganhos;
    // Whether the foreign-currency factory must give records.
    bool cambial;
};

// Sets only numeroItem, so T needs a default constructor and that member.
template <class T> std::shared_ptr<T> comNumero(int item) {
    auto t = std::make_shared<T>();
    t->numeroItem = item;
    return t;
}

// Seven cases: three fill a capital-gains register and four fill a currency register.
const CasoDemonstrativo kCasosDemonstrativo[] = {
    {"RealProperty",
     [](CadastroGanhosCapital& g, CadastroVariacaoCambial&, const IdDeclaracao& id) {
         g.imoveis().incluir(id, comNumero<BemImovelGanhoCapital>(1));
     },
     true, false},
    {"MovableAsset",
     [](CadastroGanhosCapital& g, CadastroVariacaoCambial&, const IdDeclaracao& id) {
         g.moveis().incluir(id, comNumero<BemMovelGanhoCapital>(1));
     },
     true, false},
    {"ShareHolding",
     [](CadastroGanhosCapital& g, CadastroVariacaoCambial&, const IdDeclaracao& id) {
         g.participacoes().incluir(id, comNumero<BemParticipacaoSocietariaGanhoCapital>(1));
     },
     true, false},
    {"OperationInReais",
     [](CadastroGanhosCapital&, CadastroVariacaoCambial& v, const IdDeclaracao& id) {
         v.reais().incluir(id, comNumero<VariacaoCambialReais>(1));
     },
     false, true},
    {"OperationInForeignCurrency",
     [](CadastroGanhosCapital&, CadastroVariacaoCambial& v, const IdDeclaracao& id) {
         v.estrangeiras().incluir(id, comNumero<VariacaoCambialMEstrangeira>(1));
     },
     false, true},
    {"MixedOperation",
     [](CadastroGanhosCapital&, CadastroVariacaoCambial& v, const IdDeclaracao& id) {
         v.mistas().incluir(id, comNumero<VariacaoCambialMista>(1));
     },
     false, true},
    {"CurrencyInCash",
     [](CadastroGanhosCapital&, CadastroVariacaoCambial& v, const IdDeclaracao& id) {
         v.especies().incluir(id, comNumero<Especie>(1));
     },
     false, true},
};

// Inherits the fixture, so each case starts from a fresh SetUp.
class DemonstrativoPreenchido : public FabricaGanhosTXT,
                                public ::testing::WithParamInterface<CasoDemonstrativo> {};

TEST_P(DemonstrativoPreenchido, OnlyTheStatementWithAnItemIsWritten) {
    GetParam().preencher(gc(), vc(), m_id);
    const ListaRegistros g = ganhos();
    const ListaRegistros v = cambial();
    // An item in one register must produce its own statement and leave the other one empty.
    EXPECT_EQ(!g.empty(), GetParam().ganhos);
    EXPECT_EQ(!v.empty(), GetParam().cambial);
    // The totals close each statement that is written.
    EXPECT_EQ(doCodigo(g, u"67"_s).size(), GetParam().ganhos ? 1U : 0U);
    EXPECT_EQ(doCodigo(v, u"78"_s).size(), GetParam().cambial ? 1U : 0U);
}

// The case's nome becomes the last part of each generated test name, for example
// ".../MixedOperation".
INSTANTIATE_TEST_SUITE_P(FabricaGanhosTXT, DemonstrativoPreenchido, ::testing::ValuesIn(kCasosDemonstrativo),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- foreign currency

TEST_F(FabricaGanhosTXT, MixedOperationsGiveTheirPartsTheirOwnItemNumber) {
    // Builds a mixed operation with one instalment in each assessment on day dia: May on the reais
    // side and June on the foreign side. It also gets two tax entries out of date order.
    const auto mista = [&](int item, int dia) {
        auto v = std::make_shared<VariacaoCambialMista>();
        v->numeroItem = item;
        // The numbers stored with the assessments are not the operation's.
        v->apuracaoReal.numeroItem = 9;
        v->apuracaoEstrangeira.numeroItem = 8;
        // The day differs per operation: item 4 gets day 10 and item 2 gets day 20. The date sort
        // therefore puts item 4 first, although item 2 comes first in the other records.
        v->apuracaoReal.colecaoPrazoVCReal = {parcela(QDate(2002, 5, dia), 1)};
        v->apuracaoEstrangeira.colecaoPrazoVCE = {parcelaEstrangeira(QDate(2002, 6, dia), 1)};
        // August is entered before July; "75" comes out by item, then by date.
        v->colecaoICM = {{.data = QDate(2002, 8, 1), .imposto1 = 1},
                         {.data = QDate(2002, 7, 15), .imposto1 = 2}};
        return v;
    };
    // Item 4 is added before item 2.
    vc().mistas().incluir(m_id, mista(4, 10));
    vc().mistas().incluir(m_id, mista(2, 20));

    const ListaRegistros lista = cambial();
    // "70", "71" and "73" follow the item order 2, 4. "72" and "74" follow the date: 10 May (item
    // 4) comes before 20 May (item 2).
    EXPECT_EQ(descrever(lista), (QStringList{
                                    u"70 3/2"_s,
                                    u"70 3/4"_s,
                                    u"71 3/2"_s,
                                    u"71 3/4"_s,
                                    u"72 3/4/10052002/1"_s,
                                    u"72 3/2/20052002/1"_s,
                                    u"73 3/2"_s,
                                    u"73 3/4"_s,
                                    u"74 3/4/10062002/1"_s,
                                    u"74 3/2/20062002/1"_s,
                                    u"75 2/15072002"_s,
                                    u"75 2/01082002"_s,
                                    u"75 4/15072002"_s,
                                    u"75 4/01082002"_s,
                                    u"78"_s,
                                }));
    // Each part carries 3 and the operation's own item, not the 9 or 8 stored with the
    // assessments. "75" packs the two-digit item with the date, and item 2's July entry holds
    // imposto1 2 as "0000000000200".
    conferirPosicoes(lista, {
                                {"71", 0, 14, 16, u"302"_s},
                                {"72", 0, 14, 16, u"304"_s},
                                {"73", 1, 14, 16, u"304"_s},
                                {"74", 1, 14, 16, u"302"_s},
                                {"75", 0, 14, 23, u"0215072002"_s},
                                {"75", 0, 24, 36, u"0000000000200"_s},
                            });
}

TEST_F(FabricaGanhosTXT, InstalmentsSortByOriginThenDateAsADateThenOrder) {
    auto reais = std::make_shared<VariacaoCambialReais>();
    reais->numeroItem = 2;
    // March is entered first, and order 2 comes before order 1 on the same January date.
    reais->colecaoPrazoVCReal = {parcela(QDate(2002, 3, 5), 1), parcela(QDate(2002, 1, 10), 2),
                                 parcela(QDate(2002, 1, 10), 1)};
    // Item 1, with no instalments, still gives "70" and "71", and sorts before item 2 although it
    // is added after.
    auto outra = std::make_shared<VariacaoCambialReais>();
    outra->numeroItem = 1;
    vc().reais().incluir(m_id, reais);
    vc().reais().incluir(m_id, outra);
    auto estrangeira = std::make_shared<VariacaoCambialMEstrangeira>();
    estrangeira->numeroItem = 1;
    // December 2002 is entered before December 2001.
    estrangeira->colecaoPrazoVCE = {parcelaEstrangeira(QDate(2002, 12, 1), 1),
                                    parcelaEstrangeira(QDate(2001, 12, 31), 1)};
    vc().estrangeiras().incluir(m_id, estrangeira);
    auto mista = std::make_shared<VariacaoCambialMista>();
    mista->numeroItem = 1;
    // This mixed operation has only a reais-side instalment. It gives a "72" with origin 3 and a
    // "73", but no "74".
    mista->apuracaoReal.colecaoPrazoVCReal = {parcela(QDate(2001, 1, 1), 1)};
    vc().mistas().incluir(m_id, mista);

    // Within "72" the origin decides first, so the 2001 instalment of origin 3 follows the 2002
    // ones of origin 1. Dates compare as dates: as texts, "05032002" would precede "10012002", and
    // in "74" "01122002" would precede "31122001".
    EXPECT_EQ(descrever(cambial()), (QStringList{
                                        u"70 1/1"_s,
                                        u"70 1/2"_s,
                                        u"70 2/1"_s,
                                        u"70 3/1"_s,
                                        u"71 1/1"_s,
                                        u"71 1/2"_s,
                                        u"71 3/1"_s,
                                        u"72 1/2/10012002/1"_s,
                                        u"72 1/2/10012002/2"_s,
                                        u"72 1/2/05032002/1"_s,
                                        u"72 3/1/01012001/1"_s,
                                        u"73 2/1"_s,
                                        u"73 3/1"_s,
                                        u"74 2/1/31122001/1"_s,
                                        u"74 2/1/01122002/1"_s,
                                        u"78"_s,
                                    }));
}

TEST_F(FabricaGanhosTXT, CurrencySalesSortByCountryCurrencyAndItemThenTotalsPerCurrency) {
    // Builds a cash item whose gain is ten times its item number. It gets one sale per number in
    // vendas, each worth 1.5 times that number.
    const auto especie = [](int item, const QString& pais, const QString& moeda, std::vector<int> vendas) {
        auto e = std::make_shared<Especie>();
        e->numeroItem = item;
        e->nomePais = pais;
        e->nomeMoeda = moeda;
        // Item 3's gain of 30 is written "0000000003000".
        e->ganhoCapital = item * 10;
        for (int venda : vendas) {
            // Sale 2 is worth 3.0, written "0000000000300".
            e->colecaoCAE.push_back({.numeroItem = venda, .alienacao = venda * 1.5});
        }
        return e;
    };
    vc().especies().incluir(m_id, especie(2, u"EUA"_s, u"Dólar"_s, {1}));
    vc().especies().incluir(m_id, especie(3, u"Alemanha"_s, u"Marco"_s, {1}));
    // Two sales are entered as 2 then 1.
    vc().especies().incluir(m_id, especie(1, u"Alemanha"_s, u"Euro"_s, {2, 1}));

    // "76" sorts by country, then currency, then sale number: "Alemanh" precedes "EUA" as text,
    // and "Euro" precedes "Marco". "77" gives one record per cash item, sorted by item.
    const ListaRegistros lista = cambial();
    // The country is cut to its seven places before it is compared.
    EXPECT_EQ(descrever(lista), (QStringList{
                                    u"76 1/Alemanh/Euro"_s,
                                    u"76 2/Alemanh/Euro"_s,
                                    u"76 1/Alemanh/Marco"_s,
                                    u"76 1/EUA/Dólar"_s,
                                    u"77 1/Euro"_s,
                                    u"77 2/Dólar"_s,
                                    u"77 3/Marco"_s,
                                    u"78"_s,
                                }));
    // Record 1 of "76" is sale 2 of the Euro item. It holds the country in seven places, the
    // currency left-justified in forty, the sale number in two digits, and then the sale's value.
    conferirPosicoes(lista, {
                                {"76", 1, 14, 20, u"Alemanh"_s},
                                {"76", 1, 21, 60, u"Euro"_s.leftJustified(40)},
                                {"76", 1, 61, 62, u"02"_s},
                                {"76", 1, 145, 157, u"0000000000300"_s},
                                {"77", 2, 14, 15, u"03"_s},
                                {"77", 2, 56, 68, u"0000000003000"_s},
                            });
}

TEST_F(FabricaGanhosTXT, ForeignCurrencyValuesStandAtTheirPositions) {
    auto reais = std::make_shared<VariacaoCambialReais>();
    reais->numeroItem = 5;
    // A 300-character description for a 250-place field, beside a fourteen-digit buyer number.
    reais->identificacao = {.nomeAdquirente = u"João"_s,
                            .numeroAdquirente = u"11222333000181"_s,
                            .descricaoBem = QString(300, u'd'),
                            .enderecoBem = u"Av. Central, 10"_s,
                            .descricaoOperacao = u"Resgate"_s,
                            .dataAquisicao = QDate(1999, 2, 1),
                            .dataAlienacao = QDate(2002, 9, 30),
                            .indicadorPrestacao = true};
    reais->aquisicao = 1000;
    reais->alienacao = 2000;
    // Together with the values around it, these fill "71" field after field, thirteen places each,
    // in the order assigned here.
    reais->totalRecebidoParcelas = 3;
    reais->totalCustoParcelas = 4;
    reais->ganhoCapital1 = 5;
    reais->totalReducao = 6;
    reais->ganhoCapital2 = 7;
    reais->totalImpostoDevido = 8;
    reais->totalImpostoPago = 9;
    reais->ganhoCapital3 = 10;
    reais->indUltimaParcela = true;
    reais->reducaoAjuste = 11;
    reais->ganhoCapital4 = 12;
    reais->impostoAjuste = 13;
    reais->saldoImpostoAjuste = 14;
    reais->impostoPagoAjuste = 15;
    reais->indFichaAjuste = true;
    // The receipt date 2 April 2002 and order 7 are packed into "72" as "02042002" and "007",
    // after the nature and item "105".
    PrazoVC p = parcela(QDate(2002, 4, 2), 7);
    p.recebidoParcela = 21;
    p.custoParcela = 22;
    p.ganhoCapital1Parcela = 23;
    p.reducaoParcela = 24;
    p.ganhoCapital2Parcela = 25;
    p.impostoDevidoParcela = 26;
    p.impostoPagoParcela = 27;
    reais->colecaoPrazoVCReal = {p};
    vc().reais().incluir(m_id, reais);

    auto estrangeira = std::make_shared<VariacaoCambialMEstrangeira>();
    estrangeira->numeroItem = 6;
    estrangeira->aquisicao = 31;
    estrangeira->alienacao = 32;
    estrangeira->totalRecebidoParcelas = 33;
    estrangeira->totalCustoParcelas = 34;
    estrangeira->ganhoCapital1 = 35;
    // 3.54 is written with two implied decimals: "0000000000354".
    estrangeira->cotacaoVista = 3.54;
    estrangeira->ganhoCapital1Reais = 36;
    estrangeira->ganhoCapital2 = 37;
    estrangeira->totalReducao = 38;
    estrangeira->ganhoCapital3 = 39;
    estrangeira->totalImpostoDevido = 40;
    estrangeira->totalImpostoPago = 41;
    // The date and order 12 are packed into "74" as "03112002" and "012", after "206".
    PrazoVCEstrangeira pe = parcelaEstrangeira(QDate(2002, 11, 3), 12);
    pe.recebidoParcela = 51;
    pe.custoParcela = 52;
    pe.ganhoCapital1Parcela = 53;
    // 2.5 becomes "0000000000250".
    pe.cotacaoDolar = 2.5;
    pe.ganhoCapital1Real = 54;
    pe.reducaoParcela = 55;
    pe.ganhoCapital2Parcela = 56;
    pe.impostoDevidoParcela = 57;
    pe.impostoPagoParcela = 58;
    estrangeira->colecaoPrazoVCE = {pe};
    vc().estrangeiras().incluir(m_id, estrangeira);

    auto moeda = std::make_shared<Especie>();
    moeda->numeroItem = 1;
    moeda->nomePais = u"Japão"_s;
    moeda->nomeMoeda = u"Iene"_s;
    moeda->ganhoCapital = 61;
    // 9.15 becomes "0000000000915".
    moeda->imposto = 9.15;
    // The quantity 1000.25 becomes "0000000100025". The buyer number and the sale date "01102002"
    // share positions 123 to 144.
    moeda->colecaoCAE = {{.numeroItem = 3,
                          .nomeAdquirente = u"Casa de Câmbio"_s,
                          .adquirente = u"11222333000181"_s,
                          .dataAlienacao = QDate(2002, 10, 1),
                          .alienacao = 71,
                          .quantidadeAlienada = 1000.25,
                          .custo = 72,
                          .custoTotal = 73,
                          .ganhoCapital = 74}};
    vc().especies().incluir(m_id, moeda);
    // These carried totals fill "78": 82.5 becomes "0000000008250" and 85.01 becomes
    // "0000000008501".
    vc().atualizarTransportes(m_id, {.isentoBens = 81,
                                     .impostoBens = 82.5,
                                     .exclusivoBens = 83,
                                     .impostoEspecie = 84,
                                     .exclusivoEspecie = 85.01});

    const ListaRegistros lista = cambial();
    conferirLarguras(lista, {{u"70"_s, 660},
                             {u"71"_s, 231},
                             {u"72"_s, 128},
                             {u"73"_s, 182},
                             {u"74"_s, 154},
                             {u"75"_s, 72},
                             {u"76"_s, 219},
                             {u"77"_s, 91},
                             {u"78"_s, 88}});
    // valor(n) is n times 100, right-justified in thirteen places with zeros. valor(21) gives
    // "0000000002100", the form of a whole amount with two implied decimals.
    const auto valor = [](int inteiro) { return QString::number(inteiro * 100).rightJustified(13, u'0'); };
    const QString cpf = apoio::CpfA;
    // The first sixteen places of "70" hold the code, the CPF and nature/item "105"; the
    // foreign-currency operation is nature 2, so it reads "206". "77" packs item "01" with the
    // currency name, and "76" pads the country to seven places.
    conferirPosicoes(lista, {
                                {"70", 0, 1, 16, u"70"_s + cpf + u"105"_s},
                                {"70", 0, 17, 76, u"João"_s.leftJustified(60)},
                                {"70", 0, 77, 90, u"11222333000181"_s},
                                {"70", 0, 91, 340, QString(250, u'd')},
                                {"70", 0, 341, 355, u"Av. Central, 10"_s},
                                {"70", 0, 591, 633, u"Resgate"_s.leftJustified(43)},
                                {"70", 0, 634, 650, u"0102199930092002S"_s},
                                {"70", 1, 14, 16, u"206"_s},
                                // The foreign-currency operation gives no date: eight zeros.
                                {"70", 1, 634, 650, u"0000000000000000N"_s},
                                {"71", 0, 14, 25, u"105S00000000"_s},
                                {"71", 0, 26, 38, valor(1000)},
                                {"71", 0, 39, 51, valor(2000)},
                                {"71", 0, 52, 64, valor(3)},
                                {"71", 0, 65, 77, valor(4)},
                                {"71", 0, 78, 90, valor(5)},
                                {"71", 0, 91, 103, valor(6)},
                                {"71", 0, 104, 116, valor(7)},
                                {"71", 0, 117, 129, valor(8)},
                                {"71", 0, 130, 142, valor(9)},
                                {"71", 0, 143, 155, valor(10)},
                                {"71", 0, 156, 168, valor(11)},
                                {"71", 0, 169, 181, valor(12)},
                                {"71", 0, 182, 194, valor(13)},
                                {"71", 0, 195, 207, valor(14)},
                                {"71", 0, 208, 220, valor(15)},
                                {"71", 0, 221, 221, u"S"_s},
                                {"72", 0, 14, 27, u"10502042002007"_s},
                                {"72", 0, 28, 40, valor(21)},
                                {"72", 0, 41, 53, valor(22)},
                                {"72", 0, 54, 66, valor(23)},
                                {"72", 0, 67, 79, valor(24)},
                                {"72", 0, 80, 92, valor(25)},
                                {"72", 0, 93, 105, valor(26)},
                                {"72", 0, 106, 118, valor(27)},
                                {"73", 0, 14, 16, u"206"_s},
                                {"73", 0, 17, 29, valor(31)},
                                {"73", 0, 30, 42, valor(32)},
                                {"73", 0, 43, 55, valor(33)},
                                {"73", 0, 56, 68, valor(34)},
                                {"73", 0, 69, 81, valor(35)},
                                {"73", 0, 82, 94, u"0000000000354"_s},
                                {"73", 0, 95, 107, valor(36)},
                                {"73", 0, 108, 120, valor(37)},
                                {"73", 0, 121, 133, valor(38)},
                                {"73", 0, 134, 146, valor(39)},
                                {"73", 0, 147, 159, valor(40)},
                                {"73", 0, 160, 172, valor(41)},
                                {"74", 0, 14, 27, u"20603112002012"_s},
                                {"74", 0, 28, 40, valor(51)},
                                {"74", 0, 41, 53, valor(52)},
                                {"74", 0, 54, 66, valor(53)},
                                {"74", 0, 67, 79, u"0000000000250"_s},
                                {"74", 0, 80, 92, valor(54)},
                                {"74", 0, 93, 105, valor(55)},
                                {"74", 0, 106, 118, valor(56)},
                                {"74", 0, 119, 131, valor(57)},
                                {"74", 0, 132, 144, valor(58)},
                                {"76", 0, 14, 20, u"Japão  "_s},
                                {"76", 0, 21, 24, u"Iene"_s},
                                {"76", 0, 61, 62, u"03"_s},
                                {"76", 0, 63, 76, u"Casa de Câmbio"_s},
                                {"76", 0, 123, 144, u"1122233300018101102002"_s},
                                {"76", 0, 145, 157, valor(71)},
                                {"76", 0, 158, 170, u"0000000100025"_s},
                                {"76", 0, 171, 183, valor(72)},
                                {"76", 0, 184, 196, valor(73)},
                                {"76", 0, 197, 209, valor(74)},
                                {"77", 0, 14, 19, u"01Iene"_s},
                                {"77", 0, 56, 68, valor(61)},
                                {"77", 0, 69, 81, u"0000000000915"_s},
                                {"78", 0, 1, 13, u"78"_s + cpf},
                                {"78", 0, 14, 26, valor(81)},
                                {"78", 0, 27, 39, u"0000000008250"_s},
                                {"78", 0, 40, 52, valor(83)},
                                {"78", 0, 53, 65, valor(84)},
                                {"78", 0, 66, 78, u"0000000008501"_s},
                            });
}

} // namespace
