#include "ui/resumos/QuadrosResumo.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace QuadroValores {

QGroupBox* novo(QBoxLayout* destino, const QString& titulo) {
    auto* quadro = new QGroupBox(titulo, destino->parentWidget());
    auto* grade = new QGridLayout(quadro);
    grade->setColumnStretch(0, 1);
    destino->addWidget(quadro);
    return quadro;
}

void linha(QGroupBox* quadro, const QString& legenda, QWidget* campo) {
    auto* grade = static_cast<QGridLayout*>(quadro->layout());
    const int n = grade->rowCount() == 1 && grade->count() == 0 ? 0 : grade->rowCount();
    auto* rotulo = new QLabel(legenda, quadro);
    rotulo->setBuddy(campo);
    rotulo->setWordWrap(true);
    grade->addWidget(rotulo, n, 0);
    grade->addWidget(campo, n, 1);
}

TBevelLabel* linha(QGroupBox* quadro, const QString& legenda, const QString& nome) {
    auto* valor = new TBevelLabel(quadro);
    valor->setObjectName(nome);
    valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valor->setMinimumWidth(140);
    linha(quadro, legenda, valor);
    return valor;
}

} // namespace QuadroValores
