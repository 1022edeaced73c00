#pragma once
// Paths of the declaration store inside the data folder, and the file operations on them.
//
// A declaration with identifier X lives in the folder "<data>/X/" as "DECX.xml", "GCX.xml" and
// "VCX.xml"; the index is "<data>/declaracoes.xml". An identifier becomes part of a path only when
// IdDeclaracao::identificadorSeguro accepts it, so nothing leads outside the data folder.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TArqToolsXML {
public:
    // The data folder; a "/" is added when missing.
    explicit TArqToolsXML(const QString& pastaDados);

    const QString& pastaDados() const { return m_pastaDados; }
    QString caminhoIndice() const;

    // The folder and the three paths of an identifier; none when the identifier is not safe.
    std::optional<QString> pastaDeclaracao(const QString& identificador) const;
    std::optional<QString> caminhoDeclaracao(const QString& identificador) const;
    std::optional<QString> caminhoGanhosCapital(const QString& identificador) const;
    std::optional<QString> caminhoVariacaoCambial(const QString& identificador) const;

    // The path when the file exists.
    static std::optional<QString> seExistir(const std::optional<QString>& caminho);

    // Every folder of the data folder that is named by a safe identifier and holds its declaration
    // file, sorted by identifier, with the time that file was last written.
    struct PastaDeclaracao {
        QString identificador;
        qint64 modificacao = 0; // nanoseconds since the epoch
    };
    std::vector<PastaDeclaracao> pastasComDeclaracao() const;
    // The same identifiers alone.
    QStringList identificadoresComDeclaracao() const;

    // When the file was last written, in nanoseconds since the epoch; 0 when it cannot be told.
    static qint64 modificacao(const QString& caminho);

    // Deletes the three files that exist (and the backup copies the store made of them), then the
    // folder when it is left empty. Failures are ignored. Nothing for an unsafe identifier.
    void excluirArquivos(const QString& identificador) const;

private:
    std::optional<QString> caminho(const QString& prefixo, const QString& identificador) const;

    QString m_pastaDados;
};
