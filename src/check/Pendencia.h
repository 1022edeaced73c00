#pragma once
// One pending issue of a declaration: an error blocks the delivery file, a warning does not.

#include <QList>
#include <QString>

class Ezorb;

class Pendencia {
public:
    // From a check's exception: an error exactly when the exception is an EErroZorb.
    Pendencia(const Ezorb& excecao, int item, QString campo, QString ficha);
    Pendencia(bool erro, int item, QString mensagem, QString campo, QString ficha);

    bool erro = false;
    // The message as the check raised it (it may hold the catalogue's "%l").
    QString mensagem;
    // The entry within its ficha: 1 for the first entry of a list ficha, 0 for single-record fichas.
    int item = 0;
    // The label of the field concerned, and the ficha's name.
    QString campo;
    QString ficha;

    bool operator==(const Pendencia&) const = default;
};

using ListaPendencias = QList<Pendencia>;

// 0: no issue; 1: warnings only; 2: at least one error.
int classificarPendencias(const ListaPendencias& lista);
