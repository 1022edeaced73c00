#pragma once
// The drawing shared by both DARF forms: one copy of the form (a 183 × 104 mm frame, the heading and
// box "01" on the left half, the boxes "02" to "11" in the right column) filled with the texts given.

#include <QPointF>
#include <QString>

class QPainter;

// The texts one copy of the form shows; an empty text leaves its box blank.
struct CamposFormularioDarf {
    QString nomeLinha1;
    QString nomeLinha2;
    QString telefone;
    QString textoQuota;
    QString periodoApuracao;
    QString cpf;
    QString codigoReceita;
    QString numeroReferencia;
    QString vencimento;
    QString valorPrincipal;
    QString valorMulta;
    QString valorJuros;
    QString valorTotal;
};

class FormularioDarf {
public:
    FormularioDarf() = delete;

    static constexpr double LarguraMm = 183.0;
    static constexpr double AlturaMm = 104.0;
    // The frame centred across an A4 sheet.
    static constexpr double MargemEsquerdaMm = (210.0 - LarguraMm) / 2;

    // One copy of the form, its frame's top left corner at `origem` (mm).
    static void desenharVia(QPainter& pintor, const QPointF& origem, const CamposFormularioDarf& campos);

    // A dashed horizontal line across the page at `y` (mm), where the copies are cut apart.
    static void desenharLinhaCorte(QPainter& pintor, double y);
};
