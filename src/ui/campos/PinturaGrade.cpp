#include "ui/campos/PinturaGrade.h"

#include <QLineEdit>
#include <QPainter>

PinturaGrade::PinturaGrade(QObject* parent) : QStyledItemDelegate(parent) {}

void PinturaGrade::paint(QPainter* painter, const QStyleOptionViewItem& opcao,
                         const QModelIndex& indice) const {
    const auto tipo = static_cast<TipoCelula>(indice.data(PapelTipo).toInt());
    const QString texto = indice.data(Qt::DisplayRole).toString();
    const QVariant fonteItem = indice.data(Qt::FontRole);
    const QFont fonte = fonteItem.isValid() ? fonteItem.value<QFont>() : opcao.font;
    painter->save();
    if (tipo == TipoCelula::Fixa) {
        pintarFixa(painter, opcao.rect, texto, fonte, opcao.palette);
    } else {
        pintarValor(painter, opcao.rect, texto, fonte, opcao.palette, tipo,
                    opcao.state.testFlag(QStyle::State_Selected));
    }
    painter->restore();
}

QWidget* PinturaGrade::createEditor(QWidget* parent, const QStyleOptionViewItem& /*opcao*/,
                                    const QModelIndex& /*indice*/) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setTextMargins(0, 0, MargemDireita - 1, 0);
    return editor;
}

void PinturaGrade::pintarCabecalho(QPainter* painter, const QRect& area, const QString& texto,
                                   const QFont& fonte) {
    painter->save();
    painter->fillRect(area, CorCabecalho);
    // A thin line between neighbouring header cells.
    painter->setPen(CorCabecalho.darker(160));
    painter->drawLine(area.topRight(), area.bottomRight());
    painter->drawLine(area.bottomLeft(), area.bottomRight());
    QFont negrito = fonte;
    negrito.setBold(true);
    painter->setFont(negrito);
    painter->setPen(CorTextoCabecalho);
    const QRect areaTexto = area.adjusted(MargemEsquerda, 0, -MargemDireita, 0);
    if (areaTexto.height() >= 2 * painter->fontMetrics().height()) {
        // A header of several lines wraps its caption over them.
        painter->drawText(areaTexto, Qt::AlignCenter | Qt::TextWordWrap, texto);
    } else {
        painter->drawText(areaTexto, Qt::AlignCenter,
                          painter->fontMetrics().elidedText(texto, Qt::ElideRight, areaTexto.width()));
    }
    painter->restore();
}

void PinturaGrade::pintarFixa(QPainter* painter, const QRect& area, const QString& texto, const QFont& fonte,
                              const QPalette& paleta) {
    painter->save();
    painter->fillRect(area, paleta.color(QPalette::Button));
    // The raised edge: light from the top left, shadow at the bottom right.
    painter->setPen(paleta.color(QPalette::Light));
    painter->drawLine(area.topLeft(), area.topRight());
    painter->drawLine(area.topLeft(), area.bottomLeft());
    painter->setPen(paleta.color(QPalette::Shadow));
    painter->drawLine(area.bottomLeft(), area.bottomRight());
    painter->drawLine(area.topRight(), area.bottomRight());
    painter->setFont(fonte);
    painter->setPen(paleta.color(QPalette::ButtonText));
    painter->drawText(area.adjusted(MargemEsquerda, 0, -MargemDireita, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      texto);
    painter->restore();
}

void PinturaGrade::pintarValor(QPainter* painter, const QRect& area, const QString& texto, const QFont& fonte,
                               const QPalette& paleta, TipoCelula tipo, bool selecionada) {
    QColor fundo = paleta.color(QPalette::Base);
    QColor tinta = paleta.color(QPalette::Text);
    if (tipo == TipoCelula::Total) {
        fundo = paleta.color(QPalette::Button);
        tinta = paleta.color(QPalette::ButtonText);
    } else if (selecionada) {
        fundo = paleta.color(QPalette::Highlight);
        tinta = paleta.color(QPalette::HighlightedText);
    }
    painter->save();
    painter->fillRect(area, fundo);
    painter->setFont(fonte);
    painter->setPen(tinta);
    painter->drawText(area.adjusted(0, 0, -MargemDireita, 0), Qt::AlignRight | Qt::AlignVCenter, texto);
    painter->restore();
}
