/*
 * Implements the three read-only capital-gains views and their shared notice. Each view's
 * descrever turns one imported good into an Item of pages: an identification page, then the
 * computation page from apuracao, and last the tax page from calculo. Shares add a cost page
 * before the computation, and real estate adds a reduction page after it. The later pages set
 * aplica from the ficha's indicators and the values shown. The helpers in the unnamed namespace
 * keep the labels and their order the same across the views.
 */
#include "ui/formularios/VisoesGanhosCapital.h"

#include "ui/dialogos/JanelasModais.h"

using namespace visao;

TFmAvisoAbreGC::TFmAvisoAbreGC(QWidget* parent) : TfrAviso(Legenda, Cabecalho, Texto, parent) {
    setObjectName(QStringLiteral("TFmAvisoAbreGC"));
}

// Shows the notice through JanelasModais::exibir as a dialog on the stack, parented to the view,
// so it lives only for this call.
template <class D> void TVisaoGanhoCapital<D>::mostrarAviso() {
    TFmAvisoAbreGC aviso(this);
    JanelasModais::exibir(aviso);
}

namespace {

// One help number shared by all three views, passed to each constructor.
constexpr int AjudaGanhosCapital = 10501;

// The rate of the imported computation, as the statement shows it.
const QString Aliquota = QStringLiteral("15%");

// Pairs a caption with text the caller has already formatted; figures arrive through moeda,
// decimal, dataTexto or documento.
Valor valor(const QString& legenda, const QString& texto) {
    return {legenda, texto};
}

// The buyer block opens each identification page: a title row, then the name and the formatted
// CPF/CNPJ.
std::vector<Valor> adquirente(const BemGanhoCapital& bem) {
    return {titulo(QStringLiteral("Adquirente")), valor(QStringLiteral("Nome"), bem.nomeAdquirente),
            valor(QStringLiteral("CPF/CNPJ"), documento(bem.cgcCpfAdquirente))};
}

// "Apuração": the acquisition cost and the gain before reductions.
Pagina apuracao(const BemGanhoCapital& bem, std::vector<Valor> extras = {}) {
    // The three fixed values come first and any extras after them. aplica is computed only after
    // the extras are in, so temDados is asked about the whole page.
    Pagina p(QStringLiteral("Apuração"));
    p.valores = {valor(QStringLiteral("Valor de Alienação (R$)"), moeda(bem.alienacao)),
                 valor(QStringLiteral("Custo de Aquisição"), moeda(bem.custo)),
                 valor(QStringLiteral("Ganho de capital - Resultado 1"), moeda(bem.resultado1))};
    p.valores.insert(p.valores.end(), extras.begin(), extras.end());
    p.aplica = bem.indFichaApuracao || temDados(p);
    return p;
}

// "Cálculo do Imposto": the gain, the rate, the tax, the exempt and the exclusively-taxed parts, and
// the sale in instalments.
Pagina calculo(const BemGanhoCapital& bem) {
    Pagina p(QStringLiteral("Cálculo do Imposto"));
    p.valores = {valor(QStringLiteral("Ganho de Capital"), moeda(bem.ganhoCapital)),
                 valor(QStringLiteral("Alíquota"), Aliquota),
                 valor(QStringLiteral("Imposto Devido em Reais"), moeda(bem.impostoDevido)),
                 valor(QStringLiteral("Imposto Pago em Reais"), moeda(bem.impostoPago)),
                 valor(QStringLiteral("Rendimento Isento e Não-Tributável"), moeda(bem.isento)),
                 valor(QStringLiteral("Rendimento Sujeito à Tributação Exclusiva"), moeda(bem.exclusivo))};
    // The yes/no question on instalment sale goes with the page. The grid below holds one row per
    // instalment, in collection order, and is added even when it has no rows.
    p.perguntas = {{QStringLiteral("A alienação foi a prazo?"), bem.indAlienacaoPrazo}};
    Grade parcelas{
        {QStringLiteral("Mês"), QStringLiteral("Valor Recebido em Reais"),
         QStringLiteral("Percentual de Diferimento (%)"), QStringLiteral("Ganho de Capital Resultado 3"),
         QStringLiteral("Imposto Devido (Res. 3 x 15% )"), QStringLiteral("Imposto Pago em Reais")}};
    for (const CalculoPrazoGanhoCapital& c : bem.colecaoCPGC) {
        parcelas.linhas.append({mes(c.mesRecebimento), moeda(c.recebido), decimal(c.percentDiferimento, 2),
                                moeda(c.ganhoCapital), moeda(c.impostoDevido), moeda(c.impostoPago)});
    }
    p.grades.push_back(std::move(parcelas));
    // The rate is always shown: the page applies when the statement filled it or it holds a value.
    bool recebido = false;
    // recebido becomes true if any instalment has a nonzero amount received, gain, tax due or tax
    // paid; the deferral percentage alone does not count. Example: a single instalment with only
    // 50.00 deferral and every amount zero leaves it false.
    for (const CalculoPrazoGanhoCapital& c : bem.colecaoCPGC) {
        recebido =
            recebido || c.recebido != 0 || c.ganhoCapital != 0 || c.impostoDevido != 0 || c.impostoPago != 0;
    }
    // Any indicator or any nonzero figure makes the page apply. With all indicators off, no
    // instalment figures and all five totals at zero, the page is marked not to apply even though
    // its rate row is filled.
    p.aplica = bem.indFichaCalculo || bem.indFichaPrazo || bem.indAlienacaoPrazo || recebido ||
               bem.ganhoCapital != 0 || bem.impostoDevido != 0 || bem.impostoPago != 0 || bem.isento != 0 ||
               bem.exclusivo != 0;
    return p;
}

// The list entry of a good: its item number and its description.
Item item(const BemGanhoCapital& bem) {
    return {bem.numeroItem, bem.descricaoBem};
}

} // namespace

