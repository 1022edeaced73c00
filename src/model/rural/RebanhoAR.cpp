/*
 * Holds one species row of the herd: five head counts reached by name or by the Quantidade enum,
 * the closing stock derived from them, and the check that it is not negative, applied to the row
 * or to a proposed change.
 */
#include "model/rural/RebanhoAR.h"

#include "util/Excecoes.h"

double RebanhoAR::quantidade(Quantidade q) const {
    switch (q) {
    case Quantidade::EstoqueInicial:
        return m_estoqueInicial;
    case Quantidade::Aquisicoes:
        return m_aquisicoes;
    case Quantidade::Nascidos:
        return m_nascidos;
    case Quantidade::ConsumosPerdas:
        return m_consumosPerdas;
    case Quantidade::Vendas:
        // Vendas falls through to the final return, so any value outside the listed cases also
        // reads the sales.
        break;
    }
    return m_vendas;
}

void RebanhoAR::setQuantidade(Quantidade q, double valor) {
    switch (q) {
    case Quantidade::EstoqueInicial:
        m_estoqueInicial = valor;
        return;
    case Quantidade::Aquisicoes:
        m_aquisicoes = valor;
        return;
    case Quantidade::Nascidos:
        m_nascidos = valor;
        return;
    case Quantidade::ConsumosPerdas:
        m_consumosPerdas = valor;
        return;
    case Quantidade::Vendas:
        // As in the getter, any unlisted value writes the sales.
        break;
    }
    m_vendas = valor;
}

double RebanhoAR::estoqueFinal() const {
    // Whole numbers: the sums are exact.
    return m_estoqueInicial + m_aquisicoes + m_nascidos - (m_consumosPerdas + m_vendas);
}

QString RebanhoAR::especie(int codigo) {
    switch (codigo) {
    case 1:
        return QStringLiteral("Bovinos e Bufalinos");
    case 2:
        return QStringLiteral("Suínos");
    case 3:
        return QStringLiteral("Caprinos e Ovinos");
    case 4:
        return QStringLiteral("Asininos, Equinos e Muares");
    case 5:
        return QStringLiteral("Outros");
    default:
        return QString();
    }
}

void RebanhoAR::validarEstoqueFinal() const {
    // Raised whenever the closing stock is negative.
    if (estoqueFinal() < 0) {
        throw EErroZorb(QStringLiteral("O total de consumo/perdas mais vendas não pode ser maior que o estoque "
                                       "inicial mais aquisições mais nascimentos"));
    }
}

void RebanhoAR::validarQuantidade(Quantidade q, double valor) const {
    // The proposed value is tried on a copy, so the row is left unchanged. With initial 10 and
    // sales 8, setting losses to 3 gives 10 − 11 = −1 and raises.
    RebanhoAR outra = *this;
    outra.setQuantidade(q, valor);
    outra.validarEstoqueFinal();
}
