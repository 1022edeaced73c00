#include "ui/formularios/TfrOcupacaoPrincipal.h"

#include "tables/ElementoTabela.h"
#include "tables/ElementoTabelaComposite.h"
#include "tables/IIteratorTabela.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrOcupacaoPrincipal::TfrOcupacaoPrincipal(IIteratorTabela& grupos, QWidget* parent)
    : QDialog(parent), m_arvore(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("TfrOcupacaoPrincipal"));
    setWindowTitle(QStringLiteral("Ocupação Principal"));
    setModal(true);
    resize(640, 420);
    m_arvore->setObjectName(QStringLiteral("tvOcupacoes"));
    m_arvore->setHeaderHidden(true);
    m_arvore->setColumnCount(1);
    if (const auto lista = grupos.lista()) {
        for (const auto& elemento : *lista) {
            const auto grupo = std::dynamic_pointer_cast<const ElementoTabelaComposite>(elemento);
            if (!grupo) {
                continue;
            }
            auto* no = new QTreeWidgetItem(m_arvore, {grupo->codigo() + QLatin1Char(' ') + grupo->descricao()});
            if (const auto sub = grupo->subtabela() ? grupo->subtabela()->lista() : nullptr) {
                for (const auto& ocupacao : *sub) {
                    auto* filho = new QTreeWidgetItem(no, {ocupacao->codigo() + QLatin1Char(' ') + ocupacao->descricao()});
                    filho->setData(0, Qt::UserRole, ocupacao->codigo());
                }
            }
        }
    }
    m_arvore->expandAll();
    if (m_arvore->topLevelItemCount() > 0) {
        m_arvore->setCurrentItem(m_arvore->topLevelItem(0));
    }
    connect(m_arvore, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { aoClicar(item); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_arvore);
}

void TfrOcupacaoPrincipal::aoClicar(QTreeWidgetItem* item) {
    if (item == nullptr || item->parent() == nullptr) {
        return;
    }
    m_codigo = item->data(0, Qt::UserRole).toString();
    accept();
}

QString TfrOcupacaoPrincipal::escolher() {
    m_codigo = Nenhuma;
    if (m_arvore->topLevelItemCount() > 0) {
        m_arvore->setCurrentItem(m_arvore->topLevelItem(0));
        m_arvore->scrollToTop();
    }
    m_arvore->setFocus();
    exec();
    return m_codigo;
}
