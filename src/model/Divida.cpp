#include "model/Divida.h"

#include "model/FichaDividas.h"
#include "model/ValidacaoCampo.h"
#include "util/IConsultaTabelas.h"

void Divida::validarCodigoDivida(const QString& codigo) {
    ValidacaoCampo::reclassificar<EErroZorb, ElementoTabelaInvalidoException>(
        FichaDividas::CodigoInvalido,
        [&] { ConsultaTabelas::atual().checarCodigo(TabelaCodigo::TipoDivida, codigo); });
}

void Divida::validarDiscriminacaoDivida(const QString& texto) {
    if (texto.trimmed().isEmpty()) {
        throw EErroZorb(QStringLiteral(
            "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida"));
    }
}
