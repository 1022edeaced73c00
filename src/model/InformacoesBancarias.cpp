#include "model/InformacoesBancarias.h"

#include "util/Excecoes.h"
#include "util/IConsultaTabelas.h"

namespace {

bool somenteDigitos(const QString& texto) {
    for (const QChar c : texto) {
        if (!c.isDigit() || c.unicode() > 0x7F) {
            return false;
        }
    }
    return true;
}

void exigirTamanho(const QString& valor, qsizetype maximo, const QString& nome) {
    if (valor.size() > maximo) {
        throw EErroZorb(nome + QStringLiteral(" deve ter no máximo ") + QString::number(maximo) +
                        (maximo == 1 ? QStringLiteral(" caractere") : QStringLiteral(" caracteres")));
    }
}

} // namespace

void InformacoesBancarias::validarRestituicao(const InformacoesBancarias& conta) {
    validarBanco(conta.codigoBanco());
    exigirTamanho(conta.codigoAgencia(), 5, QStringLiteral("A agência"));
    exigirTamanho(conta.dvAgencia(), 1, QStringLiteral("O DV da agência"));
    exigirTamanho(conta.contaCorrente(), 13, QStringLiteral("A conta corrente"));
    exigirTamanho(conta.dvContaCorrente(), 2, QStringLiteral("O DV da conta corrente"));
}

void InformacoesBancarias::validarBanco(const QString& codigo) {
    const QString banco = codigo.trimmed();
    if (banco.size() != 3 || !somenteDigitos(banco)) {
        throw EErroZorb(QStringLiteral("O código do banco deve ter 3 dígitos"));
    }
    try {
        ConsultaTabelas::atual().checarCodigo(TabelaCodigo::Bancos, banco);
    } catch (const ElementoTabelaInvalidoException&) {
        throw EErroZorb(QStringLiteral("Código de Banco Inválido"));
    }
}
