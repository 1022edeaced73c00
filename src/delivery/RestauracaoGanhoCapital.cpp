/*
 * Rebuilds the capital-gains statement from the records "60" to "67". Each asset record becomes a
 * new ficha item, filled through a table that binds record fields to members. The item is then
 * completed by the loose records "63" to "66" that carry its item number. Complementos holds those
 * loose records and hands each one out at most once, so the order of the sections (properties,
 * movables, holdings) decides which asset gets a record when item numbers repeat. The totals "67"
 * go back right after the statement is cleared, before any section.
 */
#include "delivery/RestauracaoGanhoCapital.h"

#include "fachada/FachadaZORB.h"
#include "model/IRepositorioLista.h"
#include "model/ganhos/CadastroGanhosCapital.h"

#include <map>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using LeituraRegistrosTXT::Ligacoes;

namespace {

// CD_NATUR of "63" and "66": the kind of asset sold.
constexpr int NaturezaImovel = 1;
// Only "63" and "66" are matched on the kind; "64" and "65" are matched on the item number alone,
// because restaurar passes std::nullopt for them.
constexpr int NaturezaMovel = 2;
constexpr int NaturezaParticipacao = 3;

// ---- The fields of each record, as FabricaGanhoCapital fills them ----

// What "60" and "61" share.
const Ligacoes<BemComumImovelMovelGanhoCapital>& bemComum() {
    using B = BemComumImovelMovelGanhoCapital;
    // Each table is a function-local static, built on the first call and reused afterwards. This
    // one is applied to both "60" and "61", and its NR_ITEM is the number restaurarSecao later
    // uses to match completing records.
    static const auto t = Ligacoes<B>()
                              .inteiro(u"NR_ITEM", &B::numeroItem)
                              .texto(u"TX_BEM", &B::descricaoBem)
                              .data(u"DT_AQUIS", &B::dataAquisicao)
                              .texto(u"TX_OPER", &B::descricaoOperacao);
    return t;
}

// Holds only what a "60" has beyond bemComum; it is applied after bemComum on the same asset.
const Ligacoes<BemImovelGanhoCapital>& imovel60() {
    using B = BemImovelGanhoCapital;
    static const auto t = Ligacoes<B>()
                              .texto(u"NM_LOGRA", &B::enderecoLogradouro)
                              .texto(u"NR_NUMERO", &B::enderecoNumero)
                              .texto(u"NM_COMPLEM", &B::enderecoComplemento)
                              .texto(u"NM_BAIRRO", &B::enderecoBairro)
                              .texto(u"NR_CEP", &B::enderecoCEP)
                              .texto(u"NM_MUNICIP", &B::enderecoMunicipio)
                              .texto(u"SG_UF", &B::enderecoUF)
                              .decimal(u"VR_CUSTPERMUTA", &B::custoPermuta)
                              .decimal(u"VR_RESULTADO2", &B::resultado2)
                              .decimal(u"VR_RESULTADO3", &B::resultado3)
                              .logico(u"IN_AMPLREFORMA", &B::indRedAmpliacaoReforma)
                              .logico(u"IN_AQUISPARC", &B::indRedAquisParcelada)
                              .logico(u"IN_PROPOUTROIMOV", &B::indPropriedadeOutroImov)
                              .logico(u"IN_OUTRAALIEN", &B::indOutraAlienacao)
                              .logico(u"IN_UNICO", &B::indUnicoImovel)
                              .logico(u"IN_FICHAREDUCAO", &B::indFichaReducao);
    return t;
}

// A "62" gets no bemComum, so its own item number must be bound here, or restaurarSecao would
// match its records on a default number.
const Ligacoes<BemParticipacaoSocietariaGanhoCapital>& participacao62() {
    using B = BemParticipacaoSocietariaGanhoCapital;
    static const auto t = Ligacoes<B>()
                              .inteiro(u"NR_ITEM", &B::numeroItem)
                              .texto(u"NM_SOC", &B::nomeSociedade)
                              .texto(u"NR_SOC", &B::cnpjSociedade)
                              .texto(u"NM_CIDADE", &B::cidadeSociedade)
                              .texto(u"SG_UF", &B::siglaUF)
                              .logico(u"IN_CUSTO", &B::indFichaCusto);
    return t;
}

// Applied straight onto the section's asset rather than into a list, so the sale's fields end up
// on the asset itself.
const Ligacoes<BemGanhoCapital>& alienacao63() {
    using B = BemGanhoCapital;
    static const auto t = Ligacoes<B>()
                              .texto(u"NM_ADQUIR", &B::nomeAdquirente)
                              .texto(u"NR_ADQUIR", &B::cgcCpfAdquirente)
                              .data(u"DT_ALIEN", &B::dataAlienacao)
                              .logico(u"IN_PRAZO", &B::indAlienacaoPrazo)
                              .decimal(u"VR_ALIEN", &B::alienacao)
                              .decimal(u"VR_CUSTO", &B::custo)
                              .decimal(u"VR_RESULTADO1", &B::resultado1)
                              .decimal(u"VR_GANHODECAPITAL", &B::ganhoCapital)
                              .decimal(u"VR_IMPOSTODEVIDO", &B::impostoDevido)
                              .decimal(u"VR_IMPOSTOPAGO", &B::impostoPago)
                              .decimal(u"VR_ISENTO", &B::isento)
                              .decimal(u"VR_EXCLUSIVO", &B::exclusivo)
                              .logico(u"IN_FICHAIDENT", &B::indFichaIdentif)
                              .logico(u"IN_FICHACALCULO", &B::indFichaCalculo)
                              .logico(u"IN_FICHAPRAZO", &B::indFichaPrazo)
                              .logico(u"IN_FICHAAPURACAO", &B::indFichaApuracao)
                              .logico(u"IN_CONJBENSBAIXOVALOR", &B::indConjuntoBensBaixoVlr)
                              .logico(u"IN_BEMISENTOPEQVLR", &B::indBemIsentoPeqValor);
    return t;
}

// One element of a property's reduction list per "64" record.
const Ligacoes<ReducaoImovelGanhoCapital>& reducao64() {
    using R = ReducaoImovelGanhoCapital;
    static const auto t = Ligacoes<R>()
                              .decimal(u"PC_REDUCAO", &R::percentualReducao)
                              .decimal(u"VR_REDUCAO", &R::reducao)
                              .texto(u"NR_ANO", &R::ano)
                              .decimal(u"VR_PARCELA", &R::parcela)
                              .decimal(u"PC_COEF", &R::coeficienteCusto)
                              .decimal(u"VR_PASRED", &R::passivelReducao);
    return t;
}

// One element of a holding's acquisition-cost list per "65" record.
const Ligacoes<CustoAquisicaoParticipacaoSocietaria>& custo65() {
    using C = CustoAquisicaoParticipacaoSocietaria;
    static const auto t = Ligacoes<C>()
                              .inteiro(u"CD_ESPECIE", &C::codigoEspecie)
                              .texto(u"TX_ESPECIE", &C::descricaoEspecie)
                              .inteiro(u"QT_ALIEN", &C::quantidadeAlienada)
                              .decimal(u"VR_PONDER", &C::valorPonderado)
                              .decimal(u"VR_CUSTO", &C::valorCusto);
    return t;
}

// One element of an asset's instalment list per "66" record.
const Ligacoes<CalculoPrazoGanhoCapital>& prazo66() {
    using P = CalculoPrazoGanhoCapital;
    static const auto t = Ligacoes<P>()
                              .inteiro(u"NR_MES", &P::mesRecebimento)
                              .decimal(u"VR_RECEB", &P::recebido)
                              .decimal(u"PC_DIFER", &P::percentDiferimento)
                              .decimal(u"VR_GANHO", &P::ganhoCapital)
                              .decimal(u"VR_IMPDEV", &P::impostoDevido)
                              .decimal(u"VR_IMPPAGO", &P::impostoPago);
    return t;
}

// The statement-wide totals, applied once from the first "67".
const Ligacoes<TransportesGanhoCapital>& totais67() {
    using T = TransportesGanhoCapital;
    static const auto t = Ligacoes<T>()
                              .decimal(u"VR_EXCLUSIVO", &T::totalExclusivo)
                              .decimal(u"VR_PEQUENO", &T::totalPequenoValor)
                              .decimal(u"VR_UNICOIMOVEL", &T::totalUnicoImovel)
                              .decimal(u"VR_REDUCAO", &T::totalReducao)
                              .decimal(u"VR_IMPOSTOPAGO", &T::totalImpostoPago);
    return t;
}

// ---- The records that complete an asset ----

// The records "63" to "66" not yet given to an asset, in file order.
class Complementos {
public:
    // Stores pointers only; the records stay owned by registros, which must outlive this object. A
    // code with no records still gets an empty list.
    explicit Complementos(const LeituraRegistrosTXT::RegistrosLidos& registros) {
        for (const QString& codigo : {u"63"_s, u"64"_s, u"65"_s, u"66"_s}) {
            auto& livres = m_livres[codigo];
            for (const auto& r : registros.doTipo(codigo)) {
                livres.push_back(r.get());
            }
        }
    }

