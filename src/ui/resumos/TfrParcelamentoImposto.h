#pragma once
// The number of quotas of the tax to pay and the value of each, on the summary screens of both
// models: the field starts at the quotas actually paid (the number chosen, at most what the balance
// allows) and is enabled only with a balance to pay. A number typed is taken at once: 0 or less
// becomes 1, more than allowed becomes the most allowed (with the rule's message); it is stored in
// the declaration and the quota's value follows. The first number typed while the form lives also
// shows, once, the notice of the SELIC interest on the later quotas.

#include <QWidget>

#include <memory>

class Declaracao;
class QLineEdit;
class TBevelLabel;

class TfrParcelamentoImposto : public QWidget {
    Q_OBJECT
public:
    // With `mostrarSaldo`, also "SALDO DE IMPOSTO A PAGAR" (the complete model's screen). With
    // `avisoSoComSaldo`, the SELIC notice is shown only when there is a balance to pay.
    TfrParcelamentoImposto(bool mostrarSaldo, bool avisoSoComSaldo, QWidget* parent = nullptr);

    // Shows the declaration's quotas; the declaration is kept while the screen shows it.
    void carregar(std::shared_ptr<Declaracao> declaracao);
    void liberar();

    QLineEdit* edNumeroQuotas = nullptr;
    TBevelLabel* lbValorQuota = nullptr;
    TBevelLabel* lbSaldo = nullptr; // only with mostrarSaldo

signals:
    // The number of quotas was stored in the declaration: the form saves it.
    void quotasEscolhidas();

private:
    void aoEditar(const QString& texto);
    void aoConcluir();
    void escolher(int quotas);
    void mostrarValores();

    std::shared_ptr<Declaracao> m_declaracao;
    bool m_avisoSoComSaldo;
    bool m_avisoMostrado = false;
};
