#pragma once
// The "Dependentes" ficha of the complete model, with the deduction of the dependents and the
// declaration's counts of dependents and alimony beneficiaries with education expenses.

#include "check/Pendencia.h"
#include "model/CadastroLista.h"
#include "model/Dependente.h"
#include "util/IConsultaTabelas.h"

#include <QString>

struct FichaDependentes {
    using Item = Dependente;

    static inline const QString Nome = QStringLiteral("Dependentes");

    struct Campo {
        static inline const QString Codigo = QStringLiteral("Código do Dependente");
        static inline const QString NomeDependente = QStringLiteral("Nome do Dependente");
        static inline const QString DataNascimento = QStringLiteral("Data de Nascimento");
        static inline const QString QuantidadeAlimentandos = QStringLiteral("Quantidade de alimentandos");
        static inline const QString QuantidadeInstrucao =
            QStringLiteral("Quantidade de dependentes com despesa de instrução");
    };

    static constexpr TabelaCodigo TabelaCodigos = TabelaCodigo::Dependencias;
    static inline const QString CodigoInvalido = QStringLiteral("Código de dependente em branco ou inválido");
    static inline const QString NaoEncontrado = QStringLiteral("Dependente com código %1 não encontrado.");

    // The code, the name and the birth date of one dependent; the CPF is not checked.
    static void verificarItem(const Dependente& dependente, int numero, ListaPendencias& lista);

    // The declaration's checks of the education counts, item 0: a warning when payments of
    // education (code "02") were made and both counts are zero; an error when more dependents with
    // education expenses are stated than are listed.
    static void verificarInstrucao(Moeda pagamentosInstrucao, int instrucaoDependentes, int instrucaoAlimentandos,
                                   int quantidadeDependentes, ListaPendencias& lista);
    // EErroZorb when a count is below 0 or above the largest the declaration keeps.
    static void validarQuantidadeInstrucao(int quantidade);
};

class CadastroDependentes : public CadastroLista<FichaDependentes> {
public:
    using CadastroLista::CadastroLista;

    // The dependents listed: the records with something filled (a new record still blank is none).
    int quantidadeDependentes(const IdDeclaracao& id);
    // The annual deduction per dependent times the number of dependents.
    Moeda deducaoDependentes(const IdDeclaracao& id);
};

using ColecaoDependentes = Colecao<FichaDependentes>;
