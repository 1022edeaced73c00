#pragma once
// A record of the program's own fixed-width files, its fields laid out from the layout family and
// the two-character record code (LayoutsTXT), with the 10-digit control that closes most lines.

#include "delivery/TRegistroTXT.h"

#include <QString>

#include <memory>
#include <vector>

// The layout families.
namespace FamiliaTXT {
// The delivery file and the backup copy of this year's declaration.
constexpr int Declaracao = 1;
// The previous year's declaration file.
constexpr int DeclaracaoAnterior = 5;
// The receipt written beside a delivery file by the transmission program.
constexpr int Recibo = 6;
// The payment-scheduling record.
constexpr int Agendamento = 9;
// The control file "CONTROL.BIN".
constexpr int ControlBin = 10;
} // namespace FamiliaTXT

class TRegistroZORBTXT : public TRegistroTXT {
public:
    // The code of the first line of a delivery file.
    static inline const QString CodigoCabecalho = QStringLiteral("ZO");

    TRegistroZORBTXT(int familia, const QString& codigo, bool somenteSePreenchido = false);

    int familia() const { return m_familia; }

    // The fields of the family's layout for the code; a code the family does not lay out gets only
    // the record code, the CPF and the control.
    virtual void definirCampos(int familia, const QString& codigo);

    // NR_CONTROLE := the control of the normalised line without its last 10 characters.
    void calcularControle();
    // calcularControle, and the line it closes, as built (control characters blanked, so that a text
    // with a line break never splits a record) or normalised; the line is formatted once.
    QString linhaComControle(bool normalizada);
    // The header's control: over the short file name followed by the normalised line without its last
    // 10 characters.
    void calcularControleCabecalho(const QString& prefixo);
    // EInvalido "Número de controle inválido no registro NN" when NR_CONTROLE is not the control of
    // the line.
    void verificarControle();
    // The same over the line as it was read: a field whose text starts with a character that becomes
    // a blank reads back trimmed, so only the raw line gives the control it was written with.
    void verificarControle(const QString& linhaLida) const;
    // The receipt's signature against the declaration's file hash (an "RC" record): EErroZorb
    // "Registro de complemento de recibo errado." for another record, and the mismatch message when
    // the signature is not that declaration's.
    void conferirAssinatura(const QString& controle) const;

private:
    int m_familia;
};

using ListaRegistros = std::vector<std::unique_ptr<TRegistroZORBTXT>>;

// The text of a delivery line as it is controlled and written: upper case, accents removed, every
// character outside the letters, digits, blank and "!#$%&()*+,-./:;<>?@_" a blank. Never changes the
// length.
QString textoParaTXT(const QString& texto);
// The line with every control character (and the C1 range) a blank: a text with a line break never
// splits a record of a file whose lines are not normalised.
QString semControles(QString linha);
