/*
 * Builds the capital-gains records "60" to "67" of one declaration for the delivery file.
 * registros first checks that the statement has data, then walks its three sections (real estate,
 * movable goods, shareholdings) through montarSecao. Each asset goes to MontagemGanhos::bem, which
 * appends its identification, sale, complements and, for a sale in instalments, twelve monthly
 * records to one shared list stamped with the declaration's CPF. The totals "67" come last, and
 * the list is then sorted by the keys in chavesGanhos, so the order of building need not match the
 * order written.
 */
#include "delivery/FabricaGanhoCapital.h"

#include "delivery/MontagemRegistrosTXT.h"
#include "fachada/FachadaZORB.h"
#include "model/Ordenacao.h"
#include "model/ganhos/CadastroGanhosCapital.h"

using namespace Qt::StringLiterals;
using namespace MontagemRegistrosTXT;

namespace {

// CD_NATUR of "63" and "66": the kind of asset sold.
constexpr int NaturezaImovel = 1;
constexpr int NaturezaMovel = 2;
constexpr int NaturezaParticipacao = 3;

// A sale in instalments writes one "66" per month of the year.
constexpr int MesesPrazo = 12;

// Sort keys per code, compared as numbers. For example, every "66" orders by CD_NATUR, then
// NR_ITEM, then NR_MES, so the twelve months of one asset stay together and in month order. The
// static table is built once, on the first call.
const ChavesPorCodigo& chavesGanhos() {
    static const ChavesPorCodigo chaves = {
        {u"60"_s, {{u"NR_ITEM"_s, TipoChave::Numero}}},
        {u"61"_s, {{u"NR_ITEM"_s, TipoChave::Numero}}},
        {u"62"_s, {{u"NR_ITEM"_s, TipoChave::Numero}}},
        {u"63"_s, {{u"CD_NATUR"_s, TipoChave::Numero}, {u"NR_ITEM"_s, TipoChave::Numero}}},
        {u"64"_s, {{u"NR_ITEM"_s, TipoChave::Numero}}},
        {u"65"_s, {{u"NR_ITEM"_s, TipoChave::Numero}}},
        {u"66"_s,
         {{u"CD_NATUR"_s, TipoChave::Numero},
          {u"NR_ITEM"_s, TipoChave::Numero},
          {u"NR_MES"_s, TipoChave::Numero}}},
    };
    return chaves;
}

// The records of one statement, in the order they are built.
class MontagemGanhos {
public:
    // Every record this assembly creates carries this CPF.
    explicit MontagemGanhos(QString cpf) : m_cpf(std::move(cpf)) {}

    // The asset's own record ("60", "61" or "62"), its sale "63", what belongs to its kind ("64" or
    // "65") and, when sold in instalments, its twelve "66".
    template <class Bem> void bem(int natureza, const Bem& b) {
        // The overloads of identificacao and complementos are chosen by the static type of Bem.
        // Each Bem must also convert to BemGanhoCapital for alienacao and prazos.
        identificacao(b);
        alienacao(natureza, b);
        complementos(b);
        // When the flag is false, no "66" is written, even if the asset holds instalment rows.
        if (b.indAlienacaoPrazo) {
            prazos(natureza, b);
        }
    }

    // One "67" per statement, written from the transported totals after all sections.
    void totais(const TransportesGanhoCapital& t) {
        TRegistroZORBTXT& r = novo(u"67"_s);
        r.campo(u"VR_EXCLUSIVO"_s).atribuirDecimal(t.totalExclusivo);
        r.campo(u"VR_PEQUENO"_s).atribuirDecimal(t.totalPequenoValor);
        r.campo(u"VR_UNICOIMOVEL"_s).atribuirDecimal(t.totalUnicoImovel);
        r.campo(u"VR_REDUCAO"_s).atribuirDecimal(t.totalReducao);
        r.campo(u"VR_IMPOSTOPAGO"_s).atribuirDecimal(t.totalImpostoPago);
    }

    // This is a mutable reference, so registros can sort the list in place and move it out. The
    // assembly is not used after that.
    ListaRegistros& lista() { return m_lista; }

private:
    // novoRegistro creates the record in m_lista with the CPF. Callers fill it through the
    // returned reference before asking for the next one.
    TRegistroZORBTXT& novo(const QString& codigo) { return novoRegistro(m_lista, codigo, m_cpf); }

