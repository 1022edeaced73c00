/*
 * Runs the taxpayer record's field checks one after another, each through Verificacao::executar as
 * item 0 of this ficha and under the key of the field it checks, so a thrown EErroZorb is listed
 * against that field. The address part depends on where the taxpayer lives: abroad, only the
 * foreign code is checked; in the country, the UF and the CEP.
 */
#include "model/FichaContribuinte.h"

#include "check/Verificacao.h"
#include "util/TClasseStr.h"
#include "util/Validador.h"

void FichaContribuinte::verificar(const Contribuinte& c, ListaPendencias& lista) {
    const auto executar = [&lista](const QString& campo, auto&& verificacao) {
        Verificacao::executar(lista, 0, campo, Nome, verificacao);
    };
    const Endereco& endereco = c.endereco();

    executar(Campo::TituloEleitoral, [&] { Contribuinte::validarTituloEleitoral(c.tituloEleitoral()); });

    executar(Campo::DataNascimento, [&] {
        // A blank date gets its own message here, before validarDataNascimento checks the date's
        // value.
        if (!Validador::dataPreenchida(c.dataNascimento())) {
            throw EErroZorb(QStringLiteral("Data de nascimento em branco"));
        }
        Contribuinte::validarDataNascimento(c.dataNascimento());
    });

    executar(Campo::NaturezaOcupacao, [&] {
        try {
            Contribuinte::validarNaturezaOcupacao(c.naturezaOcupacao().codigo());
        } catch (const ENaturezaOcupacaoEspolio&) {
            // An estate is a valid nature; its consequence is checked with the main occupation.
        }
    });

    executar(Campo::OcupacaoPrincipal, [&] {
        Contribuinte::validarOcupacaoPrincipal(c.ocupacaoPrincipal().codigo(), c.naturezaOcupacao().codigo());
    });

    executar(Campo::CPFConjuge, [&] { Conjuge::validarCPF(c.conjuge()->cpf()); });

    executar(Campo::Logradouro, [&] {
        // The street fails only when both it and the complement are blank after compacting spaces,
        // so a filled complement alone passes.
        if (TClasseStr::compactarBrancos(endereco.logradouro()).isEmpty() &&
            TClasseStr::compactarBrancos(endereco.complemento()).isEmpty()) {
            throw EErroZorb(QStringLiteral("Endereço inválido"));
        }
    });

    if (endereco.noExterior()) {
        executar(Campo::CodigoExterior, [&] { Endereco::validarCodigoExterior(endereco.codigoExterior()); });
    } else {
        executar(Campo::UF, [&] { Endereco::validarUF(endereco.uf().codigo()); });
        executar(Campo::CEP, [&] { endereco.validarCEP(endereco.cep()); });
    }

    executar(Campo::Municipio, [&] {
        // trimmed() makes a city name of only spaces count as missing.
        if (endereco.cidade().trimmed().isEmpty()) {
            throw EErroZorb(QStringLiteral("Endereço inválido. Falta nome do município"));
        }
    });
}
