#include "ui/formularios/TfmRendimentoIsento.h"

#include "fachada/FachadaZORB.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TVinculador.h"
#include "ui/formularios/BlocosFicha.h"
#include "ui/formularios/TfmLucrosDependentes.h"
#include "ui/formularios/TfrAvisoIsentosGanhos.h"
#include "util/Formatador.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmRendimentoIsento::TfmRendimentoIsento(QWidget* parent) : TFichaEntidade(FichaRendIsentos::Nome, parent) {
    setObjectName(Classe);
    auto* principal = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    auto* grade = new QGridLayout(area);
    principal->addWidget(area);
    principal->addStretch();

    // Each edit is parented to the inner area and gets an object name that can be looked up later.
    const auto campo = [area](const char* nome) {
        auto* edicao = new QLineEdit(area);
        edicao->setObjectName(QString::fromLatin1(nome));
        return edicao;
    };
    edIndenizacao = campo("edIndenizacao");
    edGanhosCapital = campo("edGanhosCapital");
    edLucros = campo("edLucros");
    lbRural = novoTotal(area, QStringLiteral("lbRural"));
    edAposentadoria = campo("edAposentadoria");
    edPeculio = campo("edPeculio");
    edPensao = campo("edPensao");
    edPoupanca = campo("edPoupanca");
    edPatrimonio = campo("edPatrimonio");
    edOutros = campo("edOutros");
    edDescricao = campo("edDescricao");
    edDependentes = campo("edDependentes");
    lbTotal = novoTotal(area, QStringLiteral("lbTotal"));

    using Campo = FichaRendIsentos::Campo;
    int linha = 0;
    montarLinhaNumerada(grade, linha++, QStringLiteral("01."), Campo::Indenizacao, edIndenizacao);
    btGanhosCapital = montarLinhaJanela(grade, linha, 3, edGanhosCapital, "btGanhosCapital",
                                        [this] { editarGanhosCapital(); });
    montarLinhaNumerada(grade, linha++, QStringLiteral("02."),
                        QStringLiteral("Lucro na Alienação de Bens e/ou Direitos de Pequeno Valor ou do Único Imóvel e "
                                       "Redução do Ganho de Capital"),
                        edGanhosCapital);
    montarLinhaNumerada(grade, linha++, QStringLiteral("03."), Campo::Lucros, edLucros);
    montarLinhaNumerada(grade, linha++, QStringLiteral("04."),
                        QStringLiteral("Parcela  Isenta Correspondente à Atividade Rural"), lbRural);
    montarLinhaNumerada(grade, linha++, QStringLiteral("05."),
                        QStringLiteral("Parcela  Isenta de Proventos de Aposentadoria, Reserva Remu-\n"
                                       "nerada, Reforma e Pensão de Declarante com 65 anos ou mais"),
                        edAposentadoria);
    montarLinhaNumerada(grade, linha++, QStringLiteral("06."), Campo::Peculio, edPeculio);
    montarLinhaNumerada(grade, linha++, QStringLiteral("07."), Campo::Pensao, edPensao);
    montarLinhaNumerada(grade, linha++, QStringLiteral("08."), Campo::Poupanca, edPoupanca);
    montarLinhaNumerada(grade, linha++, QStringLiteral("09."), Campo::Patrimonio, edPatrimonio);
    montarLinhaNumerada(grade, linha++, QStringLiteral("10."), QStringLiteral("Outros (Especifique)"), edOutros);
    grade->addWidget(edDescricao, linha++, 1);
    btDependentes = montarLinhaJanela(grade, linha, 3, edDependentes, "btDependentes", [this] { editarDependentes(); });
    montarLinhaNumerada(grade, linha++, QStringLiteral("11."),
                        QStringLiteral("Rendimentos Isentos e Não-Trib. dos Dependentes"), edDependentes);
    auto* rotuloTotal = new QLabel(QStringLiteral("TOTAL"), area);
    rotuloTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grade->addWidget(rotuloTotal, linha, 1);
    grade->addWidget(lbTotal, linha, 2);
    grade->setColumnStretch(1, 1);

    using R = RendIsentosNaoTributaveis;
    TVinculador<R> r(m_campos, [this] { return m_registro.get(); });
    r.moeda(edIndenizacao, &R::isentoIndenizacao, &R::setIsentoIndenizacao);
    r.moeda(edLucros, &R::isentoLucros, &R::setIsentoLucros);
    r.moeda(edAposentadoria, &R::isentoAposentadoria, &R::setIsentoAposentadoria);
    r.moeda(edPeculio, &R::isentoPeculio, &R::setIsentoPeculio);
    r.moeda(edPensao, &R::isentoPensao, &R::setIsentoPensao);
    r.moeda(edPoupanca, &R::isentoPoupanca, &R::setIsentoPoupanca);
    r.moeda(edPatrimonio, &R::isentoPatrimonio, &R::setIsentoPatrimonio);
    r.moeda(edOutros, &R::isentoOutros, &R::setIsentoOutros);
    // The description is bound as text and capped by R::TamanhoDescricao.
    r.texto(edDescricao, &R::isentoDescricao, &R::setIsentoDescricao).tamanho(R::TamanhoDescricao);
    // Every line is stored when left, and the total follows.
    m_campos.aoGravar = [this](TVinculo&) {
        salvarRegistro();
        mostrarValores();
    };

    // Pendencies of fields edited in a window are tied to the button that opens it: all four
    // capital-gain warnings go to btGanhosCapital, and the dependents' field goes to
    // btDependentes.
    acrescentarCamposPendencia({
        {Campo::Lucros, edLucros},
        {Campo::Indenizacao, edIndenizacao},
        {Campo::Aposentadoria, edAposentadoria},
        {Campo::Peculio, edPeculio},
        {Campo::Pensao, edPensao},
        {Campo::Poupanca, edPoupanca},
        {Campo::Patrimonio, edPatrimonio},
        {Campo::Outros, edOutros},
        {Campo::AvisoUnico, btGanhosCapital},
        {Campo::AvisoMoeda, btGanhosCapital},
        {Campo::AvisoPequeno, btGanhosCapital},
        {Campo::AvisoOutros, btGanhosCapital},
        {Campo::IsentosDependente, btDependentes},
    });
    posicionarDesconhecidosEm(edIndenizacao);
}

