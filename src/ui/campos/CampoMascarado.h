#pragma once
// A masked line edit that behaves as typists expect: a click into the empty part of the field puts
// the cursor on the first position still to be filled, so what is typed next is not thrown away
// by the mask (Qt leaves the cursor where the click fell, past the blanks).

class QLineEdit;
class QString;

// Sets the Qt input mask ("000.000.000-00;_") and the cursor rule above.
void definirMascara(QLineEdit* edicao, const QString& mascaraQt);

// The first position of the field's text that still holds the mask's blank character; -1 when the
// field is full or has no mask.
int primeiraPosicaoLivre(const QLineEdit& edicao);
