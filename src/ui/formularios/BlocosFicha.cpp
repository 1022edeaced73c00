#include "ui/formularios/BlocosFicha.h"

#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

BlocoCodigoDiscriminacao montarCodigoEDiscriminacao(QGridLayout* grade, QWidget* area, int colunas) {
    BlocoCodigoDiscriminacao b;
    b.codigo = new TCaixaCodigo(area);
    b.codigo->setObjectName(QStringLiteral("cbCodigo"));
    b.codigo->setSomenteDigitos(true);
    b.descricao = new TBevelLabel(area);
    b.descricao->setObjectName(QStringLiteral("lbDescricaoCodigo"));
    auto* rotuloCodigo = new QLabel(QStringLiteral("Código:"), area);
    rotuloCodigo->setBuddy(b.codigo);
    grade->addWidget(rotuloCodigo, 0, 0);
    grade->addWidget(b.codigo, 0, 1);
    grade->addWidget(b.descricao, 0, 2, 1, colunas - 2);

    b.discriminacao = new QPlainTextEdit(area);
    b.discriminacao->setObjectName(QStringLiteral("mmDiscriminacao"));
    auto* rotuloDiscriminacao = new QLabel(QStringLiteral("Discriminação"), area);
    rotuloDiscriminacao->setBuddy(b.discriminacao);
    grade->addWidget(rotuloDiscriminacao, 1, 0, 1, colunas);
    grade->addWidget(b.discriminacao, 2, 0, 1, colunas);
    return b;
}

TBevelLabel* novoTotal(QWidget* area, const QString& nome) {
    auto* total = new TBevelLabel(area);
    total->setObjectName(nome);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return total;
}

BlocoTotais montarTotais(QWidget* areaTotais) {
    BlocoTotais t;
    auto* totais = new QHBoxLayout(areaTotais);
    totais->setContentsMargins(0, 0, 0, 0);
    t.anterior = novoTotal(areaTotais, QStringLiteral("lbTotalAnterior"));
    t.atual = novoTotal(areaTotais, QStringLiteral("lbTotalAtual"));
    totais->addWidget(new QLabel(QStringLiteral("Totais (R$)"), areaTotais));
    totais->addWidget(t.anterior);
    totais->addWidget(t.atual);
    totais->addStretch();
    return t;
}
