#pragma once
// "Outras Informações Obrigatórias": the three yes/no questions of every declaration (change of
// address, rectifying declaration, joint declaration) and the receipt number of the declaration a
// rectifying one replaces. Every answer is stored at once.

#include "model/FichaInformacoesObrigatorias.h"
#include "ui/fichas/TFichaRegistro.h"
#include "util/Tipos.h"

#include <memory>

class Declaracao;
class QLabel;
class QLineEdit;
class QRadioButton;

class TFmInformacoesObrigatorias : public TFichaRegistro {
    Q_OBJECT
public:
    static inline const QString Classe = QStringLiteral("TFmInformacoesObrigatorias");

    explicit TFmInformacoesObrigatorias(QWidget* parent = nullptr);

    int contextoAjuda() const override { return 10001; }
    // Stores the declaration, then checks the answers again: an unanswered question is the error
    // "As 3 perguntas desta ficha devem ser respondidas.", a refused receipt number a warning.
    void Salvar() override;

    QRadioButton* rbMudancaEnderecoSim = nullptr;
    QRadioButton* rbMudancaEnderecoNao = nullptr;
    QRadioButton* rbRetificadoraSim = nullptr;
    QRadioButton* rbRetificadoraNao = nullptr;
    QRadioButton* rbConjuntaSim = nullptr;
    QRadioButton* rbConjuntaNao = nullptr;
    QLabel* lbRecibo = nullptr;
    QLineEdit* edRecibo = nullptr;

protected:
    void lerRegistro(const IdDeclaracao& id) override;
    void aoCarregar() override;

private:
    // The receipt field follows the rectifying answer; a changed answer clears the receipt number.
    void aposRetificadora();
    void mostrarRecibo();

    std::shared_ptr<Declaracao> m_declaracao;
    RespostaSN m_retificadora = RespostaSN::NaoRespondida;
};
