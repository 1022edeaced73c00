/*
 * Builds the dependents form on the list-of-records base. A grid holds the code, name, birth date
 * and CPF of the record shown, and below it sit the two education counts and the deduction total.
 * The record's widgets are bound to the Dependente getters and setters through a TVinculador that
 * reaches the record via registro(). The two counts are bound to the facade for the current
 * declaration id. After either count is stored, aposQuantidade saves the declaration and reruns
 * its education check; preencherTabelas fills the code box, and mostrarTotais shows the deduction.
 */
#include "ui/formularios/TFMDependentes.h"

#include "model/DeclaracaoCompleta.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/campos/TVinculador.h"
#include "ui/formularios/BlocosFicha.h"
#include "util/Formatador.h"
#include "util/TMsgErro.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Starts from the generic item configuration for "dependente" and overrides only the header and
// the code ordering and search captions.
ConfiguracaoLista configuracaoDependentes() {
    ConfiguracaoLista c = ConfiguracaoLista::paraItens(QStringLiteral("dependente"), false);
    c.cabecalho = QStringLiteral("Dados do Dependente n° ");
    // The dependents are walked in the order they were typed; there is no search.
    c.ordemCodigo.clear();
    c.rotuloPesquisaCodigo.clear();
    return c;
}

// Makes a line edit with an object name; the name is read as Latin-1, so the literals passed here
// must be plain ASCII or Latin-1.
QLineEdit* edicao(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

// The buddy makes the & mnemonic in the caption move focus to the field. Word wrap lets the long
// count captions fit beside their narrow fields.
QLabel* rotulo(const QString& texto, QWidget* campo, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    r->setBuddy(campo);
    r->setWordWrap(true);
    return r;
}

} // namespace

