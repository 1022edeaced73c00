#include "ui/dialogos/TfrOpcaoDeclaracao.h"
#include "ui/dialogos/BotoesIndisponiveis.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QGroupBox* quadro(const QString& titulo, const QString& texto, QWidget* pai) {
    auto* caixa = new QGroupBox(titulo, pai);
    QFont fonte = caixa->font();
    fonte.setBold(true);
    caixa->setFont(fonte);
    auto* rotulo = new QLabel(texto, caixa);
    QFont normal = rotulo->font();
    normal.setBold(false);
    rotulo->setFont(normal);
    rotulo->setWordWrap(true);
    rotulo->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(caixa);
    layout->addWidget(rotulo);
    return caixa;
}

} // namespace

TfrOpcaoDeclaracao::TfrOpcaoDeclaracao(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrOpcaoDeclaracao"));
    setWindowTitle(QStringLiteral("ZORB2003"));
    setModal(true);

    auto* simplificada = quadro(
        QStringLiteral("REGIME DE TRIBUTAÇÃO SIMPLIFICADA"),
        QStringLiteral(
            "A opção pela Declaração Simplificada poderá ser feita para qualquer valor de rendimento "
            "tributável, permitido o desconto de 20% dos rendimentos, limitado a R$9.400,00, dispensadas a "
            "comprovação de despesas e a discriminação de suas espécies. Se tiver rendimentos de atividade "
            "rural, clique em <Ajuda>, ou pressione a tecla F1."),
        this);
    auto* opcao =
        quadro(QStringLiteral("OPÇÃO DE DECLARAÇÃO"),
               QStringLiteral("Se não tiver certeza sobre a melhor opção, escolha <Declaração Completa>. \n"
                              "Ao final, quando for gravar a declaração para entrega à TVL, o programa "
                              "informará se a Declaração Simplificada lhe é mais favorável."),
               this);

    m_completa = new QPushButton(QStringLiteral("&Declaração Completa"), this);
    m_completa->setObjectName(QStringLiteral("btCompleta"));
    m_completa->setDefault(true);
    m_simplificada = new QPushButton(QStringLiteral("Declaração &Simplificada"), this);
    m_simplificada->setObjectName(QStringLiteral("btSimplificada"));
    m_cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cancelar->setObjectName(QStringLiteral("btCancelar"));
    auto* ajuda = botaoIndisponivel(QStringLiteral("&Ajuda"), Indisponivel::Ajuda, this);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_completa);
    botoes->addWidget(m_simplificada);
    botoes->addWidget(m_cancelar);
    botoes->addWidget(ajuda);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(simplificada);
    layout->addWidget(opcao);
    layout->addLayout(botoes);
    resize(520, sizeHint().height());

    connect(m_completa, &QPushButton::clicked, this, [this] {
        m_escolha = Escolha::Completa;
        accept();
    });
    connect(m_simplificada, &QPushButton::clicked, this, [this] {
        m_escolha = Escolha::Simplificada;
        accept();
    });
    connect(m_cancelar, &QPushButton::clicked, this, &TfrOpcaoDeclaracao::reject);
}

QPushButton* TfrOpcaoDeclaracao::botao(Escolha escolha) const {
    switch (escolha) {
    case Escolha::Completa:
        return m_completa;
    case Escolha::Simplificada:
        return m_simplificada;
    case Escolha::Cancelar:
        break;
    }
    return m_cancelar;
}

void TfrOpcaoDeclaracao::reject() {
    m_escolha = Escolha::Cancelar;
    QDialog::reject();
}

std::optional<bool> TfrOpcaoDeclaracao::escolher(QWidget* parent) {
    QPointer<TfrOpcaoDeclaracao> dialogo = new TfrOpcaoDeclaracao(parent);
    dialogo->exec();
    const Escolha escolha = dialogo ? dialogo->escolha() : Escolha::Cancelar;
    delete dialogo.data();
    if (escolha == Escolha::Cancelar) {
        return std::nullopt;
    }
    return escolha == Escolha::Completa;
}
