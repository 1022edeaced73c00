#include "ui/campos/TCaixaCodigo.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTreeView>

TCaixaCodigo::TCaixaCodigo(QWidget* parent) : QComboBox(parent), m_modelo(new QStandardItemModel(0, 2, this)) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setModel(m_modelo);
    setModelColumn(0);
    auto* vista = new QTreeView(this);
    vista->setRootIsDecorated(false);
    vista->setHeaderHidden(true);
    vista->setItemsExpandable(false);
    vista->setAllColumnsShowFocus(true);
    vista->setUniformRowHeights(true);
    setView(vista);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(3);
    setTamanhoCodigo(2);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TCaixaCodigo::aoEditar);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int linha) {
        if (linha >= 0 && linha < m_tabela.quantidade()) {
            emit codigoEscolhido(m_tabela.linhas()[linha].codigo);
        }
    });
}

void TCaixaCodigo::setTamanhoCodigo(int tamanho) {
    m_tamanho = tamanho;
    lineEdit()->setMaxLength(tamanho);
}

void TCaixaCodigo::setSomenteDigitos(bool somenteDigitos) {
    lineEdit()->setValidator(somenteDigitos
                                 ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this)
                                 : nullptr);
}

void TCaixaCodigo::preencher(IIteratorTabela& tabela, int larguraCodigo, int larguraDescricao) {
    if (preenchida()) {
        return;
    }
    preencher(TabelaCodigos::de(tabela), larguraCodigo, larguraDescricao);
}

void TCaixaCodigo::preencher(const TabelaCodigos& tabela, int larguraCodigo, int larguraDescricao) {
    if (preenchida()) {
        return;
    }
    const QString texto = lineEdit()->text();
    const QSignalBlocker bloqueio(this);
    m_tabela = tabela;
    m_modelo->setRowCount(0);
    for (const auto& linha : m_tabela.linhas()) {
        m_modelo->appendRow({new QStandardItem(linha.codigo), new QStandardItem(linha.descricao)});
    }
    auto* vista = static_cast<QTreeView*>(view());
    vista->setColumnWidth(0, larguraCodigo);
    vista->setColumnWidth(1, larguraDescricao);
    vista->setMinimumWidth(larguraCodigo + larguraDescricao + 24);
    setCurrentIndex(-1);
    lineEdit()->setText(texto);
}

QString TCaixaCodigo::codigo() const { return lineEdit()->text().trimmed(); }

void TCaixaCodigo::definirCodigo(const QString& codigo) {
    const QSignalBlocker bloqueio(this);
    setCurrentIndex(m_tabela.indice(codigo));
    lineEdit()->setText(codigo);
}

void TCaixaCodigo::aoEditar(const QString& texto) {
    const QString codigo = texto.trimmed();
    if (codigo.size() < m_tamanho) {
        return;
    }
    const int linha = m_tabela.indice(m_maiusculas ? codigo.toUpper() : codigo);
    if (linha < 0) {
        return;
    }
    {
        const QSignalBlocker bloqueio(this);
        setCurrentIndex(linha);
    }
    lineEdit()->setText(m_tabela.linhas()[linha].codigo);
    emit codigoEscolhido(m_tabela.linhas()[linha].codigo);
}
