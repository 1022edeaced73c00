/*
 * Rebuilds a declaration's fichas from the records of a delivery file or copy. The constructor
 * reads and verifies, all at once, every record of the codes listed in codigosLidos. restaurar
 * then runs a Restauracao that walks the fichas in a fixed order, putting each record's fields
 * into a fresh or emptied entity through static Ligacoes tables and saving each ficha through the
 * facade before the next. List fichas are replaced item by item, fixed grids are emptied and
 * refilled by key, and single fichas are reset or replaced whole. A missing "16" raises EInvalido;
 * a missing record of another code read here leaves its ficha empty or, for a few, as it was.
 */
#include "delivery/RestauracaoDeclaracaoCentralTXT.h"

#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/RestauracaoGanhoCapital.h"
#include "fachada/FachadaZORB.h"
#include "model/DeclaracaoCompleta.h"
#include "model/IRepositorioLista.h"
#include "model/Ordenacao.h"
#include "model/TabelaMensal.h"
#include "util/Excecoes.h"

#include <map>

using namespace Qt::Literals::StringLiterals;
using LeituraRegistrosTXT::Ligacoes;

namespace {

// The state of an address abroad, as the builders write it.
const QString UFExterior = u"EX"_s;

// Built once. The capital gain restorer's codes are added, so its records are read and verified
// together with the rest before any ficha is filled.
const QStringList& codigosLidos() {
    static const QStringList codigos = [] {
        QStringList c = {u"16"_s, u"17"_s, u"19"_s, u"21"_s, u"22"_s, u"23"_s, u"24"_s, u"25"_s, u"26"_s,
                         u"27"_s, u"28"_s, u"29"_s, u"30"_s, u"31"_s, u"32"_s, u"33"_s, u"34"_s, u"40"_s,
                         u"50"_s, u"51"_s, u"52"_s, u"53"_s, u"54"_s, u"55"_s, u"56"_s};
        c << RestauracaoGanhoCapital::codigos();
        return c;
    }();
    return codigos;
}

// ---- The fields of each record, as the builders fill them ----

// "16": the identity's name and answer, the taxpayer, the address, the declaration's answers, the
// instalments, the rectified receipt and the account. The state, the occupation and the nature are
// codes of the tables, read apart.
const Ligacoes<IdDeclaracao>& identidade16() {
    // Written into the IdDeclaracao that Restauracao holds by reference, which is the
    // declaration's own identity, so the name and answer reach the declaration without a copy.
    static const auto t = Ligacoes<IdDeclaracao>()
                              .texto(u"IDENT_NM_NOME", &IdDeclaracao::setNome)
                              .triestado(u"IN_RETIFICADORA", &IdDeclaracao::setRetificadora);
    return t;
}

const Ligacoes<Contribuinte>& contribuinte16() {
    static const auto t = Ligacoes<Contribuinte>()
                              .data(u"DT_NASCIM", &Contribuinte::setDataNascimento)
                              .texto(u"NR_TITELEITOR", &Contribuinte::setTituloEleitoral);
    return t;
}

const Ligacoes<Endereco>& endereco16() {
    static const auto t =
        Ligacoes<Endereco>()
            // The type first: the postal code is cut by the type in force.
            .texto(u"SG_UF",
                   [](Endereco& e, const QString& uf) {
                       // Only "EX" marks an address abroad; any other state, blank included, gives
                       // an address in Brazil.
                       e.setTipoEndereco(uf == UFExterior ? Endereco::Exterior : Endereco::Brasil);
                   })
            .texto(u"NM_LOGRA", &Endereco::setLogradouro)
            .texto(u"NR_NUMERO", &Endereco::setNumero)
            .texto(u"NM_COMPLEM", &Endereco::setComplemento)
            .texto(u"NM_BAIRRO", &Endereco::setBairro)
            .texto(u"NR_CEP", &Endereco::setCEP)
            .texto(u"NM_MUNICIP", &Endereco::setCidade)
            .texto(u"CD_EX", &Endereco::setCodigoExterior)
            .texto(u"NM_EMAIL", &Endereco::setEmail)
            .texto(u"NR_DDD_FAX", &Endereco::setDDDFax)
            .texto(u"NR_FAX", &Endereco::setNumeroFax)
            .texto(u"NR_DDD_TELEFONE", &Endereco::setDDDFone)
            .texto(u"NR_TELEFONE", &Endereco::setNumeroFone);
    return t;
}

// Applied to the Declaracao itself: IN_CONJUGE and IN_ENDERECO as three-state answers, NR_QUOTAS
// as an integer, the previous receipt as text.
const Ligacoes<Declaracao>& declaracao16() {
    static const auto t = Ligacoes<Declaracao>()
                              .triestado(u"IN_CONJUGE", &Declaracao::setDeclaracaoConjunta)
                              .triestado(u"IN_ENDERECO", &Declaracao::setMudancaEndereco)
                              .inteiro(u"NR_QUOTAS", &Declaracao::setNumeroQuotas)
                              .texto(u"NR_RECIBO_ORIG", &Declaracao::setNumeroReciboDeclaracaoAnterior);
    return t;
}

// Filled into a local InformacoesBancarias, which identificacao then copies whole into the
// declaration.
const Ligacoes<InformacoesBancarias>& conta16() {
    static const auto t = Ligacoes<InformacoesBancarias>()
                              .texto(u"NR_BANCO", &InformacoesBancarias::setCodigoBanco)
                              .texto(u"NR_AGENCIA", &InformacoesBancarias::setCodigoAgencia)
                              .texto(u"NR_DV_AGENCIA", &InformacoesBancarias::setDVAgencia)
                              .texto(u"NR_CONTA", &InformacoesBancarias::setContaCorrente)
                              .texto(u"NR_DV_CONTA", &InformacoesBancarias::setDVContaCorrente);
    return t;
}

// "17": the simplified model's other income; the dependents' totals are the sums of "33" and "34".
const Ligacoes<RendImpostoPago>& demaisRendimentos17() {
    static const auto t = Ligacoes<RendImpostoPago>()
                              .decimal(u"VR_RENDPFEXT", &RendImpostoPago::setRendTribPFImpPago)
                              .decimal(u"VR_LEAO", &RendImpostoPago::setImpComplementarPFImpPago)
                              .decimal(u"VR_ISENTOS", &RendImpostoPago::setRendTribIsenNTribPFImpPago)
                              .decimal(u"VR_EXCLUSIVOS", &RendImpostoPago::setRendTribExclPFImpPago)
                              .decimal(u"VR_TOTAL13", &RendImpostoPago::setRendTribExcl13Titular)
                              .decimal(u"VR_TOTAL13DEP", &RendImpostoPago::setRendTribExcl13Dependentes);
    return t;
}

// "19": what the complete model keeps of its own; the paying source is worked out again.
const Ligacoes<DeclaracaoCompleta>& outrosDados19() {
    static const auto t = Ligacoes<DeclaracaoCompleta>()
                              .decimal(u"VR_IMPEXT", &DeclaracaoCompleta::setImpostoPagoExterior)
                              .decimal(u"VR_IMPCOMP", &DeclaracaoCompleta::setImpostoComplementar)
                              .inteiro(u"QT_DEPEND", &DeclaracaoCompleta::setInstrucaoDependentes)
                              .inteiro(u"QT_ALIMENTO", &DeclaracaoCompleta::setInstrucaoAlimentandos);
    return t;
}

// "21", "31" and "32": a statement of income from a legal entity; the simplified model's "31" has no
// social security nor 13th salary, the dependents' "32" names the dependent.
Ligacoes<RendPJ> ligacoesRendPJ(bool completo) {
    // Returned by value so the dependents' table can extend its own copy. Both models share the
    // field order, except that the complete one inserts social security and the 13th salary before
    // the tax withheld.
    Ligacoes<RendPJ> t;
    t.texto(u"NR_PAGADOR", &RendPJ::setCGCCPF)
        .texto(u"NM_PAGADOR", &RendPJ::setNomeFontePagadora)
        .decimal(u"VR_RENDTO", &RendPJ::setRedimentoPJ);
    if (completo) {
        t.decimal(u"VR_CONTRIB", &RendPJ::setPrevidenciaOficial)
            .decimal(u"VR_DECTERC", &RendPJ::setDecimoTerceiro);
    }
    t.decimal(u"VR_IMPOSTO", &RendPJ::setImpostoRetidoFonte);
    return t;
}

// Both tables are built on the first call, whichever model asks first, and are returned by
// reference from then on.
const Ligacoes<RendPJ>& rendPJTitular(bool completo) {
    static const Ligacoes<RendPJ> completa = ligacoesRendPJ(true);
    static const Ligacoes<RendPJ> simplificada = ligacoesRendPJ(false);
    return completo ? completa : simplificada;
}

const Ligacoes<RendPJ>& rendPJDependente32() {
    // ligacoesRendPJ(true) is a temporary. `auto` copies the extended table out of it before the
    // temporary ends, so the static owns its own list.
    static const auto t = ligacoesRendPJ(true).texto(u"CPF_BENEF", &RendPJ::setCpfBeneficiario);
    return t;
}

// "22": one month; its base of calculation is worked out again.
const Ligacoes<RendimentoPFExterior>& rendimentosPF22() {
    using R = RendimentoPFExterior;
    static const auto t = Ligacoes<R>()
                              .decimal(u"VR_RENDTO", &R::setRendPF)
                              .decimal(u"VR_EXTER", &R::setRendExterior)
                              .decimal(u"VR_LIVCAIX", &R::setLivroCaixa)
                              .decimal(u"VR_ALIMENT", &R::setPensaoAlimenticia)
                              .decimal(u"VR_DEDUC", &R::setDeducaoDependentes)
                              .decimal(u"VR_PREVID", &R::setPrevidenciaOficial)
                              .decimal(u"VR_IMPOSTO", &R::setCarneLeao);
    return t;
}

// "23": the lines typed in the exempt-income ficha; the carried ones come from their statements.
const Ligacoes<RendIsentosNaoTributaveis>& isentos23() {
    using R = RendIsentosNaoTributaveis;
    static const auto t = Ligacoes<R>()
                              .decimal(u"VR_FGTS", &R::setIsentoIndenizacao)
                              .decimal(u"VR_LUCROS", &R::setIsentoLucros)
                              .decimal(u"VR_65ANOS", &R::setIsentoAposentadoria)
                              .decimal(u"VR_PREVID", &R::setIsentoPeculio)
                              .decimal(u"VR_INVALIDEZ", &R::setIsentoPensao)
                              .decimal(u"VR_POUPANCA", &R::setIsentoPoupanca)
                              .decimal(u"VR_HERANCA", &R::setIsentoPatrimonio)
                              .decimal(u"VR_OUTROS", &R::setIsentoOutros)
                              .texto(u"C60", &R::setIsentoDescricao)
                              .decimal(u"VR_PEQUENO", &R::setAvisoPequeno)
                              .decimal(u"VR_UNICO", &R::setAvisoUnico)
                              .decimal(u"VR_REDUCAO", &R::setAvisoOutros)
                              .decimal(u"VR_GCMOEDAEST", &R::setAvisoMoeda);
    return t;
}

// "24": the lines typed in the exclusively-taxed ficha.
const Ligacoes<RendTribExclusiva>& exclusivos24() {
    using R = RendTribExclusiva;
    static const auto t = Ligacoes<R>()
                              .decimal(u"VR_FINANCEIRAS", &R::setRendAplicacoesFinanceiras)
                              .decimal(u"VR_OUTROS", &R::setOutros)
                              .texto(u"TX_OUTROS", &R::setDescricaoOutros);
    return t;
}

const Ligacoes<Dependente>& dependente25() {
    static const auto t = Ligacoes<Dependente>()
                              .texto(u"CD_DEPEND", &Dependente::setCodigo)
                              .texto(u"NM_DEPEND", &Dependente::setNome)
                              .data(u"DT_NASCIM", &Dependente::setDataNascimento);
    return t;
}

const Ligacoes<Pagamento>& pagamento26() {
    // CD_PAGTO is read as a code: its digits as written, so a leading zero is kept, while a field
    // of all zeros gives an empty code.
    static const auto t = Ligacoes<Pagamento>()
                              .codigo(u"CD_PAGTO", &Pagamento::setCodigo)
                              .texto(u"NR_BENEF", &Pagamento::setNIBeneficiario)
                              .texto(u"NM_BENEF", &Pagamento::setNome)
                              .decimal(u"VR_PAGTO", &Pagamento::setValorPago)
                              .decimal(u"VR_REDUC", &Pagamento::setValorDedutivel);
    return t;
}

const Ligacoes<Bem>& bem27() {
    // IN_EXTERIOR and CD_PAIS are read as integers and the kind of asset as a code. Fields are set
    // in the order listed.
    static const auto t = Ligacoes<Bem>()
                              .codigo(u"CD_BEM", &Bem::setCodigo)
                              .inteiro(u"IN_EXTERIOR", &Bem::setLocalizacao)
                              .inteiro(u"CD_PAIS", &Bem::setCodigoPais)
                              .texto(u"TX_BEM", &Bem::setDiscriminacao)
                              .decimal(u"VR_ANTER", &Bem::setValorAnoAnterior)
                              .decimal(u"VR_ATUAL", &Bem::setValorAnoAtual);
    return t;
}

const Ligacoes<Divida>& divida28() {
    static const auto t = Ligacoes<Divida>()
                              .codigo(u"CD_DIV", &Divida::setCodigo)
                              .texto(u"TX_DIV", &Divida::setDiscriminacao)
                              .decimal(u"VR_ANTER", &Divida::setValorAnoAnterior)
                              .decimal(u"VR_ATUAL", &Divida::setValorAnoAtual);
    return t;
}

// "29": the tax withheld and the monthly tax sit in the fields of the spouse's model, which is read
// first; the net income is worked out again.
const Ligacoes<Conjuge>& conjuge29() {
    // The test looks at the spouse being filled, so it depends on IN_TIPO having been applied
    // first in the table below.
    static const auto simplificada = [](const Conjuge& c) { return c.ehSimplificada() == RespostaSN::Sim; };
    static const auto t = Ligacoes<Conjuge>()
                              .triestado(u"IN_TIPO", &Conjuge::setEhSimplificada)
                              .texto(u"NR_CONJ", &Conjuge::setCPF)
                              .decimal(u"VR_BASE", &Conjuge::setBaseCalculo)
                              .decimal(u"VR_RETIDO_S",
                                       [](Conjuge& c, double v) {
                                           // VR_RETIDO_S and VR_LEAO_S are kept only for a
                                           // simplified spouse, VR_IMPOSTO_C only for any other.
                                           // Each value is still read before the test. Example:
                                           // with IN_TIPO Sim, VR_IMPOSTO_C is read but not
                                           // stored.
                                           if (simplificada(c)) {
                                               c.setImpostoRetidoFonte(v);
                                           }
                                       })
                              .decimal(u"VR_LEAO_S",
                                       [](Conjuge& c, double v) {
                                           if (simplificada(c)) {
                                               c.setCarneLeao(v);
                                           }
                                       })
                              .decimal(u"VR_IMPOSTO_C",
                                       [](Conjuge& c, double v) {
                                           if (!simplificada(c)) {
                                               c.setImpostoRetidoFonte(v);
                                           }
                                       })
                              .decimal(u"VR_ISENTO_C", &Conjuge::setRendIsentos)
                              .decimal(u"VR_EXCLUSIVO_C", &Conjuge::setRendTribExclusiva)
                              .triestado(u"BENS_COMUNS", &Conjuge::setBensComunsInformados);
    return t;
}

const Ligacoes<Inventariante>& inventariante30() {
    // NR_INVENT is read as a code, so a field of zeros gives setCPFInventariante an empty text.
    static const auto t = Ligacoes<Inventariante>()
                              .codigo(u"NR_INVENT", &Inventariante::setCPFInventariante)
                              .texto(u"NM_INVENT", &Inventariante::setNomeInventariante)
                              .texto(u"END_INVENT", &Inventariante::setEndInventariante);
    return t;
}

// "33" and "34": one dependent's income.
const Ligacoes<RendimentoDependente>& rendimentoDependente() {
    static const auto t = Ligacoes<RendimentoDependente>()
                              .texto(u"NR_CPF_DEPEND", &RendimentoDependente::setCPF)
                              .decimal(u"VR_REND", &RendimentoDependente::setRendimento);
    return t;
}

// "40": one month. The thirteen markets of each kind of operation are the fields "COM_..." and
// "DTR_..." of the layout, in the order of Mercado.
const Ligacoes<RendaVariavel>& rendaVariavel40() {
    // Built once from the layout of a blank "40" record rather than from a list of names. Fields
    // are visited in layout order, and the n-th field starting with "COM_" (or "DTR_") is bound to
    // Mercados[n] of the ordinary (or day-trade) operations.
    static const auto t = [] {
        Ligacoes<RendaVariavel> l;
        const TRegistroZORBTXT modelo(FamiliaTXT::Declaracao, u"40"_s);
        std::size_t comuns = 0;
        std::size_t dayTrade = 0;
        for (const TCampoReg& c : modelo.campos()) {
            const QString& nome = c.campo.nome();
            const bool comum = nome.startsWith(u"COM_"_s);
            if (!comum && !nome.startsWith(u"DTR_"_s)) {
                continue;
            }
            std::size_t& indice = comum ? comuns : dayTrade;
            // More fields of one prefix than there are markets raises EInvalido, naming the first
            // field beyond the last market.
            if (indice >= QuantidadeMercados) {
                throw EInvalido(u"Campo não encontrado: "_s + nome + u" no Registro tipo 40."_s);
            }
            // Example: the third "COM_" field in the layout takes Mercados[2].mercado, and comuns
            // becomes 3.
            const Mercado mercado = Mercados[indice++].mercado;
            // Each lambda captures its own market and kind, so its value lands only in that market
            // of gcComuns or gcDayTrade.
            l.decimal(nome, [comum, mercado](RendaVariavel& m, double v) {
                (comum ? m.gcComuns() : m.gcDayTrade()).setValor(mercado, v);
            });
        }
        return l;
    }();
    return t;
}

const Ligacoes<RendaVariavel>& rendaVariavelMes40() {
    using R = RendaVariavel;
    // Applied after the market table on each month row, as restaurar passes the two tables in that
    // order.
    static const auto t =
        Ligacoes<R>()
            .decimal(u"RV_VR_FONTE_DAYTRADE", &R::setIRFonteDayTradeMes)
            .decimal(u"RV_VR_IMPOSTOPAGO", &R::setImpostoPago)
            .decimal(u"RV_VRRESULT_NEG_COMUM", &R::setResultNegAteMesAnteriorOpComuns)
            .decimal(u"RV_VRRESULT_NEG_DAYTR", &R::setResultNegAteMesAnteriorOpDayTrade)
            .decimal(u"RV_VR_FONTE_DAYTRADEANTERIORJANEIRO", &R::setIRFonteDayTradeAnteriorJaneiro);
    return t;
}

const Ligacoes<IdentificacaoAR>& imovelRural50() {
    using R = IdentificacaoAR;
    static const auto t = Ligacoes<R>()
                              .texto(u"NR_INCRA", &R::setNumeroTVL)
                              .texto(u"NM_IMOVEL", &R::setNomeImovel)
                              .texto(u"NM_LOCAL", &R::setLocalizacaoImovel)
                              .decimal(u"QT_AREA", &R::setArea)
                              .decimal(u"PC_PARTIC", &R::setParticipacao)
                              .texto(u"CD_EXPLOR", &R::setCondicaoExploracao)
                              .texto(u"CD_ATIV", &R::setCodigo);
    return t;
}

const Ligacoes<ReceitaDespesaAR>& receitasDespesas51() {
    static const auto t = Ligacoes<ReceitaDespesaAR>()
                              .decimal(u"VR_DESP", &ReceitaDespesaAR::setDespesaCusteioInvestimento)
                              .decimal(u"VR_REC", &ReceitaDespesaAR::setReceitaBrutaMensal);
    return t;
}

// "52": the values given of a section's result; the arbitrated result is given only abroad (in
// Brazil it is a fraction of the revenue).
const Ligacoes<ResultadoAR>& resultado52(bool exterior) {
    using R = ResultadoAR;
    // Both tables are statics. The abroad table is a copy of the Brazil one with VR_OPCAO
    // appended, so the three shared fields keep the same order.
    static const auto brasil =
        Ligacoes<R>()
            .decimal(u"VR_PREJEXERCANT", &R::setPrejuizoExercicioAnterior)
            .decimal(u"VR_RECVENDAFUTURA", &R::setReceitaRecebidaAnoAtualVendaEntregaFutura)
            .decimal(u"VR_ADIANT", &R::setValorAdiantamentoAteAnoAnterior);
    static const auto noExterior = Ligacoes<R>(brasil).decimal(u"VR_OPCAO", &R::setOpcaoArbitramento);
    return exterior ? noExterior : brasil;
}

// "53": one species; its closing stock is worked out again.
const Ligacoes<RebanhoAR>& rebanho53() {
    static const auto t = Ligacoes<RebanhoAR>()
                              .decimal(u"QT_INIC", &RebanhoAR::setEstoqueInicial)
                              .decimal(u"QT_COMPRA", &RebanhoAR::setAquisicoes)
                              .decimal(u"QT_NASCIM ", &RebanhoAR::setNascidos)
                              .decimal(u"QT_PERDA", &RebanhoAR::setConsumosPerdas)
                              .decimal(u"QT_VENDA", &RebanhoAR::setVendas);
    return t;
}

const Ligacoes<BemAR>& bemRural54() {
    static const auto t = Ligacoes<BemAR>()
                              .inteiro(u"CD_PAIS", &BemAR::setPaisBem)
                              .codigo(u"CD_BEMAR", &BemAR::setCodigo)
                              .texto(u"TX_BEM", &BemAR::setDiscriminacao)
                              .decimal(u"VR_BEM", &BemAR::setValorAnoAtual);
    return t;
}

const Ligacoes<DividaAR>& dividaRural55() {
    static const auto t = Ligacoes<DividaAR>()
                              .texto(u"TX_DIVIDA", &DividaAR::setDiscriminacao)
                              .decimal(u"VR_DIVATE", &DividaAR::setContraidaAnoAnterior)
                              .decimal(u"VR_DIVATU", &DividaAR::setContraidaAnoAtual)
                              .decimal(u"VR_DIVPAG", &DividaAR::setPagaAnoAtual);
    return t;
}

// "56": one country; the result in its currency is worked out again.
const Ligacoes<ReceitaDespesaExteriorAR>& resultadoPais56() {
    using R = ReceitaDespesaExteriorAR;
    // CD_PAIS is read as an integer, like the country of an asset.
    static const auto t = Ligacoes<R>()
                              .inteiro(u"CD_PAIS", &R::setCodigoPais)
                              .decimal(u"RECEITABRUTA", &R::setReceitaBrutaTotal)
                              .decimal(u"DESPCUSTEIO", &R::setDespesaCusteioInvestimento)
                              .decimal(u"RESDOLAR", &R::setResultadoDolar);
    return t;
}

// ---- Putting the records into the fichas ----

// A new blank item of the ficha: a rural section's gives it the section.
template <class Cadastro> auto novoItem(Cadastro& cadastro, const IdDeclaracao& id) {
    // Chosen at compile time. A section that offers novoItem() makes the item itself; any other
    // ficha gets one from novoItemDaFicha by its Descritor and the declaration's identity.
    if constexpr (requires { cadastro.novoItem(); }) {
        return cadastro.novoItem();
    } else {
        return novoItemDaFicha<typename Cadastro::Descritor>(id);
    }
}

// The records of the section (IN_EXTERIOR "0" Brazil, "1" abroad).
std::vector<const TRegistroZORBTXT*> daSecao(const ListaRegistros& registros, bool exterior) {
    std::vector<const TRegistroZORBTXT*> daqui;
    for (const auto& r : registros) {
        // An IN_EXTERIOR of 1 goes abroad; 0 or any other number goes to Brazil. Example: with
        // exterior false, records holding 0, 0 and 1 give the first two.
        if ((LeituraRegistrosTXT::inteiro(r->campo(u"IN_EXTERIOR"_s)) == 1) == exterior) {
            daqui.push_back(r.get());
        }
    }
    return daqui;
}

// Borrowed pointers: the RegistrosLidos owns the records and outlives every list built from them
// here.
std::vector<const TRegistroZORBTXT*> todos(const ListaRegistros& registros) {
    std::vector<const TRegistroZORBTXT*> lista;
    for (const auto& r : registros) {
        lista.push_back(r.get());
    }
    return lista;
}

// A list ficha replaced by one item per record, in file order, then saved.
template <class Cadastro, class Ligacao>
void substituirLista(Cadastro& cadastro, const IdDeclaracao& id,
                     const std::vector<const TRegistroZORBTXT*>& registros, const Ligacao& ligacoes) {
    // Every item is deleted first, so the ficha ends holding exactly the file's records. An empty
    // list leaves it empty, and it is still saved.
    cadastro.excluirTodos(id);
    for (const TRegistroZORBTXT* r : registros) {
        auto item = novoItem(cadastro, id);
        // The fields go in before the item is included, so the ficha only receives filled items.
        ligacoes.aplicar(*r, *item);
        cadastro.incluir(id, item);
    }
    cadastro.salvar(id);
}

// A grid of fixed rows kept by key (the months, the species): each row emptied, then filled from the
// first record of its key; then saved. A record of a key the grid has no row for is refused before
// any row changes.
template <class Cadastro, class... Ligacao>
void restaurarGrade(Cadastro& cadastro, const IdDeclaracao& id,
                    const std::vector<const TRegistroZORBTXT*>& registros, const QString& campoChave,
                    const Ligacao&... ligacoes) {
    using T = typename Cadastro::T;
    // The rows in file order, fetched once and changed in place through the pointers the list
    // holds.
    const auto linhas = cadastro.recuperar(id, Ordenacao::Arquivo);
    std::map<int, const TRegistroZORBTXT*> porChave;
    for (const TRegistroZORBTXT* r : registros) {
        const TCampoTXT& chave = r->campo(campoChave);
        // Every key is checked before any row is touched. Example: a record whose key matches no
        // row raises naoLido on its key field, and all rows stay as they were.
        if (!TabelaMensal::linhaDoMes(*linhas, LeituraRegistrosTXT::inteiro(chave))) {
            throw LeituraRegistrosTXT::naoLido(chave);
        }
        // try_emplace keeps the first record of a key. A later record with the same key is checked
        // above but never applied.
        porChave.try_emplace(LeituraRegistrosTXT::inteiro(chave), r);
    }
    for (const auto& linha : *linhas) {
        // A default row carrying only the row's key (and its country, for a row type that has one)
        // replaces the old values, so a row with no record ends empty.
        T vazia;
        vazia.setMes(linha->mes());
        if constexpr (requires(T & x) { x.setPais(x.pais()); }) {
            vazia.setPais(linha->pais());
        }
        *linha = vazia;
        if (const auto it = porChave.find(linha->mes()); it != porChave.end()) {
            (ligacoes.aplicar(*it->second, *linha), ...);
        }
    }
    // atualizar runs on the rows just filled, before they are saved.
    cadastro.atualizar(id);
    cadastro.salvar(id);
}

// One item per record, in file order. There are none when the code is absent, which empties the
// dependents' list of the ficha it goes into.
RendimentosDependentes rendimentosDependentes(const ListaRegistros& registros) {
    RendimentosDependentes itens;
    for (const auto& r : registros) {
        RendimentoDependente item;
        rendimentoDependente().aplicar(*r, item);
        itens.push_back(item);
    }
    return itens;
}

// Holds the facade, the declaration, the declaration's own identity and the records read, and
// fills the fichas with one method per ficha; restaurar fixes their order.
class Restauracao {
public:
    Restauracao(FachadaZORB& fachada, Declaracao& declaracao,
                const LeituraRegistrosTXT::RegistrosLidos& registros)
        : f(fachada), d(declaracao), id(declaracao.id()), r(registros) {}

