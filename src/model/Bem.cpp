#include "model/Bem.h"

#include "model/FichaBens.h"
#include "model/ValidacaoCampo.h"
#include "util/IConsultaTabelas.h"

void Bem::validarCodigoBem(const QString& codigo) {
    ValidacaoCampo::reclassificar<EErroZorb, ElementoTabelaInvalidoException>(FichaBens::CodigoInvalido, [&] {
        ConsultaTabelas::atual().checarCodigo(TabelaCodigo::TipoBens, codigo);
    });
}

void Bem::validarDiscriminacaoBem(const QString& texto) {
    if (texto.isEmpty()) {
        throw EErroZorb(QStringLiteral("Discriminação do bem não pode ser omitida"));
    }
}

void Bem::validarPaisBem(int pais) {
    // The table writes its codes with at least three digits.
    const QString codigo = pais < 0 ? QString::number(pais) : QString::number(pais).rightJustified(3, u'0');
    ValidacaoCampo::reclassificar<EErroZorb, ElementoTabelaInvalidoException>(FichaBens::PaisInvalido, [&] {
        ConsultaTabelas::atual().checarCodigo(TabelaCodigo::Paises, codigo);
    });
}
