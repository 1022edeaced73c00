#include "ui/campos/TabelaCodigos.h"

#include "tables/ElementoTabela.h"
#include "tables/ElementoTabelaComposite.h"
#include "tables/IIteratorTabela.h"

TabelaCodigos TabelaCodigos::de(IIteratorTabela& tabela) {
    TabelaCodigos r;
    if (const auto lista = tabela.lista()) {
        for (const auto& e : *lista) {
            if (e) {
                r.adicionar(e->codigo(), e->descricao());
            }
        }
    }
    return r;
}

TabelaCodigos TabelaCodigos::ocupacoes(IIteratorTabela& grupos) {
    TabelaCodigos r;
    const auto lista = grupos.lista();
    if (!lista) {
        return r;
    }
    for (const auto& elemento : *lista) {
        const auto grupo = std::dynamic_pointer_cast<const ElementoTabelaComposite>(elemento);
        if (!grupo || !grupo->subtabela()) {
            continue;
        }
        if (const auto sub = grupo->subtabela()->lista()) {
            for (const auto& e : *sub) {
                if (e) {
                    r.adicionar(e->codigo(), e->descricao());
                }
            }
        }
    }
    return r;
}

QString TabelaCodigos::codigoPais(int numero) {
    return QString::number(numero).rightJustified(3, QLatin1Char('0'));
}

int TabelaCodigos::indice(const QString& codigo) const {
    for (int i = 0; i < quantidade(); ++i) {
        if (m_linhas[i].codigo == codigo) {
            return i;
        }
    }
    return -1;
}

std::optional<QString> TabelaCodigos::descricao(const QString& codigo) const {
    const int i = indice(codigo);
    if (i < 0) {
        return std::nullopt;
    }
    return m_linhas[i].descricao;
}

void TabelaCodigos::adicionar(QString codigo, QString descricao) {
    m_linhas.push_back({std::move(codigo), std::move(descricao)});
}
