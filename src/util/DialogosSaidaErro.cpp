#include "util/DialogosSaidaErro.h"

#include <iostream>

namespace {

QString emUmaLinha(const QString& texto) {
    QString linha = texto;
    for (QChar& c : linha) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    return linha;
}

} // namespace

DialogosSaidaErro::DialogosSaidaErro() : m_saida(&std::cerr) {}

DialogosSaidaErro::DialogosSaidaErro(std::ostream& saida) : m_saida(&saida) {}

BotaoDialogo DialogosSaidaErro::mostrarDialogo(const QString& mensagem, const QString& titulo, int /*contextoAjuda*/,
                                               BotoesDialogo botoes, TipoDialogo /*tipo*/) {
    const QByteArray linha = emUmaLinha(titulo + QStringLiteral(": ") + mensagem).toUtf8();
    m_saida->write(linha.constData(), linha.size());
    m_saida->put('\n');
    m_saida->flush();
    return Dialogos::respostaNegativa(botoes);
}
