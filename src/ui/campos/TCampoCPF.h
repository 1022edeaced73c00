#pragma once
// A CPF or CNPJ field: only digits can be typed; entering the field strips the formatting ("-",
// ".", "/" and "_"), leaving it shows the number formatted again (11 digits as ###.###.###-##, 14 as
// ##.###.###/####-##, any other length as typed). The value is the digits.

#include "ui/campos/TCampo.h"
#include "ui/campos/TGrupoCampos.h"
#include "util/TClasseStr.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <functional>

template <class E>
class TCampoCPF : public TCampo<E, QString> {
    using Base = TCampo<E, QString>;

public:
    // `digitos`: 11 for a CPF, 14 for a field that takes a CNPJ too.
    TCampoCPF(QLineEdit* edicao, int digitos, typename Base::Fonte fonte, typename Base::Leitor ler,
              typename Base::Escritor escrever)
        : Base(edicao, std::move(fonte), std::move(ler), std::move(escrever)), m_edicao(edicao), m_digitos(digitos) {
        edicao->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edicao));
    }

    // The check of a typed number; an empty field is not checked here (the ficha's check reports it).
    TCampoCPF& validarNumero(std::function<void(const QString&)> verificar) {
        this->validar([verificar = std::move(verificar)](const QString& numero) {
            if (!numero.isEmpty()) {
                verificar(numero);
            }
        });
        return *this;
    }

    void conectar(TGrupoCampos& grupo) {
        QObject::connect(m_edicao, &QLineEdit::textEdited, &grupo, [this] { this->marcarModificado(); });
    }

    void aoEntrar() override {
        const QString digitos = TClasseStr::removerMascara(m_edicao->text());
        m_edicao->setMaxLength(m_digitos);
        m_edicao->setText(digitos);
    }
    void aoSair() override { mostrar(valorDoControle()); }

protected:
    QString valorDoControle() const override { return TClasseStr::removerMascara(m_edicao->text()).trimmed(); }
    void mostrar(const QString& valor) override {
        if (m_edicao->hasFocus()) {
            m_edicao->setMaxLength(m_digitos);
            m_edicao->setText(valor);
        } else {
            // The formatted form is longer than the digits.
            m_edicao->setMaxLength(m_digitos + 4);
            m_edicao->setText(TClasseStr::formatarCPFouCNPJ(valor));
        }
    }
    void limpar() override { m_edicao->clear(); }

private:
    QLineEdit* m_edicao;
    int m_digitos;
};
