/*
 * Builds the "Bens e Direitos" form on TFichaPatrimonio, which supplies the record list, the code
 * and description block and the two yearly values. This form adds the location (Brasil or
 * Exterior), the country and the "&Repetir" button, all bound to the Bem that registro() returns.
 * aoMostrarRegistro decides what can be edited: the location is locked for codes "61" and "62",
 * and the country is enabled only abroad. A changed code goes through aplicarCodigo, which may
 * force the location and reload only that control before refreshing the enabling.
 */
#include "ui/formularios/TfmBens.h"

#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/campos/TVinculador.h"
#include "ui/formularios/BlocosFicha.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

ConfiguracaoLista configuracaoBens() {
    return ConfiguracaoLista::paraItens(QStringLiteral("bem"), false);
}

} // namespace

TfmBens::TfmBens(QWidget* parent)
    : TFichaPatrimonio(configuracaoBens(), QStringLiteral("Situação em 31/12/2001 (R$)"),
                       QStringLiteral("Situação em 31/12/2002 (R$)"), parent) {
    setObjectName(Classe);
    QWidget* area = areaRegistro();
    // The grid comes back with the code and description already placed; the rows added here start
    // at 3.
    QGridLayout* grade = montarCodigoEDiscriminacao(5);

    auto* localizacao = new QWidget(area);
    localizacao->setObjectName(QStringLiteral("rgLocalizacao"));
    auto* linhaLocalizacao = new QHBoxLayout(localizacao);
    linhaLocalizacao->setContentsMargins(0, 0, 0, 0);
    rbBrasil = new QRadioButton(QStringLiteral("Brasil"), localizacao);
    rbBrasil->setObjectName(QStringLiteral("rbBrasil"));
    rbExterior = new QRadioButton(QStringLiteral("Exterior"), localizacao);
    rbExterior->setObjectName(QStringLiteral("rbExterior"));
    linhaLocalizacao->addWidget(rbBrasil);
    linhaLocalizacao->addWidget(rbExterior);
    grade->addWidget(new QLabel(QStringLiteral("Localização:"), area), 3, 0);
    grade->addWidget(localizacao, 3, 1);
    // The country's code box and description go on row 3 from column 2, beside the location
    // buttons.
    const BlocoCodigo pais = montarPais(grade, area, 3, 2);
    cbPais = pais.codigo;
    lbDescricaoPais = pais.descricao;

    montarValores(area);
    lbNaoResidenteAnterior = new QLabel(QStringLiteral("Situação em 31/12/2001 (não residente)"), area);
    lbNaoResidenteAtual = new QLabel(QStringLiteral("Situação em 31/12/2002 (não residente)"), area);
    // The non-resident headings start hidden, and Carregar hides them again on every load.
    lbNaoResidenteAnterior->hide();
    lbNaoResidenteAtual->hide();
    btRepetir = new QPushButton(QStringLiteral("&Repetir"), area);
    btRepetir->setObjectName(QStringLiteral("btRepetir"));
    // Tab-only focus means a click leaves the focus in the field being edited, which repetir then
    // confirms before copying.
    btRepetir->setFocusPolicy(Qt::TabFocus);
    lbRepetir = new QLabel(area);
    lbRepetir->setWordWrap(true);
    grade->addWidget(lbValorAnterior, 4, 0, 1, 2);
    grade->addWidget(lbValorAtual, 4, 2, 1, 2);
    grade->addWidget(lbNaoResidenteAnterior, 5, 0, 1, 2);
    grade->addWidget(lbNaoResidenteAtual, 5, 2, 1, 2);
    grade->addWidget(edValorAnterior, 6, 0, 1, 2);
    grade->addWidget(edValorAtual, 6, 2, 1, 2);
    grade->addWidget(btRepetir, 6, 4);
    grade->addWidget(lbRepetir, 7, 2, 1, 3);
    grade->setColumnStretch(4, 1);
    grade->setRowStretch(2, 1);

    // The fields of the record shown.
    TVinculador<Bem> bem(m_campos, [this] { return registro(); });
    vincularCodigoEDiscriminacao(bem, 512, &Bem::validarCodigoBem).depois([this] { aplicarCodigo(); });
    // The binding is kept so aoMostrarRegistro can enable it and aplicarCodigo can reload it alone
    // after forcing a value.
    m_localizacao = &bem.escolha(localizacao, {{rbBrasil, Bem::Brasil}, {rbExterior, Bem::Exterior}},
                                 &Bem::localizacao, &Bem::setLocalizacao);
    m_localizacao->depois([this] { aplicarLocalizacao(); });
    // The country code reaches validarPaisBem as an int; QString::toInt gives 0 for text that is
    // not a number.
    bem.pais(cbPais, lbDescricaoPais, FichaBens::CodigoInvalido, &Bem::codigoPais, &Bem::setCodigoPais)
        .textoInvalido(FichaBens::PaisInvalido)
        .validar([](const QString& pais) { Bem::validarPaisBem(pais.toInt()); });
    vincularValores(bem);

    connect(btRepetir, &QPushButton::clicked, this, [this] { repetir(); });

    acrescentarCamposPendencia({{FichaBens::Campo::Localizacao, rbBrasil}, {FichaBens::Campo::Pais, cbPais}});
}

