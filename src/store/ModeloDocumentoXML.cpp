#include "store/ModeloDocumentoXML.h"

#include "model/Contribuinte.h"
#include "store/FabricasXML.h"
#include "store/FerramentasXML.h"
#include "store/FormatoXML.h"

#include <initializer_list>

namespace ModeloDocumentoXML {

namespace {

using FerramentasXML::criarElemento;

// A row with its integer key and every value at zero.
pugi::xml_node linhaZerada(pugi::xml_node pai, const char* nome, const char* ns, const char* chave, int valorChave,
                           std::initializer_list<const char*> valores) {
    pugi::xml_node el = criarElemento(pai, nome, ns);
    if (chave) {
        el.append_attribute(chave).set_value(FormatoXML::escreverInteiro(valorChave).c_str());
    }
    for (const char* v : valores) {
        el.append_attribute(v).set_value("0");
    }
    return el;
}

// The twelve months of the variable-income statement, every value zero.
void mesesRendaVariavel(pugi::xml_node secao, const char* ns) {
    for (int mes = 1; mes <= 12; ++mes) {
        FabricasXML::rendaVariavel().escrever(RendaVariavel(mes), secao, ns);
    }
}

void conteudoRural(pugi::xml_node secao, bool brasil, const char* ns) {
    criarElemento(secao, "IdsAR", ns);
    pugi::xml_node rebanhos = criarElemento(secao, "RebanhosAR", ns);
    for (int codigo = 1; codigo <= 5; ++codigo) {
        pugi::xml_node r = criarElemento(rebanhos, "RebanhoAR", ns);
        r.append_attribute("Pais").set_value(brasil ? "Brasil" : "Exterior");
        r.append_attribute("Codigo").set_value(FormatoXML::escreverInteiro(codigo).c_str());
        for (const char* v : {"EstoqueInicial", "Aquisicoes", "Nascidos", "ConsumosPerdas", "Vendas"}) {
            r.append_attribute(v).set_value("0");
        }
    }
    criarElemento(secao, "BensAR", ns);
    criarElemento(secao, "DividasAR", ns);
    pugi::xml_node rds = criarElemento(secao, "RDsAR", ns);
    if (brasil) {
        for (int mes = 1; mes <= 12; ++mes) {
            linhaZerada(rds, "RDAR", ns, "Mes", mes, {"ReceitaBrutaMensal", "DespesaCusteioInvestimento"});
        }
    }
    criarElemento(secao, "ResultadoAR", ns);
}

} // namespace

void documentoVazio(pugi::xml_document& documento, const char* raiz, const char* ns) {
    FerramentasXML::iniciarDocumento(documento, raiz, ns);
}

void novaDeclaracao(pugi::xml_document& documento, const char* ns, const IdDeclaracao& id,
                    const Declaracao& declaracao) {
    pugi::xml_node raiz = FerramentasXML::iniciarDocumento(documento, "Declaracao", ns);
    FabricasXML::escreverDadosDeclaracao(declaracao, raiz, ns);
    FabricasXML::idDeclaracao().escrever(id, raiz, ns);
    FabricasXML::contribuinte().escrever(Contribuinte(), raiz, ns);
    pugi::xml_node rendsPJ = criarElemento(raiz, "RendsPJ", ns);
    criarElemento(rendsPJ, "Titular", ns);
    criarElemento(rendsPJ, "Dependente", ns);
    pugi::xml_node rendsPF = criarElemento(raiz, "RendsPF", ns);
    for (int mes = 1; mes <= 12; ++mes) {
        linhaZerada(rendsPF, "RendimentoPFExterior", ns, "Mes", mes,
                    {"RendPF", "RendExterior", "PrevidenciaOficial", "DeducaoDependentes", "PensaoAlimenticia",
                     "LivroCaixa", "CarneLeao"});
    }
    for (const char* secao : {"RendimentosIsento", "RendTribExclusiva", "Dependentes", "Pagamentos", "Bens",
                              "Dividas", "Inventariante"}) {
        criarElemento(raiz, secao, ns);
    }
    mesesRendaVariavel(criarElemento(raiz, "RendaVariaveis", ns), ns);
    criarElemento(raiz, "Procurador", ns);
    criarElemento(raiz, "RendImpostoPago", ns);
    secaoRural(raiz, true, ns);
    secaoRural(raiz, false, ns);
}

pugi::xml_node secaoRural(pugi::xml_node raiz, bool brasil, const char* ns) {
    const char* nome = brasil ? RuralBrasil : RuralExterior;
    if (pugi::xml_node existente = FerramentasXML::filho(raiz, nome)) {
        return existente;
    }
    pugi::xml_node secao = FerramentasXML::criarDepoisDe(raiz, nome, ns, brasil ? "RendImpostoPago" : RuralBrasil);
    conteudoRural(secao, brasil, ns);
    return secao;
}

} // namespace ModeloDocumentoXML
