#include "ui/formularios/TfrAvisoAberturaAR.h"

TfrAvisoAberturaAR::TfrAvisoAberturaAR(bool exterior, QWidget* parent)
    : TfrAviso(Titulo, Cabecalho, texto(exterior), parent) {
    setObjectName(QStringLiteral("TfrAvisoAberturaAR"));
}
