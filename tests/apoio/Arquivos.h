#pragma once
// Files of the tests: reading, writing and copying them, and snapshots of whole folders to compare a
// folder before and after.

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <ostream>

namespace apoio {

// The bytes of the file; "<sem arquivo>" when it cannot be read.
QByteArray ler(const QString& caminho);

// Writes the file, creating its folder; a failure fails the test.
void escrever(const QString& caminho, const QByteArray& conteudo);

// Copies every file under the origin folder into the destination, keeping the subfolders.
void copiarPasta(const QString& origem, const QString& destino);

#ifdef ZORB_TEST_DATA_DIR
// Copies a fixture folder of the test program's own data folder (tests/<folder>/dados/<nome>).
inline void copiarFixture(const QString& nome, const QString& destino) {
    copiarPasta(QStringLiteral(ZORB_TEST_DATA_DIR "/") + nome, destino);
}
#endif

// What a snapshot keeps of one entry: the file's bytes (a folder's are "<pasta>") and, when asked,
// its modification time.
struct EstadoArquivo {
    QByteArray conteudo;
    QDateTime modificado;
    bool operator==(const EstadoArquivo&) const = default;
};
void PrintTo(const EstadoArquivo& estado, std::ostream* os);

// Every entry under the folder by its relative path.
using Retrato = QMap<QString, EstadoArquivo>;

enum class Detalhe {
    Conteudo, // the files and their bytes
    Tudo,     // the folders too, and every file's modification time, so that any write shows
};

Retrato retrato(const QString& pasta, Detalhe detalhe = Detalhe::Conteudo);

} // namespace apoio
