#pragma once
// The "Espólio" ficha: the estate executor, filled only for an estate's declaration.

#include "check/Pendencia.h"
#include "model/CadastroEntidade.h"
#include "model/Inventariante.h"

#include <QString>

struct FichaInventariante {
    using Item = Inventariante;

    static inline const QString Nome = QStringLiteral("Espólio");

    struct Campo {
        static inline const QString CPF = QStringLiteral("N.º do CPF do Inventariante");
        static inline const QString NomeInventariante = QStringLiteral("Nome do Inventariante");
        // The executor's CPF equal to the taxpayer's: the message is its own field label.
        static inline const QString MesmoCPF = QStringLiteral("O CPF do Inventariante não pode ser o mesmo do Contribuinte");
    };

    // Only when some field is filled: the CPF, then (with a CPF) the name.
    static void verificar(const Inventariante& inventariante, ListaPendencias& lista);
    // The executor's CPF against the taxpayer's: the MesmoCPF error when they are equal.
    static void verificarCPFContribuinte(const Inventariante& inventariante, const QString& cpfContribuinte,
                                         ListaPendencias& lista);
};

using CadastroInventariantes = CadastroEntidade<FichaInventariante>;
