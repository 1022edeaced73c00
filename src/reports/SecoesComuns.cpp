// The sections both models print: the taxpayer's identification, the mandatory questions, the assets
// and debts, the estate's executor and the spouse's figures.

#include "reports/SecoesDeclaracao.h"

#include "fachada/FachadaZORB.h"
#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "model/Ordenacao.h"
#include "reports/DadosImpressao.h"
#include "reports/MontagemRelatorio.h"
#include "reports/TextosImpressos.h"
#include "tables/CadastroTabelas.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace SecoesDeclaracao {

namespace {

using TextosImpressos::lido;
using TextosImpressos::lidoOu;
using TextosImpressos::valorLido;

// A code and its description: the table's, or the one kept with the taxpayer when the table lacks it.
QString codigoEDescricao(FachadaZORB& fachada, TabelaCodigo tabela, const ElementoTabela& elemento) {
    // A blank code prints nothing at all, with no lookup in the table.
    const QString codigo = elemento.codigo().trimmed();
    if (codigo.isEmpty()) {
        return {};
    }
    // The table's description wins. The one stored with the taxpayer is used only when the table
    // has none for this code.
    QString descricao = fachada.elementoDaTabela(tabela, codigo).descricao();
    if (descricao.isEmpty()) {
        descricao = elemento.descricao().trimmed();
    }
    // The code and description are joined by two blanks. With no description from either source,
    // only the code is printed.
    return descricao.isEmpty() ? codigo : codigo + u"  "_s + descricao;
}

// An area (or international) code and a number, one blank between them.
QString telefone(const QString& ddd, const QString& numero) {
    const QString codigo = ddd.trimmed();
    const QString fone = numero.trimmed();
    // "11" and "5555" give "11 5555". When either part is blank, the other is printed alone with
    // no blank: "" and "5555" give "5555".
    return codigo.isEmpty() || fone.isEmpty() ? codigo + fone : codigo + u' ' + fone;
}

// Where an asset is: "BRASIL", or the country's code and name from the table of countries.
QString localizacao(FachadaZORB& fachada, const Bem& bem) {
    // Every location other than Bem::Exterior prints "BRASIL".
    if (bem.localizacao() != Bem::Exterior) {
        return u"BRASIL"_s;
    }
    // The stored country code is put into the table's form by CadastroTabelas::codigoPais before
    // the lookup.
    const QString codigo = CadastroTabelas::codigoPais(bem.codigoPais());
    const QString nome = lido([&] { return fachada.elementoDaTabela(TabelaCodigo::Paises, codigo).descricao(); },
                              u"o país de um bem"_s);
    // When the lookup finds no name, only the code is printed.
    return nome.isEmpty() ? codigo : codigo + u" - "_s + nome;
}

const QList<Coluna> ColunasPatrimonio{
    {u"CÓDIGO"_s, 0.9},
    {u"DISCRIMINAÇÃO"_s, 6.0},
    {u"SITUAÇÃO EM\n31/12/2001"_s, 1.7, Qt::AlignRight},
    {u"SITUAÇÃO EM\n31/12/2002"_s, 1.7, Qt::AlignRight},
};

// The assets or the debts: one row per item, the totals of both years (the declaration's), or the
// empty variant. `discriminacao` gives the text of an item's description cell.
template <class Cadastro, class Discriminacao>
void patrimonio(MontagemRelatorio& m, const DadosImpressao& d, const QString& titulo, Cadastro& cadastro,
                Moeda (Declaracao::*anterior)() const, Moeda (Declaracao::*atual)() const,
                Discriminacao&& discriminacao) {
    // The template serves both assets and debts. The two member pointers choose which declaration
    // totals go on the TOTAL row.
    const auto itens = lidoOu([&] { return cadastro.recuperar(d.id, Ordenacao::Atual); }, titulo);
    if (!itens || itens->vazia()) {
        m.titulo(titulo);
        m.semInformacoes(TextosImpressos::SemInformacoes);
        m.fimSecao();
        return;
    }
    m.titulo(titulo, true);
    m.tabela(ColunasPatrimonio);
    for (const auto& item : *itens) {
        m.linha({item->codigo(), discriminacao(*item), TextosImpressos::valor(item->valorAnoAnterior()),
                 TextosImpressos::valor(item->valorAnoAtual())});
    }
    // The TOTAL row takes the declaration's totals through the member pointers, not the sum of the
    // printed rows. The blank cell sits under the description column.
    m.total({u"TOTAL"_s, QString(), valorLido([&] { return (d.declaracao.*anterior)(); }, titulo),
             valorLido([&] { return (d.declaracao.*atual)(); }, titulo)});
    m.fimSecao();
}

} // namespace

