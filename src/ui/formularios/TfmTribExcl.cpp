#include "ui/formularios/TfmTribExcl.h"

#include "fachada/FachadaZORB.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TVinculador.h"
#include "ui/formularios/BlocosFicha.h"
#include "ui/formularios/TfmLucrosDependentes.h"
#include "util/Formatador.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmTribExcl::TfmTribExcl(QWidget* parent) : TFichaEntidade(FichaRendTribExclusiva::Nome, parent) {
    setObjectName(Classe);
    auto* principal = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    auto* grade = new QGridLayout(area);
    principal->addWidget(area);
    principal->addStretch();

    const auto campo = [area](const char* nome) {
        auto* edicao = new QLineEdit(area);
        edicao->setObjectName(QString::fromLatin1(nome));
        return edicao;
    };
    lbDecimoTerceiro = novoTotal(area, QStringLiteral("lbDecimoTerceiro"));
    lbGanhoCapital = novoTotal(area, QStringLiteral("lbGanhoCapital"));
    lbMoedaEstrangeiraBens = novoTotal(area, QStringLiteral("lbMoedaEstrangeiraBens"));
    lbMoedaEspecie = novoTotal(area, QStringLiteral("lbMoedaEspecie"));
    lbRendaVariavel = novoTotal(area, QStringLiteral("lbRendaVariavel"));
    edAplicacoes = campo("edAplicacoes");
    edOutros = campo("edOutros");
    edDescricao = campo("edDescricao");
    edDependentes = campo("edDependentes");
    lbTotal = novoTotal(area, QStringLiteral("lbTotal"));

    int linha = 0;
    montarLinhaNumerada(grade, linha++, QStringLiteral("01."), QStringLiteral("Décimo Terceiro Salário"),
                        lbDecimoTerceiro);
    montarLinhaNumerada(grade, linha++, QStringLiteral("02."),
                        QStringLiteral("Ganhos de Capital na Alienação de Bens e/ou Direitos"), lbGanhoCapital);
    montarLinhaNumerada(grade, linha++, QStringLiteral("03."),
                        QStringLiteral("Ganhos de Capital na Alienação de Bens, Direitos e Aplicações Financeiras "
                                       "Adquiridos em Moeda Estrangeira"),
                        lbMoedaEstrangeiraBens);
    montarLinhaNumerada(grade, linha++, QStringLiteral("04."),
                        QStringLiteral("Ganhos de Capital na Alienação de Moeda Estrangeira em Espécie"), lbMoedaEspecie);
    montarLinhaNumerada(grade, linha++, QStringLiteral("05."),
                        QStringLiteral("Ganhos Líquidos em Renda Variável (Bolsas de Valores, de Mercadorias, de "
                                       "Futuros e Assemelhadas)"),
                        lbRendaVariavel);
    montarLinhaNumerada(grade, linha++, QStringLiteral("06."), QStringLiteral("Rendimentos de Aplicações Financeiras"),
                        edAplicacoes);
    montarLinhaNumerada(grade, linha++, QStringLiteral("07."), QStringLiteral("Outros (Especifique)"), edOutros);
    grade->addWidget(edDescricao, linha++, 1);
    btDependentes = montarLinhaJanela(grade, linha, 3, edDependentes, "btDependentes", [this] { editarDependentes(); });
    montarLinhaNumerada(grade, linha++, QStringLiteral("08."),
                        QStringLiteral("Rendimentos Sujeitos à Tributação Exclusiva/Definitiva dos Dependentes"),
                        edDependentes);
    auto* rotuloTotal = new QLabel(QStringLiteral("TOTAL :"), area);
    rotuloTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grade->addWidget(rotuloTotal, linha, 1);
    grade->addWidget(lbTotal, linha, 2);
    grade->setColumnStretch(1, 1);

    using R = RendTribExclusiva;
    TVinculador<R> r(m_campos, [this] { return m_registro.get(); });
    r.moeda(edAplicacoes, &R::rendAplicacoesFinanceiras, &R::setRendAplicacoesFinanceiras);
    r.moeda(edOutros, &R::outros, &R::setOutros);
    // The description is capped by R::TamanhoDescricao.
    r.texto(edDescricao, &R::descricaoOutros, &R::setDescricaoOutros).tamanho(R::TamanhoDescricao);
    // Every line is stored when left, and the total follows.
    m_campos.aoGravar = [this](TVinculo&) {
        salvarRegistro();
        mostrarValores();
    };

    using Campo = FichaRendTribExclusiva::Campo;
    acrescentarCamposPendencia({
        {FichaRendTribExclusiva::Nome, edAplicacoes},
        {Campo::AplicacoesFinanceiras, edAplicacoes},
        {Campo::Outros, edOutros},
        {Campo::ExclusivosDependente, btDependentes},
    });
    posicionarDesconhecidosEm(edAplicacoes);
}

void TfmTribExcl::aoCarregar() {
    // The computed lines are filled before the initial control is set.
    mostrarValores();
    setControleInicial(edAplicacoes);
}

void TfmTribExcl::mostrarValores() {
    // The computed labels are gathered here so they can all be cleared when there is no record.
    TBevelLabel* const carregados[] = {lbDecimoTerceiro, lbGanhoCapital, lbMoedaEstrangeiraBens, lbMoedaEspecie,
                                       lbRendaVariavel, lbTotal};
    if (!m_registro) {
        for (TBevelLabel* rotulo : carregados) {
            rotulo->clear();
        }
        edDependentes->clear();
        return;
    }
    CadastroRendTribExclusiva& cadastro = fachada()->rendTribExclusiva();
    const IdDeclaracao& id = idAtual();
    lbDecimoTerceiro->setText(Formatador::formatarValor(cadastro.decimoTerceiroTitular(id)));
    lbGanhoCapital->setText(Formatador::formatarValor(cadastro.ganhoCapital(id)));
    lbMoedaEstrangeiraBens->setText(Formatador::formatarValor(cadastro.ganhoMoedaEstrangeiraBens(id)));
    lbMoedaEspecie->setText(Formatador::formatarValor(cadastro.ganhoMoedaEstrangeiraEspecie(id)));
    lbRendaVariavel->setText(Formatador::formatarValor(cadastro.rendaVariavel(id)));
    edDependentes->setText(Formatador::formatarValor(cadastro.dependentes(id)));
    lbTotal->setText(Formatador::formatarValor(cadastro.total(id)));
}

void TfmTribExcl::editarDependentes() {
    using R = RendTribExclusiva;
    if (!m_registro || !confirmarCampoAtual()) {
        return;
    }
    // The dependents' thirteenth salary is read from the registry for the current id before the
    // list opens and is passed to it.
    const Moeda decimoTerceiro = fachada()->rendTribExclusiva().decimoTerceiroDependentes(idAtual());
    // Only a confirmed list is saved and shown; a cancelled one changes nothing here.
    if (TfmLucrosDependentes::editar(this, TipoListaDependentes::TributacaoExclusiva, *m_registro,
                                     &R::exclusivosDependente, &R::setExclusivosDependente, decimoTerceiro)) {
        salvarRegistro();
        mostrarValores();
    }
}
