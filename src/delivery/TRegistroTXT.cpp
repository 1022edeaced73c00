/*
 * Keeps a record's fields in order with each field's start offset. It builds a line by appending
 * every field's formatted text in that order, and reads a line back by slicing it at the same
 * offsets. The record width is the running sum of the field widths, kept in step by each add and
 * reset by limparCampos.
 */
#include "delivery/TRegistroTXT.h"

#include "util/Excecoes.h"
#include "util/TMsgErro.h"

void TRegistroTXT::adicionarCampo(const QString& nome, QStringView formato) {
    TCampoTXT campo(nome, formato, false);
    const int largura = campo.tamanho();
    // The start offset is the width so far: adding "C2" then "C11" puts them at 0 and 2 and makes
    // the record 13 wide. A bad format throws in the constructor before anything changes.
    m_campos.push_back(TCampoReg{std::move(campo), m_tamanho});
    m_tamanho += largura;
}

void TRegistroTXT::adicionarCampoChave(const QString& nome, QStringView formato) {
    TCampoTXT campo(nome, formato, true);
    const int largura = campo.tamanho();
    m_campos.push_back(TCampoReg{std::move(campo), m_tamanho});
    m_tamanho += largura;
}

void TRegistroTXT::limparCampos() {
    m_campos.clear();
    m_tamanho = 0;
}

const TCampoReg* TRegistroTXT::procurar(const QString& nome) const {
    for (const TCampoReg& campo : m_campos) {
        if (campo.campo.nome() == nome) {
            return &campo;
        }
    }
    // Every field is tried for an exact match first, so an exact name wins over an earlier field
    // that differs only in case.
    for (const TCampoReg& campo : m_campos) {
        if (campo.campo.nome().compare(nome, Qt::CaseInsensitive) == 0) {
            return &campo;
        }
    }
    return nullptr;
}

bool TRegistroTXT::temCampo(const QString& nome) const { return procurar(nome) != nullptr; }

const TCampoTXT& TRegistroTXT::campo(const QString& nome) const {
    const TCampoReg* encontrado = procurar(nome);
    if (encontrado == nullptr) {
        throw EInvalido(QStringLiteral("Campo não encontrado: ") + nome + QStringLiteral(" no Registro tipo ") + m_codigo +
                        u'.');
    }
    return encontrado->campo;
}

TCampoTXT& TRegistroTXT::campo(const QString& nome) {
    // The non-const overload reuses the const lookup; the cast is sound because this object is not
    // const.
    return const_cast<TCampoTXT&>(std::as_const(*this).campo(nome));
}

QString TRegistroTXT::linha() const {
    QString texto;
    texto.reserve(m_tamanho);
    for (const TCampoReg& campo : m_campos) {
        campo.campo.formatarEm(texto);
    }
    return texto;
}

void TRegistroTXT::lerLinha(const QString& texto) {
    if (texto.size() != m_tamanho) {
        throw EInvalido(TMsgErro::FmtMsgErr(u"Tamanho da linha (%d) diferente do tamanho do registro %s (%d)",
                                            {texto.size(), m_codigo, m_tamanho}));
    }
    // Filled into a copy, so that a failing field leaves the record as it was.
    std::vector<TCampoReg> lidos = m_campos;
    for (TCampoReg& campo : lidos) {
        // Each slice keeps its padding, and atribuirTexto trims and checks it.
        campo.campo.atribuirTexto(texto.mid(campo.inicio, campo.campo.tamanho()));
    }
    m_campos = std::move(lidos);
}

bool TRegistroTXT::temConteudo() const {
    for (const TCampoReg& campo : m_campos) {
        if (campo.campo.preenchido()) {
            return true;
        }
    }
    return false;
}
