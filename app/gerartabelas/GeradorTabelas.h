#pragma once
// The generator of the shipped code-table files. Each table has a human-readable source,
// data/tabelas/<Nome>.tsv (UTF-8, one row per line, fields separated by one TAB, '#' starts a
// comment line, empty lines ignored); from it the generator builds the fixed-width
// Windows-1252 file <Nome>.txt that the program reads. A row that does not fit its table is
// refused with the file and line, never cut or changed.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace GeradorTabelas {

// One table file: its name, the widths of its fields (the code fields first) and what its
// codes look like.
struct Definicao {
    QString nome;
    QList<int> larguras;
    int camposCodigo = 1;        // leading fields that are codes (two for OcupPrincipal2: group, occupation)
    bool codigoNumerico = true;  // digits only; the states are the only table with letter codes
};

// The fourteen tables, in the order the program declares them.
const QList<Definicao>& definicoes();

// The definition of one table, or nullptr for a name that is not a table.
const Definicao* definicao(const QString& nome);

// A row refused, or a file that could not be used.
struct Problema {
    QString arquivo;
    int linha = 0; // 0 when the problem concerns the whole file
    QString mensagem;

    // "arquivo:linha: mensagem" (or "arquivo: mensagem").
    QString texto() const;
};

// The rows of one source, in file order, and the source line of each.
struct Fonte {
    QList<QStringList> linhas;
    QList<int> numerosLinha;
};

// Parses one source and checks every row against the table's definition: number of fields,
// code width and kind, text widths, characters the table file can hold, repeated codes.
// Problems are appended; the rows returned are the ones that passed.
Fonte lerFonte(const Definicao& def, const QByteArray& conteudo, const QString& arquivo,
               QList<Problema>& problemas);

// Checks between tables: every occupation names a group of OcupPrincipal1.
void verificarGrupos(const Fonte& grupos, const QString& arquivoGrupos, const Fonte& ocupacoes,
                     const QString& arquivoOcupacoes, QList<Problema>& problemas);

struct Resultado {
    QList<Problema> problemas;
    QMap<QString, QByteArray> arquivos; // "<Nome>.txt" -> its bytes; empty when there are problems
};

// Reads the fourteen sources from the folder and builds the fourteen files. Any problem in any
// source leaves the file map empty: the shipped files are rebuilt together or not at all.
Resultado gerar(const QString& pastaFontes);

} // namespace GeradorTabelas
