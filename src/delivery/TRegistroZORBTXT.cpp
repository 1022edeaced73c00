/*
 * Builds the records of the program's own files from the layout tables and computes the
 * 10-character control that ends their lines. The constructor calls definirCampos, which copies a
 * shared prototype of the layout's fields, built once, or lays out a short fallback, and then
 * writes the record code into NR_REG. The control is HashAdaptor::controleDe over the normalised
 * line without its last 10 characters, which are taken to be NR_CONTROLE. It is stored through
 * atribuirTexto, so it must pass that field's checks.
 */
#include "delivery/TRegistroZORBTXT.h"

#include "delivery/LayoutsTXT.h"
#include "util/Excecoes.h"
#include "util/HashAdaptor.h"

#include <map>
#include <mutex>

namespace {

const QString NrReg = QStringLiteral("NR_REG");
const QString NrControle = QStringLiteral("NR_CONTROLE");

// Every character of Windows-1252 and what it becomes in a delivery line.
QChar normalizadoPorRegra(QChar c) {
    const char16_t u = c.unicode();
    // Lower-case ASCII letters become upper case. The ranges below keep the blank, digits,
    // upper-case letters and the listed punctuation, and leave out '"', the apostrophe, '=' and
    // everything else.
    if (u >= u'a' && u <= u'z') {
        return QChar(u - u'a' + u'A');
    }
    if (u == u' ' || u == u'!' || (u >= u'#' && u <= u'&') || (u >= u'(' && u <= u'<') || (u >= u'>' && u <= u'Z') ||
        u == u'_') {
        return c;
    }
    switch (u) {
    case u'À': case u'Á': case u'Â': case u'Ã': case u'Ä': case u'Å': case u'Æ':
    case u'à': case u'á': case u'â': case u'ã': case u'ä': case u'å': case u'æ': case u'ª':
        return u'A';
    case u'Ç': case u'ç': case u'¢':
        return u'C';
    case u'È': case u'É': case u'Ê': case u'Ë': case u'è': case u'é': case u'ê': case u'ë':
        return u'E';
    case u'Ì': case u'Í': case u'Î': case u'Ï': case u'ì': case u'í': case u'î': case u'ï':
        return u'I';
    case u'Ñ': case u'ñ':
        return u'N';
    case u'Ò': case u'Ó': case u'Ô': case u'Õ': case u'Ö': case u'ò': case u'ó': case u'ô': case u'õ': case u'ö':
    case u'º':
        return u'O';
    case u'Ù': case u'Ú': case u'Û': case u'Ü': case u'ù': case u'ú': case u'û': case u'ü':
        return u'U';
    case u'Ý': case u'ý': case u'ÿ': case u'Ÿ':
        return u'Y';
    default:
        // Every other character, control characters included, becomes a blank, so the length never
        // changes.
        return u' ';
    }
}

// The rule above for the first 256 characters, looked up; above them only "Ÿ" is kept (as "Y").
struct TabelaNormalizacao {
    char16_t saida[256];
    // Filled during static initialisation by running the rule over 0–255, so each later lookup is
    // one array read.
    TabelaNormalizacao() {
        for (char16_t u = 0; u < 256; ++u) {
            saida[u] = normalizadoPorRegra(QChar(u)).unicode();
        }
    }
};
const TabelaNormalizacao tabelaNormalizacao;

inline QChar normalizado(QChar c) {
    const char16_t u = c.unicode();
    if (u < 256) {
        return QChar(tabelaNormalizacao.saida[u]);
    }
    // Above 255 only 'Ÿ' is kept; every other character, accented letters included, becomes a
    // blank.
    return u == u'Ÿ' ? QChar(u'Y') : QChar(u' ');
}

} // namespace

QString textoParaTXT(const QString& texto) {
    QString saida = texto;
    for (QChar& c : saida) {
        c = normalizado(c);
    }
    return saida;
}

QString semControles(QString linha) {
    for (QChar& c : linha) {
        const char16_t u = c.unicode();
        // Only C0 and the 0x7F–0x9F range change; accents and case are left as they are, unlike in
        // textoParaTXT.
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
            c = u' ';
        }
    }
    return linha;
}

TRegistroZORBTXT::TRegistroZORBTXT(int familia, const QString& codigo, bool somenteSePreenchido)
    : m_familia(familia) {
    setSomenteSePreenchido(somenteSePreenchido);
    // The flag is set first; definirCampos does not touch it.
    definirCampos(familia, codigo);
}

namespace {

// The fields of each layout, made once from its table and copied into every record of it (a file
// holds thousands of records of a few layouts).
const TRegistroTXT* prototipo(int familia, const QString& codigo, const LayoutRegistro& layout) {
    // The mutex guards the map, so records can be built from several threads; entries are never
    // removed, so the returned pointer stays valid.
    static std::mutex trava;
    static std::map<std::pair<int, QString>, std::unique_ptr<TRegistroTXT>> feitos;
    const std::lock_guard<std::mutex> guarda(trava);
    // operator[] creates an empty slot on first use, and the check below fills it.
    auto& feito = feitos[{familia, codigo}];
    if (!feito) {
        feito = std::make_unique<TRegistroTXT>();
        for (const CampoLayout& campo : layout.campos) {
            const QString nome = QString::fromLatin1(campo.nome);
            const QString formato = QString::fromLatin1(campo.formato);
            if (campo.chave) {
                feito->adicionarCampoChave(nome, formato);
            } else {
                feito->adicionarCampo(nome, formato);
            }
        }
    }
    return feito.get();
}

} // namespace