    // Takes out the records of the code with the item number (and the kind, for a record that has
    // it): all of them, or only the first.
    std::vector<const TRegistroZORBTXT*> tomar(const QString& codigo, int item, std::optional<int> natureza,
                                               bool somenteOPrimeiro = false) {
        // NR_ITEM is parsed again for every candidate, and CD_NATUR only when a kind is given.
        // Example: free "63" records for items 2, 5 and 2, in that order; tomar with item 2 and
        // somenteOPrimeiro returns the first item-2 record and leaves 5 and the second 2 in place.
        std::vector<const TRegistroZORBTXT*> tomados;
        auto& livres = m_livres[codigo];
        for (auto it = livres.begin(); it != livres.end();) {
            const TRegistroZORBTXT& r = **it;
            const bool doItem =
                LeituraRegistrosTXT::inteiro(r.campo(u"NR_ITEM"_s)) == item &&
                (!natureza || LeituraRegistrosTXT::inteiro(r.campo(u"CD_NATUR"_s)) == *natureza);
            if (!doItem) {
                ++it;
                continue;
            }
            tomados.push_back(*it);
            // erase returns the next position, so the scan skips nothing. Removing the record is
            // what stops it from going to a second asset.
            it = livres.erase(it);
            if (somenteOPrimeiro) {
                break;
            }
        }
        return tomados;
    }

