/*
 * Builds the records "70" to "78" of the foreign-currency statement for one declaration.
 * `registros` writes the "78" totals first and then walks the four sections in a fixed order:
 * reais, foreign currency, mixed, currency in kind. Each item goes to the `item` overload for its
 * type, which appends its identification, assessments and instalments to one shared
 * `MontagemCambial` list. Every record is stamped with the declaration's CPF. Once all are built,
 * the list is sorted by the per-code keys of `chavesCambial`, so the order in which records are
 * built does not decide their place in the file.
 */
#include "delivery/FabricaGravacaoVCambial.h"

#include "delivery/MontagemRegistrosTXT.h"
#include "fachada/FachadaZORB.h"
#include "model/Ordenacao.h"
#include "model/ganhos/CadastroVariacaoCambial.h"

using namespace Qt::StringLiterals;
using namespace MontagemRegistrosTXT;

namespace {

// CD_ORIGEM of "70" to "74": how the income of the operation was received.
constexpr int OrigemReais = 1;
// Only the mixed origin produces both a "71" and a "73" for the same item.
constexpr int OrigemEstrangeira = 2;
constexpr int OrigemMista = 3;

// The field suffix of an assessment in reais and of one in foreign currency.
const QString SufixoReais = u"_BR"_s;
// Appended to a base field name, e.g. "VR_AQUIS" + "_BR" gives "VR_AQUIS_BR".
const QString SufixoEstrangeira = u"_US"_s;

// Sort keys per record code, built once on first call as a function-local static and then shared.
// Codes with the same key layout reuse one vector.
const ChavesPorCodigo& chavesCambial() {
    static const ChavesPorCodigo chaves = [] {
        // "70", "71" and "73" sort by origin, then item. A reais item 3 (origin 1) therefore comes
        // before a mixed item 3 (origin 3) within each code.
        const std::vector<ChaveOrdem> operacao = {{u"CD_ORIGEM"_s, TipoChave::Numero},
                                                  {u"NR_ITEM"_s, TipoChave::Numero}};
        // Instalments sort by origin, then receipt date, then order number. Two instalments of one
        // operation on the same date are split by NR_ORDEM.
        const std::vector<ChaveOrdem> parcela = {{u"CD_ORIGEM"_s, TipoChave::Numero},
                                                 {u"DT_RECPARC"_s, TipoChave::Data},
                                                 {u"NR_ORDEM"_s, TipoChave::Numero}};
        return ChavesPorCodigo{
            {u"70"_s, operacao},
            {u"71"_s, operacao},
            {u"72"_s, parcela},
            {u"73"_s, operacao},
            {u"74"_s, parcela},
            {u"75"_s, {{u"NR_ITEM"_s, TipoChave::Numero}, {u"DT_DATA"_s, TipoChave::Data}}},
            {u"76"_s,
             {{u"PAIS"_s, TipoChave::Texto},
              {u"NM_MOEDA"_s, TipoChave::Texto},
              {u"NR_ITEM"_s, TipoChave::Numero}}},
            {u"77"_s, {{u"NR_ITEM"_s, TipoChave::Numero}}},
        };
    }();
    return chaves;
}

// The records of one statement, in the order they are built.
class MontagemCambial {
public:
    // The CPF is kept so that `novo` can pass it to every record it creates.
    explicit MontagemCambial(QString cpf) : m_cpf(std::move(cpf)) {}

    // The statement-wide totals become a single "78", the first record appended.
    void totais(const TransportesVariacaoCambial& t) {
        // `novo` returns a reference to the record just appended. Each record's fields are filled
        // in place before the next `novo`.
        TRegistroZORBTXT& r = novo(u"78"_s);
        r.campo(u"VR_BENSISENTO"_s).atribuirDecimal(t.isentoBens);
        r.campo(u"VR_BENSIMPOSTO"_s).atribuirDecimal(t.impostoBens);
        r.campo(u"VR_BENSEXCLUSIVO"_s).atribuirDecimal(t.exclusivoBens);
        r.campo(u"VR_ESPECIEIMPOSTO"_s).atribuirDecimal(t.impostoEspecie);
        r.campo(u"VR_ESPECIEEXCLUSIVO"_s).atribuirDecimal(t.exclusivoEspecie);
    }

    // Origin 1: one "70", one "71" and a "72" for each instalment.
    void item(const VariacaoCambialReais& v) {
        identificacao(OrigemReais, v.numeroItem, v.identificacao);
        apuracaoReal(OrigemReais, v.numeroItem, v);
    }

