#pragma once
// The lines of one fixed-width file, in file order: read from disk or from memory, turned into
// records of a layout family, and written back. Files are Windows-1252 text, one record per line,
// lines ended by carriage return and line feed.

#include "delivery/TRegistroZORBTXT.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DocumentoTXT {
public:
    // Called once per line in every pass over the lines (a form advances its progress bar).
    using Progresso = std::function<void()>;

    // The largest file a reader accepts: far above any declaration, so a wrong file is refused
    // before it is held in memory.
    static constexpr qsizetype TamanhoMaximo = 64 * 1024 * 1024;

    DocumentoTXT(int familia, Progresso progresso, QString caminho);
    virtual ~DocumentoTXT() = default;
    DocumentoTXT(const DocumentoTXT&) = delete;
    DocumentoTXT& operator=(const DocumentoTXT&) = delete;

    // The bytes of a file, read whole; none when it cannot be read or is above TamanhoMaximo.
    static std::optional<QByteArray> bytesDoArquivo(const QString& caminho);
    // Appends the lines of the file at the path: EInvalido "Arquivo de leitura inválido - <path>" when
    // it cannot be read.
    void lerArquivo();
    // Appends the lines of a file's bytes. A last line without its line end is a line; the line end
    // of the last line opens none.
    void lerConteudo(const QByteArray& bytes);
    // The file's bytes as written: every line followed by a line end.
    QByteArray conteudo() const;
    // Writes every line through the safe write; the previous file stays under the same name with the
    // extension ".BAK". EInOutError "Erro ao gravar arquivo - <path>" on failure (the previous file
    // is then whole under its own name).
    void gravarArquivo();

    const QStringList& linhas() const { return m_linhas; }
    QStringList linhasDoTipo(const QString& codigo) const;
    ListaRegistros registrosDoTipo(const QString& codigo) const;
    void acrescentarLinhas(const QStringList& linhas);
    // Every line as textoParaTXT gives it.
    void normalizar();

    int familia() const { return m_familia; }
    const QString& caminho() const { return m_caminho; }
    bool modificado() const { return m_modificado; }

    // The name of the copy kept when a file is written again: its extension replaced by ".BAK".
    static QString caminhoBak(const QString& caminho);

protected:
    virtual QStringList registrosParaLinhas(ListaRegistros registros);
    virtual ListaRegistros linhasParaRegistros(const QStringList& linhas, int familia, const QString& codigo) const;

    QStringList& linhasEditaveis() { return m_linhas; }
    void avancar() const {
        if (m_progresso) {
            m_progresso();
        }
    }

private:
    QStringList m_linhas;
    int m_familia;
    bool m_modificado = false;
    QString m_caminho;
    Progresso m_progresso;
};
