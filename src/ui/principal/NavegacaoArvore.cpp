#include "ui/principal/NavegacaoArvore.h"

#include "model/FichaRendaVariavel.h"

#include <utility>

NavegacaoArvore::NavegacaoArvore(QList<NoArvoreFichas> nos, TemFicha temFicha, TituloFicha tituloFicha)
    : m_nos(std::move(nos)), m_temFicha(std::move(temFicha)), m_tituloFicha(std::move(tituloFicha)) {
    // A node's parent is the last node before it one level up, as the tree is built.
    QList<qsizetype> ultimos;
    m_pais.reserve(m_nos.size());
    for (qsizetype i = 0; i < m_nos.size(); ++i) {
        const int nivel = m_nos.at(i).nivel;
        ultimos.resize(nivel);
        m_pais.append(nivel == 0 || ultimos.isEmpty() ? kNenhum : ultimos.last());
        ultimos.append(i);
    }
}

bool NavegacaoArvore::valida(qsizetype posicao) const {
    return posicao >= 0 && posicao < m_nos.size();
}

bool NavegacaoArvore::temFicha(qsizetype posicao) const {
    if (!valida(posicao)) {
        return false;
    }
    return m_temFicha ? m_temFicha(posicao) : !m_nos.at(posicao).classe.isEmpty();
}

QString NavegacaoArvore::tituloFicha(qsizetype posicao) const {
    return m_tituloFicha ? m_tituloFicha(posicao) : m_nos.at(posicao).texto;
}

qsizetype NavegacaoArvore::proximoNo(qsizetype posicao) const {
    return valida(posicao) && valida(posicao + 1) ? posicao + 1 : kNenhum;
}

qsizetype NavegacaoArvore::noAnterior(qsizetype posicao) const {
    return valida(posicao) && valida(posicao - 1) ? posicao - 1 : kNenhum;
}

qsizetype NavegacaoArvore::pai(qsizetype posicao) const {
    return valida(posicao) ? m_pais.at(posicao) : kNenhum;
}

QList<qsizetype> NavegacaoArvore::filhos(qsizetype pai) const {
    QList<qsizetype> lista;
    for (qsizetype i = 0; i < m_pais.size(); ++i) {
        if (m_pais.at(i) == pai) {
            lista.append(i);
        }
    }
    return lista;
}

qsizetype NavegacaoArvore::noComTexto(const QString& texto) const {
    for (qsizetype i = 0; i < m_nos.size(); ++i) {
        if (m_nos.at(i).texto == texto) {
            return i;
        }
    }
    return kNenhum;
}

qsizetype NavegacaoArvore::primeiraFichaAPartirDe(qsizetype posicao) const {
    while (valida(posicao) && !temFicha(posicao)) {
        posicao = proximoNo(posicao);
    }
    return valida(posicao) ? posicao : kNenhum;
}

qsizetype NavegacaoArvore::fichaAnterior(qsizetype posicao) const {
    // The first node of the tree is the model's heading: going back stops below it.
    constexpr qsizetype primeiro = 0;
    qsizetype no = noAnterior(posicao);
    while (no != kNenhum && !temFicha(no) && no != primeiro) {
        no = noAnterior(no);
    }
    return no != kNenhum && no != primeiro ? no : kNenhum;
}

qsizetype NavegacaoArvore::proximaFicha(qsizetype posicao) const {
    qsizetype no = proximoNo(posicao);
    while (no != kNenhum && !temFicha(no) && proximoNo(no) != kNenhum) {
        no = proximoNo(no);
    }
    return no != kNenhum && temFicha(no) ? no : kNenhum;
}

NavegacaoArvore::Botoes NavegacaoArvore::botoes(qsizetype posicao) const {
    Botoes b;
    if (posicao == 1) {
        b.anterior = false;
    } else if (posicao == m_nos.size() - 1) {
        b.proximo = false;
    }
    return b;
}

QStringList NavegacaoArvore::textos(const QList<qsizetype>& posicoes) const {
    QStringList lista;
    for (const qsizetype p : posicoes) {
        lista.append(m_nos.at(p).texto);
    }
    return lista;
}

QStringList NavegacaoArvore::listaAnteriores(qsizetype posicao) const {
    QList<qsizetype> lista;
    for (qsizetype no = valida(posicao) ? posicao : kNenhum; no != kNenhum; no = pai(no)) {
        const QList<qsizetype> irmaos = filhos(pai(no));
        for (qsizetype i = irmaos.indexOf(no) - 1; i >= 0; --i) {
            lista.append(irmaos.at(i));
        }
    }
    return textos(lista);
}

QStringList NavegacaoArvore::listaProximas(qsizetype posicao) const {
    QList<qsizetype> lista;
    for (qsizetype no = valida(posicao) ? posicao : kNenhum; no != kNenhum; no = pai(no)) {
        const QList<qsizetype> irmaos = filhos(pai(no));
        for (qsizetype i = irmaos.indexOf(no) + 1; i < irmaos.size(); ++i) {
            lista.append(irmaos.at(i));
        }
    }
    return textos(lista);
}

QStringList NavegacaoArvore::menuFichas(qsizetype posicao) const {
    const qsizetype p = pai(posicao);
    return p == kNenhum ? QStringList() : textos(filhos(p));
}

qsizetype NavegacaoArvore::LocalizarFicha(const QString& nomeFicha) const {
    // The variable-income statement files the losses carried into January under the kind of
    // operation ("Operações Comuns", "Operações Day-Trade"); its form holds them.
    QString nome = nomeFicha;
    for (const TipoOperacao tipo : TiposOperacao) {
        if (nome == FichaRendaVariavel::nomeTipo(tipo)) {
            nome = FichaRendaVariavel::Nome;
        }
    }
    // The rural fichas of Brazil and abroad share their forms, and so their titles: their pending
    // issues name the node, whose text ends in "Brasil" or "Exterior". The income ficha of individuals
    // and abroad is named by its form's title although it mentions "Exterior".
    const bool peloFormulario =
        nome == u"Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior" ||
        (!nome.contains(u"Exterior") && !nome.contains(u"Brasil"));
    for (qsizetype i = 0; i < m_nos.size(); ++i) {
        if (peloFormulario) {
            if (temFicha(i) && tituloFicha(i) == nome) {
                return i;
            }
        } else if (m_nos.at(i).texto == nome) {
            return i;
        }
    }
    return kNenhum;
}

qsizetype NavegacaoArvore::IrParaFicha(const QString& texto) const {
    const qsizetype no = noComTexto(texto);
    return no == kNenhum ? kNenhum : primeiraFichaAPartirDe(no);
}