    // Each record of the code for the item put into a new element of the list.
    template <class Elemento>
    void acrescentar(std::vector<Elemento>& lista, const QString& codigo, int item,
                     std::optional<int> natureza, const Ligacoes<Elemento>& ligacoes) {
        // Elements are appended in file order, after any the list already holds.
        for (const TRegistroZORBTXT* r : tomar(codigo, item, natureza)) {
            Elemento elemento;
            ligacoes.aplicar(*r, elemento);
            lista.push_back(elemento);
        }
    }

private:
    // Keyed by record code; within each vector the records stay in file order.
    std::map<QString, std::vector<const TRegistroZORBTXT*>> m_livres;
};

// One section of the statement: an asset per record of its code, identified by `identificar`,
// completed by its sale, by `completar` and by its instalments; then saved.
template <class D, class Identificar, class Completar>
void restaurarSecao(FachadaZORB& fachada, const IdDeclaracao& id, const ListaRegistros& registros,
                    int natureza, Complementos& complementos, Identificar identificar, Completar completar) {
    // The ficha registry of section D; assets are added to it and it is saved once at the end.
    auto& cadastro = fachada.demonstrativo<D>();
    for (const auto& registro : registros) {
        auto bem = novoItemDaFicha<D>(id);
        identificar(*registro, *bem);
        // Read after identificar, so it is the number the record itself carried.
        const int item = bem->numeroItem;
        // Only the first matching sale is taken. Any further "63" with the same item and kind
        // stays free for a later asset with that number.
        for (const TRegistroZORBTXT* venda : complementos.tomar(u"63"_s, item, natureza, true)) {
            alienacao63().aplicar(*venda, *bem);
        }
        // Adds what only this section has (reductions or acquisition costs), before the
        // instalments.
        completar(*bem, item);
        complementos.acrescentar(bem->colecaoCPGC, u"66"_s, item, natureza, prazo66());
        cadastro.incluir(id, bem);
    }
    // Saved once per section, after all its assets, even when the section has no records.
    cadastro.salvar(id);
}

} // namespace

