/*
 * Lays out and paints the banded report in two passes. medirPagina reads the paper size in
 * millimetres and measures the header and footer. compor measures every band at the printable
 * width and gives each a page, a top and a height, honouring keep-with-next chains and
 * continuation bands. imprimir runs compor first so the page count is known, storing it in
 * m_paginas. desenharMoldura then reads m_paginas for every footer while each page's bands are
 * painted at their places.
 */
#include "reports/RelatorioBandas.h"

#include "reports/DesenhoMm.h"
#include "reports/SaidaImpressao.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Tolerance for comparing summed heights, so rounding does not force a break when a band fits
// exactly.
constexpr double Folga = 1.0e-6;
const DesenhoMm::Estilo EstiloRodape{.pontos = 8.0};
// The rule above the footer's text and the room between them.
constexpr double EspessuraFioRodape = 0.2;
constexpr double EspacoFioRodape = 0.8;

// A band with no height function measures 0. A negative height is clamped to 0, so y never moves
// up.
double medir(const Banda& banda, const QPainter& pintor, double largura) {
    return banda.altura ? std::max(0.0, banda.altura(pintor, largura)) : 0.0;
}

} // namespace

// With a 20 mm header the bands start at 6.35 + 20 + 2 = 28.35 mm. With no header they start at
// the margin, with no gap.
double RelatorioBandas::Pagina::topo() const {
    return MargemMm + alturaCabecalho + (alturaCabecalho > 0 ? EspacoMm : 0.0);
}

// On 297 mm paper with a 4 mm footer the bands must end by 297 - 6.35 - 4 - 2 = 284.65 mm.
double RelatorioBandas::Pagina::fundo() const {
    return alturaPapel - MargemMm - alturaRodape - EspacoMm;
}

void RelatorioBandas::definirCabecalho(Banda cabecalho) {
    m_cabecalho = std::move(cabecalho);
}

void RelatorioBandas::adicionar(Banda banda) {
    m_bandas.push_back(std::move(banda));
}

// Does nothing on an empty report; otherwise the flag goes on whichever band was added last.
void RelatorioBandas::manterUltimaComProxima() {
    if (!m_bandas.empty()) {
        m_bandas.back().manterComProxima = true;
    }
}

QString RelatorioBandas::textoRodape(int pagina, int total) {
    return u"Página %1 de %2"_s.arg(pagina).arg(total);
}

// fullRect is the whole paper, since the margins are applied here rather than by the device. The
// footer is the rule gap plus one line of text in the footer style.
RelatorioBandas::Pagina RelatorioBandas::medirPagina(QPagedPaintDevice& dispositivo,
                                                     const QPainter& pintor) const {
    const QRectF papel = dispositivo.pageLayout().fullRect(QPageLayout::Millimeter);
    Pagina pagina;
    pagina.largura = papel.width() - 2 * MargemMm;
    pagina.alturaPapel = papel.height();
    pagina.alturaCabecalho = medir(m_cabecalho, pintor, pagina.largura);
    pagina.alturaRodape = EspacoFioRodape + DesenhoMm::alturaLinha(pintor, EstiloRodape);
    return pagina;
}

// Heights are measured once here; the painting pass reuses the Lugar values rather than measuring
// again.
std::vector<RelatorioBandas::Lugar> RelatorioBandas::compor(const QPainter& pintor,
                                                            const Pagina& pagina) const {
    const std::size_t n = m_bandas.size();
    std::vector<double> alturas(n);
    for (std::size_t i = 0; i < n; ++i) {
        alturas[i] = medir(m_bandas[i], pintor, pagina.largura);
    }
    const double topo = pagina.topo();
    const double fundo = pagina.fundo();
    const double util = fundo - topo;

    std::vector<Lugar> lugares(n);
    int numero = 1;
    double y = topo;
    for (std::size_t i = 0; i < n; ++i) {
        const double h = alturas[i];
        // A band that the one before keeps with it was already counted when that chain began: it only
        // moves on if it alone does not fit. A chain's first band moves on with the whole chain.
        const bool segue = i > 0 && m_bandas[i - 1].manterComProxima;
        // Example: a title 5 mm (keep), a subtitle 4 mm (keep) and a row 6 mm. At the title,
        // necessario is 15. At the subtitle, segue is true, so it is only 4.
        double necessario = h;
        if (!segue) {
            for (std::size_t j = i; j + 1 < n && m_bandas[j].manterComProxima; ++j) {
                necessario += alturas[j + 1];
            }
        }
        // A band already at a page's top never breaks, so no blank pages appear. Example: with y
        // 280, necessario 15 and fundo 284.65, the band breaks.
        bool quebra = y > topo + Folga && y + necessario > fundo + Folga;
        // Taller than any page, after the title that keeps with it: cut here rather than leave the
        // title alone.
        if (segue && h > util + Folga) {
            quebra = false;
        }
        Lugar& lugar = lugares[i];
        if (quebra) {
            ++numero;
            y = topo;
            // The continuation is measured at each break. Its height pushes the band down, and it
            // is painted in the space just above the band's top.
            if (m_bandas[i].continuacao) {
                lugar.alturaContinuacao = medir(*m_bandas[i].continuacao, pintor, pagina.largura);
                y += lugar.alturaContinuacao;
            }
        }
        // Clamped because a continuation can push y past the foot.
        const double resto = std::max(0.0, fundo - y);
        lugar.pagina = numero;
        lugar.topo = y;
        lugar.altura = h;
        // Setting y to the foot makes any next band with height start a new page.
        if (h > resto + Folga) {
            // Cut at the page's foot; whatever comes next starts a new page.
            lugar.cortada = true;
            y = fundo;
        } else {
            y += h;
        }
    }
    return lugares;
}

