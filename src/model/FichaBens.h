#pragma once
// The "Bens e Direitos" ficha: its name, the keys of its fields as the pending issues and the form
// name them, its texts and the check of one asset.

#include "check/Pendencia.h"
#include "model/Bem.h"
#include "model/CadastroPatrimonio.h"
#include "util/IConsultaTabelas.h"

#include <QString>

struct FichaBens {
    using Item = Bem;

    static inline const QString Nome = QStringLiteral("Bens e Direitos");

    struct Campo {
        static inline const QString Codigo = QStringLiteral("Tipo do Bem ou Direito");
        static inline const QString Localizacao = QStringLiteral("Localizacao do bem ou direito");
        static inline const QString Pais = QStringLiteral("Código do país onde se localiza o bem");
        static inline const QString Discriminacao = QStringLiteral("Descricao do bem ou direito");
        static inline const QString ValorAnterior = QStringLiteral("Valor do Bem ou Direito no ano anterior");
        static inline const QString ValorAtual = QStringLiteral("Valor do Bem ou Direito no ano atual");
    };

    // The table of the item codes.
    static constexpr TabelaCodigo TabelaCodigos = TabelaCodigo::TipoBens;
    static inline const QString CodigoInvalido =
        QStringLiteral("Código de bem/direito em branco ou inválido");
    static inline const QString PaisInvalido = QStringLiteral("Código de pais inválido");

    // The failed search by code, %1 the code.
    static inline const QString NaoEncontrado = QStringLiteral("Bem com código %1 não encontrado.");

    // The checks of one asset, in order, as issues of the given item number.
    static void verificarItem(const Bem& bem, int numero, ListaPendencias& lista);
};

using ColecaoBens = Colecao<FichaBens>;
using CadastroBens = CadastroPatrimonio<FichaBens>;
