/*
 * Paints one copy of the DARF form with a QPainter, every coordinate in millimetres from the
 * frame's top left corner. desenharVia saves the painter, moves it to the copy's origin and draws
 * the frame and the vertical divider at half the width. It then hands the same painter to
 * ladoEsquerdo for the heading, box 01 and the notice, and to colunaDireita for boxes 02 to 11.
 * Restoring the painter at the end keeps the translation and pens out of later drawing.
 * desenharLinhaCorte draws the dashed cutting line in whatever coordinates the painter has when it
 * is called.
 */
#include "reports/FormularioDarf.h"

#include "reports/DesenhoMm.h"

#include <QPainter>
#include <QPen>
#include <QRectF>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Sizes of the printed texts, in points.
constexpr double PontosValor = 8.0;
constexpr double PontosNumeroQuadro = 11.0;
constexpr double PontosLegenda = 7.0;
constexpr double PontosTitulo = 9.0;
constexpr double PontosDarf = 16.0;

// The left half and the right column of boxes.
constexpr double LarguraEsquerda = FormularioDarf::LarguraMm / 2;
// The right column starts at the divider, 183 / 2 = 91.5 mm. The caption column then starts at
// 91.5 + 8 = 99.5 mm and the value column at 145 mm, which leaves the value 183 − 145 − 2 × 1.5 =
// 35 mm of text width.
constexpr double XDireita = LarguraEsquerda;
constexpr double LarguraNumero = 8.0;
constexpr double XLegenda = XDireita + LarguraNumero;
constexpr double XValor = 145.0;
constexpr double Folga = 1.5;
// Boxes 02 to 10 have one height; box 11 takes the rest of the frame.
constexpr double AlturaQuadro = 9.0;
// Nine boxes of 9 mm end at y = 81, so box 11 gets the remaining 104 − 81 = 23 mm. The array in
// colunaDireita must hold exactly this many entries.
constexpr int QuadrosComValor = 9;

// Left half: the heading, box 01 and the notice.
constexpr double YFimCabecalho = 27.0;
// Box 01 runs from the heading's rule at 27 mm to this rule at 62 mm; the notice fills the frame
// from here down.
constexpr double YFimNome = 62.0;

// Seven lines broken and spaced by hand; each is drawn in a row of its own and is never rewrapped.
constexpr std::array<QStringView, 7> TextoAtencao{
    u"É vedado o recolhimento de  tributos e  con-",
    u"tribuições administrados pela Secretaria  da",
    u"Tavrel cujo valor total  seja infe-",
    u"rior a R$10,00. Ocorrendo tal situação, adi-",
    u"cione esse valor ao tributo/contribuição  de",
    u"mesmo  código de  períodos subseqüentes, até",
    u"que o total seja igual ou superior a R$10,00. ",
};

// A black pen whose width is in the painter's units, which are millimetres in this form.
QPen caneta(double larguraMm, Qt::PenStyle estilo = Qt::SolidLine) {
    QPen pen(Qt::black);
    pen.setWidthF(larguraMm);
    pen.setStyle(estilo);
    return pen;
}

// A box of the right column: its number and caption, and its value on the right.
void quadro(QPainter& p, double y, double altura, QStringView numero, const QString& legenda, const QString& valor) {
    // The number is centred in the 8 mm strip at XDireita. The caption is left-aligned between the
    // two dividers, 145 − 99.5 − 3 = 42.5 mm wide. The value is right-aligned in the last column.
    // A caption with a line break, as box 09's, shares the box's 9 mm height.
    const QFont fonteNumero = DesenhoMm::fonte(p, PontosNumeroQuadro, false, true);
    const QFont fonteLegenda = DesenhoMm::fonte(p, PontosLegenda, false, true);
    const QFont fonteValor = DesenhoMm::fonte(p, PontosValor, true, false);
    p.setFont(fonteNumero);
    p.drawText(QRectF(XDireita, y, LarguraNumero, altura), Qt::AlignCenter, numero.toString());
    p.setFont(fonteLegenda);
    p.drawText(QRectF(XLegenda + Folga, y, XValor - XLegenda - 2 * Folga, altura), Qt::AlignLeft | Qt::AlignVCenter,
               legenda);
    p.setFont(fonteValor);
    p.drawText(QRectF(XValor + Folga, y, FormularioDarf::LarguraMm - XValor - 2 * Folga, altura),
               Qt::AlignRight | Qt::AlignVCenter, valor);
}

