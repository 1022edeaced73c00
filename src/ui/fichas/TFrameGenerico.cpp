#include "ui/fichas/TFrameGenerico.h"

#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "util/TClasseStr.h"

#include <QLayout>
#include <QVBoxLayout>

TFrameGenerico::TFrameGenerico(QString titulo, QWidget* parent) : QWidget(parent), m_titulo(std::move(titulo)) {
    setObjectName(QStringLiteral("TFrameGenerico"));
}

TFrameGenerico::~TFrameGenerico() = default;

void TFrameGenerico::CarregarPendencia(const IdDeclaracao& id, const Pendencia& /*pendencia*/) { Carregar(id); }

void TFrameGenerico::colocarEm(QWidget* host) {
    if (host != nullptr && parentWidget() != host) {
        if (host->layout() == nullptr) {
            auto* layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        host->layout()->addWidget(this);
    }
}

void TFrameGenerico::Ativar(QWidget* host, const IdDeclaracao& id) {
    TClasseStr::registrarLog(QStringLiteral("Ativando ") + m_titulo);
    colocarEm(host);
    SetAlterado(false);
    m_desativado = false;
    m_fachada = FabricaZORB::obterFachada();
    m_id = id;
    show();
    Carregar(id);
    if (m_controleInicial && m_controleInicial->isEnabled() && m_controleInicial->isVisible()) {
        m_controleInicial->setFocus();
    }
}

void TFrameGenerico::AtivarPendencia(QWidget* host, const IdDeclaracao& id, const Pendencia& pendencia) {
    colocarEm(host);
    SetAlterado(false);
    m_desativado = false;
    m_fachada = FabricaZORB::obterFachada();
    m_id = id;
    CarregarPendencia(id, pendencia);
    show();
    if (m_controleInicial && m_controleInicial->isEnabled()) {
        m_controleInicial->setFocus();
        TClasseStr::registrarLog(QStringLiteral("Chamando ") + m_controleInicial->objectName() +
                                 QStringLiteral(".setFocus"));
    }
}

void TFrameGenerico::Desativar() {
    TClasseStr::registrarLog(QStringLiteral("Desativando ") + m_titulo);
    m_desativado = true;
    if (m_alterado) {
        Salvar();
    }
    AoDesativar();
    hide();
}
