#pragma once
// "Bens e Direitos": the assets and rights, one record at a time.

#include "model/FichaBens.h"
#include "ui/formularios/TFichaPatrimonio.h"

class QLabel;
class QPushButton;
class QRadioButton;
class TBevelLabel;
class TCaixaCodigo;
template <class E>
class TCampoEscolha;

class TfmBens : public TFichaPatrimonio<FichaBens> {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmBens");

    explicit TfmBens(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 7501; }
    void Carregar(const IdDeclaracao& id) override;

    QRadioButton* rbBrasil = nullptr;
    QRadioButton* rbExterior = nullptr;
    TCaixaCodigo* cbPais = nullptr;
    TBevelLabel* lbDescricaoPais = nullptr;
    QLabel* lbNaoResidenteAnterior = nullptr;
    QLabel* lbNaoResidenteAtual = nullptr;
    QPushButton* btRepetir = nullptr;
    QLabel* lbRepetir = nullptr;

protected:
    void preencherTabelas() override;
    void aoMostrarRegistro() override;

private:
    // Code "61" is an account in Brazil and "62" one abroad: the location follows and is locked.
    void aplicarCodigo();
    void aplicarLocalizacao();
    void repetir();

    TCampoEscolha<Bem>* m_localizacao = nullptr;
};
