#pragma once
// A code of a code table: typed in a drop-down (TCaixaCodigo) or in a plain masked line edit, with
// the row's description in a TBevelLabel beside it. While the user types, a complete code of the
// table shows its description; a code that is not in the table shows the form's invalid-code text
// in the label when the field is left (and the refusal, if the check refuses it, as an error); an
// empty code shows nothing.

#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TCaixaCodigo.h"
#include "ui/campos/TCampo.h"
#include "ui/campos/TGrupoCampos.h"
#include "ui/campos/TabelaCodigos.h"

#include <QLineEdit>

template <class E>
class TCampoCodigo : public TCampo<E, QString> {
    using Base = TCampo<E, QString>;

public:
    // A drop-down: its own table.
    TCampoCodigo(TCaixaCodigo* caixa, TBevelLabel* rotulo, typename Base::Fonte fonte, typename Base::Leitor ler,
                 typename Base::Escritor escrever)
        : Base(caixa, std::move(fonte), std::move(ler), std::move(escrever)), m_caixa(caixa),
          m_edicao(caixa->lineEdit()), m_tabela(&caixa->tabela()), m_rotulo(rotulo) {}
    // A line edit and a table held by the form.
    TCampoCodigo(QLineEdit* edicao, const TabelaCodigos* tabela, TBevelLabel* rotulo, typename Base::Fonte fonte,
                 typename Base::Leitor ler, typename Base::Escritor escrever)
        : Base(edicao, std::move(fonte), std::move(ler), std::move(escrever)), m_edicao(edicao), m_tabela(tabela),
          m_rotulo(rotulo) {}

    void conectar(TGrupoCampos& grupo) {
        QObject::connect(m_edicao, &QLineEdit::textEdited, &grupo, [this] {
            this->marcarModificado();
            descreverDigitado();
        });
        if (m_caixa != nullptr) {
            QObject::connect(m_caixa, &TCaixaCodigo::codigoEscolhido, &grupo, [this] {
                this->marcarModificado();
                descreverDigitado();
            });
        }
    }

    // The label text for a code the table does not have.
    TCampoCodigo& textoInvalido(const QString& texto) {
        m_textoInvalido = texto;
        return *this;
    }
    // The code is stored upper-cased.
    TCampoCodigo& maiusculas() {
        m_maiusculas = true;
        if (m_caixa != nullptr) {
            m_caixa->setMaiusculas(true);
        }
        return *this;
    }
    // A numeric code completed with zeros on the left to this many digits; a text that is not a
    // number is refused with the given message and clears the stored code.
    TCampoCodigo& numerico(int digitos, const QString& mensagemNaoNumero) {
        m_digitosNumerico = digitos;
        m_mensagemNaoNumero = mensagemNaoNumero;
        return *this;
    }

    QString descricao(const QString& codigo) const {
        const auto d = m_tabela != nullptr ? m_tabela->descricao(codigo) : std::nullopt;
        return d ? *d : QString();
    }
    TBevelLabel* rotulo() const { return m_rotulo; }
    QLineEdit* edicao() const { return m_edicao; }

    // Shows a code as if typed by the user (a choice made in a list window); the caller stores it
    // through the group.
    void escolher(const QString& codigo) {
        m_edicao->setText(codigo);
        this->marcarModificado();
        descreverDigitado();
    }

    void aoRecusar(const QString& /*mensagem*/) override {
        if (m_rotulo != nullptr) {
            m_rotulo->setText(m_tabela != nullptr && m_tabela->contem(valorDigitado()) ? descricao(valorDigitado())
                                                                                         : invalido());
        }
    }

protected:
    QString valorDoControle() const override {
        QString codigo = valorDigitado();
        if (m_digitosNumerico > 0) {
            bool ok = false;
            const int numero = codigo.toInt(&ok);
            if (!ok || numero < 0) {
                if (E* e = this->entidade()) {
                    this->escreverDireto(*e, QString());
                }
                throw EErroZorb(m_mensagemNaoNumero);
            }
            codigo = QString::number(numero).rightJustified(m_digitosNumerico, QLatin1Char('0'));
        }
        return codigo;
    }
    void mostrar(const QString& valor) override {
        if (m_caixa != nullptr) {
            m_caixa->definirCodigo(valor);
        } else {
            m_edicao->setText(valor);
        }
        descrever(valor, true);
    }
    void limpar() override { mostrar(QString()); }

private:
    QString valorDigitado() const {
        const QString t = m_edicao->text().trimmed();
        return m_maiusculas ? t.toUpper() : t;
    }
    QString invalido() const { return m_textoInvalido.isEmpty() ? QStringLiteral("Código Inválido") : m_textoInvalido; }

    // The label of a code: its description, nothing for an empty code, the invalid-code text for a
    // code the table lacks (only once the code is final: while it is typed, nothing).
    void descrever(const QString& codigo, bool final) {
        if (m_rotulo == nullptr) {
            return;
        }
        if (codigo.isEmpty()) {
            m_rotulo->clear();
        } else if (m_tabela != nullptr && m_tabela->contem(codigo)) {
            m_rotulo->setText(descricao(codigo));
        } else if (final && m_tabela != nullptr && !m_tabela->vazia()) {
            m_rotulo->setText(invalido());
        } else {
            m_rotulo->clear();
        }
    }
    void descreverDigitado() { descrever(valorDigitado(), false); }

    TCaixaCodigo* m_caixa = nullptr;
    QLineEdit* m_edicao;
    const TabelaCodigos* m_tabela;
    TBevelLabel* m_rotulo;
    QString m_textoInvalido;
    bool m_maiusculas = false;
    int m_digitosNumerico = 0;
    QString m_mensagemNaoNumero;
};
