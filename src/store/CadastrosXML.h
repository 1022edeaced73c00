#pragma once
// The registries of every ficha over their section stores of one XML store: the bundle the program
// hands to the store and to the facade.

#include "model/CadastrosDeclaracao.h"

#include <memory>

class RepositorioZORBXML;

namespace CadastrosXML {

CadastrosDeclaracao criar(const std::shared_ptr<RepositorioZORBXML>& repositorio);

} // namespace CadastrosXML
