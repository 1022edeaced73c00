#include "ui/dialogos/TfmNovaDeclaracao.h"

#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "fachada/NovaDeclaracao.h"
#include "ui/campos/CampoMascarado.h"
#include "ui/dialogos/BotoesIndisponiveis.h"
#include "ui/dialogos/TfrOpcaoDeclaracao.h"
#include "util/Excecoes.h"
#include "util/TClasseStr.h"
#include "util/TMsgErro.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

QString TfmNovaDeclaracao::textoExercicioAnterior() {
    return QStringLiteral(
        "O programa permite a importação de determinados dados da Declaração de Ajuste Anual do exercício de "
        "2002, inclusive a declaração de bens.\r\r"
        "Para saber que  dados podem ser   importados,  clique  no botão <Ajuda> ou pressione a tecla F1.\r\r"
        "A  importação  é   feita  para  o  mesmo  modelo  de  declaração utilizado em 2002, Completo ou "
        "Simplificado.\r\r"
        "Após  a  importação  dos  dados,  se  desejar  mudar de modelo, escolha, no menu Ferramentas, a "
        "opção "
        "Converter para ...\r\r"
        "Deseja importar dados da declaração de 2002?");
}

bool TfmNovaDeclaracao::perguntarExercicioAnterior() {
    const BotaoDialogo resposta = TMsgErro::MostrarDialogo(
        textoExercicioAnterior(), u"Importação de dados da declaração do exercício de 2002", 0,
        BotaoDialogo::Sim | BotaoDialogo::Nao | BotaoDialogo::Ajuda, TipoDialogo::Confirmacao);
    if (resposta == BotaoDialogo::Sim) {
        TMsgErro::MostrarInformacao(u"A importação de dados da declaração de 2002 ainda não está disponível "
                                    u"nesta versão do programa. "
                                    u"Informe o CPF e o nome do contribuinte para criar a nova declaração.");
        return true;
    }
    return resposta == BotaoDialogo::Nao;
}

TfmNovaDeclaracao::TfmNovaDeclaracao(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfmNovaDeclaracao"));
    setWindowTitle(QStringLiteral("Nova declaração"));
    setModal(true);

    m_cpf = new QLineEdit(this);
    m_cpf->setObjectName(QStringLiteral("edCPF"));
    definirMascara(m_cpf, QStringLiteral("999.999.999-99;_"));
    m_cpf->setFixedWidth(m_cpf->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000-000")) + 16);
    m_nome = new QLineEdit(this);
    m_nome->setObjectName(QStringLiteral("edNome"));
    m_nome->setMaxLength(60);
    m_nome->setToolTip(QStringLiteral("O nome deve ser digitado sem abreviações"));
    m_nome->setMinimumWidth(m_nome->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 32);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("CPF"), m_cpf);
    campos->addRow(QStringLiteral("Nome"), m_nome);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("btOk"));
    m_ok->setDefault(true);
    m_cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cancelar->setObjectName(QStringLiteral("btCancelar"));
    auto* ajuda = botaoIndisponivel(QStringLiteral("&Ajuda"), Indisponivel::Ajuda, this);
    ajuda->setObjectName(QStringLiteral("btAjuda"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancelar);
    botoes->addWidget(ajuda);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addSpacing(8);
    layout->addLayout(botoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_cpf, m_nome);
    setTabOrder(m_nome, m_ok);
    setTabOrder(m_ok, m_cancelar);

    m_escolhaModelo = [this] { return TfrOpcaoDeclaracao::escolher(this); };

    connect(m_ok, &QPushButton::clicked, this, &TfmNovaDeclaracao::confirmar);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(qApp, &QApplication::focusChanged, this, &TfmNovaDeclaracao::aoMudarFoco);
    m_cpf->setFocus();
}

TfmNovaDeclaracao::~TfmNovaDeclaracao() {
    // The focus moves while the widgets go away: this object no longer listens.
    disconnect(qApp, nullptr, this, nullptr);
}

QString TfmNovaDeclaracao::cpfDigitado() const {
    QString cpf = TClasseStr::removerMascara(m_cpf->text());
    cpf.remove(u' ');
    return cpf;
}

void TfmNovaDeclaracao::aoMudarFoco(QWidget* antes, QWidget* agora) {
    if (m_validando || !isVisible()) {
        return;
    }
    // Leaving a field towards the other field or OK checks it; towards Cancelar it does not. The
    // check runs once the focus change is over, so that its dialog does not interrupt it.
    QWidget* campo = nullptr;
    if (antes == m_cpf && (agora == m_nome || agora == m_ok)) {
        campo = m_cpf;
    } else if (antes == m_nome && (agora == m_cpf || agora == m_ok)) {
        campo = m_nome;
    }
    if (campo == nullptr) {
        return;
    }
    QPointer<TfmNovaDeclaracao> vivo(this);
    QTimer::singleShot(0, this, [vivo, campo] {
        if (!vivo || !vivo->isVisible() || vivo->m_validando) {
            return;
        }
        if (campo == vivo->m_cpf) {
            vivo->validarCPF();
        } else {
            vivo->validarNome();
        }
    });
}

bool TfmNovaDeclaracao::validarCPF() {
    m_validando = true;
    const QString cpf = cpfDigitado();
    bool valido = false;
    try {
        NovaDeclaracao::conferirCPF(*FabricaZORB::obterFachada(), cpf);
        valido = true;
    } catch (const EAvisoZorb& e) {
        TMsgErro::MostrarAtencao(e.mensagem()); // a declaration for this CPF already exists
    } catch (const Excecao& e) {
        TMsgErro::MostrarErro(e.mensagem());
    }
    if (!valido) {
        m_cpf->setFocus();
        m_cpf->selectAll();
    }
    m_validando = false;
    return valido;
}

bool TfmNovaDeclaracao::validarNome() {
    m_validando = true;
    bool valido = false;
    try {
        NovaDeclaracao::conferirNome(m_nome->text());
        valido = true;
    } catch (const EAvisoZorb& e) {
        TMsgErro::MostrarAviso(e.mensagem());
    } catch (const Excecao& e) {
        TMsgErro::MostrarErro(e.mensagem());
    }
    if (!valido) {
        m_nome->setFocus();
    }
    m_validando = false;
    return valido;
}

void TfmNovaDeclaracao::confirmar() {
    if (!validarCPF() || !validarNome()) {
        return;
    }
    m_validando = true;
    const std::optional<bool> completa = m_escolhaModelo();
    m_validando = false;
    if (!completa) {
        return; // the model choice was cancelled: the dialog stays open
    }
    m_identidade = NovaDeclaracao::criar(*FabricaZORB::obterFachada(), cpfDigitado(),
                                         m_nome->text().trimmed(), *completa);
    accept();
}

std::optional<IdDeclaracao> TfmNovaDeclaracao::executar(QWidget* parent) {
    if (!perguntarExercicioAnterior()) {
        return std::nullopt;
    }
    QPointer<TfmNovaDeclaracao> dialogo = new TfmNovaDeclaracao(parent);
    std::optional<IdDeclaracao> resultado;
    if (dialogo->exec() == QDialog::Accepted && dialogo) {
        resultado = dialogo->identidade();
    }
    delete dialogo.data();
    return resultado;
}
