#pragma once
// "Rendimentos Isentos/Não-tributáveis de Ganhos de Capital": the exempt capital gains of line 02 of
// the exempt income, by kind, in two columns: those the taxpayer types (when dispensed from the
// capital-gains statement), stored in the record as each field is left, and those the program
// carries from the capital-gains and foreign-currency statements. The line receives both together.

#include "model/RendIsentosNaoTributaveis.h"
#include "ui/campos/TGrupoCampos.h"
#include "util/Tipos.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class TBevelLabel;

class TfrAvisoIsentosGanhos : public QDialog {
    Q_OBJECT
public:
    static const QString Titulo;       // "Rendimentos Isentos/Não-tributáveis de Ganhos de Capital"
    static const QString RotuloTotal;  // "Total a ser transportado para a linha 02"

    // The window over the record, its typed fields written into it as they are left.
    TfrAvisoIsentosGanhos(RendIsentosNaoTributaveis& registro, const GanhosIsentos& transportados,
                          QWidget* pai = nullptr);

    // The whole command: the window modally over the record; a failure while it runs is shown as an
    // error message. The amount line 02 receives.
    static Moeda editar(QWidget* pai, RendIsentosNaoTributaveis& registro, const GanhosIsentos& transportados);

    // Both columns together.
    Moeda total() const;

    // "&OK": the field in use stored, the window closed (kept open when the field refuses its value).
    void confirmar();
    // Escape and the close box close the window as "&OK" does: what was typed is kept.
    void reject() override;

    // Typed, in the order of the rows: small-value goods, the only real estate, other real estate
    // (the reduction), foreign currency in cash.
    QLineEdit* edPequeno = nullptr;
    QLineEdit* edUnico = nullptr;
    QLineEdit* edOutros = nullptr;
    QLineEdit* edMoeda = nullptr;
    // Carried, in the same order.
    TBevelLabel* lbPequeno = nullptr;
    TBevelLabel* lbUnico = nullptr;
    TBevelLabel* lbOutros = nullptr;
    TBevelLabel* lbMoeda = nullptr;
    TBevelLabel* lbTotalInformado = nullptr;
    TBevelLabel* lbTotalTransportado = nullptr;
    TBevelLabel* lbTotal = nullptr;
    QPushButton* btCalculadora = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btAjuda = nullptr;

private:
    void mostrarTotais();

    RendIsentosNaoTributaveis& m_registro;
    GanhosIsentos m_transportados;
    TGrupoCampos m_campos;
};
