/*
 * Builds the records of the declaration delivery file for one record code from the data the facade
 * keeps. registros picks the builder from a table by code and by declaration model, holds a
 * Declaracao::CalculoUnico while the builder runs, and gives it a Contexto with the facade, the
 * declaration and its identity. Every builder except the header's creates its records through
 * MontagemRegistrosTXT with the declarant's CPF. Fields are filled through the small helpers at
 * the top. Lists follow Ordenacao::Arquivo, with Brazil before abroad for rural data.
 */
#include "delivery/FabricaDeclaracaoCentralTXT.h"

#include "delivery/MontagemRegistrosTXT.h"
#include "fachada/FachadaZORB.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "model/Ordenacao.h"
#include "model/TabelaMensal.h"
#include "util/TClasseStr.h"

#include <algorithm>
#include <array>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// ---- What the header says of the program ----
const QString Sistema = u"ZORB"_s;
constexpr int Exercicio = 2003;
constexpr int AnoBase = 2002;
constexpr int CodigoDispatra = 1200;
// The kind of taxpayer number: a CPF.
constexpr int TipoNI = 1;
// cabecalho writes this into NR_VERSAO without its dot: "1.00" becomes "100" through
// numeroDoTexto.
const QString VersaoPrograma = u"1.00"_s;
// The receipt number of the rectified declaration as the header keeps it.
constexpr int TamanhoReciboCabecalho = 10;
// The state of an address abroad.
const QString UFExterior = u"EX"_s;

// ---- Filling fields ----

void texto(TRegistroTXT& r, const QString& nome, const QString& valor) {
    // Every text field in this file is filled through this one call.
    MontagemRegistrosTXT::atribuirTextoCortado(r.campo(nome), valor);
}

// An amount in reais, cut to cents.
void valor(TRegistroTXT& r, const QString& nome, long double v) {
    // The amount is narrowed from long double to double before the cut. Sums that callers build in
    // long double, such as the monthly base of "22", keep their extra precision only up to this
    // point.
    r.campo(nome).atribuirDecimal(TClasseStr::truncarDuasCasas(static_cast<double>(v)));
}

// A quantity kept with the field's own decimals (an area, a share, a head count).
void quantidade(TRegistroTXT& r, const QString& nome, double v) { r.campo(nome).atribuirDecimal(v); }

void inteiro(TRegistroTXT& r, const QString& nome, qint64 n) { r.campo(nome).atribuirInteiro(n); }

// A code or number kept as text in a numeric field (a payment code, a CPF): 0 when empty or when it
// is no number.
void numeroDoTexto(TRegistroTXT& r, const QString& nome, const QString& valor) {
    // The field is looked up once, so textoCortado and the assignment both work on the same field.
    TCampoTXT& campo = r.campo(nome);
    const QString digitos = MontagemRegistrosTXT::textoCortado(campo, valor);
    // toLongLong accepts a leading sign, so signs are refused separately. "0123" is written as the
    // text "0123", keeping its zero, while "-5", "+5", "12a" and "" all give 0.
    bool ok = false;
    digitos.toLongLong(&ok);
    if (ok && !digitos.startsWith(u'-') && !digitos.startsWith(u'+')) {
        campo.atribuirTexto(digitos);
    } else {
        campo.atribuirInteiro(0);
    }
}

// ---- What the builders read ----

struct Contexto {
    // These are references only. A Contexto lives for one call of registros and must not outlive
    // the facade, the declaration or the identity.
    FachadaZORB& fachada;
    Declaracao& declaracao;
    const IdDeclaracao& id;

    // A dynamic_cast to a reference throws std::bad_cast when the declaration is of the other
    // model. The table in construtores sends only builders of the matching model here.
    const DeclaracaoCompleta& completa() const { return dynamic_cast<const DeclaracaoCompleta&>(declaracao); }
    const DeclaracaoSimplificada& simplificada() const {
        return dynamic_cast<const DeclaracaoSimplificada&>(declaracao);
    }

    // The record of the code with the declarant's CPF; the header has a layout of its own.
    std::unique_ptr<TRegistroZORBTXT> novo(const QString& codigo, bool somenteSePreenchido = false) const {
        // With somenteSePreenchido true, the record is dropped rather than written when it ends up
        // empty (see DocumentoAjusteTXT::acrescentarRegistros). With the default false it is
        // always written.
        return MontagemRegistrosTXT::criarRegistro(codigo, id.cpf(), somenteSePreenchido);
    }

    Contribuinte contribuinte() const {
        // A taxpayer with no entry gives a default Contribuinte, so builders go on instead of
        // failing.
        const auto c = fachada.contribuintes().recuperar(id);
        return c ? *c : Contribuinte();
    }
    bool retificadora() const { return id.retificadora() == RespostaSN::Sim; }
};

ListaRegistros um(std::unique_ptr<TRegistroZORBTXT> r) {
    ListaRegistros lista;
    lista.push_back(std::move(r));
    return lista;
}

// The state of the address: "EX" abroad.
QString uf(const Endereco& endereco) { return endereco.noExterior() ? UFExterior : endereco.uf().codigo(); }

// The name, the address with its state and the contacts of the declarant, and the account for the
// refund or the debit: what "16" and "DR" both carry (each names the declarant's name field its way).
void preencherIdentificacao(TRegistroTXT& r, const Contexto& c, const QString& campoNome, const QString& campoAgencia) {
    // "16" and "DR" share these field names; only the name field and the branch field differ, so
    // those two names are passed in.
    const Contribuinte contribuinte = c.contribuinte();
    const Endereco& e = contribuinte.endereco();
    texto(r, campoNome, c.id.nome());
    texto(r, u"NM_LOGRA"_s, e.logradouro());
    texto(r, u"NR_NUMERO"_s, e.numero());
    texto(r, u"NM_COMPLEM"_s, e.complemento());
    texto(r, u"NM_BAIRRO"_s, e.bairro());
    texto(r, u"NR_CEP"_s, e.cep());
    texto(r, u"NM_MUNICIP"_s, e.cidade());
    texto(r, u"SG_UF"_s, uf(e));
    texto(r, u"NM_EMAIL"_s, e.email());
    texto(r, u"NR_DDD_FAX"_s, e.dddFax());
    texto(r, u"NR_FAX"_s, e.numeroFax());
    texto(r, u"NR_DDD_TELEFONE"_s, e.dddFone());
    texto(r, u"NR_TELEFONE"_s, e.numeroFone());
    r.campo(u"IN_COMPLETA"_s).atribuirLogico(c.declaracao.completa());
    r.campo(u"IN_RETIFICADORA"_s).atribuirTriestado(c.id.retificadora());

    const InformacoesBancarias& conta = c.declaracao.informacoesBancarias();
    texto(r, u"NR_BANCO"_s, conta.codigoBanco());
    texto(r, campoAgencia, conta.codigoAgencia());
    texto(r, u"NR_DV_AGENCIA"_s, conta.dvAgencia());
    texto(r, u"NR_CONTA"_s, conta.contaCorrente());
    texto(r, u"NR_DV_CONTA"_s, conta.dvContaCorrente());
}

