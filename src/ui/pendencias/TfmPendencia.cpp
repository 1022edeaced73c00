#include "ui/pendencias/TfmPendencia.h"

#include "reports/ImpressaoDeclaracao.h"
#include "reports/ListasImpressas.h"
#include "reports/SaidaImpressao.h"
#include "ui/dialogos/CursorEspera.h"
#include "ui/impressao/EscolhaSaida.h"
#include "ui/principal/TratadorExcecoes.h"
#include "ui/dialogos/BotoesIndisponiveis.h"

#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "model/Declaracao.h"
#include "ui/pendencias/IAlvoPendencia.h"
#include "ui/pendencias/TPanelLink.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kAguarde = QStringLiteral("Aguarde. Verificando pendências...");
const QString kComoCorrigir = QStringLiteral("Para corrigir erro ou aviso, clique na respectiva descrição, "
                                             "que o programa mostrará o campo a ser corrigido.");
const QString kSemPendenciaFaixa = QStringLiteral("        Não há erro nem aviso para esta declaração,de "
                                                  "acordo com as informações fornecidas até o momento.");
const QString kSemPendencia1 =
    QStringLiteral("                    Não há erro nem aviso para esta declaração,");
const QString kSemPendencia2 =
    QStringLiteral("            de acordo com as informações fornecidas até o momento.");

QLabel* contador(QWidget* pai, const QString& nome) {
    auto* rotulo = new QLabel(QStringLiteral("0"), pai);
    rotulo->setObjectName(nome);
    rotulo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    rotulo->setMinimumWidth(60);
    rotulo->setAlignment(Qt::AlignCenter);
    QFont fonte = rotulo->font();
    fonte.setPointSize(10);
    rotulo->setFont(fonte);
    return rotulo;
}

} // namespace

TfmPendencia::TfmPendencia(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TfmPendencia"));
    setWindowTitle(QStringLiteral("Verificação de Pendências"));
    resize(625, 474);

    m_recipiente = new QWidget(this);
    m_recipiente->setObjectName(QStringLiteral("recipiente"));
    m_recipiente->setAutoFillBackground(true);
    QPalette branco = m_recipiente->palette();
    branco.setColor(QPalette::Window, Qt::white);
    m_recipiente->setPalette(branco);
    m_layoutRecipiente = new QVBoxLayout(m_recipiente);
    m_layoutRecipiente->setContentsMargins(0, 0, 0, 0);
    m_painel = new TPanelLink(m_recipiente);
    m_layoutRecipiente->addWidget(m_painel);
    connect(m_painel, &TPanelLink::pendenciaClicada, this, &TfmPendencia::aoClicar);

    m_faixa = new QLabel(this);
    m_faixa->setObjectName(QStringLiteral("faixa"));
    m_faixa->setWordWrap(true);
    m_faixa->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFont negrito = m_faixa->font();
    negrito.setBold(true);
    m_faixa->setFont(negrito);

    auto* explicacao = new QLabel(
        QStringLiteral(
            "       Os ERROS impedem a gravação da declaração para entrega à TVL, enquanto os AVISOS são "
            "apenas \nalertas de pendências que não impedem a gravação da mesma."),
        this);
    explicacao->setObjectName(QStringLiteral("explicacao"));
    m_erros = contador(this, QStringLiteral("blErros"));
    m_avisos = contador(this, QStringLiteral("blAvisos"));
    auto* contadores = new QHBoxLayout;
    contadores->addWidget(explicacao, 1);
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Erros:"), this), 0, 0);
    grade->addWidget(m_erros, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Avisos:"), this), 1, 0);
    grade->addWidget(m_avisos, 1, 1);
    contadores->addLayout(grade);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btOk"));
    auto* imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    imprimir->setObjectName(QStringLiteral("btImprimir"));
    connect(imprimir, &QPushButton::clicked, this, [this] {
        try {
            imprimirLista();
        } catch (...) {
            TratadorExcecoes::tratar(std::current_exception());
        }
    });
    auto* ajuda = botaoIndisponivel(QStringLiteral("Ajuda"), Indisponivel::Ajuda, this);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(ok);
    botoes->addWidget(imprimir);
    botoes->addWidget(ajuda);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_recipiente, 1);
    layout->addWidget(m_faixa);
    layout->addLayout(contadores);
    layout->addLayout(botoes);

    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        move(tela->availableGeometry().center() - rect().center());
    }
}

int TfmPendencia::Verificar(const IdDeclaracao& id) {
    m_erros->setText(QStringLiteral("0"));
    m_avisos->setText(QStringLiteral("0"));
    m_faixa->setText(kAguarde);
    m_faixa->show();

    ListaPendencias lista;
    FabricaZORB::obterFachada()->recuperarDeclaracao(id)->verificar(lista);
    m_idVerificada = id;
    return mostrarResultado(lista);
}

int TfmPendencia::mostrarResultado(const ListaPendencias& lista) {
    m_pendencias = lista;
    if (!lista.isEmpty()) {
        m_painel->setEnabled(true);
        m_painel->preencher(lista);
        m_erros->setText(QString::number(m_painel->erros()));
        m_avisos->setText(QString::number(m_painel->avisos()));
        m_faixa->setText(kComoCorrigir);
        return m_painel->erros() > 0 ? 2 : 1;
    }
    m_painel->setEnabled(false);
    m_painel->limpar();
    m_painel->adicionarLinha(QString());
    m_painel->adicionarLinha(QString());
    m_painel->adicionarLinha(kSemPendencia1);
    m_painel->adicionarLinha(kSemPendencia2);
    m_faixa->hide();
    m_faixa->setText(kSemPendenciaFaixa);
    return 0;
}

void TfmPendencia::imprimirLista() {
    if (!m_idVerificada) {
        return;
    }
    const QString cpf = m_idVerificada->cpfFormatado();
    const std::unique_ptr<SaidaImpressao> saida =
        EscolhaSaida::saidaDireta(this, ListasImpressas::nomeDocumentoPendencias(cpf));
    if (!saida) {
        return;
    }
    CursorEspera espera;
    EscolhaSaida::concluir(*saida, ImpressaoDeclaracao::imprimirPendencias(*saida, cpf, m_pendencias));
}

TPanelLink* TfmPendencia::MostrarLista(const IdDeclaracao& id, IAlvoPendencia* alvo, bool embutida) {
    if (!m_idVerificada || m_idVerificada->identificador() != id.identificador()) {
        Verificar(id);
    }
    m_alvo = alvo;
    if (embutida) {
        return m_painel;
    }
    recolherLista();
    show();
    raise();
    activateWindow();
    return nullptr;
}

void TfmPendencia::recolherLista() {
    if (m_painel->parentWidget() != m_recipiente) {
        m_layoutRecipiente->addWidget(m_painel);
        m_painel->show();
    }
}

QString TfmPendencia::textoErros() const {
    return m_erros->text();
}
QString TfmPendencia::textoAvisos() const {
    return m_avisos->text();
}

void TfmPendencia::aoClicar(const Pendencia& pendencia) {
    if (m_alvo != nullptr && m_idVerificada) {
        // The target may check again (and refill this list) while handling the click: the line
        // clicked is gone by then, so the call is made once the click is over.
        const IdDeclaracao id = *m_idVerificada;
        IAlvoPendencia* alvo = m_alvo;
        QMetaObject::invokeMethod(
            this, [alvo, id, pendencia] { alvo->IrParaPendencia(id, pendencia); }, Qt::QueuedConnection);
    }
}
