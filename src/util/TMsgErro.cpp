#include "util/TMsgErro.h"

#include "util/CatalogoMensagens.h"
#include "util/DialogosSaidaErro.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Widths and precisions beyond this are certainly a mistake, never worth a huge allocation.
constexpr int kLarguraMaxima = 1000;

constexpr char16_t kRetornoCarro = u'\r';

// "%l" becomes a carriage return; a "%%" pair is copied as it is, so "%%l" keeps its percent sign.
QString trocarQuebras(QStringView mensagem) {
    QString saida;
    saida.reserve(mensagem.size());
    for (qsizetype i = 0; i < mensagem.size(); ++i) {
        const QChar c = mensagem[i];
        if (c == u'%' && i + 1 < mensagem.size()) {
            const QChar proximo = mensagem[i + 1];
            if (proximo == u'l') {
                saida.append(QChar(kRetornoCarro));
                ++i;
                continue;
            }
            if (proximo == u'%') {
                saida.append(u"%%");
                ++i;
                continue;
            }
        }
        saida.append(c);
    }
    return saida;
}

bool brancoOuControle(QChar c) { return c.unicode() <= 0x20; }

QString aparar(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && brancoOuControle(texto[inicio])) {
        ++inicio;
    }
    while (fim > inicio && brancoOuControle(texto[fim - 1])) {
        --fim;
    }
    return texto.mid(inicio, fim - inicio);
}

QString finalizar(QString texto) {
    if (texto.isEmpty()) {
        return texto;
    }
    const QChar ultimo = texto.back();
    if (ultimo == u'!' || ultimo == u'.' || ultimo == u':' || ultimo == u'?') {
        return texto;
    }
    if (ultimo == u'^') {
        texto.chop(1);
        return texto;
    }
    texto.append(u'.');
    return texto;
}

// Reads a run of decimal digits at i; nullopt when it would exceed kLarguraMaxima.
std::optional<int> lerNumero(QStringView texto, qsizetype& i) {
    int valor = 0;
    while (i < texto.size() && texto[i].isDigit() && texto[i].unicode() < 0x80) {
        valor = valor * 10 + (texto[i].unicode() - u'0');
        if (valor > kLarguraMaxima) {
            return std::nullopt;
        }
        ++i;
    }
    return valor;
}

QString preencherZeros(const QString& digitos, int precisao) {
    return digitos.size() < precisao ? QString(precisao - digitos.size(), u'0') + digitos : digitos;
}

// One conversion already parsed, filled with its argument; nullopt when they do not fit.
std::optional<QString> converter(char16_t conversao, int precisao, const ArgMsg::Valor& valor) {
    switch (conversao) {
    case u's': {
        const QString* texto = std::get_if<QString>(&valor);
        if (texto == nullptr) {
            return std::nullopt;
        }
        return precisao >= 0 ? texto->left(precisao) : *texto;
    }
    case u'd':
    case u'x': {
        const qint64* inteiro = std::get_if<qint64>(&valor);
        if (inteiro == nullptr) {
            return std::nullopt;
        }
        const bool negativo = *inteiro < 0;
        // The magnitude as unsigned, so the most negative value has one too.
        const quint64 magnitude = negativo ? quint64(0) - static_cast<quint64>(*inteiro) : static_cast<quint64>(*inteiro);
        if (conversao == u'x') {
            // Hexadecimal shows the two's-complement bits of a negative value.
            return preencherZeros(QString::number(static_cast<quint64>(*inteiro), 16).toUpper(), precisao);
        }
        const QString digitos = preencherZeros(QString::number(magnitude), precisao);
        return negativo ? QStringLiteral("-") + digitos : digitos;
    }
    case u'f': {
        const double* real = std::get_if<double>(&valor);
        if (real == nullptr) {
            return std::nullopt;
        }
        QString texto = QString::number(*real, 'f', precisao >= 0 ? precisao : 2);
        texto.replace(u'.', u',');
        return texto;
    }
    default:
        return std::nullopt;
    }
}