// The balance as tax to pay or to refund. With a zero balance both are 0 whichever branch is
// taken: "18" and "20" take the branch to pay from zero, "DR" only above it.
enum class PagarAPartirDe { Zero, AcimaDeZero };

void preencherSaldo(TRegistroTXT& r, const Declaracao& d, const QString& campoRestituir, PagarAPartirDe regra) {
    const Moeda saldo = d.saldo();
    // Worked values: a saldo of -150 gives VR_IMPPAGAR 0 and a refund of 150. A saldo of 200 gives
    // 200 to pay and a refund of 0.
    const bool pagar = regra == PagarAPartirDe::Zero ? saldo >= 0 : saldo > 0;
    valor(r, u"VR_IMPPAGAR"_s, pagar ? saldo : 0);
    // The refund is the negated balance only when nothing is to pay and the balance is below zero.
    valor(r, campoRestituir, pagar || saldo >= 0 ? 0 : -saldo);
    // A refund or a zero balance has no quota.
    inteiro(r, u"NR_QUOTAS"_s, d.numeroQuotasEfetivo());
    valor(r, u"VR_QUOTA"_s, d.valorQuota());
}

TransportesGanhoCapital ganhosCapital(const Contexto& c) {
    // origens.ganhoCapital is dereferenced without a check, so the declaration's cadastros must
    // have it set; the same holds for variacaoCambial below.
    return c.declaracao.cadastros().origens.ganhoCapital->transportesGanhoCapital(c.id);
}
TransportesVariacaoCambial variacaoCambial(const Contexto& c) {
    return c.declaracao.cadastros().origens.variacaoCambial->transportesVariacaoCambial(c.id);
}

// ---- The records ----

ListaRegistros cabecalho(const Contexto& c) {
    // The header is built directly with TRegistroZORBTXT::CodigoCabecalho, so NR_CPF is set as one
    // of its fields rather than through novo.
    auto r = std::make_unique<TRegistroZORBTXT>(FamiliaTXT::Declaracao, TRegistroZORBTXT::CodigoCabecalho);
    const Contribuinte contribuinte = c.contribuinte();
    QString versao = VersaoPrograma;
    versao.remove(u'.');
    texto(*r, u"SISTEMA"_s, Sistema);
    inteiro(*r, u"EXERCICIO"_s, Exercicio);
    inteiro(*r, u"ANO_BASE"_s, AnoBase);
    inteiro(*r, u"CODIGO_DISPATRA"_s, CodigoDispatra);
    // Here the rectification flag is the text "1" or "0", while "16" and "DR" store it with
    // atribuirTriestado.
    texto(*r, u"IN_RETIFICADORA"_s, c.retificadora() ? u"1"_s : u"0"_s);
    texto(*r, u"NR_CPF"_s, c.id.cpf());
    inteiro(*r, u"TIPO_NI"_s, TipoNI);
    numeroDoTexto(*r, u"NR_VERSAO"_s, versao);
    texto(*r, u"NM_NOME"_s, c.id.nome());
    texto(*r, u"SG_UF"_s, uf(contribuinte.endereco()));
    // NR_HASH is written as 0 here; DocumentoAjusteTXT::fecharCabecalho later puts the file hash
    // into the header line.
    inteiro(*r, u"NR_HASH"_s, 0);
    r->campo(u"DT_NASCIM"_s).atribuirData(contribuinte.dataNascimento());
    r->campo(u"IN_COMPLETA"_s).atribuirLogico(c.declaracao.completa());
    // IN_IAP is "1" only for a positive balance; a zero or negative balance gives "0".
    texto(*r, u"IN_IAP"_s, c.declaracao.saldo() > 0 ? u"1"_s : u"0"_s);
    r->campo(u"IN_GERADA"_s).atribuirLogico(c.id.gerada());
    if (c.retificadora()) {
        // Only the first TamanhoReciboCabecalho characters of the previous receipt number go into
        // the header, while "16" writes the number whole.
        texto(*r, u"NR_RECIBO_ORIG"_s, c.declaracao.numeroReciboDeclaracaoAnterior().left(TamanhoReciboCabecalho));
    }
    return um(std::move(r));
}

ListaRegistros identificacao(const Contexto& c) {
    // Without somenteSePreenchido, this record is written even when its fields are empty.
    auto r = c.novo(u"16"_s);
    const Contribuinte contribuinte = c.contribuinte();
    const Endereco& e = contribuinte.endereco();
    preencherIdentificacao(*r, c, u"IDENT_NM_NOME"_s, u"NR_AGENCIA"_s);
    // CD_EX is filled only for an address abroad, which is also where SG_UF is "EX".
    if (e.noExterior()) {
        texto(*r, u"CD_EX"_s, e.codigoExterior());
    }
    r->campo(u"DT_NASCIM"_s).atribuirData(contribuinte.dataNascimento());
    texto(*r, u"NR_TITELEITOR"_s, contribuinte.tituloEleitoral());
    texto(*r, u"CD_OCUP"_s, contribuinte.ocupacaoPrincipal().codigo());
    texto(*r, u"CD_NATUR"_s, contribuinte.naturezaOcupacao().codigo());
    inteiro(*r, u"NR_QUOTAS"_s, c.declaracao.numeroQuotasEfetivo());
    r->campo(u"IN_CONJUGE"_s).atribuirTriestado(c.declaracao.declaracaoConjunta());
    r->campo(u"IN_GERADO"_s).atribuirLogico(c.id.gerada());
    r->campo(u"IN_ENDERECO"_s).atribuirTriestado(c.declaracao.mudancaEndereco());
    if (c.retificadora()) {
        texto(*r, u"NR_RECIBO_ORIG"_s, c.declaracao.numeroReciboDeclaracaoAnterior());
    }
    return um(std::move(r));
}

