#include "fachada/ConsultaFichas.h"

#include "fachada/FachadaZORB.h"
#include "model/Ordenacao.h"
#include "store/SecoesXML.h"

#include <functional>

namespace {

using Linhas = QList<QStringList>;

// The stored items of a list ficha, in file order, each as its element's attributes.
template <class D> void acrescentarLista(FachadaZORB& fachada, const IdDeclaracao& id, Linhas& linhas) {
    const auto secao = SecoesXML::lista<D>();
    for (const auto& item : *fachada.ficha<D>().recuperar(id, Ordenacao::Arquivo)) {
        if (!(secao.omitirVazios && secao.vazio && secao.vazio(*item))) {
            linhas.append(secao.descritor->textos(*item));
        }
    }
}

template <class D> void acrescentarEntidade(FachadaZORB& fachada, const IdDeclaracao& id, Linhas& linhas) {
    const auto secao = SecoesXML::entidade<D>();
    if (const auto entidade = fachada.ficha<D>().recuperar(id)) {
        linhas.append(secao.descritor->textos(*entidade));
    }
}

struct FichaConsultada {
    const char* secao;
    std::function<void(FachadaZORB&, const IdDeclaracao&, Linhas&)> acrescentar;
};

const std::vector<FichaConsultada>& fichas() {
    static const std::vector<FichaConsultada> tabela = {
        {"RendsPJ",
         [](FachadaZORB& f, const IdDeclaracao& id, Linhas& l) {
             acrescentarLista<FichaRendPJTitular>(f, id, l);
             acrescentarLista<FichaRendPJDependentes>(f, id, l);
         }},
        {"RendsPF", acrescentarLista<FichaRendPF>},
        {"Dependentes", acrescentarLista<FichaDependentes>},
        {"Bens", acrescentarLista<FichaBens>},
        {"Dividas", acrescentarLista<FichaDividas>},
        {"Inventariante", acrescentarEntidade<FichaInventariante>},
        {"RendaVariaveis", acrescentarLista<FichaRendaVariavel>},
        {"RendImpostoPago", acrescentarEntidade<FichaRendImpostoPago>},
    };
    return tabela;
}

} // namespace

namespace ConsultaFichas {

QStringList nomes() {
    QStringList saida;
    for (const FichaConsultada& f : fichas()) {
        saida.append(QString::fromLatin1(f.secao));
    }
    return saida;
}

std::optional<QList<QStringList>> linhas(FachadaZORB& fachada, const IdDeclaracao& id, const QString& secao) {
    for (const FichaConsultada& f : fichas()) {
        if (secao.compare(QLatin1String(f.secao), Qt::CaseInsensitive) == 0) {
            Linhas saida;
            f.acrescentar(fachada, id, saida);
            return saida;
        }
    }
    return std::nullopt;
}

} // namespace ConsultaFichas
