/*
 * Only sets the object name; the layout and bindings come from TFichaRendPJ over the holder's
 * statements.
 */
#include "ui/formularios/TFMRendPJ.h"

TFMRendPJ::TFMRendPJ(QWidget* parent) : TFichaRendPJ(parent) {
    setObjectName(Classe);
}