    // What "60" and "61" share.
    TRegistroZORBTXT& identificacaoComum(const QString& codigo, const BemComumImovelMovelGanhoCapital& b) {
        // The record is returned so that "60" can add its own fields after the shared ones.
        TRegistroZORBTXT& r = novo(codigo);
        r.campo(u"NR_ITEM"_s).atribuirInteiro(b.numeroItem);
        atribuirTextoCortado(r.campo(u"TX_BEM"_s), b.descricaoBem);
        r.campo(u"DT_AQUIS"_s).atribuirData(b.dataAquisicao);
        atribuirTextoCortado(r.campo(u"TX_OPER"_s), b.descricaoOperacao);
        return r;
    }

    void identificacao(const BemImovelGanhoCapital& b) {
        // On top of the shared fields, "60" adds the address, the exchange cost, results 2 and 3,
        // and the reduction indicators.
        TRegistroZORBTXT& r = identificacaoComum(u"60"_s, b);
        atribuirTextoCortado(r.campo(u"NM_LOGRA"_s), b.enderecoLogradouro);
        atribuirTextoCortado(r.campo(u"NR_NUMERO"_s), b.enderecoNumero);
        atribuirTextoCortado(r.campo(u"NM_COMPLEM"_s), b.enderecoComplemento);
        atribuirTextoCortado(r.campo(u"NM_BAIRRO"_s), b.enderecoBairro);
        atribuirTextoCortado(r.campo(u"NR_CEP"_s), b.enderecoCEP);
        atribuirTextoCortado(r.campo(u"NM_MUNICIP"_s), b.enderecoMunicipio);
        atribuirTextoCortado(r.campo(u"SG_UF"_s), b.enderecoUF);
        r.campo(u"VR_CUSTPERMUTA"_s).atribuirDecimal(b.custoPermuta);
        r.campo(u"VR_RESULTADO2"_s).atribuirDecimal(b.resultado2);
        r.campo(u"VR_RESULTADO3"_s).atribuirDecimal(b.resultado3);
        r.campo(u"IN_AMPLREFORMA"_s).atribuirLogico(b.indRedAmpliacaoReforma);
        r.campo(u"IN_AQUISPARC"_s).atribuirLogico(b.indRedAquisParcelada);
        r.campo(u"IN_PROPOUTROIMOV"_s).atribuirLogico(b.indPropriedadeOutroImov);
        r.campo(u"IN_OUTRAALIEN"_s).atribuirLogico(b.indOutraAlienacao);
        r.campo(u"IN_UNICO"_s).atribuirLogico(b.indUnicoImovel);
        r.campo(u"IN_FICHAREDUCAO"_s).atribuirLogico(b.indFichaReducao);
    }

    // "61" has only the shared fields.
    void identificacao(const BemMovelGanhoCapital& b) { identificacaoComum(u"61"_s, b); }

    void identificacao(const BemParticipacaoSocietariaGanhoCapital& b) {
        // "62" does not use identificacaoComum, because a shareholding is identified by its
        // company rather than by a description and acquisition date.
        TRegistroZORBTXT& r = novo(u"62"_s);
        r.campo(u"NR_ITEM"_s).atribuirInteiro(b.numeroItem);
        atribuirTextoCortado(r.campo(u"NM_SOC"_s), b.nomeSociedade);
        atribuirTextoCortado(r.campo(u"NR_SOC"_s), b.cnpjSociedade);
        atribuirTextoCortado(r.campo(u"NM_CIDADE"_s), b.cidadeSociedade);
        atribuirTextoCortado(r.campo(u"SG_UF"_s), b.siglaUF);
        r.campo(u"IN_CUSTO"_s).atribuirLogico(b.indFichaCusto);
    }

