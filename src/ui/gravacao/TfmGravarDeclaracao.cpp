/*
 * Builds the modal writing dialog: a single-choice declaration list, a radio group of places and
 * the Gravar, Cancelar and Ajuda buttons. Pressing Gravar checks the choice, tests the diskette
 * when one is chosen, and runs FluxoGravacao with this dialog as its IEtapasGravacao, so each
 * question of the flow comes back through the private overrides below. Whether the flow ends or
 * throws, the declaration is closed through the facade and the list is reloaded with the same
 * declaration selected again. Asking to correct pending issues stores the declaration in
 * m_abrirPendencias and rejects the dialog, so the caller can open them.
 */
#include "ui/gravacao/TfmGravarDeclaracao.h"

#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "model/Declaracao.h"
#include "ui/dialogos/BotoesIndisponiveis.h"
#include "ui/dialogos/CursorEspera.h"
#include "ui/dialogos/JanelasModais.h"
#include "ui/dialogos/TfrListaIdDeclaracoes.h"
#include "ui/resumos/ConfirmacaoModeloMaisFavoravel.h"
#include "ui/resumos/TfmDadosRestituicao.h"
#include "util/Excecoes.h"
#include "util/TMsgErro.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Mounted where the system mounts media the user plugs in.
bool removivel(const QStorageInfo& volume) {
    // Removable means the device node starts with /dev/fd, or the root lies under /media/ or
    // /run/media/; any other mount, network ones included, is not offered.
    const QString raiz = volume.rootPath();
    const QString dispositivo = QString::fromLocal8Bit(volume.device());
    return dispositivo.startsWith(QLatin1String("/dev/fd")) || raiz.startsWith(QLatin1String("/media/")) ||
           raiz.startsWith(QLatin1String("/run/media/"));
}

// A function-local static built on first use, so every instance of the dialog hands the flow the
// same confirmation object for the rest of the program.
ConfirmacaoModeloMaisFavoravel& confirmacaoDaJanela() {
    static ConfirmacaoModeloMaisFavoravel confirmacao;
    return confirmacao;
}

} // namespace

// Shown by disqueteAceito: the first when the drive is not ready, is empty or is read-only, the
// second when any entry is found on the medium.
const QString TfmGravarDeclaracao::DisqueteVazio =
    QStringLiteral("A unidade selecionada está vazia ou o disquete protegido contra gravação.");
const QString TfmGravarDeclaracao::DisqueteComArquivos =
    QStringLiteral("O disquete contém arquivos ou não está formatado. Utilize um disquete formatado e vazio para "
                   "gravar a declaração.");

