#include "ui/fichas/TFichaComCampos.h"

#include "fachada/FachadaZORB.h"
#include "model/Declaracao.h"
#include "util/Excecoes.h"
#include "util/TClasseStr.h"
#include "util/TMsgErro.h"

TFichaComCampos::TFichaComCampos(QString titulo, QWidget* parent)
    : TFrameGenerico(std::move(titulo), parent), m_campos(this) {
    connect(&m_campos, &TGrupoCampos::editado, this, [this] { SetAlterado(true); });
    connect(&m_campos, &TGrupoCampos::gravado, this, [this] {
        SetAlterado(true);
        emit controleAtivoMudou();
    });
}

bool TFichaComCampos::confirmarCampoAtual() { return m_campos.confirmarFoco(); }

void TFichaComCampos::AtivarPendencia(QWidget* host, const IdDeclaracao& id, const Pendencia& pendencia) {
    try {
        TFrameGenerico::AtivarPendencia(host, id, pendencia);
    } catch (...) {
        show();
        throw;
    }
}

QWidget* TFichaComCampos::controlePendencia(const QString& campo) const {
    const auto it = m_camposPendencia.find(campo);
    return it == m_camposPendencia.end() ? nullptr : it->data();
}

void TFichaComCampos::acrescentarCamposPendencia(std::initializer_list<std::pair<QString, QWidget*>> tabela) {
    for (const auto& [nome, controle] : tabela) {
        m_camposPendencia.insert(nome, controle);
    }
}

void TFichaComCampos::posicionarPendencia(const Pendencia& pendencia) {
    if (!m_camposPendencia.contains(pendencia.campo)) {
        if (m_controleDesconhecidos) {
            TClasseStr::registrarLog(CampoPendenteNaoTratado + Titulo() + QStringLiteral(" - ") + pendencia.campo);
            setControleInicial(m_controleDesconhecidos);
            return;
        }
        throw EErroZorb(CampoPendenteNaoTratado + pendencia.campo);
    }
    setControleInicial(controlePendencia(pendencia.campo));
}

std::shared_ptr<Declaracao> TFichaComCampos::declaracao() const { return fachada()->recuperarDeclaracao(idAtual()); }

void TFichaComCampos::salvarDeclaracao() {
    const auto d = declaracao();
    fachada()->salvarDeclaracao(d->id());
}

void TFichaComCampos::mostrarRecusa(const Ezorb& erro) {
    if (dynamic_cast<const EAvisoZorb*>(&erro) != nullptr) {
        TMsgErro::MostrarAviso(erro.mensagem());
    } else {
        TMsgErro::MostrarErro(erro.mensagem());
    }
}