TFMDependentes::TFMDependentes(QWidget* parent) : TFichaListaDe(configuracaoDependentes(), parent) {
    setObjectName(Classe);

    // The record.
    QWidget* area = areaRegistro();
    auto* grade = new QGridLayout(area);
    // The code box and its description take row 0, so the name, birth date and CPF follow on rows
    // 1 to 3.
    const BlocoCodigo codigo = montarCodigo(grade, area, 0, 4);
    cbCodigo = codigo.codigo;
    lbDescricaoCodigo = codigo.descricao;
    edNome = edicao(area, "edNome");
    grade->addWidget(rotulo(QStringLiteral("&Nome:"), edNome, area), 1, 0);
    grade->addWidget(edNome, 1, 1, 1, 3);
    edDataNascimento = edicao(area, "edDataNascimento");
    edDataNascimento->setToolTip(
        QStringLiteral("Informe a data de nascimento com dois dígitos para dia , mês e quatro para ano"));
    grade->addWidget(rotulo(QStringLiteral("&Data de Nascimento:"), edDataNascimento, area), 2, 0);
    grade->addWidget(edDataNascimento, 2, 1);
    edCPF = edicao(area, "edCPF");
    grade->addWidget(rotulo(QStringLiteral("&CPF:"), edCPF, area), 3, 0);
    grade->addWidget(edCPF, 3, 1);
    // Spare width goes to column 3 and spare height to row 4, keeping the fields packed at the top
    // left.
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(4, 1);

    // Below the record: the declaration's counts and the deduction.
    QWidget* totais = areaTotais();
    auto* baixo = new QGridLayout(totais);
    baixo->setContentsMargins(0, 0, 0, 0);
    edInstrucaoDependentes = edicao(totais, "edInstrucaoDependentes");
    edInstrucaoDependentes->setFixedWidth(50);
    baixo->addWidget(
        rotulo(QStringLiteral("&Quantidade de dependentes com os quais efetuou despesas com instrução:"),
               edInstrucaoDependentes, totais),
        0, 0);
    // AlignTop keeps the field level with the first line of its wrapped caption rather than
    // centred against it.
    baixo->addWidget(edInstrucaoDependentes, 0, 1, Qt::AlignTop);
    edInstrucaoAlimentandos = edicao(totais, "edInstrucaoAlimentandos");
    edInstrucaoAlimentandos->setFixedWidth(50);
    baixo->addWidget(
        rotulo(QStringLiteral("Quantidade de &Alimentandos com os quais efetuou despesas com instrução, em "
                              "razão de decisão judicial ou acordo homologado judicialmente:"),
               edInstrucaoAlimentandos, totais),
        1, 0);
    baixo->addWidget(edInstrucaoAlimentandos, 1, 1, Qt::AlignTop);
    lbDeducao = new TBevelLabel(totais);
    lbDeducao->setObjectName(QStringLiteral("lbDeducao"));
    lbDeducao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    baixo->addWidget(new QLabel(QStringLiteral("Total de dedução com dependentes:"), totais), 2, 0,
                     Qt::AlignRight);
    baixo->addWidget(lbDeducao, 2, 1);
    // Column 0 takes the spare width, so the captions widen and the fields and the deduction stay
    // at the right edge.
    baixo->setColumnStretch(0, 1);

    // The fields of the record shown.
    TVinculador<Dependente> d(m_campos, [this] { return registro(); });
    d.codigo(cbCodigo, lbDescricaoCodigo, &Dependente::codigo, &Dependente::setCodigo)
        .textoInvalido(FichaDependentes::CodigoInvalido)
        .validar(&Dependente::validarCodigo);
    // The name is bound with a length of 60, vazioSemVerificar and the model's name validator.
    d.texto(edNome, &Dependente::nome, &Dependente::setNome)
        .tamanho(60)
        .vazioSemVerificar()
        .validar(&Dependente::validarNome);
    d.data(edDataNascimento, &Dependente::dataNascimento, &Dependente::setDataNascimento,
           &Dependente::validarDataNascimento);
    d.cpf(edCPF, &Dependente::cpf, &Dependente::setCPF);
    definirPrimeiroCampo(cbCodigo);

    // The counts are the declaration's, through the facade.
    TVinculador<FachadaZORB> f(m_campos, [this] { return fachada().get(); });
    f.inteiro(
         edInstrucaoDependentes, 3,
         [this](const FachadaZORB&) { return fachada()->instrucaoDependentes(idAtual()); },
         [this](FachadaZORB& x, int n) { x.setInstrucaoDependentes(idAtual(), n); })
        .depois([this] { aposQuantidade(); });
    f.inteiro(
         edInstrucaoAlimentandos, 3,
         [this](const FachadaZORB&) { return fachada()->instrucaoAlimentandos(idAtual()); },
         [this](FachadaZORB& x, int n) { x.setInstrucaoAlimentandos(idAtual(), n); })
        .depois([this] { aposQuantidade(); });

    // Maps each FichaDependentes field to its widget, so a pending item can be tied to a control;
    // the two counts are included.
    acrescentarCamposPendencia({
        {FichaDependentes::Campo::Codigo, cbCodigo},
        {FichaDependentes::Campo::NomeDependente, edNome},
        {FichaDependentes::Campo::DataNascimento, edDataNascimento},
        {FichaDependentes::Campo::QuantidadeAlimentandos, edInstrucaoAlimentandos},
        {FichaDependentes::Campo::QuantidadeInstrucao, edInstrucaoDependentes},
    });
}

void TFMDependentes::preencherTabelas() {
    // Unlike mostrarTotais, this dereferences fachada() with no check, so a facade must already be
    // set when the tables are filled.
    cbCodigo->preencher(*fachada()->recuperarTabela(FichaDependentes::TabelaCodigos), 20, 580);
}

void TFMDependentes::mostrarTotais() {
    // Without a facade the deduction label keeps whatever text it had.
    if (!fachada()) {
        return;
    }
    // The dependents registry works out the deduction for the current declaration, and it is shown
    // in the money format.
    lbDeducao->setText(Formatador::formatarValor(fachada()->dependentes().deducaoDependentes(idAtual())));
}

void TFMDependentes::aposQuantidade() {
    // Saving first lets verificarInstrucao see the count just stored.
    salvarDeclaracao();
    // Only a complete declaration has the education check; any other kind of declaration returns
    // here without a check.
    const auto completa = std::dynamic_pointer_cast<DeclaracaoCompleta>(declaracao());
    if (!completa) {
        return;
    }
    ListaPendencias lista;
    completa->verificarInstrucao(lista);
    // Only pending items marked erro are shown, each as its own warning; the others are dropped.
    for (const Pendencia& p : lista) {
        if (p.erro) {
            TMsgErro::MostrarAviso(p.mensagem);
        }
    }
}