ListaRegistros resumoSimplificada(const Contexto& c) {
    auto r = c.novo(u"17"_s);
    // With no entry for this declaration, a default RendImpostoPago is used, so the record is
    // still built.
    const auto demais = c.fachada.rendImpostoPago().recuperar(c.id);
    const RendImpostoPago rend = demais ? *demais : RendImpostoPago();
    valor(*r, u"VR_RENDPFEXT"_s, rend.rendTribPFImpPago());
    valor(*r, u"VR_LEAO"_s, rend.impComplementarPFImpPago());
    valor(*r, u"VR_ISENTOS"_s, rend.rendTribIsenNTribPFImpPago());
    valor(*r, u"VR_EXCLUSIVOS"_s, rend.rendTribExclPFImpPago());
    valor(*r, u"VR_TOTAL13"_s, rend.rendTribExcl13Titular());
    valor(*r, u"VR_TOTAL13DEP"_s, rend.rendTribExcl13Dependentes());
    valor(*r, u"VR_ISENTOSDEPEND"_s, totalRendimentosDependentes(rend.isentosDependente()));
    valor(*r, u"VR_EXCLUSIVOSDEPEND"_s, totalRendimentosDependentes(rend.exclusivosDependente()));
    return um(std::move(r));
}

ListaRegistros calculoSimplificada(const Contexto& c) {
    auto r = c.novo(u"18"_s);
    const DeclaracaoSimplificada& d = c.simplificada();
    valor(*r, u"VR_RENDTRIB"_s, d.totalRendimentosTributaveis());
    valor(*r, u"VR_DESCSIMP"_s, d.totalDeducoes());
    valor(*r, u"VR_BASECALC"_s, d.baseCalculo());
    valor(*r, u"VR_IMPDEVIDO"_s, d.impostoDevido());
    valor(*r, u"VR_IMPOSTO"_s, d.impostoRetidoFonte());
    valor(*r, u"VR_LEAO"_s, d.carneLeaoComplementar());
    preencherSaldo(*r, d, u"VR_IMPRESTIT"_s, PagarAPartirDe::Zero);
    valor(*r, u"VR_TOTISENTO"_s, d.totalRendimentosIsentos());
    valor(*r, u"VR_TOTEXCLUSIVO"_s, d.totalTributacaoExclusiva());
    // The spouse's net income comes from the spouse cadastro, not from the declaration object.
    valor(*r, u"VR_CONJUGE"_s, c.fachada.conjuges().rendimentoLiquidoConjuge(c.id));
    valor(*r, u"VR_RENDTRIBDEPENDENTE"_s, d.rendimentosPJ(TipoRendPJ::Dependentes));
    valor(*r, u"VR_IMPOSTODEPENDENTE"_s, d.impostoRetidoPJ(TipoRendPJ::Dependentes));
    valor(*r, u"VR_IMPPAGOESPECIE"_s, variacaoCambial(c).impostoEspecie);
    return um(std::move(r));
}

ListaRegistros outrosDadosCompleta(const Contexto& c) {
    auto r = c.novo(u"19"_s);
    const DeclaracaoCompleta& d = c.completa();
    // The main payer's text passes through textoParaTXT before it is cut to the field, unlike the
    // other text fields.
    texto(*r, u"NR_FONTE"_s, textoParaTXT(c.fachada.rendPJ().principalFontePagadora(c.id)));
    valor(*r, u"VR_IMPEXT"_s, d.impostoPagoExterior());
    valor(*r, u"VR_IMPCOMP"_s, d.impostoComplementar());
    inteiro(*r, u"QT_DEPEND"_s, d.instrucaoDependentes());
    inteiro(*r, u"QT_ALIMENTO"_s, d.instrucaoAlimentandos());
    return um(std::move(r));
}

ListaRegistros calculoCompleta(const Contexto& c) {
    auto r = c.novo(u"20"_s);
    const DeclaracaoCompleta& d = c.completa();
    // The payment totals and the exchange-variation transports are each fetched once and feed
    // several fields below.
    const TotaisPagamentos pagamentos = c.fachada.pagamentos().totais(c.id);
    const TransportesVariacaoCambial cambial = variacaoCambial(c);
    valor(*r, u"VR_RENDJUR"_s, d.rendimentosPJ(TipoRendPJ::Titular));
    valor(*r, u"VR_RENDFISIC"_s, d.rendimentosPF());
    valor(*r, u"VR_RECEX"_s, d.rendimentosExterior());
    valor(*r, u"VR_RESAR"_s, d.resultadoTributavelAR());
    valor(*r, u"VR_TOTTRIB"_s, d.totalRendimentosTributaveis());
    valor(*r, u"VR_PREVOF"_s, d.deducaoPrevidenciaOficial());
    valor(*r, u"VR_PREVPRIV"_s, pagamentos.porCodigoNaoNegativo(CodigoPagamento::PrevidenciaPrivada));
    valor(*r, u"VR_FAPI"_s, pagamentos.porCodigoNaoNegativo(CodigoPagamento::FAPI));
    valor(*r, u"VR_TOTPRIVADA"_s, d.deducaoPrevidenciaPrivada());
    valor(*r, u"VR_DEPEN"_s, d.deducaoDependentes());
    valor(*r, u"VR_DESPINST"_s, d.deducaoInstrucao());
    valor(*r, u"VR_DESPMEDIC"_s, d.deducaoMedicas());
    valor(*r, u"VR_PENSAO"_s, d.deducaoPensao());
    valor(*r, u"VR_LIVCAIX"_s, d.deducaoLivroCaixa());
    valor(*r, u"VR_DEDUC"_s, d.totalDeducoes());
    valor(*r, u"VR_BASECALC"_s, d.baseCalculo());
    // VR_IMPOSTO is the table tax on the base alone. The incentive deduction is written
    // separately, and VR_IMPDEV holds the declaration's own result.
    valor(*r, u"VR_IMPOSTO"_s, Declaracao::impostoTabela(d.baseCalculo()));
    valor(*r, u"VR_DEDIMPOSTO"_s, d.deducaoIncentivo());
    valor(*r, u"VR_IMPDEV"_s, d.impostoDevido());
    valor(*r, u"VR_IMPFONTE"_s, d.impostoRetidoPJ(TipoRendPJ::Titular));
    valor(*r, u"VR_CARNELEAO"_s, d.carneLeao());
    valor(*r, u"VR_IMPCOMPL"_s, d.impostoComplementar());
    valor(*r, u"VR_IMPEXT"_s, d.impostoPagoExteriorAceito());
    valor(*r, u"VR_TOTIMPPAGO"_s, d.impostoPago());
    preencherSaldo(*r, d, u"VR_IMPREST"_s, PagarAPartirDe::Zero);
    valor(*r, u"VR_BENSANT"_s, d.totalBensAnoAnterior());
    valor(*r, u"VR_BENSATUAL"_s, d.totalBensAnoAtual());
    valor(*r, u"VR_DIVIDAANT"_s, d.totalDividasAnoAnterior());
    valor(*r, u"VR_DIVIDAATUAL"_s, d.totalDividasAnoAtual());
    valor(*r, u"VR_CONJUGE"_s, c.fachada.conjuges().rendimentoLiquidoConjuge(c.id));
    valor(*r, u"VR_TOTISENTOS"_s, d.totalRendimentosIsentos());
    valor(*r, u"VR_TOTEXCLUS"_s, d.totalTributacaoExclusiva());
    valor(*r, u"VR_IMPGC"_s, ganhosCapital(c).totalImpostoPago);
    // Variable-income tax is read straight from the origin in cadastros, which is dereferenced
    // without a check.
    valor(*r, u"VR_IMPRV"_s, d.cadastros().origens.rendaVariavel->totalImpostoPago(c.id));
    valor(*r, u"VR_RENDJURDEPENDENTE"_s, d.rendimentosPJ(TipoRendPJ::Dependentes));
    valor(*r, u"VR_IMPFONTEDEPENDENTE"_s, d.impostoRetidoPJ(TipoRendPJ::Dependentes));
    valor(*r, u"VR_IMPPAGOVCBENS"_s, cambial.impostoBens);
    valor(*r, u"VR_IMPPAGOVCESPECIE"_s, cambial.impostoEspecie);
    return um(std::move(r));
}