void TRegistroZORBTXT::definirCampos(int familia, const QString& codigo) {
    m_familia = familia;
    setTipoRegistro(codigo);
    // Previous fields are dropped, so calling this again replaces the record's layout.
    limparCampos();
    const LayoutRegistro* layout = LayoutsTXT::layout(familia, codigo);
    if (layout == nullptr) {
        // These two families get no fields at all and a width of 0 when the code has no layout.
        if (familia == FamiliaTXT::Agendamento || familia == FamiliaTXT::ControlBin) {
            return;
        }
        // The fallback is NR_REG "C2", NR_CPF "C11" and NR_CONTROLE "N10", 23 characters, all
        // keys, so temConteudo is false for it.
        adicionarCampoChave(NrReg, u"C2");
        adicionarCampoChave(QStringLiteral("NR_CPF"), u"C11");
        campo(NrReg).atribuirTexto(codigo);
        adicionarCampoChave(NrControle, u"N10");
        return;
    }
    // The copy also brings the prototype's values; the prototype's fields are never assigned here,
    // so they start empty.
    copiarCampos(*prototipo(familia, codigo, *layout));
    // The receipt family leaves the record code to the line read.
    if (familia != FamiliaTXT::Recibo && temCampo(NrReg)) {
        // For a receipt, NR_REG stays empty until lerLinha fills it.
        TRegistroTXT::campo(NrReg).atribuirTexto(codigo);
    }
}

void TRegistroZORBTXT::calcularControle() {
    const QString texto = textoParaTXT(linha());
    // The control is computed over the normalised text while the record keeps its own values.
    campo(NrControle).atribuirTexto(HashAdaptor::controleDe(texto.left(texto.size() - 10)));
}

QString TRegistroZORBTXT::linhaComControle(bool normalizada) {
    QString texto = linha();
    QString controle;
    if (normalizada) {
        // Normalised in place: control characters become blanks there too.
        for (QChar& c : texto) {
            c = normalizado(c);
        }
        // left(size - 10) leaves the control field's old text out of what is hashed.
        controle = HashAdaptor::controleDe(QStringView(texto).left(texto.size() - 10));
    } else {
        // The written line only has its control characters blanked, but the control is computed
        // over a normalised copy, so both branches hash the same text.
        texto = semControles(std::move(texto));
        const QString normal = textoParaTXT(texto);
        controle = HashAdaptor::controleDe(QStringView(normal).left(normal.size() - 10));
    }
    campo(NrControle).atribuirTexto(controle);
    // The new control overwrites the last 10 characters directly, so the line is not formatted a
    // second time. The field is also set, so later reads agree with the line.
    texto.replace(texto.size() - 10, 10, controle);
    return texto;
}

void TRegistroZORBTXT::calcularControleCabecalho(const QString& prefixo) {
    const QString texto = textoParaTXT(linha());
    // The prefix goes in front of the line before hashing, so the header's control depends on it
    // too.
    campo(NrControle).atribuirTexto(HashAdaptor::controleDe(prefixo + texto.left(texto.size() - 10)));
}

void TRegistroZORBTXT::verificarControle() {
    // textoFormatado gives the zero-padded 10 characters exactly as they stand in a line, the form
    // the computed control is compared against.
    const QString guardado = campo(NrControle).textoFormatado();
    const QString texto = textoParaTXT(linha());
    if (HashAdaptor::controleDe(texto.left(texto.size() - 10)) != guardado) {
        throw EInvalido(QStringLiteral("Número de controle inválido no registro ") + tipoRegistro());
    }
}

void TRegistroZORBTXT::verificarControle(const QString& linhaLida) const {
    const QString texto = textoParaTXT(linhaLida);
    // A line shorter than 10 is refused before slicing; the stored NR_CONTROLE is the one lerLinha
    // took from this same line.
    if (texto.size() < 10 || HashAdaptor::controleDe(texto.left(texto.size() - 10)) != campo(NrControle).textoFormatado()) {
        throw EInvalido(QStringLiteral("Número de controle inválido no registro ") + tipoRegistro());
    }
}

void TRegistroZORBTXT::conferirAssinatura(const QString& controle) const {
    // Both the record code and the NR_REG value read from the line must be "RC".
    if (tipoRegistro() != u"RC" || campo(NrReg).comoTexto() != u"RC") {
        throw EErroZorb(QStringLiteral("Registro de complemento de recibo errado."));
    }
    // Each date and time field is read through comoInteiro, so a failure there propagates before
    // va5 runs.
    const auto n = [this](const char* nome) { return static_cast<int>(campo(QString::fromLatin1(nome)).comoInteiro()); };
    const bool confere = HashAdaptor::va5(campo(QStringLiteral("ASSINATURA")).comoTexto(),
                                          QStringLiteral("000") + campo(QStringLiteral("NR_CPF")).comoTexto(), controle,
                                          n("DIAREC"), n("MESREC"), n("ANOREC"), n("HORAREC"), n("MINREC"), n("SEGREC"));
    if (!confere) {
        throw EErroZorb(QStringLiteral("As informações do recibo da declaração não correspondem à declaração "
                                       "selecionada.\rO recibo não será impresso."));
    }
}
