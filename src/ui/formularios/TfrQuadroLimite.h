#pragma once
// A window that shows why a deduction is limited: the rule, the sentence with the declaration's total
// of the deduction and its legal limit, a table of the figures the limit comes from, and that the
// computation takes the limit while the ficha keeps the amounts paid. The windows of the payments
// ficha derive from it with their texts.

#include "util/Tipos.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;

struct LinhaQuadro {
    QString rotulo;
    Moeda valor = 0;
};

class TfrQuadroLimite : public QDialog {
    Q_OBJECT
public:
    static inline const QString Frase =
        QStringLiteral("De acordo com os dados de sua declaração, o total de deduções é R$ %s e o limite legal é R$ "
                       "%s, conforme o demonstrativo abaixo.");
    static inline const QString Observacao =
        QStringLiteral("     No cálculo do imposto será considerado o limite legal; nesta ficha permanecem informados "
                       "os valores efetivamente pagos.");

    TfrQuadroLimite(const QString& titulo, const QString& regra, Moeda total, Moeda limite,
                    const QList<LinhaQuadro>& linhas, QWidget* parent = nullptr);

    QLabel* lbRegra = nullptr;
    QLabel* lbDemonstrativo = nullptr;
    QLabel* lbObservacao = nullptr;
    QPushButton* btOK = nullptr;

    // The table as shown: each line's caption and its value.
    QList<QPair<QString, QString>> quadro() const;

private:
    QList<QPair<QLabel*, QLabel*>> m_quadro;
};
