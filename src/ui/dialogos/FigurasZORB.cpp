#include "ui/dialogos/FigurasZORB.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kAzul(22, 64, 128);
const QColor kAzulClaro(70, 120, 190);
const QColor kVerde(40, 140, 60);
const QColor kVermelho(190, 30, 30);
const QColor kAmarelo(235, 180, 20);

// A sheet of paper with ruled lines, its top left at (x, y).
void desenharFolha(QPainter& p, QRectF r, const QColor& borda) {
    p.setPen(QPen(borda, 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(QColor(170, 180, 200), 1));
    const qreal margem = r.width() * 0.12;
    for (qreal y = r.top() + r.height() * 0.22; y < r.bottom() - 6; y += r.height() * 0.11) {
        p.drawLine(QPointF(r.left() + margem, y), QPointF(r.right() - margem, y));
    }
}

void desenharVisto(QPainter& p, QRectF r, const QColor& cor, qreal espessura) {
    QPainterPath caminho;
    caminho.moveTo(r.left() + r.width() * 0.15, r.top() + r.height() * 0.55);
    caminho.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.8);
    caminho.lineTo(r.left() + r.width() * 0.88, r.top() + r.height() * 0.2);
    p.setPen(QPen(cor, espessura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(caminho);
}

QPixmap novaImagem(int lado) {
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    return imagem;
}

// A small sheet with a letter: C for the complete model, S for the simplified one.
QIcon iconeModelo(const QString& letra, const QColor& cor, bool gravada) {
    QIcon icone;
    for (int lado : {16, 24, 32}) {
        QPixmap imagem = novaImagem(lado);
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF folha(lado * 0.12, lado * 0.04, lado * 0.7, lado * 0.9);
        p.setPen(QPen(cor.darker(130), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(folha, 1.5, 1.5);
        p.fillRect(QRectF(folha.left(), folha.top(), folha.width(), folha.height() * 0.3), cor);
        QFont fonte(QStringLiteral("Sans Serif"));
        fonte.setBold(true);
        fonte.setPixelSize(qMax(7, int(lado * 0.5)));
        p.setFont(fonte);
        p.setPen(cor.darker(120));
        p.drawText(QRectF(folha.left(), folha.top() + folha.height() * 0.28, folha.width(), folha.height() * 0.7),
                   Qt::AlignCenter, letra);
        if (gravada) {
            desenharVisto(p, QRectF(lado * 0.45, lado * 0.45, lado * 0.55, lado * 0.55), kVerde, qMax(2.0, lado / 8.0));
        }
        p.end();
        icone.addPixmap(imagem);
    }
    return icone;
}

} // namespace

namespace FigurasZORB {

QPixmap figuraPrincipal(QSize tamanho) {
    QPixmap imagem(tamanho);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = tamanho.width();
    const qreal h = tamanho.height();

    // The card.
    const QRectF cartao(2, 2, w - 4, h - 4);
    p.setPen(QPen(kAzul, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(cartao, 14, 14);

    // Header band with the program's name.
    QPainterPath faixa;
    faixa.addRoundedRect(cartao, 14, 14);
    QPainterPath topo;
    topo.addRect(QRectF(cartao.left(), cartao.top(), cartao.width(), h * 0.32));
    QLinearGradient gradiente(0, 0, 0, h * 0.32);
    gradiente.setColorAt(0, kAzulClaro);
    gradiente.setColorAt(1, kAzul);
    p.setPen(Qt::NoPen);
    p.setBrush(gradiente);
    p.drawPath(faixa.intersected(topo));

    QFont titulo(QStringLiteral("Sans Serif"));
    titulo.setBold(true);
    titulo.setPixelSize(int(h * 0.17));
    p.setFont(titulo);
    p.setPen(Qt::white);
    p.drawText(QRectF(cartao.left(), cartao.top(), cartao.width(), h * 0.32), Qt::AlignCenter,
               QStringLiteral("ZORB2003"));

    // Stack of forms on the left.
    const qreal fl = h * 0.36;
    const QRectF base(w * 0.08, h * 0.42, fl * 0.78, fl);
    desenharFolha(p, base.translated(12, -8), kAzulClaro);
    desenharFolha(p, base.translated(6, -4), kAzulClaro);
    desenharFolha(p, base, kAzul);
    desenharVisto(p, QRectF(base.left() + base.width() * 0.45, base.top() + base.height() * 0.5, base.width() * 0.7,
                            base.height() * 0.55),
                  kVerde, h * 0.03);

    // Texts on the right, one block below the other.
    const QRectF areaTexto(w * 0.36, h * 0.40, cartao.right() - w * 0.36 - w * 0.04, h * 0.45);
    const int alinhamento = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QFont texto(QStringLiteral("Sans Serif"));
    texto.setPixelSize(int(h * 0.06));
    texto.setBold(true);
    p.setFont(texto);
    p.setPen(kAzul);
    const QString cabecalho = QStringLiteral("Declaração de Ajuste Anual\ndo Imposto de Renda");
    const QRectF usado = p.boundingRect(areaTexto, alinhamento, cabecalho);
    p.drawText(areaTexto, alinhamento, cabecalho);
    texto.setBold(false);
    texto.setPixelSize(int(h * 0.055));
    p.setFont(texto);
    p.setPen(QColor(60, 60, 60));
    p.drawText(areaTexto.adjusted(0, usado.height() + h * 0.04, 0, 0), alinhamento,
               QStringLiteral("Exercício 2003\nAno-calendário 2002"));
    p.setPen(QPen(kAmarelo, 3));
    p.drawLine(QPointF(areaTexto.left(), h * 0.88), QPointF(cartao.right() - w * 0.05, h * 0.88));
    p.end();
    return imagem;
}

int tipoIconeDeclaracao(bool completa, bool gerada) { return completa ? (gerada ? 3 : 2) : (gerada ? 5 : 4); }

QIcon iconeDeclaracao(int tipo) {
    switch (tipo) {
    case 2:
        return iconeModelo(QStringLiteral("C"), kAzul, false);
    case 3:
        return iconeModelo(QStringLiteral("C"), kAzul, true);
    case 4:
        return iconeModelo(QStringLiteral("S"), kVerde.darker(110), false);
    case 5:
        return iconeModelo(QStringLiteral("S"), kVerde.darker(110), true);
    default:
        return QIcon();
    }
}

QIcon iconeLegendaCompleta() { return iconeDeclaracao(2); }
QIcon iconeLegendaSimplificada() { return iconeDeclaracao(4); }

QIcon iconeLegendaGravada() {
    QIcon icone;
    for (int lado : {16, 24}) {
        QPixmap imagem = novaImagem(lado);
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        desenharVisto(p, QRectF(0, 0, lado, lado), kVerde, qMax(2.0, lado / 7.0));
        p.end();
        icone.addPixmap(imagem);
    }
    return icone;
}

QIcon iconePendencia(int tipo) {
    QIcon icone;
    for (int lado : {16, 24}) {
        QPixmap imagem = novaImagem(lado);
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        QFont fonte(QStringLiteral("Sans Serif"));
        fonte.setBold(true);
        fonte.setPixelSize(int(lado * 0.7));
        p.setFont(fonte);
        if (tipo == 1) {
            // Error: a red disc with a white cross.
            p.setPen(Qt::NoPen);
            p.setBrush(kVermelho);
            p.drawEllipse(QRectF(1, 1, lado - 2, lado - 2));
            p.setPen(QPen(Qt::white, qMax(2.0, lado / 8.0), Qt::SolidLine, Qt::RoundCap));
            const qreal m = lado * 0.32;
            p.drawLine(QPointF(m, m), QPointF(lado - m, lado - m));
            p.drawLine(QPointF(lado - m, m), QPointF(m, lado - m));
        } else {
            // Warning: a yellow triangle with an exclamation mark.
            QPainterPath triangulo;
            triangulo.moveTo(lado / 2.0, 1);
            triangulo.lineTo(lado - 1, lado - 1.5);
            triangulo.lineTo(1, lado - 1.5);
            triangulo.closeSubpath();
            p.setPen(QPen(QColor(150, 110, 0), 1));
            p.setBrush(kAmarelo);
            p.drawPath(triangulo);
            p.setPen(Qt::black);
            p.drawText(QRectF(0, lado * 0.2, lado, lado * 0.8), Qt::AlignCenter, QStringLiteral("!"));
        }
        p.end();
        icone.addPixmap(imagem);
    }
    return icone;
}

QIcon iconePrograma() {
    QIcon icone;
    for (int lado : {16, 32, 48, 64}) {
        QPixmap imagem = novaImagem(lado);
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kAzul);
        p.drawRoundedRect(QRectF(0, 0, lado, lado), lado * 0.18, lado * 0.18);
        QFont fonte(QStringLiteral("Sans Serif"));
        fonte.setBold(true);
        fonte.setPixelSize(int(lado * 0.62));
        p.setFont(fonte);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, lado, lado), Qt::AlignCenter, QStringLiteral("Z"));
        p.setPen(QPen(kAmarelo, qMax(1.0, lado / 16.0)));
        p.drawLine(QPointF(lado * 0.2, lado * 0.86), QPointF(lado * 0.8, lado * 0.86));
        p.end();
        icone.addPixmap(imagem);
    }
    return icone;
}

} // namespace FigurasZORB
