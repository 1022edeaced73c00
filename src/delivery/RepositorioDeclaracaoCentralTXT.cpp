/*
 * Writes a declaration to the delivery file or the backup copy at one path, and reads such a file
 * back. Writing appends the records of every code in a fixed order, then the capital gain and
 * currency records, then the trailer, and closes the header with a hash. Only the delivery adds
 * the receipt block. Every reading method goes through ler(), which loads the file at most once
 * per repository, so identity, checks, hash and records all see the same lines. Restoration is
 * handed to RestauracaoDeclaracaoCentralTXT, and the facade is closed afterwards whether it
 * succeeds or fails.
 */
#include "delivery/RepositorioDeclaracaoCentralTXT.h"

#include "delivery/DocumentoControlBin.h"
#include "delivery/FabricaDeclaracaoCentralTXT.h"
#include "delivery/FabricaGanhoCapital.h"
#include "delivery/FabricaGravacaoVCambial.h"
#include "delivery/RestauracaoDeclaracaoCentralTXT.h"
#include "fachada/FachadaZORB.h"
#include "model/Declaracao.h"
#include "util/Excecoes.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The records of a declaration in file order; each model has only its own among them.
const QStringList& codigosEmOrdem() {
    // Built on first use and shared by every call. "ZO" leads, and the numeric codes follow in
    // ascending order.
    static const QStringList codigos = {
        QStringLiteral("ZO"), QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("19"),
        QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("24"),
        QStringLiteral("25"), QStringLiteral("26"), QStringLiteral("27"), QStringLiteral("28"), QStringLiteral("29"),
        QStringLiteral("30"), QStringLiteral("31"), QStringLiteral("32"), QStringLiteral("33"), QStringLiteral("34"),
        QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("52"), QStringLiteral("53"),
        QStringLiteral("54"), QStringLiteral("55"), QStringLiteral("56"),
    };
    return codigos;
}

// Every record of the declaration up to the trailer, which closes the list.
void acrescentarDeclaracao(DocumentoAjusteTXT& documento, FachadaZORB& fachada, Declaracao& declaracao) {
    // Kept alive while every factory below builds its records, and released when the trailer has
    // been closed.
    const Declaracao::CalculoUnico calculo(declaracao);
    FabricaDeclaracaoCentralTXT fabrica(fachada, declaracao);
    for (const QString& codigo : codigosEmOrdem()) {
        documento.acrescentarRegistros(fabrica.registros(codigo));
    }
    // The capital gain and foreign-currency records follow those of the fixed codes and come
    // before the trailer.
    documento.acrescentarRegistros(FabricaGanhoCapital(fachada, declaracao.id()).registros());
    documento.acrescentarRegistros(FabricaGravacaoVCambial(fachada, declaracao.id()).registros());
    documento.fecharTrailer(declaracao.id().cpf());
}

} // namespace

RepositorioDeclaracaoCentralTXT::RepositorioDeclaracaoCentralTXT(int familia, DocumentoTXT::Progresso progresso,
                                                                 QString caminho)
    : m_documento(std::make_unique<DocumentoAjusteTXT>(familia, std::move(progresso), caminho)),
      m_caminho(std::move(caminho)) {}

void RepositorioDeclaracaoCentralTXT::gravarEntrega(FachadaZORB& fachada, IdDeclaracao& id) {
    const std::shared_ptr<Declaracao> declaracao = fachada.recuperarDeclaracao(id);
    IdDeclaracao& aberta = declaracao->id();
    // The earlier mark is kept so that a failure can restore it, and so that a success stores the
    // declaration only when the mark is new.
    const bool gravadaAntes = aberta.gerada();
    aberta.setGerada(true);
    try {
        // Every line normalised as it is appended; the header, when its hash closes it.
        m_documento->setNormalizarLinhas(true);
        acrescentarDeclaracao(*m_documento, fachada, *declaracao);
        // One hash serves both the header and the receipt block appended after it.
        const QString hash = m_documento->calcularHashArquivo();
        m_documento->fecharCabecalho(hash);
        FabricaDeclaracaoCentralTXT fabrica(fachada, *declaracao);
        ListaRegistros bloco;
        // The receipt block comes from a second factory, with codes "HR", "DR" and "R9" kept in
        // that order. It is appended only after the header is closed.
        for (const QString codigo : {QStringLiteral("HR"), QStringLiteral("DR"), QStringLiteral("R9")}) {
            for (auto& registro : fabrica.registros(codigo)) {
                bloco.push_back(std::move(registro));
            }
        }
        m_documento->acrescentarBlocoRecibo(std::move(bloco), hash);
        m_documento->gravarArquivo();
        // The mark is stored with the declaration when it changed.
        if (!gravadaAntes) {
            fachada.salvarDeclaracao(aberta);
        }
    } catch (...) {
        // On any failure the mark goes back to its earlier value, and the declaration is closed
        // before the exception continues. The caller's `id` is then left unmarked.
        aberta.setGerada(gravadaAntes);
        fachada.fecharDeclaracao();
        throw;
    }
    fachada.fecharDeclaracao();
    // Reached only after a full write, so the caller's identity is marked last.
    id.setGerada(true);
}

void RepositorioDeclaracaoCentralTXT::gravarCopia(FachadaZORB& fachada, Declaracao& declaracao) {
    acrescentarDeclaracao(*m_documento, fachada, declaracao);
    // The copy's header carries "0" instead of the hash just computed.
    m_documento->calcularHashArquivo();
    m_documento->fecharCabecalho(QStringLiteral("0"));
    m_documento->gravarArquivo();
}