    // Origin 2: one "70", one "73" and a "74" for each instalment.
    void item(const VariacaoCambialMEstrangeira& v) {
        identificacao(OrigemEstrangeira, v.numeroItem, v.identificacao);
        apuracaoEstrangeira(OrigemEstrangeira, v.numeroItem, v);
    }

    // Both assessments and the consolidated tax carry the operation's own number, so that reading
    // the lines back puts them together again.
    void item(const VariacaoCambialMista& v) {
        // Origin 3 writes the "70" once, then both assessment blocks, each under origin 3.
        identificacao(OrigemMista, v.numeroItem, v.identificacao);
        apuracaoReal(OrigemMista, v.numeroItem, v.apuracaoReal);
        apuracaoEstrangeira(OrigemMista, v.numeroItem, v.apuracaoEstrangeira);
        // One "75" per consolidated-tax line; an empty collection adds none. Its key is item and
        // date only, with no origin.
        for (const ImpostoConsolidadoMistoVC& linha : v.colecaoICM) {
            TRegistroZORBTXT& r = novo(u"75"_s);
            r.campo(u"NR_ITEM"_s).atribuirInteiro(v.numeroItem);
            r.campo(u"DT_DATA"_s).atribuirData(linha.data);
            r.campo(u"VR_IMP_DEVIDO_1"_s).atribuirDecimal(linha.imposto1);
            r.campo(u"VR_IMP_DEVIDO_2"_s).atribuirDecimal(linha.imposto2);
            r.campo(u"VR_IMP_CONSOLID"_s).atribuirDecimal(linha.impostoConsolidado);
        }
    }

    // One "76" per sale of the currency, then its "77".
    void item(const Especie& e) {
        // The country and currency names repeat on every "76", because they lead its sort key. An
        // empty sales collection adds no "76", but the "77" below is still written.
        for (const CustoAlienacaoEspecie& venda : e.colecaoCAE) {
            TRegistroZORBTXT& r = novo(u"76"_s);
            atribuirTextoCortado(r.campo(u"PAIS"_s), e.nomePais);
            atribuirTextoCortado(r.campo(u"NM_MOEDA"_s), e.nomeMoeda);
            // Each "76" takes the sale's own number; the "77" takes the currency item's number.
            r.campo(u"NR_ITEM"_s).atribuirInteiro(venda.numeroItem);
            atribuirTextoCortado(r.campo(u"NM_ADQUIR"_s), venda.nomeAdquirente);
            atribuirTextoCortado(r.campo(u"NR_ADQUIR"_s), venda.adquirente);
            r.campo(u"DTA_ALIEN"_s).atribuirData(venda.dataAlienacao);
            r.campo(u"VR_ALIEN"_s).atribuirDecimal(venda.alienacao);
            r.campo(u"NR_QUANTIDADE"_s).atribuirDecimal(venda.quantidadeAlienada);
            r.campo(u"VR_CUSTO"_s).atribuirDecimal(venda.custo);
            r.campo(u"VR_CUSTOTOTAQUIS"_s).atribuirDecimal(venda.custoTotal);
            r.campo(u"VR_GANHOCAPITAL"_s).atribuirDecimal(venda.ganhoCapital);
        }
        TRegistroZORBTXT& r = novo(u"77"_s);
        r.campo(u"NR_ITEM"_s).atribuirInteiro(e.numeroItem);
        atribuirTextoCortado(r.campo(u"NM_MOEDA"_s), e.nomeMoeda);
        r.campo(u"VR_GANHOCAPITAL"_s).atribuirDecimal(e.ganhoCapital);
        r.campo(u"VR_IMPOSTO"_s).atribuirDecimal(e.imposto);
    }

    // Returned by reference so that `registros` can sort the list in place and then move it out.
    ListaRegistros& lista() { return m_lista; }

private:
    // Every record is created through here, so each one carries the CPF.
    TRegistroZORBTXT& novo(const QString& codigo) { return novoRegistro(m_lista, codigo, m_cpf); }

    // CD_ORIGEM and NR_ITEM are the leading sort keys of "70" to "74", so every record of an
    // operation gets them here.
    TRegistroZORBTXT& novoDaOperacao(const QString& codigo, int origem, int item) {
        TRegistroZORBTXT& r = novo(codigo);
        r.campo(u"CD_ORIGEM"_s).atribuirInteiro(origem);
        r.campo(u"NR_ITEM"_s).atribuirInteiro(item);
        return r;
    }