// ---- real estate ----

TfmBensImoveis::TfmBensImoveis(QWidget* parent)
    : TVisaoGanhoCapital(FichaGanhoImoveis::Nome, QStringLiteral("Relação de bens imóveis alienados"),
                         AjudaGanhosCapital, parent) {
    // The Classe string becomes the object name, so the view can be found by that text.
    setObjectName(Classe);
}

Item TfmBensImoveis::descrever(const BemImovelGanhoCapital& bem) const {
    Item i = item(bem);
    Pagina identificacao(QStringLiteral("Identificação"));
    identificacao.valores = adquirente(bem);
    identificacao.valores.insert(
        identificacao.valores.end(),
        {titulo(QStringLiteral("Dados do Imóvel")), valor(QStringLiteral("Especificação"), bem.descricaoBem),
         valor(QStringLiteral("Rua, Avenida, Praça, etc."), bem.enderecoLogradouro),
         valor(QStringLiteral("Número"), bem.enderecoNumero),
         valor(QStringLiteral("Complemento"), bem.enderecoComplemento),
         valor(QStringLiteral("Bairro"), bem.enderecoBairro), valor(QStringLiteral("CEP"), bem.enderecoCEP),
         valor(QStringLiteral("Município"), bem.enderecoMunicipio),
         valor(QStringLiteral("UF"), bem.enderecoUF), titulo(QStringLiteral("Dados da Operação")),
         valor(QStringLiteral("Descrição"), bem.descricaoOperacao),
         valor(QStringLiteral("Valor de Alienação (R$)"), moeda(bem.alienacao)),
         valor(QStringLiteral("Data de Aquisição"), dataTexto(bem.dataAquisicao)),
         valor(QStringLiteral("Data de Alienação"), dataTexto(bem.dataAlienacao))});
    i.paginas.push_back(std::move(identificacao));

    // An exchange with a payment in money ("torna") has the cost of that payment too.
    std::vector<Valor> torna;
    // Only a nonzero torna cost adds the row; otherwise apuracao gets no extras.
    if (bem.custoPermuta != 0) {
        torna.push_back(valor(QStringLiteral("Custo de Aquisição da Torna"), moeda(bem.custoPermuta)));
    }
    i.paginas.push_back(apuracao(bem, torna));

    // The reduction: one set of values, or the deferred reduction, one row per entry.
    Pagina reducao(QStringLiteral("Redução"));
    // The grid form is chosen only when there are entries and the single-reduction indicator is
    // off. With the indicator on, only the first entry is shown, even if there are more.
    if (!bem.colecaoReducao.empty() && !bem.indReducaoUnica) {
        Grade diferida{{QStringLiteral("Coeficiente custo / total (%)"),
                        QStringLiteral("Valor passível de redução"),
                        QStringLiteral("Percentual de redução (%)"), QStringLiteral("Valor de redução")}};
        for (const ReducaoImovelGanhoCapital& r : bem.colecaoReducao) {
            diferida.linhas.append({decimal(r.coeficienteCusto, 2), moeda(r.passivelReducao),
                                    decimal(r.percentualReducao, 2), moeda(r.reducao)});
        }
        reducao.grades.push_back(std::move(diferida));
        reducao.valores.push_back(
            valor(QStringLiteral("Ganho de Capital - Resultado 2"), moeda(bem.resultado2)));
    } else {
        // With no entries the single form still shows: the amount open to reduction falls back to
        // Result 1, and the other fields keep the defaults of ReducaoImovelGanhoCapital. Example:
        // Result 1 of 1,000.00 and no entries shows 1,000.00 as the amount open to reduction.
        ReducaoImovelGanhoCapital unica;
        unica.passivelReducao = bem.resultado1;
        if (!bem.colecaoReducao.empty()) {
            unica = bem.colecaoReducao.front();
        }
        reducao.valores = {
            valor(QStringLiteral("Valor Passível de Redução - Resultado 1"), moeda(unica.passivelReducao)),
            valor(QStringLiteral("Percentual de Redução"), decimal(unica.percentualReducao, 2)),
            valor(QStringLiteral("Valor de Redução"), moeda(unica.reducao)),
            valor(QStringLiteral("Ganho de Capital - Resultado 2"), moeda(bem.resultado2))};
    }
    // The page applies on its indicator, on any reduction entry, or on a nonzero Result 2.
    reducao.aplica = bem.indFichaReducao || !bem.colecaoReducao.empty() || bem.resultado2 != 0;
    i.paginas.push_back(std::move(reducao));
    i.paginas.push_back(calculo(bem));
    return i;
}

