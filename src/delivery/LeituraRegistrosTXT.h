#pragma once
// What the restorers of a declaration share: the records of a file read once, and the fields of a
// record put back into an entity. Each record has one table of (field, target) pairs, the inverse of
// the builder that fills it; a target is a setter or a data member of the entity, and each kind of
// pair reads its field as the value that target takes. A value that does not read raises EInvalido
// naming its field.

#include "delivery/DocumentoTXT.h"
#include "util/Excecoes.h"
#include "util/Tipos.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace LeituraRegistrosTXT {

// ---- A field read as a value ----

// The text as the line holds it, blanks off both ends.
QString texto(const TCampoTXT& campo);
// A code kept in a numeric field (a kind of asset, a payment code, a CPF): its digits as written, and
// the empty code for a field of zeros (the builders write 0 for an empty code).
QString codigo(const TCampoTXT& campo);
double decimal(const TCampoTXT& campo);
int inteiro(const TCampoTXT& campo);
bool logico(const TCampoTXT& campo);
RespostaSN triestado(const TCampoTXT& campo);
// DataNula for a field of blanks or zeros; EInvalido for digits that make no date.
QDate data(const TCampoTXT& campo);

// EInvalido "Erro na atribuição de "<text>" ao campo <name>": a field whose value the model cannot
// take.
EInvalido naoLido(const TCampoTXT& campo);

// ---- The records of a file ----

// The records of the given codes, each read from its lines in file order with its control verified
// (DocumentoTXT::registrosDoTipo): every line is read before any of them is used, so a damaged line
// stops the reading before anything is filled.
class RegistrosLidos {
public:
    RegistrosLidos(const DocumentoTXT& documento, const QStringList& codigos);

    // The records of a code read, in file order; none for a code the file lacks.
    const ListaRegistros& doTipo(const QString& codigo) const;
    bool tem(const QString& codigo) const { return !doTipo(codigo).empty(); }
    // The first record of a code; null when there is none.
    const TRegistroZORBTXT* primeiro(const QString& codigo) const;

private:
    std::map<QString, ListaRegistros> m_registros;
};

// ---- The fields of a record put back into an entity ----

template <class T> class Ligacoes {
public:
    Ligacoes& texto(QStringView campo, auto alvo) { return ligar(campo, alvo, &LeituraRegistrosTXT::texto); }
    Ligacoes& codigo(QStringView campo, auto alvo) {
        return ligar(campo, alvo, &LeituraRegistrosTXT::codigo);
    }
    Ligacoes& decimal(QStringView campo, auto alvo) {
        return ligar(campo, alvo, &LeituraRegistrosTXT::decimal);
    }
    Ligacoes& inteiro(QStringView campo, auto alvo) {
        return ligar(campo, alvo, &LeituraRegistrosTXT::inteiro);
    }
    Ligacoes& logico(QStringView campo, auto alvo) {
        return ligar(campo, alvo, &LeituraRegistrosTXT::logico);
    }
    Ligacoes& triestado(QStringView campo, auto alvo) {
        return ligar(campo, alvo, &LeituraRegistrosTXT::triestado);
    }
    Ligacoes& data(QStringView campo, auto alvo) { return ligar(campo, alvo, &LeituraRegistrosTXT::data); }

    // Every field of the table put into the entity, in table order.
    void aplicar(const TRegistroTXT& registro, T& entidade) const {
        for (const Ligacao& ligacao : m_ligacoes) {
            ligacao.atribuir(registro.campo(ligacao.campo), entidade);
        }
    }

private:
    struct Ligacao {
        QString campo;
        std::function<void(const TCampoTXT&, T&)> atribuir;
    };

    template <class Alvo, class Ler> Ligacoes& ligar(QStringView campo, Alvo alvo, Ler ler) {
        m_ligacoes.push_back({campo.toString(), [alvo, ler](const TCampoTXT& c, T& entidade) {
                                  if constexpr (std::is_member_object_pointer_v<Alvo>) {
                                      entidade.*alvo = ler(c);
                                  } else {
                                      std::invoke(alvo, entidade, ler(c));
                                  }
                              }});
        return *this;
    }

    std::vector<Ligacao> m_ligacoes;
};

} // namespace LeituraRegistrosTXT
