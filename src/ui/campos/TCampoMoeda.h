#pragma once
// A money field: at most 14 characters typed (or fewer, tamanho), shown with two decimals and "."
// thousands separators.

#include "ui/campos/TCampo.h"
#include "ui/campos/TGrupoCampos.h"
#include "ui/campos/ValidadorMoeda.h"
#include "util/Formatador.h"
#include "util/Tipos.h"

#include <QLineEdit>

template <class E>
class TCampoMoeda : public TCampo<E, Moeda> {
    using Base = TCampo<E, Moeda>;

public:
    TCampoMoeda(QLineEdit* edicao, bool aceitaNegativo, typename Base::Fonte fonte, typename Base::Leitor ler,
                typename Base::Escritor escrever)
        : Base(edicao, std::move(fonte), std::move(ler), std::move(escrever)), m_edicao(edicao),
          m_validador(new ValidadorMoeda(aceitaNegativo, edicao)) {
        edicao->setValidator(m_validador);
        edicao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // At most this many characters typed, the thousands separators not counted (the edit's own
    // length limit would cut the amount shown with them).
    TCampoMoeda& tamanho(int maximo) {
        m_validador->setTamanhoMaximo(maximo);
        return *this;
    }

    void conectar(TGrupoCampos& grupo) {
        QObject::connect(m_edicao, &QLineEdit::textEdited, &grupo, [this] { this->marcarModificado(); });
    }

protected:
    Moeda valorDoControle() const override { return ValidadorMoeda::valorDe(m_edicao->text()); }
    void mostrar(const Moeda& valor) override { m_edicao->setText(Formatador::formatarValor(valor)); }
    void limpar() override { m_edicao->clear(); }

private:
    QLineEdit* m_edicao;
    ValidadorMoeda* m_validador;
};
