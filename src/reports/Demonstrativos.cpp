/*
 * Maps each statement type to its printed name, its part of the job name, its test for data and
 * its layout. The two rural types go to the shared rural layout with the Brazil or abroad flag,
 * and variable income goes to its own. montar checks temDados first, then writes the declaration
 * header with the holder's name and formatted CPF before any section. A statement without data
 * therefore adds nothing at all to the report.
 */
#include "reports/Demonstrativos.h"

#include "reports/DadosImpressao.h"
#include "reports/DemonstrativosInternos.h"
#include "reports/MontagemRelatorio.h"

using namespace Qt::StringLiterals;

namespace Demonstrativos {

QString nomeImpresso(Tipo tipo) {
    // Each switch names every enumerator and leaves the switch for RendaVariavel. The
    // variable-income result after the switch is thus also what a value outside the enum would
    // get.
    switch (tipo) {
    case Tipo::RuralBrasil:
        return u"ATIVIDADE RURAL - BRASIL"_s;
    case Tipo::RuralExterior:
        return u"ATIVIDADE RURAL - EXTERIOR"_s;
    case Tipo::RendaVariavel:
        break;
    }
    return u"RESUMO DE APURAÇÃO DE GANHOS - RENDA VARIÁVEL"_s;
}

QString nomeDocumento(Tipo tipo) {
    return tipo == Tipo::RendaVariavel ? u"Renda Variável"_s : u"Atividade Rural"_s;
}

bool temDados(Tipo tipo, const DadosImpressao& d) {
    switch (tipo) {
    case Tipo::RuralBrasil:
        return Internos::temImovelRural(d, false);
    case Tipo::RuralExterior:
        return Internos::temImovelRural(d, true);
    case Tipo::RendaVariavel:
        break;
    }
    return Internos::temRendaVariavel(d);
}

void montar(Tipo tipo, MontagemRelatorio& m, const DadosImpressao& d) {
    if (!temDados(tipo, d)) {
        return;
    }
    m.cabecalhoDeclaracao(nomeImpresso(tipo), d.id.nome(), d.cpfFormatado);
    switch (tipo) {
    case Tipo::RuralBrasil:
        Internos::montarAtividadeRural(m, d, false);
        return;
    case Tipo::RuralExterior:
        Internos::montarAtividadeRural(m, d, true);
        return;
    case Tipo::RendaVariavel:
        break;
    }
    Internos::montarRendaVariavel(m, d);
}

namespace Internos {

QString nomeMes(int mes) {
    static const QStringList nomes = {u"JANEIRO"_s,  u"FEVEREIRO"_s, u"MARÇO"_s,    u"ABRIL"_s,
                                      u"MAIO"_s,     u"JUNHO"_s,     u"JULHO"_s,    u"AGOSTO"_s,
                                      u"SETEMBRO"_s, u"OUTUBRO"_s,   u"NOVEMBRO"_s, u"DEZEMBRO"_s};
    // The bounds are checked against the list, so 0 or 13 give an empty text instead of an
    // out-of-range access. For example, 3 returns nomes.at(2), "MARÇO".
    return mes >= 1 && mes <= nomes.size() ? nomes.at(mes - 1) : QString();
}

} // namespace Internos

} // namespace Demonstrativos