void identificacao(MontagemRelatorio& m, const DadosImpressao& d) {
    m.titulo(u"IDENTIFICAÇÃO DO CONTRIBUINTE"_s);
    const auto contribuinte =
        lidoOu([&] { return d.fachada.contribuintes().recuperar(d.id); }, u"a identificação do contribuinte"_s);
    // The local empty taxpayer outlives `c`, so the reference stays valid when nothing was read,
    // and every field then prints blank.
    const Contribuinte vazio;
    const Contribuinte& c = contribuinte ? *contribuinte : vazio;
    const Endereco& e = c.endereco();
    const bool exterior = e.noExterior();

    m.campos({{u"CPF: "_s, d.cpfFormatado},
              {u"Data de nascimento: "_s, TextosImpressos::data(c.dataNascimento())},
              {u"Título Eleitoral: "_s, c.tituloEleitoral()}});
    m.campo(u"Nome: "_s, d.id.nome());
    m.campos({{u"Endereço: "_s, e.logradouro()}, {u"Número: "_s, e.numero()}});
    m.campos({{u"Complemento: "_s, e.complemento()}, {u"Bairro/Distrito: "_s, e.bairro()}});
    // A foreign address prints the ZIP as stored plus the foreign code. A Brazilian one formats
    // the CEP and adds the state.
    if (exterior) {
        m.campos({{u"ZIP:"_s, e.cep()}, {u"Cidade e País: "_s, e.cidade()}, {u"Cód. Ext.: "_s, e.codigoExterior()}});
    } else {
        m.campos({{u"CEP: "_s, TextosImpressos::cep(e.cep())},
                  {u"Município: "_s, e.cidade()},
                  {u"UF: "_s, e.uf().codigo()}});
    }
    // Only the labels change with the address (DDI abroad, DDD in Brazil). The number is built the
    // same way in both cases.
    m.campos({{exterior ? u"DDI/Telefone: "_s : u"DDD/Telefone: "_s, telefone(e.dddFone(), e.numeroFone())},
              {exterior ? u"DDI/Fax: "_s : u"DDD/Fax: "_s, telefone(e.dddFax(), e.numeroFax())}});
    m.campos({{u"Correio eletrônico(e-mail): "_s, e.email()},
              {u"CPF do cônjuge: "_s, TextosImpressos::cpf(c.conjuge() ? c.conjuge()->cpf() : QString())}});
    m.campo(u"Ocupação principal: "_s,
            lido([&] { return codigoEDescricao(d.fachada, TabelaCodigo::OcupacaoPrincipal, c.ocupacaoPrincipal()); },
                 u"a ocupação principal"_s));
    m.campo(u"Natureza da ocupação: "_s,
            lido([&] { return codigoEDescricao(d.fachada, TabelaCodigo::NaturezaOcupacao, c.naturezaOcupacao()); },
                 u"a natureza da ocupação"_s));
    m.fimSecao();
}

void outrasInformacoes(MontagemRelatorio& m, const DadosImpressao& d) {
    m.titulo(u"OUTRAS INFORMAÇÕES OBRIGATÓRIAS"_s);
    // The answer comes from the declaration's id. The previous receipt number is printed only when
    // that answer is Sim.
    const RespostaSN retificadora = d.id.retificadora();
    m.campo(u"Retificadora? "_s, TextosImpressos::simNao(retificadora));
    m.campo(u"Em conjunto? "_s, TextosImpressos::simNao(d.declaracao.declaracaoConjunta()));
    m.campo(u"Mudança de endereço? "_s, TextosImpressos::simNao(d.declaracao.mudancaEndereco()));
    if (retificadora == RespostaSN::Sim) {
        m.campo(u"Número do recibo da declaração anterior: "_s, d.declaracao.numeroReciboDeclaracaoAnterior());
    }
    m.fimSecao();
}

void bens(MontagemRelatorio& m, const DadosImpressao& d) {
    // An asset's description cell has two lines: the discrimination, then where the asset is.
    patrimonio(m, d, u"DECLARAÇÃO DE BENS E DIREITOS"_s, d.fachada.bens(), &Declaracao::totalBensAnoAnterior,
               &Declaracao::totalBensAnoAtual,
               [&](const Bem& bem) { return bem.discriminacao() + u'\n' + localizacao(d.fachada, bem); });
}