    void identificacao() {
        const TRegistroZORBTXT* registro = r.primeiro(u"16"_s);
        if (registro == nullptr) {
            // Raised before any ficha changes, since identificacao is the first step of restaurar.
            throw EInvalido(u"Registro 16 não encontrado no arquivo."_s);
        }
        identidade16().aplicar(*registro, id);

        // The taxpayer is fetched after the identity's name and answer are set, and it is saved
        // before the declaration.
        const auto contribuinte = f.contribuintes().recuperar(id);
        contribuinte16().aplicar(*registro, *contribuinte);
        // The table codes are read as text with blanks trimmed, not through the code reader, so a
        // field of zeros is looked up as zeros.
        const auto codigo = [&](const char16_t* campo) {
            return LeituraRegistrosTXT::texto(registro->campo(QString::fromUtf16(campo)));
        };
        contribuinte->setOcupacaoPrincipal(
            f.elementoDaTabela(TabelaCodigo::OcupacaoPrincipal, codigo(u"CD_OCUP")));
        contribuinte->setNaturezaOcupacao(
            f.elementoDaTabela(TabelaCodigo::NaturezaOcupacao, codigo(u"CD_NATUR")));
        Endereco endereco;
        endereco16().aplicar(*registro, endereco);
        // The state table is consulted only for an address in Brazil. Abroad, SG_UF holds "EX",
        // which has already set the address type.
        if (!endereco.noExterior()) {
            endereco.setUF(f.elementoDaTabela(TabelaCodigo::UFs, codigo(u"SG_UF")));
        }
        contribuinte->setEndereco(endereco);

        declaracao16().aplicar(*registro, d);
        InformacoesBancarias conta;
        conta16().aplicar(*registro, conta);
        d.informacoesBancarias() = conta;

        // Both are saved here, since the declaration now carries the answers of "16" and the
        // account.
        f.contribuintes().salvar(id);
        f.salvarDeclaracao(id);
    }

