#include "model/CadastroContribuintes.h"

#include "util/TClasseStr.h"
#include "util/Validador.h"

CadastroContribuintes::CadastroContribuintes(std::shared_ptr<IRepositorioContribuinte> repositorio)
    : CadastroEntidade<Contribuinte>(repositorio), m_repositorio(std::move(repositorio)) {}

void CadastroContribuintes::verificar(const IdDeclaracao& id, ListaPendencias& lista) {
    const auto contribuinte = recuperar(id);
    // A declaration without a taxpayer record is checked as an empty one, never as one without issues.
    verificarContribuinte(contribuinte ? *contribuinte : Contribuinte(), lista);
}

void CadastroContribuintes::verificarContribuinte(const Contribuinte& c, ListaPendencias& lista) {
    const auto executar = [&lista](const QString& campo, auto&& verificacao) {
        Verificacao::executar(lista, 0, campo, Ficha, verificacao);
    };
    const Endereco& endereco = c.endereco();

    executar(QStringLiteral("Título Eleitoral"), [&] { Contribuinte::validarTituloEleitoral(c.tituloEleitoral()); });

    executar(QStringLiteral("Data de Nascimento"), [&] {
        if (!Validador::dataPreenchida(c.dataNascimento())) {
            throw EErroZorb(QStringLiteral("Data de nascimento em branco"));
        }
        Contribuinte::validarDataNascimento(c.dataNascimento());
    });

    executar(QStringLiteral("Código de Natureza da Ocupação"), [&] {
        try {
            Contribuinte::validarNaturezaOcupacao(c.naturezaOcupacao().codigo());
        } catch (const ENaturezaOcupacaoEspolio&) {
            // An estate is a valid nature; its consequence is checked with the main occupation.
        }
    });

    executar(QStringLiteral("Código de Ocupação Principal"), [&] {
        Contribuinte::validarOcupacaoPrincipal(c.ocupacaoPrincipal().codigo(), c.naturezaOcupacao().codigo());
    });

    executar(QStringLiteral("CPF do Cônjuge"), [&] { Conjuge::validarCPF(c.conjuge()->cpf()); });

    executar(QStringLiteral("Nome do Logradouro"), [&] {
        if (TClasseStr::compactarBrancos(endereco.logradouro()).isEmpty() &&
            TClasseStr::compactarBrancos(endereco.complemento()).isEmpty()) {
            throw EErroZorb(QStringLiteral("Endereço inválido"));
        }
    });

    if (endereco.noExterior()) {
        executar(QStringLiteral("Cod. EX"), [&] { Endereco::validarCodigoExterior(endereco.codigoExterior()); });
    } else {
        executar(QStringLiteral("UF"), [&] { Endereco::validarUF(endereco.uf().codigo()); });
        executar(QStringLiteral("CEP"), [&] { endereco.validarCEP(endereco.cep()); });
    }

    executar(QStringLiteral("Município"), [&] {
        if (endereco.cidade().trimmed().isEmpty()) {
            throw EErroZorb(QStringLiteral("Endereço inválido. Falta nome do município"));
        }
    });
}
