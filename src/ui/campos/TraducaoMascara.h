#pragma once
// Edit masks in the notation the forms declare them ("!999.999.999-99;1;_": the picture, whether the
// literals are kept in the value, the blank character) translated into Qt's input masks.
//
// Picture characters: 0 digit required, 9 digit optional, # digit or sign optional, L letter
// required, l letter optional, A letter or digit required, a letter or digit optional, C any
// character required, c any character optional, > and < upper and lower case from there on, <> no
// case conversion, \ the next character as a literal, _ a blank, ! (leading) blanks trimmed on
// display; every other character is a literal ("/" and ":" are the date and time separators, which
// are "/" and ":" here).

#include <QString>
#include <QStringView>

struct MascaraQt {
    // The mask for QLineEdit::setInputMask, with its blank character ("000.000.000-00;_"); empty when
    // there is no mask.
    QString mascara;
    // The value kept is the text with the literals (true) or only what was typed (false).
    bool salvaLiterais = true;
    QChar branco = QLatin1Char('_');
    // The literal characters of the picture, removed from the value when salvaLiterais is false.
    QString literais;

    // The value of a field's text under this mask: literals removed when they are not kept.
    QString valor(const QString& texto) const;
};

MascaraQt traduzirMascara(QStringView mascara);
