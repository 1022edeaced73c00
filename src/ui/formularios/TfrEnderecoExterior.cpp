#include "ui/formularios/TfrEnderecoExterior.h"

#include "tables/ElementoTabela.h"
#include "tables/IIteratorTabela.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrEnderecoExterior::TfrEnderecoExterior(IIteratorTabela& representacoes, QWidget* parent)
    : QDialog(parent), m_lista(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("TfrEnderecoExterior"));
    setWindowTitle(QStringLiteral("Endereço no Exterior"));
    setModal(true);
    resize(600, 400);
    m_lista->setObjectName(QStringLiteral("lvRepresentacoes"));
    preencherRepresentacoes(m_lista, representacoes);
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    auto* botoes = new QDialogButtonBox(this);
    auto* ok = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lista);
    layout->addWidget(botoes);
    m_lista->setFocus();
}

void TfrEnderecoExterior::preencherRepresentacoes(QTreeWidget* lista, IIteratorTabela& representacoes) {
    lista->clear();
    lista->setRootIsDecorated(false);
    lista->setAllColumnsShowFocus(true);
    lista->setColumnCount(4);
    lista->setHeaderLabels({QStringLiteral("Cód"), QStringLiteral("Cidade"), QStringLiteral("País"),
                            QStringLiteral("Representação")});
    const int larguras[] = {70, 120, 190, 170};
    for (int i = 0; i < 4; ++i) {
        lista->setColumnWidth(i, larguras[i]);
    }
    if (const auto linhas = representacoes.lista()) {
        for (const auto& e : *linhas) {
            const auto* r = dynamic_cast<const Representacao*>(e.get());
            new QTreeWidgetItem(lista, {e->codigo(), r != nullptr ? r->cidade() : QString(),
                                        r != nullptr ? r->pais() : QString(), e->descricao()});
        }
    }
    if (lista->topLevelItemCount() > 0) {
        lista->setCurrentItem(lista->topLevelItem(0));
    }
}

QString TfrEnderecoExterior::codigo() const {
    const QTreeWidgetItem* item = m_lista->currentItem();
    return item != nullptr ? item->text(0) : QString();
}

std::optional<QString> TfrEnderecoExterior::escolher() {
    m_lista->setFocus();
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return codigo();
}

void TfrEnderecoExterior::closeEvent(QCloseEvent* evento) {
    // The close box takes the selected row, as the other ways of closing do.
    evento->ignore();
    accept();
}