// The holder's statements of income from legal entities: "21" in the complete model with the
// social security and the 13th salary, "31" in the simplified one without them.
ListaRegistros rendimentosPJTitular(const Contexto& c, const QString& codigo, bool completo) {
    ListaRegistros lista;
    // The result of recuperar is dereferenced as it is. Each statement gives one record, in file
    // order, and a record that stays empty is dropped.
    for (const auto& rend : *c.fachada.rendPJ().titular().recuperar(c.id, Ordenacao::Arquivo)) {
        auto r = c.novo(codigo, true);
        texto(*r, u"NR_PAGADOR"_s, rend->cgccpf());
        texto(*r, u"NM_PAGADOR"_s, rend->nomeFontePagadora());
        valor(*r, u"VR_RENDTO"_s, rend->redimentoPJ());
        // Only the complete model writes the social-security and 13th-salary fields; in "31" they
        // are left unset.
        if (completo) {
            valor(*r, u"VR_CONTRIB"_s, rend->previdenciaOficial());
            valor(*r, u"VR_DECTERC"_s, rend->decimoTerceiro());
        }
        valor(*r, u"VR_IMPOSTO"_s, rend->impostoRetidoFonte());
        lista.push_back(std::move(r));
    }
    return lista;
}

ListaRegistros rendimentosPF(const Contexto& c) {
    ListaRegistros lista;
    const auto meses = c.fachada.rendPF().recuperar(c.id, Ordenacao::Arquivo);
    // All twelve months are built, even when the table has no row for a month, from a
    // RendimentoPFExterior of that month; the filled check then decides whether the record is
    // written.
    for (int mes = 1; mes <= ConstantesAno::MesesAno; ++mes) {
        const auto linha = TabelaMensal::linhaDoMes(*meses, mes);
        const RendimentoPFExterior m = linha ? *linha : RendimentoPFExterior(mes);
        auto r = c.novo(u"22"_s, true);
        inteiro(*r, u"NR_MES"_s, mes);
        valor(*r, u"VR_RENDTO"_s, m.rendPF());
        valor(*r, u"VR_EXTER"_s, m.rendExterior());
        valor(*r, u"VR_LIVCAIX"_s, m.livroCaixa());
        valor(*r, u"VR_ALIMENT"_s, m.pensaoAlimenticia());
        valor(*r, u"VR_DEDUC"_s, m.deducaoDependentes());
        valor(*r, u"VR_PREVID"_s, m.previdenciaOficial());
        // The base is computed here, not read: income 1000 + 200 less deductions 100 + 50 + 0 + 80
        // gives VR_BASECALCULO 970.
        const long double rendimentos = static_cast<long double>(m.rendPF()) + m.rendExterior();
        const long double deducoes = static_cast<long double>(m.livroCaixa()) + m.pensaoAlimenticia() +
                                     m.deducaoDependentes() + m.previdenciaOficial();
        valor(*r, u"VR_BASECALCULO"_s, rendimentos - deducoes);
        valor(*r, u"VR_IMPOSTO"_s, m.carneLeao());
        lista.push_back(std::move(r));
    }
    return lista;
}

