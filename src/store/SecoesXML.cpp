#include "store/SecoesXML.h"

#include "store/FabricasXML.h"

namespace SecoesXML {

namespace {

// A list section whose texts follow from the item's name in the singular and the plural; its blank
// items (by the rule given) are not written.
template <class T>
ConfiguracaoListaXML<T> secaoLista(const char* elemento, const char* ancora, const DescritorXML<T>& itens,
                                   const QString& singular, const QString& plural,
                                   std::function<bool(const T&)> vazio) {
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

template <> ConfiguracaoEntidadeXML<Contribuinte> entidade<FichaContribuinte>() {
    ConfiguracaoEntidadeXML<Contribuinte> c;
    c.secao = QStringLiteral("Contribuinte");
    c.ancora = "IdDeclaracao";
    c.descritor = &FabricasXML::contribuinte();
    c.textos = TextosRepositorioEntidade::de(QStringLiteral("Contribuinte"));
    return c;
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

} // namespace SecoesXML
