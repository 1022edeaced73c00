#include "ui/formularios/TfrAviso.h"

#include "ui/dialogos/TDialogoMensagem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrAviso::TfrAviso(const QString& legenda, const QString& cabecalho, const QString& texto, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(legenda);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    lbCabecalho = new QLabel(cabecalho, this);
    lbCabecalho->setObjectName(QStringLiteral("lbCabecalho"));
    QFont negrito = lbCabecalho->font();
    negrito.setBold(true);
    lbCabecalho->setFont(negrito);
    lbCabecalho->setAlignment(Qt::AlignCenter);

    lbTexto = new QLabel(TDialogoMensagem::textoParaRotulo(texto), this);
    lbTexto->setObjectName(QStringLiteral("lbTexto"));
    lbTexto->setTextFormat(Qt::PlainText);
    lbTexto->setWordWrap(true);
    lbTexto->setMinimumWidth(420);

    btOK = new QPushButton(QStringLiteral("&OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btOK);
    botoes->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbCabecalho);
    layout->addSpacing(8);
    layout->addWidget(lbTexto);
    layout->addSpacing(8);
    layout->addLayout(botoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
