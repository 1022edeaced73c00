/*
 * Checks the exempt-income record and computes its lines from the typed record plus three other
 * statements. verificar runs a non-negative check on twelve typed amounts, all as item 0, then
 * passes the dependents' list to the shared dependent check. The registry keeps the sources given
 * at construction: the capital-gains, foreign-currency and rural statements. Each total reads the
 * stored record again through registro, and calls those sources again, every time it is called.
 */
#include "model/FichaRendIsentos.h"

#include "check/Verificacao.h"
#include "model/ValidacaoCampo.h"
#include "util/TClasseStr.h"

#include <stdexcept>

void FichaRendIsentos::verificar(const RendIsentosNaoTributaveis& rend, ListaPendencias& lista) {
    // Each amount is paired with its label by reference to the static strings of Campo, which
    // outlive the array. Only the indemnity goes through TClasseStr::truncarDuasCasas before its
    // check; the other values are checked as stored.
    const std::pair<Moeda, const QString&> valores[] = {
        {TClasseStr::truncarDuasCasas(rend.isentoIndenizacao()), Campo::Indenizacao},
        {rend.isentoLucros(), Campo::Lucros},
        {rend.isentoAposentadoria(), Campo::Aposentadoria},
        {rend.isentoPeculio(), Campo::Peculio},
        {rend.isentoPoupanca(), Campo::Poupanca},
        {rend.isentoPensao(), Campo::Pensao},
        {rend.isentoOutros(), Campo::Outros},
        {rend.avisoUnico(), Campo::AvisoUnico},
        {rend.avisoMoeda(), Campo::AvisoMoeda},
        {rend.avisoPequeno(), Campo::AvisoPequeno},
        {rend.avisoOutros(), Campo::AvisoOutros},
        {rend.isentoPatrimonio(), Campo::Patrimonio},
    };
    for (const auto& [valor, campo] : valores) {
        // The value is captured by copy, so the lambda holds its own Moeda instead of referring to
        // the loop's structured binding.
        Verificacao::executar(lista, 0, campo, Nome, [v = valor] { ValidacaoCampo::validarValorNaoNegativo(v); });
    }
    verificarRendimentosDependentes(rend.lucroIsentoDependente(), Campo::IsentosDependente, Nome, lista,
                                    RotuloNaMensagem::Nao);
}

CadastroRendIsentosNaoTributaveis::CadastroRendIsentosNaoTributaveis(std::shared_ptr<Repositorio> repositorio,
                                                                     OrigensTransportes origens)
    : CadastroEntidade(std::move(repositorio)), m_origens(std::move(origens)) {
    // Each of the three sources must be present, because the methods below dereference them
    // without testing. The variable-income source is not required here.
    if (!m_origens.ganhoCapital || !m_origens.variacaoCambial || !m_origens.resultadoRural) {
        throw std::invalid_argument("CadastroRendIsentosNaoTributaveis: source missing");
    }
}

RendIsentosNaoTributaveis CadastroRendIsentosNaoTributaveis::registro(const IdDeclaracao& id) {
    const auto rend = recuperar(id);
    // With no stored record, a default-constructed one stands in, so every total below still
    // yields a value instead of failing.
    return rend ? *rend : RendIsentosNaoTributaveis();
}

GanhosIsentos CadastroRendIsentosNaoTributaveis::ganhosCapitalInformados(const IdDeclaracao& id) {
    return registro(id).ganhosInformados();
}

GanhosIsentos CadastroRendIsentosNaoTributaveis::ganhosCapitalTransportados(const IdDeclaracao& id) {
    const TransportesGanhoCapital ganhos = m_origens.ganhoCapital->transportesGanhoCapital(id);
    const TransportesVariacaoCambial cambial = m_origens.variacaoCambial->transportesVariacaoCambial(id);
    // Small value and single property come straight from the capital-gains statement. The
    // other-properties slot adds the reduction total to the foreign-currency exempt part on
    // assets, so a reduction of 1000.50 and 200 on assets give 1200.50. Currency in cash is fixed
    // at 0.
    return GanhosIsentos{.pequenoValor = ganhos.totalPequenoValor,
                         .unicoImovel = ganhos.totalUnicoImovel,
                         .outrosImoveis = static_cast<Moeda>(static_cast<long double>(ganhos.totalReducao) +
                                                             cambial.isentoBens),
                         .moedaEspecie = 0};
}

Moeda CadastroRendIsentosNaoTributaveis::ganhosCapital(const IdDeclaracao& id) {
    // The typed and carried gains are each summed by total(), added in long double, then converted
    // back to Moeda.
    return static_cast<Moeda>(static_cast<long double>(ganhosCapitalInformados(id).total()) +
                              ganhosCapitalTransportados(id).total());
}

Moeda CadastroRendIsentosNaoTributaveis::parcelaIsentaRural(const IdDeclaracao& id) {
    return m_origens.resultadoRural->resultadoNaoTributavelAR(id);
}

Moeda CadastroRendIsentosNaoTributaveis::rendimentosDependentes(const IdDeclaracao& id) {
    return registro(id).rendimentosDependentes();
}

Moeda CadastroRendIsentosNaoTributaveis::total(const IdDeclaracao& id) {
    // The record is read once and reused for the typed lines, the typed gains and the dependents.
    // Example: rural 100, typed 500, typed gains 50, carried gains 25 and dependents 10 give 685.
    const RendIsentosNaoTributaveis rend = registro(id);
    return static_cast<Moeda>(static_cast<long double>(parcelaIsentaRural(id)) + rend.totalInformado() +
                              rend.ganhosInformados().total() + ganhosCapitalTransportados(id).total() +
                              rend.rendimentosDependentes());
}