// The header is painted inside save/restore so its pen and font changes do not reach the footer or
// the bands.
void RelatorioBandas::desenharMoldura(QPainter& pintor, const Pagina& pagina, int numero) const {
    if (m_cabecalho.desenhar && pagina.alturaCabecalho > 0) {
        pintor.save();
        m_cabecalho.desenhar(pintor, QRectF(MargemMm, MargemMm, pagina.largura, pagina.alturaCabecalho));
        pintor.restore();
    }
    const double topoRodape = pagina.alturaPapel - MargemMm - pagina.alturaRodape;
    DesenhoMm::linhaHorizontal(pintor, MargemMm, MargemMm + pagina.largura, topoRodape, EspessuraFioRodape);
    DesenhoMm::texto(
        pintor,
        QRectF(MargemMm, topoRodape + EspacoFioRodape, pagina.largura, pagina.alturaRodape - EspacoFioRodape),
        textoRodape(numero, m_paginas), EstiloRodape, Qt::AlignRight | Qt::AlignVCenter);
}

// If setting millimetres fails, the painter is ended before returning false. When the report
// itself fails, end still runs and the report result decides the outcome.
bool RelatorioBandas::imprimir(QPagedPaintDevice& dispositivo) {
    m_paginas = 0;
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) {
        return false;
    }
    if (!DesenhoMm::usarMilimetros(pintor)) {
        pintor.end();
        return false;
    }
    // FolhasImpressao skips newPage for the first page, since a freshly begun painter is already
    // on it.
    FolhasImpressao folhas(pintor, dispositivo);
    const bool impresso = imprimir(folhas);
    return pintor.end() && impresso;
}

bool RelatorioBandas::imprimir(FolhasImpressao& folhas) {
    m_paginas = 0;
    QPainter& pintor = folhas.pintor();
    QPagedPaintDevice& dispositivo = folhas.dispositivo();

    // First pass: measure and place, nothing drawn.
    const Pagina pagina = medirPagina(dispositivo, pintor);
    const std::vector<Lugar> lugares = compor(pintor, pagina);
    // An empty report still prints one page with its header and footer.
    m_paginas = lugares.empty() ? 1 : lugares.back().pagina;

    // Second pass: paint page by page.
    std::size_t proxima = 0;
    // Places come in page order, so proxima only moves forward and each band is painted once.
    for (int numero = 1; numero <= m_paginas; ++numero) {
        if (!folhas.novaPagina()) {
            return false;
        }
        desenharMoldura(pintor, pagina, numero);
        for (; proxima < lugares.size() && lugares[proxima].pagina == numero; ++proxima) {
            const Lugar& lugar = lugares[proxima];
            const Banda& banda = m_bandas[proxima];
            // alturaContinuacao is above 0 only when compor found a continuation, so the pointer
            // is not empty here.
            if (lugar.alturaContinuacao > 0 && banda.continuacao->desenhar) {
                pintor.save();
                banda.continuacao->desenhar(pintor, QRectF(MargemMm, lugar.topo - lugar.alturaContinuacao,
                                                           pagina.largura, lugar.alturaContinuacao));
                pintor.restore();
            }
            if (!banda.desenhar) {
                continue;
            }
            pintor.save();
            // Clipping at the foot keeps a cut band out of the gap and the footer.
            if (lugar.cortada) {
                pintor.setClipRect(
                    QRectF(MargemMm, lugar.topo, pagina.largura, std::max(0.0, pagina.fundo() - lugar.topo)));
            }
            banda.desenhar(pintor, QRectF(MargemMm, lugar.topo, pagina.largura, lugar.altura));
            pintor.restore();
        }
    }
    return true;
}
