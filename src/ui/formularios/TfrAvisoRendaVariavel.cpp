#include "ui/formularios/TfrAvisoRendaVariavel.h"

#include "util/TMsgErro.h"

const QStringList TfrAvisoRendaVariavel::Itens = {
    QStringLiteral("a) alienação de ações no mercado à vista em bolsa de valores;"),
    QStringLiteral("b) alienação de ouro, ativo financeiro, no mercado disponível ou à vista em bolsa de mercadorias, "
                   "de futuro ou diretamente junto a instituições financeiras;"),
    QStringLiteral("c) operações nos mercados a termo, de opções e futuro, realizadas em bolsa de valores, de "
                   "mercadorias e de futuros, com qualquer ativo;"),
    QStringLiteral("d) operações realizadas em mercados de liquidação futura, fora de bolsa, inclusive com opções "
                   "flexíveis."),
};

QString TfrAvisoRendaVariavel::texto() {
    // A carriage return is the line break of the program's messages.
    const QString linhaEmBranco = QStringLiteral("\r\r");
    return Titulo + linhaEmBranco + Introducao + linhaEmBranco + Itens.join(linhaEmBranco);
}

void TfrAvisoRendaVariavel::mostrar() {
    TMsgErro::MostrarDialogo(texto(), Legenda, 0, BotaoDialogo::Ok, TipoDialogo::Informacao);
}
