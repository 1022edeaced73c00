#pragma once
// "Apuração do Resultado - Brasil" / "- Exterior": the result of the rural activity of the section.
// The lines the taxpayer gives (the loss of previous years, on a complete declaration only; abroad,
// the arbitrated result; the receipts for future delivery and the advances) are stored when left;
// every other line is the registry's, shown as it computes it. Abroad the result comes in dollars
// and is converted, so the first lines differ and the lines are numbered one less.
//
// On a simplified declaration with a rural loss in either section, every load asks whether the
// declaration is to move to the complete model, which can carry the loss to later years. The answer
// "yes" is handed to the main window (mudancaModeloPedida), which runs the change once the form has
// loaded; "no" tells the user that the loss to compensate was set to zero.

#include "model/rural/CadastroResultadoAR.h"
#include "ui/fichas/TFichaEntidade.h"
#include "ui/fichas/TFichaSecaoAR.h"
#include "ui/formularios/TfrConversaoAR.h"

#include <array>
#include <optional>

class QLabel;
class QLineEdit;

class TfmResultadoAR : public TFichaSecaoAR<FichaResultadoAR, TFichaEntidade<FichaResultadoAR>> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmResultadoAR");
    static constexpr int QuantidadeLinhas = 11;

    explicit TfmResultadoAR(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 9504; }

    void Carregar(const IdDeclaracao& id) override;
    // The computed lines read again.
    void Atualizar() override;

    // The answer to the question of the last load; none when it was not asked.
    std::optional<TfrConversaoAR::Resposta> respostaConversao() const { return m_respostaConversao; }

    // The lines in the order of the Brazilian ficha (01 to 11); abroad line 03 is hidden.
    QLineEdit* edReceitaBruta = nullptr;             // 01; abroad the result in dollars
    QLineEdit* edDespesas = nullptr;                 // 02; abroad the result in reais
    QLineEdit* edResultadoI = nullptr;               // 03
    QLineEdit* edPrejuizo = nullptr;                 // 04, typed
    QLineEdit* edResultadoAposCompensacao = nullptr; // 05
    QLineEdit* edArbitramento = nullptr;             // 06, typed abroad
    QLineEdit* edResultadoTributavel = nullptr;      // 07
    QLineEdit* edPrejuizoACompensar = nullptr;       // 08
    QLineEdit* edEntregaFutura = nullptr;            // 09, typed
    QLineEdit* edAdiantamento = nullptr;             // 10, typed
    QLineEdit* edResultadoNaoTributavel = nullptr;   // 11
    // The number and the caption of each line, in the same order.
    std::array<QLabel*, QuantidadeLinhas> lbNumeros{};
    std::array<QLabel*, QuantidadeLinhas> lbLegendas{};

protected:
    CadastroEntidade<FichaResultadoAR>& familia() const override { return secao(); }
    void aoDefinirSecao() override;
    void aoCarregar() override;

private:
    // Every line that is not typed, from the registry.
    void mostrarLinhas();
    // Abroad, the previous loss stored: on to the arbitrated result, unless the focus left the form.
    void aposPrejuizo();
    void perguntarConversao(const IdDeclaracao& id);

    // The amounts of the lines, in order.
    std::array<QLineEdit*, QuantidadeLinhas> m_linhas{};
    std::optional<TfrConversaoAR::Resposta> m_respostaConversao;
};
