#pragma once
// The notice the payments ficha shows each time it is loaded: what the ficha lists.

#include "ui/formularios/TfrAviso.h"

class TfrAvisoPagtos : public TfrAviso {
    Q_OBJECT
public:
    static inline const QString Titulo = QStringLiteral("ZORB2003");
    static inline const QString Cabecalho = QStringLiteral("PAGAMENTOS E DOAÇÕES EFETUADOS");
    // "\r" is a line break.
    static inline const QString Texto = QStringLiteral(
        "     Relacione nesta ficha todos os pagamentos e doações efetuados a pessoas físicas tais como: "
        "\ra)pensão alimentícia;\rb)aluguéis;\rc)despesas com instrução;\rd)despesas médicas;\re)pagamentos a "
        "profissionais autônomos, mesmo que estas despesas não constituam deduções. \r\r     Relacione também "
        "todos os pagamentos efetuados a pessoas jurídicas, desde que constituam dedução.(Decreto-lei nº 2.396/87, "
        "Art. 13, §§ 1º e 2º).");

    explicit TfrAvisoPagtos(QWidget* parent = nullptr);
};
