/*
 * Turns records and messages into UTF-8 on two borrowed streams: records go to standard output,
 * messages to standard error, which is flushed after each write.
 */
#include "SaidaZorb.h"

#include "util/TClasseStr.h"

#include <ostream>

namespace {

void escrever(std::ostream& destino, const QString& texto) {
    // Encoded here and passed with write, unformatted, so the stream receives the UTF-8 bytes as
    // they are.
    const QByteArray bytes = texto.toUtf8();
    destino.write(bytes.constData(), bytes.size());
}

} // namespace

SaidaZorb::SaidaZorb(std::ostream& saida, std::ostream& erros) : m_saida(saida), m_erros(erros) {}

QString SaidaZorb::campo(const QString& texto) {
    QString limpo = texto;
    // Each C0 control, DEL and Unicode line or paragraph separator becomes one blank, keeping the
    // field's length.
    for (QChar& c : limpo) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    return limpo;
}

QString SaidaZorb::valor(double valor) {
    return TClasseStr::textoFixo(TClasseStr::truncarDuasCasas(valor), 15, 2);
}

void SaidaZorb::registro(const QStringList& campos) {
    QString linha;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        if (i > 0) {
            linha.append(u'\t');
        }
        linha.append(campo(campos[i]));
    }
    linha.append(u'\n');
    escrever(m_saida, linha);
}

void SaidaZorb::texto(const QString& texto) {
    escrever(m_saida, texto);
}

void SaidaZorb::mensagem(const QString& mensagem) {
    escrever(m_erros, QStringLiteral("zorb: ") + mensagem + u'\n');
    m_erros.flush();
}

void SaidaZorb::textoErro(const QString& texto) {
    escrever(m_erros, texto);
    m_erros.flush();
}

bool SaidaZorb::concluir() {
    m_saida.flush();
    // The stream's state also reflects every earlier write, not just this flush.
    return static_cast<bool>(m_saida);
}
