#include "store/RepositorioConjugeXML.h"

#include "store/ErroRepositorioXML.h"
#include "store/FabricasXML.h"
#include "store/FerramentasXML.h"

namespace {
const QString kRecuperando = QStringLiteral("Erro recuperando repositório Conjuge!");
const QString kSalvando = QStringLiteral("Erro salvando repositório Conjuge!");
} // namespace

RepositorioConjugeXML::RepositorioConjugeXML(const std::shared_ptr<IRepositorioZORBXML>& repositorio,
                                             std::shared_ptr<RepositorioContribuinteXML> contribuintes)
    : m_repositorio(repositorio), m_contribuintes(std::move(contribuintes)) {}

std::shared_ptr<Conjuge> RepositorioConjugeXML::recuperar(const IdDeclaracao& id) {
    return comErroRepositorio(kRecuperando, [&] { return m_contribuintes->recuperar(id)->conjuge(); });
}

void RepositorioConjugeXML::salvar(const IdDeclaracao& id) {
    const auto rep = m_repositorio.lock();
    // Like the taxpayer's: only the declaration whose record is held is written.
    if (!rep || !rep->detem(id, m_contribuintes->secao())) {
        throw erroRepositorio(kSalvando);
    }
    comErroRepositorio(kSalvando, [&] {
        pugi::xml_node contribuinte =
            FerramentasXML::filho(rep->documentoDeclaracao().document_element(), FabricasXML::contribuinte().elemento());
        if (!contribuinte) {
            m_contribuintes->salvar(id);
            return;
        }
        const char* ns = rep->espacoNomes();
        const pugi::xml_node antigo = FerramentasXML::filho(contribuinte, FabricasXML::conjuge().elemento());
        FabricasXML::conjuge().escrever(*m_contribuintes->entidade()->conjuge(), contribuinte, ns, antigo);
        if (antigo) {
            contribuinte.remove_child(antigo);
        }
        rep->gravarArquivoDeclaracao();
    });
}