void TfmBens::Carregar(const IdDeclaracao& id) {
    // Reset before the base class loads, so nothing left from the previous declaration shows.
    lbRepetir->setText(QStringLiteral("Repete em 31/12/2002 o valor em reais de 31/12/2001"));
    lbNaoResidenteAnterior->hide();
    lbNaoResidenteAtual->hide();
    TFichaPatrimonio::Carregar(id);
}

void TfmBens::preencherTabelas() {
    TFichaPatrimonio::preencherTabelas();
    cbPais->preencher(*fachada()->recuperarTabela(TabelaCodigo::Paises), 40, 300);
}

void TfmBens::aoMostrarRegistro() {
    const Bem* b = registro();
    const QString codigo = b != nullptr ? b->codigo() : QString();
    // Codes "61" and "62" lock the location. With no record shown, both the location and the
    // country are disabled.
    const bool travada = codigo == u"61" || codigo == u"62";
    m_localizacao->habilitar(b != nullptr && !travada);
    // The country can be edited only abroad; a record in Brazil, or with no location, keeps it
    // disabled.
    cbPais->setEnabled(b != nullptr && b->localizacao() == Bem::Exterior);
}

void TfmBens::aplicarCodigo() {
    Bem* b = registro();
    if (b == nullptr) {
        return;
    }
    const QString codigo = b->codigo();
    // forcada is Bem::Brasil for "61", Bem::Exterior for "62" and -1, meaning nothing forced,
    // otherwise. For example, a record in Exterior changed to code "61" gets Brasil, its buttons
    // are reloaded, and aoMostrarRegistro then disables them.
    const int forcada = codigo == u"61" ? Bem::Brasil : codigo == u"62" ? Bem::Exterior : -1;
    if (forcada >= 0 && b->localizacao() != forcada) {
        b->setLocalizacao(forcada);
        // Only the location control is reloaded, so text being edited in other fields is kept.
        m_campos.carregar(*m_localizacao);
    }
    aoMostrarRegistro();
}

void TfmBens::aplicarLocalizacao() { aoMostrarRegistro(); }

void TfmBens::repetir() {
    // The field being edited is confirmed first, so a previous-year value just typed is stored
    // before it is copied. If that value is refused, nothing is copied.
    if (!confirmarCampoAtual()) {
        return;
    }
    Bem* b = registro();
    if (b == nullptr) {
        return;
    }
    // Copies the 31/12/2001 value into 31/12/2002, reloads the fields to show it, marks the record
    // changed and puts the focus in the current-year field.
    b->setValorAnoAtual(b->valorAnoAnterior());
    m_campos.carregar();
    registroAlterado();
    edValorAtual->setFocus(Qt::OtherFocusReason);
}
