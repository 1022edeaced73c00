#include "ui/dialogos/TfmConfirmarExcluir.h"

#include "ui/dialogos/TfrListaIdDeclaracoes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfmConfirmarExcluir::TfmConfirmarExcluir(const IdDeclaracao& id, bool variasSelecionadas, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TfmConfirmarExcluir"));
    setWindowTitle(QStringLiteral("Confirmação"));
    setModal(true);

    auto* icone = new QLabel(this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(32, 32));
    auto* pergunta = new QLabel(QStringLiteral("Deseja excluir declaração?"), this);
    auto* cpf = new QLabel(QStringLiteral("CPF: ") + TfrListaIdDeclaracoes::textoCPF(id), this);
    cpf->setObjectName(QStringLiteral("lbCPF"));
    auto* nome = new QLabel(QStringLiteral("Nome: ") + id.nome(), this);
    nome->setObjectName(QStringLiteral("lbNome"));

    auto* textos = new QVBoxLayout;
    textos->addWidget(pergunta);
    textos->addSpacing(6);
    textos->addWidget(cpf);
    textos->addWidget(nome);
    auto* topo = new QHBoxLayout;
    topo->addWidget(icone, 0, Qt::AlignTop);
    topo->addSpacing(8);
    topo->addLayout(textos, 1);

    const QString rotulos[4] = {QStringLiteral("&Sim"), QStringLiteral("&Todos"), QStringLiteral("&Não"),
                                QStringLiteral("&Cancelar")};
    const Resposta respostas[4] = {Resposta::Sim, Resposta::Todos, Resposta::Nao, Resposta::Cancelar};
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (int i = 0; i < 4; ++i) {
        m_botoes[i] = new QPushButton(rotulos[i], this);
        botoes->addWidget(m_botoes[i]);
        const Resposta r = respostas[i];
        connect(m_botoes[i], &QPushButton::clicked, this, [this, r] {
            m_resposta = r;
            done(QDialog::Accepted);
        });
    }
    botoes->addStretch(1);
    m_botoes[0]->setDefault(true);
    m_botoes[1]->setEnabled(variasSelecionadas);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addSpacing(8);
    layout->addLayout(botoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* TfmConfirmarExcluir::botao(Resposta resposta) const { return m_botoes[static_cast<int>(resposta)]; }

void TfmConfirmarExcluir::reject() {
    m_resposta = Resposta::Cancelar;
    QDialog::reject();
}

TfmConfirmarExcluir::Resposta TfmConfirmarExcluir::perguntar(const IdDeclaracao& id, bool variasSelecionadas,
                                                            QWidget* parent) {
    QPointer<TfmConfirmarExcluir> dialogo = new TfmConfirmarExcluir(id, variasSelecionadas, parent);
    dialogo->exec();
    const Resposta resposta = dialogo ? dialogo->resposta() : Resposta::Cancelar;
    delete dialogo.data();
    return resposta;
}
