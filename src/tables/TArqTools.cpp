#include "tables/TArqTools.h"

TArqTools::TArqTools(QString pastaTabelas) : m_pasta(std::move(pastaTabelas)) {
    if (!m_pasta.isEmpty() && !m_pasta.endsWith(QLatin1Char('/')) && !m_pasta.endsWith(QLatin1Char('\\'))) {
        m_pasta.append(QLatin1Char('/'));
    }
}

QString TArqTools::caminhoTabela(const QString& nomeTabela) const {
    return m_pasta + nomeTabela + QStringLiteral(".txt");
}
