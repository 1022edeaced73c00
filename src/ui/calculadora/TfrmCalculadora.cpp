#include "ui/calculadora/TfrmCalculadora.h"

#include "ui/calculadora/TransporteCalculadora.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextOption>
#include <QVBoxLayout>

using Tecla = MotorCalculadora::Tecla;

namespace {

QPointer<TfrmCalculadora>& janelaAberta() {
    static QPointer<TfrmCalculadora> janela;
    return janela;
}

// The keys as they are laid out, row by row, with their buttons' object names; "0" takes two
// columns.
struct Posicao {
    Tecla tecla;
    const char* nome;
    int linha;
    int coluna;
    int colunas = 1;
};
constexpr std::array<Posicao, MotorCalculadora::QuantidadeTeclas> Teclado = {{
    {Tecla::MC, "btMC", 0, 0},
    {Tecla::MR, "btMR", 0, 1},
    {Tecla::MMenos, "btMMenos", 0, 2},
    {Tecla::MMais, "btMMais", 0, 3},
    {Tecla::AC, "btAC", 1, 0},
    {Tecla::CE, "btCE", 1, 1},
    {Tecla::TrocarSinal, "btTrocarSinal", 1, 2},
    {Tecla::Dividir, "btDividir", 1, 3},
    {Tecla::Sete, "bt7", 2, 0},
    {Tecla::Oito, "bt8", 2, 1},
    {Tecla::Nove, "bt9", 2, 2},
    {Tecla::Multiplicar, "btMultiplicar", 2, 3},
    {Tecla::Quatro, "bt4", 3, 0},
    {Tecla::Cinco, "bt5", 3, 1},
    {Tecla::Seis, "bt6", 3, 2},
    {Tecla::Subtrair, "btSubtrair", 3, 3},
    {Tecla::Um, "bt1", 4, 0},
    {Tecla::Dois, "bt2", 4, 1},
    {Tecla::Tres, "bt3", 4, 2},
    {Tecla::Somar, "btSomar", 4, 3},
    {Tecla::Zero, "bt0", 5, 0, 2},
    {Tecla::Virgula, "btVirgula", 5, 2},
    {Tecla::Igual, "btIgual", 5, 3},
}};

QFont fonteFixa(int acrescimo) {
    QFont fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (fonte.pointSize() > 0) {
        fonte.setPointSize(fonte.pointSize() + acrescimo);
    }
    return fonte;
}

} // namespace

const QString TfrmCalculadora::Titulo = QStringLiteral("Calculadora");

MotorCalculadora& TfrmCalculadora::motor() {
    static MotorCalculadora calculadora;
    return calculadora;
}

TfrmCalculadora* TfrmCalculadora::aberta() {
    return janelaAberta().data();
}

TfrmCalculadora* TfrmCalculadora::exibir(QWidget* dono) {
    QPointer<TfrmCalculadora>& janela = janelaAberta();
    if (janela == nullptr) {
        janela = new TfrmCalculadora(dono);
    } else if (dono != nullptr && janela->parentWidget() != dono &&
               QApplication::activeModalWidget() == dono->window()) {
        janela->setParent(dono, janela->windowFlags());
    }
    janela->show();
    janela->raise();
    janela->activateWindow();
    janela->setFocus(Qt::OtherFocusReason);
    return janela;
}

