#pragma once
// "Endereço no Exterior": the table of the representations abroad ("Cód", "Cidade", "País",
// "Representação"), its first row selected. Closing the window (a double click, Enter, "&OK" or the
// window's close box) takes the selected row's code; Escape leaves everything as it was.

#include <QDialog>

#include <optional>

class IIteratorTabela;
class QTreeWidget;

class TfrEnderecoExterior : public QDialog {
    Q_OBJECT
public:
    TfrEnderecoExterior(IIteratorTabela& representacoes, QWidget* parent = nullptr);

    // Fills a list view with the representations and selects its first row.
    static void preencherRepresentacoes(QTreeWidget* lista, IIteratorTabela& representacoes);

    QTreeWidget* lista() const { return m_lista; }
    // The code of the selected row (empty when none).
    QString codigo() const;
    // Shows the window modally; the code chosen, or none when it was given up.
    std::optional<QString> escolher();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QTreeWidget* m_lista;
};
