/*
 * Builds the simplified-model ficha of income on which tax was paid, as eight labelled amount
 * fields. Six of them are bound to the record and stored each time they are left. The two
 * dependents' lines instead show totals of lists that are edited through their buttons in
 * TfmLucrosDependentes. The help context follows the focused line.
 */
#include "ui/formularios/TfmRendImpPago.h"

#include "fachada/FachadaZORB.h"
#include "ui/campos/TVinculador.h"
#include "ui/formularios/BlocosFicha.h"
#include "ui/formularios/TfmLucrosDependentes.h"
#include "util/Formatador.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One line of the table: its caption, the help context given to its field, and the field's object
// name.
struct Linha {
    const char16_t* legenda;
    int contextoAjuda;
    const char* nome;
};

// The eight lines in order, with the help context of each.
const Linha kLinhas[] = {
    {u"01.Total dos Rendimentos Tributáveis Recebidos de \n   Pessoa Física/Exterior", 8002, "edRendTribPF"},
    {u"02. Carnê-leão e Imposto Complementar (Mensalão)", 4009, "edImpComplementar"},
    {u"03. Rendimentos Isentos e Não-Tributáveis do Titular", 8007, "edIsentosTitular"},
    {u"04. Rendimentos Isentos e Não-Tributáveis dos\n Dependentes", 8008, "edIsentosDependentes"},
    {u"05. 13º Salário Recebido pelo Titular (Rendimento\nSujeito à Tributação Exclusiva/Definitiva)", 8012,
     "edDecimoTerceiroTitular"},
    {u"06. Rendimentos Sujeitos à Tributação Exclusiva/\nDefinitiva do Titular exceto 13º salário", 8011,
     "edExclusivosTitular"},
    {u"07. 13º Salário Recebido pelos Dependentes (Rend.\nSujeito à Tributação Exclusiva/Definitiva)", 8009,
     "edDecimoTerceiroDependentes"},
    {u"08. Rendimentos Sujeitos à Tributação Exclusiva/\nDefinitiva dos Dependentes exceto 13º salário", 8010,
     "edExclusivosDependentes"},
};

} // namespace

TfmRendImpPago::TfmRendImpPago(QWidget* parent) : TFichaEntidade(FichaRendImpostoPago::Nome, parent) {
    setObjectName(Classe);
    auto* principal = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    auto* grade = new QGridLayout(area);
    principal->addWidget(area);
    principal->addStretch();
    // The fields are filled in table order, so index i matches kLinhas[i] in the member
    // assignments below.
    QLineEdit* campos[std::size(kLinhas)] = {};
    for (std::size_t i = 0; i < std::size(kLinhas); ++i) {
        auto* rotulo = new QLabel(QString::fromUtf16(kLinhas[i].legenda), area);
        auto* campo = new QLineEdit(area);
        campo->setObjectName(QString::fromLatin1(kLinhas[i].nome));
        // The context is stored as a dynamic property, which contextoAjuda reads from the focused
        // widget.
        campo->setProperty("contextoAjuda", kLinhas[i].contextoAjuda);
        rotulo->setBuddy(campo);
        grade->addWidget(rotulo, static_cast<int>(i), 0);
        grade->addWidget(campo, static_cast<int>(i), 1);
        campos[i] = campo;
    }
    edRendTribPF = campos[0];
    edImpComplementar = campos[1];
    edIsentosTitular = campos[2];
    edIsentosDependentes = campos[3];
    edDecimoTerceiroTitular = campos[4];
    edExclusivosTitular = campos[5];
    edDecimoTerceiroDependentes = campos[6];
    edExclusivosDependentes = campos[7];
    // The fourth and eighth lines get buttons and no binding. Their fields are filled only by
    // mostrarTotaisDependentes.
    btIsentosDependentes = montarLinhaJanela(grade, 3, 2, edIsentosDependentes, "btIsentosDependentes",
                                             [this] { editarIsentosDependentes(); });
    btExclusivosDependentes = montarLinhaJanela(grade, 7, 2, edExclusivosDependentes, "btExclusivosDependentes",
                                                [this] { editarExclusivosDependentes(); });
    grade->setColumnStretch(0, 1);

    using R = RendImpostoPago;
    // m_registro is read on each access, so the bindings follow the record that is currently
    // loaded.
    TVinculador<R> r(m_campos, [this] { return m_registro.get(); });
    r.moeda(edRendTribPF, &R::rendTribPFImpPago, &R::setRendTribPFImpPago);
    r.moeda(edImpComplementar, &R::impComplementarPFImpPago, &R::setImpComplementarPFImpPago);
    r.moeda(edIsentosTitular, &R::rendTribIsenNTribPFImpPago, &R::setRendTribIsenNTribPFImpPago);
    r.moeda(edDecimoTerceiroTitular, &R::rendTribExcl13Titular, &R::setRendTribExcl13Titular);
    r.moeda(edExclusivosTitular, &R::rendTribExclPFImpPago, &R::setRendTribExclPFImpPago);
    r.moeda(edDecimoTerceiroDependentes, &R::rendTribExcl13Dependentes, &R::setRendTribExcl13Dependentes);
    // Every line is stored when left.
    m_campos.aoGravar = [this](TVinculo&) { salvarRegistro(); };

    using Campo = FichaRendImpostoPago::Campo;
    // The dependents' issues point at the buttons, since the lists are only reachable through
    // them.
    acrescentarCamposPendencia({
        {Campo::Totais, edRendTribPF},
        {Campo::DecimoTerceiro, edDecimoTerceiroDependentes},
        {Campo::IsentosDependente, btIsentosDependentes},
        {Campo::ExclusivosDependente, btExclusivosDependentes},
    });
}

