#include "delivery/DocumentoAjusteTXT.h"

#include "delivery/LayoutsTXT.h"
#include "util/Excecoes.h"
#include "util/HashAdaptor.h"

#include <QFileInfo>

namespace {

const QString CodigoTrailer = QStringLiteral("T9");
const QString QtTotal = QStringLiteral("QT_TOTAL");
const QString NrHash = QStringLiteral("NR_HASH");
const QString NrCpf = QStringLiteral("NR_CPF");
const QString NrControle = QStringLiteral("NR_CONTROLE");
const QString Cancelada = QStringLiteral("\rOperação cancelada.");

void somar(TCampoTXT& campo, qint64 quantidade) { campo.atribuirInteiro(campo.comoInteiro() + quantidade); }

std::uint32_t comoEstado(const QString& hash) { return static_cast<std::uint32_t>(hash.toULongLong()); }

} // namespace

DocumentoAjusteTXT::DocumentoAjusteTXT(int familia, Progresso progresso, QString caminho)
    : DocumentoTXT(familia, std::move(progresso), std::move(caminho)), m_trailer(familia, CodigoTrailer) {
    for (const TCampoReg& campo : m_trailer.campos()) {
        if (campo.campo.nome().startsWith(QLatin1String("QT_"))) {
            m_trailer.campo(campo.campo.nome()).atribuirInteiro(0);
        }
    }
}

QString DocumentoAjusteTXT::mensagemRegistroInvalido(const QString& linha) {
    return QStringLiteral("Registro ") + linha.left(2) + QStringLiteral(" inválido no arquivo.");
}

QString DocumentoAjusteTXT::nomeCurto(const QString& caminho) {
    const QString nome = QFileInfo(caminho).fileName().toUpper();
    const qsizetype ponto = nome.lastIndexOf(u'.');
    if (ponto < 0) {
        return nome.left(8);
    }
    return nome.left(ponto).left(8) + nome.mid(ponto);
}

QStringList DocumentoAjusteTXT::registrosParaLinhas(ListaRegistros registros) {
    QStringList linhas;
    linhas.reserve(static_cast<qsizetype>(registros.size()));
    for (auto& registro : registros) {
        if (!registro->somenteSePreenchido() || registro->temConteudo()) {
            // The header's control comes with the file's hash (fecharCabecalho).
            if (registro->tipoRegistro() == TRegistroZORBTXT::CodigoCabecalho) {
                linhas.append(semControles(registro->linha()));
            } else {
                linhas.append(registro->linhaComControle(m_normalizarLinhas));
            }
        }
        registro.reset();
        avancar();
    }
    return linhas;
}

ListaRegistros DocumentoAjusteTXT::linhasParaRegistros(const QStringList& linhas, int familia,
                                                       const QString& codigo) const {
    ListaRegistros registros;
    for (const QString& linha : linhas) {
        auto registro = std::make_unique<TRegistroZORBTXT>(familia, codigo);
        registro->lerLinha(linha);
        if (codigo != TRegistroZORBTXT::CodigoCabecalho && familia != FamiliaTXT::DeclaracaoAnterior) {
            registro->verificarControle(linha);
        }
        registros.push_back(std::move(registro));
        avancar();
    }
    return registros;
}

void DocumentoAjusteTXT::acrescentarRegistros(ListaRegistros registros) {
    const QStringList linhas = registrosParaLinhas(std::move(registros));
    if (linhas.isEmpty()) {
        return;
    }
    acrescentarLinhas(linhas);
    qsizetype inicio = 0;
    while (inicio < linhas.size()) {
        const QString codigo = linhas.at(inicio).left(2);
        qsizetype fim = inicio;
        while (fim < linhas.size() && linhas.at(fim).left(2) == codigo) {
            ++fim;
        }
        const QString contador = QStringLiteral("QT_R") + codigo;
        if (m_trailer.temCampo(contador)) {
            somar(m_trailer.campo(contador), fim - inicio);
        }
        somar(m_trailer.campo(QtTotal), fim - inicio);
        inicio = fim;
    }
}

