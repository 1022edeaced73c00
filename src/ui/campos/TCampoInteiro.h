#pragma once
// A small whole number typed in a line edit (a count): at most the given number of characters; a
// text that is not a number counts as 0, and the field shows the number stored.

#include "ui/campos/TCampo.h"
#include "ui/campos/TGrupoCampos.h"

#include <QLineEdit>

template <class E> class TCampoInteiro : public TCampo<E, int> {
    using Base = TCampo<E, int>;

public:
    TCampoInteiro(QLineEdit* edicao, int digitos, typename Base::Fonte fonte, typename Base::Leitor ler,
                  typename Base::Escritor escrever)
        : Base(edicao, std::move(fonte), std::move(ler), std::move(escrever)), m_edicao(edicao) {
        edicao->setMaxLength(digitos);
        edicao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    void conectar(TGrupoCampos& grupo) {
        QObject::connect(m_edicao, &QLineEdit::textEdited, &grupo, [this] { this->marcarModificado(); });
    }

protected:
    int valorDoControle() const override {
        bool ok = false;
        const int numero = m_edicao->text().trimmed().toInt(&ok);
        return ok ? numero : 0;
    }
    void mostrar(const int& valor) override { m_edicao->setText(QString::number(valor)); }
    void limpar() override { m_edicao->clear(); }

private:
    QLineEdit* m_edicao;
};
