#include "model/CadastroBens.h"

#include "model/ValidacaoCampo.h"

void CadastroBens::verificarBem(const Bem& bem, int numero, ListaPendencias& lista) {
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        Verificacao::executar(lista, numero, campo, Ficha, verificacao);
    };
    const QString campoValorAnterior = QStringLiteral("Valor do Bem ou Direito no ano anterior");

    executar(QStringLiteral("Tipo do Bem ou Direito"), [&] {
        Bem::validarCodigoBem(bem.codigo());
        // A current account in Brazil located abroad, or one abroad located in Brazil.
        if ((bem.localizacao() == Bem::Exterior && bem.codigo() == u"61") ||
            (bem.localizacao() == Bem::Brasil && bem.codigo() == u"62")) {
            throw EErroZorb(QStringLiteral("Código do bem incompatível com a localização"));
        }
    });

    if (bem.localizacao() == Bem::Exterior) {
        executar(QStringLiteral("Código do país onde se localiza o bem"), [&] {
            if (bem.codigoPais() == 0) {
                throw EErroZorb(QStringLiteral("Falta informar o país de localização do bem"));
            }
            Bem::validarPaisBem(bem.codigoPais());
        });
    }

    executar(QStringLiteral("Descricao do bem ou direito"), [&] { Bem::validarDiscriminacaoBem(bem.discriminacao()); });

    executar(campoValorAnterior, [&] {
        if (bem.valorAnoAnterior() == 0 && bem.valorAnoAtual() == 0) {
            throw EAvisoZorb(QStringLiteral("Valor do bem  não informado"));
        }
    });
    executar(campoValorAnterior, [&] { ValidacaoCampo::validarValorNaoNegativo(bem.valorAnoAnterior()); });
    executar(QStringLiteral("Valor do Bem ou Direito no ano atual"),
             [&] { ValidacaoCampo::validarValorNaoNegativo(bem.valorAnoAtual()); });
}
