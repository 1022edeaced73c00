/*
 * Shows the estate executor form: a wrapped notice above a three-row grid of CPF, name and
 * address. A local helper builds each row and links its caption to its field. The fields are bound
 * to the executor record that lerRegistro reads from the facade. Each write and each explicit
 * Salvar stores that record through the facade for the current declaration.
 */
#include "ui/formularios/TfmInventariante.h"

#include "fachada/FachadaZORB.h"
#include "ui/campos/TVinculador.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfmInventariante::TfmInventariante(QWidget* parent) : TFichaRegistro(FichaInventariante::Nome, parent) {
    setObjectName(Classe);
    auto* principal = new QVBoxLayout(this);
    auto* aviso =
        new QLabel(QStringLiteral("Esta ficha deverá ser preenchida se a declaração for de espólio"), this);
    aviso->setObjectName(QStringLiteral("lbAviso"));
    aviso->setWordWrap(true);
    principal->addWidget(aviso);

    auto* grade = new QGridLayout();
    principal->addLayout(grade);
    // Row n puts the caption in column 0 and the field in column 1. The & in each caption marks
    // its mnemonic, which the buddy passes on to the field.
    const auto linha = [this, grade](int n, const QString& texto, const char* nome) {
        auto* campo = new QLineEdit(this);
        campo->setObjectName(QString::fromLatin1(nome));
        auto* rotulo = new QLabel(texto, this);
        rotulo->setBuddy(campo);
        grade->addWidget(rotulo, n, 0);
        grade->addWidget(campo, n, 1);
        return campo;
    };
    edCPF = linha(0, QStringLiteral("01. Nº do &CPF do Inventariante"), "edCPF");
    edNome = linha(1, QStringLiteral("02. &Nome do Inventariante"), "edNome");
    edEndereco = linha(2, QStringLiteral("03. &Endereço do Inventariante"), "edEndereco");
    grade->setColumnStretch(1, 1);
    principal->addStretch();

    // A CPF left blank passes the field, so that walking through an estate ficha that does not
    // apply never holds the user there; the declaration check reports the CPF missing from a
    // record that has anything filled.
    TVinculador<Inventariante> i(m_campos, [this] { return m_inventariante.get(); });
    i.cpf(edCPF, &Inventariante::cpfInventariante, &Inventariante::setCPFInventariante)
        .vazioSemVerificar()
        .validar(&Inventariante::validarCPF);
    // A blank name also passes without its check. The address has only the 60-character limit and
    // no check.
    i.texto(edNome, &Inventariante::nomeInventariante, &Inventariante::setNomeInventariante)
        .tamanho(60)
        .vazioSemVerificar()
        .validar(&Inventariante::validarNome);
    i.texto(edEndereco, &Inventariante::endInventariante, &Inventariante::setEndInventariante).tamanho(60);
    // Every field is stored at once.
    m_campos.aoGravar = [this](TVinculo&) { fachada()->inventariantes().salvar(idAtual()); };

    // Two pending-check entries, CPF and MesmoCPF, both lead to the CPF field; the address has no
    // entry.
    acrescentarCamposPendencia({
        {FichaInventariante::Campo::CPF, edCPF},
        {FichaInventariante::Campo::NomeInventariante, edNome},
        {FichaInventariante::Campo::MesmoCPF, edCPF},
    });
}

void TfmInventariante::lerRegistro(const IdDeclaracao& id) {
    // Read on every load; the binder's getter returns whatever pointer this leaves, null included.
    m_inventariante = fachada()->inventariantes().recuperar(id);
}

void TfmInventariante::aoCarregar() {
    setControleInicial(edCPF);
}

void TfmInventariante::Salvar() {
    fachada()->inventariantes().salvar(idAtual());
}
