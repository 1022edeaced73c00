#pragma once
// The XML mapping of each entity of the declaration file: its element, its attributes in writing
// order with their formats, and its child elements. Each table drives both the reading and the
// writing of its entity.

#include "base/IdDeclaracao.h"
#include "model/Bem.h"
#include "model/Conjuge.h"
#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "model/DeclaracaoCompleta.h"
#include "model/Dependente.h"
#include "model/Divida.h"
#include "model/Inventariante.h"
#include "model/Pagamento.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendTribExclusiva.h"
#include "model/RendPJ.h"
#include "model/RendaVariavel.h"
#include "model/RendimentoPFExterior.h"
#include "model/rural/BemAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "model/rural/RebanhoAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "model/rural/ResultadoAR.h"
#include "model/Endereco.h"
#include "model/InformacoesBancarias.h"
#include "store/DescritorXML.h"
#include "tables/ElementoTabela.h"

#include <pugixml.hpp>

#include <optional>

namespace FabricasXML {

// IdDeclaracao: "IDDeclaracao", "CPF", "Nome", "Gerada", "Retificadora", "Completa".
const DescritorXML<IdDeclaracao>& idDeclaracao();
// The identity of an IdDeclaracao element; none when its "IDDeclaracao" attribute is missing.
std::optional<IdDeclaracao> lerIdDeclaracao(const pugi::xml_node& elemento);

const DescritorXML<InformacoesBancarias>& informacoesBancarias();

// DadosDeclaracao: the declaration-level data and the bank account; a complete declaration adds the
// child Completa.
const DescritorXML<Declaracao>& dadosDeclaracao();
const DescritorXML<DeclaracaoCompleta>& completa();
pugi::xml_node escreverDadosDeclaracao(const Declaracao& declaracao, pugi::xml_node pai, const char* ns,
                                       const pugi::xml_node& depoisDe = pugi::xml_node());
void lerDadosDeclaracao(Declaracao& declaracao, const pugi::xml_node& elemento);

// A code-table row as a child element named by its parent: "Codigo", "Descricao".
const DescritorXML<ElementoTabela>& elementoTabela();

const DescritorXML<Endereco>& endereco();
const DescritorXML<Conjuge>& conjuge();
const DescritorXML<Contribuinte>& contribuinte();
const DescritorXML<Bem>& bem();
const DescritorXML<Divida>& divida();
// RendPJ of the holder; of a dependent, with "EhDependente" and "CpfBeneficiario" (the section
// decides the kind: the flag is always written true and never read).
const DescritorXML<RendPJ>& rendPJTitular();
const DescritorXML<RendPJ>& rendPJDependente();
const DescritorXML<RendimentoPFExterior>& rendimentoPFExterior();
// "CPF", "Rendimento": one amount of a dependent, under the element name its list gives.
const DescritorXML<RendimentoDependente>& rendimentoDependente();
const DescritorXML<RendImpostoPago>& rendImpostoPago();
// RendimentosIsento and RendTribExclusiva: the typed amounts, then one element per dependent
// (LucroIsentoDependente, ExclusivosDependente) right inside the section.
const DescritorXML<RendIsentosNaoTributaveis>& rendimentosIsento();
const DescritorXML<RendTribExclusiva>& rendTribExclusiva();
const DescritorXML<Dependente>& dependente();
// "Nome", "Codigo", "NIBeneficiario", "ValorPago", "ValorDedutivel" (the declarant is the section's).
const DescritorXML<Pagamento>& pagamento();
const DescritorXML<Inventariante>& inventariante();
// RendaVariavel: "Mes", the withholdings, the tax paid and the negative results carried in, then the
// children GCComuns and GCDayTrade, each with one attribute per market in the order of the markets.
const DescritorXML<RendaVariavel>& rendaVariavel();

// The rural sections. Each entity's "Pais" is written as it holds it; the section it is read from
// decides its section (SecoesXML).
const DescritorXML<IdentificacaoAR>& identificacaoAR();
const DescritorXML<RebanhoAR>& rebanhoAR();
const DescritorXML<BemAR>& bemAR();
const DescritorXML<DividaAR>& dividaAR();
// RDAR of Brazil (a month) and of abroad (a country).
const DescritorXML<ReceitaDespesaAR>& receitaDespesaAR();
const DescritorXML<ReceitaDespesaExteriorAR>& receitaDespesaExteriorAR();
const DescritorXML<ResultadoAR>& resultadoAR();

} // namespace FabricasXML