TfrmCalculadora::TfrmCalculadora(QWidget* dono) : QWidget(dono, Qt::Tool) {
    setObjectName(QStringLiteral("TfrmCalculadora"));
    setWindowTitle(Titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    // The keys typed anywhere in the window reach the calculator: nothing else takes the focus.
    setFocusPolicy(Qt::StrongFocus);

    lbMemoria = new QLabel(this);
    lbMemoria->setObjectName(QStringLiteral("lbMemoria"));
    lbOperacao = new QLabel(this);
    lbOperacao->setObjectName(QStringLiteral("lbOperacao"));
    const QFontMetrics medidaIndicador(lbMemoria->font());
    for (QLabel* indicador : {lbMemoria, lbOperacao}) {
        indicador->setAlignment(Qt::AlignCenter);
        indicador->setFixedWidth(medidaIndicador.horizontalAdvance(QStringLiteral("MM")) + 4);
    }
    lbVisor = new QLabel(this);
    lbVisor->setObjectName(QStringLiteral("lbVisor"));
    lbVisor->setFont(fonteFixa(4));
    lbVisor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbVisor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lbVisor->setAutoFillBackground(true);
    lbVisor->setBackgroundRole(QPalette::Base);
    lbVisor->setMargin(3);
    lbVisor->setMinimumWidth(QFontMetrics(lbVisor->font()).horizontalAdvance(QString(18, u'9')) + 10);
    lbVisor->installEventFilter(this);

    auto* linhaVisor = new QHBoxLayout;
    linhaVisor->addWidget(lbMemoria);
    linhaVisor->addWidget(lbOperacao);
    linhaVisor->addWidget(lbVisor, 1);

    auto* teclado = new QGridLayout;
    teclado->setSpacing(4);
    for (const Posicao& p : Teclado) {
        auto* botao = new QPushButton(MotorCalculadora::legenda(p.tecla), this);
        botao->setObjectName(QString::fromLatin1(p.nome));
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setAutoDefault(false);
        connect(botao, &QPushButton::clicked, this, [this, tecla = p.tecla] { pressionar(tecla); });
        teclado->addWidget(botao, p.linha, p.coluna, 1, p.colunas);
        m_botoes.at(static_cast<std::size_t>(p.tecla)) = botao;
    }

    rbDuasCasas = new QRadioButton(QStringLiteral("0,00"), this);
    rbDuasCasas->setObjectName(QStringLiteral("rbDuasCasas"));
    rbQuatroCasas = new QRadioButton(QStringLiteral("0,0000"), this);
    rbQuatroCasas->setObjectName(QStringLiteral("rbQuatroCasas"));
    rbLivre = new QRadioButton(QStringLiteral("&Livre"), this);
    rbLivre->setObjectName(QStringLiteral("rbLivre"));
    auto* casas = new QHBoxLayout;
    const std::array<std::pair<QRadioButton*, MotorCalculadora::Casas>, 3> modos = {{
        {rbDuasCasas, MotorCalculadora::Casas::Duas},
        {rbQuatroCasas, MotorCalculadora::Casas::Quatro},
        {rbLivre, MotorCalculadora::Casas::Livre},
    }};
    for (const auto& [radio, modo] : modos) {
        radio->setFocusPolicy(Qt::NoFocus);
        radio->setChecked(motor().casas() == modo);
        connect(radio, &QRadioButton::toggled, this, [this, modo](bool marcado) {
            if (marcado) {
                escolherCasas(modo);
            }
        });
        casas->addWidget(radio);
    }
    casas->addStretch(1);

    mmFita = new QPlainTextEdit(this);
    mmFita->setObjectName(QStringLiteral("mmFita"));
    mmFita->setReadOnly(true);
    mmFita->setFocusPolicy(Qt::NoFocus);
    mmFita->setFont(fonteFixa(0));
    mmFita->document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
    mmFita->setMinimumHeight(QFontMetrics(mmFita->font()).height() * 6);

    btTransportar = new QPushButton(QStringLiteral("&Transportar"), this);
    btTransportar->setObjectName(QStringLiteral("btTransportar"));
    btTransportar->setFocusPolicy(Qt::NoFocus);
    btTransportar->setAutoDefault(false);
    // The drag starts as the button is pressed, the mouse still down.
    connect(btTransportar, &QPushButton::pressed, this, [this] {
        transportar();
        // The release went to the drag.
        btTransportar->setDown(false);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(linhaVisor);
    layout->addLayout(teclado);
    layout->addLayout(casas);
    layout->addWidget(mmFita, 1);
    layout->addWidget(btTransportar);

    mostrar();
}

QPushButton* TfrmCalculadora::botao(Tecla tecla) const {
    return m_botoes.at(static_cast<std::size_t>(tecla));
}

QString TfrmCalculadora::textoVisor() const {
    return motor().visor().trimmed();
}

void TfrmCalculadora::pressionar(Tecla tecla) {
    for (const QString& linha : motor().pressionar(tecla)) {
        mmFita->appendPlainText(linha);
    }
    mostrar();
}

void TfrmCalculadora::escolherCasas(MotorCalculadora::Casas casas) {
    motor().definirCasas(casas);
    mostrar();
}

void TfrmCalculadora::mostrar() {
    const MotorCalculadora& m = motor();
    lbVisor->setText(m.visor());
    QPalette cores = lbVisor->palette();
    cores.setColor(QPalette::WindowText, m.negativo() ? QColor(Qt::red) : palette().color(QPalette::Text));
    lbVisor->setPalette(cores);
    lbMemoria->setText(m.memoriaOcupada() ? QStringLiteral("M") : QString());
    lbOperacao->setText(m.indicadorOperacao());
}

void TfrmCalculadora::transportar() {
    const QString texto = textoVisor();
    emit transporteIniciado(texto);
    TransporteCalculadora::arrastar(lbVisor, texto);
}

void TfrmCalculadora::keyPressEvent(QKeyEvent* evento) {
    if (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(evento);
        return;
    }
    QChar caractere;
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        caractere = u'\r';
        break;
    case Qt::Key_Backspace:
        caractere = u'\b';
        break;
    default:
        if (evento->text().isEmpty() || !evento->text().front().isPrint()) {
            QWidget::keyPressEvent(evento);
            return;
        }
        caractere = evento->text().front();
        break;
    }
    evento->accept();
    if (const auto tecla = motor().traduzir(caractere)) {
        pressionar(*tecla);
    }
}

void TfrmCalculadora::closeEvent(QCloseEvent* evento) {
    // Going away: the next use makes a new window.
    if (janelaAberta() == this) {
        janelaAberta() = nullptr;
    }
    QWidget::closeEvent(evento);
}

bool TfrmCalculadora::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lbVisor && evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        transportar();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