void ladoEsquerdo(QPainter& p, const CamposFormularioDarf& c) {
    // Heading: ministry, secretariat, the form's name and its short name.
    auto linha = [&](double y, double altura, const QFont& f, const QString& texto) {
        p.setFont(f);
        p.drawText(QRectF(0, y, LarguraEsquerda, altura), Qt::AlignHCenter | Qt::AlignVCenter, texto);
    };
    const QFont titulo = DesenhoMm::fonte(p, PontosTitulo, false, true);
    linha(1.5, 5.0, titulo, u"MINISTÉRIO DA FAZENDA"_s);
    linha(6.0, 5.0, titulo, u"SECRETARIA DA TAVREL"_s);
    linha(11.0, 5.0, DesenhoMm::fonte(p, PontosValor, false, false),
          u"Documento de Arrecadação  de Receitas Federais"_s);
    linha(17.0, 9.0, DesenhoMm::fonte(p, PontosDarf, false, true), u"DARF"_s);
    p.drawLine(QPointF(0, YFimCabecalho), QPointF(LarguraEsquerda, YFimCabecalho));

    // Box 01: name in two lines, telephone, the quota.
    p.setFont(DesenhoMm::fonte(p, PontosNumeroQuadro, false, true));
    p.drawText(QRectF(0, YFimCabecalho, LarguraNumero, 7.0), Qt::AlignCenter, u"01"_s);
    p.setFont(DesenhoMm::fonte(p, PontosLegenda, false, true));
    p.drawText(QRectF(LarguraNumero + Folga, YFimCabecalho, 60.0, 7.0), Qt::AlignLeft | Qt::AlignVCenter,
               u"NOME/TELEFONE"_s);
    const QFont valor = DesenhoMm::fonte(p, PontosValor, true, false);
    p.setFont(valor);
    const double xTexto = 3.0;
    const double larguraTexto = LarguraEsquerda - 2 * xTexto;
    const double passo = 4.0;
    double y = YFimCabecalho + 7.5;
    // The two name lines and the telephone go in 4 mm rows at 34.5, 38.5 and 42.5 mm, ending at
    // 46.5 mm, well above the quota text.
    for (const QString& texto : {c.nomeLinha1, c.nomeLinha2, c.telefone}) {
        p.drawText(QRectF(xTexto, y, larguraTexto, passo), Qt::AlignLeft | Qt::AlignVCenter, texto);
        y += passo;
    }
    p.setFont(DesenhoMm::fonte(p, PontosValor, true, true));
    // The quota text sits in a 6 mm row ending 1.5 mm above the box's bottom rule: from 62 − 1.5 −
    // 6 = 54.5 mm to 60.5 mm.
    p.drawText(QRectF(xTexto, YFimNome - 1.5 - passo * 1.5, larguraTexto, passo * 1.5), Qt::AlignLeft | Qt::AlignVCenter,
               c.textoQuota);
    p.drawLine(QPointF(0, YFimNome), QPointF(LarguraEsquerda, YFimNome));

    // The notice on the minimum value.
    p.setFont(DesenhoMm::fonte(p, PontosLegenda, false, true));
    p.drawText(QRectF(0, YFimNome + 0.5, LarguraEsquerda, 5.0), Qt::AlignCenter, u"ATENÇÃO"_s);
    p.setFont(valor);
    y = YFimNome + 6.0;
    // The seven lines share the height from 68 mm down to 1.5 mm above the frame's bottom: (104 −
    // 1.5 − 68) / 7 ≈ 4.93 mm per line.
    const double passoAtencao = (FormularioDarf::AlturaMm - 1.5 - y) / static_cast<double>(TextoAtencao.size());
    for (const QStringView texto : TextoAtencao) {
        p.drawText(QRectF(xTexto, y, larguraTexto, passoAtencao), Qt::AlignLeft | Qt::AlignVCenter, texto.toString());
        y += passoAtencao;
    }
}

