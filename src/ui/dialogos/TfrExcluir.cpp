#include "ui/dialogos/TfrExcluir.h"

#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "ui/dialogos/TfrListaIdDeclaracoes.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrExcluir::TfrExcluir(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrExcluir"));
    setWindowTitle(QStringLiteral("Exclusão de declaração"));
    setModal(true);

    auto* titulo = new QLabel(QStringLiteral("Selecione os contribuintes cujos dados deseja excluir:"), this);
    m_lista = new TfrListaIdDeclaracoes(TfrListaIdDeclaracoes::Selecao::Multipla, true, this);

    m_excluir = new QPushButton(QStringLiteral("&Excluir"), this);
    m_excluir->setObjectName(QStringLiteral("btExcluir"));
    m_excluir->setEnabled(false);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btFechar"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_excluir);
    botoes->addWidget(fechar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(m_lista, 1);
    layout->addLayout(botoes);
    resize(540, 380);

    auto* todas = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this);
    connect(todas, &QShortcut::activated, m_lista, &TfrListaIdDeclaracoes::selecionarTodas);
    connect(m_lista, &TfrListaIdDeclaracoes::selecaoMudou, this,
            [this] { m_excluir->setEnabled(!m_lista->selecionadas().isEmpty()); });
    connect(m_excluir, &QPushButton::clicked, this, &TfrExcluir::excluirSelecionadas);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);

    m_confirmacao = [this](const IdDeclaracao& id, bool varias) { return TfmConfirmarExcluir::perguntar(id, varias, this); };

    m_lista->carregar();
    m_lista->lista()->setFocus();
}

void TfrExcluir::excluirSelecionadas() {
    const QList<IdDeclaracao> selecionadas = m_lista->selecionadas();
    const bool varias = selecionadas.size() > 1;
    bool todas = false;
    QPointer<TfrExcluir> vivo(this);
    for (const IdDeclaracao& id : selecionadas) {
        TfmConfirmarExcluir::Resposta resposta = TfmConfirmarExcluir::Resposta::Sim;
        if (!todas) {
            resposta = m_confirmacao(id, varias);
        }
        if (!vivo) {
            return;
        }
        if (resposta == TfmConfirmarExcluir::Resposta::Cancelar) {
            break;
        }
        if (resposta == TfmConfirmarExcluir::Resposta::Todos) {
            todas = true;
        }
        if (resposta != TfmConfirmarExcluir::Resposta::Nao) {
            FabricaZORB::obterFachada()->excluirDeclaracao(id);
            m_lista->removerLinha(id);
        }
        QCoreApplication::processEvents();
        if (!vivo) {
            return;
        }
    }
    m_lista->limparSelecao();
    accept();
}

void TfrExcluir::executar(QWidget* parent) {
    QPointer<TfrExcluir> dialogo = new TfrExcluir(parent);
    dialogo->exec();
    delete dialogo.data();
}
