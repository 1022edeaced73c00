/*
 * Translates report-building calls into Banda objects added to a RelatorioBandas, which places
 * them on pages later. Each band is a pair of closures: altura measures its height in millimetres
 * for a painter and a width, and desenhar paints it into the box it is given. Both capture their
 * texts and styles by value, so they work after the building method has returned. The two header
 * methods set the page header instead of adding a band. tabela, linha and total share state:
 * tabela sets the columns and a heading band that rows carry as continuacao, linha and total copy
 * the columns in force, and titulo clears both.
 */
#include "reports/MontagemRelatorio.h"

#include <QFontMetricsF>
#include <QPainter>

#include <array>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using DesenhoMm::Estilo;

// Designated initializers set size and weight only; every other field of Estilo keeps its default.
const Estilo EstiloTitulo{.pontos = MontagemRelatorio::PontosTitulo, .negrito = true};
const Estilo EstiloTexto{.pontos = MontagemRelatorio::PontosTexto};
const Estilo EstiloNegrito{.pontos = MontagemRelatorio::PontosTexto, .negrito = true};
const Estilo EstiloColunas{.pontos = MontagemRelatorio::PontosColunas, .negrito = true};
const Estilo EstiloPequeno{.pontos = MontagemRelatorio::PontosColunas};

// Room between the cells of a row.
constexpr double FolgaCelulaMm = 1.0;
// The gap fimSecao leaves after a section.
constexpr double EspacoSecaoMm = 3.0;

// The x positions and widths of columns sharing `largura` by their weights.
std::vector<std::pair<double, double>> faixas(const QList<Coluna>& colunas, double x, double largura) {
    // Negative weights count as zero; when the weights sum to zero, every column is 0 mm wide.
    // Example: weights 1.3, 0.9, 1.5 and 5.0 over 180 mm give 26.9, 18.6, 31.0 and 103.4 mm. Each
    // x is the running sum of the widths before it.
    const double soma = std::accumulate(colunas.begin(), colunas.end(), 0.0,
                                        [](double s, const Coluna& c) { return s + std::max(0.0, c.peso); });
    std::vector<std::pair<double, double>> saida;
    saida.reserve(static_cast<std::size_t>(colunas.size()));
    for (const Coluna& c : colunas) {
        const double w = soma > 0 ? largura * std::max(0.0, c.peso) / soma : 0.0;
        saida.emplace_back(x, w);
        x += w;
    }
    return saida;
}

// Height of a row of wrapped cells.
double alturaCelulas(const QPainter& pintor, const QList<Coluna>& colunas, const QStringList& celulas,
                     double largura, const Estilo& estilo) {
    const auto f = faixas(colunas, 0, largura);
    // A row is never lower than one line, even with no cells or no columns; cells past the last
    // column are ignored.
    double altura = DesenhoMm::alturaLinha(pintor, estilo);
    for (qsizetype i = 0; i < colunas.size() && i < celulas.size(); ++i) {
        // Measures at the width desenharCelulas draws into (the share less the 1 mm gap), so
        // measuring and painting wrap alike.
        const double w = f[static_cast<std::size_t>(i)].second - FolgaCelulaMm;
        altura = std::max(altura, DesenhoMm::alturaMultilinha(pintor, w, celulas[i], estilo));
    }
    return altura;
}

void desenharCelulas(QPainter& pintor, const QRectF& caixa, const QList<Coluna>& colunas,
                     const QStringList& celulas, const Estilo& estilo) {
    const auto f = faixas(colunas, caixa.left(), caixa.width());
    for (qsizetype i = 0; i < colunas.size() && i < celulas.size(); ++i) {
        const auto [x, w] = f[static_cast<std::size_t>(i)];
        // Half the gap goes on each side of the share; a zero-width column gets an empty rectangle
        // rather than a negative width.
        const QRectF celula(x + FolgaCelulaMm / 2, caixa.top(), std::max(0.0, w - FolgaCelulaMm), caixa.height());
        DesenhoMm::textoMultilinha(pintor, celula, celulas[i], estilo, colunas[i].alinhamento);
    }
}

