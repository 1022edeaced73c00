// The records of the delivery file built from an open declaration: which codes each model has, how
// many records of each and whether they are written only when filled, and the values at their
// places in the line, read back at the layout's 1-based positions.
#include "delivery/FabricaDeclaracaoCentralTXT.h"

#include "apoio/Identidades.h"
#include "apoio/PastaDeTrabalho.h"
#include "fachada/FachadaZORB.h"
#include "model/Bem.h"
#include "model/Contribuinte.h"
#include "model/DeclaracaoCompleta.h"
#include "model/Inventariante.h"
#include "model/Ordenacao.h"
#include "model/RendPJ.h"
#include "model/TabelaMensal.h"
#include "util/QStringGTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace {

// The characters from position `inicio` to `fim` (1-based, inclusive).
QString fatia(const QString& linha, int inicio, int fim) { return linha.mid(inicio - 1, fim - inicio + 1); }

// An amount as a 13-digit field with two implied decimals holds it.
QString centavos13(double valor) {
    // Rounds to the nearest cent with llround so binary fractions do not lose a cent, then
    // left-pads with zeros. For example, 3173.10 gives 317310, shown as "0000000317310".
    return QString::number(std::llround(valor * 100)).rightJustified(13, u'0');
}

// The working folder of PastaDeTrabalho is set up before the facade is taken, so it must run first
// in SetUp.
class FabricaCentral : public PastaDeTrabalho {
protected:
    void SetUp() override {
        PastaDeTrabalho::SetUp();
        f = FabricaZORB::obterFachada();
    }

    // A new declaration of that model, open and saved, as the new-declaration steps leave it.
    void abrir(bool completa, const QString& cpf = apoio::CpfA) {
        // Any declaration already open is closed first, so a single test can open one model after
        // the other.
        if (declaracao) {
            f->fecharDeclaracao();
        }
        id = apoio::identidade(cpf, u"José da Silva"_s, completa);
        // The declaration is recovered and then saved right away, which is the state the tests
        // build on.
        declaracao = f->recuperarDeclaracao(id);
        f->salvarDeclaracao(id);
    }

    // A new factory is built on each call, so the records reflect every change made to the
    // declaration since the last call.
    ListaRegistros registros(const QString& codigo) {
        FabricaDeclaracaoCentralTXT fabrica(*f, *declaracao);
        return fabrica.registros(codigo);
    }
    // The line of the only record of the code.
    QString linha(const QString& codigo) {
        // Exactly one record is expected; on an empty list an empty string is returned, so the
        // test fails on the count rather than by calling front() on nothing.
        const ListaRegistros lista = registros(codigo);
        EXPECT_EQ(lista.size(), 1u) << codigo.toStdString();
        return lista.empty() ? QString() : lista.front()->linha();
    }

    Contribuinte& contribuinte() { return *f->contribuintes().recuperar(id); }
    // The dynamic_cast to a reference throws std::bad_cast if the open declaration is not the
    // complete model, so use it only after abrir(true).
    DeclaracaoCompleta& completa() { return dynamic_cast<DeclaracaoCompleta&>(*declaracao); }

    // Adds a statement to the holder's list with the given income, withheld tax and paying source,
    // and no social security.
    void rendPJ(Moeda rendimento, Moeda retido, const QString& cnpj = u"11222333000181"_s) {
        auto r = std::make_shared<RendPJ>();
        r->setCGCCPF(cnpj);
        r->setNomeFontePagadora(u"Empresa Ltda"_s);
        r->setRedimentoPJ(rendimento);
        r->setImpostoRetidoFonte(retido);
        r->setPrevidenciaOficial(0);
        f->rendPJ().titular().incluir(id, r);
    }

    std::shared_ptr<FachadaZORB> f;
    IdDeclaracao id;
    std::shared_ptr<Declaracao> declaracao;
};

// ---------------------------------------------------------------------------------------------
// Codes per model

struct CasoCodigo {
    const char16_t* codigo;
    // These counts are for a declaration with nothing typed in; a code with 0 in both columns
    // gives no record until data is added.
    int completa;     // records of an empty complete declaration
    int simplificada; // and of an empty simplified one
    bool somenteSePreenchido;
};

// What an empty declaration of each model gives: the codes of the other model give none; the
// monthly grids twelve candidates, the rural result one per section.
const CasoCodigo CasosCodigos[] = {
    {u"ZO", 1, 1, false}, {u"16", 1, 1, false}, {u"17", 0, 1, false}, {u"18", 0, 1, false},
    {u"19", 1, 0, false}, {u"20", 1, 0, false}, {u"21", 0, 0, true},  {u"22", 12, 0, true},
    {u"23", 1, 0, true},  {u"24", 1, 0, true},  {u"25", 0, 0, true},  {u"26", 0, 0, true},
    {u"27", 0, 0, true},  {u"28", 0, 0, true},  {u"29", 1, 1, true},  {u"30", 0, 0, true},
    {u"31", 0, 0, true},  {u"32", 0, 0, false}, {u"33", 0, 0, false}, {u"34", 0, 0, false},
    {u"40", 12, 12, true}, {u"50", 0, 0, true}, {u"52", 2, 2, true},  {u"54", 0, 0, true},
    {u"55", 0, 0, true},  {u"56", 0, 0, true},  {u"HR", 1, 1, false}, {u"DR", 1, 1, false},
    {u"R9", 1, 1, false}, {u"60", 0, 0, false}, {u"70", 0, 0, false}, {u"T9", 0, 0, false},
};