    void conjuge() {
        // Reset to a default spouse first, so a file without "29" leaves the ficha blank rather
        // than as it was. It is saved either way.
        const auto conjuge = f.conjuges().recuperar(id);
        *conjuge = Conjuge();
        if (const TRegistroZORBTXT* registro = r.primeiro(u"29"_s)) {
            conjuge29().aplicar(*registro, *conjuge);
        }
        f.conjuges().salvar(id);
    }

    void inventariante() {
        const auto inventariante = f.inventariantes().recuperar(id);
        *inventariante = Inventariante();
        if (const TRegistroZORBTXT* registro = r.primeiro(u"30"_s)) {
            inventariante30().aplicar(*registro, *inventariante);
        }
        f.inventariantes().salvar(id);
    }

    void outrosDadosCompleta() {
        // dynamic_cast to a reference throws std::bad_cast for a declaration of another type;
        // restaurar calls this only when d.completa() holds.
        auto& completa = dynamic_cast<DeclaracaoCompleta&>(d);
        if (const TRegistroZORBTXT* registro = r.primeiro(u"19"_s)) {
            outrosDados19().aplicar(*registro, completa);
        }
        f.salvarDeclaracao(id);
    }

    // "23" with the dependents' "33": the ficha as typed, when the file has either.
    void isentos() {
        // With neither code the ficha is left as it was, not emptied. With only "33", the typed
        // lines stay at their defaults and only the dependents' list is filled.
        if (!r.tem(u"23"_s) && !r.tem(u"33"_s)) {
            return;
        }
        RendIsentosNaoTributaveis rend;
        if (const TRegistroZORBTXT* registro = r.primeiro(u"23"_s)) {
            isentos23().aplicar(*registro, rend);
        }
        rend.setLucroIsentoDependente(rendimentosDependentes(r.doTipo(u"33"_s)));
        *f.rendIsentos().recuperar(id) = rend;
        f.rendIsentos().salvar(id);
    }

