#pragma once
// The two questions put before a declaration is written for delivery: "Dados da Restituição", the
// account a refund is paid into (the bank must be one of the banks table), and "Quotas do Imposto a
// Pagar", the number of quotas of the tax to pay under the rules of the summary screens.

#include "model/InformacoesBancarias.h"
#include "ui/campos/TGrupoCampos.h"
#include "ui/resumos/BlocoContaBancaria.h"

#include <QDialog>

#include <memory>

class Declaracao;
class FachadaZORB;
class QPushButton;
class TfrParcelamentoImposto;

class TfmDadosRestituicao : public QDialog {
    Q_OBJECT
public:
    // Starts from the declaration's account; the bank drop-down lists the table of banks.
    TfmDadosRestituicao(FachadaZORB& fachada, const InformacoesBancarias& conta, QWidget* parent = nullptr);

    // The account as checked when "Ok" was pressed.
    const InformacoesBancarias& conta() const { return m_conta; }

    // "Ok": the field being typed is stored, then the whole account is checked; a refusal is shown
    // and the dialog stays open on the bank.
    void confirmar();

    BlocoContaBancaria campos;
    QPushButton* btOk = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    InformacoesBancarias m_conta;
    TGrupoCampos m_grupo;
};

class TfmQuotasImposto : public QDialog {
    Q_OBJECT
public:
    // The quota field over the open declaration, which it changes as it is typed.
    explicit TfmQuotasImposto(std::shared_ptr<Declaracao> declaracao, QWidget* parent = nullptr);

    TfrParcelamentoImposto* parcelamento = nullptr;
    QPushButton* btOk = nullptr;
};
