#pragma once
// The "Dívidas e Ônus Reais" ficha: its name, the keys of its fields as the pending issues and the
// form name them, its texts and the check of one debt.

#include "check/Pendencia.h"
#include "model/CadastroPatrimonio.h"
#include "model/Divida.h"
#include "util/IConsultaTabelas.h"

#include <QString>

struct FichaDividas {
    using Item = Divida;

    static inline const QString Nome = QStringLiteral("Dívidas e Ônus Reais");

    struct Campo {
        static inline const QString Codigo = QStringLiteral("Código do Dívida");
        static inline const QString Discriminacao = QStringLiteral("Descrição da dívida");
        static inline const QString ValorAnterior = QStringLiteral("Valor da Dívida no ano anterior");
        static inline const QString ValorAtual = QStringLiteral("Valor da Dívida no ano atual");
    };

    // The table of the item codes.
    static constexpr TabelaCodigo TabelaCodigos = TabelaCodigo::TipoDivida;
    static inline const QString CodigoInvalido =
        QStringLiteral("Código de dívida/obrigação em branco ou inválido");

    // The failed search by code, %1 the code.
    static inline const QString NaoEncontrado = QStringLiteral("Divida com código %1 não encontrada.");

    // The checks of one debt, in order, as issues of the given item number.
    static void verificarItem(const Divida& divida, int numero, ListaPendencias& lista);
};

using ColecaoDividas = Colecao<FichaDividas>;
using CadastroDividas = CadastroPatrimonio<FichaDividas>;
