/*
 * Reads and writes the one-line control file. The first TamanhoEmbaralhado bytes of the line are
 * stored XOR-ed with HashAdaptor::ChaveControlBin and are followed by the ten-digit
 * HashAdaptor::crc32 of those stored bytes. lerConteudo reads the line through the ControlBin
 * layout twice: first as stored, to reach NR_CONTROLE, then with the scrambled part restored. It
 * keeps the record only when both reads and the control check pass. gerar goes the other way, from
 * the five plain fields to the stored bytes.
 */
#include "delivery/DocumentoControlBin.h"

#include "util/Excecoes.h"
#include "util/HashAdaptor.h"


namespace {

// Only this many leading bytes are scrambled and covered by the control; the rest of the line is
// left as written.
constexpr qsizetype TamanhoEmbaralhado = 64;

// The scrambled characters as bytes: the key undoes itself.
QByteArray embaralhar(QByteArray bytes) {
    // XOR with the same key twice gives each byte back, so this one function scrambles in gerar
    // and restores in lerConteudo. An input shorter than the limit is handled whole.
    for (qsizetype i = 0; i < bytes.size() && i < TamanhoEmbaralhado; ++i) {
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ HashAdaptor::ChaveControlBin);
    }
    return bytes;
}

// One byte per character, without any code page: the scrambled part is no text.
QString comoLatin1(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

} // namespace

DocumentoControlBin::DocumentoControlBin(QString caminho)
    : DocumentoTXT(FamiliaTXT::ControlBin, {}, std::move(caminho)),
      m_registro(FamiliaTXT::ControlBin, QStringLiteral("REGISTRO_UNICO")) {}

void DocumentoControlBin::ler() {
    const std::optional<QByteArray> bytes = bytesDoArquivo(caminho());
    if (!bytes) {
        throw EErroZorb(QStringLiteral("Erro lendo arquivo Control.Bin"));
    }
    lerConteudo(*bytes);
}

void DocumentoControlBin::lerConteudo(const QByteArray& bytes) {
    // Only the first line counts. A carriage return before its line feed is dropped, and a file
    // without a line feed is taken as one line.
    qsizetype fim = bytes.indexOf('\n');
    QByteArray primeira = fim < 0 ? bytes : bytes.left(fim);
    if (primeira.endsWith('\r')) {
        primeira.chop(1);
    }
    if (primeira.isEmpty()) {
        throw EErroZorb(QStringLiteral("Erro lendo arquivo Control.Bin"));
    }
    TRegistroZORBTXT registro(FamiliaTXT::ControlBin, QStringLiteral("REGISTRO_UNICO"));
    // This first read is of the line as stored, so that NR_CONTROLE can be taken. A layout failure
    // becomes EErroZorb, so callers see one kind of error for every failure.
    try {
        registro.lerLinha(comoLatin1(primeira));
    } catch (const EInvalido&) {
        throw EErroZorb(QStringLiteral("Arquivo de recibo de entrega da declaração corrompido. O recibo não será "
                                       "impresso."));
    }
    const QByteArray embaralhada = primeira.left(TamanhoEmbaralhado);
    const QString controle =
        HashAdaptor::dezDigitos(HashAdaptor::crc32(embaralhada.constData(), embaralhada.size(), 0));
    // The control covers the bytes as stored, so it is checked before they are unscrambled.
    if (registro.campo(QStringLiteral("NR_CONTROLE")).textoFormatado() != controle) {
        throw EErroZorb(QStringLiteral("Arquivo Control.Bin inválido"));
    }
    const QByteArray clara = embaralhar(embaralhada) + primeira.mid(TamanhoEmbaralhado);
    try {
        registro.lerLinha(comoLatin1(clara));
    } catch (const EInvalido&) {
        throw EErroZorb(QStringLiteral("Arquivo de recibo de entrega da declaração corrompido. O recibo não será "
                                       "impresso."));
    }
    // m_registro changes only when every step has passed; after any throw it keeps its previous
    // value.
    m_registro = std::move(registro);
}

bool DocumentoControlBin::assinaturaConfere(const QString& texto) const {
    return m_registro.campo(QStringLiteral("ASSINATURA")).comoTexto() == texto;
}

QByteArray DocumentoControlBin::gerar(const QString& receptor, const QString& lote, const QString& data,
                                      const QString& hora, const QString& assinatura) {
    TRegistroZORBTXT registro(FamiliaTXT::ControlBin, QStringLiteral("REGISTRO_UNICO"));
    registro.campo(QStringLiteral("RECEPTOR")).atribuirTexto(receptor);
    registro.campo(QStringLiteral("NR_LOTE")).atribuirTexto(lote);
    registro.campo(QStringLiteral("DATA_RECEPCAO")).atribuirTexto(data);
    registro.campo(QStringLiteral("HORA_RECEPCAO")).atribuirTexto(hora);
    registro.campo(QStringLiteral("ASSINATURA")).atribuirTexto(assinatura);
    // Only the first TamanhoEmbaralhado characters of the built line go into the file, as Latin-1
    // bytes, followed by their control.
    const QByteArray clara = registro.linha().left(TamanhoEmbaralhado).toLatin1();
    const QByteArray embaralhada = embaralhar(clara);
    return embaralhada +
           HashAdaptor::dezDigitos(HashAdaptor::crc32(embaralhada.constData(), embaralhada.size(), 0)).toLatin1() +
           "\r\n";
}
