#include "ui/fichas/RegistroFormularios.h"

#include "ui/fichas/TFrameGenerico.h"

RegistroFormularios& RegistroFormularios::instancia() {
    static RegistroFormularios registro;
    return registro;
}

void RegistroFormularios::registrar(const QString& classe, Fabrica fabrica) {
    m_entradas[classe].fabrica = std::move(fabrica);
}

bool RegistroFormularios::possui(const QString& classe) const { return m_entradas.contains(classe); }

TFrameGenerico* RegistroFormularios::obter(const QString& classe) {
    auto it = m_entradas.find(classe);
    if (it == m_entradas.end()) {
        return nullptr;
    }
    if (!it->formulario) {
        it->formulario = it->fabrica();
        it->referencias = 0;
    }
    ++it->referencias;
    return it->formulario;
}

void RegistroFormularios::liberar(const QString& classe) {
    auto it = m_entradas.find(classe);
    if (it == m_entradas.end() || !it->formulario) {
        return;
    }
    if (--it->referencias <= 0) {
        it->referencias = 0;
        delete it->formulario.data();
    }
}

void RegistroFormularios::liberarTodos() {
    for (auto& entrada : m_entradas) {
        delete entrada.formulario.data();
        entrada.referencias = 0;
    }
}
