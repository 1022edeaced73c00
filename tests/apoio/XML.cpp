#include "apoio/XML.h"

#include "apoio/Arquivos.h"
#include "store/FerramentasXML.h"

#include <gtest/gtest.h>

namespace apoio {

std::vector<std::string> nomesFilhos(const pugi::xml_node& pai) {
    std::vector<std::string> r;
    for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element) {
            r.emplace_back(FerramentasXML::nomeLocal(n.name()));
        }
    }
    return r;
}

pugi::xml_node raizDoArquivo(pugi::xml_document& d, const QString& caminho) {
    EXPECT_TRUE(FerramentasXML::analisar(d, ler(caminho)).ok()) << caminho.toStdString();
    return d.document_element();
}

} // namespace apoio