// ---- movable goods ----

TfmBensMoveis::TfmBensMoveis(QWidget* parent)
    : TVisaoGanhoCapital(FichaGanhoMoveis::Nome, QStringLiteral("Relação de bens móveis alienados"),
                         AjudaGanhosCapital, parent) {
    setObjectName(Classe);
}

Item TfmBensMoveis::descrever(const BemMovelGanhoCapital& bem) const {
    Item i = item(bem);
    Pagina identificacao(QStringLiteral("Identificação"));
    identificacao.valores = adquirente(bem);
    identificacao.valores.insert(identificacao.valores.end(),
                                 {titulo(QStringLiteral("Especificação do móvel e dados da operação")),
                                  valor(QStringLiteral("Especificação"), bem.descricaoBem),
                                  valor(QStringLiteral("Descrição"), bem.descricaoOperacao),
                                  valor(QStringLiteral("Valor de Alienação (R$)"), moeda(bem.alienacao)),
                                  valor(QStringLiteral("Data de Aquisição"), dataTexto(bem.dataAquisicao)),
                                  valor(QStringLiteral("Data de Alienação"), dataTexto(bem.dataAlienacao))});
    i.paginas.push_back(std::move(identificacao));
    // Movable goods have no reduction or cost page: after identification come only the computation
    // and the tax.
    i.paginas.push_back(apuracao(bem));
    i.paginas.push_back(calculo(bem));
    return i;
}

// ---- company shares ----

TfmBensParticipacoes::TfmBensParticipacoes(QWidget* parent)
    : TVisaoGanhoCapital(FichaGanhoParticipacoes::Nome,
                         QStringLiteral("Relação de participações societárias alienadas"), AjudaGanhosCapital,
                         parent) {
    setObjectName(Classe);
}

Item TfmBensParticipacoes::descrever(const BemParticipacaoSocietariaGanhoCapital& bem) const {
    Item i = item(bem);
    Pagina identificacao(QStringLiteral("Identificação"));
    identificacao.valores = adquirente(bem);
    identificacao.valores.insert(
        identificacao.valores.end(),
        {titulo(QStringLiteral("Sociedade")), valor(QStringLiteral("Nome da sociedade"), bem.nomeSociedade),
         valor(QStringLiteral("Município"), bem.cidadeSociedade), valor(QStringLiteral("UF"), bem.siglaUF),
         valor(QStringLiteral("CNPJ da sociedade"), documento(bem.cnpjSociedade)),
         titulo(QStringLiteral("Dados da Operação")),
         valor(QStringLiteral("Especificação"), bem.descricaoBem),
         valor(QStringLiteral("Valor de Alienação (R$)"), moeda(bem.alienacao)),
         valor(QStringLiteral("Data de Alienação"), dataTexto(bem.dataAlienacao))});
    i.paginas.push_back(std::move(identificacao));

    Pagina custo(QStringLiteral("Custo de Aquisição"));
    custo.valores = {valor(QStringLiteral("Total do custo de aquisição em Reais"), moeda(bem.custo))};
    Grade especies{{QStringLiteral("Espécie de Participação Societária"),
                    QStringLiteral("Quantidade de quotas/ ações alienadas"),
                    QStringLiteral("Custo médio pond. unitário em Reais"),
                    QStringLiteral("Custo total de aquisição em Reais")}};
    for (const CustoAquisicaoParticipacaoSocietaria& c : bem.colecaoCAGC) {
        // The quantity is shown as a plain number, not as money; rows follow the order of
        // colecaoCAGC.
        especies.linhas.append({c.descricaoEspecie, QString::number(c.quantidadeAlienada),
                                moeda(c.valorPonderado), moeda(c.valorCusto)});
    }
    custo.grades.push_back(std::move(especies));
    // The cost page applies on its indicator or on what temDados reports for the built page, total
    // and grid included.
    custo.aplica = bem.indFichaCusto || temDados(custo);
    i.paginas.push_back(std::move(custo));
    i.paginas.push_back(apuracao(bem));
    i.paginas.push_back(calculo(bem));
    return i;
}
