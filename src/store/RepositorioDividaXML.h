#pragma once
// Section store of the debts ("Dividas", items "Divida", after "Bens").

#include "model/CadastroDividas.h"
#include "store/RepositorioListaXML.h"

class RepositorioDividaXML : public RepositorioListaXML<Divida, ColecaoDividas> {
public:
    static inline const QString Secao = QStringLiteral("Dividas");

    explicit RepositorioDividaXML(const std::shared_ptr<IRepositorioZORBXML>& repositorio);

    // Empty code, empty description and both values 0: not written by salvar.
    static bool vazio(const Divida& divida);
};
