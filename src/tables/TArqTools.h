#pragma once
// The path of a table file: the table folder, the table name, ".txt".

#include <QString>

class TArqTools {
public:
    // The folder ends with "/"; one is added when it is missing.
    explicit TArqTools(QString pastaTabelas);

    const QString& pastaTabelas() const { return m_pasta; }
    QString caminhoTabela(const QString& nomeTabela) const;

private:
    QString m_pasta;
};