// Each button closes the dialog through done() with its Resultado value. Esc or the title bar call
// reject(), whose result 0 equals Cancelar, so pendencias treats them alike.
TfmPendenciasGravacao::TfmPendenciasGravacao(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfmPendenciasGravacao"));
    setWindowTitle(QStringLiteral("Gravação da Declaração"));
    setModal(true);
    // Carriage returns in the formatted message become newlines so the label breaks the text where
    // the message does.
    auto* texto = new QLabel(TMsgErro::FmtMsgErr(FluxoGravacao::PendenciasNaoImpedem).replace(u'\r', u'\n'), this);
    texto->setWordWrap(true);
    btCorrigir = new QPushButton(QStringLiteral("&Corrigir"), this);
    btCorrigir->setObjectName(QStringLiteral("btCorrigir"));
    btGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    btGravar->setObjectName(QStringLiteral("btGravar"));
    btGravar->setDefault(true);
    btCancelar = new QPushButton(QStringLiteral("C&ancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btCorrigir);
    botoes->addWidget(btGravar);
    botoes->addWidget(btCancelar);
    botoes->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addLayout(botoes);
    // Only the width is fixed; the wrapped text decides the height.
    setFixedWidth(460);
    connect(btCorrigir, &QPushButton::clicked, this, [this] { done(Corrigir); });
    connect(btGravar, &QPushButton::clicked, this, [this] { done(Gravar); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { done(Cancelar); });
}

TfmGravarDeclaracao::TfmGravarDeclaracao(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfmGravarDeclaracao"));
    setWindowTitle(QStringLiteral("Gravaçao de Declaração"));
    setModal(true);

    auto* tituloLista = new QLabel(QStringLiteral("Selecione o CPF da declaração a ser gravada:"), this);
    lista = new TfrListaIdDeclaracoes(TfrListaIdDeclaracoes::Selecao::Unica, true, this);
    auto* tituloUnidades = new QLabel(QStringLiteral("Selecione a unidade onde será feita a gravação. Se disco "
                                                     "flexível, coloque um disquete formatado e vazio na unidade "
                                                     "escolhida."),
                                      this);
    tituloUnidades->setWordWrap(true);
    unidades = new QButtonGroup(this);
    auto* quadroUnidades = new QWidget(this);
    quadroUnidades->setObjectName(QStringLiteral("rgUnidades"));
    // The grid stays empty here; definirLocais fills it and parents its radio buttons to
    // quadroUnidades.
    m_gradeUnidades = new QGridLayout(quadroUnidades);

    btGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    btGravar->setObjectName(QStringLiteral("btGravar"));
    btGravar->setDefault(true);
    btCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    btAjuda = botaoIndisponivel(QStringLiteral("&Ajuda"), Indisponivel::Ajuda, this);
    btAjuda->setObjectName(QStringLiteral("btAjuda"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btGravar);
    botoes->addWidget(btCancelar);
    botoes->addWidget(btAjuda);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tituloLista);
    layout->addWidget(lista, 1);
    layout->addWidget(tituloUnidades);
    layout->addWidget(quadroUnidades);
    layout->addLayout(botoes);
    setFixedSize(600, 460);

    // Gravar is enabled only while a declaration is selected, and is checked again after each
    // selection change.
    connect(lista, &TfrListaIdDeclaracoes::selecaoMudou, this,
            [this] { btGravar->setEnabled(lista->selecionada().has_value()); });
    // Only Excecao is caught: its message is shown and the dialog stays open. gravar's returned
    // path is dropped here, and any other exception leaves the slot.
    connect(btGravar, &QPushButton::clicked, this, [this] {
        try {
            gravar();
        } catch (const Excecao& e) {
            TMsgErro::MostrarErro(e.mensagem());
        }
    });
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // Loading comes before enabling Gravar because the enabled state depends on the selection the
    // load leaves; definirLocais needs m_gradeUnidades, built above.
    lista->carregar();
    btGravar->setEnabled(lista->selecionada().has_value());
    definirLocais(locais());
    lista->lista()->setFocus();
}

// The first entry is the program's folder, labelled with native separators and marked padrao; each
// valid removable volume follows with its root path as both label and folder, marked disquete when
// its device is /dev/fd*.
QList<LocalGravacao> TfmGravarDeclaracao::locais() {
    QList<LocalGravacao> lista;
    const QString gravadas = FluxoGravacao::pastaGravadas();
    lista.append({QDir::toNativeSeparators(gravadas), gravadas, true, false});
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && removivel(volume)) {
            const bool disquete = QString::fromLocal8Bit(volume.device()).startsWith(QLatin1String("/dev/fd"));
            lista.append({volume.rootPath(), volume.rootPath(), false, disquete});
        }
    }
    return lista;
}

// Old radio buttons are removed and deleted before the new ones are made. Each button's id is its
// index in m_locais, which gravar reads back through checkedId.
void TfmGravarDeclaracao::definirLocais(const QList<LocalGravacao>& locais) {
    for (QAbstractButton* botao : unidades->buttons()) {
        unidades->removeButton(botao);
        delete botao;
    }
    m_locais = locais;
    constexpr int Colunas = 5;
    for (int i = 0; i < m_locais.size(); ++i) {
        auto* botao = new QRadioButton(m_locais.at(i).rotulo, m_gradeUnidades->parentWidget());
        botao->setObjectName(QStringLiteral("unidade%1").arg(i));
        unidades->addButton(botao, i);
        // The program's folder takes a whole row: its path is long.
        if (i == 0) {
            m_gradeUnidades->addWidget(botao, 0, 0, 1, Colunas);
        } else {
            // Entries after the first fill rows of five from row 1. Example: i = 5 gives row 1 +
            // 4/5 = 1, column 4; i = 6 gives row 2, column 0.
            m_gradeUnidades->addWidget(botao, 1 + (i - 1) / Colunas, (i - 1) % Colunas);
        }
    }
    // With no places nothing is checked, checkedId stays -1, and gravar returns without doing
    // anything.
    if (!unidades->buttons().isEmpty()) {
        unidades->button(0)->setChecked(true);
    }
}

// Places other than diskettes pass untested. A diskette passes only when the volume is valid,
// ready, has a nonzero size, is writable and has no entries at all, hidden and system ones
// counted; each refusal tells the user why.
bool TfmGravarDeclaracao::disqueteAceito(const LocalGravacao& local) const {
    if (!local.disquete) {
        return true;
    }
    const QStorageInfo volume(local.pasta);
    if (!volume.isValid() || !volume.isReady() || volume.bytesTotal() <= 0 || volume.isReadOnly()) {
        TMsgErro::MostrarInformacao(DisqueteVazio);
        return false;
    }
    if (!QDir(local.pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty()) {
        TMsgErro::MostrarInformacao(DisqueteComArquivos);
        return false;
    }
    return true;
}

// Returns nullopt with no message when nothing is selected or the checked id is not a valid index
// into m_locais, and nullopt after the diskette message when the medium is refused.
std::optional<QString> TfmGravarDeclaracao::gravar() {
    const std::optional<IdDeclaracao> escolhida = lista->selecionada();
    const int indice = unidades->checkedId();
    if (!escolhida || indice < 0 || indice >= m_locais.size()) {
        return std::nullopt;
    }
    const LocalGravacao local = m_locais.at(indice);
    if (!disqueteAceito(local)) {
        return std::nullopt;
    }
    // The flow takes the declaration as a shared pointer; the copy made here is also what
    // reselecionar later looks for.
    auto id = std::make_shared<IdDeclaracao>(*escolhida);
    std::optional<QString> caminho;
    FachadaZORB& fachada = *FabricaZORB::obterFachada();
    // The wait cursor is scoped to the try block, so it is gone before the declaration is closed
    // and before any exception reaches the slot's message box.
    try {
        // The dialogs of the flow show the normal cursor while they are open.
        const CursorEspera ampulheta;
        // The flow is given the facade and this dialog as its steps; it returns the path written
        // or none.
        caminho = FluxoGravacao(fachada, *this).gravar(id, local.pasta, local.padrao);
    } catch (...) {
        // On any exception the declaration is still closed and the list refreshed before the
        // exception is rethrown to the Gravar slot.
        fachada.fecharDeclaracao();
        reselecionar(*id);
        throw;
    }
    fachada.fecharDeclaracao();
    reselecionar(*id);
    return caminho;
}

// The list is reloaded first, as the flow may have changed the declaration. The row is found by
// matching identificador in identidadesMostradas, whose index i is taken as top-level item i; when
// no row matches, the selection the reload left stays.
void TfmGravarDeclaracao::reselecionar(const IdDeclaracao& id) {
    lista->carregar();
    const QList<IdDeclaracao> mostradas = lista->identidadesMostradas();
    for (int i = 0; i < mostradas.size(); ++i) {
        if (mostradas.at(i).identificador() == id.identificador()) {
            lista->lista()->setCurrentItem(lista->lista()->topLevelItem(i));
            break;
        }
    }
    btGravar->setEnabled(lista->selecionada().has_value());
}

bool TfmGravarDeclaracao::gravarNovamente(const IdDeclaracao& /*id*/) {
    // The id is not used; the write goes ahead only on Sim.
    return TMsgErro::Confirmar(FluxoGravacao::JaGravada) == BotaoDialogo::Sim;
}

// Hands the flow the shared static confirmation object.
IConfirmacaoModelo& TfmGravarDeclaracao::confirmacaoModelo() { return confirmacaoDaJanela(); }

void TfmGravarDeclaracao::modeloVerificado(const IdDeclaracao& id) { reselecionar(id); }

// Shows the bank details dialog; the account it returns is written into the declaration only on
// Accepted. Any other result returns false and leaves the declaration's details as they were.
bool TfmGravarDeclaracao::dadosRestituicao(const std::shared_ptr<Declaracao>& declaracao) {
    TfmDadosRestituicao dialogo(*FabricaZORB::obterFachada(), declaracao->informacoesBancarias(), this);
    if (JanelasModais::exibir(dialogo) != QDialog::Accepted) {
        return false;
    }
    declaracao->informacoesBancarias() = dialogo.conta();
    return true;
}

// Shown for information only; the dialog's result is not used.
void TfmGravarDeclaracao::quotasImposto(const std::shared_ptr<Declaracao>& declaracao) {
    TfmQuotasImposto dialogo(declaracao, this);
    JanelasModais::exibir(dialogo);
}

// Classification 2 always refuses the write: the user is asked whether to open the issues, and Sim
// stores the id and rejects this dialog. Otherwise the three-button dialog decides: Gravar allows
// the write, Corrigir stores the id and rejects, Cancelar or closing refuses.
bool TfmGravarDeclaracao::pendencias(const IdDeclaracao& id, const ListaPendencias& /*lista*/, int classificacao) {
    if (classificacao == 2) {
        if (TMsgErro::Confirmar(FluxoGravacao::ErrosImpeditivos) == BotaoDialogo::Sim) {
            m_abrirPendencias = id;
            reject();
        }
        return false;
    }
    TfmPendenciasGravacao dialogo(this);
    switch (JanelasModais::exibir(dialogo)) {
    case TfmPendenciasGravacao::Gravar:
        return true;
    case TfmPendenciasGravacao::Corrigir:
        m_abrirPendencias = id;
        reject();
        return false;
    default:
        return false;
    }
}

void TfmGravarDeclaracao::pastaPadrao(const QString& pasta) {
    // The folder is shown with native separators, as the first place's label is.
    TMsgErro::MostrarInformacao(FluxoGravacao::PastaGravacao, {QDir::toNativeSeparators(pasta)});
}

void TfmGravarDeclaracao::gravada(const IdDeclaracao& /*id*/, const QString& /*caminho*/) {
    // The transmission program is not installed here: the hint to deliver it.
    TMsgErro::MostrarInformacao(FluxoGravacao::Concluida + QStringLiteral(". ") + FluxoGravacao::DicaEntrega);
}
