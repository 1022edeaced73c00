#pragma once
// How values are written on every printout: amounts with thousands separators and two decimals
// ("0,00" for zero, no currency symbol), dates dd/mm/yyyy (an empty date prints nothing), CPF and CNPJ
// with their masks, CEP as ##.###-###, yes/no answers as "SIM", "NÃO" or nothing.
//
// A value the declaration cannot give (its reading raises) is left out of the printout, which goes on;
// the omission is written to the program's log.

#include "util/Tipos.h"

#include <QDate>
#include <QString>

#include <functional>
#include <type_traits>

namespace TextosImpressos {

// Texts of an empty list section.
inline const QString SemInformacoes = QStringLiteral("Sem informações");
inline const QString SemInformacoesMaiusculas = QStringLiteral("Sem Informações");
inline const QString NomePrograma = QStringLiteral("ZORB2003");

QString valor(Moeda valor);
// A count or a quantity with two decimals, as amounts ("1.234,50").
QString decimal(double valor);
QString data(const QDate& data);
// 11 digits as CPF, 14 as CNPJ, any other length unchanged.
QString cpf(const QString& cpf);
QString cnpj(const QString& cnpj);
QString cpfOuCnpj(const QString& numero);
// "##.###-###" from the CEP's digits; empty stays empty.
QString cep(const QString& cep);
QString simNao(RespostaSN resposta);
// Number "-" check digit when either part is filled, else empty (bank agency and account).
QString numeroComDigito(const QString& numero, const QString& digito);

// The text `ler` gives, or an empty text when it raises: the omission of `oque` is logged and the
// printout goes on.
QString lido(const std::function<QString()>& ler, const QString& oque);

// What `ler` returns, or an empty value (zero, false, null) when it raises, logged as above.
template <class F> auto lidoOu(F&& ler, const QString& oque) -> std::decay_t<decltype(ler())> {
    std::decay_t<decltype(ler())> saida{};
    lido(
        [&] {
            saida = ler();
            return QString();
        },
        oque);
    return saida;
}

// An amount read from the declaration, as printed; empty when the reading raises.
QString valorLido(const std::function<Moeda()>& ler, const QString& oque);

// The program's document name for a print job: the parts joined with hyphens.
QString nomeDocumento(const QString& cpfFormatado, const QString& documento);

} // namespace TextosImpressos