void TfmRendimentoIsento::aoCarregar() {
    // The computed lines are filled before the initial control is set.
    mostrarValores();
    setControleInicial(edIndenizacao);
}

void TfmRendimentoIsento::mostrarValores() {
    // With no record, only the computed lines and labels are cleared here.
    if (!m_registro) {
        for (QLineEdit* linha : {edGanhosCapital, edDependentes}) {
            linha->clear();
        }
        lbRural->clear();
        lbTotal->clear();
        return;
    }
    // The computed values come from the registry by the current declaration id, not from the
    // record fields.
    CadastroRendIsentosNaoTributaveis& cadastro = fachada()->rendIsentos();
    const IdDeclaracao& id = idAtual();
    edGanhosCapital->setText(Formatador::formatarValor(cadastro.ganhosCapital(id)));
    lbRural->setText(Formatador::formatarValor(cadastro.parcelaIsentaRural(id)));
    edDependentes->setText(Formatador::formatarValor(cadastro.rendimentosDependentes(id)));
    lbTotal->setText(Formatador::formatarValor(cadastro.total(id)));
}

void TfmRendimentoIsento::editarGanhosCapital() {
    // If the current field fails confirmation, or there is no record, the window does not open.
    if (!m_registro || !confirmarCampoAtual()) {
        return;
    }
    // Saved before, so the window and the carried-over gains work from the stored record, and
    // saved again after, so what the window wrote into *m_registro is kept.
    salvarRegistro();
    TfrAvisoIsentosGanhos::editar(this, *m_registro, fachada()->rendIsentos().ganhosCapitalTransportados(idAtual()));
    salvarRegistro();
    mostrarValores();
}

void TfmRendimentoIsento::editarDependentes() {
    using R = RendIsentosNaoTributaveis;
    if (!m_registro || !confirmarCampoAtual()) {
        return;
    }
    // The list works on the per-dependent getter and setter. Only a confirmed list is saved and
    // shown; a cancelled one changes nothing here.
    if (TfmLucrosDependentes::editar(this, TipoListaDependentes::Isentos, *m_registro, &R::lucroIsentoDependente,
                                     &R::setLucroIsentoDependente)) {
        salvarRegistro();
        mostrarValores();
    }
}
