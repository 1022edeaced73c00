#pragma once
// The "Identificação do Contribuinte" ficha: its name, the keys of its fields as the pending issues
// and the form name them, and the check of the taxpayer record.

#include "check/Pendencia.h"
#include "model/Contribuinte.h"

#include <QString>

struct FichaContribuinte {
    using Item = Contribuinte;

    static inline const QString Nome = QStringLiteral("Identificação do Contribuinte");

    struct Campo {
        // The identity's CPF and name are reported at the name.
        static inline const QString NomeContribuinte = QStringLiteral("Nome do Contribuinte");
        static inline const QString TituloEleitoral = QStringLiteral("Título Eleitoral");
        static inline const QString DataNascimento = QStringLiteral("Data de Nascimento");
        static inline const QString NaturezaOcupacao = QStringLiteral("Código de Natureza da Ocupação");
        static inline const QString OcupacaoPrincipal = QStringLiteral("Código de Ocupação Principal");
        static inline const QString CPFConjuge = QStringLiteral("CPF do Cônjuge");
        static inline const QString Logradouro = QStringLiteral("Nome do Logradouro");
        static inline const QString CodigoExterior = QStringLiteral("Cod. EX");
        static inline const QString UF = QStringLiteral("UF");
        static inline const QString CEP = QStringLiteral("CEP");
        static inline const QString Municipio = QStringLiteral("Município");
    };

    // The nine checks of the record, in order, item 0; each failure is one issue and the next check
    // goes on.
    static void verificar(const Contribuinte& contribuinte, ListaPendencias& lista);
};
