#pragma once
// "Identificação do Contribuinte": the taxpayer's name (kept in the declaration's identity), birth
// date, voter's card, the spouse's CPF, the nature of occupation and the main occupation, and the
// address in Brazil or abroad.

#include "model/FichaContribuinte.h"
#include "ui/campos/TabelaCodigos.h"
#include "ui/fichas/TFichaRegistro.h"

#include <QPointer>

#include <memory>

class Contribuinte;
class Declaracao;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TBevelLabel;
class TCaixaCodigo;
class TfrOcupacaoPrincipal;
template <class E>
class TCampoTexto;
template <class E>
class TCampoCodigo;
class Endereco;

class TFMContribuinte : public TFichaRegistro {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TFMContribuinte");

    explicit TFMContribuinte(QWidget* parent = nullptr);
    ~TFMContribuinte() override;

    int contextoAjuda() const override { return 3001; }
    void Salvar() override;

    TBevelLabel* lbCPF = nullptr;
    QLineEdit* edNome = nullptr;
    QLineEdit* edDataNascimento = nullptr;
    QLineEdit* edTituloEleitoral = nullptr;
    QLineEdit* edCPFConjuge = nullptr;
    TCaixaCodigo* cbNaturezaOcupacao = nullptr;
    TBevelLabel* lbNaturezaOcupacao = nullptr;
    QLineEdit* edOcupacaoPrincipal = nullptr;
    QPushButton* btOcupacaoPrincipal = nullptr;
    TBevelLabel* lbOcupacaoPrincipal = nullptr;
    QRadioButton* rbNoBrasil = nullptr;
    QRadioButton* rbNoExterior = nullptr;
    QLineEdit* edLogradouro = nullptr;
    QLineEdit* edNumero = nullptr;
    QLineEdit* edComplemento = nullptr;
    QLineEdit* edBairro = nullptr;
    QLabel* lbCEP = nullptr;
    QLineEdit* edCEP = nullptr;
    QLabel* lbCidade = nullptr;
    QLineEdit* edCidade = nullptr;
    TCaixaCodigo* cbUF = nullptr;
    QLabel* lbDDDFone = nullptr;
    QLineEdit* edDDDFone = nullptr;
    QLineEdit* edFone = nullptr;
    QLabel* lbDDDFax = nullptr;
    QLineEdit* edDDDFax = nullptr;
    QLineEdit* edFax = nullptr;
    QLineEdit* edEmail = nullptr;
    QWidget* pnExterior = nullptr;
    QPushButton* btCodigoExterior = nullptr;
    TBevelLabel* lbCodigoExterior = nullptr;

    // The buttons' windows (the main-occupation tree, the representations abroad).
    void escolherOcupacaoPrincipal();
    void escolherCodigoExterior();

protected:
    void lerRegistro(const IdDeclaracao& id) override;
    void aoCarregar() override;

private:
    // The labels, masks and panels of an address in Brazil or abroad.
    void aplicarTipoEndereco(bool recarregar);
    // The main occupation after the nature of occupation: locked for an estate. With avisos, the
    // notices of the natures that need no main occupation and of the estate are shown.
    void aplicarNatureza(bool avisos);

    std::shared_ptr<Declaracao> m_declaracao;
    std::shared_ptr<Contribuinte> m_contribuinte;
    TabelaCodigos m_ocupacoes;
    QString m_mensagemEspolio;
    TCampoTexto<Endereco>* m_cep = nullptr;
    TCampoTexto<Endereco>* m_dddFone = nullptr;
    TCampoTexto<Endereco>* m_dddFax = nullptr;
    TCampoCodigo<Contribuinte>* m_ocupacao = nullptr;
    QPointer<TfrOcupacaoPrincipal> m_janelaOcupacoes;
};
