/*
 * Moves a declaration between the complete and simplified models through the facade.
 * converterDeclaracao asks for confirmation, then works on a copy of the identity and picks
 * paraSimplificada or paraCompleta from that copy's model. Each of those reads the open
 * declaration and its fichas, writes the carried totals, changes the model flags on the copy, and
 * saves. conversaoPermitida asks the questions that can stop a change, and
 * verificarModeloMaisFavoravel runs comparison, confirmation, permission and conversion in that
 * order. Each public entry first passes its identity through exigir, so a null pointer fails
 * before any dialog appears.
 */
#include "fachada/Conversao.h"

#include "fachada/FachadaZORB.h"
#include "model/DeclaracaoCompleta.h"
#include "util/Excecoes.h"
#include "util/TClasseStr.h"
#include "util/TMsgErro.h"

namespace {

const IdDeclaracao& exigir(const std::shared_ptr<IdDeclaracao>& id) {
    if (!id) {
        throw EErroZorb(QStringLiteral("Parametro Invalido"));
    }
    return *id;
}

// Two Moeda values are added as long double, narrowed to double and handed to
// TClasseStr::truncarDuasCasas, whose result is the stored amount.
Moeda truncado(long double valor) { return TClasseStr::truncarDuasCasas(static_cast<double>(valor)); }

} // namespace

bool Conversao::temPrejuizoRural(const std::shared_ptr<IdDeclaracao>& id) {
    return m_fachada.resultadoAR().temPrejuizoRural(exigir(id));
}

bool Conversao::conversaoPermitida(const std::shared_ptr<IdDeclaracao>& id) {
    const IdDeclaracao& ident = exigir(id);
    // Only an explicit Sim continues a rectifying declaration; any other answer cancels with a
    // notice.
    if (ident.retificadora() == RespostaSN::Sim) {
        if (TMsgErro::Confirmar(PerguntaRetificadora) != BotaoDialogo::Sim) {
            TMsgErro::MostrarInformacao(ConversaoCancelada);
            return false;
        }
    }
    // Here Sim means the taxpayer keeps compensating, so it stops the change; a simplified
    // declaration skips temPrejuizoRural because of the short-circuit.
    if (ident.completa() && temPrejuizoRural(id)) {
        if (TMsgErro::Confirmar(PerguntaPrejuizoRural) == BotaoDialogo::Sim) {
            TMsgErro::MostrarInformacao(PrejuizoMantido);
            return false;
        }
    }
    return true;
}

bool Conversao::verificarModeloMaisFavoravel(const std::shared_ptr<IdDeclaracao>& id,
                                            IConfirmacaoModelo& confirmacao) {
    // Gives none for a simplified declaration, so no question is asked and false comes back.
    const auto comparacao = m_fachada.compararModelos(exigir(id));
    if (!comparacao || !comparacao->simplificadaMaisFavoravel) {
        return false;
    }
    if (!confirmacao.transferirParaSimplificada(*comparacao)) {
        return false;
    }
    // The permission questions come only after the taxpayer accepts, and converterDeclaracao still
    // asks its own OK/Cancel confirmation.
    return conversaoPermitida(id) && converterDeclaracao(id);
}

bool Conversao::converterDeclaracao(const std::shared_ptr<IdDeclaracao>& id) {
    // Called only for its null check, before the dialog.
    exigir(id);
    if (TMsgErro::ConfirmarOkCancelar(PerguntaConfirmacao) != BotaoDialogo::Ok) {
        return false;
    }
    // The change is made on a copy of the identity, which the caller's takes only once it is stored.
    IdDeclaracao nova = *id;
    // The direction is read from the copy, whose model the helpers flip before saving.
    try {
        if (nova.completa()) {
            paraSimplificada(nova);
        } else {
            paraCompleta(nova);
        }
    } catch (...) {
        // What was not written stays as it was on disk; nothing held in memory is written later.
        m_fachada.fecharDeclaracao();
        throw;
    }
    // Read from the copy after conversion, so a declaration that became simplified gets the
    // ParaSimplificada notice.
    const bool agoraCompleta = nova.completa();
    *id = nova;
    m_fachada.fecharDeclaracao();
    TMsgErro::MostrarInformacao(agoraCompleta ? ParaCompleta : ParaSimplificada);
    return true;
}