    // "63": the sale, the same for every kind of asset.
    void alienacao(int natureza, const BemGanhoCapital& b) {
        // The nature comes from the section being built (1, 2 or 3), not from the asset itself.
        TRegistroZORBTXT& r = novo(u"63"_s);
        r.campo(u"CD_NATUR"_s).atribuirInteiro(natureza);
        r.campo(u"NR_ITEM"_s).atribuirInteiro(b.numeroItem);
        atribuirTextoCortado(r.campo(u"NM_ADQUIR"_s), b.nomeAdquirente);
        atribuirTextoCortado(r.campo(u"NR_ADQUIR"_s), b.cgcCpfAdquirente);
        r.campo(u"DT_ALIEN"_s).atribuirData(b.dataAlienacao);
        r.campo(u"IN_PRAZO"_s).atribuirLogico(b.indAlienacaoPrazo);
        r.campo(u"VR_ALIEN"_s).atribuirDecimal(b.alienacao);
        r.campo(u"VR_CUSTO"_s).atribuirDecimal(b.custo);
        r.campo(u"VR_RESULTADO1"_s).atribuirDecimal(b.resultado1);
        r.campo(u"VR_GANHODECAPITAL"_s).atribuirDecimal(b.ganhoCapital);
        r.campo(u"VR_IMPOSTODEVIDO"_s).atribuirDecimal(b.impostoDevido);
        r.campo(u"VR_IMPOSTOPAGO"_s).atribuirDecimal(b.impostoPago);
        r.campo(u"VR_ISENTO"_s).atribuirDecimal(b.isento);
        r.campo(u"VR_EXCLUSIVO"_s).atribuirDecimal(b.exclusivo);
        r.campo(u"IN_FICHAIDENT"_s).atribuirLogico(b.indFichaIdentif);
        r.campo(u"IN_FICHACALCULO"_s).atribuirLogico(b.indFichaCalculo);
        r.campo(u"IN_FICHAPRAZO"_s).atribuirLogico(b.indFichaPrazo);
        r.campo(u"IN_FICHAAPURACAO"_s).atribuirLogico(b.indFichaApuracao);
        r.campo(u"IN_CONJBENSBAIXOVALOR"_s).atribuirLogico(b.indConjuntoBensBaixoVlr);
        r.campo(u"IN_BEMISENTOPEQVLR"_s).atribuirLogico(b.indBemIsentoPeqValor);
    }

    // "64": one per reduction of the gain on real estate.
    void complementos(const BemImovelGanhoCapital& b) {
        // With no reductions, the asset writes no "64".
        for (const ReducaoImovelGanhoCapital& reducao : b.colecaoReducao) {
            TRegistroZORBTXT& r = novo(u"64"_s);
            r.campo(u"NR_ITEM"_s).atribuirInteiro(b.numeroItem);
            r.campo(u"PC_REDUCAO"_s).atribuirDecimal(reducao.percentualReducao);
            r.campo(u"VR_REDUCAO"_s).atribuirDecimal(reducao.reducao);
            atribuirTextoCortado(r.campo(u"NR_ANO"_s), reducao.ano);
            r.campo(u"VR_PARCELA"_s).atribuirDecimal(reducao.parcela);
            r.campo(u"PC_COEF"_s).atribuirDecimal(reducao.coeficienteCusto);
            r.campo(u"VR_PASRED"_s).atribuirDecimal(reducao.passivelReducao);
        }
    }

    // Movable goods have no complement record.
    void complementos(const BemMovelGanhoCapital&) {}

    // "65": one per acquisition cost of a kind of share.
    void complementos(const BemParticipacaoSocietariaGanhoCapital& b) {
        // With no acquisition costs, the asset writes no "65".
        for (const CustoAquisicaoParticipacaoSocietaria& custo : b.colecaoCAGC) {
            TRegistroZORBTXT& r = novo(u"65"_s);
            r.campo(u"NR_ITEM"_s).atribuirInteiro(b.numeroItem);
            r.campo(u"CD_ESPECIE"_s).atribuirInteiro(custo.codigoEspecie);
            atribuirTextoCortado(r.campo(u"TX_ESPECIE"_s), custo.descricaoEspecie);
            r.campo(u"QT_ALIEN"_s).atribuirInteiro(custo.quantidadeAlienada);
            r.campo(u"VR_PONDER"_s).atribuirDecimal(custo.valorPonderado);
            r.campo(u"VR_CUSTO"_s).atribuirDecimal(custo.valorCusto);
        }
    }

