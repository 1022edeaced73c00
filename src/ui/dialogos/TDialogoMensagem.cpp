#include "ui/dialogos/TDialogoMensagem.h"
#include "ui/dialogos/BotoesIndisponiveis.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QStyle::StandardPixmap iconeDoTipo(TipoDialogo tipo) {
    switch (tipo) {
    case TipoDialogo::Erro:
        return QStyle::SP_MessageBoxCritical;
    case TipoDialogo::Aviso:
        return QStyle::SP_MessageBoxWarning;
    case TipoDialogo::Confirmacao:
        return QStyle::SP_MessageBoxQuestion;
    case TipoDialogo::Informacao:
    case TipoDialogo::Personalizado:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

} // namespace

QString TDialogoMensagem::textoParaRotulo(const QString& mensagem) {
    QString texto = mensagem;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    return texto;
}

TDialogoMensagem::TDialogoMensagem(const QString& mensagem, const QString& titulo, BotoesDialogo botoes,
                                   TipoDialogo tipo, QWidget* parent)
    : QDialog(parent), m_texto(textoParaRotulo(mensagem)) {
    setObjectName(QStringLiteral("TDialogoMensagem"));
    setWindowTitle(titulo);
    setWindowFlags((windowFlags() | Qt::WindowStaysOnTopHint) & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    auto* icone = new QLabel(this);
    const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icone->setPixmap(style()->standardIcon(iconeDoTipo(tipo), nullptr, this).pixmap(lado, lado));
    icone->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* rotulo = new QLabel(m_texto, this);
    rotulo->setObjectName(QStringLiteral("texto"));
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setWordWrap(true);
    rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rotulo->setMinimumWidth(qMin(420, qMax(260, rotulo->sizeHint().width())));

    auto* linhaTexto = new QHBoxLayout;
    linhaTexto->addWidget(icone, 0, Qt::AlignTop);
    linhaTexto->addSpacing(10);
    linhaTexto->addWidget(rotulo, 1);

    auto* linhaBotoes = new QHBoxLayout;
    linhaBotoes->addStretch(1);
    QPushButton* padrao = nullptr;
    for (BotaoDialogo b : Dialogos::botoesEmOrdem(botoes)) {
        auto* botao = new QPushButton(Dialogos::rotuloBotao(b), this);
        botao->setObjectName(QStringLiteral("botao") + QString::number(static_cast<unsigned>(b)));
        botao->setAutoDefault(true);
        m_botoes.insert(b, botao);
        linhaBotoes->addWidget(botao);
        if (b == BotaoDialogo::Ajuda) {
            marcarIndisponivel(botao, Indisponivel::Ajuda);
            continue;
        }
        if (b == BotaoDialogo::Cancelar) {
            m_temCancelar = true;
        }
        if (padrao == nullptr) {
            padrao = botao;
        }
        connect(botao, &QPushButton::clicked, this, [this, b] {
            m_resposta = b;
            done(QDialog::Accepted);
        });
    }
    linhaBotoes->addStretch(1);
    if (padrao != nullptr) {
        padrao->setDefault(true);
        padrao->setFocus();
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(linhaTexto);
    layout->addSpacing(8);
    layout->addLayout(linhaBotoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Centred on the screen.
    adjustSize();
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        move(tela->availableGeometry().center() - rect().center());
    }
}

void TDialogoMensagem::reject() {
    m_resposta = m_temCancelar ? BotaoDialogo::Cancelar : BotaoDialogo::Nenhum;
    QDialog::reject();
}
