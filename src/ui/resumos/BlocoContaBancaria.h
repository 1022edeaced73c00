#pragma once
// "INFORMAÇÕES BANCÁRIAS" of the summary screens: the bank (a drop-down of the banks table), the
// agency and its check digit, the account and its check digit, bound to the declaration's account.
// Each field is stored when left. The fields are enabled only for a refund the taxpayer gives the
// account of (Declaracao::ajustarContaRestituicao).

#include "model/Declaracao.h"

#include <functional>

class FachadaZORB;
class QGroupBox;
class QLineEdit;
class TBevelLabel;
class TCaixaCodigo;
class TGrupoCampos;

struct BlocoContaBancaria {
    TCaixaCodigo* banco = nullptr;
    TBevelLabel* nomeBanco = nullptr;
    QLineEdit* agencia = nullptr;
    QLineEdit* dvAgencia = nullptr;
    QLineEdit* conta = nullptr;
    QLineEdit* dvConta = nullptr;

    // The fields in the frame, bound in `campos` to the account `fonte` gives.
    static BlocoContaBancaria montar(QGroupBox* quadro, TGrupoCampos& campos,
                                     std::function<InformacoesBancarias*()> fonte);

    // At each load: the table of banks (once), the account adjusted to the balance, the fields
    // enabled or not. Returns the case.
    Declaracao::ContaRestituicao carregar(FachadaZORB& fachada, Declaracao& declaracao, TGrupoCampos& campos) const;
};
