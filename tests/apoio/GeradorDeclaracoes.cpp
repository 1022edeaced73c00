#include "apoio/GeradorDeclaracoes.h"

#include "apoio/Identidades.h"

#include "fachada/FabricaZORB.h"
#include "fachada/FachadaZORB.h"
#include "model/Bem.h"
#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "tables/ElementoTabelaComposite.h"
#include "util/Excecoes.h"
#include "util/Validador.h"
#include "model/Dependente.h"
#include "model/Pagamento.h"
#include "model/RendPJ.h"
#include "model/Divida.h"
#include "model/Ordenacao.h"
#include "store/FabricasXML.h"
#include "store/FerramentasXML.h"
#include "store/RepositorioZORBXML.h"
#include "util/TIni.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <array>
#include <stdexcept>

namespace {

QString& pastaDaFachada() {
    static QString pasta;
    return pasta;
}

// Kinds of assets and debts of the shipped tables, and descriptions of the length people write.
constexpr std::array<const char*, 8> kCodigosBens = {"11", "12", "13", "21", "31", "45", "61", "69"};
constexpr std::array<const char*, 4> kCodigosDividas = {"11", "12", "13", "14"};

} // namespace

namespace GeradorDeclaracoes {

QString cpf(int numero) {
    QString base = QString::number(100000000 + numero % 800000000).left(9);
    int digitos[11];
    for (int i = 0; i < 9; ++i) {
        digitos[i] = base[i].digitValue();
    }
    for (int posicao = 9; posicao < 11; ++posicao) {
        int soma = 0;
        for (int i = 0; i < posicao; ++i) {
            soma += digitos[i] * (posicao + 1 - i);
        }
        const int resto = soma * 10 % 11;
        digitos[posicao] = resto == 10 ? 0 : resto;
        base.append(QChar(u'0' + digitos[posicao]));
    }
    return base;
}

FachadaZORB& fachadaEm(const QString& pasta) {
    if (pastaDaFachada() != pasta) {
        FabricaZORB::descartarFachada();
        TIni::definirPastaInicio(pasta);
        pastaDaFachada() = pasta;
    }
    return *FabricaZORB::obterFachada();
}

IdDeclaracao identidade(int numero) {
    return apoio::identidade(cpf(numero), QStringLiteral("CONTRIBUINTE NÚMERO %1 DA SILVA").arg(numero));
}

QString tituloValido() {
    for (int sufixo = 0; sufixo < 100; ++sufixo) {
        const QString titulo = QStringLiteral("10234567801") + QStringLiteral("%1").arg(sufixo, 2, 10, QChar(u'0'));
        try {
            Validador::verificarTituloEleitor(titulo);
            return titulo;
        } catch (const EInvalido&) {
        }
    }
    return QString();
}

void preencherSemPendencias(FachadaZORB& f, IdDeclaracao& id, const QString& titulo) {
    id.setRetificadora(RespostaSN::Nao);
    const auto declaracao = f.recuperarDeclaracao(id);
    declaracao->setDeclaracaoConjunta(RespostaSN::Nao);
    declaracao->setMudancaEndereco(RespostaSN::Nao);

    const auto contribuinte = f.contribuintes().recuperar(id);
    contribuinte->setTituloEleitoral(titulo);
    contribuinte->setDataNascimento(QDate(1960, 5, 17));
    const auto naturezas = f.recuperarTabela(TabelaCodigo::NaturezaOcupacao);
    while (naturezas->temProximo()) {
        const auto natureza = naturezas->proximo();
        if (natureza->codigo() != Contribuinte::NaturezaEspolio) {
            contribuinte->setNaturezaOcupacao(*natureza);
            break;
        }
    }
    const auto grupo = std::dynamic_pointer_cast<const ElementoTabelaComposite>(
        f.recuperarTabela(TabelaCodigo::OcupacaoPrincipal)->proximo());
    if (!grupo) {
        throw std::logic_error("sem grupos de ocupação");
    }
    contribuinte->setOcupacaoPrincipal(*grupo->subtabela()->lista()->front());
    const auto ufs = f.recuperarTabela(TabelaCodigo::UFs);
    while (ufs->temProximo()) {
        const auto uf = ufs->proximo();
        if (uf->codigo() == u"SP") {
            contribuinte->endereco().setUF(*uf);
        }
    }
    contribuinte->endereco().setLogradouro(QStringLiteral("Rua das Flores"));
    contribuinte->endereco().setCidade(QStringLiteral("São Paulo"));
    contribuinte->endereco().setCEP(QStringLiteral("01310100"));
    f.contribuintes().salvar(id);
    f.salvarDeclaracao(id);
    f.fecharDeclaracao();
}

void preencherContribuinte(Contribuinte& contribuinte) {
    contribuinte.setTituloEleitoral(QStringLiteral("0123456789012"));
    contribuinte.setDataNascimento(QDate(1960, 5, 17));
    contribuinte.endereco().setLogradouro(QStringLiteral("Rua das Flores"));
    contribuinte.endereco().setCidade(QStringLiteral("São Paulo"));
    contribuinte.endereco().setCEP(QStringLiteral("01310100"));
}

namespace {

void gerarRendimentos(FachadaZORB& f, const IdDeclaracao& id, int rendimentos) {
    const auto incluir = [&](auto& lista, int quantidade, bool dependente) {
        lista.recuperar(id, Ordenacao::Arquivo);
        for (int i = 0; i < quantidade; ++i) {
            auto r = std::make_shared<RendPJ>();
            r->setCGCCPF(QStringLiteral("11222333000181"));
            r->setNomeFontePagadora(QStringLiteral("Empresa Exemplo %1 Comércio e Serviços Ltda.").arg(i + 1));
            r->setRedimentoPJ(25000.0 + 10.5 * (i % 997));
            r->setImpostoRetidoFonte(1200.25 + (i % 13));
            r->setDecimoTerceiro(2000.0 + (i % 7));
            r->setPrevidenciaOficial(900.0 + 0.01 * (i % 100));
            if (dependente) {
                r->setEhDependente(true);
                r->setCpfBeneficiario(cpf(5000 + i % 3));
            }
            lista.incluir(id, r);
        }
        lista.salvar(id);
    };
    incluir(f.rendPJ().titular(), rendimentos, false);
    incluir(f.rendPJ().dependentes(), rendimentos / 4, true);
    if (rendimentos == 0) {
        return;
    }
    for (const auto& mes : *f.rendPF().recuperar(id, Ordenacao::Arquivo)) {
        mes->setRendPF(1000.0 * mes->mes());
        mes->setDeducaoDependentes(212);
        mes->setCarneLeao(10.5 * mes->mes());
    }
    f.rendPF().atualizar(id);
    f.rendPF().salvar(id);
    f.dependentes().recuperar(id, Ordenacao::Arquivo);
    for (int i = 0; i < 2; ++i) {
        auto d = std::make_shared<Dependente>();
        d->setCodigo(QStringLiteral("21"));
        d->setCPF(cpf(5000 + i));
        d->setNome(QStringLiteral("Filho Exemplo %1 da Silva").arg(QChar(u'A' + i)));
        d->setDataNascimento(QDate(2000 + i, 5, 10));
        f.dependentes().incluir(id, d);
    }
    f.dependentes().salvar(id);
}

} // namespace

IdDeclaracao gerar(FachadaZORB& f, int numero, int bens, int dividas, int rendimentos) {
    const IdDeclaracao id = identidade(numero);
    f.recuperarDeclaracao(id);
    f.salvarDeclaracao(id);

    auto contribuinte = f.contribuintes().recuperar(id);
    preencherContribuinte(*contribuinte);
    contribuinte->endereco().setNumero(QString::number(numero));
    f.contribuintes().salvar(id);

    // Each ficha is loaded first, as its form does, so that a declaration without items saves too.
    f.bens().recuperar(id, Ordenacao::Arquivo);
    for (int i = 0; i < bens; ++i) {
        auto bem = std::make_shared<Bem>();
        bem->setCodigo(QString::fromLatin1(kCodigosBens[static_cast<std::size_t>(i) % kCodigosBens.size()]));
        bem->setDiscriminacao(
            QStringLiteral("Imóvel residencial na Rua José Bonifácio, %1, adquirido em %2 de "
                           "fulano de tal, CPF 111.111.111-11, por R$ %3,00")
                .arg(i + 1)
                .arg(1990 + i % 12)
                .arg(10000 + i));
        bem->setValorAnoAnterior(1000.0 * (i % 997) + 0.25 * (i % 4));
        bem->setValorAnoAtual(1050.5 * (i % 991) + 0.01 * (i % 100));
        f.bens().incluir(id, bem);
    }
    f.bens().salvar(id);

    f.dividas().recuperar(id, Ordenacao::Arquivo);
    for (int i = 0; i < dividas; ++i) {
        auto divida = std::make_shared<Divida>();
        divida->setCodigo(
            QString::fromLatin1(kCodigosDividas[static_cast<std::size_t>(i) % kCodigosDividas.size()]));
        divida->setDiscriminacao(
            QStringLiteral("Empréstimo número %1 do Banco Exemplo S.A., CNPJ 00.000.000/0001-91").arg(i + 1));
        divida->setValorAnoAnterior(500.0 * (i % 1013));
        divida->setValorAnoAtual(450.75 * (i % 1009));
        f.dividas().incluir(id, divida);
    }
    f.dividas().salvar(id);
    gerarRendimentos(f, id, rendimentos);
    f.fecharDeclaracao();
    return id;
}

IdDeclaracao gerarCheia(FachadaZORB& f, int numero, int n) {
    const IdDeclaracao id = gerar(f, numero, n, n, n);
    f.recuperarDeclaracao(id);
    f.dependentes().recuperar(id, Ordenacao::Arquivo);
    for (int i = 0; i < n; ++i) {
        auto d = std::make_shared<Dependente>();
        d->setCodigo(QStringLiteral("21"));
        d->setCPF(cpf(6000 + i));
        d->setNome(QStringLiteral("Dependente Exemplo %1 da Silva").arg(i + 1));
        d->setDataNascimento(QDate(1990 + i % 12, 1 + i % 12, 1 + i % 28));
        f.dependentes().incluir(id, d);
    }
    f.dependentes().salvar(id);
    f.pagamentos().recuperar(id, Ordenacao::Arquivo);
    for (int i = 0; i < n; ++i) {
        auto p = std::make_shared<Pagamento>();
        p->setCodigo(QStringLiteral("%1").arg(1 + i % 10, 2, 10, QLatin1Char('0')));
        p->setNome(QStringLiteral("Beneficiário Exemplo %1").arg(i + 1));
        p->setNIBeneficiario(QStringLiteral("11222333000181"));
        p->setValorPago(150.0 + 0.5 * (i % 101));
        p->setValorDedutivel(i % 5 == 0 ? 10.0 : 0.0);
        f.pagamentos().incluir(id, p);
    }
    f.pagamentos().salvar(id);
    f.fecharDeclaracao();
    return id;
}

IdDeclaracao criar(FachadaZORB& f, int numero) {
    const IdDeclaracao id = identidade(numero);
    f.recuperarDeclaracao(id);
    f.salvarDeclaracao(id);
    f.fecharDeclaracao();
    return id;
}

void copiar(const QString& pastaDados, const IdDeclaracao& modelo, int numero) {
    const IdDeclaracao id = identidade(numero);
    const QString origem = pastaDados + u'/' + modelo.identificador() + u'/';
    const QString destino = pastaDados + u'/' + id.identificador() + u'/';
    if (!QDir().mkpath(destino)) {
        throw std::runtime_error("cannot create a declaration folder");
    }
    struct Arquivo {
        const char* prefixo;
        const char* raiz;
    };
    for (const Arquivo& a :
         {Arquivo{"DEC", "Declaracao"}, Arquivo{"GC", "GanhosCapital"}, Arquivo{"VC", "VariacaoCambial"}}) {
        const QString prefixo = QString::fromLatin1(a.prefixo);
        const QString de = origem + prefixo + modelo.identificador() + QStringLiteral(".xml");
        const QString para = destino + prefixo + id.identificador() + QStringLiteral(".xml");
        pugi::xml_document documento;
        if (!FerramentasXML::carregar(documento, de, a.raiz).ok()) {
            throw std::runtime_error("cannot read the model declaration");
        }
        if (prefixo == QStringLiteral("DEC")) {
            pugi::xml_node raiz = documento.document_element();
            const pugi::xml_node antiga = FerramentasXML::filho(raiz, "IdDeclaracao");
            FabricasXML::idDeclaracao().escrever(id, raiz, RepositorioZORBXML::EspacoNomes, antiga);
            raiz.remove_child(antiga);
        }
        QFile arquivo(para);
        const QByteArray bytes = FerramentasXML::serializar(documento);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size()) {
            throw std::runtime_error("cannot write a declaration copy");
        }
    }
}

} // namespace GeradorDeclaracoes
