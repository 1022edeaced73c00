/*
 * Declares the notice for the foreign-currency statement and the four views that show that
 * statement read-only. TVisaoVariacaoCambial<D> takes over the constructors of TVisaoDe<D> and
 * adds only mostrarAviso. Each concrete view binds D to one ficha type and implements descrever,
 * which turns one imported record into a visao::Item. Each constructor sets its view's Classe
 * string as the object name.
 */
#pragma once
// The read-only views of the imported foreign-currency statement: the operations with income in
// reais, in foreign currency or in both, and the currencies sold in cash, with the notice that the
// statement is filled in the companion program.

#include "model/ganhos/CadastroVariacaoCambial.h"
#include "ui/fichas/TVisaoDemonstrativo.h"
#include "ui/formularios/TfrAviso.h"

class TFmAvisoAbreGCME : public TfrAviso {
    Q_OBJECT
public:
    // The constructor passes this, Cabecalho and Texto to TfrAviso, in that order.
    static inline const QString Legenda = QStringLiteral("ZORB2003");
    static inline const QString Cabecalho =
        QStringLiteral("Importação do Demonstrativo de Moeda Estrangeira");
    // Two paragraphs separated by a pair of \r characters; the second points to the capital-gains
    // option for goods bought in reais.
    static inline const QString Texto = QStringLiteral(
        "Os dados do Demonstrativo de ganhos de capital moeda estrangeira devem ser preenchidos por meio do "
        "programa Rovoz Ozizuvododi 2002 e, em seguida, feita a importação para esta declaração, pelo botão "
        "Importar desta ficha.\r\rOs ganhos na alienação de bens e direitos adquiridos em reais são "
        "informados na "
        "opção Ganhos de Capital.");

    explicit TFmAvisoAbreGCME(QWidget* parent = nullptr);
};

// What the four views share: the notice.
template <class D> class TVisaoVariacaoCambial : public TVisaoDe<D> {
public:
    using TVisaoDe<D>::TVisaoDe;

protected:
    // Shows a TFmAvisoAbreGCME through JanelasModais::exibir.
    void mostrarAviso() override;
};

class TfmVarCambialAlienacaoReais : public TVisaoVariacaoCambial<FichaVariacaoReais> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmVarCambialAlienacaoReais");
    explicit TfmVarCambialAlienacaoReais(QWidget* parent = nullptr);

protected:
    visao::Item descrever(const VariacaoCambialReais& operacao) const override;
};

class TfmVarCambialAlienacaoMoedaEstrangeira : public TVisaoVariacaoCambial<FichaVariacaoEstrangeira> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmVarCambialAlienacaoMoedaEstrangeira");
    explicit TfmVarCambialAlienacaoMoedaEstrangeira(QWidget* parent = nullptr);

protected:
    visao::Item descrever(const VariacaoCambialMEstrangeira& operacao) const override;
};

class TfmVarCambialAmbasMoedas : public TVisaoVariacaoCambial<FichaVariacaoMista> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmVarCambialAmbasMoedas");
    explicit TfmVarCambialAmbasMoedas(QWidget* parent = nullptr);

protected:
    visao::Item descrever(const VariacaoCambialMista& operacao) const override;
};

class TfmVarCambialAlienacaoEspecie : public TVisaoVariacaoCambial<FichaVariacaoEspecie> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmVarCambialAlienacaoEspecie");
    explicit TfmVarCambialAlienacaoEspecie(QWidget* parent = nullptr);

protected:
    // Unlike the other three views, this one takes a currency record, and each of its sales
    // becomes a separate record on one page.
    visao::Item descrever(const Especie& especie) const override;
};