    // "70".
    void identificacao(int origem, int item, const IdentificacaoVC& id) {
        // NR_ADQUIR is written as text.
        TRegistroZORBTXT& r = novoDaOperacao(u"70"_s, origem, item);
        atribuirTextoCortado(r.campo(u"NM_ADQUIR"_s), id.nomeAdquirente);
        atribuirTextoCortado(r.campo(u"NR_ADQUIR"_s), id.numeroAdquirente);
        atribuirTextoCortado(r.campo(u"NM_DESCRICAO"_s), id.descricaoBem);
        atribuirTextoCortado(r.campo(u"NM_ENDERECO"_s), id.enderecoBem);
        atribuirTextoCortado(r.campo(u"TX_OPER"_s), id.descricaoOperacao);
        r.campo(u"DT_AQUIS"_s).atribuirData(id.dataAquisicao);
        r.campo(u"DT_ALIEN"_s).atribuirData(id.dataAlienacao);
        r.campo(u"IN_PRESTACAO"_s).atribuirLogico(id.indicadorPrestacao);
    }

    // The amounts "71" and "73" share, their names ending in the assessment's suffix.
    static void valoresApuracao(TRegistroZORBTXT& r, const QString& sufixo, const ApuracaoVC& a) {
        r.campo(u"VR_AQUIS"_s + sufixo).atribuirDecimal(a.aquisicao);
        r.campo(u"VR_ALIEN"_s + sufixo).atribuirDecimal(a.alienacao);
        r.campo(u"VR_RECTOTPARCEL"_s + sufixo).atribuirDecimal(a.totalRecebidoParcelas);
        r.campo(u"VR_CUSTOTPARCEL"_s + sufixo).atribuirDecimal(a.totalCustoParcelas);
        r.campo(u"VR_GANHO1"_s + sufixo).atribuirDecimal(a.ganhoCapital1);
        r.campo(u"VR_TOTREDUCAO"_s + sufixo).atribuirDecimal(a.totalReducao);
        r.campo(u"VR_GANHO2"_s + sufixo).atribuirDecimal(a.ganhoCapital2);
        r.campo(u"VR_TOTIMPDEV"_s + sufixo).atribuirDecimal(a.totalImpostoDevido);
        r.campo(u"VR_TOTIMPPAGO"_s + sufixo).atribuirDecimal(a.totalImpostoPago);
    }

    // The amounts "72" and "74" share; each writes its gain 1 in its own way.
    TRegistroZORBTXT& novaParcela(const QString& codigo, int origem, int item, const QString& sufixo,
                                  const PrazoVC& p) {
        // DT_RECPARC and NR_ORDEM complete the instalment sort key that follows origin and item.
        TRegistroZORBTXT& r = novoDaOperacao(codigo, origem, item);
        r.campo(u"DT_RECPARC"_s).atribuirData(p.dataRecebimentoParcela);
        r.campo(u"NR_ORDEM"_s).atribuirInteiro(p.numeroOrdem);
        r.campo(u"VR_RECPARC"_s + sufixo).atribuirDecimal(p.recebidoParcela);
        r.campo(u"VR_CUSTPARC"_s + sufixo).atribuirDecimal(p.custoParcela);
        r.campo(u"VR_REDPARC"_s + sufixo).atribuirDecimal(p.reducaoParcela);
        r.campo(u"VR_GC2PARC"_s + sufixo).atribuirDecimal(p.ganhoCapital2Parcela);
        r.campo(u"VR_IMPDEVPARC"_s + sufixo).atribuirDecimal(p.impostoDevidoParcela);
        r.campo(u"VR_IMPPAGPARC"_s + sufixo).atribuirDecimal(p.impostoPagoParcela);
        return r;
    }

