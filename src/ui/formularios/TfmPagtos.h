#pragma once
// "Pagamentos e Doações Efetuados" (complete model): the payments and donations one record at a
// time (kind of payment, beneficiary, amount paid and the part reimbursed or not deductible), the
// notice of what the ficha lists, and the windows that show when the private pension and FAPI or the
// incentive donations go beyond their limits.

#include "model/FichaPagamentos.h"
#include "ui/fichas/TFichaListaDe.h"

class QLineEdit;
class TBevelLabel;
class TCaixaCodigo;

class TfmPagtos : public TFichaListaDe<FichaPagamentos> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmPagtos");
    // Leaving the code "08": the donations are deductible only when made to the funds, within the
    // limit ("%s" takes the percent sign).
    static inline const QString AvisoEstatutoCrianca = QStringLiteral(
        "Não é permitida dedução de doações efetuadas diretamente às entidades assistenciais. Somente aquelas "
        "contribuições feitas diretamente aos fundos controlados pelos Conselhos Municipais, Estaduais e Nacional "
        "dos Direitos da Criança e do Adolescente poderão ser deduzidas na Declaração de Ajuste Anual, observado o "
        "limite de 6%s (para o total das deduções, incluindo também as doações de incentivo à cultura e de "
        "incentivo às atividades audiovisuais, se houver) do imposto apurado");

    explicit TfmPagtos(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 7001; }
    // The notice of what the ficha lists comes first, every time.
    void Carregar(const IdDeclaracao& id) override;

    TCaixaCodigo* cbCodigo = nullptr;
    TBevelLabel* lbDescricaoCodigo = nullptr;
    QLineEdit* edNome = nullptr;
    QLineEdit* edNIBeneficiario = nullptr;
    QLineEdit* edValorPago = nullptr;
    QLineEdit* edValorDedutivel = nullptr;
    TBevelLabel* lbTotalPago = nullptr;

protected:
    void preencherTabelas() override;
    // The reimbursed part only for the codes that have one; for another code it is disabled, empty
    // and zero.
    void aoMostrarRegistro() override;
    void mostrarTotais() override;

private:
    void aposCodigo();
    void aposValorPago();
    void aposValorDedutivel();
    // The window of a limit, when the declaration's payments of its codes go beyond it.
    void verificarLimitePrevidenciaPrivada();
    void verificarLimiteIncentivo();

    TVinculo* m_valorDedutivel = nullptr;
};
