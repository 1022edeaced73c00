#pragma once
// The content of new documents: the declaration file of a new declaration with every section in
// its place, and the rural sections created when an existing file lacks them.

#include "base/IdDeclaracao.h"
#include "model/Declaracao.h"

#include <pugixml.hpp>

namespace ModeloDocumentoXML {

inline constexpr const char* RuralBrasil = "ATIVIDADERURAL_BRASIL";
inline constexpr const char* RuralExterior = "ATIVIDADERURAL_EXTERIOR";

// The root Declaracao with, in order: DadosDeclaracao (from the declaration), IdDeclaracao,
// Contribuinte (an empty taxpayer), RendsPJ (Titular, Dependente), RendsPF (twelve months at zero),
// RendimentosIsento, RendTribExclusiva, Dependentes, Pagamentos, Bens, Dividas, Inventariante,
// RendaVariaveis (twelve months), Procurador, RendImpostoPago and the two rural sections.
void novaDeclaracao(pugi::xml_document& documento, const char* ns, const IdDeclaracao& id,
                    const Declaracao& declaracao);

// An empty root element alone (the capital-gains and foreign-currency documents).
void documentoVazio(pugi::xml_document& documento, const char* raiz, const char* ns);

// The rural section of the root (Brazil or abroad); when missing it is created with its children
// IdsAR, RebanhosAR (codes 1 to 5), BensAR, DividasAR, RDsAR (twelve months in Brazil) and
// ResultadoAR, right after RendImpostoPago (Brazil) or ATIVIDADERURAL_BRASIL (abroad), or at the end
// when that element is absent.
pugi::xml_node secaoRural(pugi::xml_node raiz, bool brasil, const char* ns);

} // namespace ModeloDocumentoXML
