/*
 * Turns a declaration, its statements, DARFs and the two lists into documents of a SaidaImpressao.
 * Banded reports go through imprimirRelatorio, which first lays the whole report out into a
 * RelatorioBandas. It then opens the output with iniciar, paints and closes with terminar. montar
 * picks the section table of the declaration's model and calls each section's builder in table
 * order, skipping those the selection hides and letting conjuge decide the spouse's section. DARFs
 * skip the bands: each opens its own document, starts a page and paints straight onto it.
 */
#include "reports/ImpressaoDeclaracao.h"

#include "fachada/FachadaZORB.h"
#include "model/Declaracao.h"
#include "reports/DadosDarf.h"
#include "reports/DadosImpressao.h"
#include "reports/DarfCodigoBarras.h"
#include "reports/DarfSimples.h"
#include "reports/ListasImpressas.h"
#include "reports/MontagemRelatorio.h"
#include "reports/RelatorioBandas.h"
#include "reports/SaidaImpressao.h"
#include "reports/SecoesDeclaracao.h"
#include "reports/SrVisible.h"
#include "reports/TextosImpressos.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace ImpressaoDeclaracao {

namespace {

using Secao = void (*)(MontagemRelatorio&, const DadosImpressao&);
// A row of a section table: the flag the selection is asked about and the builder called when it
// is on. The rows' order is the order the sections print.
struct SecaoDoModelo {
    SecaoImpressa qual;
    Secao montar; // null for the spouse, whose layout the data chooses
};

// A filler for the tables' spouse row, which is recognised by its null builder and not by this
// flag; conjuge asks about both spouse flags itself.
constexpr SecaoImpressa Conjuge = SecaoImpressa::ConjugeCompleta;

const SecaoDoModelo SecoesCompleta[] = {
    {SecaoImpressa::Identificacao, &SecoesDeclaracao::identificacao},
    {SecaoImpressa::OutrasInformacoes, &SecoesDeclaracao::outrasInformacoes},
    {SecaoImpressa::RendPJTitular, &SecoesDeclaracao::rendPJTitular},
    {SecaoImpressa::RendPJDependentes, &SecoesDeclaracao::rendPJDependentes},
    {SecaoImpressa::RendPFExterior, &SecoesDeclaracao::rendPFExterior},
    {SecaoImpressa::RendIsentos, &SecoesDeclaracao::rendIsentos},
    {SecaoImpressa::RendTribExclusiva, &SecoesDeclaracao::rendTribExclusiva},
    {SecaoImpressa::ImpostoPago, &SecoesDeclaracao::impostoPago},
    {SecaoImpressa::Dependentes, &SecoesDeclaracao::dependentes},
    {SecaoImpressa::Pagamentos, &SecoesDeclaracao::pagamentos},
    {SecaoImpressa::Bens, &SecoesDeclaracao::bens},
    {SecaoImpressa::Dividas, &SecoesDeclaracao::dividas},
    {Conjuge, nullptr},
    {SecaoImpressa::Espolio, &SecoesDeclaracao::espolio},
    {SecaoImpressa::ResumoCompleta, &SecoesDeclaracao::resumoCompleta},
};

const SecaoDoModelo SecoesSimplificada[] = {
    {SecaoImpressa::Identificacao, &SecoesDeclaracao::identificacao},
    {SecaoImpressa::OutrasInformacoes, &SecoesDeclaracao::outrasInformacoes},
    {SecaoImpressa::RendPJTitularSimplificada, &SecoesDeclaracao::rendPJTitularSimplificada},
    {SecaoImpressa::RendPJDependentesSimplificada, &SecoesDeclaracao::rendPJDependentesSimplificada},
    {SecaoImpressa::DemaisRendimentosSimplificada, &SecoesDeclaracao::demaisRendimentos},
    {SecaoImpressa::Bens, &SecoesDeclaracao::bens},
    {SecaoImpressa::Dividas, &SecoesDeclaracao::dividas},
    {Conjuge, nullptr},
    {SecaoImpressa::Espolio, &SecoesDeclaracao::espolio},
    {SecaoImpressa::TransportesSimplificada, &SecoesDeclaracao::transportes},
    {SecaoImpressa::ResumoSimplificada, &SecoesDeclaracao::resumoSimplificada},
};

// The spouse's section prints in the layout the data chooses, when that layout's flag is on; its
// empty variant when either flag is on.
void conjuge(MontagemRelatorio& m, const DadosImpressao& d, const SrVisible* selecao) {
    const auto layout = SecoesDeclaracao::layoutConjuge(d);
    // With no selection the spouse's section always goes in.
    if (selecao != nullptr) {
        const bool completa = selecao->visivel(SecaoImpressa::ConjugeCompleta);
        const bool simplificada = selecao->visivel(SecaoImpressa::ConjugeSimplificada);
        // For example, with layout Simplificada, ConjugeCompleta on and ConjugeSimplificada off,
        // visivel takes simplificada, which is false, so nothing is added.
        const bool visivel = layout == SecoesDeclaracao::LayoutConjuge::Completa       ? completa
                             : layout == SecoesDeclaracao::LayoutConjuge::Simplificada ? simplificada
                                                                                       : completa || simplificada;
        if (!visivel) {
            return;
        }
    }
    SecoesDeclaracao::conjuge(m, d, layout);
}

DadosImpressao dadosDe(FachadaZORB& fachada, const IdDeclaracao& id, const Declaracao& declaracao) {
    return DadosImpressao{fachada, id, declaracao, TextosImpressos::cpf(id.cpf())};
}

} // namespace