TEST_F(FabricaCentral, EachModelBuildsItsOwnCodesWithTheirFlagAndTheDeclarantsCpf) {
    // Runs each model with its own CPF; abrir closes the previous declaration between the two
    // runs.
    for (const bool modelo : {true, false}) {
        abrir(modelo, modelo ? apoio::CpfA : apoio::CpfB);
        for (const CasoCodigo& caso : CasosCodigos) {
            const QString codigo = QString::fromUtf16(caso.codigo);
            SCOPED_TRACE((codigo + (modelo ? u" completa"_s : u" simplificada"_s)).toStdString());
            const ListaRegistros lista = registros(codigo);
            ASSERT_EQ(static_cast<int>(lista.size()), modelo ? caso.completa : caso.simplificada);
            for (const auto& r : lista) {
                EXPECT_EQ(r->tipoRegistro(), codigo);
                EXPECT_EQ(r->somenteSePreenchido(), caso.somenteSePreenchido);
                const QString texto = r->linha();
                // Each line must be exactly as long as the record's layout.
                EXPECT_EQ(texto.size(), r->tamanho());
                if (codigo == u"ZO") {
                    // The header keeps the CPF at positions 22 to 32; every other record starts
                    // with its code followed by the CPF.
                    EXPECT_EQ(fatia(texto, 22, 32), id.cpf());
                } else {
                    EXPECT_EQ(fatia(texto, 1, 2), codigo);
                    EXPECT_EQ(fatia(texto, 3, 13), id.cpf());
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The balance: to pay, to refund, zero

struct CasoSaldo {
    const char* nome;
    bool completa;
    // retido is the tax withheld on the fixed income of 30000,00. quotasEscolhidas is the number
    // of quotas the user picked; quotas and quota are what the records must show.
    Moeda retido;
    int quotasEscolhidas;
    Moeda pagar;
    Moeda restituir;
    int quotas;
    Moeda quota;
};

// 30000,00 from a legal entity: tax due 3173,10 in the complete model (no deduction) and 1695,60 in
// the simplified one (base 24000,00).
const CasoSaldo CasosSaldo[] = {
    {"completa a pagar em tres quotas", true, 2873.10, 3, 300.00, 0, 3, 100.00},
    {"completa saldo zero", true, 3173.10, 3, 0, 0, 0, 0},
    {"completa a restituir", true, 3500.00, 3, 0, 326.90, 0, 0},
    {"simplificada a pagar em duas quotas", false, 1395.60, 2, 300.00, 0, 2, 150.00},
    {"simplificada saldo zero", false, 1695.60, 1, 0, 0, 0, 0},
    {"simplificada a restituir", false, 2000.00, 1, 0, 304.40, 0, 0},
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const CasoSaldo& caso, std::ostream* os) { *os << caso.nome; }

class SaldoNosRegistros : public FabricaCentral, public ::testing::WithParamInterface<CasoSaldo> {};

TEST_P(SaldoNosRegistros, ModelComputationReceiptAndHeaderSplitTheBalanceAlike) {
    const CasoSaldo& caso = GetParam();
    abrir(caso.completa);
    rendPJ(30000, caso.retido);
    declaracao->setNumeroQuotas(caso.quotasEscolhidas);

    // Positions of VR_IMPREST, VR_IMPPAGAR, NR_QUOTAS and VR_QUOTA in "20", "18" and "DR".
    struct Posicoes {
        const char16_t* codigo;
        int restituir;
        int pagar;
        int quotas;
        int quota;
    };
    // The complete model carries the balance in "20" and the simplified model in "18"; "DR" is
    // checked in both.
    const Posicoes modelo = caso.completa ? Posicoes{u"20", 326, 339, 352, 353} : Posicoes{u"18", 92, 105, 118, 119};
    for (const Posicoes& p : {modelo, Posicoes{u"DR", 306, 319, 332, 333}}) {
        const QString codigo = QString::fromUtf16(p.codigo);
        SCOPED_TRACE(codigo.toStdString());
        const QString l = linha(codigo);
        // Each amount is 13 characters wide, so it ends at its start position plus 12; the number
        // of quotas is a single character.
        EXPECT_EQ(fatia(l, p.restituir, p.restituir + 12), centavos13(caso.restituir));
        EXPECT_EQ(fatia(l, p.pagar, p.pagar + 12), centavos13(caso.pagar));
        EXPECT_EQ(fatia(l, p.quotas, p.quotas), QString::number(caso.quotas));
        EXPECT_EQ(fatia(l, p.quota, p.quota + 12), centavos13(caso.quota));
    }
    // "16" keeps the number of quotas at 304, and position 121 of the header is 1 only when there
    // is tax to pay.
    EXPECT_EQ(fatia(linha(u"16"_s), 304, 304), QString::number(caso.quotas));
    EXPECT_EQ(fatia(linha(u"ZO"_s), 121, 121), caso.pagar > 0 ? u"1"_s : u"0"_s);
}

INSTANTIATE_TEST_SUITE_P(Casos, SaldoNosRegistros, ::testing::ValuesIn(CasosSaldo),
                         [](const auto& info) {
                             // Test names may not contain spaces, so they are replaced with
                             // underscores.
                             QString nome = QString::fromLatin1(info.param.nome);
                             nome.replace(u' ', u'_');
                             return nome.toStdString();
                         });

TEST_F(FabricaCentral, ComputationOfTheCompleteModelCarriesItsLinesAtTheirPlaces) {
    abrir(true);
    // Withheld 2000 against 3173,10 due; the complementary tax of 50 is added to the tax withheld,
    // giving 2050 paid in total.
    rendPJ(30000, 2000);
    completa().setImpostoComplementar(50);
    // The tax paid abroad is typed in but not credited, because there is no income from abroad;
    // the typed value shows up only in "19".
    completa().setImpostoPagoExterior(70);
    const QString l = linha(u"20"_s);
    EXPECT_EQ(fatia(l, 14, 26), centavos13(30000)) << "VR_RENDJUR";
    EXPECT_EQ(fatia(l, 66, 78), centavos13(30000)) << "VR_TOTTRIB";
    EXPECT_EQ(fatia(l, 209, 221), centavos13(30000)) << "VR_BASECALC";
    EXPECT_EQ(fatia(l, 222, 234), centavos13(3173.10)) << "VR_IMPOSTO";
    EXPECT_EQ(fatia(l, 261, 273), centavos13(2000)) << "VR_IMPFONTE";
    EXPECT_EQ(fatia(l, 287, 299), centavos13(50)) << "VR_IMPCOMPL";
    EXPECT_EQ(fatia(l, 300, 312), centavos13(0)) << "no income from abroad: no credit for tax paid abroad";
    EXPECT_EQ(fatia(l, 313, 325), centavos13(2050)) << "VR_TOTIMPPAGO";

    const QString outros = linha(u"19"_s);
    EXPECT_EQ(fatia(outros, 14, 27), u"11222333000181"_s) << "the principal paying source";
    EXPECT_EQ(fatia(outros, 28, 40), centavos13(70)) << "tax paid abroad as typed";
}

// ---------------------------------------------------------------------------------------------
// Identification: address, header, rectifying declaration

struct CasoEndereco {
    const char* nome;
    bool exterior;
    const char16_t* cep;
    const char16_t* uf;
    // Three blanks in Brazil; for an address abroad, the country code.
    const char16_t* cdEx; // CD_EX of "16", 3 characters
    const char16_t* cepNaLinha;
};

// In Brazil the 8-digit postal code is padded with one blank to the field's 9, the state is
// written and CD_EX stays blank.
const CasoEndereco CasosEndereco[] = {
    {"Brasil", false, u"01310100", u"SP", u"   ", u"01310100 "},
    // A foreign postal code of 13 characters is cut to the field's 9.
    {"Exterior", true, u"SW1A-2AA-1234", u"EX", u"249", u"SW1A-2AA-"},
};

void PrintTo(const CasoEndereco& caso, std::ostream* os) { *os << caso.nome; }

class EnderecoNosRegistros : public FabricaCentral, public ::testing::WithParamInterface<CasoEndereco> {};

TEST_P(EnderecoNosRegistros, HeaderIdentificationAndReceiptCarryTheStateOrEx) {
    const CasoEndereco& caso = GetParam();
    abrir(true);
    Endereco& e = contribuinte().endereco();
    // The state is set to SP and the country code to 249 in both cases; the records show the state
    // only for an address in Brazil, and EX plus the country code for an address abroad.
    e.setTipoEndereco(caso.exterior ? Endereco::Exterior : Endereco::Brasil);
    e.setLogradouro(u"Rua das Flores"_s);
    e.setCEP(QString::fromUtf16(caso.cep));
    e.setCidade(u"Cidade"_s);
    e.setUF(ElementoTabela(u"SP"_s, u"São Paulo"_s));
    e.setCodigoExterior(u"249"_s);
    e.setDDDFone(u"11"_s);
    e.setNumeroFone(u"55554444"_s);
    declaracao->informacoesBancarias().setCodigoBanco(u"001"_s);
    declaracao->informacoesBancarias().setCodigoAgencia(u"1234"_s);
    declaracao->informacoesBancarias().setContaCorrente(u"98765"_s);

    const QString uf = QString::fromUtf16(caso.uf);
    EXPECT_EQ(fatia(linha(u"ZO"_s), 100, 101), uf);

    const QString ident = linha(u"16"_s);
    EXPECT_EQ(fatia(ident, 14, 73).trimmed(), u"José da Silva"_s);
    EXPECT_EQ(fatia(ident, 74, 113).trimmed(), u"Rua das Flores"_s);
    EXPECT_EQ(fatia(ident, 160, 168), QString::fromUtf16(caso.cepNaLinha));
    EXPECT_EQ(fatia(ident, 209, 210), uf);
    EXPECT_EQ(fatia(ident, 211, 213), QString::fromUtf16(caso.cdEx));
    // The area code sits in a 4-character field padded with blanks, followed by the number.
    EXPECT_EQ(fatia(ident, 266, 277), u"11  55554444"_s);
    // Bank "001" followed by branch "1234" padded to 5 characters.
    EXPECT_EQ(fatia(ident, 322, 329), u"0011234 "_s);

    // The receipt repeats the name, postal code, state and bank data at its own positions,
    // followed by the account.
    const QString recibo = linha(u"DR"_s);
    EXPECT_EQ(fatia(recibo, 18, 77).trimmed(), u"José da Silva"_s);
    EXPECT_EQ(fatia(recibo, 164, 172), QString::fromUtf16(caso.cepNaLinha));
    EXPECT_EQ(fatia(recibo, 213, 214), uf);
    EXPECT_EQ(fatia(recibo, 346, 353), u"0011234 "_s) << "bank and branch";
    EXPECT_EQ(fatia(recibo, 368, 380).trimmed(), u"98765"_s);
}

INSTANTIATE_TEST_SUITE_P(Casos, EnderecoNosRegistros, ::testing::ValuesIn(CasosEndereco),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FabricaCentral, HeaderOfAnOriginalDeclarationNotYetWritten) {
    abrir(false);
    const QString l = linha(u"ZO"_s);
    // The header is 248 characters: system padded to 8, then exercise, base year and a code, then
    // the rectifying flag.
    EXPECT_EQ(l.size(), 248);
    EXPECT_EQ(fatia(l, 1, 8), u"ZORB    "_s);
    EXPECT_EQ(fatia(l, 9, 20), u"200320021200"_s);
    EXPECT_EQ(fatia(l, 21, 21), u"0"_s) << "not rectifying";
    EXPECT_EQ(fatia(l, 36, 39), u"1100"_s) << "a CPF, version 1.00";
    EXPECT_EQ(fatia(l, 40, 99).trimmed(), u"José da Silva"_s);
    EXPECT_EQ(fatia(l, 102, 111), u"0000000000"_s) << "the hash is filled later";
    EXPECT_EQ(fatia(l, 112, 119), u"00000000"_s) << "no birth date";
    EXPECT_EQ(fatia(l, 120, 122), u"N0N"_s) << "simplified, nothing to pay, not written";
    // Everything from the end of the flags up to the control is blank when there is no earlier
    // receipt.
    EXPECT_EQ(fatia(l, 123, 238), QString(116, u' '));

    const QString ident = linha(u"16"_s);
    // The birth date is a text field here, so a missing date is blanks, while the header writes
    // zeros for it.
    EXPECT_EQ(fatia(ident, 278, 285), QString(8, u' ')) << "an empty date is blank in a text field";
    EXPECT_EQ(fatia(ident, 305, 309), u"N  N "_s) << "simplified, questions unanswered, not written";
    EXPECT_EQ(fatia(ident, 310, 321), QString(12, u' '));
}

TEST_F(FabricaCentral, RectifyingDeclarationWrittenForDeliveryCarriesTheOriginalReceipt) {
    abrir(true);
    // A rectifying declaration marked as written: the header flags become S0S, and the first ten
    // characters of the earlier receipt number follow them.
    declaracao->id().setRetificadora(RespostaSN::Sim);
    declaracao->id().setGerada(true);
    declaracao->setNumeroReciboDeclaracaoAnterior(u"123456789012"_s);
    declaracao->setDeclaracaoConjunta(RespostaSN::Nao);
    declaracao->setMudancaEndereco(RespostaSN::Sim);
    contribuinte().setDataNascimento(QDate(1960, 5, 17));

    const QString l = linha(u"ZO"_s);
    EXPECT_EQ(fatia(l, 21, 21), u"1"_s);
    EXPECT_EQ(fatia(l, 112, 119), u"17051960"_s);
    EXPECT_EQ(fatia(l, 120, 122), u"S0S"_s);
    EXPECT_EQ(fatia(l, 123, 132), u"1234567890"_s) << "the first ten characters";

    const QString ident = linha(u"16"_s);
    EXPECT_EQ(fatia(ident, 278, 285), u"17051960"_s);
    EXPECT_EQ(fatia(ident, 305, 309), u"SSNSS"_s);
    // "16" carries all twelve characters of the earlier receipt number, where the header keeps
    // only ten.
    EXPECT_EQ(fatia(ident, 310, 321), u"123456789012"_s);
    // The receipt also records the address change with an "S".
    EXPECT_EQ(fatia(linha(u"DR"_s), 279, 279), u"S"_s);
}

// ---------------------------------------------------------------------------------------------
// Spouse and estate executor

struct CasoConjuge {
    const char* nome;
    RespostaSN simplificada;
    const char16_t* retidoS;
    const char16_t* leaoS;
    const char16_t* impostoC;
    // Two characters: the common-assets answer, then the spouse's model as S, N or blank.
    const char16_t* finalLinha; // BENS_COMUNS and IN_TIPO
};

const CasoConjuge CasosConjuge[] = {
    {"simplificada", RespostaSN::Sim, u"0000000100000", u"0000000020000", u"0000000000000", u"NS"},
    {"completa", RespostaSN::Nao, u"0000000000000", u"0000000000000", u"0000000100000", u"NN"},
    {"sem_resposta", RespostaSN::NaoRespondida, u"0000000000000", u"0000000000000", u"0000000100000", u"N "},
};

void PrintTo(const CasoConjuge& caso, std::ostream* os) { *os << caso.nome; }

class ConjugeNoRegistro : public FabricaCentral, public ::testing::WithParamInterface<CasoConjuge> {};

TEST_P(ConjugeNoRegistro, TaxOfTheSpouseGoesToTheColumnsOfTheSpousesModel) {
    const CasoConjuge& caso = GetParam();
    abrir(true);
    Conjuge& conjuge = *f->conjuges().recuperar(id);
    conjuge.setCPF(apoio::CpfB);
    conjuge.setBaseCalculo(5000);
    conjuge.setImpostoRetidoFonte(1000);
    conjuge.setCarneLeao(200);
    conjuge.setBensComunsInformados(RespostaSN::Nao);
    conjuge.setEhSimplificada(caso.simplificada);
    const QString l = linha(u"29"_s);
    EXPECT_EQ(fatia(l, 14, 24), apoio::CpfB);
    EXPECT_EQ(fatia(l, 25, 37), centavos13(5000));
    EXPECT_EQ(fatia(l, 38, 50), QString::fromUtf16(caso.retidoS));
    EXPECT_EQ(fatia(l, 51, 63), QString::fromUtf16(caso.leaoS));
    EXPECT_EQ(fatia(l, 64, 76), QString::fromUtf16(caso.impostoC));
    // The net income is read from the model, so the line follows whatever rendimentoLiquidoConjuge
    // returns.
    EXPECT_EQ(fatia(l, 103, 115), centavos13(conjuge.rendimentoLiquidoConjuge()));
    EXPECT_EQ(fatia(l, 116, 117), QString::fromUtf16(caso.finalLinha));
}

INSTANTIATE_TEST_SUITE_P(Casos, ConjugeNoRegistro, ::testing::ValuesIn(CasosConjuge),
                         [](const auto& info) { return std::string(info.param.nome); });

// With no spouse data at all, the record still counts as filled because the unanswered
// common-assets question writes a blank, so it is always written.
TEST_F(FabricaCentral, SpouseRecordIsBuiltAndCountsAsFilledWithoutAnySpouseData) {
    abrir(false);
    const ListaRegistros lista = registros(u"29"_s);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_TRUE(lista.front()->temConteudo()) << "the unanswered common-assets question is one blank";
    EXPECT_EQ(fatia(lista.front()->linha(), 116, 117), u"  "_s);
}

TEST_F(FabricaCentral, ExecutorRecordOnlyWithSomeExecutorDataAndZerosForAMissingCpf) {
    abrir(true);
    // No executor data means no "30" record at all.
    EXPECT_TRUE(registros(u"30"_s).empty());

    auto inventariante = f->inventariantes().recuperar(id);
    ASSERT_TRUE(inventariante);
    inventariante->setNomeInventariante(u"Maria Inventariante"_s);
    QString l = linha(u"30"_s);
    // A missing executor CPF is written as eleven zeros.
    EXPECT_EQ(fatia(l, 14, 24), u"00000000000"_s);
    EXPECT_EQ(fatia(l, 25, 84).trimmed(), u"Maria Inventariante"_s);

    // The CPF typed with punctuation is written as digits only, and the 90-character address is
    // cut to the field's 80.
    inventariante->setCPFInventariante(u"529.982.247-25"_s);
    inventariante->setEndInventariante(QString(90, u'x'));
    l = linha(u"30"_s);
    EXPECT_EQ(fatia(l, 14, 24), apoio::CpfB);
    EXPECT_EQ(fatia(l, 85, 164), QString(80, u'x')) << "a long address is cut to the field";
}

// ---------------------------------------------------------------------------------------------
// Monthly income, exempt and exclusively-taxed income, dependents' income

TEST_F(FabricaCentral, MonthlyIncomeRecordsAreEmptyUntilAMonthIsFilledAndCarryTheMonthsBase) {
    abrir(true);
    // The monthly grid always gives twelve records; those without content are dropped when the
    // file is written.
    ListaRegistros meses = registros(u"22"_s);
    ASSERT_EQ(meses.size(), 12u);
    for (const auto& r : meses) {
        EXPECT_FALSE(r->temConteudo()) << "an empty grid writes no month";
    }

    auto& marco = *TabelaMensal::linhaDoMes(*f->rendPF().recuperar(id, Ordenacao::Arquivo), 3);
    marco.setRendPF(1000);
    marco.setRendExterior(200);
    marco.setLivroCaixa(100);
    marco.setPensaoAlimenticia(50);
    // In March, 1000 + 200 of income less 100 + 50 + 106 + 44 of deductions gives a base of 900.
    marco.setDeducaoDependentes(106);
    marco.setPrevidenciaOficial(44);
    marco.setCarneLeao(12.34);
    meses = registros(u"22"_s);
    ASSERT_EQ(meses.size(), 12u);
    for (std::size_t i = 0; i < meses.size(); ++i) {
        const QString l = meses[i]->linha();
        // Each record carries its month at positions 14 and 15; only index 2, March, has content.
        EXPECT_EQ(fatia(l, 14, 15), QString::number(i + 1).rightJustified(2, u'0'));
        EXPECT_EQ(meses[i]->temConteudo(), i == 2) << i;
    }
    const QString l = meses[2]->linha();
    EXPECT_EQ(fatia(l, 16, 28), centavos13(1000));
    EXPECT_EQ(fatia(l, 68, 80), centavos13(106)) << "VR_DEDUC";
    EXPECT_EQ(fatia(l, 94, 106), centavos13(900)) << "1200 of income less 300 of deductions";
    EXPECT_EQ(fatia(l, 107, 119), centavos13(12.34));
}

TEST_F(FabricaCentral, ExemptIncomeCarriesTheForeignCurrencyGainTwice) {
    abrir(true);
    auto isentos = f->rendIsentos().recuperar(id);
    isentos->setAvisoUnico(20);
    isentos->setAvisoOutros(10);
    isentos->setIsentoDescricao(u"Bolsa de estudos"_s);
    // The carried amounts come from the capital-gains and foreign-currency modules: a reduction of
    // 50 and a foreign-currency exempt gain of 100.
    f->ganhosCapital().atualizarTransportes(id, TransportesGanhoCapital{.totalReducao = 50});
    f->variacaoCambial().atualizarTransportes(id, TransportesVariacaoCambial{.isentoBens = 100});

    const QString l = linha(u"23"_s);
    // 20 + 10 typed plus 50 + 100 carried gives 180.
    EXPECT_EQ(fatia(l, 27, 39), centavos13(180)) << "typed 30 plus carried 150";
    EXPECT_EQ(fatia(l, 144, 203).trimmed(), u"Bolsa de estudos"_s);
    EXPECT_EQ(fatia(l, 217, 229), centavos13(20)) << "VR_UNICO";
    EXPECT_EQ(fatia(l, 230, 242), centavos13(10)) << "VR_REDUCAO";
    EXPECT_EQ(fatia(l, 269, 281), centavos13(150)) << "the reduction with the foreign-currency exempt gain";
    EXPECT_EQ(fatia(l, 295, 307), centavos13(100)) << "the foreign-currency exempt gain alone";
}

TEST_F(FabricaCentral, DependentsIncomeOfTheCompleteModelComesFromItsOwnFichasAndIsAlwaysWritten) {
    abrir(true);
    auto isentos = f->rendIsentos().recuperar(id);
    // The complete model reads dependents' exempt income from rendIsentos and exclusively-taxed
    // income from rendTribExclusiva.
    isentos->setLucroIsentoDependente({RendimentoDependente(apoio::CpfB, 40), RendimentoDependente(apoio::CpfMinima, 0)});
    auto exclusivos = f->rendTribExclusiva().recuperar(id);
    exclusivos->setExclusivosDependente({RendimentoDependente(apoio::CpfMinima, 9)});
    // What the simplified model's ficha may still hold is not this model's.
    if (auto demais = f->rendImpostoPago().recuperar(id)) {
        // These amounts (777 and 888) sit in the simplified model's ficha and must not reach the
        // records.
        demais->setIsentosDependente({RendimentoDependente(apoio::CpfA, 777)});
        demais->setExclusivosDependente({RendimentoDependente(apoio::CpfA, 888)});
    }

    const ListaRegistros isentosDep = registros(u"33"_s);
    ASSERT_EQ(isentosDep.size(), 2u);
    EXPECT_EQ(fatia(isentosDep[0]->linha(), 14, 24), apoio::CpfB);
    EXPECT_EQ(fatia(isentosDep[0]->linha(), 25, 37), centavos13(40));
    EXPECT_EQ(fatia(isentosDep[1]->linha(), 14, 24), apoio::CpfMinima);
    // In the complete model a dependent's record is written even with a zero amount.
    EXPECT_FALSE(isentosDep[1]->somenteSePreenchido()) << "written even with a zero amount";

    const ListaRegistros exclusivosDep = registros(u"34"_s);
    ASSERT_EQ(exclusivosDep.size(), 1u);
    EXPECT_EQ(fatia(exclusivosDep[0]->linha(), 14, 37), apoio::CpfMinima + centavos13(9));
}

TEST_F(FabricaCentral, DependentsIncomeOfTheSimplifiedModelComesFromItsOtherIncomeWhenFilled) {
    abrir(false);
    auto demais = f->rendImpostoPago().recuperar(id);
    ASSERT_TRUE(demais);
    // The simplified model takes both dependents' lists from rendImpostoPago and flags those
    // records to be written only when filled.
    demais->setRendTribPFImpPago(1500);
    demais->setIsentosDependente({RendimentoDependente(apoio::CpfB, 40), RendimentoDependente(apoio::CpfMinima, 5)});
    demais->setExclusivosDependente({RendimentoDependente(apoio::CpfMinima, 9)});

    const ListaRegistros isentosDep = registros(u"33"_s);
    ASSERT_EQ(isentosDep.size(), 2u);
    EXPECT_EQ(fatia(isentosDep[1]->linha(), 14, 37), apoio::CpfMinima + centavos13(5));
    EXPECT_TRUE(isentosDep[1]->somenteSePreenchido());
    const ListaRegistros exclusivosDep = registros(u"34"_s);
    ASSERT_EQ(exclusivosDep.size(), 1u);
    EXPECT_EQ(fatia(exclusivosDep[0]->linha(), 14, 37), apoio::CpfMinima + centavos13(9));

    const QString resumo = linha(u"17"_s);
    EXPECT_EQ(fatia(resumo, 14, 26), centavos13(1500));
    // "17" sums the dependents' amounts: 40 + 5 = 45 exempt and 9 exclusively taxed.
    EXPECT_EQ(fatia(resumo, 92, 104), centavos13(45)) << "the dependents' exempt income";
    EXPECT_EQ(fatia(resumo, 105, 117), centavos13(9)) << "the dependents' exclusively-taxed income";
}

// ---------------------------------------------------------------------------------------------
// Statements of income from legal entities

TEST_F(FabricaCentral, StatementsOfTheHolderAreRecord21InTheCompleteModelAnd31InTheSimplified) {
    for (const bool modelo : {true, false}) {
        abrir(modelo, modelo ? apoio::CpfA : apoio::CpfB);
        SCOPED_TRACE(modelo ? "completa" : "simplificada");
        // Two statements per model; the second is checked, so the list order must follow the order
        // of inclusion.
        rendPJ(1000, 100, u"11222333000181"_s);
        rendPJ(2500.5, 300, u"11444777000161"_s);
        const ListaRegistros lista = registros(modelo ? u"21"_s : u"31"_s);
        ASSERT_EQ(lista.size(), 2u);
        const QString segundo = lista[1]->linha();
        EXPECT_EQ(fatia(segundo, 14, 27), u"11444777000161"_s);
        EXPECT_EQ(fatia(segundo, 28, 87).trimmed(), u"Empresa Ltda"_s);
        EXPECT_EQ(fatia(segundo, 88, 100), centavos13(2500.5));
        // The tax withheld follows the social security and the 13th salary in the complete model.
        EXPECT_EQ(fatia(segundo, modelo ? 127 : 101, modelo ? 139 : 113), centavos13(300));
        // Each model's statements appear under its own code only.
        EXPECT_TRUE(registros(modelo ? u"31"_s : u"21"_s).empty());
    }
}

TEST_F(FabricaCentral, StatementsOfDependentsNameTheDependent) {
    abrir(false);
    auto r = std::make_shared<RendPJ>();
    // A dependent's statement goes to record "32", with the beneficiary's CPF before the paying
    // source's CNPJ.
    r->setEhDependente(true);
    r->setCpfBeneficiario(apoio::CpfB);
    r->setCGCCPF(u"11222333000181"_s);
    r->setRedimentoPJ(800);
    r->setDecimoTerceiro(60);
    f->rendPJ().dependentes().incluir(id, r);
    const QString l = linha(u"32"_s);
    EXPECT_EQ(fatia(l, 14, 38), apoio::CpfB + u"11222333000181"_s);
    EXPECT_EQ(fatia(l, 99, 111), centavos13(800));
    // The 13th salary sits at positions 125 to 137.
    EXPECT_EQ(fatia(l, 125, 137), centavos13(60));
}

// ---------------------------------------------------------------------------------------------
// Assets

TEST_F(FabricaCentral, AssetsKeepTheirPlaceAndALongDescriptionIsCut) {
    abrir(true);
    auto noBrasil = std::make_shared<Bem>();
    noBrasil->setCodigo(u"11"_s);
    // A 600-character description is cut to the field's 512, and the line stays 567 characters
    // long.
    noBrasil->setDiscriminacao(QString(600, u'a'));
    noBrasil->setValorAnoAnterior(150000);
    f->bens().incluir(id, noBrasil);
    auto noExterior = std::make_shared<Bem>();
    noExterior->setCodigo(u"61"_s);
    noExterior->setLocalizacao(Bem::Exterior);
    noExterior->setCodigoPais(249);
    noExterior->setDiscriminacao(u"Conta corrente"_s);
    noExterior->setValorAnoAtual(1234.56);
    f->bens().incluir(id, noExterior);

    const ListaRegistros lista = registros(u"27"_s);
    ASSERT_EQ(lista.size(), 2u);
    const QString primeiro = lista[0]->linha();
    EXPECT_EQ(primeiro.size(), 567);
    EXPECT_EQ(fatia(primeiro, 14, 19), u"110000"_s) << "code, in Brazil, no country";
    EXPECT_EQ(fatia(primeiro, 20, 531), QString(512, u'a'));
    EXPECT_EQ(fatia(primeiro, 532, 544), centavos13(150000));
    EXPECT_EQ(fatia(primeiro, 545, 557), centavos13(0)) << "no value in the base year";
    const QString segundo = lista[1]->linha();
    // Code 61, location 1 for abroad, country 249; the value from the year before stays zero.
    EXPECT_EQ(fatia(segundo, 14, 19), u"611249"_s);
    EXPECT_EQ(fatia(segundo, 545, 557), centavos13(1234.56));
}

// ---------------------------------------------------------------------------------------------
// Rural activity: Brazil, then abroad

TEST_F(FabricaCentral, RuralRecordsComeFromBrazilFirstThenFromAbroad) {
    abrir(false);
    auto& brasil = f->identificacaoAR().brasil();
    auto fazenda = brasil.novoItem();
    fazenda->setCodigo(u"10"_s);
    fazenda->setNomeImovel(u"Fazenda Boa Vista"_s);
    // The 70-character location is cut to the field's 55.
    fazenda->setLocalizacaoImovel(QString(70, u'L'));
    fazenda->setArea(12.5);
    fazenda->setParticipacao(100);
    fazenda->setCondicaoExploracao(u"1"_s);
    fazenda->setNumeroTVL(u"12345679"_s);
    brasil.incluir(id, fazenda);
    auto& exterior = f->identificacaoAR().exterior();
    auto estancia = exterior.novoItem();
    estancia->setCodigo(u"11"_s);
    estancia->setNomeImovel(u"Estancia"_s);
    estancia->setParticipacao(50);
    estancia->setCondicaoExploracao(u"2"_s);
    exterior.incluir(id, estancia);

    // Properties in Brazil come first, then those abroad; position 14 holds the section, 0 or 1,
    // followed by the TVL number.
    const ListaRegistros imoveis = registros(u"50"_s);
    ASSERT_EQ(imoveis.size(), 2u);
    const QString primeiro = imoveis[0]->linha();
    EXPECT_EQ(fatia(primeiro, 14, 22), u"012345679"_s) << "Brazil, then the TVL number";
    EXPECT_EQ(fatia(primeiro, 23, 82).trimmed(), u"Fazenda Boa Vista"_s);
    EXPECT_EQ(fatia(primeiro, 83, 137), QString(55, u'L')) << "the location cut to the field";
    EXPECT_EQ(fatia(primeiro, 138, 155), u"000000012510000110"_s) << "area, share, condition, activity";
    const QString segundo = imoveis[1]->linha();
    EXPECT_EQ(fatia(segundo, 14, 14), u"1"_s);
    EXPECT_EQ(fatia(segundo, 23, 82).trimmed(), u"Estancia"_s);
    EXPECT_EQ(fatia(segundo, 148, 155), u"05000211"_s);

    auto pais = std::make_shared<ReceitaDespesaExteriorAR>();
    pais->setCodigoPais(63);
    pais->setReceitaBrutaTotal(1000);
    pais->setDespesaCusteioInvestimento(1500);
    // Revenue 1000 less expenses 1500 gives -500, written with a leading minus and 12 digits in
    // cents; the dollar result of -150 is written the same way.
    pais->setResultadoDolar(-150);
    f->receitasDespesasExteriorAR().incluir(id, pais);
    const QString porPais = linha(u"56"_s);
    EXPECT_EQ(fatia(porPais, 14, 16), u"063"_s);
    EXPECT_EQ(fatia(porPais, 43, 55), u"-000000050000"_s) << "revenue less expenses, with its sign";
    EXPECT_EQ(fatia(porPais, 56, 68), u"-000000015000"_s);

    // An empty declaration already gives two "52" results, one per section; the second one carries
    // the revenue and expenses from abroad.
    const ListaRegistros resultados = registros(u"52"_s);
    ASSERT_EQ(resultados.size(), 2u);
    EXPECT_EQ(fatia(resultados[0]->linha(), 14, 14), u"0"_s);
    EXPECT_EQ(fatia(resultados[1]->linha(), 14, 14), u"1"_s);
    EXPECT_EQ(fatia(resultados[1]->linha(), 15, 27), centavos13(1000)) << "the revenue abroad";
    EXPECT_EQ(fatia(resultados[1]->linha(), 28, 40), centavos13(1500));
}

TEST_F(FabricaCentral, RuralMonthsLeaveTheSectionAtZero) {
    abrir(true);
    // "51" gives one record per row of the monthly rural table, so the June record is found by
    // that row's position.
    const auto meses = f->receitasDespesasAR().recuperar(id, Ordenacao::Arquivo);
    auto junho = TabelaMensal::linhaDoMes(*meses, 6);
    ASSERT_TRUE(junho);
    junho->setReceitaBrutaMensal(5000);
    junho->setDespesaCusteioInvestimento(1200);
    const ListaRegistros lista = registros(u"51"_s);
    ASSERT_EQ(static_cast<int>(lista.size()), meses->quantidade());
    const auto& r = lista[static_cast<std::size_t>(meses->posicao(junho))];
    // Section 0, then month 06, then the 1200 of expenses, then the 5000 of revenue.
    EXPECT_EQ(fatia(r->linha(), 14, 42), u"0"_s + u"06"_s + centavos13(1200) + centavos13(5000));
    EXPECT_TRUE(r->temConteudo());
}

} // namespace
