#include "ui/campos/CabecalhoGrade.h"

#include "ui/campos/PinturaGrade.h"

#include <QPainter>

#include <algorithm>

CabecalhoGrade::CabecalhoGrade(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionsMovable(false);
    // A band is centred over all its columns: resizing one of them moves its text too.
    connect(this, &QHeaderView::sectionResized, this, [this] { viewport()->update(); });
}

void CabecalhoGrade::definirFaixas(const QList<Faixa>& faixas) {
    m_faixas = faixas;
    updateGeometry();
    // The grid lays its header out again at the new height.
    emit geometriesChanged();
    viewport()->update();
}

void CabecalhoGrade::definirLinhas(int linhas) {
    m_linhas = std::max(1, linhas);
    updateGeometry();
    emit geometriesChanged();
    viewport()->update();
}

const CabecalhoGrade::Faixa* CabecalhoGrade::faixaDe(int coluna) const {
    for (const Faixa& f : m_faixas) {
        if (coluna >= f.primeira && coluna <= f.ultima) {
            return &f;
        }
    }
    return nullptr;
}

int CabecalhoGrade::alturaLinha() const {
    QFont negrito = font();
    negrito.setBold(true);
    return QFontMetrics(negrito).height() + 6;
}

QSize CabecalhoGrade::sizeHint() const {
    QSize tamanho = QHeaderView::sizeHint();
    tamanho.setHeight(alturaLinha() * std::max(m_linhas, m_faixas.isEmpty() ? 1 : 2));
    return tamanho;
}

void CabecalhoGrade::paintSection(QPainter* painter, const QRect& area, int coluna) const {
    QRect legenda = area;
    if (faixaDe(coluna) != nullptr) {
        // The band takes the upper line (drawn by paintEvent).
        legenda.setTop(area.top() + alturaLinha());
    }
    const QString texto =
        model() != nullptr ? model()->headerData(coluna, orientation()).toString() : QString();
    PinturaGrade::pintarCabecalho(painter, legenda, texto, font());
}

void CabecalhoGrade::paintEvent(QPaintEvent* evento) {
    QHeaderView::paintEvent(evento);
    if (m_faixas.isEmpty() || count() == 0) {
        return;
    }
    QPainter painter(viewport());
    for (const Faixa& f : m_faixas) {
        if (f.primeira < 0 || f.ultima >= count() || f.ultima < f.primeira) {
            continue;
        }
        const int esquerda = sectionViewportPosition(f.primeira);
        const int direita = sectionViewportPosition(f.ultima) + sectionSize(f.ultima);
        PinturaGrade::pintarCabecalho(&painter, QRect(esquerda, 0, direita - esquerda, alturaLinha()),
                                      f.titulo, font());
    }
}