ListaRegistros isentos(const Contexto& c) {
    auto r = c.novo(u"23"_s, true);
    auto& cadastro = c.fachada.rendIsentos();
    const auto registro = cadastro.recuperar(c.id);
    // Missing entries give defaults, so the single "23" record is always built and is then kept
    // only if filled.
    const RendIsentosNaoTributaveis rend = registro ? *registro : RendIsentosNaoTributaveis();
    const TransportesGanhoCapital ganhos = ganhosCapital(c);
    const TransportesVariacaoCambial cambial = variacaoCambial(c);
    valor(*r, u"VR_FGTS"_s, rend.isentoIndenizacao());
    // Some amounts come from the cadastro's own computations (ganhosCapital, parcelaIsentaRural)
    // rather than from the stored entry.
    valor(*r, u"VR_GCISENTO"_s, cadastro.ganhosCapital(c.id));
    valor(*r, u"VR_LUCROS"_s, rend.isentoLucros());
    valor(*r, u"VR_RURAL"_s, cadastro.parcelaIsentaRural(c.id));
    valor(*r, u"VR_65ANOS"_s, rend.isentoAposentadoria());
    valor(*r, u"VR_PREVID"_s, rend.isentoPeculio());
    valor(*r, u"VR_INVALIDEZ"_s, rend.isentoPensao());
    valor(*r, u"VR_POUPANCA"_s, rend.isentoPoupanca());
    valor(*r, u"VR_HERANCA"_s, rend.isentoPatrimonio());
    valor(*r, u"VR_OUTROS"_s, rend.isentoOutros());
    texto(*r, u"C60"_s, rend.isentoDescricao());
    valor(*r, u"VR_PEQUENO"_s, rend.avisoPequeno());
    valor(*r, u"VR_UNICO"_s, rend.avisoUnico());
    valor(*r, u"VR_REDUCAO"_s, rend.avisoOutros());
    valor(*r, u"VR_PEQTRANSP"_s, ganhos.totalPequenoValor);
    valor(*r, u"VR_UNITRANSP"_s, ganhos.totalUnicoImovel);
    // The exempt exchange-variation amount on assets goes both into VR_REDTRANSP, summed with the
    // capital-gain reduction, and on its own into VR_GCMOEDAESTTRANSP.
    valor(*r, u"VR_REDTRANSP"_s, static_cast<long double>(ganhos.totalReducao) + cambial.isentoBens);
    valor(*r, u"VR_GCMOEDAEST"_s, rend.avisoMoeda());
    valor(*r, u"VR_GCMOEDAESTTRANSP"_s, cambial.isentoBens);
    return um(std::move(r));
}

ListaRegistros exclusivos(const Contexto& c) {
    auto r = c.novo(u"24"_s, true);
    auto& cadastro = c.fachada.rendTribExclusiva();
    const auto registro = cadastro.recuperar(c.id);
    const RendTribExclusiva rend = registro ? *registro : RendTribExclusiva();
    const TransportesVariacaoCambial cambial = variacaoCambial(c);
    // The 13th salary, capital gain and variable income amounts are computed by the cadastro; only
    // financial investments and other income come from the stored entry.
    valor(*r, u"VR_13SAL"_s, cadastro.decimoTerceiroTitular(c.id));
    valor(*r, u"VR_GC"_s, cadastro.ganhoCapital(c.id));
    valor(*r, u"VR_RENDAVAR"_s, cadastro.rendaVariavel(c.id));
    valor(*r, u"VR_FINANCEIRAS"_s, rend.rendAplicacoesFinanceiras());
    valor(*r, u"VR_OUTROS"_s, rend.outros());
    texto(*r, u"TX_OUTROS"_s, rend.descricaoOutros());
    valor(*r, u"VR_GCBENSMOEDAEST"_s, cambial.exclusivoBens);
    valor(*r, u"VR_GCALIENMOEDAEST"_s, cambial.exclusivoEspecie);
    return um(std::move(r));
}

ListaRegistros dependentes(const Contexto& c) {
    ListaRegistros lista;
    for (const auto& dependente : *c.fachada.dependentes().recuperar(c.id, Ordenacao::Arquivo)) {
        auto r = c.novo(u"25"_s, true);
        // A code that does not fit leaves the field blank.
        if (dependente->codigo().trimmed().size() <= r->campo(u"CD_DEPEND"_s).tamanho()) {
            texto(*r, u"CD_DEPEND"_s, dependente->codigo());
        }
        texto(*r, u"NM_DEPEND"_s, dependente->nome());
        r->campo(u"DT_NASCIM"_s).atribuirData(dependente->dataNascimento());
        lista.push_back(std::move(r));
    }
    return lista;
}

ListaRegistros pagamentos(const Contexto& c) {
    ListaRegistros lista;
    for (const auto& pagamento : *c.fachada.pagamentos().recuperar(c.id, Ordenacao::Arquivo)) {
        auto r = c.novo(u"26"_s, true);
        // The payment code is kept as text in a numeric field, so a code that is not a number
        // becomes 0. Assets, debts and rural assets do the same.
        numeroDoTexto(*r, u"CD_PAGTO"_s, pagamento->codigo());
        texto(*r, u"NR_BENEF"_s, pagamento->niBeneficiario());
        texto(*r, u"NM_BENEF"_s, pagamento->nome());
        valor(*r, u"VR_PAGTO"_s, pagamento->valorPago());
        valor(*r, u"VR_REDUC"_s, pagamento->valorDedutivel());
        lista.push_back(std::move(r));
    }
    return lista;
}

ListaRegistros bens(const Contexto& c) {
    ListaRegistros lista;
    for (const auto& bem : *c.fachada.bens().recuperar(c.id, Ordenacao::Arquivo)) {
        auto r = c.novo(u"27"_s, true);
        numeroDoTexto(*r, u"CD_BEM"_s, bem->codigo());
        // IN_EXTERIOR is 1 only for Bem::Exterior; every other location gives 0.
        inteiro(*r, u"IN_EXTERIOR"_s, bem->localizacao() == Bem::Exterior ? 1 : 0);
        inteiro(*r, u"CD_PAIS"_s, bem->codigoPais());
        texto(*r, u"TX_BEM"_s, bem->discriminacao());
        valor(*r, u"VR_ANTER"_s, bem->valorAnoAnterior());
        valor(*r, u"VR_ATUAL"_s, bem->valorAnoAtual());
        lista.push_back(std::move(r));
    }
    return lista;
}

ListaRegistros dividas(const Contexto& c) {
    ListaRegistros lista;
    for (const auto& divida : *c.fachada.dividas().recuperar(c.id, Ordenacao::Arquivo)) {
        auto r = c.novo(u"28"_s, true);
        numeroDoTexto(*r, u"CD_DIV"_s, divida->codigo());
        texto(*r, u"TX_DIV"_s, divida->discriminacao());
        valor(*r, u"VR_ANTER"_s, divida->valorAnoAnterior());
        valor(*r, u"VR_ATUAL"_s, divida->valorAnoAtual());
        lista.push_back(std::move(r));
    }
    return lista;
}

