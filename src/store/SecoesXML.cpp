/*
 * Builds the configuration of each XML section of a declaration, one specialization per form type,
 * which the generic section stores use to read and write it. Each configuration names the section
 * key, its element, the anchor element after which a missing section is created, an optional
 * locator of its parent element, the FabricasXML descriptor of its items and the error texts. The
 * anchors chain the sections of a file into a fixed order, for example RendsPF after RendsPJ,
 * RendimentosIsento after RendsPF, and so on down to RendaVariaveis. Normalizers fill the fixed
 * monthly or per-species rows and stamp the rural items with their country. Sections that set
 * arquivo live in the capital-gains or foreign-currency file.
 */
#include "store/SecoesXML.h"

#include "model/TabelaMensal.h"
#include "store/FabricasGanhosXML.h"
#include "store/FabricasXML.h"
#include "store/ModeloDocumentoXML.h"

namespace SecoesXML {

namespace {

// A list section whose texts follow from the item's name in the singular and the plural; its blank
// items (by the rule given) are not written.
template <class T>
ConfiguracaoListaXML<T> secaoLista(const char* elemento, const char* ancora, const DescritorXML<T>& itens,
                                   const QString& singular, const QString& plural,
                                   std::function<bool(const T&)> vazio) {
    // The key and the element share one name, e.g. "Dependentes". Only the descriptor's address is
    // kept, so the reference passed as itens must outlive the configuration.
    ConfiguracaoListaXML<T> c;
    c.secao = QString::fromLatin1(elemento);
    c.elementoSecao = elemento;
    c.ancora = ancora;
    c.descritor = &itens;
    c.textos = TextosRepositorioLista::de(singular, plural);
    c.omitirVazios = true;
    c.vazio = std::move(vazio);
    return c;
}

} // namespace

// The holder's entity is created after the "IdDeclaracao" element when missing, and all of its
// texts are built from the one name "Contribuinte".
template <> ConfiguracaoEntidadeXML<Contribuinte> entidade<FichaContribuinte>() {
    ConfiguracaoEntidadeXML<Contribuinte> c;
    c.secao = QStringLiteral("Contribuinte");
    c.ancora = "IdDeclaracao";
    c.descritor = &FabricasXML::contribuinte();
    c.textos = TextosRepositorioEntidade::de(QStringLiteral("Contribuinte"));
    return c;
}

// The holder's and the dependents' statements lie in "Titular" and "Dependente" inside "RendsPJ",
// which is created after "Contribuinte" when missing.
namespace {

// Serves as the parent locator of both RendsPJ lists. It is called with the document each time, so
// it finds the element or creates it on first use.
pugi::xml_node secaoRendsPJ(pugi::xml_document& documento, const char* ns) {
    return FerramentasXML::obterOuCriar(documento.document_element(), "RendsPJ", ns, "Contribuinte");
}

// The key carries the parent's path, giving "RendsPJ/Titular" or "RendsPJ/Dependente". The
// dependents' list is anchored after "Titular" inside RendsPJ, while the holder's list has no
// anchor.
ConfiguracaoListaXML<RendPJ> secaoRendPJ(bool dependente) {
    const QString tipo = dependente ? QStringLiteral("Dependente") : QStringLiteral("Titular");
    const QString plural = QStringLiteral("Rendimentos PJ ") + tipo;
    const QString inativa = QStringLiteral(" Rendimento PJ com Declaração inativa");
    ConfiguracaoListaXML<RendPJ> c;
    c.secao = QStringLiteral("RendsPJ/") + tipo;
    c.elementoSecao = dependente ? "Dependente" : "Titular";
    c.ancora = dependente ? "Titular" : nullptr;
    c.pai = secaoRendsPJ;
    c.descritor = dependente ? &FabricasXML::rendPJDependente() : &FabricasXML::rendPJTitular();
    // The texts are spelled out one by one because the three "Antes" texts speak of an inactive
    // declaration, which TextosRepositorioLista::de does not build. For the dependents, salvando
    // is "Erro salvando Rendimentos PJ Dependente", and mudarOrdenacao repeats the recuperando
    // text.
    c.textos = TextosRepositorioLista{
        .carregando = QStringLiteral("Erro carregando cache local de ") + plural,
        .mudarOrdenacao = QStringLiteral("Erro recuperando cache local de ") + plural,
        .recuperando = QStringLiteral("Erro recuperando cache local de ") + plural,
        .incluir = QStringLiteral("Erro ao Incluir Rendimento PJ ") + tipo + QStringLiteral(" no repositório"),
        .excluirAntes = QStringLiteral("Erro ao Excluir") + inativa,
        .atualizarAntes = QStringLiteral("Erro ao Salvar") + inativa,
        .salvando = QStringLiteral("Erro salvando ") + plural,
        .salvarAntes = QStringLiteral("Erro ao Salvar") + inativa,
    };
    c.omitirVazios = true;
    c.vazio = [](const RendPJ& r) { return r.vazio(); };
    return c;
}

} // namespace

template <> ConfiguracaoListaXML<RendPJ> lista<FichaRendPJTitular>() { return secaoRendPJ(false); }
template <> ConfiguracaoListaXML<RendPJ> lista<FichaRendPJDependentes>() { return secaoRendPJ(true); }

// Always the twelve months, every one written.
template <> ConfiguracaoListaXML<RendimentoPFExterior> lista<FichaRendPF>() {
    ConfiguracaoListaXML<RendimentoPFExterior> c;
    // Unlike the other lists, no blank rule is set, so even all-zero months are written after
    // completar has filled them in.
    c.secao = QStringLiteral("RendsPF");
    c.elementoSecao = "RendsPF";
    c.ancora = "RendsPJ";
    c.descritor = &FabricasXML::rendimentoPFExterior();
    c.textos = TextosRepositorioLista::de(QStringLiteral("Rendimento PF"), QStringLiteral("Rendimentos PF"));
    c.normalizar = TabelaMensal::completar<RendimentoPFExterior>;
    return c;
}

// The section's texts say "não Tributáveis", but the one of a failed load says "Não Tributáveis".
template <> ConfiguracaoEntidadeXML<RendIsentosNaoTributaveis> entidade<FichaRendIsentos>() {
    ConfiguracaoEntidadeXML<RendIsentosNaoTributaveis> c;
    c.secao = QStringLiteral("RendimentosIsento");
    c.ancora = "RendsPF";
    c.descritor = &FabricasXML::rendimentosIsento();
    // Only recuperando differs from what de builds from the section name.
    c.textos = TextosRepositorioEntidade::de(QStringLiteral("Rendimentos Isentos e não Tributáveis"));
    c.textos.recuperando = QStringLiteral("Erro recuperando cache local de Rendimentos Isentos e Não Tributáveis");
    return c;
}

template <> ConfiguracaoEntidadeXML<RendTribExclusiva> entidade<FichaRendTribExclusiva>() {
    ConfiguracaoEntidadeXML<RendTribExclusiva> c;
    c.secao = QStringLiteral("RendTribExclusiva");
    c.ancora = "RendimentosIsento";
    c.descritor = &FabricasXML::rendTribExclusiva();
    c.textos = TextosRepositorioEntidade::de(QStringLiteral("Rendimentos Sujeitos à Tributação Exclusiva"));
    return c;
}

// A dependent is blank with every field empty.
template <> ConfiguracaoListaXML<Dependente> lista<FichaDependentes>() {
    return secaoLista<Dependente>("Dependentes", "RendTribExclusiva", FabricasXML::dependente(),
                                  QStringLiteral("Dependente"), QStringLiteral("Dependentes"),
                                  &Dependente::vazio);
}

// A payment is blank with no text and both values 0. The texts name the payments in the plural
// throughout ("Erro ao Incluir Pagamentos no repositório").
template <> ConfiguracaoListaXML<Pagamento> lista<FichaPagamentos>() {
    return secaoLista<Pagamento>("Pagamentos", "Dependentes", FabricasXML::pagamento(), QStringLiteral("Pagamentos"),
                                 QStringLiteral("Pagamentos"), &Pagamento::vazio);
}

// An asset is blank with no code, no description, country 0 and both values 0 (its location alone
// does not count).
template <> ConfiguracaoListaXML<Bem> lista<FichaBens>() {
    return secaoLista<Bem>("Bens", "Pagamentos", FabricasXML::bem(), QStringLiteral("Bem"),
                           QStringLiteral("Bens"), [](const Bem& b) {
                               return b.codigo().isEmpty() && b.discriminacao().isEmpty() &&
                                      b.codigoPais() == 0 && b.valorAnoAnterior() == 0 &&
                                      b.valorAnoAtual() == 0;
                           });
}

template <> ConfiguracaoListaXML<Divida> lista<FichaDividas>() {
    return secaoLista<Divida>("Dividas", "Bens", FabricasXML::divida(), QStringLiteral("Divida"),
                              QStringLiteral("Dividas"), [](const Divida& d) {
                                  return d.codigo().isEmpty() && d.discriminacao().isEmpty() &&
                                         d.valorAnoAnterior() == 0 && d.valorAnoAtual() == 0;
                              });
}

template <> ConfiguracaoEntidadeXML<Inventariante> entidade<FichaInventariante>() {
    ConfiguracaoEntidadeXML<Inventariante> c;
    c.secao = QStringLiteral("Inventariante");
    c.ancora = "Dividas";
    c.descritor = &FabricasXML::inventariante();
    c.textos = TextosRepositorioEntidade::de(QStringLiteral("Inventariante"));
    // A "!" is appended to the recuperando text that de built, leaving the other texts as they
    // are.
    c.textos.recuperando += u'!';
    return c;
}

// Always the twelve months, every one written.
template <> ConfiguracaoListaXML<RendaVariavel> lista<FichaRendaVariavel>() {
    ConfiguracaoListaXML<RendaVariavel> c;
    c.secao = QStringLiteral("RendaVariaveis");
    c.elementoSecao = "RendaVariaveis";
    c.ancora = "Inventariante";
    c.descritor = &FabricasXML::rendaVariavel();
    // The singular and the plural are the same words, so every text names "Renda Variável".
    c.textos = TextosRepositorioLista::de(QStringLiteral("Renda Variável"), QStringLiteral("Renda Variável"));
    c.normalizar = TabelaMensal::completar<RendaVariavel>;
    return c;
}

// The section is created after the placeholder "Procurador", or at the end of the file.
template <> ConfiguracaoEntidadeXML<RendImpostoPago> entidade<FichaRendImpostoPago>() {
    ConfiguracaoEntidadeXML<RendImpostoPago> c;
    c.secao = QStringLiteral("RendImpostoPago");
    // The anchor is a placeholder element of the declaration file and not a section configured
    // here.
    c.ancora = "Procurador";
    c.descritor = &FabricasXML::rendImpostoPago();
    c.textos = TextosRepositorioEntidade::de(QStringLiteral("Rendimentos e Imposto Pago"));
    c.textos.recuperando += u'!';
    return c;
}

// ---- The rural sections ----

namespace {

// Captures exterior by value so that the locator can be run later against any document. It looks
// up the rural section under the root, passing the negation of exterior.
DetalheRepositorioXML::LocalizadorPai secaoRural(bool exterior) {
    return [exterior](pugi::xml_document& documento, const char* ns) {
        return ModeloDocumentoXML::secaoRural(documento.document_element(), !exterior, ns);
    };
}

// The key prefixes the rural section's constant, so lists with the same element name, such as
// "IdsAR" under Brazil and under abroad, get distinct keys.
QString chaveRural(bool exterior, const char* elemento) {
    return QString::fromLatin1(exterior ? ModeloDocumentoXML::RuralExterior : ModeloDocumentoXML::RuralBrasil) +
           u'/' + QString::fromLatin1(elemento);
}

// A rural list section: inside its rural section, every item stamped with the section it was read
// from, and (`completar`) made into the fixed rows the section always holds.
template <class T>
ConfiguracaoListaXML<T> secaoListaAR(bool exterior, const char* elemento, const char* ancora,
                                     const DescritorXML<T>& itens, TextosRepositorioLista textos,
                                     std::function<std::vector<std::shared_ptr<T>>(std::vector<std::shared_ptr<T>>)>
                                         completar = {}) {
    ConfiguracaoListaXML<T> c;
    c.secao = chaveRural(exterior, elemento);
    c.elementoSecao = elemento;
    c.ancora = ancora;
    c.pai = secaoRural(exterior);
    c.descritor = &itens;
    c.textos = std::move(textos);
    // The country text is taken once, here, and captured by value in the lambdas below.
    const QString pais = SecaoAR::pais(exterior);
    // Applies only to item types with setPais: new items and read items are both stamped with the
    // country of the section they belong to.
    if constexpr (requires(T & t) { t.setPais(pais); }) {
        c.criarItem = [pais](const IdDeclaracao&) {
            auto item = std::make_shared<T>();
            item->setPais(pais);
            return item;
        };
        // completar runs before the stamping, so that rows it adds to fill the table are stamped
        // too. When completar is empty, the read items pass through unchanged apart from the
        // stamp.
        c.normalizar = [pais, completar](std::vector<std::shared_ptr<T>> lidos) {
            if (completar) {
                lidos = completar(std::move(lidos));
            }
            for (auto& item : lidos) {
                item->setPais(pais);
            }
            return lidos;
        };
    } else if (completar) {
        c.normalizar = completar;
    }
    // The choice depends only on whether the type has vazio(), not on whether completar was given.
    if constexpr (requires(const T& t) { t.vazio(); }) {
        // A list of its own (not fixed rows) leaves its blank items out.
        c.omitirVazios = true;
        c.vazio = [](const T& item) { return item.vazio(); };
    }
    return c;
}

// Only a suffix for the texts; it equals the country text stamped on the items.
QString local(bool exterior) { return SecaoAR::pais(exterior); }

} // namespace

// The identification list has no anchor, which places it first inside its rural section. Its three
// "Antes" texts are replaced with texts that repeat the singular twice, e.g. "Salvar Identificação
// de Imóvel Rural … antes de Recuperar Identificação de Imóvel Rural …" with local(exterior) as
// the suffix.
template <> ConfiguracaoListaXML<IdentificacaoAR> listaAR<FichaIdentificacaoAR>(bool exterior) {
    const QString singular = QStringLiteral("Identificação de Imóvel Rural ") + local(exterior);
    const QString plural = QStringLiteral("Identificação de Imóveis Rurais ") + local(exterior);
    TextosRepositorioLista t = TextosRepositorioLista::de(singular, plural);
    t.excluirAntes = QStringLiteral("Excluir ") + singular + QStringLiteral(" antes de Recuperar ") + singular;
    t.atualizarAntes = QStringLiteral("Atualizar ") + singular + QStringLiteral(" antes de Recuperar ") + singular;
    t.salvarAntes = QStringLiteral("Salvar ") + singular + QStringLiteral(" antes de Recuperar ") + singular;
    return secaoListaAR<IdentificacaoAR>(exterior, "IdsAR", nullptr, FabricasXML::identificacaoAR(), t);
}

// The herd table is completed to RebanhoAR::QuantidadeEspecies rows instead of the months.
template <> ConfiguracaoListaXML<RebanhoAR> listaAR<FichaRebanhoAR>(bool exterior) {
    return secaoListaAR<RebanhoAR>(
        exterior, "RebanhosAR", "IdsAR", FabricasXML::rebanhoAR(),
        TextosRepositorioLista::de(QStringLiteral("Rebanho Rural ") + local(exterior),
                                   QStringLiteral("Rebanhos Rurais ") + local(exterior)),
        TabelaMensal::completar<RebanhoAR, RebanhoAR::QuantidadeEspecies>);
}

template <> ConfiguracaoListaXML<BemAR> listaAR<FichaBensAR>(bool exterior) {
    // Anchored after "RebanhosAR", continuing the chain IdsAR, RebanhosAR, BensAR, DividasAR,
    // RDsAR within the rural section.
    return secaoListaAR<BemAR>(exterior, "BensAR", "RebanhosAR", FabricasXML::bemAR(),
                               TextosRepositorioLista::de(QStringLiteral("Bem Rural ") + local(exterior),
                                                          QStringLiteral("Bens Rurais ") + local(exterior)));
}

template <> ConfiguracaoListaXML<DividaAR> listaAR<FichaDividasAR>(bool exterior) {
    return secaoListaAR<DividaAR>(exterior, "DividasAR", "BensAR", FabricasXML::dividaAR(),
                                  TextosRepositorioLista::de(QStringLiteral("Divida Rural ") + local(exterior),
                                                             QStringLiteral("Dividas Rurais ") + local(exterior)));
}

// Always the twelve months, every one written.
template <> ConfiguracaoListaXML<ReceitaDespesaAR> lista<FichaReceitasDespesasAR>() {
    // The Brazilian income and expense list is fixed to the months. It is a plain lista because
    // only the Brazilian rural section has it in this form.
    return secaoListaAR<ReceitaDespesaAR>(
        false, "RDsAR", "DividasAR", FabricasXML::receitaDespesaAR(),
        TextosRepositorioLista::de(QStringLiteral("Receita e Despesa Rural Brasil"),
                                   QStringLiteral("Receitas e Despesas Rurais Brasil")),
        TabelaMensal::completar<ReceitaDespesaAR>);
}

template <> ConfiguracaoListaXML<ReceitaDespesaExteriorAR> lista<FichaReceitasDespesasExteriorAR>() {
    // Same element as the Brazilian list, but under the foreign rural section and with no
    // completar, so it keeps only the rows that were read.
    return secaoListaAR<ReceitaDespesaExteriorAR>(
        true, "RDsAR", "DividasAR", FabricasXML::receitaDespesaExteriorAR(),
        TextosRepositorioLista::de(QStringLiteral("Receita e Despesa Rural Exterior"),
                                   QStringLiteral("Receitas e Despesas Rurais Exterior")));
}

// The values given of the result; its section is the one it lies in.
ConfiguracaoEntidadeXML<ResultadoAR> resultadoAR(bool exterior) {
    // An entity placed after "RDsAR" in its rural section. criar stamps a fresh result with the
    // country, and normalizar stamps a read one, so both agree with the section.
    ConfiguracaoEntidadeXML<ResultadoAR> c;
    c.secao = chaveRural(exterior, "ResultadoAR");
    c.ancora = "RDsAR";
    c.pai = secaoRural(exterior);
    c.descritor = &FabricasXML::resultadoAR();
    c.textos = TextosRepositorioEntidade::de(QStringLiteral("Resultado Rural ") + local(exterior));
    const QString pais = SecaoAR::pais(exterior);
    c.criar = [pais] {
        auto r = std::make_shared<ResultadoAR>();
        r->setPais(pais);
        return r;
    };
    c.normalizar = [pais](ResultadoAR& r) { r.setPais(pais); };
    return c;
}

// ---- The capital-gains statement's file ----

namespace {

// A section of sold assets: every item written as imported.
template <class T>
ConfiguracaoListaXML<T> secaoGanhos(const char* elemento, const char* ancora, const DescritorXML<T>& itens,
                                    const QString& singular, const QString& plural) {
    // Every list of this file shares the loading and recovering texts that name the whole
    // capital-gains statement, while the other texts come from singular and plural. With no blank
    // rule, every item is written.
    ConfiguracaoListaXML<T> c;
    c.secao = QStringLiteral("GanhosCapital/") + QString::fromLatin1(elemento);
    c.elementoSecao = elemento;
    c.ancora = ancora;
    c.descritor = &itens;
    c.arquivo = ArquivoXML::GanhosCapital;
    c.textos = TextosRepositorioLista::de(singular, plural);
    c.textos.carregando = QStringLiteral("Erro carregando cache local de Ganhos de Capital");
    c.textos.recuperando = QStringLiteral("Erro recuperando cache local de Ganhos de Capital");
    c.textos.mudarOrdenacao = c.textos.recuperando;
    return c;
}

} // namespace

// The real estate is the root's first section, the movable goods and the shares follow.
template <> ConfiguracaoListaXML<BemImovelGanhoCapital> lista<FichaGanhoImoveis>() {
    // FerramentasXML::Inicio anchors the real-estate list at the start of the root. The movable
    // goods and then the shares follow it through their anchors.
    return secaoGanhos("BensImoveis", FerramentasXML::Inicio, FabricasXML::bemImovelGanho(),
                       QStringLiteral("Bem Imóvel"), QStringLiteral("Bens Imóveis"));
}

template <> ConfiguracaoListaXML<BemMovelGanhoCapital> lista<FichaGanhoMoveis>() {
    return secaoGanhos("BensMoveis", "BensImoveis", FabricasXML::bemMovelGanho(), QStringLiteral("Bem Móvel"),
                       QStringLiteral("Bens Móveis"));
}

template <> ConfiguracaoListaXML<BemParticipacaoSocietariaGanhoCapital> lista<FichaGanhoParticipacoes>() {
    // The plural is kept exactly as it is shown, since it becomes the text of the errors.
    return secaoGanhos("BensParticipacao", "BensMoveis", FabricasXML::participacaoGanho(),
                       QStringLiteral("Bem Participação Societária"),
                       QStringLiteral("Bens Participações Societária"));
}

// The totals are the root's first child when created.
template <> ConfiguracaoEntidadeXML<TransportesGanhoCapital> entidade<FichaTransportesGanhoCapital>() {
    // Lives in the capital-gains file under the key "GanhosCapital/TransportesTolv". Only its
    // recuperando text drops the "cache local" wording that de would give.
    ConfiguracaoEntidadeXML<TransportesGanhoCapital> c;
    c.secao = QStringLiteral("GanhosCapital/TransportesTolv");
    c.ancora = FerramentasXML::Inicio;
    c.descritor = &FabricasXML::transportesTolv();
    c.arquivo = ArquivoXML::GanhosCapital;
    c.textos = TextosRepositorioEntidade::de(QStringLiteral("Transportes Ganho de Capital"));
    c.textos.recuperando = QStringLiteral("Erro recuperando Transportes Ganho de Capital");
    return c;
}

// ---- The foreign-currency statement's file ----

namespace {

// A section of the statement, appended to the root when first needed; every item written as imported.
template <class T> ConfiguracaoListaXML<T> secaoVariacao(const char* elemento, const DescritorXML<T>& itens) {
    // With no anchor set, the four sections of this file are created in the order in which they
    // are first needed. The loading, recovering and reordering texts are all one text, "Erro
    // recuperando Variação Cambial".
    ConfiguracaoListaXML<T> c;
    c.secao = QStringLiteral("VariacaoCambial/") + QString::fromLatin1(elemento);
    c.elementoSecao = elemento;
    c.descritor = &itens;
    c.arquivo = ArquivoXML::VariacaoCambial;
    c.textos = TextosRepositorioLista::de(QStringLiteral("Variação Cambial"), QStringLiteral("Variação Cambial"));
    c.textos.recuperando = QStringLiteral("Erro recuperando Variação Cambial");
    c.textos.carregando = c.textos.recuperando;
    c.textos.mudarOrdenacao = c.textos.recuperando;
    return c;
}

} // namespace

// The four lists differ only in their element name, which also ends the key, e.g.
// "VariacaoCambial/REAIS", and in their descriptor.
template <> ConfiguracaoListaXML<VariacaoCambialReais> lista<FichaVariacaoReais>() {
    return secaoVariacao("REAIS", FabricasXML::variacaoReais());
}
template <> ConfiguracaoListaXML<VariacaoCambialMEstrangeira> lista<FichaVariacaoEstrangeira>() {
    return secaoVariacao("ESTRANGEIRAS", FabricasXML::variacaoEstrangeira());
}
template <> ConfiguracaoListaXML<VariacaoCambialMista> lista<FichaVariacaoMista>() {
    return secaoVariacao("MISTAS", FabricasXML::variacaoMista());
}
template <> ConfiguracaoListaXML<Especie> lista<FichaVariacaoEspecie>() {
    return secaoVariacao("ESPECIES", FabricasXML::variacaoEspecie());
}

// The totals are the root's first child when created.
template <> ConfiguracaoEntidadeXML<TransportesVariacaoCambial> entidade<FichaTransportesVariacaoCambial>() {
    // Anchored at FerramentasXML::Inicio like the capital-gains totals, under the key
    // "VariacaoCambial/TransportesVC", with its own recuperando text.
    ConfiguracaoEntidadeXML<TransportesVariacaoCambial> c;
    c.secao = QStringLiteral("VariacaoCambial/TransportesVC");
    c.ancora = FerramentasXML::Inicio;
    c.descritor = &FabricasXML::transportesVC();
    c.arquivo = ArquivoXML::VariacaoCambial;
    c.textos = TextosRepositorioEntidade::de(QStringLiteral("Transportes Variação Cambial"));
    c.textos.recuperando = QStringLiteral("Erro recuperando Transportes Variação Cambial");
    return c;
}

} // namespace SecoesXML