void colunaDireita(QPainter& p, const CamposFormularioDarf& c) {
    struct Quadro {
        QStringView numero;
        QString legenda;
        // Refers to a field of `c`, which outlives this array.
        const QString& valor;
    };
    const QString vazio;
    const std::array<Quadro, QuadrosComValor> quadros{{
        {u"02", u"PERÍODO DE APURAÇÃO"_s, c.periodoApuracao},
        {u"03", u"NÚMERO DO CPF OU CNPJ"_s, c.cpf},
        {u"04", u"CÓDIGO DA RECEITA"_s, c.codigoReceita},
        {u"05", u"NÚMERO DE REFERÊNCIA"_s, c.numeroReferencia},
        {u"06", u"DATA DE VENCIMENTO"_s, c.vencimento},
        {u"07", u"VALOR DO PRINCIPAL"_s, c.valorPrincipal},
        {u"08", u"VALOR DA MULTA"_s, c.valorMulta},
        {u"09", u"VALOR DOS JUROS E/OU\nENCARGOS DL - 1.025/69"_s, c.valorJuros},
        {u"10", u"VALOR TOTAL"_s, c.valorTotal},
    }};
    double y = 0;
    // Each box's bottom rule is drawn after its text, across the right column only, at 9, 18 … 81
    // mm.
    for (const Quadro& q : quadros) {
        quadro(p, y, AlturaQuadro, q.numero, q.legenda, q.valor);
        y += AlturaQuadro;
        p.drawLine(QPointF(XDireita, y), QPointF(FormularioDarf::LarguraMm, y));
    }
    // Both inner dividers stop at the last box's rule (81 mm), so box 11 has no column lines and
    // its caption runs to the frame's right edge.
    p.drawLine(QPointF(XLegenda, 0), QPointF(XLegenda, y));
    p.drawLine(QPointF(XValor, 0), QPointF(XValor, y));

    // Box 11: the bank's authentication, blank below its caption.
    p.setFont(DesenhoMm::fonte(p, PontosNumeroQuadro, false, true));
    p.drawText(QRectF(XDireita, y, LarguraNumero, 6.0), Qt::AlignCenter, u"11"_s);
    p.setFont(DesenhoMm::fonte(p, PontosLegenda, false, true));
    p.drawText(QRectF(XLegenda + Folga, y, FormularioDarf::LarguraMm - XLegenda - 2 * Folga, 6.0),
               Qt::AlignLeft | Qt::AlignVCenter, u"AUTENTICAÇÃO BANCÁRIA (Somente nas 1ª e 2ª vias)"_s);
}

} // namespace

void FormularioDarf::desenharVia(QPainter& pintor, const QPointF& origem, const CamposFormularioDarf& campos) {
    pintor.save();
    pintor.translate(origem);
    // 0.3 mm for the frame and the divider, then 0.2 mm for every line inside the two halves.
    pintor.setPen(caneta(0.3));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(QRectF(0, 0, LarguraMm, AlturaMm));
    pintor.drawLine(QPointF(XDireita, 0), QPointF(XDireita, AlturaMm));
    pintor.setPen(caneta(0.2));
    ladoEsquerdo(pintor, campos);
    colunaDireita(pintor, campos);
    pintor.restore();
}

void FormularioDarf::desenharLinhaCorte(QPainter& pintor, double y) {
    pintor.save();
    pintor.setPen(caneta(0.2, Qt::DashLine));
    // The line reaches 5 mm past each side of the centred frame: (210 − 183) / 2 = 13.5, so it
    // runs from 8.5 to 201.5 mm.
    pintor.drawLine(QPointF(MargemEsquerdaMm - 5.0, y), QPointF(MargemEsquerdaMm + LarguraMm + 5.0, y));
    pintor.restore();
}
