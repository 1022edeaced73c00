#pragma once
// "Informações do Cônjuge": in a separate declaration that holds the couple's common assets, what the
// spouse declared in his or her own declaration (the tax base, the tax paid, the exempt and the
// exclusively-taxed income) and the spouse's net income computed from it. The ficha is filled only
// when the spouse's CPF is given with the taxpayer and the declaration is not a joint one; the form
// says why when it is not. Amounts the ficha no longer takes are zeroed only when the user says so.

#include "model/FichaConjuge.h"
#include "ui/fichas/TFichaRegistro.h"
#include "util/Tipos.h"

#include <memory>

class Declaracao;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TBevelLabel;
template <class E> class TCampoEscolha;

class TfmConjuge : public TFichaRegistro {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TfmConjuge");

    explicit TfmConjuge(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 8501; }
    void Salvar() override;

    static inline const QString PerguntaImportar = QStringLiteral(
        "Este programa detectou, no disco rígido, a existência de declaração do cônjuge. O programa pode fazer a "
        "importação dos dados diretamente para esta ficha, desde que a declaração do cônjuge esteja completamente "
        "preenchida. Deseja fazer a importação?");

    // The spouse's figures taken from the spouse's own declaration in the data folder ("Importar
    // declaração do cônjuge", or yes to the question above). The open declaration is stored first and
    // stays open; false when there is no such declaration.
    bool importarDoConjuge();

    // Why the ficha or its amounts cannot be filled; empty while they can.
    QLabel* lbInformacao = nullptr;
    // Everything else: disabled as a whole when the ficha cannot be filled.
    QWidget* pnConjuge = nullptr;
    TBevelLabel* lbCPF = nullptr;
    QRadioButton* rbBensComunsSim = nullptr;
    QRadioButton* rbBensComunsNao = nullptr;
    QRadioButton* rbSimplificadaSim = nullptr;
    QRadioButton* rbSimplificadaNao = nullptr;
    QPushButton* btImportar = nullptr;
    QLabel* lbBaseCalculo = nullptr;
    QLabel* lbImpostoRetido = nullptr;
    QLabel* lbCarneLeao = nullptr;
    QLabel* lbRendIsentos = nullptr;
    QLabel* lbRendTribExclusiva = nullptr;
    QLineEdit* edBaseCalculo = nullptr;
    QLineEdit* edImpostoRetido = nullptr;
    QLineEdit* edCarneLeao = nullptr;
    QLineEdit* edRendIsentos = nullptr;
    QLineEdit* edRendTribExclusiva = nullptr;
    QLabel* lbRotuloResultado = nullptr;
    TBevelLabel* lbResultado = nullptr;

protected:
    void lerRegistro(const IdDeclaracao& id) override;
    void aoCarregar() override;

private:
    // The enabling, the texts and the layout of the values after the situation and the answers.
    void aplicar();
    // The amounts are zeroed and stored when the user agrees; true when they were.
    bool oferecerZerar();
    // "Não" (or no answer) to the common-assets question: the amounts go only when the user agrees;
    // otherwise the previous answer comes back.
    void aposBensComuns();
    void mostrarResultado();
    void salvarConjuge();
    // The identity of the spouse's own declaration in the index: none when the spouse's CPF is the
    // taxpayer's or the index has no declaration with it.
    std::shared_ptr<IdDeclaracao> declaracaoDoConjuge() const;

    std::shared_ptr<Declaracao> m_declaracao;
    std::shared_ptr<Conjuge> m_conjuge;
    FichaConjuge::Situacao m_situacao = FichaConjuge::Situacao::FaltamDados;
    RespostaSN m_bensComuns = RespostaSN::NaoRespondida;
    TCampoEscolha<Conjuge>* m_campoBensComuns = nullptr;
    QWidget* m_pnValores = nullptr;
};
