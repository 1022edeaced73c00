#include "model/FichaBens.h"

#include "check/Verificacao.h"
#include "model/ValidacaoCampo.h"

void FichaBens::verificarItem(const Bem& bem, int numero, ListaPendencias& lista) {
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        Verificacao::executar(lista, numero, campo, Nome, verificacao);
    };
    executar(Campo::Codigo, [&] {
        Bem::validarCodigoBem(bem.codigo());
        // A current account in Brazil located abroad, or one abroad located in Brazil.
        if ((bem.localizacao() == Bem::Exterior && bem.codigo() == u"61") ||
            (bem.localizacao() == Bem::Brasil && bem.codigo() == u"62")) {
            throw EErroZorb(QStringLiteral("Código do bem incompatível com a localização"));
        }
    });

    if (bem.localizacao() == Bem::Exterior) {
        executar(Campo::Pais, [&] {
            if (bem.codigoPais() == 0) {
                throw EErroZorb(QStringLiteral("Falta informar o país de localização do bem"));
            }
            Bem::validarPaisBem(bem.codigoPais());
        });
    }

    executar(Campo::Discriminacao, [&] { Bem::validarDiscriminacaoBem(bem.discriminacao()); });

    ItemPatrimonio::verificarValores<FichaBens>(bem, numero, QStringLiteral("Valor do bem  não informado"),
                                                lista);
}