    // "71" and one "72" per instalment.
    void apuracaoReal(int origem, int item, const ApuracaoVCReal& a) {
        // The "71" alone carries the adjustment fields, whose names end in "_BR" directly rather
        // than through `SufixoReais`.
        TRegistroZORBTXT& r = novoDaOperacao(u"71"_s, origem, item);
        r.campo(u"IN_PARCELA"_s).atribuirLogico(a.indUltimaParcela);
        r.campo(u"DT_ULTPARCELA"_s).atribuirData(a.dataUltimaParcela);
        valoresApuracao(r, SufixoReais, a);
        r.campo(u"VR_GANHO3AJ_BR"_s).atribuirDecimal(a.ganhoCapital3);
        r.campo(u"VR_REDUCAOAJ_BR"_s).atribuirDecimal(a.reducaoAjuste);
        r.campo(u"VR_GANHO4AJ_BR"_s).atribuirDecimal(a.ganhoCapital4);
        r.campo(u"VR_IMPTOTALAJ_BR"_s).atribuirDecimal(a.impostoAjuste);
        r.campo(u"VR_SALDOIMPAJ_BR"_s).atribuirDecimal(a.saldoImpostoAjuste);
        r.campo(u"VR_TOTIMPPGAJ_BR"_s).atribuirDecimal(a.impostoPagoAjuste);
        r.campo(u"IN_AJUSTEHABILITADA"_s).atribuirLogico(a.indFichaAjuste);
        // The per-instalment gain 1 is set on the returned record, since its field name differs
        // between "72" and "74".
        for (const PrazoVC& p : a.colecaoPrazoVCReal) {
            TRegistroZORBTXT& parcela = novaParcela(u"72"_s, origem, item, SufixoReais, p);
            parcela.campo(u"VR_GC1PARC_BR"_s).atribuirDecimal(p.ganhoCapital1Parcela);
        }
    }

    // "73" and one "74" per instalment.
    void apuracaoEstrangeira(int origem, int item, const ApuracaoVCEstrangeira& a) {
        // The "73" carries the spot rate and the gain 1 in reais besides the shared amounts.
        TRegistroZORBTXT& r = novoDaOperacao(u"73"_s, origem, item);
        valoresApuracao(r, SufixoEstrangeira, a);
        r.campo(u"VR_COTACAOVISTA_US"_s).atribuirDecimal(a.cotacaoVista);
        r.campo(u"VR_GANHO1REAL_US"_s).atribuirDecimal(a.ganhoCapital1Reais);
        r.campo(u"APURACAO_FILLER"_s).atribuirDecimal(a.ganhoCapital3);
        for (const PrazoVCEstrangeira& p : a.colecaoPrazoVCE) {
            // A "74" has three extra fields: gain 1 in the currency, the dollar rate and gain 1 in
            // reais.
            TRegistroZORBTXT& parcela = novaParcela(u"74"_s, origem, item, SufixoEstrangeira, p);
            parcela.campo(u"VR_GC1USPARC_US"_s).atribuirDecimal(p.ganhoCapital1Parcela);
            parcela.campo(u"VR_COTACAO_US"_s).atribuirDecimal(p.cotacaoDolar);
            parcela.campo(u"VR_GC1BRPARC_US"_s).atribuirDecimal(p.ganhoCapital1Real);
        }
    }

    QString m_cpf;
    ListaRegistros m_lista;
};

// The records of every item of one section of the statement, in list order.
template <class D> void montarSecao(FachadaZORB& fachada, const IdDeclaracao& id, MontagemCambial& montagem) {
    // `recuperar` gives a collection of pointers to the section's items for the declaration.
    const auto itens = fachada.demonstrativo<D>().recuperar(id, Ordenacao::Atual);
    for (const auto& item : *itens) {
        // The overload is chosen by the item type the section holds.
        montagem.item(*item);
    }
}

} // namespace

FabricaGravacaoVCambial::FabricaGravacaoVCambial(FachadaZORB& fachada, const IdDeclaracao& id)
    : m_fachada(fachada), m_id(id) {}

// Data is checked through the foreign-currency registry, before anything is built.
ListaRegistros FabricaGravacaoVCambial::registros() {
    CadastroVariacaoCambial& cambial = m_fachada.variacaoCambial();
    if (!cambial.possuiDados(m_id)) {
        // An empty list, so the caller writes no records of this statement.
        return {};
    }
    MontagemCambial montagem(m_id.cpf());
    // The totals are written before any item.
    montagem.totais(cambial.transportesVariacaoCambial(m_id));
    montarSecao<FichaVariacaoReais>(m_fachada, m_id, montagem);
    montarSecao<FichaVariacaoEstrangeira>(m_fachada, m_id, montagem);
    montarSecao<FichaVariacaoMista>(m_fachada, m_id, montagem);
    montarSecao<FichaVariacaoEspecie>(m_fachada, m_id, montagem);
    // Sorting runs after all four sections are built, so their build order does not decide the
    // file order.
    ordenar(montagem.lista(), chavesCambial());
    // The member list is moved out, since `montagem` ends here.
    return std::move(montagem.lista());
}