void DocumentoAjusteTXT::fecharTrailer(const QString& cpf) {
    m_trailer.campo(NrCpf).atribuirTexto(cpf);
    m_trailer.calcularControle();
    acrescentarLinhas({m_trailer.linha()});
}

QString DocumentoAjusteTXT::calcularHashArquivo() const {
    std::uint32_t estado = 0;
    const QStringList& todas = linhas();
    for (qsizetype i = 1; i < todas.size(); ++i) {
        estado = HashAdaptor::crc32(todas.at(i), estado);
        avancar();
    }
    return HashAdaptor::dezDigitos(estado);
}

std::unique_ptr<TRegistroZORBTXT> DocumentoAjusteTXT::cabecalho() const {
    if (linhas().isEmpty() || !linhas().first().startsWith(TRegistroZORBTXT::CodigoCabecalho)) {
        throw EInvalido(QStringLiteral("Arquivo não é declaração ZORB.") + Cancelada);
    }
    auto registro = std::make_unique<TRegistroZORBTXT>(familia(), TRegistroZORBTXT::CodigoCabecalho);
    registro->lerLinha(linhas().first());
    return registro;
}

void DocumentoAjusteTXT::fecharCabecalho(const QString& hash) {
    auto registro = cabecalho();
    registro->campo(NrHash).atribuirTexto(hash);
    registro->lerLinha(textoParaTXT(registro->linha()));
    registro->calcularControleCabecalho(nomeCurto(caminho()));
    linhasEditaveis()[0] = registro->linha();
}

void DocumentoAjusteTXT::acrescentarBlocoRecibo(ListaRegistros registros, const QString& hash) {
    std::uint32_t estado = comoEstado(hash);
    QStringList bloco;
    for (auto& registro : registros) {
        if (registro->temCampo(NrHash)) {
            registro->campo(NrHash).atribuirTexto(HashAdaptor::dezDigitos(estado));
        }
        registro->lerLinha(textoParaTXT(semControles(registro->linha())));
        registro->calcularControle();
        const QString linha = registro->linha();
        estado = HashAdaptor::crc32(linha, estado);
        bloco.append(linha);
        avancar();
    }
    acrescentarLinhas(bloco);
}

void DocumentoAjusteTXT::verificarLinhas() const {
    const QStringList& todas = linhas();
    for (qsizetype i = 1; i < todas.size(); ++i) {
        const QString& linha = todas.at(i);
        if (linha.size() <= 10 || HashAdaptor::controleDe(linha.left(linha.size() - 10)) != linha.right(10)) {
            throw EInvalido(mensagemRegistroInvalido(linha));
        }
        avancar();
    }
}