ListaRegistros conjuge(const Contexto& c) {
    auto r = c.novo(u"29"_s, true);
    const auto registro = c.fachada.conjuges().recuperar(c.id);
    const Conjuge conj = registro ? *registro : Conjuge();
    // The spouse's model decides where withheld tax goes. For the simplified model (Sim) it goes
    // to VR_RETIDO_S, with carnê-leão in VR_LEAO_S. For anything else it goes to VR_IMPOSTO_C, and
    // VR_LEAO_S is 0.
    const bool simplificada = conj.ehSimplificada() == RespostaSN::Sim;
    texto(*r, u"NR_CONJ"_s, conj.cpf());
    valor(*r, u"VR_BASE"_s, conj.baseCalculo());
    valor(*r, u"VR_RETIDO_S"_s, simplificada ? conj.impostoRetidoFonte() : 0);
    valor(*r, u"VR_LEAO_S"_s, simplificada ? conj.carneLeao() : 0);
    valor(*r, u"VR_IMPOSTO_C"_s, simplificada ? 0 : conj.impostoRetidoFonte());
    valor(*r, u"VR_ISENTO_C"_s, conj.rendIsentos());
    valor(*r, u"VR_EXCLUSIVO_C"_s, conj.rendTribExclusiva());
    valor(*r, u"VR_TOTALCONJ"_s, conj.rendimentoLiquidoConjuge());
    r->campo(u"BENS_COMUNS"_s).atribuirTriestado(conj.bensComunsInformados());
    r->campo(u"IN_TIPO"_s).atribuirTriestado(conj.ehSimplificada());
    return um(std::move(r));
}

ListaRegistros inventariante(const Contexto& c) {
    const auto registro = c.fachada.inventariantes().recuperar(c.id);
    // No inventariante, or an empty one, gives no record at all rather than an empty record.
    if (!registro || registro->vazio()) {
        return {};
    }
    auto r = c.novo(u"30"_s, true);
    numeroDoTexto(*r, u"NR_INVENT"_s, registro->cpfInventariante());
    texto(*r, u"NM_INVENT"_s, registro->nomeInventariante());
    texto(*r, u"END_INVENT"_s, registro->endInventariante());
    return um(std::move(r));
}

ListaRegistros rendimentosPJDependentes(const Contexto& c) {
    ListaRegistros lista;
    for (const auto& rend : *c.fachada.rendPJ().dependentes().recuperar(c.id, Ordenacao::Arquivo)) {
        // Unlike the holder's statements, each dependent's statement is written even when it is
        // empty.
        auto r = c.novo(u"32"_s);
        texto(*r, u"CPF_BENEF"_s, rend->cpfBeneficiario());
        texto(*r, u"NR_PAGADOR"_s, rend->cgccpf());
        texto(*r, u"NM_PAGADOR"_s, rend->nomeFontePagadora());
        valor(*r, u"VR_RENDTO"_s, rend->redimentoPJ());
        valor(*r, u"VR_CONTRIB"_s, rend->previdenciaOficial());
        valor(*r, u"VR_DECTERC"_s, rend->decimoTerceiro());
        valor(*r, u"VR_IMPOSTO"_s, rend->impostoRetidoFonte());
        lista.push_back(std::move(r));
    }
    return lista;
}

// The dependents' exempt ("33") or exclusively-taxed ("34") income, one record per dependent's item:
// from the exempt and exclusively-taxed fichas of the complete model, from the other income of the
// simplified one, where the records are written only when filled.
ListaRegistros rendimentosDependentes(const Contexto& c, const QString& codigo, bool isento) {
    RendimentosDependentes itens;
    const bool completa = c.declaracao.completa();
    // In the complete model, the items come from the exempt or exclusively-taxed entry; in the
    // simplified model, both codes read RendImpostoPago. A missing entry leaves the list empty,
    // and no record is built.
    if (completa && isento) {
        if (const auto rend = c.fachada.rendIsentos().recuperar(c.id)) {
            itens = rend->lucroIsentoDependente();
        }
    } else if (completa) {
        if (const auto rend = c.fachada.rendTribExclusiva().recuperar(c.id)) {
            itens = rend->exclusivosDependente();
        }
    } else if (const auto rend = c.fachada.rendImpostoPago().recuperar(c.id)) {
        itens = isento ? rend->isentosDependente() : rend->exclusivosDependente();
    }
    ListaRegistros lista;
    for (const RendimentoDependente& item : itens) {
        // !completa means only records of the simplified model are dropped when empty.
        auto r = c.novo(codigo, !completa);
        texto(*r, u"NR_CPF_DEPEND"_s, item.cpf());
        valor(*r, u"VR_REND"_s, item.rendimento());
        lista.push_back(std::move(r));
    }
    return lista;
}

// The field-name endings of the thirteen markets of "40", in the order of Mercado.
constexpr std::array<const char16_t*, QuantidadeMercados> SufixosMercados = {
    u"_MV_ACOES", u"_MV_OURO",       u"_MV_OUROFORA",  u"_MO_ACOES",       u"_MO_OURO",
    u"_MO_OUROFORA", u"_MO_OUTROS",  u"_MF_DOLAR",     u"_MF_INDICES",     u"_MF_JUROS",
    u"_MF_OUTROS",   u"_MV_ACOESOURO", u"_MV_OUTROS",
};

ListaRegistros rendaVariavel(const Contexto& c) {
    ListaRegistros lista;
    const auto meses = c.fachada.rendaVariavel().recuperar(c.id, Ordenacao::Arquivo);
    // As in "22", one record is built for each month from 1 to ConstantesAno::MesesAno, and a
    // month with no row is taken as a fresh RendaVariavel.
    for (int mes = 1; mes <= ConstantesAno::MesesAno; ++mes) {
        const auto linha = TabelaMensal::linhaDoMes(*meses, mes);
        const RendaVariavel m = linha ? *linha : RendaVariavel(mes);
        auto r = c.novo(u"40"_s, true);
        inteiro(*r, u"RV_MES"_s, mes);
        for (const DadosMercado& dados : Mercados) {
            // The array is indexed by the Mercado value, so SufixosMercados must stay in Mercado's
            // order. For example, COM_MV_ACOES takes the common-operations gain and DTR_MV_ACOES
            // the day-trade gain of that market.
            const QString sufixo = QString::fromUtf16(SufixosMercados[static_cast<std::size_t>(dados.mercado)]);
            valor(*r, u"COM"_s + sufixo, m.gcComuns().valor(dados.mercado));
            valor(*r, u"DTR"_s + sufixo, m.gcDayTrade().valor(dados.mercado));
        }
        valor(*r, u"RV_VR_FONTE_DAYTRADE"_s, m.irFonteDayTradeMes());
        valor(*r, u"RV_VR_IMPOSTOPAGO"_s, m.impostoPago());
        valor(*r, u"RV_VRRESULT_NEG_COMUM"_s, m.resultNegAteMesAnteriorOpComuns());
        valor(*r, u"RV_VRRESULT_NEG_DAYTR"_s, m.resultNegAteMesAnteriorOpDayTrade());
        valor(*r, u"RV_VR_FONTE_DAYTRADEANTERIORJANEIRO"_s, m.irFonteDayTradeAnteriorJaneiro());
        lista.push_back(std::move(r));
    }
    return lista;
}