void montar(MontagemRelatorio& m, const DadosImpressao& d, const SrVisible* selecao) {
    const bool completa = d.declaracao.completa();
    m.cabecalhoDeclaracao(completa ? u"DECLARAÇÃO DE AJUSTE ANUAL"_s : u"DECLARAÇÃO DE AJUSTE ANUAL SIMPLIFICADA"_s,
                          d.id.nome(), d.cpfFormatado);
    // Every total of the summary is computed once for the whole report.
    const Declaracao::CalculoUnico calculo(d.declaracao);
    // Generic so it takes either table with its own length. The spouse row's null builder sends it
    // to conjuge, which applies the selection itself.
    const auto percorrer = [&](const auto& secoes) {
        for (const SecaoDoModelo& secao : secoes) {
            if (secao.montar == nullptr) {
                conjuge(m, d, selecao);
            } else if (selecao == nullptr || selecao->visivel(secao.qual)) {
                secao.montar(m, d);
            }
        }
    };
    if (completa) {
        percorrer(SecoesCompleta);
    } else {
        percorrer(SecoesSimplificada);
    }
}

QString nomeDocumento(const IdDeclaracao& id) {
    return TextosImpressos::nomeDocumento(TextosImpressos::cpf(id.cpf()), u"Declaração"_s);
}

bool imprimirRelatorio(SaidaImpressao& saida, const QString& nome,
                       const std::function<void(MontagemRelatorio&)>& montarRelatorio) {
    // The report is laid out completely before the output is opened, so a failing iniciar leaves
    // nothing started.
    RelatorioBandas relatorio;
    MontagemRelatorio m(relatorio);
    montarRelatorio(m);
    FolhasImpressao* folhas = saida.iniciar(nome);
    if (folhas == nullptr) {
        return false;
    }
    const bool impresso = relatorio.imprimir(*folhas);
    // terminar is evaluated first, so the document is closed even when painting failed; the result
    // is true only if both succeeded.
    return saida.terminar() && impresso;
}

bool imprimirDeclaracao(SaidaImpressao& saida, FachadaZORB& fachada, const IdDeclaracao& id,
                        const SrVisible* selecao) {
    // The data is built with the declaration's own id, while the document name comes from the id
    // passed in.
    const auto declaracao = fachada.recuperarDeclaracao(id);
    const DadosImpressao d = dadosDe(fachada, declaracao->id(), *declaracao);
    return imprimirRelatorio(saida, nomeDocumento(id), [&](MontagemRelatorio& m) { montar(m, d, selecao); });
}

