#include "ui/principal/TfmAvisoTeste.h"

#include "ui/dialogos/FigurasZORB.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TfmAvisoTeste::TfmAvisoTeste(QWidget* parent, int duracaoMs) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName(QStringLiteral("TfmAvisoTeste"));
    setWindowTitle(QStringLiteral("ZORB2003 - versão ") + QStringLiteral("1.0"));
    setFixedSize(590, 425);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(255, 255, 179));
    setPalette(paleta);

    auto* figura = new QLabel(this);
    figura->setObjectName(QStringLiteral("figura"));
    figura->setPixmap(FigurasZORB::figuraPrincipal(QSize(540, 330)));
    figura->setAlignment(Qt::AlignCenter);

    auto* novidades = new QLabel(QStringLiteral("<a href=\"novidades\">Principais novidades do ZORB 2003</a>"), this);
    novidades->setObjectName(QStringLiteral("novidades"));
    novidades->setTextFormat(Qt::RichText);
    novidades->setCursor(Qt::PointingHandCursor);
    connect(novidades, &QLabel::linkActivated, this, [this] {
        emit novidadesPedidas();
        accept();
    });

    m_fechar = new QPushButton(QStringLiteral("&Fechar animação"), this);
    m_fechar->setObjectName(QStringLiteral("btFechar"));
    m_fechar->setDefault(true);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::reject);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(novidades);
    rodape->addStretch(1);
    rodape->addWidget(m_fechar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->addWidget(figura, 1);
    layout->addLayout(rodape);

    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        move(tela->geometry().center() - rect().center());
    }
    if (duracaoMs > 0) {
        QTimer::singleShot(duracaoMs, this, &QDialog::accept);
    }
}
