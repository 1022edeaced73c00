#pragma once
// The delivery file of a declaration and its backup copy: the header, the records, the trailer "T9"
// that counts them, the file hash (chained over every line after the header, the trailer included)
// that goes into the header and closes its control, and the receipt block "HR", "DR", "R9" after the
// trailer. Also the checks of a file read back.

#include "base/IdDeclaracao.h"
#include "delivery/DocumentoTXT.h"

#include <memory>

class DocumentoAjusteTXT : public DocumentoTXT {
public:
    DocumentoAjusteTXT(int familia, Progresso progresso, QString caminho);

    // Appends the lines of the records (each controlled, a record written only when filled dropped
    // when empty) and counts them in the trailer.
    void acrescentarRegistros(ListaRegistros registros);
    // The lines of a delivery file are normalised as they are appended (as normalizar would make them
    // afterwards); a backup copy keeps them as built.
    void setNormalizarLinhas(bool normalizar) { m_normalizarLinhas = normalizar; }
    // Sets the trailer's CPF and control and appends its line (not counted).
    void fecharTrailer(const QString& cpf);
    // The checksum chained over every line after the first, as 10 digits.
    QString calcularHashArquivo() const;
    // Puts the hash into the header line and closes its control over the short file name.
    void fecharCabecalho(const QString& hash);
    // Appends "HR", "DR" and "R9" with their chained control, starting from the file hash.
    void acrescentarBlocoRecibo(ListaRegistros registros, const QString& hash);

    // Every line after the first carries the control of the rest of it: EInvalido "Registro NN
    // inválido no arquivo." for the first that does not (or is too short to carry one).
    void verificarLinhas() const;
    // The trailer's counts and the file hash of the header against the lines, and the receipt block's
    // chained hash when the file has one.
    void verificarTotais() const;
    // The header against the identity: its CPF, its control over the file name (when asked) and the
    // system that wrote it.
    void verificarCabecalho(const IdDeclaracao& id, bool verificarControle = true) const;
    // The three lines of a receipt file ("HC", "RC", "TC") against the identity.
    void verificarRecibo(const IdDeclaracao& id) const;

    // The header line read as a record (EInvalido when there is none or it does not read).
    std::unique_ptr<TRegistroZORBTXT> cabecalho() const;
    const TRegistroZORBTXT& trailer() const { return m_trailer; }

    // The first 8 characters of the file's name followed by its extension, upper case: the part of the
    // name the header's control covers.
    static QString nomeCurto(const QString& caminho);
    // "Registro NN inválido no arquivo."
    static QString mensagemRegistroInvalido(const QString& linha);

protected:
    QStringList registrosParaLinhas(ListaRegistros registros) override;
    ListaRegistros linhasParaRegistros(const QStringList& linhas, int familia, const QString& codigo) const override;

private:
    TRegistroZORBTXT m_trailer;
    bool m_normalizarLinhas = false;
};