// The walk goes up from the focused widget and stops at the ficha itself. The first property found
// wins: with focus in edImpComplementar it returns 4009. Focus on a widget without one, or
// nowhere, gives 8002.
int TfmRendImpPago::contextoAjuda() const {
    for (const QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
        if (w == this) {
            break;
        }
        if (const QVariant contexto = w->property("contextoAjuda"); contexto.isValid()) {
            return contexto.toInt();
        }
    }
    return 8002;
}

// The dependents' totals have no binding, so they are written here whenever a record is loaded.
void TfmRendImpPago::aoCarregar() {
    mostrarTotaisDependentes();
    setControleInicial(edRendTribPF);
}

// Without a record, both fields are emptied. The exempt total comes from the record, while the
// exclusive total is summed from the list.
void TfmRendImpPago::mostrarTotaisDependentes() {
    edIsentosDependentes->setText(m_registro ? Formatador::formatarValor(m_registro->rendIsentosDependentes())
                                             : QString());
    edExclusivosDependentes->setText(
        m_registro ? Formatador::formatarValor(totalRendimentosDependentes(m_registro->exclusivosDependente()))
                   : QString());
}

// The field being edited must be accepted first, otherwise nothing opens. The list is replaced,
// stored and totalled again only on "&Ok". On "&Cancelar" everything stays as it was.
void TfmRendImpPago::editarIsentosDependentes() {
    using R = RendImpostoPago;
    if (!m_registro || !confirmarCampoAtual()) {
        return;
    }
    if (TfmLucrosDependentes::editar(this, TipoListaDependentes::IsentosSimplificada, *m_registro,
                                     &R::isentosDependente, &R::setIsentosDependente)) {
        salvarRegistro();
        mostrarTotaisDependentes();
    }
}

// This uses the simplified list, so the amount returned carries no 13th salary.
void TfmRendImpPago::editarExclusivosDependentes() {
    using R = RendImpostoPago;
    if (!m_registro || !confirmarCampoAtual()) {
        return;
    }
    if (TfmLucrosDependentes::editar(this, TipoListaDependentes::TributacaoExclusivaSimplificada, *m_registro,
                                     &R::exclusivosDependente, &R::setExclusivosDependente)) {
        salvarRegistro();
        mostrarTotaisDependentes();
    }
}
