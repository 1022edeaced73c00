#include "ui/dialogos/TfmAbrirDeclaracao.h"
#include "reports/ImpressaoDeclaracao.h"
#include "reports/ListasImpressas.h"
#include "reports/SaidaImpressao.h"
#include "ui/dialogos/CursorEspera.h"
#include "ui/impressao/EscolhaSaida.h"
#include "ui/principal/TratadorExcecoes.h"

#include "ui/dialogos/TfrListaIdDeclaracoes.h"
#include "util/TMsgErro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfmAbrirDeclaracao::TfmAbrirDeclaracao(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfmAbrirDeclaracao"));
    setWindowTitle(QStringLiteral("Abrir declaração"));
    setModal(true);

    auto* titulo = new QLabel(QStringLiteral("Selecione a declaração que deseja abrir:"), this);
    m_lista = new TfrListaIdDeclaracoes(TfrListaIdDeclaracoes::Selecao::Unica, true, this);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("btOk"));
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    auto* imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    imprimir->setObjectName(QStringLiteral("btImprimir"));
    connect(imprimir, &QPushButton::clicked, this, [this] {
        try {
            imprimirLista();
        } catch (...) {
            TratadorExcecoes::tratar(std::current_exception());
        }
    });
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("btCancelar"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_ok);
    botoes->addWidget(imprimir);
    botoes->addWidget(cancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(m_lista, 1);
    layout->addLayout(botoes);
    resize(540, 380);

    connect(m_lista, &TfrListaIdDeclaracoes::selecaoMudou, this,
            [this] { m_ok->setEnabled(m_lista->selecionada().has_value()); });
    connect(m_lista, &TfrListaIdDeclaracoes::linhaAtivada, this, &TfmAbrirDeclaracao::confirmar);
    connect(m_ok, &QPushButton::clicked, this, &TfmAbrirDeclaracao::confirmar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    m_lista->carregar();
    m_ok->setEnabled(m_lista->selecionada().has_value());
    // The dialog opens with the focus in the list: the arrows choose, Return opens, Escape cancels.
    m_lista->lista()->setFocus();
}

void TfmAbrirDeclaracao::imprimirLista() {
    const std::unique_ptr<SaidaImpressao> saida =
        EscolhaSaida::saidaDireta(this, ListasImpressas::nomeDocumentoDeclaracoes());
    if (!saida) {
        return;
    }
    CursorEspera espera;
    EscolhaSaida::concluir(*saida, ImpressaoDeclaracao::imprimirListaDeclaracoes(*saida, m_lista->identidadesMostradas()));
}

void TfmAbrirDeclaracao::confirmar() {
    const auto escolhida = m_lista->selecionada();
    if (!escolhida) {
        TMsgErro::MostrarDialogo(u"Nenhuma Declaração selecionada.", u"ZORB2003", 0, BotaoDialogo::Ok,
                                 TipoDialogo::Informacao);
        return;
    }
    m_escolhida = escolhida;
    accept();
}

std::optional<IdDeclaracao> TfmAbrirDeclaracao::executar(QWidget* parent) {
    QPointer<TfmAbrirDeclaracao> dialogo = new TfmAbrirDeclaracao(parent);
    std::optional<IdDeclaracao> resultado;
    if (dialogo->exec() == QDialog::Accepted && dialogo) {
        resultado = dialogo->identidade();
    }
    delete dialogo.data();
    return resultado;
}
