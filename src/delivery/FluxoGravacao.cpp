/*
 * Runs the steps of writing a declaration for delivery in a fixed order. The steps are the rewrite
 * question, the model comparison, the balance, the pending issues, the folder and the writing.
 * Each step that asks or tells the user goes through `IEtapasGravacao`. Any refusal returns no
 * path. Changes to bank data or quotas are saved even when the flow stops right after them.
 */
#include "delivery/FluxoGravacao.h"

#include "delivery/GeradorTXT.h"
#include "fachada/Conversao.h"
#include "fachada/FachadaZORB.h"
#include "model/Declaracao.h"
#include "util/CatalogoMensagens.h"
#include "util/TClasseStr.h"
#include "util/TIni.h"
#include "util/TMsgErro.h"

#include <QDir>

const QString FluxoGravacao::JaGravada = QStringLiteral("Esta declaração já foi gravada. Deseja gravar novamente?");
const QString FluxoGravacao::ErrosImpeditivos =
    QStringLiteral("A declaração não será gravada por existirem erros impeditivos. Deseja abrir a lista de "
                   "pendências para verificação?");
const QString FluxoGravacao::PendenciasNaoImpedem =
    QStringLiteral("A  declaração possui pendências que não impedem a gravação. \rVocê pode abrir a lista de "
                   "pendências para verificação, continuar a gravação ou cancelar a operação. O que deseja fazer?");
const QString FluxoGravacao::PastaGravacao = QStringLiteral("A declaração será gravada na pasta %s");
const QString FluxoGravacao::Concluida = QStringLiteral("Gravação concluída com sucesso");
const QString FluxoGravacao::DicaEntrega =
    QStringLiteral("Para entregar a declaração, utilize a opção \"Transmitir via internet\" ou compareça com o "
                   "disquete-declaração a um Banco autorizado. Na entrega, o recibo será gravado no disco rígido ou "
                   "no disquete");

FluxoGravacao::FluxoGravacao(FachadaZORB& fachada, IEtapasGravacao& etapas) : m_fachada(fachada), m_etapas(etapas) {}

// For example, a start folder "/x" gives "/x/GRAVADAS/", with the separator added by
// `GeradorTXT::comSeparador`.
QString FluxoGravacao::pastaGravadas() {
    return GeradorTXT::comSeparador(QDir(TIni::pastaInicio()).filePath(QStringLiteral("GRAVADAS")));
}

std::optional<QString> FluxoGravacao::gravar(const std::shared_ptr<IdDeclaracao>& id, const QString& pasta,
                                             bool padrao) {
    // Written before: only when asked again.
    if (id->gerada() && !m_etapas.gravarNovamente(*id)) {
        return std::nullopt;
    }

    // A complete declaration that rectifies none may go over to the simplified model.
    if (id->retificadora() == RespostaSN::Nao) {
        Conversao(m_fachada).verificarModeloMaisFavoravel(id, m_etapas.confirmacaoModelo());
        m_etapas.modeloVerificado(*id);
    }

    // The balance: the account of a refund, or the quotas of the tax to pay.
    const std::shared_ptr<Declaracao> declaracao = m_fachada.recuperarDeclaracao(*id);
    // The bank data and quota count are taken before the steps, so that a change to them can be
    // detected.
    const Moeda saldo = declaracao->saldo();
    const InformacoesBancarias contaAntes = declaracao->informacoesBancarias();
    const int quotasAntes = declaracao->numeroQuotas();
    bool seguir = true;
    // A negative balance is a refund, a positive one is tax to pay, and zero goes straight on.
    if (saldo < 0) {
        switch (declaracao->ajustarContaRestituicao()) {
        case Declaracao::ContaRestituicao::Exterior:
            // A refund abroad only informs the user and goes on.
            TMsgErro::MostrarInformacao(CatalogoMensagens::RestituicaoExterior);
            break;
        case Declaracao::ContaRestituicao::Informada:
            seguir = m_etapas.dadosRestituicao(declaracao);
            break;
        case Declaracao::ContaRestituicao::SemRestituicao:
            break;
        }
    } else if (saldo > 0) {
        m_etapas.quotasImposto(declaracao);
    }
    // What was given there stays, also when the writing stops here.
    if (declaracao->informacoesBancarias() != contaAntes || declaracao->numeroQuotas() != quotasAntes) {
        // Saved only when the bank data or the quota count changed.
        m_fachada.salvarDeclaracao(declaracao->id());
    }
    if (!seguir) {
        return std::nullopt;
    }

    // Pending issues: blocking errors refuse; warnings ask.
    TClasseStr::registrarLog(QStringLiteral("Verificando pendências de ") + id->cpf());
    ListaPendencias lista;
    declaracao->verificar(lista);
    // 0 means none, 1 warnings only and 2 blocking errors. With 2 the flow stops whatever the
    // answer; with 1 it stops only on false.
    const int classificacao = classificarPendencias(lista);
    if (classificacao != 0) {
        const bool continuar = m_etapas.pendencias(*id, lista, classificacao);
        if (classificacao == 2 || !continuar) {
            return std::nullopt;
        }
    }

    // The folder: the program's own is made when missing; one the user chose must exist.
    if (padrao) {
        // Only the program's own folder is created. A missing user folder makes
        // `GeradorTXT::preparar` throw.
        QDir().mkpath(pasta);
        m_etapas.pastaPadrao(pasta);
    }
    // Exceptions from the writing propagate to the caller, and `gravada` is then not called.
    const QString caminho = GeradorTXT(m_fachada).gerar(*id, pasta);
    m_etapas.gravada(*id, caminho);
    return caminho;
}
