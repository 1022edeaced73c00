#include "ui/calculadora/TransporteCalculadora.h"

#include <QAbstractItemView>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

std::unique_ptr<QMimeData> TransporteCalculadora::dados(const QString& texto) {
    auto d = std::make_unique<QMimeData>();
    d->setData(Formato, texto.toUtf8());
    d->setText(texto);
    return d;
}

QString TransporteCalculadora::texto(const QMimeData* dados) {
    if (dados == nullptr || !dados->hasFormat(Formato)) {
        return QString();
    }
    return QString::fromUtf8(dados->data(Formato));
}

void TransporteCalculadora::arrastar(QWidget* origem, const QString& texto) {
    auto* arraste = new QDrag(origem);
    arraste->setMimeData(dados(texto).release());
    arraste->exec(Qt::CopyAction);
}

void TransporteCalculadora::aceitarEm(QAbstractItemView* grade, Escritor escrever) {
    // Owned by the grid.
    new TransporteCalculadora(grade, std::move(escrever));
}

TransporteCalculadora::TransporteCalculadora(QAbstractItemView* grade, Escritor escrever)
    : QObject(grade), m_grade(grade), m_viewport(grade->viewport()), m_escrever(std::move(escrever)) {
    m_viewport->setAcceptDrops(true);
    m_viewport->installEventFilter(this);
}

QModelIndex TransporteCalculadora::celulaEm(const QPoint& ponto) const {
    const QModelIndex celula = m_grade->indexAt(ponto);
    // A fixed cell (a caption, a total, a computed value) is one that cannot be typed into.
    if (!celula.isValid() || !(celula.flags() & Qt::ItemIsEditable)) {
        return {};
    }
    return celula;
}

bool TransporteCalculadora::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != m_viewport) {
        return false;
    }
    switch (evento->type()) {
    case QEvent::DragEnter: {
        // Taken over the whole grid, so that the moves over it are told; each move says whether
        // its cell takes the value.
        auto* e = static_cast<QDragEnterEvent*>(evento);
        if (texto(e->mimeData()).isEmpty()) {
            e->ignore();
        } else {
            e->setDropAction(Qt::CopyAction);
            e->accept();
        }
        return true;
    }
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(evento);
        const QModelIndex celula = celulaEm(e->position().toPoint());
        if (celula.isValid() && !texto(e->mimeData()).isEmpty()) {
            e->setDropAction(Qt::CopyAction);
            e->accept(m_grade->visualRect(celula));
        } else {
            e->ignore(celula.isValid() ? m_grade->visualRect(celula) : QRect());
        }
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(evento);
        const QModelIndex celula = celulaEm(e->position().toPoint());
        const QString valor = texto(e->mimeData());
        if (!celula.isValid() || valor.isEmpty()) {
            e->ignore();
            return true;
        }
        e->setDropAction(Qt::CopyAction);
        e->accept();
        // Written once the drag is over: storing the cell may show a message.
        const QPersistentModelIndex alvo(celula);
        QTimer::singleShot(0, m_grade, [this, alvo, valor] {
            if (alvo.isValid()) {
                m_escrever(alvo, valor);
            }
        });
        return true;
    }
    default:
        return false;
    }
}