    // "66": the twelve months of a sale in instalments, in order.
    void prazos(int natureza, const BemGanhoCapital& b) {
        // Exactly twelve records are written, whatever the number of rows in colecaoCPGC.
        for (int mes = 1; mes <= MesesPrazo; ++mes) {
            const CalculoPrazoGanhoCapital linha = linhaDoMes(b.colecaoCPGC, mes);
            TRegistroZORBTXT& r = novo(u"66"_s);
            r.campo(u"CD_NATUR"_s).atribuirInteiro(natureza);
            r.campo(u"NR_ITEM"_s).atribuirInteiro(b.numeroItem);
            r.campo(u"NR_MES"_s).atribuirInteiro(mes);
            r.campo(u"VR_RECEB"_s).atribuirDecimal(linha.recebido);
            r.campo(u"PC_DIFER"_s).atribuirDecimal(linha.percentDiferimento);
            r.campo(u"VR_GANHO"_s).atribuirDecimal(linha.ganhoCapital);
            r.campo(u"VR_IMPDEV"_s).atribuirDecimal(linha.impostoDevido);
            r.campo(u"VR_IMPPAGO"_s).atribuirDecimal(linha.impostoPago);
        }
    }

    // The row of a month: the one that names it; else the row in the month's position when that row
    // names no month of the year; else nothing received (a statement may keep only the months with
    // receipts).
    static CalculoPrazoGanhoCapital linhaDoMes(const std::vector<CalculoPrazoGanhoCapital>& linhas, int mes) {
        // The first row that names the month wins, and later rows naming the same month are
        // ignored.
        for (const CalculoPrazoGanhoCapital& linha : linhas) {
            if (linha.mesRecebimento == mes) {
                return linha;
            }
        }
        // Positional fallback, traced for rows whose months are {0, 0}: month 2 finds no row by
        // name and takes rows[1]. Month 3 is past the end and gets an empty row. If rows[1] named
        // month 5 instead, month 2 would get an empty row, and month 5 would take that row by
        // name.
        const auto posicao = static_cast<std::size_t>(mes - 1);
        if (posicao < linhas.size() &&
            (linhas[posicao].mesRecebimento < 1 || linhas[posicao].mesRecebimento > MesesPrazo)) {
            return linhas[posicao];
        }
        // A default-constructed row, standing for a month with nothing received.
        return CalculoPrazoGanhoCapital();
    }

    QString m_cpf;
    ListaRegistros m_lista;
};

// The records of every asset of one section of the statement, in list order.
template <class D>
void montarSecao(FachadaZORB& fachada, const IdDeclaracao& id, int natureza, MontagemGanhos& montagem) {
    // The assets come back in Ordenacao::Atual order, and both the container and each item are
    // dereferenced.
    const auto bens = fachada.demonstrativo<D>().recuperar(id, Ordenacao::Atual);
    for (const auto& bem : *bens) {
        montagem.bem(natureza, *bem);
    }
}

} // namespace

// Only references are kept, so the facade must outlive the factory.
FabricaGanhoCapital::FabricaGanhoCapital(FachadaZORB& fachada, const IdDeclaracao& id)
    : m_fachada(fachada), m_id(id) {}

ListaRegistros FabricaGanhoCapital::registros() {
    CadastroGanhosCapital& ganhos = m_fachada.ganhosCapital();
    // A statement without data yields no records at all, not even "67".
    if (!ganhos.possuiDados(m_id)) {
        return {};
    }
    MontagemGanhos montagem(m_id.cpf());
    // The order of the sections sets CD_NATUR to 1, 2 and 3; the final sort orders records by that
    // key.
    montarSecao<FichaGanhoImoveis>(m_fachada, m_id, NaturezaImovel, montagem);
    montarSecao<FichaGanhoMoveis>(m_fachada, m_id, NaturezaMovel, montagem);
    montarSecao<FichaGanhoParticipacoes>(m_fachada, m_id, NaturezaParticipacao, montagem);
    // The totals are read from the same statement store that was checked for data.
    montagem.totais(ganhos.transportesGanhoCapital(m_id));
    // This sort replaces the building order with the key order, per code, of chavesGanhos.
    ordenar(montagem.lista(), chavesGanhos());
    // The list is moved out, which leaves the assembly's list unspecified; the assembly is
    // discarded on return.
    return std::move(montagem.lista());
}
