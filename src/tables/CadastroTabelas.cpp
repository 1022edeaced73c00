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
    const auto grupos = recuperarTabela(TabelaCodigo::OcupacaoPrincipal);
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

ElementoTabela CadastroTabelas::elementoDoCodigo(TabelaCodigo tabela, const QString& codigo) {
    if (codigo.isEmpty()) {
        return ElementoTabela();
    }
    const auto linhas = recuperarTabela(tabela)->lista();
    for (const auto& linha : *linhas) {
        if (tabela != TabelaCodigo::OcupacaoPrincipal) {
            if (linha && linha->codigo() == codigo) {
                return ElementoTabela(codigo, linha->descricao());
            }
            continue;
        }
        // The main occupations are the second level of their groups.
        if (const auto grupo = std::dynamic_pointer_cast<const ElementoTabelaComposite>(linha)) {
            for (const auto& ocupacao : *grupo->subtabela()->lista()) {
                if (ocupacao->codigo() == codigo) {
                    return ElementoTabela(codigo, ocupacao->descricao());
                }
            }
        }
    }
    return ElementoTabela(codigo);
}

QString CadastroTabelas::codigoPais(qint64 numero) {
    const QString texto = QString::number(numero);
    return numero < 0 ? texto : texto.rightJustified(3, QLatin1Char('0'));
}

void CadastroTabelas::checarPais(qint64 numero) {
    checarElemento(ElementoTabela(codigoPais(numero)), *recuperarTabela(TabelaCodigo::Paises));
}

void CadastroTabelas::checarCodigo(TabelaCodigo tabela, const QString& codigo) {
    const ElementoTabela elemento(codigo);
    if (tabela == TabelaCodigo::OcupacaoPrincipal) {
        checarOcupacaoPrincipal(elemento);
    } else {
        checarElemento(elemento, *recuperarTabela(tabela));
    }
}
