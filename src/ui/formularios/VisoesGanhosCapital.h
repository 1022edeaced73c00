/*
 * Declares the notice dialog and the three capital-gains views. TVisaoGanhoCapital<D> inherits the
 * constructors of TVisaoDe<D> and adds only the notice through mostrarAviso. Each concrete view
 * fixes D to its ficha type and supplies descrever, which turns one record of that ficha into a
 * visao::Item. The static Classe strings become the views' object names.
 */
#pragma once
// The read-only views of the imported capital-gains statement: real estate, movable goods and
// company shares sold, with the notice that the statement is filled in the companion program.

#include "model/ganhos/CadastroGanhosCapital.h"
#include "ui/fichas/TVisaoDemonstrativo.h"
#include "ui/formularios/TfrAviso.h"

class TFmAvisoAbreGC : public TfrAviso {
    Q_OBJECT
public:
    // The constructor passes Legenda, Cabecalho and Texto to TfrAviso, in that order.
    static inline const QString Legenda = QStringLiteral("ZORB2003");
    static inline const QString Cabecalho =
        QStringLiteral("Importação do Demonstrativo de Ganhos de Capital");
    // A pair of \r characters separates the text's two paragraphs.
    static inline const QString Texto = QStringLiteral(
        "Os dados do Demonstrativo de ganhos de capital devem ser preenchidos por meio do programa Dadoda da "
        "Zuvizir 2002 e, em seguida, feita a importação para esta declaração, pelo botão Importar desta "
        "ficha."
        "\r\rOs ganhos na alienação de bens, direitos e aplicações financeiras adquiridos em moeda "
        "estrangeira, e "
        "na alienação de moeda estrangeira em espécie, são informados na opção Moeda Estrangeira.");

    explicit TFmAvisoAbreGC(QWidget* parent = nullptr);
};

// What the three views share: the notice.
template <class D> class TVisaoGanhoCapital : public TVisaoDe<D> {
public:
    using TVisaoDe<D>::TVisaoDe;

protected:
    void mostrarAviso() override;
};

class TfmBensImoveis : public TVisaoGanhoCapital<FichaGanhoImoveis> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmBensImoveis");
    explicit TfmBensImoveis(QWidget* parent = nullptr);

protected:
    // Called with one imported good; returns its list entry and its pages.
    visao::Item descrever(const BemImovelGanhoCapital& bem) const override;
};

class TfmBensMoveis : public TVisaoGanhoCapital<FichaGanhoMoveis> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmBensMoveis");
    explicit TfmBensMoveis(QWidget* parent = nullptr);

protected:
    visao::Item descrever(const BemMovelGanhoCapital& bem) const override;
};

class TfmBensParticipacoes : public TVisaoGanhoCapital<FichaGanhoParticipacoes> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmBensParticipacoes");
    explicit TfmBensParticipacoes(QWidget* parent = nullptr);

protected:
    visao::Item descrever(const BemParticipacaoSocietariaGanhoCapital& bem) const override;
};
