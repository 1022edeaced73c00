#pragma once
// The summaries of the tax in the tree: the complete model's three screens (taxable income and
// deductions, the computation of the tax with the quotas and the refund's account, other
// information), the simplified model's one, and the simplified model's carried totals.

#include "model/CalculosResumo.h"
#include "model/CalculosTransporte.h"
#include "ui/resumos/BlocoContaBancaria.h"
#include "ui/resumos/TFichaResumo.h"

#include <memory>
#include <optional>

class TfrParcelamentoImposto;

// The quotas and the refund's account a summary screen collects, with the declaration they are
// stored in, kept while the screen shows it.
class QuotasEConta {
public:
    // The quota block into `quadroQuotas`, the account's fields into `quadroConta`; both store the
    // declaration through `salvar`.
    QuotasEConta(QGroupBox* quadroQuotas, QGroupBox* quadroConta, TGrupoCampos& campos, bool mostrarSaldo,
                 bool avisoSoComSaldo, std::function<void()> salvar);

    void carregar(FachadaZORB& fachada, std::shared_ptr<Declaracao> declaracao, TGrupoCampos& campos);
    void liberar();

    TfrParcelamentoImposto* parcelamento() const { return m_parcelamento; }
    const BlocoContaBancaria& conta() const { return m_conta; }

private:
    std::shared_ptr<Declaracao> m_declaracao;
    TfrParcelamentoImposto* m_parcelamento;
    BlocoContaBancaria m_conta;
};

class TfmResumoCompleta : public TFichaResumo<CalculosResumoCompleta> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmResumoCompleta");
    explicit TfmResumoCompleta(QWidget* parent = nullptr);
    int contextoAjuda() const override { return 7002; }
};

class TfmResumoOutras : public TFichaResumo<CalculosResumoCompleta> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmResumoOutras");
    explicit TfmResumoOutras(QWidget* parent = nullptr);
    int contextoAjuda() const override { return 7005; }
};

class TfmTransportes : public TFichaResumo<CalculosTransporte> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmTransportes");
    explicit TfmTransportes(QWidget* parent = nullptr);
    int contextoAjuda() const override { return 13501; }
};

// The complete model's computation of the tax, the quotas of the tax to pay and the refund's account.
class TfmResumoCalculo : public TFichaResumo<CalculosResumoCompleta> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmResumoCalculo");
    explicit TfmResumoCalculo(QWidget* parent = nullptr);
    int contextoAjuda() const override { return 7004; }
    void Salvar() override;
    void AoDesativar() override;

    QuotasEConta& quotasEConta() { return *m_quotasEConta; }

protected:
    void aoCarregar(const CalculosResumoCompleta& resumo) override;

private:
    std::optional<QuotasEConta> m_quotasEConta;
};

// The simplified model's summary, with its quotas and the refund's account.
class TfmResumoSimples : public TFichaResumo<CalculosResumoSimples> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmResumoSimples");
    explicit TfmResumoSimples(QWidget* parent = nullptr);
    int contextoAjuda() const override { return 9501; }
    void Salvar() override;
    void AoDesativar() override;

    QuotasEConta& quotasEConta() { return *m_quotasEConta; }
    TBevelLabel* lbBensAnterior = nullptr;
    TBevelLabel* lbBensAtual = nullptr;

protected:
    void aoCarregar(const CalculosResumoSimples& resumo) override;

private:
    std::optional<QuotasEConta> m_quotasEConta;
};
