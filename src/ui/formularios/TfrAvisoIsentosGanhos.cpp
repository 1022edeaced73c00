#include "ui/formularios/TfrAvisoIsentosGanhos.h"

#include "ui/calculadora/TfrmCalculadora.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TVinculador.h"
#include "ui/dialogos/BotoesIndisponiveis.h"
#include "ui/formularios/BlocosFicha.h"
#include "util/Excecoes.h"
#include "util/Formatador.h"
#include "util/TMsgErro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

const QString TfrAvisoIsentosGanhos::Titulo =
    QStringLiteral("Rendimentos Isentos/Não-tributáveis de Ganhos de Capital");
const QString TfrAvisoIsentosGanhos::RotuloTotal = QStringLiteral("Total a ser transportado para a linha 02");

TfrAvisoIsentosGanhos::TfrAvisoIsentosGanhos(RendIsentosNaoTributaveis& registro, const GanhosIsentos& transportados,
                                             QWidget* pai)
    : QDialog(pai), m_registro(registro), m_transportados(transportados), m_campos(this) {
    setObjectName(QStringLiteral("TfrAvisoIsentosGanhos"));
    setWindowTitle(Titulo);
    setModal(true);

    auto* explicacao = new QLabel(
        QStringLiteral("Na coluna \"Informados pelo Contribuinte\", informe os ganhos de capital isentos se você "
                       "estiver dispensado de preencher o Demonstrativo da Apuração dos Ganhos de Capital. A coluna "
                       "\"Transportados pelo Programa\" traz os valores isentos dos Demonstrativos de Ganhos de "
                       "Capital, transportados pelo programa."),
        this);
    explicacao->setObjectName(QStringLiteral("lbExplicacao"));
    explicacao->setWordWrap(true);

    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Informados pelo Contribuinte"), this), 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Transportados pelo Programa"), this), 0, 2);
    const auto linha = [&](int numero, const QString& legenda, const char* campo, const char* transportado,
                           Moeda valorTransportado) {
        auto* rotulo = new QLabel(legenda, this);
        auto* edicao = new QLineEdit(this);
        edicao->setObjectName(QString::fromLatin1(campo));
        rotulo->setBuddy(edicao);
        auto* bevel = novoTotal(this, QString::fromLatin1(transportado));
        bevel->setText(Formatador::formatarValor(valorTransportado));
        grade->addWidget(rotulo, numero, 0);
        grade->addWidget(edicao, numero, 1);
        grade->addWidget(bevel, numero, 2);
        return std::pair{edicao, bevel};
    };
    std::tie(edPequeno, lbPequeno) =
        linha(1, QStringLiteral("A) Bens de pequeno valor"), "edPequeno", "lbPequeno", transportados.pequenoValor);
    std::tie(edUnico, lbUnico) =
        linha(2, QStringLiteral("B) Único imóvel"), "edUnico", "lbUnico", transportados.unicoImovel);
    std::tie(edOutros, lbOutros) = linha(3, QStringLiteral("C) Outros bens imóveis (valor da redução)"), "edOutros",
                                         "lbOutros", transportados.outrosImoveis);
    std::tie(edMoeda, lbMoeda) = linha(4, QStringLiteral("D) Moeda estrangeira em espécie"), "edMoeda", "lbMoeda",
                                       transportados.moedaEspecie);
    lbTotalInformado = novoTotal(this, QStringLiteral("lbTotalInformado"));
    lbTotalTransportado = novoTotal(this, QStringLiteral("lbTotalTransportado"));
    grade->addWidget(new QLabel(QStringLiteral("TOTAIS"), this), 5, 0);
    grade->addWidget(lbTotalInformado, 5, 1);
    grade->addWidget(lbTotalTransportado, 5, 2);
    lbTotal = novoTotal(this, QStringLiteral("lbTotal"));
    grade->addWidget(new QLabel(RotuloTotal, this), 6, 0, 1, 2);
    grade->addWidget(lbTotal, 6, 2);
    grade->setColumnStretch(0, 1);

    btCalculadora = new QPushButton(QStringLiteral("Calculadora"), this);
    btCalculadora->setObjectName(QStringLiteral("btCalculadora"));
    btCalculadora->setAutoDefault(false);
    connect(btCalculadora, &QPushButton::clicked, this, [this] { TfrmCalculadora::exibir(this); });
    btOk = new QPushButton(QStringLiteral("&OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btAjuda = botaoIndisponivel(QStringLiteral("&Ajuda"), Indisponivel::Ajuda, this);
    btAjuda->setObjectName(QStringLiteral("btAjuda"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btCalculadora);
    botoes->addStretch(1);
    botoes->addWidget(btOk);
    botoes->addWidget(btAjuda);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explicacao);
    layout->addLayout(grade);
    layout->addSpacing(8);
    layout->addLayout(botoes);

    setTabOrder(edPequeno, edUnico);
    setTabOrder(edUnico, edOutros);
    setTabOrder(edOutros, edMoeda);
    setTabOrder(edMoeda, btOk);

    using R = RendIsentosNaoTributaveis;
    TVinculador<R> r(m_campos, [this] { return &m_registro; });
    r.moeda(edPequeno, &R::avisoPequeno, &R::setAvisoPequeno);
    r.moeda(edUnico, &R::avisoUnico, &R::setAvisoUnico);
    r.moeda(edOutros, &R::avisoOutros, &R::setAvisoOutros);
    r.moeda(edMoeda, &R::avisoMoeda, &R::setAvisoMoeda);
    m_campos.aoGravar = [this](TVinculo&) { mostrarTotais(); };
    connect(btOk, &QPushButton::clicked, this, &TfrAvisoIsentosGanhos::confirmar);

    m_campos.carregar();
    mostrarTotais();
    edPequeno->setFocus();
}

Moeda TfrAvisoIsentosGanhos::total() const {
    return static_cast<Moeda>(static_cast<long double>(m_registro.ganhosInformados().total()) +
                              m_transportados.total());
}

void TfrAvisoIsentosGanhos::mostrarTotais() {
    lbTotalInformado->setText(Formatador::formatarValor(m_registro.ganhosInformados().total()));
    lbTotalTransportado->setText(Formatador::formatarValor(m_transportados.total()));
    lbTotal->setText(Formatador::formatarValor(total()));
}

void TfrAvisoIsentosGanhos::confirmar() {
    if (m_campos.confirmarFoco()) {
        accept();
    }
}

void TfrAvisoIsentosGanhos::reject() {
    if (m_campos.confirmarFoco()) {
        QDialog::reject();
    }
}

Moeda TfrAvisoIsentosGanhos::editar(QWidget* pai, RendIsentosNaoTributaveis& registro,
                                   const GanhosIsentos& transportados) {
    QPointer<TfrAvisoIsentosGanhos> janela = new TfrAvisoIsentosGanhos(registro, transportados, pai);
    try {
        janela->exec();
    } catch (const Excecao& e) {
        TMsgErro::MostrarErro(e.mensagem());
    }
    delete janela.data();
    return static_cast<Moeda>(static_cast<long double>(registro.ganhosInformados().total()) + transportados.total());
}
