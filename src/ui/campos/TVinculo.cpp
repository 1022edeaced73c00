#include "ui/campos/TVinculo.h"

#include "ui/campos/TGrupoCampos.h"
#include "util/Excecoes.h"

TVinculo::TVinculo(QWidget* controle) : m_controle(controle) {}

TVinculo::~TVinculo() = default;

bool TVinculo::carregando() const { return m_grupo != nullptr && m_grupo->carregando(); }

void TVinculo::marcarModificado() {
    if (carregando()) {
        return;
    }
    m_modificado = true;
    ++m_versao;
    if (m_grupo != nullptr) {
        m_grupo->notificarEdicao(*this);
    }
}

TVinculo& TVinculo::mensagemErro(const QString& texto) {
    m_mensagemErro = texto;
    return *this;
}

TVinculo& TVinculo::mensagemAviso(const QString& texto) {
    m_mensagemAviso = texto;
    return *this;
}

TVinculo& TVinculo::avisoAtencao() {
    m_atencao = true;
    return *this;
}

TVinculo& TVinculo::depois(std::function<void()> acao) {
    m_depois = std::move(acao);
    return *this;
}

QString TVinculo::textoErro(const Ezorb& e) const { return m_mensagemErro.isEmpty() ? e.mensagem() : m_mensagemErro; }

QString TVinculo::textoAviso(const Ezorb& e) const {
    return m_mensagemAviso.isEmpty() ? e.mensagem() : m_mensagemAviso;
}

void TVinculo::executarDepois() const {
    if (m_depois) {
        m_depois();
    }
}
