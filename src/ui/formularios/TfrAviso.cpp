#include "ui/formularios/TfrAviso.h"

#include "ui/dialogos/TDialogoMensagem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrAviso::TfrAviso(const QString& legenda, const QString& cabecalho, const QString& texto, QWidget* parent)
    : TfrAviso(legenda, cabecalho, texto, SemOK{}, parent) {
    btOK = acrescentarBotao(QStringLiteral("&OK"), QStringLiteral("btOK"));
    btOK->setDefault(true);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
}

TfrAviso::TfrAviso(const QString& legenda, const QString& cabecalho, const QString& texto, SemOK, QWidget* parent)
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

    m_botoes = new QHBoxLayout;
    m_botoes->addStretch(1);
    m_botoes->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbCabecalho);
    layout->addSpacing(8);
    layout->addWidget(lbTexto);
    layout->addSpacing(8);
    layout->addLayout(m_botoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* TfrAviso::acrescentarBotao(const QString& texto, const QString& nome) {
    auto* botao = new QPushButton(texto, this);
    botao->setObjectName(nome);
    m_botoes->insertWidget(m_botoes->count() - 1, botao);
    return botao;
}
