#include "ui/fichas/RegistroFormularios.h"

// Every ficha form of the program, by class name. A tree node whose form is not listed here shows
// a placeholder saying the ficha is not available yet.
void registrarFormulariosDoPrograma(RegistroFormularios& /*registro*/) {}
