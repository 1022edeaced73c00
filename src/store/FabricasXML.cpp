/*
 * Builds the table that maps each declaration entity to its XML element. Each factory chains
 * registrations that pair an attribute name with a getter and a setter, and embeds other tables
 * for child elements: dadosDeclaracao holds informacoesBancarias, contribuinte holds endereco,
 * conjuge and elementoTabela, and rendImpostoPago holds lists of rendimentoDependente. Each table
 * is a function-local static built on first call, which the language initialises exactly once even
 * when first calls run at the same time. Callers get a reference that lives until exit. Only two
 * flows are written by hand: the guarded read of an IdDeclaracao and the Completa child that a
 * DeclaracaoCompleta adds under DadosDeclaracao.
 */
#include "store/FabricasXML.h"

#include "store/FerramentasXML.h"

namespace FabricasXML {

namespace {
// Children and attributes that only the element's reader knows how to keep.
template <class T>
auto nada() {
    // Returns a setter for any T that takes text and drops it; elementoTabela uses it so that its
    // attributes are still written from their getters, while reading builds the row through
    // construtor instead.
    return [](T&, const QString&) {};
}
} // namespace

const DescritorXML<IdDeclaracao>& idDeclaracao() {
    // The immediately invoked lambda fills a local table and returns it to initialise the static.
    // Every factory below repeats this pattern, so each table is built once and the returned
    // reference stays valid.
    static const DescritorXML<IdDeclaracao> d = [] {
        DescritorXML<IdDeclaracao> r("IdDeclaracao");
        // IDDeclaracao is registered like the other attributes, and lerIdDeclaracao uses the same
        // attribute name to decide whether an element holds an identity at all.
        r.texto("IDDeclaracao", &IdDeclaracao::identificador, &IdDeclaracao::setIdentificador)
            .texto("CPF", &IdDeclaracao::cpf, &IdDeclaracao::setCPF)
            .texto("Nome", &IdDeclaracao::nome, &IdDeclaracao::setNome)
            .booleano("Gerada", &IdDeclaracao::gerada, &IdDeclaracao::setGerada)
            .resposta("Retificadora", &IdDeclaracao::retificadora, &IdDeclaracao::setRetificadora)
            .booleano("Completa", &IdDeclaracao::completa, &IdDeclaracao::setCompleta);
        return r;
    }();
    return d;
}

std::optional<IdDeclaracao> lerIdDeclaracao(const pugi::xml_node& elemento) {
    // Only the attribute's presence is tested, not its value. A null node, such as filho returns
    // when nothing matches, yields nullopt without the table being used.
    if (!elemento || !elemento.attribute("IDDeclaracao")) {
        return std::nullopt;
    }
    // Default-constructed and then filled through the same table that writes it, so the attributes
    // read are exactly those idDeclaracao() registers.
    IdDeclaracao id;
    idDeclaracao().ler(id, elemento);
    return id;
}

const DescritorXML<InformacoesBancarias>& informacoesBancarias() {
    static const DescritorXML<InformacoesBancarias> d = [] {
        DescritorXML<InformacoesBancarias> r("InformacoesBancarias");
        r.texto("CodigoBanco", &InformacoesBancarias::codigoBanco, &InformacoesBancarias::setCodigoBanco)
            .texto("CodigoAgencia", &InformacoesBancarias::codigoAgencia, &InformacoesBancarias::setCodigoAgencia)
            .texto("DVAgencia", &InformacoesBancarias::dvAgencia, &InformacoesBancarias::setDVAgencia)
            .texto("ContaCorrente", &InformacoesBancarias::contaCorrente, &InformacoesBancarias::setContaCorrente)
            .texto("DVContaCorrente", &InformacoesBancarias::dvContaCorrente,
                   &InformacoesBancarias::setDVContaCorrente);
        return r;
    }();
    return d;
}

const DescritorXML<Declaracao>& dadosDeclaracao() {
    static const DescritorXML<Declaracao> d = [] {
        DescritorXML<Declaracao> r("DadosDeclaracao");
        r.resposta("DeclaracaoConjunta", &Declaracao::declaracaoConjunta, &Declaracao::setDeclaracaoConjunta)
            .resposta("MudancaEndereco", &Declaracao::mudancaEndereco, &Declaracao::setMudancaEndereco)
            .inteiro("NumeroQuotas", &Declaracao::numeroQuotas, &Declaracao::setNumeroQuotas)
            .texto("NumeroReciboDeclaracaoAnterior", &Declaracao::numeroReciboDeclaracaoAnterior,
                   &Declaracao::setNumeroReciboDeclaracaoAnterior)
            .filho(informacoesBancarias(), [](auto& decl) -> auto& { return decl.informacoesBancarias(); });
        return r;
    }();
    return d;
}

// Holds only the DeclaracaoCompleta fields and is not chained into dadosDeclaracao, whose table
// works on a plain Declaracao; escreverDadosDeclaracao and lerDadosDeclaracao attach it by hand.
const DescritorXML<DeclaracaoCompleta>& completa() {
    static const DescritorXML<DeclaracaoCompleta> d = [] {
        DescritorXML<DeclaracaoCompleta> r("Completa");
        r.inteiro("InstrucaoDependentes", &DeclaracaoCompleta::instrucaoDependentes,
                  &DeclaracaoCompleta::setInstrucaoDependentes)
            .inteiro("InstrucaoAlimentandos", &DeclaracaoCompleta::instrucaoAlimentandos,
                     &DeclaracaoCompleta::setInstrucaoAlimentandos)
            .numero("ImpostoPagoExterior", &DeclaracaoCompleta::impostoPagoExterior,
                    &DeclaracaoCompleta::setImpostoPagoExterior)
            .numero("ImpostoComplementar", &DeclaracaoCompleta::impostoComplementar,
                    &DeclaracaoCompleta::setImpostoComplementar);
        return r;
    }();
    return d;
}

pugi::xml_node escreverDadosDeclaracao(const Declaracao& declaracao, pugi::xml_node pai, const char* ns,
                                       const pugi::xml_node& depoisDe) {
    // The outer element comes back from escrever so that Completa can be nested inside it;
    // depoisDe only places this outer element among pai's children.
    pugi::xml_node el = dadosDeclaracao().escrever(declaracao, pai, ns, depoisDe);
    // dynamic_cast chooses by the object's dynamic type. A DeclaracaoCompleta also gets a Completa
    // child inside el, placed with no depoisDe, and a plain Declaracao gets none.
    if (const auto* c = dynamic_cast<const DeclaracaoCompleta*>(&declaracao)) {
        completa().escrever(*c, el, ns);
    }
    return el;
}

void lerDadosDeclaracao(Declaracao& declaracao, const pugi::xml_node& elemento) {
    // The common attributes and the bank account are read for every Declaracao, whatever its
    // dynamic type.
    dadosDeclaracao().ler(declaracao, elemento);
    if (auto* c = dynamic_cast<DeclaracaoCompleta*>(&declaracao)) {
        // Completa is looked up by local name among elemento's direct children, so a prefixed tag
        // also matches. When it is absent, the Completa fields keep their values, and a Completa
        // under a plain Declaracao is never read.
        if (const pugi::xml_node el = FerramentasXML::filho(elemento, completa().elemento())) {
            completa().ler(*c, el);
        }
    }
}

const DescritorXML<ElementoTabela>& elementoTabela() {
    static const DescritorXML<ElementoTabela> d = [] {
        // The row is immutable: it is built from both attributes at once.
        DescritorXML<ElementoTabela> r("ElementoTabela");
        // Both setters are no-ops: writing uses the getters, while reading creates a new row
        // through construtor from the two attribute texts.
        r.texto("Codigo", &ElementoTabela::codigo, nada<ElementoTabela>())
            .texto("Descricao", &ElementoTabela::descricao, nada<ElementoTabela>())
            .construtor([](const pugi::xml_node& el) {
                // Both texts come from the same element el, so the Codigo and Descricao of one row
                // are always taken together.
                return ElementoTabela(FerramentasXML::texto(el, "Codigo"), FerramentasXML::texto(el, "Descricao"));
            });
        return r;
    }();
    return d;
}

const DescritorXML<Endereco>& endereco() {
    static const DescritorXML<Endereco> d = [] {
        DescritorXML<Endereco> r("Endereco");
        r.texto("Logradouro", &Endereco::logradouro, &Endereco::setLogradouro)
            .texto("Numero", &Endereco::numero, &Endereco::setNumero)
            .texto("Complemento", &Endereco::complemento, &Endereco::setComplemento)
            .texto("Bairro", &Endereco::bairro, &Endereco::setBairro)
            .texto("CEP", &Endereco::cep, &Endereco::setCEP)
            .texto("Cidade", &Endereco::cidade, &Endereco::setCidade)
            .texto("DDDFone", &Endereco::dddFone, &Endereco::setDDDFone)
            .texto("NumeroFone", &Endereco::numeroFone, &Endereco::setNumeroFone)
            .texto("DDDFax", &Endereco::dddFax, &Endereco::setDDDFax)
            .texto("NumeroFax", &Endereco::numeroFax, &Endereco::setNumeroFax)
            .texto("Email", &Endereco::email, &Endereco::setEmail)
            // Never set: the field is always false, and a "true" in a file is not worth a message.
            .booleano("ContactarViaEmail", &Endereco::contactarViaEmail, [](Endereco&, bool) {})
            .texto("CodigoExterior", &Endereco::codigoExterior, &Endereco::setCodigoExterior)
            .inteiro("TipoEndereco", &Endereco::tipoEndereco, &Endereco::setTipoEndereco)
            // The CEP is kept by the length of the address type in force: the type is read first.
            .lerPrimeiro("TipoEndereco")
            .filhoValor("UF", elementoTabela(), &Endereco::uf, &Endereco::setUF);
        return r;
    }();
    return d;
}

const DescritorXML<Conjuge>& conjuge() {
    static const DescritorXML<Conjuge> d = [] {
        DescritorXML<Conjuge> r("Conjuge");
        r.texto("CPF", &Conjuge::cpf, &Conjuge::setCPF)
            .numero("BaseCalculo", &Conjuge::baseCalculo, &Conjuge::setBaseCalculo)
            .numero("ImpostoRetidoFonte", &Conjuge::impostoRetidoFonte, &Conjuge::setImpostoRetidoFonte)
            .numero("CarneLeao", &Conjuge::carneLeao, &Conjuge::setCarneLeao)
            .numero("RendIsentos", &Conjuge::rendIsentos, &Conjuge::setRendIsentos)
            .numero("RendTribExclusiva", &Conjuge::rendTribExclusiva, &Conjuge::setRendTribExclusiva)
            .resposta("BensComunsInformados", &Conjuge::bensComunsInformados, &Conjuge::setBensComunsInformados)
            .resposta("EhSimplificada", &Conjuge::ehSimplificada, &Conjuge::setEhSimplificada);
        return r;
    }();
    return d;
}

const DescritorXML<Contribuinte>& contribuinte() {
    static const DescritorXML<Contribuinte> d = [] {
        DescritorXML<Contribuinte> r("Contribuinte");
        r.data("DataNascimento", &Contribuinte::dataNascimento, &Contribuinte::setDataNascimento)
            .texto("TituloEleitoral", &Contribuinte::tituloEleitoral, &Contribuinte::setTituloEleitoral)
            .filhoValor("NaturezaOcupacao", elementoTabela(), &Contribuinte::naturezaOcupacao,
                        &Contribuinte::setNaturezaOcupacao)
            .filhoValor("OcupacaoPrincipal", elementoTabela(), &Contribuinte::ocupacaoPrincipal,
                        &Contribuinte::setOcupacaoPrincipal)
            .filho(endereco(), [](auto& c) -> auto& { return c.endereco(); })
            .filho(conjuge(), [](auto& c) -> auto& { return *c.conjuge(); });
        return r;
    }();
    return d;
}

const DescritorXML<Bem>& bem() {
    static const DescritorXML<Bem> d = [] {
        DescritorXML<Bem> r("Bem");
        r.texto("Discriminacao", &Bem::discriminacao, &Bem::setDiscriminacao)
            .texto("Codigo", &Bem::codigo, &Bem::setCodigo)
            .inteiro("Localizacao", &Bem::localizacao, &Bem::setLocalizacao)
            .inteiro("CodigoPais", &Bem::codigoPais, &Bem::setCodigoPais)
            .numero("ValorAnoAnterior", &Bem::valorAnoAnterior, &Bem::setValorAnoAnterior)
            .numero("ValorAnoAtual", &Bem::valorAnoAtual, &Bem::setValorAnoAtual);
        return r;
    }();
    return d;
}

const DescritorXML<Divida>& divida() {
    static const DescritorXML<Divida> d = [] {
        DescritorXML<Divida> r("Divida");
        r.texto("Discriminacao", &Divida::discriminacao, &Divida::setDiscriminacao)
            .texto("Codigo", &Divida::codigo, &Divida::setCodigo)
            .numero("ValorAnoAnterior", &Divida::valorAnoAnterior, &Divida::setValorAnoAnterior)
            .numero("ValorAnoAtual", &Divida::valorAnoAtual, &Divida::setValorAnoAtual);
        return r;
    }();
    return d;
}

namespace {

// Returns a fresh table by value rather than a static one, so it can serve as a shared base.
// rendPJTitular keeps it as is; rendPJDependente copies it and appends two attributes, which
// leaves the holder's table untouched.
DescritorXML<RendPJ> rendPJ() {
    DescritorXML<RendPJ> r("RendPJ");
    r.texto("CGCCPF", &RendPJ::cgccpf, &RendPJ::setCGCCPF)
        .texto("NomeFontePagadora", &RendPJ::nomeFontePagadora, &RendPJ::setNomeFontePagadora)
        .numero("RedimentoPJ", &RendPJ::redimentoPJ, &RendPJ::setRedimentoPJ)
        .numero("ImpostoRetidoFonte", &RendPJ::impostoRetidoFonte, &RendPJ::setImpostoRetidoFonte)
        .numero("DecimoTerceiro", &RendPJ::decimoTerceiro, &RendPJ::setDecimoTerceiro)
        .numero("PrevidenciaOficial", &RendPJ::previdenciaOficial, &RendPJ::setPrevidenciaOficial);
    return r;
}

} // namespace

const DescritorXML<RendPJ>& rendPJTitular() {
    // Initialised once from the base factory; the holder's rows carry only the six base
    // attributes.
    static const DescritorXML<RendPJ> d = rendPJ();
    return d;
}

const DescritorXML<RendPJ>& rendPJDependente() {
    static const DescritorXML<RendPJ> d = [] {
        DescritorXML<RendPJ> r = rendPJ();
        // These are appended after the base attributes, so a dependent row is written with the six
        // base ones first. The getter always returns true and the setter drops the value, so the
        // table that reads a row, not the row itself, decides whether it belongs to a dependent.
        r.booleano("EhDependente", [](const RendPJ&) { return true; }, [](RendPJ&, bool) {})
            .texto("CpfBeneficiario", &RendPJ::cpfBeneficiario, &RendPJ::setCpfBeneficiario);
        return r;
    }();
    return d;
}

const DescritorXML<RendimentoPFExterior>& rendimentoPFExterior() {
    static const DescritorXML<RendimentoPFExterior> d = [] {
        using R = RendimentoPFExterior;
        DescritorXML<R> r("RendimentoPFExterior");
        r.inteiro("Mes", &R::mes, &R::setMes)
            .numero("RendPF", &R::rendPF, &R::setRendPF)
            .numero("RendExterior", &R::rendExterior, &R::setRendExterior)
            .numero("PrevidenciaOficial", &R::previdenciaOficial, &R::setPrevidenciaOficial)
            .numero("DeducaoDependentes", &R::deducaoDependentes, &R::setDeducaoDependentes)
            .numero("PensaoAlimenticia", &R::pensaoAlimenticia, &R::setPensaoAlimenticia)
            .numero("LivroCaixa", &R::livroCaixa, &R::setLivroCaixa)
            .numero("CarneLeao", &R::carneLeao, &R::setCarneLeao);
        return r;
    }();
    return d;
}

const DescritorXML<RendimentoDependente>& rendimentoDependente() {
    static const DescritorXML<RendimentoDependente> d = [] {
        DescritorXML<RendimentoDependente> r("RendDependente");
        r.texto("CPF", &RendimentoDependente::cpf, &RendimentoDependente::setCPF)
            .numero("Rendimento", &RendimentoDependente::rendimento, &RendimentoDependente::setRendimento);
        return r;
    }();
    return d;
}

const DescritorXML<RendImpostoPago>& rendImpostoPago() {
    static const DescritorXML<RendImpostoPago> d = [] {
        using R = RendImpostoPago;
        DescritorXML<R> r("RendImpostoPago");
        r.numero("RendTribPFImpPago", &R::rendTribPFImpPago, &R::setRendTribPFImpPago)
            .numero("ImpComplementarPFImpPago", &R::impComplementarPFImpPago, &R::setImpComplementarPFImpPago)
            .numero("RendTribIsenNTribPFImpPago", &R::rendTribIsenNTribPFImpPago, &R::setRendTribIsenNTribPFImpPago)
            .numero("RendTribExclPFImpPago", &R::rendTribExclPFImpPago, &R::setRendTribExclPFImpPago)
            .numero("RendTribExcl13Titular", &R::rendTribExcl13Titular, &R::setRendTribExcl13Titular)
            .numero("RendTribExcl13Dependentes", &R::rendTribExcl13Dependentes, &R::setRendTribExcl13Dependentes)
            .lista("IsentosDependente", "RendDependente", rendimentoDependente(), &R::isentosDependente,
                   &R::setIsentosDependente)
            .lista("ExclusivosDependente", "RendDependente", rendimentoDependente(), &R::exclusivosDependente,
                   &R::setExclusivosDependente);
        return r;
    }();
    return d;
}

const DescritorXML<RendIsentosNaoTributaveis>& rendimentosIsento() {
    static const DescritorXML<RendIsentosNaoTributaveis> d = [] {
        using R = RendIsentosNaoTributaveis;
        DescritorXML<R> r("RendimentosIsento");
        // The chain ends with a lista whose wrapper name is null: each LucroIsentoDependente item
        // sits straight inside RendimentosIsento, so the item name alone identifies the list.
        r.texto("IsentoDescricao", &R::isentoDescricao, &R::setIsentoDescricao)
            .numero("IsentoLucros", &R::isentoLucros, &R::setIsentoLucros)
            .numero("IsentoIndenizacao", &R::isentoIndenizacao, &R::setIsentoIndenizacao)
            .numero("IsentoPeculio", &R::isentoPeculio, &R::setIsentoPeculio)
            .numero("IsentoAposentadoria", &R::isentoAposentadoria, &R::setIsentoAposentadoria)
            .numero("IsentoPoupanca", &R::isentoPoupanca, &R::setIsentoPoupanca)
            .numero("IsentoPensao", &R::isentoPensao, &R::setIsentoPensao)
            .numero("IsentoPatrimonio", &R::isentoPatrimonio, &R::setIsentoPatrimonio)
            .numero("IsentoOutros", &R::isentoOutros, &R::setIsentoOutros)
            .numero("AvisoUnico", &R::avisoUnico, &R::setAvisoUnico)
            .numero("AvisoMoeda", &R::avisoMoeda, &R::setAvisoMoeda)
            .numero("AvisoPequeno", &R::avisoPequeno, &R::setAvisoPequeno)
            .numero("AvisoOutros", &R::avisoOutros, &R::setAvisoOutros)
            .lista(nullptr, "LucroIsentoDependente", rendimentoDependente(), &R::lucroIsentoDependente,
                   &R::setLucroIsentoDependente);
        return r;
    }();
    return d;
}

const DescritorXML<RendTribExclusiva>& rendTribExclusiva() {
    static const DescritorXML<RendTribExclusiva> d = [] {
        using R = RendTribExclusiva;
        DescritorXML<R> r("RendTribExclusiva");
        // As in rendimentosIsento, the dependents' list has no wrapper. Here its items are named
        // ExclusivosDependente, whereas in rendImpostoPago that same name is the wrapper and the
        // items are RendDependente.
        r.numero("RendAplicacoesFinanceiras", &R::rendAplicacoesFinanceiras, &R::setRendAplicacoesFinanceiras)
            .numero("Outros", &R::outros, &R::setOutros)
            .texto("DescricaoOutros", &R::descricaoOutros, &R::setDescricaoOutros)
            .lista(nullptr, "ExclusivosDependente", rendimentoDependente(), &R::exclusivosDependente,
                   &R::setExclusivosDependente);
        return r;
    }();
    return d;
}

const DescritorXML<Dependente>& dependente() {
    static const DescritorXML<Dependente> d = [] {
        DescritorXML<Dependente> r("Dependente");
        r.texto("Codigo", &Dependente::codigo, &Dependente::setCodigo)
            .texto("CPF", &Dependente::cpf, &Dependente::setCPF)
            .texto("Nome", &Dependente::nome, &Dependente::setNome)
            .data("DataNascimento", &Dependente::dataNascimento, &Dependente::setDataNascimento);
        return r;
    }();
    return d;
}

const DescritorXML<Pagamento>& pagamento() {
    static const DescritorXML<Pagamento> d = [] {
        DescritorXML<Pagamento> r("Pagamento");
        r.texto("Nome", &Pagamento::nome, &Pagamento::setNome)
            .texto("Codigo", &Pagamento::codigo, &Pagamento::setCodigo)
            .texto("NIBeneficiario", &Pagamento::niBeneficiario, &Pagamento::setNIBeneficiario)
            .numero("ValorPago", &Pagamento::valorPago, &Pagamento::setValorPago)
            .numero("ValorDedutivel", &Pagamento::valorDedutivel, &Pagamento::setValorDedutivel);
        return r;
    }();
    return d;
}

const DescritorXML<Inventariante>& inventariante() {
    static const DescritorXML<Inventariante> d = [] {
        DescritorXML<Inventariante> r("Inventariante");
        r.texto("CPFInventariante", &Inventariante::cpfInventariante, &Inventariante::setCPFInventariante)
            .texto("NomeInventariante", &Inventariante::nomeInventariante, &Inventariante::setNomeInventariante)
            .texto("EndInventariante", &Inventariante::endInventariante, &Inventariante::setEndInventariante);
        return r;
    }();
    return d;
}

namespace {

// The gains and losses of one kind, under the element name of its kind: one attribute per market.
DescritorXML<GanhosLiquidosPerdas> ganhosLiquidosPerdas(const char* elemento) {
    // The element name comes from the caller, so GCComuns and GCDayTrade share one attribute
    // layout.
    DescritorXML<GanhosLiquidosPerdas> r(elemento);
    // There is one numero registration per entry of Mercados, in that array's order, so a market
    // added to Mercados gets its attribute in both tables with no change here.
    for (const DadosMercado& m : Mercados) {
        // The market is copied into a local and captured by value, so each getter and setter pair
        // stays bound to its own market rather than to the loop variable.
        const Mercado mercado = m.mercado;
        r.numero(
            m.atributo, [mercado](const GanhosLiquidosPerdas& g) { return g.valor(mercado); },
            [mercado](GanhosLiquidosPerdas& g, Moeda valor) { g.setValor(mercado, valor); });
    }
    return r;
}

} // namespace

const DescritorXML<RendaVariavel>& rendaVariavel() {
    // Both child tables are function-local statics, so the lambda that builds d can name them
    // without capturing. They are constructed before d and, since statics are destroyed in reverse
    // order, they outlive it.
    static const DescritorXML<GanhosLiquidosPerdas> comuns = ganhosLiquidosPerdas("GCComuns");
    static const DescritorXML<GanhosLiquidosPerdas> dayTrade = ganhosLiquidosPerdas("GCDayTrade");
    static const DescritorXML<RendaVariavel> d = [] {
        using R = RendaVariavel;
        DescritorXML<R> r("RendaVariavel");
        r.inteiro("Mes", &R::mes, &R::setMes)
            .numero("IRFonteDayTradeMes", &R::irFonteDayTradeMes, &R::setIRFonteDayTradeMes)
            .numero("IRFonteDayTradeAnteriorJaneiro", &R::irFonteDayTradeAnteriorJaneiro,
                    &R::setIRFonteDayTradeAnteriorJaneiro)
            .numero("ImpostoPago", &R::impostoPago, &R::setImpostoPago)
            .numero("ResultNegAteMesAnteriorOpComuns", &R::resultNegAteMesAnteriorOpComuns,
                    &R::setResultNegAteMesAnteriorOpComuns)
            .numero("ResultNegAteMesAnteriorOpDayTrade", &R::resultNegAteMesAnteriorOpDayTrade,
                    &R::setResultNegAteMesAnteriorOpDayTrade)
            .filho(comuns, [](auto& mes) -> auto& { return mes.gcComuns(); })
            .filho(dayTrade, [](auto& mes) -> auto& { return mes.gcDayTrade(); });
        return r;
    }();
    return d;
}

const DescritorXML<IdentificacaoAR>& identificacaoAR() {
    static const DescritorXML<IdentificacaoAR> d = [] {
        using I = IdentificacaoAR;
        DescritorXML<I> r("IdAR");
        r.texto("Pais", &I::pais, &I::setPais)
            .texto("Codigo", &I::codigo, &I::setCodigo)
            .texto("NomeImovel", &I::nomeImovel, &I::setNomeImovel)
            .texto("LocalizacaoImovel", &I::localizacaoImovel, &I::setLocalizacaoImovel)
            .numero("Area", &I::area, &I::setArea)
            .numero("Participacao", &I::participacao, &I::setParticipacao)
            .texto("CondicaoExploracao", &I::condicaoExploracao, &I::setCondicaoExploracao)
            .texto("NumeroTVL", &I::numeroTVL, &I::setNumeroTVL);
        return r;
    }();
    return d;
}

// The quantities are read through the plain setters, one by one: a stored row is read back exactly
// as written, whatever the order of its values.
const DescritorXML<RebanhoAR>& rebanhoAR() {
    static const DescritorXML<RebanhoAR> d = [] {
        using R = RebanhoAR;
        DescritorXML<R> r("RebanhoAR");
        r.texto("Pais", &R::pais, &R::setPais)
            .inteiro("Codigo", &R::codigo, &R::setCodigo)
            .numero("EstoqueInicial", &R::estoqueInicial, &R::setEstoqueInicial)
            .numero("Aquisicoes", &R::aquisicoes, &R::setAquisicoes)
            .numero("Nascidos", &R::nascidos, &R::setNascidos)
            .numero("ConsumosPerdas", &R::consumosPerdas, &R::setConsumosPerdas)
            .numero("Vendas", &R::vendas, &R::setVendas);
        return r;
    }();
    return d;
}

const DescritorXML<BemAR>& bemAR() {
    static const DescritorXML<BemAR> d = [] {
        DescritorXML<BemAR> r("BemAR");
        r.texto("Pais", &BemAR::pais, &BemAR::setPais)
            .inteiro("PaisBem", &BemAR::paisBem, &BemAR::setPaisBem)
            .texto("Discriminacao", &BemAR::discriminacao, &BemAR::setDiscriminacao)
            .texto("Codigo", &BemAR::codigo, &BemAR::setCodigo)
            .numero("ValorAnoAtual", &BemAR::valorAnoAtual, &BemAR::setValorAnoAtual);
        return r;
    }();
    return d;
}

const DescritorXML<DividaAR>& dividaAR() {
    static const DescritorXML<DividaAR> d = [] {
        using V = DividaAR;
        DescritorXML<V> r("DividaAR");
        r.texto("Discriminacao", &V::discriminacao, &V::setDiscriminacao)
            .texto("Pais", &V::pais, &V::setPais)
            .numero("ContraidaAnoAnterior", &V::contraidaAnoAnterior, &V::setContraidaAnoAnterior)
            .numero("ContraidaAnoAtual", &V::contraidaAnoAtual, &V::setContraidaAnoAtual)
            .numero("PagaAnoAtual", &V::pagaAnoAtual, &V::setPagaAnoAtual);
        return r;
    }();
    return d;
}

const DescritorXML<ReceitaDespesaAR>& receitaDespesaAR() {
    static const DescritorXML<ReceitaDespesaAR> d = [] {
        using R = ReceitaDespesaAR;
        DescritorXML<R> r("RDAR");
        r.inteiro("Mes", &R::mes, &R::setMes)
            .numero("ReceitaBrutaMensal", &R::receitaBrutaMensal, &R::setReceitaBrutaMensal)
            .numero("DespesaCusteioInvestimento", &R::despesaCusteioInvestimento, &R::setDespesaCusteioInvestimento);
        return r;
    }();
    return d;
}

const DescritorXML<ReceitaDespesaExteriorAR>& receitaDespesaExteriorAR() {
    static const DescritorXML<ReceitaDespesaExteriorAR> d = [] {
        using R = ReceitaDespesaExteriorAR;
        // Uses the same element name, RDAR, as receitaDespesaAR. The two tables differ in their
        // first attribute, Mes versus CodigoPais, so the element name alone cannot tell them apart
        // and the caller must choose the table.
        DescritorXML<R> r("RDAR");
        r.inteiro("CodigoPais", &R::codigoPais, &R::setCodigoPais)
            .numero("ReceitaBrutaTotal", &R::receitaBrutaTotal, &R::setReceitaBrutaTotal)
            .numero("DespesaCusteioInvestimento", &R::despesaCusteioInvestimento, &R::setDespesaCusteioInvestimento)
            .numero("ResultadoDolar", &R::resultadoDolar, &R::setResultadoDolar);
        return r;
    }();
    return d;
}

const DescritorXML<ResultadoAR>& resultadoAR() {
    static const DescritorXML<ResultadoAR> d = [] {
        using R = ResultadoAR;
        DescritorXML<R> r("ResultadoAR");
        r.numero("PrejuizoExercicioAnterior", &R::prejuizoExercicioAnterior, &R::setPrejuizoExercicioAnterior)
            .numero("ValorAdiantamentoAteAnoAnterior", &R::valorAdiantamentoAteAnoAnterior,
                    &R::setValorAdiantamentoAteAnoAnterior)
            .numero("ReceitaRecebidaAnoAtualVendaEntregaFutura", &R::receitaRecebidaAnoAtualVendaEntregaFutura,
                    &R::setReceitaRecebidaAnoAtualVendaEntregaFutura)
            .numero("OpcaoArbitramento", &R::opcaoArbitramento, &R::setOpcaoArbitramento)
            .texto("Pais", &R::pais, &R::setPais);
        return r;
    }();
    return d;
}

} // namespace FabricasXML