    void exclusivos() {
        // The same rule as isentos: with neither "24" nor "34" the stored ficha is left untouched.
        if (!r.tem(u"24"_s) && !r.tem(u"34"_s)) {
            return;
        }
        RendTribExclusiva rend;
        if (const TRegistroZORBTXT* registro = r.primeiro(u"24"_s)) {
            exclusivos24().aplicar(*registro, rend);
        }
        rend.setExclusivosDependente(rendimentosDependentes(r.doTipo(u"34"_s)));
        *f.rendTribExclusiva().recuperar(id) = rend;
        f.rendTribExclusiva().salvar(id);
    }

    // "17" with the dependents' "33" and "34".
    void demaisRendimentos() {
        // Unlike isentos and exclusivos, this ficha is always replaced. A file with none of "17",
        // "33" or "34" leaves it at its defaults with empty dependents' lists.
        RendImpostoPago rend;
        if (const TRegistroZORBTXT* registro = r.primeiro(u"17"_s)) {
            demaisRendimentos17().aplicar(*registro, rend);
        }
        rend.setIsentosDependente(rendimentosDependentes(r.doTipo(u"33"_s)));
        rend.setExclusivosDependente(rendimentosDependentes(r.doTipo(u"34"_s)));
        *f.rendImpostoPago().recuperar(id) = rend;
        f.rendImpostoPago().salvar(id);
    }

