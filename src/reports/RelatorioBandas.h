#pragma once
// A report made of bands, the layout every printout of the declaration uses: a page header drawn at
// the top of every page, detail bands one after another flowing across pages, and a page footer with
// "Página N de M" at the bottom of every page. Everything is in millimetres from the paper's edge,
// inside margins of 6.35 mm on every side.
//
// Printing composes twice on the same device: the first pass only measures the bands and decides
// where each one goes (so the page count is known before anything is drawn), the second paints. A band
// that does not fit in what is left of a page starts the next one; a band taller than a whole page gets
// a page of its own and is cut at the page's foot. The report paints on any page device (a PDF writer
// or a printer) and never asks which.

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class FolhasImpressao;
class QPagedPaintDevice;
class QPainter;

// One band: its height for the width it is given, and its drawing inside the rectangle it was given.
// Both receive the painter of the device being printed, set to millimetres, so text can be measured
// with the same fonts it will be drawn with.
struct Banda {
    std::function<double(const QPainter& pintor, double largura)> altura;
    std::function<void(QPainter& pintor, const QRectF& caixa)> desenhar;
    // Never the last band of a page: moves to the next page together with the band after it (a
    // section's title with the section's first line).
    bool manterComProxima = false;
    // Drawn above this band when it starts a page after a break (a table's column headings above the
    // rows that continue it).
    std::shared_ptr<const Banda> continuacao;
};

class RelatorioBandas {
public:
    static constexpr double MargemMm = 6.35;
    // Space between the page header and the first band, and between the last band and the footer.
    static constexpr double EspacoMm = 2.0;

    // The band drawn at the top of every page (none by default).
    void definirCabecalho(Banda cabecalho);
    // A detail band, after the ones already added.
    void adicionar(Banda banda);
    // Keeps the last band added on the page of the next one (a table's last row with its total).
    void manterUltimaComProxima();

    // Composes and paints the report on `dispositivo`, one page after another from its current page.
    // False, with nothing or part of the report printed, when the painter cannot start on the device
    // (a printer that refuses the job, a PDF file that cannot be written) or a new page is refused.
    bool imprimir(QPagedPaintDevice& dispositivo);
    // The same on pages already being printed (the next document of a print command): the report
    // starts on a page of its own. False when a new page is refused.
    bool imprimir(FolhasImpressao& folhas);

    // The number of pages of the last composition; 0 before the report was printed.
    int paginas() const { return m_paginas; }

    // The footer's text for page `pagina` of `total`.
    static QString textoRodape(int pagina, int total);

private:
    // Where the first pass put one band.
    struct Lugar {
        int pagina = 0;
        double topo = 0;
        double altura = 0;
        bool cortada = false;
        // The continuation band drawn above it, at the page's top, and its height (0: none).
        double alturaContinuacao = 0;
    };

    // Geometry of a page of the device being printed.
    struct Pagina {
        double largura = 0; // printable width, inside the margins
        double alturaPapel = 0;
        double alturaCabecalho = 0;
        double alturaRodape = 0;
        double topo() const;  // where the bands start
        double fundo() const; // where they must end
    };

    Pagina medirPagina(QPagedPaintDevice& dispositivo, const QPainter& pintor) const;
    std::vector<Lugar> compor(const QPainter& pintor, const Pagina& pagina) const;
    void desenharMoldura(QPainter& pintor, const Pagina& pagina, int numero) const;

    Banda m_cabecalho;
    std::vector<Banda> m_bandas;
    int m_paginas = 0;
};
