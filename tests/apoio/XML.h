#pragma once
// Reading the files the store wrote back with pugixml.

#include <QString>

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace apoio {

// The local names of the node's child elements, in order.
std::vector<std::string> nomesFilhos(const pugi::xml_node& pai);

// The root element of the file parsed into the document; a file that does not parse fails the test.
pugi::xml_node raizDoArquivo(pugi::xml_document& d, const QString& caminho);

} // namespace apoio
