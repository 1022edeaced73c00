#include "model/Endereco.h"

#include "model/ValidacaoCampo.h"
#include "util/TMsgErro.h"
#include "util/Validador.h"

void Endereco::setTipoEndereco(int tipo) { m_tipoEndereco = tipo == Exterior ? Exterior : Brasil; }

void Endereco::setCEP(const QString& texto) {
    m_cep = texto.left(noExterior() ? TamanhoCEPExterior : TamanhoCEPBrasil);
}

void Endereco::setContactarViaEmail(bool contactar) {
    if (contactar) {
        TMsgErro::MostrarErro(u"Endereco.setContactarViaEmail: parâmetro inválido");
    }
    m_contactarViaEmail = false;
}

void Endereco::validarCEP(const QString& texto) const {
    if (noExterior()) {
        return;
    }
    ValidacaoCampo::reclassificar<EErroZorb>([&] { Validador::verificarCEP(texto); });
}

void Endereco::validarDDD(const QString& texto) const {
    ValidacaoCampo::reclassificar<EAvisoZorb>([&] {
        if (noExterior()) {
            Validador::verificarDDI(texto);
        } else {
            Validador::verificarDDD(texto);
        }
    });
}

void Endereco::validarUF(const QString& codigo) {
    ValidacaoCampo::reclassificar<EErroZorb, ElementoTabelaInvalidoException>(
        QStringLiteral("UF em branco ou sigla inválida"), [&] { Validador::verificarUF(codigo); });
}

void Endereco::validarCodigoExterior(const QString& codigo) {
    ValidacaoCampo::reclassificar<EErroZorb, ElementoTabelaInvalidoException>(
        QStringLiteral("Código exterior em branco ou inválido."),
        [&] { Validador::verificarRepresentacao(codigo); });
}
