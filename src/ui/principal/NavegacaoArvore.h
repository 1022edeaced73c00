#pragma once
// How the user moves through the tree of fichas: previous and next ficha, the lists of the navigation
// buttons, the "Fichas" menu, the ficha a pending issue names and the node a "go to" command leads to.
// It works on the nodes in tree order (ArvoreFichas::nos) by their position in that order; the window
// maps the positions to its tree items.

#include "ui/principal/ArvoreFichas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class NavegacaoArvore {
public:
    // No node.
    static constexpr qsizetype kNenhum = -1;

    // Whether a ficha form is placed at the node of the position.
    using TemFicha = std::function<bool(qsizetype)>;
    // The title of the form placed at the node of the position.
    using TituloFicha = std::function<QString(qsizetype)>;

    // The nodes in tree order. Without temFicha, a node has a ficha when it names a form class;
    // without tituloFicha, the title of a node's form is the node's text.
    explicit NavegacaoArvore(QList<NoArvoreFichas> nos = {}, TemFicha temFicha = {},
                             TituloFicha tituloFicha = {});

    QString texto(qsizetype posicao) const { return m_nos.at(posicao).texto; }
    bool temFicha(qsizetype posicao) const;
    // The title of the form at a node that has a ficha.
    QString tituloFicha(qsizetype posicao) const;

    // The node right after or before in tree order (kNenhum past either end).
    qsizetype proximoNo(qsizetype posicao) const;
    qsizetype noAnterior(qsizetype posicao) const;
    // The node's parent (kNenhum for a top-level node) and the children of a node (of kNenhum: the
    // top-level nodes).
    qsizetype pai(qsizetype posicao) const;
    QList<qsizetype> filhos(qsizetype pai) const;
    // The first node with this text (kNenhum when there is none).
    qsizetype noComTexto(const QString& texto) const;

    // The node itself when it has a ficha, else the first ficha after it (kNenhum when none follows).
    qsizetype primeiraFichaAPartirDe(qsizetype posicao) const;
    // Where "Ficha anterior" goes from the node: the nearest ficha before it below the first node of
    // the tree (kNenhum: it stays).
    qsizetype fichaAnterior(qsizetype posicao) const;
    // Where "Próxima ficha" goes: the nearest ficha after the node (kNenhum: it stays).
    qsizetype proximaFicha(qsizetype posicao) const;

    // Which navigation buttons are enabled at a node: "previous" not at the first ficha (the node
    // right after the tree's first node), "next" not at the last node.
    struct Botoes {
        bool anterior = true;
        bool proximo = true;
        bool operator==(const Botoes&) const = default;
    };
    Botoes botoes(qsizetype posicao) const;

    // The lists of the navigation buttons' arrows: the siblings before (nearest first) or after the
    // node, then those of its parent, and so on up to the top level.
    QStringList listaAnteriores(qsizetype posicao) const;
    QStringList listaProximas(qsizetype posicao) const;
    // The "Fichas" menu at a node: its parent's children (none for a top-level node).
    QStringList menuFichas(qsizetype posicao) const;

    // The node of the ficha a pending issue names. The name is a form title, except for the rural
    // fichas, whose form serves the Brazil and the abroad node: their name is the node's text.
    qsizetype LocalizarFicha(const QString& nome) const;
    // The node a "go to" command with this node text selects: the first node with the text, or the
    // first ficha after it when it is a group heading.
    qsizetype IrParaFicha(const QString& texto) const;

private:
    bool valida(qsizetype posicao) const;
    QStringList textos(const QList<qsizetype>& posicoes) const;

    QList<NoArvoreFichas> m_nos;
    QList<qsizetype> m_pais;
    TemFicha m_temFicha;
    TituloFicha m_tituloFicha;
};
