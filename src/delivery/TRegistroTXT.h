#pragma once
// A fixed-width record: an ordered list of named fields that becomes one line and is filled back from
// one line. Lookup by name ignores letter case; several layout names end in a blank and are looked up
// with it.

#include "delivery/TCampoTXT.h"

#include <QString>

#include <vector>

// A field and the 0-based offset where it starts in the line.
struct TCampoReg {
    TCampoTXT campo;
    int inicio = 0;
    int fim() const { return inicio + campo.tamanho() - 1; }
};

class TRegistroTXT {
public:
    TRegistroTXT() = default;
    virtual ~TRegistroTXT() = default;
    TRegistroTXT(TRegistroTXT&&) = default;
    TRegistroTXT& operator=(TRegistroTXT&&) = default;

    void adicionarCampo(const QString& nome, QStringView formato);
    void adicionarCampoChave(const QString& nome, QStringView formato);

    // EInvalido "Campo não encontrado: X no Registro tipo NN." when absent.
    TCampoTXT& campo(const QString& nome);
    const TCampoTXT& campo(const QString& nome) const;
    bool temCampo(const QString& nome) const;
    const std::vector<TCampoReg>& campos() const { return m_campos; }

    // The concatenation of every field as formatted for a line.
    QString linha() const;
    // Fills every field from a line of exactly tamanho() characters; EInvalido "Tamanho da linha (n)
    // diferente do tamanho do registro NN (m)" otherwise. A failing field stops the reading.
    void lerLinha(const QString& texto);

    int tamanho() const { return m_tamanho; }
    const QString& tipoRegistro() const { return m_codigo; }
    // True when any field counts as content.
    bool temConteudo() const;

    bool somenteSePreenchido() const { return m_somenteSePreenchido; }
    void setSomenteSePreenchido(bool valor) { m_somenteSePreenchido = valor; }

protected:
    void setTipoRegistro(const QString& codigo) { m_codigo = codigo; }
    void limparCampos();
    // The fields of another record, values included, in place of these.
    void copiarCampos(const TRegistroTXT& outro) {
        m_campos = outro.m_campos;
        m_tamanho = outro.m_tamanho;
    }

private:
    const TCampoReg* procurar(const QString& nome) const;

    std::vector<TCampoReg> m_campos;
    QString m_codigo;
    int m_tamanho = 0;
    bool m_somenteSePreenchido = false;
};
