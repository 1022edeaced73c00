#pragma once
// Section store of the assets ("Bens", items "Bem", after "Pagamentos").

#include "model/CadastroBens.h"
#include "store/RepositorioListaXML.h"

class RepositorioBemXML : public RepositorioListaXML<Bem, ColecaoBens> {
public:
    static inline const QString Secao = QStringLiteral("Bens");

    explicit RepositorioBemXML(const std::shared_ptr<IRepositorioZORBXML>& repositorio);

    // Empty code, empty description, country 0 and both values 0: not written by salvar.
    static bool vazio(const Bem& bem);
};