void dividas(MontagemRelatorio& m, const DadosImpressao& d) {
    patrimonio(m, d, u"DÍVIDAS E ÔNUS REAIS"_s, d.fachada.dividas(), &Declaracao::totalDividasAnoAnterior,
               &Declaracao::totalDividasAnoAtual, [](const Divida& divida) { return divida.discriminacao(); });
}

void espolio(MontagemRelatorio& m, const DadosImpressao& d) {
    m.titulo(u"ESPÓLIO"_s);
    const auto inventariante =
        lidoOu([&] { return d.fachada.inventariantes().recuperar(d.id); }, u"o inventariante"_s);
    const Inventariante vazio;
    // When nothing was read, an empty record stands in, and the three fields print blank.
    const Inventariante& i = inventariante ? *inventariante : vazio;
    m.campo(u"CPF do inventariante: "_s, TextosImpressos::cpf(i.cpfInventariante()));
    m.campo(u"Nome do inventariante: "_s, i.nomeInventariante());
    m.campo(u"Endereço do inventariante: "_s, i.endInventariante());
    m.fimSecao();
}

// The spouse ficha is filled when the couple's common assets are in this declaration; it informs
// something when it says so, keeps an amount or says which model the spouse filed.
LayoutConjuge layoutConjuge(const DadosImpressao& d) {
    const auto conjuge = lidoOu([&] { return d.fachada.conjuges().recuperar(d.id); }, u"o cônjuge"_s);
    if (!conjuge) {
        return LayoutConjuge::SemInformacoes;
    }
    // The ficha counts as filled when common assets are answered Sim, any amount is non-zero, or
    // the spouse's model was answered. A record with none of these prints the empty variant.
    const bool informado = conjuge->bensComunsInformados() == RespostaSN::Sim || !conjuge->valoresZerados() ||
                           conjuge->ehSimplificada() != RespostaSN::NaoRespondida;
    if (!informado) {
        return LayoutConjuge::SemInformacoes;
    }
    // Sim selects the simplified layout. Any other answer that got this far selects the complete
    // one.
    return conjuge->ehSimplificada() == RespostaSN::Sim ? LayoutConjuge::Simplificada : LayoutConjuge::Completa;
}

void conjuge(MontagemRelatorio& m, const DadosImpressao& d, LayoutConjuge layout) {
    const QString titulo = u"INFORMAÇÕES DO CÔNJUGE"_s;
    // The layout decides whether to read at all. SemInformacoes skips the read, and a read that
    // yields nothing also ends in the empty variant.
    const auto registro = layout == LayoutConjuge::SemInformacoes
                              ? nullptr
                              : lidoOu([&] { return d.fachada.conjuges().recuperar(d.id); }, u"o cônjuge"_s);
    if (!registro) {
        m.titulo(titulo);
        m.semInformacoes(TextosImpressos::SemInformacoes);
        m.fimSecao();
        return;
    }
    const Conjuge& c = *registro;
    m.titulo(titulo, true);
    // The simplified layout prints three tax lines. The complete one prints two, and shows the
    // withheld-tax field under "Total do imposto pago".
    if (layout == LayoutConjuge::Simplificada) {
        m.valor(u"Base de cálculo do imposto devido"_s, TextosImpressos::valor(c.baseCalculo()));
        m.valor(u"Imposto retido na fonte"_s, TextosImpressos::valor(c.impostoRetidoFonte()));
        m.valor(u"Carnê-leão e imposto complementar"_s, TextosImpressos::valor(c.carneLeao()));
    } else {
        m.valor(u"Base de cálculo"_s, TextosImpressos::valor(c.baseCalculo()));
        m.valor(u"Total do imposto pago"_s, TextosImpressos::valor(c.impostoRetidoFonte()));
    }
    m.valor(u"Rendimentos isentos e não-tributáveis"_s, TextosImpressos::valor(c.rendIsentos()));
    m.valor(u"Rendimentos sujeitos à tributação exclusiva"_s, TextosImpressos::valor(c.rendTribExclusiva()));
    // The result is computed by the registry for this declaration, not taken from the record read
    // above.
    m.valor(u"RESULTADO"_s,
            valorLido([&] { return d.fachada.conjuges().rendimentoLiquidoConjuge(d.id); }, u"o resultado do cônjuge"_s),
            true);
    m.fimSecao();
}

} // namespace SecoesDeclaracao
