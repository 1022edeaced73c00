#include "model/DeclaracaoSimplificada.h"

void DeclaracaoSimplificada::verificarModelo(ListaPendencias& /*lista*/) {
    // Other income and tax paid: checked here once its ficha joins the declaration. No other ficha
    // of the complete model is checked for a simplified declaration, whatever the store still holds.
}