// The label's width beside the amount column.
double larguraRotulo(double largura, double recuo) {
    // The label gets what is left after the amount column, the indent and the gap, but never less
    // than 10 mm.
    return std::max(10.0, largura - MontagemRelatorio::LarguraValorMm - recuo - FolgaCelulaMm);
}

} // namespace

void MontagemRelatorio::adicionar(Banda banda) { m_relatorio.adicionar(std::move(banda)); }

void MontagemRelatorio::cabecalhoDeclaracao(const QString& nomeImpresso, const QString& nome,
                                            const QString& cpfFormatado) {
    const Estilo grande{.pontos = 11.0, .negrito = true};
    const Estilo medio{.pontos = 10.0, .negrito = true};
    const Estilo ano{.pontos = 8.0, .negrito = true};
    const double borda = 1.5;
    // Both closures measure the four rows with the same painter, so the height asked for and the
    // positions used agree.
    const auto linhas = [=](const QPainter& p) {
        return std::array<double, 4>{DesenhoMm::alturaLinha(p, grande), DesenhoMm::alturaLinha(p, medio),
                                     DesenhoMm::alturaLinha(p, ano), DesenhoMm::alturaLinha(p, EstiloNegrito)};
    };
    Banda banda;
    banda.altura = [=](const QPainter& p, double) {
        const auto h = linhas(p);
        // 1.5 mm of border top and bottom, the four rows, and 1 mm after the year row for the
        // rule.
        return 2 * borda + h[0] + h[1] + h[2] + h[3] + 1.0;
    };
    banda.desenhar = [=](QPainter& p, const QRectF& caixa) {
        const auto h = linhas(p);
        DesenhoMm::moldura(p, caixa, 0.4);
        const QRectF dentro = caixa.adjusted(borda, borda, -borda, -borda);
        double y = dentro.top();
        DesenhoMm::texto(p, QRectF(dentro.left(), y, dentro.width(), h[0]), u"IMPOSTO DE RENDA - PESSOA FÍSICA"_s,
                         grande, Qt::AlignHCenter);
        y += h[0];
        DesenhoMm::texto(p, QRectF(dentro.left(), y, dentro.width(), h[1]), nomeImpresso, medio, Qt::AlignHCenter);
        y += h[1];
        const double meio = dentro.width() / 2;
        // The year texts sit on either side of the middle, 2 mm from it, one right-aligned and one
        // left-aligned, so they meet near the centre.
        DesenhoMm::texto(p, QRectF(dentro.left(), y, meio - 2, h[2]), u"EXERCÍCIO 2003"_s, ano, Qt::AlignRight);
        DesenhoMm::texto(p, QRectF(dentro.left() + meio + 2, y, meio - 2, h[2]), u"Ano-Calendário 2002"_s, ano,
                         Qt::AlignLeft);
        y += h[2] + 1.0;
        // The rule sits in the middle of that 1 mm gap, 0.5 mm above the name row, and spans the
        // whole frame rather than the inner area.
        DesenhoMm::linhaHorizontal(p, caixa.left(), caixa.right(), y - 0.5, 0.2);
        // The name's rectangle ends where the 45 mm CPF area begins, so the two never share space.
        const double larguraCpf = 45.0;
        DesenhoMm::texto(p, QRectF(dentro.left(), y, dentro.width() - larguraCpf, h[3]), u"NOME: "_s + nome,
                         EstiloNegrito);
        DesenhoMm::texto(p, QRectF(dentro.right() - larguraCpf, y, larguraCpf, h[3]), u"CPF: "_s + cpfFormatado,
                         EstiloNegrito, Qt::AlignRight);
    };
    m_relatorio.definirCabecalho(std::move(banda));
}

