#pragma once
// Writing a declaration's delivery file (or its backup copy) into a folder: the file name, the check
// that the folder is there and writable, the check of the CPF, then the writing itself.

#include "delivery/DocumentoTXT.h"

#include <QString>

class FachadaZORB;
class IdDeclaracao;

class GeradorTXT {
public:
    explicit GeradorTXT(FachadaZORB& fachada, DocumentoTXT::Progresso progresso = {});

    // Writes the delivery file and returns its path; `id` comes back marked as written.
    QString gerar(IdDeclaracao& id, const QString& pasta);
    // Writes the backup copy of the declaration and returns its path.
    QString gerarCopia(const IdDeclaracao& id, const QString& pasta);

    // CPF + "-ZORB-2003-2002-" + "RETIF" or "ORIGI" + ".DEC" (delivery) or ".DBK" (backup copy), inside
    // the folder.
    static QString nomeArquivo(const IdDeclaracao& id, const QString& pasta, bool copia);
    // Creates and deletes a small file in the folder: 0 when it is writable, 3 when the folder does not
    // exist, 5 when it cannot be written.
    static int testarGravacao(const QString& pasta);
    // The folder with its separator at the end.
    static QString comSeparador(const QString& pasta);

private:
    // The checks shared by both: the folder, then the CPF. Returns the file's path.
    QString preparar(const IdDeclaracao& id, const QString& pasta, bool copia) const;

    FachadaZORB& m_fachada;
    DocumentoTXT::Progresso m_progresso;
};
