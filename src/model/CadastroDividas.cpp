#include "model/CadastroDividas.h"

#include "model/ValidacaoCampo.h"

void CadastroDividas::verificarDivida(const Divida& divida, int numero, ListaPendencias& lista) {
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        Verificacao::executar(lista, numero, campo, Ficha, verificacao);
    };
    const QString campoValorAnterior = QStringLiteral("Valor da Dívida no ano anterior");

    executar(QStringLiteral("Código do Dívida"), [&] { Divida::validarCodigoDivida(divida.codigo()); });

    executar(QStringLiteral("Descrição da dívida"), [&] {
        // The check names the field by its own text, not the form's hint.
        ValidacaoCampo::reclassificar<EErroZorb, EErroZorb>(
            QStringLiteral("Discriminação da dívida não pode ser omitida"),
            [&] { Divida::validarDiscriminacaoDivida(divida.discriminacao()); });
    });

    executar(campoValorAnterior, [&] {
        if (divida.valorAnoAnterior() == 0 && divida.valorAnoAtual() == 0) {
            throw EAvisoZorb(QStringLiteral("Valor da dívida não informado "));
        }
    });
    executar(campoValorAnterior, [&] { ValidacaoCampo::validarValorNaoNegativo(divida.valorAnoAnterior()); });
    executar(QStringLiteral("Valor da Dívida no ano atual"),
             [&] { ValidacaoCampo::validarValorNaoNegativo(divida.valorAnoAtual()); });
}