void MontagemRelatorio::cabecalhoSimples(const QStringList& linhas) {
    Banda banda;
    banda.altura = [=](const QPainter& p, double) {
        // The 1 mm beyond the lines leaves room for the 0.3 mm rule drawn near the bottom. The
        // first line is in title style and the rest are bold.
        double h = 1.0;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            h += DesenhoMm::alturaLinha(p, i == 0 ? EstiloTitulo : EstiloNegrito);
        }
        return h;
    };
    banda.desenhar = [=](QPainter& p, const QRectF& caixa) {
        double y = caixa.top();
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const Estilo& e = i == 0 ? EstiloTitulo : EstiloNegrito;
            const double h = DesenhoMm::alturaLinha(p, e);
            DesenhoMm::texto(p, QRectF(caixa.left(), y, caixa.width(), h), linhas[i], e,
                             i == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
            y += h;
        }
        DesenhoMm::linhaHorizontal(p, caixa.left(), caixa.right(), caixa.bottom() - 0.3, 0.3);
    };
    m_relatorio.definirCabecalho(std::move(banda));
}

void MontagemRelatorio::titulo(const QString& texto, bool valoresEmReais) {
    // A title starts afresh: columns and the heading band are dropped. A linha before the next
    // tabela therefore has no columns and paints nothing in a one-line-high band.
    m_colunas.clear();
    m_cabecalhoTabela.reset();
    m_linhasTabela = 0;
    Banda banda;
    banda.manterComProxima = true;
    banda.altura = [=](const QPainter& p, double largura) {
        // The 0.8 mm on top holds the 0.4 mm rule drawn at 0.2 mm. Then come the wrapped title and
        // the optional "(Valores em Reais)" line, with 0.6 mm below.
        double h = 0.8 + DesenhoMm::alturaMultilinha(p, largura, texto, EstiloTitulo);
        if (valoresEmReais) {
            h += DesenhoMm::alturaLinha(p, EstiloPequeno);
        }
        return h + 0.6;
    };
    banda.desenhar = [=](QPainter& p, const QRectF& caixa) {
        DesenhoMm::linhaHorizontal(p, caixa.left(), caixa.right(), caixa.top() + 0.2, 0.4);
        // Remeasured at the box's width, the width the height was computed for.
        const double h = DesenhoMm::alturaMultilinha(p, caixa.width(), texto, EstiloTitulo);
        DesenhoMm::textoMultilinha(p, QRectF(caixa.left(), caixa.top() + 0.8, caixa.width(), h), texto, EstiloTitulo);
        if (valoresEmReais) {
            DesenhoMm::texto(p,
                             QRectF(caixa.left(), caixa.top() + 0.8 + h, caixa.width(),
                                    DesenhoMm::alturaLinha(p, EstiloPequeno)),
                             u"(Valores em Reais)"_s, EstiloPequeno);
        }
    };
    adicionar(std::move(banda));
}

void MontagemRelatorio::subtitulo(const QString& texto) {
    Banda banda;
    banda.manterComProxima = true;
    banda.altura = [=](const QPainter& p, double largura) {
        return 0.8 + DesenhoMm::alturaMultilinha(p, largura, texto, EstiloNegrito);
    };
    banda.desenhar = [=](QPainter& p, const QRectF& caixa) {
        DesenhoMm::textoMultilinha(p, caixa.adjusted(0, 0.8, 0, 0), texto, EstiloNegrito);
    };
    adicionar(std::move(banda));
}

void MontagemRelatorio::texto(const QString& texto, bool negrito) {
    const Estilo estilo = negrito ? EstiloNegrito : EstiloTexto;
    Banda banda;
    banda.altura = [=](const QPainter& p, double largura) {
        return DesenhoMm::alturaMultilinha(p, largura, texto, estilo);
    };
    banda.desenhar = [=](QPainter& p, const QRectF& caixa) { DesenhoMm::textoMultilinha(p, caixa, texto, estilo); };
    adicionar(std::move(banda));
}

// this-> is needed because the parameter named texto hides the member function.
void MontagemRelatorio::semInformacoes(const QString& texto) { this->texto(texto); }

void MontagemRelatorio::campo(const QString& rotulo, const QString& valor) {
    campos({{rotulo, valor}});
}

