#pragma once
// A choice among radio buttons ("Sim"/"Não", "Brasil"/"Exterior"), stored at once when the user
// clicks one; no button checked stands for no answer.

#include "ui/campos/TCampo.h"
#include "ui/campos/TGrupoCampos.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QList>
#include <QPair>
#include <QRadioButton>

template <class E>
class TCampoEscolha : public TCampo<E, int> {
    using Base = TCampo<E, int>;

public:
    static constexpr int SemResposta = -1;

    // `container` holds the buttons; each button stands for its value.
    TCampoEscolha(QWidget* container, const QList<QPair<QRadioButton*, int>>& opcoes, typename Base::Fonte fonte,
                  typename Base::Leitor ler, typename Base::Escritor escrever)
        : Base(container, std::move(fonte), std::move(ler), std::move(escrever)),
          m_botoes(new QButtonGroup(container)) {
        for (const auto& [botao, valor] : opcoes) {
            m_botoes->addButton(botao, valor);
        }
    }

    void conectar(TGrupoCampos& grupo) {
        QObject::connect(m_botoes, &QButtonGroup::idClicked, &grupo, [this, &grupo](int) {
            this->marcarModificado();
            grupo.confirmar(*this);
        });
    }

    QRadioButton* botao(int valor) const { return qobject_cast<QRadioButton*>(m_botoes->button(valor)); }
    // The checked button, or the first one.
    QRadioButton* botaoFoco() const {
        auto* b = m_botoes->checkedButton();
        return qobject_cast<QRadioButton*>(b != nullptr ? b : m_botoes->buttons().value(0));
    }
    void habilitar(bool habilitado) {
        for (auto* b : m_botoes->buttons()) {
            b->setEnabled(habilitado);
        }
    }

protected:
    int valorDoControle() const override { return m_botoes->checkedId(); }
    void mostrar(const int& valor) override {
        if (QAbstractButton* b = m_botoes->button(valor)) {
            b->setChecked(true);
        } else {
            limpar();
        }
    }
    void limpar() override {
        m_botoes->setExclusive(false);
        for (auto* b : m_botoes->buttons()) {
            b->setChecked(false);
        }
        m_botoes->setExclusive(true);
    }

private:
    QButtonGroup* m_botoes;
};