std::optional<QString> formatar(QStringView modelo, const ArgsMsg& argumentos) {
    QString saida;
    saida.reserve(modelo.size());
    std::size_t proximoArgumento = 0;
    for (qsizetype i = 0; i < modelo.size(); ++i) {
        const QChar c = modelo[i];
        if (c != u'%') {
            saida.append(c);
            continue;
        }
        ++i;
        if (i >= modelo.size()) {
            return std::nullopt; // a lone "%" at the end
        }
        if (modelo[i] == u'%') {
            saida.append(u'%');
            continue;
        }
        bool aEsquerda = false;
        if (modelo[i] == u'-') {
            aEsquerda = true;
            ++i;
        }
        const std::optional<int> largura = lerNumero(modelo, i);
        if (!largura) {
            return std::nullopt;
        }
        int precisao = -1;
        if (i < modelo.size() && modelo[i] == u'.') {
            ++i;
            const std::optional<int> p = lerNumero(modelo, i);
            if (!p) {
                return std::nullopt;
            }
            precisao = *p;
        }
        if (i >= modelo.size() || proximoArgumento >= argumentos.size()) {
            return std::nullopt;
        }
        const char16_t conversao = modelo[i].toLower().unicode();
        std::optional<QString> texto = converter(conversao, precisao, argumentos[proximoArgumento].valor());
        if (!texto) {
            return std::nullopt;
        }
        ++proximoArgumento;
        if (texto->size() < *largura) {
            const QString brancos(*largura - texto->size(), u' ');
            *texto = aEsquerda ? *texto + brancos : brancos + *texto;
        }
        saida.append(*texto);
    }
    if (proximoArgumento != argumentos.size()) {
        return std::nullopt; // arguments left over
    }
    return saida;
}

std::shared_ptr<IDialogos>& dialogos() {
    static std::shared_ptr<IDialogos> instalados = std::make_shared<DialogosSaidaErro>();
    return instalados;
}

} // namespace

QString TMsgErro::FmtMsgErr(QStringView mensagem, const ArgsMsg& argumentos) {
    const QString texto = aparar(trocarQuebras(mensagem));
    if (argumentos.empty()) {
        // Without arguments nothing is formatted: only a doubled percent sign becomes one, so the
        // program's own "100%%" reads as "100%" while any other "%" is shown as written.
        QString simples = texto;
        simples.replace(u"%%"_s, u"%"_s);
        return finalizar(simples);
    }
    std::optional<QString> formatado = formatar(texto, argumentos);
    if (!formatado) {
        return CatalogoMensagens::ArgumentoFmtMsgErrInvalido.toString();
    }
    return finalizar(*formatado);
}

BotaoDialogo TMsgErro::MostrarDialogo(QStringView mensagem, QStringView titulo, int contextoAjuda,
                                      BotoesDialogo botoes, TipoDialogo tipo) {
    const QString legenda = titulo.isEmpty() ? Dialogos::legendaPadrao(tipo) : titulo.toString();
    // A copy of the pointer: the dialog may install other dialogs while it is open.
    const std::shared_ptr<IDialogos> atuais = dialogos();
    return atuais->mostrarDialogo(mensagem.toString(), legenda, contextoAjuda, botoes, tipo);
}

void TMsgErro::MostrarErro(QStringView mensagem, const ArgsMsg& argumentos) {
    MostrarDialogo(FmtMsgErr(mensagem, argumentos), u"Erro", 0, BotaoDialogo::Ok, TipoDialogo::Erro);
}

void TMsgErro::MostrarAviso(QStringView mensagem, const ArgsMsg& argumentos) {
    MostrarDialogo(FmtMsgErr(mensagem, argumentos), u"Aviso", 0, BotaoDialogo::Ok, TipoDialogo::Aviso);
}

void TMsgErro::MostrarInformacao(QStringView mensagem, const ArgsMsg& argumentos) {
    MostrarDialogo(FmtMsgErr(mensagem, argumentos), u"Informação", 0, BotaoDialogo::Ok, TipoDialogo::Informacao);
}

void TMsgErro::MostrarAtencao(QStringView mensagem, const ArgsMsg& argumentos) {
    MostrarDialogo(FmtMsgErr(mensagem, argumentos), u"Atenção", 0, BotaoDialogo::Ok, TipoDialogo::Aviso);
}

BotaoDialogo TMsgErro::Confirmar(QStringView mensagem, const ArgsMsg& argumentos) {
    const BotaoDialogo resposta = MostrarDialogo(FmtMsgErr(mensagem, argumentos), u"Confirmação", 0,
                                                 BotaoDialogo::Sim | BotaoDialogo::Nao, TipoDialogo::Confirmacao);
    return resposta == BotaoDialogo::Sim ? BotaoDialogo::Sim : BotaoDialogo::Nao;
}

BotaoDialogo TMsgErro::ConfirmarOkCancelar(QStringView mensagem, const ArgsMsg& argumentos) {
    const BotaoDialogo resposta = MostrarDialogo(FmtMsgErr(mensagem, argumentos), u"Informação", 0,
                                                 BotaoDialogo::Ok | BotaoDialogo::Cancelar, TipoDialogo::Informacao);
    return resposta == BotaoDialogo::Ok ? BotaoDialogo::Ok : BotaoDialogo::Cancelar;
}

void TMsgErro::instalarDialogos(std::shared_ptr<IDialogos> novos) {
    dialogos() = novos ? std::move(novos) : std::make_shared<DialogosSaidaErro>();
}

std::shared_ptr<IDialogos> TMsgErro::dialogosInstalados() { return dialogos(); }
