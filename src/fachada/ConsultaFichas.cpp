#include "fachada/ConsultaFichas.h"

#include "fachada/FachadaZORB.h"
#include "model/Ordenacao.h"
#include "store/FabricasXML.h"
#include "store/SecoesXML.h"
#include "util/TClasseStr.h"

#include <functional>

namespace {

using Linhas = QList<QStringList>;

// The stored items of a list, in file order, each as its element's attributes; blank items the file
// leaves out are left out here too.
template <class C, class Item>
void acrescentarItens(C& cadastro, const ConfiguracaoListaXML<Item>& secao, const IdDeclaracao& id,
                      Linhas& linhas) {
    for (const auto& item : *cadastro.recuperar(id, Ordenacao::Arquivo)) {
        if (!(secao.omitirVazios && secao.vazio && secao.vazio(*item))) {
            linhas.append(secao.descritor->textos(*item));
        }
    }
}

template <class D> void acrescentarLista(FachadaZORB& fachada, const IdDeclaracao& id, Linhas& linhas) {
    acrescentarItens(fachada.ficha<D>(), SecoesXML::lista<D>(), id, linhas);
}

template <class D> void acrescentarEntidade(FachadaZORB& fachada, const IdDeclaracao& id, Linhas& linhas) {
    const auto secao = SecoesXML::entidade<D>();
    if (const auto entidade = fachada.ficha<D>().recuperar(id)) {
        linhas.append(secao.descritor->textos(*entidade));
    }
}

// A list of an imported statement (capital gains, foreign currency): one line per item.
template <class D>
void acrescentarDemonstrativo(FachadaZORB& fachada, const IdDeclaracao& id, Linhas& linhas) {
    acrescentarItens(fachada.demonstrativo<D>(), SecoesXML::lista<D>(), id, linhas);
}

// The totals an imported statement carries into the declaration: one line, every total 0 without
// a statement.
template <class D> void acrescentarTotais(FachadaZORB& fachada, const IdDeclaracao& id, Linhas& linhas) {
    if (const auto totais = fachada.demonstrativo<D>().recuperar(id)) {
        linhas.append(SecoesXML::entidade<D>().descritor->textos(*totais));
    }
}

// An amount as the attributes are shown: two decimals, a decimal comma.
QString valor(Moeda v) {
    return TClasseStr::textoFixo(v, 15, 2);
}

// One line per dependent: the CPF and the amount.
void acrescentarDependentes(const RendimentosDependentes& lista, Linhas& linhas) {
    for (const RendimentoDependente& r : lista) {
        linhas.append(FabricasXML::rendimentoDependente().textos(r));
    }
}

// The typed values, the line of totals (the exempt capital gains typed and carried, the exempt part
// of the rural result, the dependents' income, the total), then the dependents.
void acrescentarIsentos(FachadaZORB& f, const IdDeclaracao& id, Linhas& linhas) {
    acrescentarEntidade<FichaRendIsentos>(f, id, linhas);
    CadastroRendIsentosNaoTributaveis& c = f.rendIsentos();
    linhas.append({valor(c.ganhosCapitalInformados(id).total()),
                   valor(c.ganhosCapitalTransportados(id).total()), valor(c.parcelaIsentaRural(id)),
                   valor(c.rendimentosDependentes(id)), valor(c.total(id))});
    if (const auto rend = c.recuperar(id)) {
        acrescentarDependentes(rend->lucroIsentoDependente(), linhas);
    }
}

// The typed values, the line of totals (the 13th salary of the holder, the capital gains, the
// foreign-currency gains on assets and in cash, the variable income, the dependents, the subtotal,
// the total), then the dependents.
void acrescentarTribExclusiva(FachadaZORB& f, const IdDeclaracao& id, Linhas& linhas) {
    acrescentarEntidade<FichaRendTribExclusiva>(f, id, linhas);
    CadastroRendTribExclusiva& c = f.rendTribExclusiva();
    linhas.append({valor(c.decimoTerceiroTitular(id)), valor(c.ganhoCapital(id)),
                   valor(c.ganhoMoedaEstrangeiraBens(id)), valor(c.ganhoMoedaEstrangeiraEspecie(id)),
                   valor(c.rendaVariavel(id)), valor(c.dependentes(id)), valor(c.subtotal(id)),
                   valor(c.total(id))});
    if (const auto rend = c.recuperar(id)) {
        acrescentarDependentes(rend->exclusivosDependente(), linhas);
    }
}

// A rural ficha of the section asked for, each stored item as its element's attributes.
template <class D>
void acrescentarListaAR(FachadaZORB& fachada, const IdDeclaracao& id, bool exterior, Linhas& linhas) {
    acrescentarItens(fachada.fichaAR<D>().secao(exterior), SecoesXML::listaAR<D>(exterior), id, linhas);
}

// The income and expenses: the twelve months of Brazil, or the countries abroad.
void acrescentarReceitasAR(FachadaZORB& f, const IdDeclaracao& id, bool exterior, Linhas& linhas) {
    if (exterior) {
        acrescentarLista<FichaReceitasDespesasExteriorAR>(f, id, linhas);
    } else {
        acrescentarLista<FichaReceitasDespesasAR>(f, id, linhas);
    }
}

void acrescentarResultadoAR(FachadaZORB& f, const IdDeclaracao& id, bool exterior, Linhas& linhas) {
    if (const auto resultado = f.resultadoAR().secao(exterior).recuperar(id)) {
        linhas.append(SecoesXML::resultadoAR(exterior).descritor->textos(*resultado));
    }
}

struct FichaConsultada {
    const char* secao;
    std::function<void(FachadaZORB&, const IdDeclaracao&, bool exterior, Linhas&)> acrescentar;
    bool rural = false; // kept in Brazil and abroad
};

// A ficha without sections.
template <void (*F)(FachadaZORB&, const IdDeclaracao&, Linhas&)>
void semSecao(FachadaZORB& f, const IdDeclaracao& id, bool, Linhas& linhas) {
    F(f, id, linhas);
}

const std::vector<FichaConsultada>& fichas() {
    static const std::vector<FichaConsultada> tabela = {
        {"RendsPJ",
         [](FachadaZORB& f, const IdDeclaracao& id, bool, Linhas& l) {
             acrescentarLista<FichaRendPJTitular>(f, id, l);
             acrescentarLista<FichaRendPJDependentes>(f, id, l);
         }},
        {"RendsPF", semSecao<acrescentarLista<FichaRendPF>>},
        {"RendimentosIsento", semSecao<acrescentarIsentos>},
        {"RendTribExclusiva", semSecao<acrescentarTribExclusiva>},
        {"Dependentes", semSecao<acrescentarLista<FichaDependentes>>},
        {"Pagamentos", semSecao<acrescentarLista<FichaPagamentos>>},
        {"Bens", semSecao<acrescentarLista<FichaBens>>},
        {"Dividas", semSecao<acrescentarLista<FichaDividas>>},
        {"Inventariante", semSecao<acrescentarEntidade<FichaInventariante>>},
        {"RendaVariaveis", semSecao<acrescentarLista<FichaRendaVariavel>>},
        {"RendImpostoPago", semSecao<acrescentarEntidade<FichaRendImpostoPago>>},
        {"IdsAR", acrescentarListaAR<FichaIdentificacaoAR>, true},
        {"RebanhosAR", acrescentarListaAR<FichaRebanhoAR>, true},
        {"BensAR", acrescentarListaAR<FichaBensAR>, true},
        {"DividasAR", acrescentarListaAR<FichaDividasAR>, true},
        {"RDsAR", acrescentarReceitasAR, true},
        {"ResultadoAR", acrescentarResultadoAR, true},
        // The capital-gains statement's file.
        {"BensImoveis", semSecao<acrescentarDemonstrativo<FichaGanhoImoveis>>},
        {"BensMoveis", semSecao<acrescentarDemonstrativo<FichaGanhoMoveis>>},
        {"BensParticipacao", semSecao<acrescentarDemonstrativo<FichaGanhoParticipacoes>>},
        {"TransportesTolv", semSecao<acrescentarTotais<FichaTransportesGanhoCapital>>},
        // The foreign-currency statement's file.
        {"REAIS", semSecao<acrescentarDemonstrativo<FichaVariacaoReais>>},
        {"ESTRANGEIRAS", semSecao<acrescentarDemonstrativo<FichaVariacaoEstrangeira>>},
        {"MISTAS", semSecao<acrescentarDemonstrativo<FichaVariacaoMista>>},
        {"ESPECIES", semSecao<acrescentarDemonstrativo<FichaVariacaoEspecie>>},
        {"TransportesVC", semSecao<acrescentarTotais<FichaTransportesVariacaoCambial>>},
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

bool ehRural(const QString& secao) {
    for (const FichaConsultada& f : fichas()) {
        if (secao.compare(QLatin1String(f.secao), Qt::CaseInsensitive) == 0) {
            return f.rural;
        }
    }
    return false;
}

std::optional<QList<QStringList>> linhas(FachadaZORB& fachada, const IdDeclaracao& id, const QString& secao,
                                         bool exterior) {
    for (const FichaConsultada& f : fichas()) {
        if (secao.compare(QLatin1String(f.secao), Qt::CaseInsensitive) == 0) {
            Linhas saida;
            f.acrescentar(fachada, id, exterior, saida);
            return saida;
        }
    }
    return std::nullopt;
}

} // namespace ConsultaFichas