void RepositorioDeclaracaoCentralTXT::restaurar(FachadaZORB& fachada, const IdDeclaracao& id) {
    ler();
    m_documento->verificarCabecalho(id);
    // The identifier is checked after the header and before any record is read for filling.
    if (!IdDeclaracao::identificadorSeguro(id.identificador())) {
        throw EInvalido(QStringLiteral("CPF da Identificacao da Declaracao inválido: ") + id.cpf());
    }
    // Constructing the restorer reads and verifies every record it will use, so a damaged line
    // raises here, before the facade is touched.
    const RestauracaoDeclaracaoCentralTXT restauracao(*m_documento);
    // The declaration takes the file's model, whose records the file holds.
    IdDeclaracao aberta = id;
    // Only "S" in IN_COMPLETA marks the complete model; any other text gives the simplified one.
    aberta.setCompleta(m_documento->cabecalho()->campo(QStringLiteral("IN_COMPLETA")).comoTexto() == u"S");
    try {
        // Whatever the facade holds open is closed, so the declaration is built anew of that model.
        fachada.fecharDeclaracao();
        const std::shared_ptr<Declaracao> declaracao = fachada.recuperarDeclaracao(aberta);
        restauracao.restaurar(fachada, *declaracao);
    } catch (...) {
        fachada.fecharDeclaracao();
        throw;
    }
    fachada.fecharDeclaracao();
}

void RepositorioDeclaracaoCentralTXT::ler() {
    // m_lido is set only after lerArquivo returns, so a read that throws is tried again by the
    // next call.
    if (m_lido) {
        return;
    }
    m_documento->lerArquivo();
    m_lido = true;
}

IdDeclaracao RepositorioDeclaracaoCentralTXT::identificacao() {
    ler();
    const auto cabecalho = m_documento->cabecalho();
    const QString cpf = cabecalho->campo(QStringLiteral("NR_CPF")).comoTexto();
    IdDeclaracao id(cpf);
    id.setCPF(cpf);
    id.setNome(cabecalho->campo(QStringLiteral("NM_NOME")).comoTexto());
    id.setGerada(cabecalho->campo(QStringLiteral("IN_GERADA")).comoTexto() == u"S");
    // IN_RETIFICADORA "1" gives Sim and anything else gives Nao. IN_GERADA and IN_COMPLETA count
    // only "S".
    id.setRetificadora(cabecalho->campo(QStringLiteral("IN_RETIFICADORA")).comoTexto() == u"1" ? RespostaSN::Sim
                                                                                                : RespostaSN::Nao);
    id.setCompleta(cabecalho->campo(QStringLiteral("IN_COMPLETA")).comoTexto() == u"S");
    // The last identity read is kept in m_id.
    m_id = id;
    return id;
}

void RepositorioDeclaracaoCentralTXT::verificarArquivo() {
    ler();
    m_documento->verificarLinhas();
    m_documento->verificarTotais();
    // The header is checked last, against the identity read from that same header.
    m_documento->verificarCabecalho(identificacao());
}

void RepositorioDeclaracaoCentralTXT::verificarRecibo(const IdDeclaracao& id) {
    ler();
    m_documento->verificarLinhas();
    m_documento->verificarRecibo(id);
}

bool RepositorioDeclaracaoCentralTXT::reciboConfere() {
    const QString hash = nrHash();
    const QFileInfo info(m_caminho);
    // Example: for "/d/ABCDEFGHIJ.TXT" the receipt is first sought as "/d/ABCDEFGHIJ.REC", then as
    // "/d/ABCDEFGH.REC".
    QString recibo = info.dir().filePath(info.completeBaseName() + QStringLiteral(".REC"));
    if (!QFileInfo::exists(recibo)) {
        recibo = info.dir().filePath(info.fileName().left(8) + QStringLiteral(".REC"));
    }
    if (QFileInfo::exists(recibo)) {
        // Read as a Recibo-family document with no progress callback. Its first "RC" record
        // carries the signature checked against NR_HASH.
        DocumentoAjusteTXT documento(FamiliaTXT::Recibo, {}, recibo);
        documento.lerArquivo();
        const ListaRegistros rc = documento.registrosDoTipo(QStringLiteral("RC"));
        if (rc.empty()) {
            throw EErroZorb(QStringLiteral("Registro de complemento de recibo errado."));
        }
        rc.front()->conferirAssinatura(hash);
        return true;
    }
    // CONTROL.BIN is consulted only when no .REC file exists, and its answer is returned as it is.
    const QString controle = info.dir().filePath(QStringLiteral("CONTROL.BIN"));
    if (QFileInfo::exists(controle)) {
        DocumentoControlBin documento(controle);
        documento.ler();
        return documento.assinaturaConfere(hash);
    }
    return false;
}

QString RepositorioDeclaracaoCentralTXT::hashArquivo() {
    ler();
    return m_documento->calcularHashArquivo();
}

QString RepositorioDeclaracaoCentralTXT::nrHash() {
    ler();
    // NR_HASH as the header formats it, which is the value reciboConfere compares with the
    // receipt.
    return m_documento->cabecalho()->campo(QStringLiteral("NR_HASH")).textoFormatado();
}

ListaRegistros RepositorioDeclaracaoCentralTXT::registros(const QString& codigo) {
    ler();
    return m_documento->registrosDoTipo(codigo);
}

bool RepositorioDeclaracaoCentralTXT::temImpostoAPagar() {
    const ListaRegistros dr = registros(QStringLiteral("DR"));
    // Only the first "DR" record counts, and a file without one has nothing to pay. Example: 9.99
    // gives false, 10.00 gives true.
    return !dr.empty() && dr.front()->campo(QStringLiteral("VR_IMPPAGAR")).comoDecimal() >= 10.0;
}