// ---- The rural activity: Brazil first, then abroad ----

constexpr bool Secoes[] = {false, true};

// 1 marks abroad and 0 marks Brazil, matching the order of Secoes.
void secao(TRegistroTXT& r, bool exterior) { inteiro(r, u"IN_EXTERIOR"_s, exterior ? 1 : 0); }

ListaRegistros imoveisRurais(const Contexto& c) {
    ListaRegistros lista;
    for (const bool exterior : Secoes) {
        // The outer loop over Secoes puts every property in Brazil before any property abroad.
        for (const auto& imovel : *c.fachada.identificacaoAR().recuperar(c.id, exterior, Ordenacao::Arquivo)) {
            auto r = c.novo(u"50"_s, true);
            secao(*r, exterior);
            texto(*r, u"NR_INCRA"_s, imovel->numeroTVL());
            texto(*r, u"NM_IMOVEL"_s, imovel->nomeImovel());
            texto(*r, u"NM_LOCAL"_s, imovel->localizacaoImovel());
            quantidade(*r, u"QT_AREA"_s, imovel->area());
            quantidade(*r, u"PC_PARTIC"_s, imovel->participacao());
            texto(*r, u"CD_EXPLOR"_s, imovel->condicaoExploracao());
            texto(*r, u"CD_ATIV"_s, imovel->codigo());
            lista.push_back(std::move(r));
        }
    }
    return lista;
}

ListaRegistros receitasDespesasRurais(const Contexto& c) {
    ListaRegistros lista;
    // Monthly revenues and expenses carry no section field, unlike the other rural records.
    for (const auto& linha : *c.fachada.receitasDespesasAR().recuperar(c.id, Ordenacao::Arquivo)) {
        auto r = c.novo(u"51"_s, true);
        inteiro(*r, u"NR_MES"_s, linha->mes());
        valor(*r, u"VR_DESP"_s, linha->despesaCusteioInvestimento());
        valor(*r, u"VR_REC"_s, linha->receitaBrutaMensal());
        lista.push_back(std::move(r));
    }
    return lista;
}

ListaRegistros resultadoRural(const Contexto& c) {
    ListaRegistros lista;
    for (const bool exterior : Secoes) {
        // One "52" is built for each section, two in all before the filled check, each from that
        // section's own computations.
        auto& s = c.fachada.resultadoAR().secao(exterior);
        const auto& id = c.id;
        auto r = c.novo(u"52"_s, true);
        secao(*r, exterior);
        valor(*r, u"VR_RECTOTAL"_s, s.receitaBruta(id));
        valor(*r, u"VR_DESPTOTAL"_s, s.despesas(id));
        valor(*r, u"VR_RES1"_s, s.resultadoI(id));
        valor(*r, u"VR_PREJEXERCANT"_s, s.prejuizoExercicioAnterior(id));
        valor(*r, u"VR_RESAPOS"_s, s.resultadoAposCompensacao(id));
        valor(*r, u"VR_OPCAO"_s, s.arbitramento(id));
        valor(*r, u"VR_RESTRIB"_s, s.resultadoTributavel(id));
        valor(*r, u"VR_PREJUIZO"_s, s.prejuizoACompensar(id));
        valor(*r, u"VR_RECVENDAFUTURA"_s, s.receitaEntregaFutura(id));
        valor(*r, u"VR_ADIANT"_s, s.adiantamento(id));
        valor(*r, u"VR_RESNAOTRIBAR"_s, s.resultadoNaoTributavel(id));
        lista.push_back(std::move(r));
    }
    return lista;
}

ListaRegistros rebanho(const Contexto& c) {
    ListaRegistros lista;
    for (const bool exterior : Secoes) {
        for (const auto& especie : *c.fachada.rebanhoAR().recuperar(c.id, exterior, Ordenacao::Arquivo)) {
            auto r = c.novo(u"53"_s, true);
            secao(*r, exterior);
            // Species counts keep the field's own decimals through quantidade, not the cut to
            // cents.
            inteiro(*r, u"CD_ESPEC"_s, especie->codigo());
            quantidade(*r, u"QT_INIC"_s, especie->estoqueInicial());
            quantidade(*r, u"QT_COMPRA"_s, especie->aquisicoes());
            quantidade(*r, u"QT_NASCIM "_s, especie->nascidos());
            quantidade(*r, u"QT_PERDA"_s, especie->consumosPerdas());
            quantidade(*r, u"QT_VENDA"_s, especie->vendas());
            quantidade(*r, u"QT_ESTFINAL"_s, especie->estoqueFinal());
            lista.push_back(std::move(r));
        }
    }
    return lista;
}

ListaRegistros bensRurais(const Contexto& c) {
    ListaRegistros lista;
    for (const bool exterior : Secoes) {
        for (const auto& bem : *c.fachada.bensAR().recuperar(c.id, exterior, Ordenacao::Arquivo)) {
            auto r = c.novo(u"54"_s, true);
            secao(*r, exterior);
            inteiro(*r, u"CD_PAIS"_s, bem->paisBem());
            numeroDoTexto(*r, u"CD_BEMAR"_s, bem->codigo());
            texto(*r, u"TX_BEM"_s, bem->discriminacao());
            valor(*r, u"VR_BEM"_s, bem->valorAnoAtual());
            lista.push_back(std::move(r));
        }
    }
    return lista;
}

ListaRegistros dividasRurais(const Contexto& c) {
    ListaRegistros lista;
    for (const bool exterior : Secoes) {
        for (const auto& divida : *c.fachada.dividasAR().recuperar(c.id, exterior, Ordenacao::Arquivo)) {
            auto r = c.novo(u"55"_s, true);
            secao(*r, exterior);
            texto(*r, u"TX_DIVIDA"_s, divida->discriminacao());
            valor(*r, u"VR_DIVATE"_s, divida->contraidaAnoAnterior());
            valor(*r, u"VR_DIVATU"_s, divida->contraidaAnoAtual());
            valor(*r, u"VR_DIVPAG"_s, divida->pagaAnoAtual());
            lista.push_back(std::move(r));
        }
    }
    return lista;
}

