#include "ui/formularios/TfmRebanhoAR.h"

namespace {

using Especie = RebanhoAR;
using Coluna = TFichaMensal<FichaRebanhoAR>::Coluna;
using Quantidade = RebanhoAR::Quantidade;

// A typed count: read and written through its kind, checked against the row's closing stock.
Coluna quantidade(const QString& legenda, Quantidade q) {
    return {legenda, [q](const Especie& e) { return e.quantidade(q); },
            [q](Especie& e, Moeda valor) { e.setQuantidade(q, valor); }, legenda,
            [q](const Especie& e, Moeda valor) { e.validarQuantidade(q, valor); }};
}

std::vector<Coluna> colunas() {
    using Campo = FichaRebanhoAR::Campo;
    return {
        quantidade(Campo::EstoqueInicial, Quantidade::EstoqueInicial),
        quantidade(Campo::Aquisicoes, Quantidade::Aquisicoes),
        quantidade(Campo::Nascidos, Quantidade::Nascidos),
        quantidade(Campo::ConsumosPerdas, Quantidade::ConsumosPerdas),
        quantidade(Campo::Vendas, Quantidade::Vendas),
        {QStringLiteral("Estoque Final"), &Especie::estoqueFinal, {}, {}, {}},
    };
}

// The five kinds of animal, by code and name.
TGradeMensal::Estrutura especies() {
    TGradeMensal::Estrutura e;
    e.colunasFixas = {QStringLiteral("Código"), QStringLiteral("Espécie")};
    for (int codigo = 1; codigo <= RebanhoAR::QuantidadeEspecies; ++codigo) {
        e.linhas.append({QString::number(codigo), RebanhoAR::especie(codigo)});
    }
    e.inteiros = true;
    return e;
}

} // namespace

TfmRebanhoAR::TfmRebanhoAR(QWidget* parent) : TFichaSecaoAR(especies(), colunas(), parent) {
    setObjectName(Classe);
    QVBoxLayout* layout = montarLayout();
    // The header three rows high; the code 0,65 and the species 2,15 of the width the value columns
    // share, out of nine.
    grade()->definirLinhasCabecalho(3);
    grade()->definirProporcoes({0.65, 2.15}, 9);
    // The grid is as high as its rows.
    grade()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grade()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(grade());
    layout->addStretch(1);
}