// Every code from "60" to "67", including the completing records and the totals.
const QStringList& RestauracaoGanhoCapital::codigos() {
    static const QStringList c = {u"60"_s, u"61"_s, u"62"_s, u"63"_s, u"64"_s, u"65"_s, u"66"_s, u"67"_s};
    return c;
}

// Keeps a reference, not a copy, so the records must stay alive until restaurar returns.
RestauracaoGanhoCapital::RestauracaoGanhoCapital(const LeituraRegistrosTXT::RegistrosLidos& registros)
    : m_registros(registros) {}

void RestauracaoGanhoCapital::restaurar(FachadaZORB& fachada, const IdDeclaracao& id) const {
    CadastroGanhosCapital& ganhos = fachada.ganhosCapital();
    // Clearing first means nothing from the statement that was open survives, even for sections
    // with no records.
    ganhos.limpar(id);
    // Only the first "67" is read. Without one, the totals stay as limpar left them.
    if (const TRegistroZORBTXT* registro = m_registros.primeiro(u"67"_s)) {
        TransportesGanhoCapital totais;
        totais67().aplicar(*registro, totais);
        ganhos.atualizarTransportes(id, totais);
    }

    // A single pool is shared by the three sections, which is why an earlier section takes
    // duplicate-numbered records first.
    Complementos complementos(m_registros);
    // Properties: common fields plus address and flags, then reductions matched by item number
    // only.
    restaurarSecao<FichaGanhoImoveis>(
        fachada, id, m_registros.doTipo(u"60"_s), NaturezaImovel, complementos,
        [](const TRegistroZORBTXT& r, BemImovelGanhoCapital& b) {
            bemComum().aplicar(r, b);
            imovel60().aplicar(r, b);
        },
        [&](BemImovelGanhoCapital& b, int item) {
            complementos.acrescentar(b.colecaoReducao, u"64"_s, item, std::nullopt, reducao64());
        });
    // Movable assets have nothing beyond the sale and the instalments.
    restaurarSecao<FichaGanhoMoveis>(
        fachada, id, m_registros.doTipo(u"61"_s), NaturezaMovel, complementos,
        [](const TRegistroZORBTXT& r, BemMovelGanhoCapital& b) { bemComum().aplicar(r, b); },
        [](BemMovelGanhoCapital&, int) {});
    // Holdings, completed by their acquisition costs matched on item number only.
    restaurarSecao<FichaGanhoParticipacoes>(
        fachada, id, m_registros.doTipo(u"62"_s), NaturezaParticipacao, complementos,
        [](const TRegistroZORBTXT& r, BemParticipacaoSocietariaGanhoCapital& b) {
            participacao62().aplicar(r, b);
        },
        [&](BemParticipacaoSocietariaGanhoCapital& b, int item) {
            complementos.acrescentar(b.colecaoCAGC, u"65"_s, item, std::nullopt, custo65());
        });
}