ListaRegistros resultadoRuralPorPais(const Contexto& c) {
    ListaRegistros lista;
    for (const auto& linha : *c.fachada.receitasDespesasExteriorAR().recuperar(c.id, Ordenacao::Arquivo)) {
        auto r = c.novo(u"56"_s, true);
        inteiro(*r, u"CD_PAIS"_s, linha->codigoPais());
        valor(*r, u"RECEITABRUTA"_s, linha->receitaBrutaTotal());
        valor(*r, u"DESPCUSTEIO"_s, linha->despesaCusteioInvestimento());
        // RESORIGINAL is computed here: revenue 5000 less expenses 3200 gives 1800. RESDOLAR is
        // read from the row.
        valor(*r, u"RESORIGINAL"_s,
              static_cast<long double>(linha->receitaBrutaTotal()) - linha->despesaCusteioInvestimento());
        valor(*r, u"RESDOLAR"_s, linha->resultadoDolar());
        lista.push_back(std::move(r));
    }
    return lista;
}

// ---- The receipt block ----

ListaRegistros aberturaRecibo(const Contexto& c) { return um(c.novo(u"HR"_s)); }

ListaRegistros dadosRecibo(const Contexto& c) {
    auto r = c.novo(u"DR"_s);
    const Declaracao& d = c.declaracao;
    // "DR" names its name and branch fields its own way; the rest of the identification matches
    // "16".
    preencherIdentificacao(*r, c, u"NM_NOME "_s, u"NR_AGENCIA "_s);
    valor(*r, u"VR_TOTTRIB"_s, d.totalRendimentosTributaveis());
    valor(*r, u"VR_IMPDEV"_s, d.impostoDevido());
    // Under the above-zero rule, a zero balance falls to the refund branch, which still writes 0.
    preencherSaldo(*r, d, u"VR_IMPREST"_s, PagarAPartirDe::AcimaDeZero);
    valor(*r, u"VR_GCIMPOSTOPAGO"_s, ganhosCapital(c).totalImpostoPago);
    valor(*r, u"VR_VCMOEDAEST"_s, variacaoCambial(c).impostoBens);
    return um(std::move(r));
}

ListaRegistros fechamentoRecibo(const Contexto& c) {
    auto r = c.novo(u"R9"_s);
    // NR_HASH is built as 0; the chained control of "HR", "DR" and "R9" comes from
    // DocumentoAjusteTXT::acrescentarBlocoRecibo.
    inteiro(*r, u"NR_HASH"_s, 0);
    return um(std::move(r));
}

// ---- Which records each model has ----

enum class Modelo { Ambos, Completa, Simplificada };

// One table row holds the record code, the model it belongs to, and the function that builds its
// list.
struct Construtor {
    const char16_t* codigo;
    Modelo modelo;
    std::function<ListaRegistros(const Contexto&)> construir;
};

const std::vector<Construtor>& construtores() {
    // The table is built once, on first use. Each code appears only once, so registros stops at
    // the first match.
    static const std::vector<Construtor> tabela = {
        {u"ZO", Modelo::Ambos, cabecalho},
        {u"16", Modelo::Ambos, identificacao},
        {u"17", Modelo::Simplificada, resumoSimplificada},
        {u"18", Modelo::Simplificada, calculoSimplificada},
        {u"19", Modelo::Completa, outrosDadosCompleta},
        {u"20", Modelo::Completa, calculoCompleta},
        {u"21", Modelo::Completa, [](const Contexto& c) { return rendimentosPJTitular(c, u"21"_s, true); }},
        {u"22", Modelo::Completa, rendimentosPF},
        {u"23", Modelo::Completa, isentos},
        {u"24", Modelo::Completa, exclusivos},
        {u"25", Modelo::Completa, dependentes},
        {u"26", Modelo::Completa, pagamentos},
        {u"27", Modelo::Ambos, bens},
        {u"28", Modelo::Ambos, dividas},
        {u"29", Modelo::Ambos, conjuge},
        {u"30", Modelo::Ambos, inventariante},
        {u"31", Modelo::Simplificada, [](const Contexto& c) { return rendimentosPJTitular(c, u"31"_s, false); }},
        {u"32", Modelo::Ambos, rendimentosPJDependentes},
        {u"33", Modelo::Ambos, [](const Contexto& c) { return rendimentosDependentes(c, u"33"_s, true); }},
        {u"34", Modelo::Ambos, [](const Contexto& c) { return rendimentosDependentes(c, u"34"_s, false); }},
        {u"40", Modelo::Ambos, rendaVariavel},
        {u"50", Modelo::Ambos, imoveisRurais},
        {u"51", Modelo::Ambos, receitasDespesasRurais},
        {u"52", Modelo::Ambos, resultadoRural},
        {u"53", Modelo::Ambos, rebanho},
        {u"54", Modelo::Ambos, bensRurais},
        {u"55", Modelo::Ambos, dividasRurais},
        {u"56", Modelo::Ambos, resultadoRuralPorPais},
        {u"HR", Modelo::Ambos, aberturaRecibo},
        {u"DR", Modelo::Ambos, dadosRecibo},
        {u"R9", Modelo::Ambos, fechamentoRecibo},
    };
    return tabela;
}

} // namespace

FabricaDeclaracaoCentralTXT::FabricaDeclaracaoCentralTXT(FachadaZORB& fachada, Declaracao& declaracao)
    : m_fachada(fachada), m_declaracao(declaracao) {}

ListaRegistros FabricaDeclaracaoCentralTXT::registros(const QString& codigo) {
    // The model is read from the declaration on each call.
    const Modelo modelo = m_declaracao.completa() ? Modelo::Completa : Modelo::Simplificada;
    for (const Construtor& construtor : construtores()) {
        if (codigo != QStringView(construtor.codigo)) {
            continue;
        }
        // A code of the other model gives an empty list, and so does a code that is not in the
        // table.
        if (construtor.modelo != Modelo::Ambos && construtor.modelo != modelo) {
            return {};
        }
        // The CalculoUnico object is held for the whole run of the builder and released when
        // registros returns.
        const Declaracao::CalculoUnico calculo(m_declaracao);
        // The identity comes from the declaration itself, so every builder reads the data of that
        // declaration.
        const Contexto contexto{m_fachada, m_declaracao, m_declaracao.id()};
        return construtor.construir(contexto);
    }
    return {};
}
