#pragma once
// The table of the declaration file's sections: for each ficha (by its descriptor), its section
// element, the sibling after which a missing section is created, the mapping of its entities, its
// blank rule and its error texts. The section stores are built from it; nothing else names a
// section.

#include "model/FichaBens.h"
#include "model/FichaContribuinte.h"
#include "model/FichaDependentes.h"
#include "model/FichaDividas.h"
#include "model/FichaInventariante.h"
#include "model/FichaPagamentos.h"
#include "model/FichaRendImpostoPago.h"
#include "model/FichaRendIsentos.h"
#include "model/FichaRendPF.h"
#include "model/FichaRendPJ.h"
#include "model/FichaRendTribExclusiva.h"
#include "model/FichaRendaVariavel.h"
#include "model/ganhos/CadastroGanhosCapital.h"
#include "model/ganhos/CadastroVariacaoCambial.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/FichasAR.h"
#include "store/RepositorioEntidadeXML.h"
#include "store/RepositorioListaXML.h"

#include <memory>

namespace SecoesXML {

// The row of a list ficha and of a single-record ficha.
template <class D> ConfiguracaoListaXML<typename D::Item> lista();
template <class D> ConfiguracaoEntidadeXML<typename D::Item> entidade();

// The rows, in file order.
template <> ConfiguracaoEntidadeXML<Contribuinte> entidade<FichaContribuinte>();
template <> ConfiguracaoListaXML<RendPJ> lista<FichaRendPJTitular>();
template <> ConfiguracaoListaXML<RendPJ> lista<FichaRendPJDependentes>();
template <> ConfiguracaoListaXML<RendimentoPFExterior> lista<FichaRendPF>();
template <> ConfiguracaoEntidadeXML<RendIsentosNaoTributaveis> entidade<FichaRendIsentos>();
template <> ConfiguracaoEntidadeXML<RendTribExclusiva> entidade<FichaRendTribExclusiva>();
template <> ConfiguracaoListaXML<Dependente> lista<FichaDependentes>();
template <> ConfiguracaoListaXML<Pagamento> lista<FichaPagamentos>();
template <> ConfiguracaoListaXML<Bem> lista<FichaBens>();
template <> ConfiguracaoListaXML<Divida> lista<FichaDividas>();
template <> ConfiguracaoEntidadeXML<Inventariante> entidade<FichaInventariante>();
template <> ConfiguracaoListaXML<RendaVariavel> lista<FichaRendaVariavel>();
template <> ConfiguracaoEntidadeXML<RendImpostoPago> entidade<FichaRendImpostoPago>();

// The rural sections: in ATIVIDADERURAL_BRASIL or ATIVIDADERURAL_EXTERIOR (`exterior`), which is
// created whole when the file lacks it. The section an item is read from decides its section.
template <class D> ConfiguracaoListaXML<typename D::Item> listaAR(bool exterior);
template <> ConfiguracaoListaXML<IdentificacaoAR> listaAR<FichaIdentificacaoAR>(bool exterior);
template <> ConfiguracaoListaXML<RebanhoAR> listaAR<FichaRebanhoAR>(bool exterior);
template <> ConfiguracaoListaXML<BemAR> listaAR<FichaBensAR>(bool exterior);
template <> ConfiguracaoListaXML<DividaAR> listaAR<FichaDividasAR>(bool exterior);
template <> ConfiguracaoListaXML<ReceitaDespesaAR> lista<FichaReceitasDespesasAR>();
template <> ConfiguracaoListaXML<ReceitaDespesaExteriorAR> lista<FichaReceitasDespesasExteriorAR>();
ConfiguracaoEntidadeXML<ResultadoAR> resultadoAR(bool exterior);

// The capital-gains statement's file: its three sections and its totals.
template <> ConfiguracaoListaXML<BemImovelGanhoCapital> lista<FichaGanhoImoveis>();
template <> ConfiguracaoListaXML<BemMovelGanhoCapital> lista<FichaGanhoMoveis>();
template <> ConfiguracaoListaXML<BemParticipacaoSocietariaGanhoCapital> lista<FichaGanhoParticipacoes>();
template <> ConfiguracaoEntidadeXML<TransportesGanhoCapital> entidade<FichaTransportesGanhoCapital>();

// The foreign-currency statement's file: its four sections and its totals.
template <> ConfiguracaoListaXML<VariacaoCambialReais> lista<FichaVariacaoReais>();
template <> ConfiguracaoListaXML<VariacaoCambialMEstrangeira> lista<FichaVariacaoEstrangeira>();
template <> ConfiguracaoListaXML<VariacaoCambialMista> lista<FichaVariacaoMista>();
template <> ConfiguracaoListaXML<Especie> lista<FichaVariacaoEspecie>();
template <> ConfiguracaoEntidadeXML<TransportesVariacaoCambial> entidade<FichaTransportesVariacaoCambial>();

// The section stores of the assets and the debts.
using RepositorioBemXML = RepositorioListaXML<FichaBens>;
using RepositorioDividaXML = RepositorioListaXML<FichaDividas>;

// The section store of a list ficha and of a single-record ficha over the main store.
template <class D>
std::shared_ptr<RepositorioListaXML<D>> criarLista(const std::shared_ptr<IRepositorioZORBXML>& repositorio) {
    return std::make_shared<RepositorioListaXML<D>>(repositorio, lista<D>());
}
template <class D>
std::shared_ptr<RepositorioEntidadeXML<D>> criarEntidade(const std::shared_ptr<IRepositorioZORBXML>& repositorio) {
    return std::make_shared<RepositorioEntidadeXML<D>>(repositorio, entidade<D>());
}

template <class D>
std::shared_ptr<RepositorioListaXML<D>> criarListaAR(const std::shared_ptr<IRepositorioZORBXML>& repositorio,
                                                     bool exterior) {
    return std::make_shared<RepositorioListaXML<D>>(repositorio, listaAR<D>(exterior));
}

} // namespace SecoesXML
