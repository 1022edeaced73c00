#include "model/Contribuinte.h"

#include "model/ValidacaoCampo.h"
#include "util/TClasseStr.h"
#include "util/Validador.h"

namespace {

const QString kEspolio = QStringLiteral(
    "Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )");

} // namespace

Contribuinte::Contribuinte() : m_conjuge(std::make_shared<Conjuge>()) {}

Contribuinte::Contribuinte(const Contribuinte& outro)
    : m_dataNascimento(outro.m_dataNascimento), m_tituloEleitoral(outro.m_tituloEleitoral),
      m_naturezaOcupacao(outro.m_naturezaOcupacao), m_ocupacaoPrincipal(outro.m_ocupacaoPrincipal),
      m_endereco(outro.m_endereco), m_conjuge(std::make_shared<Conjuge>(*outro.m_conjuge)) {}

Contribuinte& Contribuinte::operator=(const Contribuinte& outro) {
    if (this != &outro) {
        m_dataNascimento = outro.m_dataNascimento;
        m_tituloEleitoral = outro.m_tituloEleitoral;
        m_naturezaOcupacao = outro.m_naturezaOcupacao;
        m_ocupacaoPrincipal = outro.m_ocupacaoPrincipal;
        m_endereco = outro.m_endereco;
        *m_conjuge = *outro.m_conjuge;
    }
    return *this;
}

void Contribuinte::setNaturezaOcupacao(const ElementoTabela& natureza) {
    m_naturezaOcupacao = ElementoTabela(natureza.codigo(), natureza.descricao());
}

void Contribuinte::setOcupacaoPrincipal(const ElementoTabela& ocupacao) {
    m_ocupacaoPrincipal = ElementoTabela(ocupacao.codigo(), ocupacao.descricao());
}

void Contribuinte::setConjuge(std::shared_ptr<Conjuge> conjuge) {
    m_conjuge = conjuge ? std::move(conjuge) : std::make_shared<Conjuge>();
}

void Contribuinte::validarTituloEleitoral(const QString& texto) {
    ValidacaoCampo::reclassificar<EAvisoZorb>(
        [&] { Validador::verificarTituloEleitor(TClasseStr::completarZeros13(texto)); });
}

void Contribuinte::validarDataNascimento(const QString& texto) {
    ValidacaoCampo::reclassificar<EErroZorb>([&] { Validador::verificarData(texto); });
}

void Contribuinte::validarDataNascimento(const QDate& data) {
    validarDataNascimento(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

void Contribuinte::validarNaturezaOcupacao(const QString& codigo) {
    if (codigo == NaturezaEspolio) {
        throw ENaturezaOcupacaoEspolio(kEspolio);
    }
    ValidacaoCampo::reclassificar<EErroZorb, ElementoTabelaInvalidoException>(
        QStringLiteral("Código de Natureza da Ocupação em branco ou inválido"),
        [&] { Validador::verificarNaturezaOcupacao(codigo); });
}

void Contribuinte::validarOcupacaoPrincipal(const QString& codigo, const QString& natureza) {
    if (natureza == NaturezaEspolio) {
        if (!codigo.isEmpty()) {
            throw EErroZorb(kEspolio);
        }
        return;
    }
    if (natureza == u"13" || natureza == u"61" || natureza == u"71" || natureza == u"72") {
        return;
    }
    ValidacaoCampo::reclassificar<EErroZorb, ElementoTabelaInvalidoException>(
        QStringLiteral("Código de Ocupação Principal em branco ou inválido"),
        [&] { Validador::verificarOcupacaoPrincipal(codigo); });
}
