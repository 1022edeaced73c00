#pragma once
// "Dados e Identificação do Imóvel Explorado", in Brazil or abroad: the properties exploited in the
// rural activity one record at a time (activity, name, location, area, the property number at the
// tax authority in Brazil only, the taxpayer's share and the condition of the exploitation). The
// statement's opening notice comes at the first load of each activation.

#include "model/rural/FichasAR.h"
#include "ui/fichas/TFichaSecaoAR.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class TBevelLabel;
class TCaixaCodigo;

class TfmIdentificacaoAR : public TFichaListaAR<FichaIdentificacaoAR> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmIdentificacaoAR");
    // The refusals of a missing name, location or area for the activities that need them.
    static inline const QString NomeObrigatorio =
        QStringLiteral("Para códigos 10,11 ou 12, é obrigatória a informação do nome do imóvel.");
    static inline const QString LocalizacaoObrigatoria =
        QStringLiteral("Para códigos 10,11 ou 12, é obrigatória a informação de localização do imóvel.");
    static inline const QString AreaObrigatoria =
        QStringLiteral("Para códigos 10,11 ou 12, é obrigatória a informação da área do imóvel.");
    static inline const QString CondicaoInvalida = QStringLiteral("Condição da Exploração inválida.");

    explicit TfmIdentificacaoAR(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 17501; }
    void Ativar(QWidget* host, const IdDeclaracao& id) override;
    // The section's properties; the first load of an activation shows the opening notice after them.
    void Carregar(const IdDeclaracao& id) override;

    TCaixaCodigo* cbCodigo = nullptr;
    TBevelLabel* lbDescricaoCodigo = nullptr;
    QLineEdit* edNome = nullptr;
    QLineEdit* edLocalizacao = nullptr;
    QLabel* lbNumeroTVL = nullptr;
    QLineEdit* edNumeroTVL = nullptr;
    QLabel* lbArea = nullptr;
    QLineEdit* edArea = nullptr;
    QLineEdit* edParticipacao = nullptr;
    TCaixaCodigo* cbCondicao = nullptr;
    TBevelLabel* lbDescricaoCondicao = nullptr;

protected:
    void preencherTabelas() override;
    // Abroad there is no property number: the area takes its place.
    void aoDefinirSecao() override;

private:
    // The activity and the share of the record shown, which the other fields are checked against.
    QString codigoAtual() const;
    double participacaoAtual() const;

    QGridLayout* m_grade = nullptr;
    bool m_avisoPendente = false;
};