Resultado imprimirDemonstrativo(SaidaImpressao& saida, FachadaZORB& fachada, const IdDeclaracao& id,
                                Demonstrativos::Tipo tipo) {
    const auto declaracao = fachada.recuperarDeclaracao(id);
    const DadosImpressao d = dadosDe(fachada, declaracao->id(), *declaracao);
    // Checked before anything is opened, so a statement without data produces no document.
    if (!Demonstrativos::temDados(tipo, d)) {
        return Resultado::SemDados;
    }
    const QString nome = TextosImpressos::nomeDocumento(d.cpfFormatado, Demonstrativos::nomeDocumento(tipo));
    return imprimirRelatorio(saida, nome, [&](MontagemRelatorio& m) { Demonstrativos::montar(tipo, m, d); })
               ? Resultado::Impresso
               : Resultado::Falhou;
}

bool imprimirTudo(SaidaImpressao& saida, FachadaZORB& fachada, const IdDeclaracao& id) {
    // A null selection prints every section of the model.
    if (!imprimirDeclaracao(saida, fachada, id, nullptr)) {
        return false;
    }
    for (const Demonstrativos::Tipo tipo : OrdemDemonstrativos) {
        // SemDados is not a failure, so statements the declaration lacks are skipped. Each call
        // fetches the declaration again through the facade. The first failure stops the rest, and
        // documents already finished stay as they are.
        if (imprimirDemonstrativo(saida, fachada, id, tipo) == Resultado::Falhou) {
            return false;
        }
    }
    return true;
}

bool imprimirDarfs(SaidaImpressao& saida, const std::vector<DadosDarf>& darfs) {
    for (const DadosDarf& darf : darfs) {
        // Each quota is its own document, so a failure stops the loop with the earlier ones
        // already finished.
        FolhasImpressao* folhas = saida.iniciar(darf.nomeDocumento());
        if (folhas == nullptr) {
            return false;
        }
        // If the page cannot be started, && skips the drawing. terminar is still called before the
        // drawing result is checked, so the document is closed either way.
        const bool desenhado = folhas->novaPagina() && DarfSimples::desenhar(folhas->pintor(), darf);
        if (!saida.terminar() || !desenhado) {
            return false;
        }
    }
    return true;
}

bool imprimirDarfCodigoBarras(SaidaImpressao& saida, const DadosDarf& darf) {
    FolhasImpressao* folhas = saida.iniciar(darf.nomeDocumento());
    if (folhas == nullptr) {
        return false;
    }
    // Same order as a plain DARF: open, start the page, draw the barcode form from the DARF's
    // texts, then close whatever happened.
    const bool desenhado = folhas->novaPagina() && DarfCodigoBarras::imprimir(folhas->pintor(), darf.textosCodigoBarras());
    return saida.terminar() && desenhado;
}

bool imprimirListaDeclaracoes(SaidaImpressao& saida, const QList<IdDeclaracao>& declaracoes) {
    // The lambda captures the list by reference, which holds because imprimirRelatorio calls it
    // before returning.
    return imprimirRelatorio(saida, ListasImpressas::nomeDocumentoDeclaracoes(),
                             [&](MontagemRelatorio& m) { ListasImpressas::montarDeclaracoes(m, declaracoes); });
}

bool imprimirPendencias(SaidaImpressao& saida, const QString& cpfFormatado, const ListaPendencias& pendencias) {
    return imprimirRelatorio(saida, ListasImpressas::nomeDocumentoPendencias(cpfFormatado), [&](MontagemRelatorio& m) {
        ListasImpressas::montarPendencias(m, cpfFormatado, pendencias);
    });
}

} // namespace ImpressaoDeclaracao
