#pragma once
// The "Demais Rendimentos e Imposto Pago" ficha of the simplified model.

#include "check/Pendencia.h"
#include "model/CadastroEntidade.h"
#include "model/RendImpostoPago.h"

#include <QString>

struct FichaRendImpostoPago {
    using Item = RendImpostoPago;

    static inline const QString Nome = QStringLiteral("Demais Rendimentos e Imposto Pago");

    struct Campo {
        // The four totals of the holder share one label in the pending issues, and so do the two
        // 13th salaries.
        static inline const QString Totais =
            QStringLiteral("Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior");
        static inline const QString DecimoTerceiro = QStringLiteral("13o. salário recebido por dependentes");
        static inline const QString ExclusivosDependente =
            QStringLiteral("Rendimento Tributação Exclusiva Recebido por Dependente");
        static inline const QString IsentosDependente = QStringLiteral("Rendimento Isento Recebido por Dependente");
    };

    static void verificar(const RendImpostoPago& rend, ListaPendencias& lista);
};

using CadastroRendImpostoPago = CadastroEntidade<FichaRendImpostoPago>;
