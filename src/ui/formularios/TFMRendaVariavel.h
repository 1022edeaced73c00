#pragma once
// "Demonstrativo de Renda Variável": one month at a time, chosen on a bar of twelve month buttons.
// The month's gains (positive) and losses (negative) are typed market by market for the common and
// the day-trade operations, with the day-trade tax withheld and the tax paid; below them the form
// shows what the statement works out for the month, per kind and consolidated. The values carried
// in from the previous year (the negative results of each kind and the day-trade withholding) are
// typed in January; in the other months the same fields show what the months before carried, read
// only, greyed and out of the tab order.
//
// Each field is stored when left: the month is saved and the computed lines shown again. Showing
// another month stores the month shown first.

#include "model/FichaRendaVariavel.h"
#include "ui/fichas/TFichaRegistro.h"

#include <QStringList>

#include <array>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QToolButton;
class TBevelLabel;

class TFMRendaVariavel : public TFichaRegistro {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TFMRendaVariavel");
    static inline const QString PrefixoCabecalho = QStringLiteral("GANHOS LÍQUIDOS OU PERDAS - ");
    // "JANEIRO" to "DEZEMBRO", and the buttons' "JAN" to "DEZ".
    static const QStringList NomesMeses;
    static const QStringList BotoesMeses;

    explicit TFMRendaVariavel(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 11001; }
    // January is shown, after the notice on who fills the statement in.
    void Carregar(const IdDeclaracao& id) override;
    // The item is the month; its field is one of the month's fields.
    void CarregarPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override;
    void Salvar() override;
    void Atualizar() override;

    // Shows the month (1 to 12), the month shown stored first. False when the field being typed in
    // refused its value (the month shown stays) or nothing is loaded.
    bool mostrarMes(int mes);
    int mesAtual() const { return m_mes; }

    QToolButton* botaoMes(int mes) const;
    QLabel* cabecalho() const { return m_cabecalho; }
    QLineEdit* campoMercado(TipoOperacao tipo, Mercado mercado) const;
    QLineEdit* campoResultadoNegativo(TipoOperacao tipo) const { return m_negativo[indiceTipo(tipo)]; }
    QLineEdit* campoIRFonteMesesAnteriores() const { return m_irFonteAnteriores; }
    QLineEdit* campoIRFonteDayTradeMes() const { return m_irFonteMes; }
    QLineEdit* campoImpostoPago() const { return m_impostoPago; }

    // The computed lines of a kind and of the consolidation.
    struct LinhasCalculadas {
        TBevelLabel* resultado = nullptr;
        TBevelLabel* base = nullptr;
        TBevelLabel* prejuizo = nullptr;
        TBevelLabel* aliquota = nullptr;
        TBevelLabel* imposto = nullptr;
    };
    const LinhasCalculadas& calculadas(TipoOperacao tipo) const { return m_calculadas[indiceTipo(tipo)]; }
    TBevelLabel* totalImpostoDevido() const { return m_totalImposto; }
    TBevelLabel* irFonteACompensar() const { return m_irFonteACompensar; }
    TBevelLabel* impostoAPagar() const { return m_impostoAPagar; }

protected:
    void lerRegistro(const IdDeclaracao& id) override;
    void aoCarregar() override;

private:
    CadastroRendaVariavel& familia() const;
    void exibirMes(int mes);
    // The heading, the month's button, the fields carried in typed or computed, the computed lines.
    void atualizarTela();
    void mostrarCalculados();
    void salvarMes();

    std::shared_ptr<ColecaoRendaVariavel> m_colecao;
    std::shared_ptr<RendaVariavel> m_atual;
    int m_mes = 1;

    QButtonGroup* m_botoesMeses = nullptr;
    QLabel* m_cabecalho = nullptr;
    std::array<std::array<QLineEdit*, QuantidadeMercados>, 2> m_mercados{};
    std::array<QLineEdit*, 2> m_negativo{};
    std::array<LinhasCalculadas, 2> m_calculadas{};
    QLineEdit* m_irFonteMes = nullptr;
    QLineEdit* m_irFonteAnteriores = nullptr;
    QLineEdit* m_impostoPago = nullptr;
    TBevelLabel* m_totalImposto = nullptr;
    TBevelLabel* m_irFonteACompensar = nullptr;
    TBevelLabel* m_impostoAPagar = nullptr;
};