void MontagemRelatorio::campos(const QList<std::pair<QString, QString>>& pares) {
    // No band is added for no pairs, which also keeps n from being zero in the divisions below.
    if (pares.isEmpty()) {
        return;
    }
    // Each pair is a cell: the label in bold, then the value, wrapped together in its share.
    const auto larguraRotulo = [](const QPainter& p, const QString& rotulo) {
        const QFont f = DesenhoMm::fonte(p, EstiloNegrito.pontos, false, true);
        return QFontMetricsF(f, p.device()).horizontalAdvance(rotulo) + 1.0;
    };
    const qsizetype n = pares.size();
    // The label keeps its natural width up to 60% of the cell; the value wraps in the rest, never
    // under 5 mm. Example: two pairs across 180 mm give 90 mm shares, 89 mm usable, so a label is
    // at most 53.4 mm wide.
    const auto alturaPar = [=](const QPainter& p, double w, const std::pair<QString, QString>& par) {
        const double r = std::min(w * 0.6, larguraRotulo(p, par.first));
        return std::max(DesenhoMm::alturaMultilinha(p, r, par.first, EstiloNegrito),
                        DesenhoMm::alturaMultilinha(p, std::max(5.0, w - r), par.second, EstiloTexto));
    };
    Banda banda;
    banda.altura = [=](const QPainter& p, double largura) {
        const double w = largura / static_cast<double>(n);
        double h = 0;
        for (const auto& par : pares) {
            // Measured with the usable width w − 1 mm that desenhar also uses; the tallest pair
            // sets the band's height.
            h = std::max(h, alturaPar(p, w - FolgaCelulaMm, par));
        }
        return h;
    };
    banda.desenhar = [=](QPainter& p, const QRectF& caixa) {
        const double w = caixa.width() / static_cast<double>(n);
        double x = caixa.left();
        for (const auto& par : pares) {
            const double util = w - FolgaCelulaMm;
            const double r = std::min(util * 0.6, larguraRotulo(p, par.first));
            DesenhoMm::textoMultilinha(p, QRectF(x, caixa.top(), r, caixa.height()), par.first, EstiloNegrito);
            DesenhoMm::textoMultilinha(p, QRectF(x + r, caixa.top(), std::max(5.0, util - r), caixa.height()),
                                       par.second, EstiloTexto);
            x += w;
        }
    };
    adicionar(std::move(banda));
}

void MontagemRelatorio::valor(const QString& rotulo, const QString& valor, bool negrito, double recuoMm) {
    const Estilo estilo = negrito ? EstiloNegrito : EstiloTexto;
    Banda banda;
    banda.altura = [=](const QPainter& p, double largura) {
        // Only the label's wrapping sets the height. The amount is drawn right-aligned in the last
        // LarguraValorMm of the same box.
        return DesenhoMm::alturaMultilinha(p, larguraRotulo(largura, recuoMm), rotulo, estilo);
    };
    banda.desenhar = [=](QPainter& p, const QRectF& caixa) {
        const double w = larguraRotulo(caixa.width(), recuoMm);
        // The label starts recuoMm in from the left, and larguraRotulo narrows it by the same
        // amount.
        DesenhoMm::textoMultilinha(p, QRectF(caixa.left() + recuoMm, caixa.top(), w, caixa.height()), rotulo, estilo);
        DesenhoMm::textoMultilinha(
            p, QRectF(caixa.right() - LarguraValorMm, caixa.top(), LarguraValorMm, caixa.height()), valor, estilo,
            Qt::AlignRight);
    };
    adicionar(std::move(banda));
}

