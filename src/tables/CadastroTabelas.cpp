#include "tables/CadastroTabelas.h"

#include "tables/ElementoTabela.h"
#include "tables/ElementoTabelaComposite.h"
#include "util/Excecoes.h"

namespace {

std::weak_ptr<CadastroTabelas> g_instancia;

[[noreturn]] void naoConfigurado() {
    throw ECadastroTabelas(QStringLiteral("Singleton do Cadastro de Tabelas não configurado."));
}

[[noreturn]] void naoEncontrado() {
    throw ElementoTabelaInvalidoException(QStringLiteral("Elemento não encontrado na tabela"));
}

} // namespace

std::shared_ptr<CadastroTabelas> CadastroTabelas::criar(std::shared_ptr<IRepositorioTabelas> repositorio) {
    if (!repositorio) {
        naoConfigurado();
    }
    if (auto existente = g_instancia.lock()) {
        existente->vincular(std::move(repositorio));
        return existente;
    }
    auto cadastro = std::make_shared<CadastroTabelas>(Chave(), std::move(repositorio));
    g_instancia = cadastro;
    ConsultaTabelas::instalar(cadastro.get());
    return cadastro;
}

std::shared_ptr<CadastroTabelas> CadastroTabelas::instancia() {
    auto cadastro = g_instancia.lock();
    if (!cadastro) {
        naoConfigurado();
    }
    return cadastro;
}

CadastroTabelas::CadastroTabelas(Chave, std::shared_ptr<IRepositorioTabelas> repositorio) {
    vincular(std::move(repositorio));
}

CadastroTabelas::~CadastroTabelas() {
    // Only one registry exists at a time, so the checker installed is this one.
    ConsultaTabelas::instalar(nullptr);
}

void CadastroTabelas::vincular(std::shared_ptr<IRepositorioTabelas> repositorio) {
    m_repositorio = std::move(repositorio);
    m_repositorio->definirIgnorarChecksum(false);
}

std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarNaturezaOcupacao() {
    return m_repositorio->recuperarNaturezaOcupacao();
}
std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarOcupacaoPrincipal() {
    return m_repositorio->recuperarOcupacaoPrincipal();
}
std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarRepresentacoes() {
    return m_repositorio->recuperarRepresentacoes();
}
std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarUFs() { return m_repositorio->recuperarUFs(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarPaises() { return m_repositorio->recuperarPaises(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarDependencias() {
    return m_repositorio->recuperarDependencias();
}
std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarTipoBens() { return m_repositorio->recuperarTipoBens(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarTipoBensAR() {
    return m_repositorio->recuperarTipoBensAR();
}
std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarTipoDivida() {
    return m_repositorio->recuperarTipoDivida();
}
std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarTipoPagamentos() {
    return m_repositorio->recuperarTipoPagamentos();
}
std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarTipoAtividadesRurais() {
    return m_repositorio->recuperarTipoAtividadesRurais();
}
std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarCondicoesExploracao() {
    return m_repositorio->recuperarCondicoesExploracao();
}
std::shared_ptr<IIteratorTabela> CadastroTabelas::recuperarBancos() { return m_repositorio->recuperarBancos(); }

void CadastroTabelas::checarElemento(const ElementoTabela& elemento, IIteratorTabela& iterador) const {
    while (iterador.temProximo()) {
        const auto linha = iterador.proximo();
        if (linha && linha->codigo() == elemento.codigo()) {
            return;
        }
    }
    naoEncontrado();
}

void CadastroTabelas::checarOcupacaoPrincipal(const ElementoTabela& elemento) {
    const auto grupos = recuperarOcupacaoPrincipal();
    while (grupos->temProximo()) {
        const auto grupo = std::dynamic_pointer_cast<const ElementoTabelaComposite>(grupos->proximo());
        if (!grupo) {
            continue;
        }
        // A walk of its own, leaving the group's shared iterator where it was.
        for (const auto& ocupacao : *grupo->subtabela()->lista()) {
            if (ocupacao->codigo() == elemento.codigo()) {
                return;
            }
        }
    }
    naoEncontrado();
}

void CadastroTabelas::checarRepresentacao(const Representacao& representacao, IIteratorTabela& iterador) const {
    checarElemento(representacao, iterador);
}

QString CadastroTabelas::codigoPais(qint64 numero) {
    const QString texto = QString::number(numero);
    return numero < 0 ? texto : texto.rightJustified(3, QLatin1Char('0'));
}

void CadastroTabelas::checarPais(qint64 numero) {
    checarElemento(ElementoTabela(codigoPais(numero)), *recuperarPaises());
}

void CadastroTabelas::checarCodigo(TabelaCodigo tabela, const QString& codigo) {
    const ElementoTabela elemento(codigo);
    switch (tabela) {
    case TabelaCodigo::NaturezaOcupacao:
        checarElemento(elemento, *recuperarNaturezaOcupacao());
        return;
    case TabelaCodigo::OcupacaoPrincipal:
        checarOcupacaoPrincipal(elemento);
        return;
    case TabelaCodigo::UFs:
        checarElemento(elemento, *recuperarUFs());
        return;
    case TabelaCodigo::TipoAtividadesRurais:
        checarElemento(elemento, *recuperarTipoAtividadesRurais());
        return;
    case TabelaCodigo::CondicoesExploracao:
        checarElemento(elemento, *recuperarCondicoesExploracao());
        return;
    case TabelaCodigo::Representacoes:
        checarElemento(elemento, *recuperarRepresentacoes());
        return;
    case TabelaCodigo::TipoBens:
        checarElemento(elemento, *recuperarTipoBens());
        return;
    case TabelaCodigo::TipoDivida:
        checarElemento(elemento, *recuperarTipoDivida());
        return;
    case TabelaCodigo::Paises:
        checarElemento(elemento, *recuperarPaises());
        return;
    }
    naoEncontrado();
}
