#include "ui/formularios/TfrAvisoPagtos.h"

TfrAvisoPagtos::TfrAvisoPagtos(QWidget* parent) : TfrAviso(Titulo, Cabecalho, Texto, parent) {
    setObjectName(QStringLiteral("TfrAvisoPagtos"));
}