void MontagemRelatorio::tabela(const QList<Coluna>& colunas) {
    // Rows added from now on take these columns.
    m_colunas = colunas;
    QStringList titulos;
    for (const Coluna& c : colunas) {
        titulos << c.titulo;
    }
    Banda banda;
    banda.manterComProxima = true;
    banda.altura = [=](const QPainter& p, double largura) {
        return alturaCelulas(p, colunas, titulos, largura, EstiloColunas) + 1.0;
    };
    banda.desenhar = [=](QPainter& p, const QRectF& caixa) {
        desenharCelulas(p, caixa.adjusted(0, 0.3, 0, 0), colunas, titulos, EstiloColunas);
        DesenhoMm::linhaHorizontal(p, caixa.left(), caixa.right(), caixa.bottom() - 0.3, 0.2);
    };
    // Copied before banda is moved into the report. Rows carry this copy as their continuacao,
    // without the keep-with-next flag.
    auto continuacao = std::make_shared<Banda>(banda);
    continuacao->manterComProxima = false;
    // Applies only when no row came since the previous heading, as in a tabela for groups, then
    // one for columns, then rows. A third heading in a row nests again, since acima is then
    // already a combined pair.
    if (m_cabecalhoTabela && m_linhasTabela == 0) {
        // A second heading row right under the first (groups over columns): both go on again.
        const std::shared_ptr<const Banda> acima = m_cabecalhoTabela;
        const std::shared_ptr<const Banda> abaixo = continuacao;
        continuacao = std::make_shared<Banda>();
        // The pair's height is the sum of both, measured at the same width, and the lower one is
        // drawn below the upper.
        continuacao->altura = [acima, abaixo](const QPainter& p, double largura) {
            return acima->altura(p, largura) + abaixo->altura(p, largura);
        };
        continuacao->desenhar = [acima, abaixo](QPainter& p, const QRectF& caixa) {
            const double h = acima->altura(p, caixa.width());
            acima->desenhar(p, QRectF(caixa.left(), caixa.top(), caixa.width(), h));
            abaixo->desenhar(p, QRectF(caixa.left(), caixa.top() + h, caixa.width(), caixa.height() - h));
        };
    }
    m_cabecalhoTabela = std::move(continuacao);
    // Reset so the next heading stacks only if no row comes first.
    m_linhasTabela = 0;
    adicionar(std::move(banda));
}

void MontagemRelatorio::linha(const QStringList& celulas, bool negrito) {
    // The columns in force now are copied, so a later tabela does not change this row.
    const QList<Coluna> colunas = m_colunas;
    const Estilo estilo = negrito ? EstiloNegrito : EstiloTexto;
    Banda banda;
    banda.altura = [=](const QPainter& p, double largura) {
        return alturaCelulas(p, colunas, celulas, largura, estilo);
    };
    banda.desenhar = [=](QPainter& p, const QRectF& caixa) { desenharCelulas(p, caixa, colunas, celulas, estilo); };
    // Every row carries the current heading; counting the row makes a later tabela start a fresh
    // heading instead of stacking.
    banda.continuacao = m_cabecalhoTabela;
    ++m_linhasTabela;
    adicionar(std::move(banda));
}

void MontagemRelatorio::total(const QStringList& celulas) {
    // Never alone at the top of a page: the last row goes with it.
    m_relatorio.manterUltimaComProxima();
    const QList<Coluna> colunas = m_colunas;
    Banda banda;
    banda.altura = [=](const QPainter& p, double largura) {
        // The 0.8 mm on top holds the 0.2 mm rule drawn 0.3 mm below the top. The total copies the
        // columns like linha but does not count as a row.
        return alturaCelulas(p, colunas, celulas, largura, EstiloNegrito) + 0.8;
    };
    banda.desenhar = [=](QPainter& p, const QRectF& caixa) {
        DesenhoMm::linhaHorizontal(p, caixa.left(), caixa.right(), caixa.top() + 0.3, 0.2);
        desenharCelulas(p, caixa.adjusted(0, 0.8, 0, 0), colunas, celulas, EstiloNegrito);
    };
    banda.continuacao = m_cabecalhoTabela;
    adicionar(std::move(banda));
}

void MontagemRelatorio::espaco(double mm) {
    Banda banda;
    // Only a height is set; the band has nothing to paint.
    banda.altura = [=](const QPainter&, double) { return mm; };
    adicionar(std::move(banda));
}

void MontagemRelatorio::fimSecao() { espaco(EspacoSecaoMm); }
