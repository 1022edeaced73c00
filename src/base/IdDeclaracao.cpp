#include "base/IdDeclaracao.h"

#include "util/Excecoes.h"
#include "util/Formatador.h"
#include "util/TClasseStr.h"
#include "util/Validador.h"

IdDeclaracao::IdDeclaracao(QString identificador) : m_identificador(std::move(identificador)) {}

void IdDeclaracao::setCPF(const QString& texto) {
    if (identificadorSeguro(texto)) {
        m_cpf = texto; // already the eleven digits, as every file and index holds it
        return;
    }
    m_cpf = TClasseStr::somenteDigitos(texto, 11);
}

QString IdDeclaracao::cpfFormatado() const {
    return m_cpf.size() == 11 ? Formatador::formatarCPF(m_cpf) : m_cpf;
}

void IdDeclaracao::validarCPF(const QString& texto) {
    try {
        Validador::verificarCPF(texto);
    } catch (const ECpfInvalido& e) {
        throw EErroZorb(e.mensagem());
    }
}

void IdDeclaracao::validarNome(const QString& texto) {
    try {
        Validador::verificarNome(texto);
    } catch (const ENomeInvalido& e) {
        throw EErroZorb(e.mensagem());
    }
}

bool IdDeclaracao::identificadorSeguro(const QString& identificador) {
    if (identificador.size() != 11) {
        return false;
    }
    for (QChar c : identificador) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}
