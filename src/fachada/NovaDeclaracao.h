#pragma once
// The creation of a new declaration, in the steps the new-declaration dialog drives and the
// command-line tool runs: the CPF (its check, then the refusal of a CPF that already has a
// declaration), the name, the model, and the declaration created and stored through the facade.

#include "base/IdDeclaracao.h"

#include <QString>
#include <QStringView>

class FachadaZORB;

namespace NovaDeclaracao {

inline constexpr QStringView MensagemJaExiste =
    u"Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF.";

// The CPF as typed: without its mask characters ("-", ".", "/", "_") it is checked and becomes the
// identity's CPF and identifier. EErroZorb with the check's message when it is not a valid CPF;
// EAvisoZorb MensagemJaExiste when the store already holds a declaration for it.
IdDeclaracao conferirCPF(FachadaZORB& fachada, const QString& digitado);

// The name check: EAvisoZorb for a name refused as an estate name, EErroZorb for any other refusal.
void conferirNome(const QString& nome);

// Both checks again (nothing is created or changed when one fails), then the identity gets the name,
// the model, "not written for delivery" and "rectifying: not answered"; the facade creates the empty
// declaration of that model and stores it, which adds it to the index. The declaration stays open.
IdDeclaracao criar(FachadaZORB& fachada, const QString& cpfDigitado, const QString& nome, bool completa);

} // namespace NovaDeclaracao