    // "52" of each section, when the file has it.
    void resultadoRural() {
        // Only the first "52" of a section is used, and a section with none keeps its stored
        // result unchanged.
        for (const bool exterior : {false, true}) {
            const auto registros = daSecao(r.doTipo(u"52"_s), exterior);
            if (registros.empty()) {
                continue;
            }
            auto& secao = f.resultadoAR().secao(exterior);
            resultado52(exterior).aplicar(*registros.front(), *secao.recuperar(id));
            secao.salvar(id);
        }
    }

    // The identity comes first, so a missing "16" stops the restoration before anything else is
    // written. Each later step saves its own ficha, so a failure leaves the earlier ones saved.
    void restaurar() {
        identificacao();
        conjuge();
        substituirLista(f.bens(), id, todos(r.doTipo(u"27"_s)), bem27());
        substituirLista(f.dividas(), id, todos(r.doTipo(u"28"_s)), divida28());
        substituirLista(f.rendPJ().dependentes(), id, todos(r.doTipo(u"32"_s)), rendPJDependente32());
        inventariante();
        // The model decides which records fill the holder's fichas: "21", "19", "22", "23", "24",
        // "25" and "26" for the complete one, "31" and "17" for the simplified one. Records of the
        // other model are not read.
        if (d.completa()) {
            substituirLista(f.rendPJ().titular(), id, todos(r.doTipo(u"21"_s)), rendPJTitular(true));
            outrosDadosCompleta();
            // The monthly income grid is touched only when the file has "22". The grids of "40",
            // "51" and "53" below are emptied row by row even when the file has none of their
            // records.
            if (r.tem(u"22"_s)) {
                restaurarGrade(f.rendPF(), id, todos(r.doTipo(u"22"_s)), u"NR_MES"_s, rendimentosPF22());
            }
            isentos();
            exclusivos();
            substituirLista(f.dependentes(), id, todos(r.doTipo(u"25"_s)), dependente25());
            substituirLista(f.pagamentos(), id, todos(r.doTipo(u"26"_s)), pagamento26());
        } else {
            substituirLista(f.rendPJ().titular(), id, todos(r.doTipo(u"31"_s)), rendPJTitular(false));
            demaisRendimentos();
        }
        restaurarGrade(f.rendaVariavel(), id, todos(r.doTipo(u"40"_s)), u"RV_MES"_s, rendaVariavel40(),
                       rendaVariavelMes40());
        // Each rural list ficha has a Brazil section and an abroad section, each filled from the
        // records whose IN_EXTERIOR selects it.
        for (const bool exterior : {false, true}) {
            substituirLista(f.identificacaoAR().secao(exterior), id, daSecao(r.doTipo(u"50"_s), exterior),
                            imovelRural50());
        }
        restaurarGrade(f.receitasDespesasAR(), id, todos(r.doTipo(u"51"_s)), u"NR_MES"_s,
                       receitasDespesas51());
        substituirLista(f.receitasDespesasExteriorAR(), id, todos(r.doTipo(u"56"_s)), resultadoPais56());
        resultadoRural();
        for (const bool exterior : {false, true}) {
            restaurarGrade(f.rebanhoAR().secao(exterior), id, daSecao(r.doTipo(u"53"_s), exterior),
                           u"CD_ESPEC"_s, rebanho53());
            substituirLista(f.bensAR().secao(exterior), id, daSecao(r.doTipo(u"54"_s), exterior),
                            bemRural54());
            substituirLista(f.dividasAR().secao(exterior), id, daSecao(r.doTipo(u"55"_s), exterior),
                            dividaRural55());
        }
        // Capital gain comes last, from the same records read, through its own restorer.
        RestauracaoGanhoCapital(r).restaurar(f, id);
    }

private:
    // All four members are references. The facade, the declaration and the records must outlive
    // this object, which lives only for one restaurar call.
    FachadaZORB& f;
    Declaracao& d;
    IdDeclaracao& id;
    const LeituraRegistrosTXT::RegistrosLidos& r;
};

} // namespace

// Every record of codigosLidos is read and verified here, at construction, so the repository can
// raise on a damaged line before it opens the declaration.
RestauracaoDeclaracaoCentralTXT::RestauracaoDeclaracaoCentralTXT(const DocumentoAjusteTXT& documento)
    : m_registros(documento, codigosLidos()) {}

// A fresh Restauracao is made on each call and the records read are never changed, so the same
// reader can fill more than one declaration.
void RestauracaoDeclaracaoCentralTXT::restaurar(FachadaZORB& fachada, Declaracao& declaracao) const {
    Restauracao(fachada, declaracao, m_registros).restaurar();
}
