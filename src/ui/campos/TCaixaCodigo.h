#pragma once
// The drop-down of a code table: rows of code and description, a typed code field. Typing a
// complete code (its full length) selects the row; choosing a row in the list puts its code in the
// field. The description is shown by the field binding in a TBevelLabel beside the box.

#include "ui/campos/TabelaCodigos.h"

#include <QComboBox>

#include <memory>

class IIteratorTabela;
class QStandardItemModel;

class TCaixaCodigo : public QComboBox {
    Q_OBJECT
public:
    explicit TCaixaCodigo(QWidget* parent = nullptr);

    // The length of a complete code (2 by default) and whether only digits can be typed.
    void setTamanhoCodigo(int tamanho);
    int tamanhoCodigo() const { return m_tamanho; }
    void setSomenteDigitos(bool somenteDigitos);
    // Codes of letters typed in any case and compared in upper case.
    void setMaiusculas(bool maiusculas) { m_maiusculas = maiusculas; }
    bool maiusculas() const { return m_maiusculas; }

    // Fills the box once, while it is empty, with the rows of the table ("code","description") and
    // the column widths given; later calls leave it as it is.
    void preencher(IIteratorTabela& tabela, int larguraCodigo, int larguraDescricao);
    void preencher(const TabelaCodigos& tabela, int larguraCodigo, int larguraDescricao);
    bool preenchida() const { return !m_tabela.vazia(); }
    const TabelaCodigos& tabela() const { return m_tabela; }

    // The code in the field, trimmed.
    QString codigo() const;
    // Shows a code (selecting its row when the table has it) without any user-change signal.
    void definirCodigo(const QString& codigo);

signals:
    // The user typed a complete code of the table or chose a row.
    void codigoEscolhido(const QString& codigo);

private:
    void aoEditar(const QString& texto);

    QStandardItemModel* m_modelo;
    TabelaCodigos m_tabela;
    int m_tamanho = 2;
    bool m_maiusculas = false;
};
