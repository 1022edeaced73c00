#include "ui/principal/TfmSobre.h"

#include "ui/dialogos/FigurasZORB.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfmSobre::TfmSobre(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfmSobre"));
    setWindowTitle(QStringLiteral("Sobre o ZORB2003"));
    setModal(true);

    auto* figura = new QLabel(this);
    figura->setPixmap(FigurasZORB::figuraPrincipal(QSize(360, 220)));
    figura->setAlignment(Qt::AlignCenter);
    auto* programa = new QLabel(QStringLiteral("PROGRAMA ZORB2003"), this);
    programa->setObjectName(QStringLiteral("lbPrograma"));
    QFont negrito = programa->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 3);
    programa->setFont(negrito);
    programa->setAlignment(Qt::AlignCenter);
    auto* versao = new QLabel(QStringLiteral("Versão ") + QStringLiteral("1.0"), this);
    versao->setObjectName(QStringLiteral("lbVersao"));
    versao->setAlignment(Qt::AlignCenter);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(ok);
    botoes->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(figura);
    layout->addWidget(programa);
    layout->addWidget(versao);
    layout->addLayout(botoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