void Conversao::paraSimplificada(IdDeclaracao& id) {
    // The open declaration must be a DeclaracaoCompleta; a simplified one raises EErroZorb before
    // any setter runs.
    const auto aberta = m_fachada.recuperarDeclaracao(id);
    const auto* completa = dynamic_cast<const DeclaracaoCompleta*>(aberta.get());
    if (completa == nullptr) {
        throw EErroZorb(QStringLiteral("Parametro Invalido"));
    }

    // Everything the simplified fichas take is worked out before anything is changed.
    const Moeda rendimentosPF =
        truncado(static_cast<long double>(completa->rendimentosPF()) + completa->rendimentosExterior());
    // Carne-leão and complementary tax become the single complementary amount of the simplified
    // record.
    const Moeda complementar =
        truncado(static_cast<long double>(completa->carneLeao()) + completa->impostoComplementar());
    const auto isentos = m_fachada.rendIsentos().recuperar(id);
    // A missing exempt record counts as a default-built one, so its totals and dependent list come
    // from an empty record.
    const RendIsentosNaoTributaveis rendIsentos = isentos ? *isentos : RendIsentosNaoTributaveis();
    const GanhosIsentos ganhos = rendIsentos.ganhosInformados();
    const Moeda totalIsentos = truncado(static_cast<long double>(ganhos.total()) + rendIsentos.totalInformado());
    const auto exclusivos = m_fachada.rendTribExclusiva().recuperar(id);
    const RendTribExclusiva rendExclusivos = exclusivos ? *exclusivos : RendTribExclusiva();
    const Moeda totalExclusivos = truncado(static_cast<long double>(rendExclusivos.rendAplicacoesFinanceiras()) +
                                           rendExclusivos.outros());
    // The thirteenth-salary totals are taken separately for the holder and the dependents of the
    // legal-entity income.
    const Moeda decimoTitular = truncado(m_fachada.rendPJ().totalDecimoTerceiro(id, TipoRendPJ::Titular));
    const Moeda decimoDependentes = truncado(m_fachada.rendPJ().totalDecimoTerceiro(id, TipoRendPJ::Dependentes));

    // 1, 3 and 4: income and tax paid, exempt and exclusively-taxed income in one record.
    const auto demais = m_fachada.rendImpostoPago().recuperar(id);
    demais->setRendTribPFImpPago(rendimentosPF);
    demais->setImpComplementarPFImpPago(complementar);
    demais->setRendTribIsenNTribPFImpPago(totalIsentos);
    demais->setIsentosDependente(rendIsentos.lucroIsentoDependente());
    demais->setRendTribExclPFImpPago(totalExclusivos);
    demais->setRendTribExcl13Titular(decimoTitular);
    demais->setRendTribExcl13Dependentes(decimoDependentes);
    demais->setExclusivosDependente(rendExclusivos.exclusivosDependente());
    // Saved once, after all eight setters have run.
    m_fachada.rendImpostoPago().salvar(id);

    // 2: the simplified model compensates no rural loss of previous years.
    for (const bool exterior : {true, false}) {
        // Both the abroad and the Brazil sections get their previous-year loss set to zero and
        // saved.
        auto& secao = m_fachada.resultadoAR().secao(exterior);
        secao.recuperar(id)->setPrejuizoExercicioAnterior(0);
        secao.salvar(id);
    }

    // 5: the model, and the delivery file to be written again.
    id.setCompleta(false);
    id.setGerada(false);
    // Written with the copy's new flags; the caller's identity is updated only after this returns.
    m_fachada.salvarDeclaracao(id);
}

void Conversao::paraCompleta(IdDeclaracao& id) {
    // Called only to open the declaration; unlike paraSimplificada, its type is not checked.
    m_fachada.recuperarDeclaracao(id);
    const auto demais = m_fachada.rendImpostoPago().recuperar(id);
    // A missing record counts as a default-built one, so its dependent lists are carried over as
    // they are in that empty record.
    const RendImpostoPago rendDemais = demais ? *demais : RendImpostoPago();

    // Only the per-dependent lists go back; the complete fichas' other values were left stored and
    // are used again.
    m_fachada.rendIsentos().recuperar(id)->setLucroIsentoDependente(rendDemais.isentosDependente());
    m_fachada.rendIsentos().salvar(id);
    m_fachada.rendTribExclusiva().recuperar(id)->setExclusivosDependente(rendDemais.exclusivosDependente());
    m_fachada.rendTribExclusiva().salvar(id);

    id.setCompleta(true);
    id.setGerada(false);
    m_fachada.salvarDeclaracao(id);
}