void DocumentoAjusteTXT::verificarTotais() const {
    // A file that is no declaration says so before anything is counted.
    const auto lidoCabecalho = cabecalho();
    const QStringList& todas = linhas();
    qsizetype posicaoTrailer = -1;
    for (qsizetype i = 1; i < todas.size(); ++i) {
        if (todas.at(i).startsWith(CodigoTrailer)) {
            posicaoTrailer = i;
            break;
        }
    }
    if (posicaoTrailer < 0) {
        throw EInvalido(QStringLiteral("Registro T9 não encontrado no arquivo."));
    }
    TRegistroZORBTXT trailer(familia(), CodigoTrailer);
    trailer.lerLinha(todas.at(posicaoTrailer));

    // The counts: every line before the trailer, the header included, and the lines of each code.
    const auto divergente = [](const QString& codigo) {
        return EInvalido(QStringLiteral("Quantidade de registros ") + codigo +
                         QStringLiteral(" não confere com o registro T9."));
    };
    if (trailer.campo(QtTotal).comoInteiro() != posicaoTrailer) {
        throw EInvalido(QStringLiteral("Quantidade total de registros não confere com o registro T9."));
    }
    for (const QString& codigo : LayoutsTXT::codigosContados()) {
        qint64 quantidade = 0;
        for (qsizetype i = 1; i < posicaoTrailer; ++i) {
            quantidade += todas.at(i).startsWith(codigo) ? 1 : 0;
        }
        if (trailer.campo(QStringLiteral("QT_R") + codigo).comoInteiro() != quantidade) {
            throw divergente(codigo);
        }
    }

    // The file hash: every line after the header up to the trailer, the trailer included.
    std::uint32_t estado = 0;
    for (qsizetype i = 1; i <= posicaoTrailer; ++i) {
        estado = HashAdaptor::crc32(todas.at(i), estado);
    }
    if (lidoCabecalho->campo(NrHash).textoFormatado() != HashAdaptor::dezDigitos(estado)) {
        throw EInvalido(QStringLiteral("Número de controle do arquivo (NR_HASH) inválido."));
    }

    // The receipt block, when there is one: "HR" and "DR" chained from the file hash into "R9".
    const qsizetype restantes = todas.size() - posicaoTrailer - 1;
    if (restantes == 0) {
        return;
    }
    const QStringList codigos = {QStringLiteral("HR"), QStringLiteral("DR"), QStringLiteral("R9")};
    for (qsizetype i = 0; i < restantes; ++i) {
        const QString& linha = todas.at(posicaoTrailer + 1 + i);
        if (i >= codigos.size() || !linha.startsWith(codigos.at(i))) {
            throw EInvalido(mensagemRegistroInvalido(linha));
        }
    }
    if (restantes != codigos.size()) {
        throw EInvalido(mensagemRegistroInvalido(todas.last()));
    }
    estado = HashAdaptor::crc32(todas.at(posicaoTrailer + 1), estado);
    estado = HashAdaptor::crc32(todas.at(posicaoTrailer + 2), estado);
    TRegistroZORBTXT r9(familia(), codigos.at(2));
    r9.lerLinha(todas.at(posicaoTrailer + 3));
    if (r9.campo(NrHash).textoFormatado() != HashAdaptor::dezDigitos(estado)) {
        throw EInvalido(mensagemRegistroInvalido(todas.at(posicaoTrailer + 3)));
    }
}

void DocumentoAjusteTXT::verificarCabecalho(const IdDeclaracao& id, bool verificarControle) const {
    const auto registro = cabecalho();
    if (registro->campo(NrCpf).comoTexto() != id.cpf()) {
        throw EInvalido(QStringLiteral("Declaração não pertence ao CPF ") + id.cpf() + u'.' + Cancelada);
    }
    if (verificarControle) {
        const QString linha = textoParaTXT(linhas().first());
        const QString controle = HashAdaptor::controleDe(nomeCurto(caminho()) + linha.left(linha.size() - 10));
        if (controle != registro->campo(NrControle).textoFormatado()) {
            throw EInvalido(QStringLiteral("Número de controle do Header inválido."));
        }
    }
    if (registro->campo(QStringLiteral("SISTEMA")).comoTexto() != u"ZORB") {
        throw EInvalido(QStringLiteral("Arquivo não é declaração ZORB.") + Cancelada);
    }
}

void DocumentoAjusteTXT::verificarRecibo(const IdDeclaracao& id) const {
    const auto naoPertence = [&id]() {
        return EInvalido(QStringLiteral("Recibo não pertence ao CPF ") + id.cpf() + u'.' + Cancelada);
    };
    const QStringList codigos = {QStringLiteral("HC"), QStringLiteral("RC"), QStringLiteral("TC")};
    if (linhas().size() < codigos.size()) {
        throw naoPertence();
    }
    for (qsizetype i = 0; i < codigos.size(); ++i) {
        const QString& linha = linhas().at(i);
        if (!linha.startsWith(codigos.at(i))) {
            throw naoPertence();
        }
        TRegistroZORBTXT registro(familia(), codigos.at(i));
        registro.lerLinha(linha);
        registro.verificarControle(linha);
        if (registro.campo(NrCpf).comoTexto() != id.cpf()) {
            throw naoPertence();
        }
    }
}
