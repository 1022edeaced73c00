#pragma once
// Text fields: a line edit (optionally masked) and a multi-line memo.

#include "ui/campos/CampoMascarado.h"
#include "ui/campos/TCampo.h"
#include "ui/campos/TGrupoCampos.h"
#include "ui/campos/TraducaoMascara.h"
#include "util/TClasseStr.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

template <class E>
class TCampoTexto : public TCampo<E, QString> {
    using Base = TCampo<E, QString>;

public:
    TCampoTexto(QLineEdit* edicao, typename Base::Fonte fonte, typename Base::Leitor ler,
                typename Base::Escritor escrever)
        : Base(edicao, std::move(fonte), std::move(ler), std::move(escrever)), m_edicao(edicao) {}

    void conectar(TGrupoCampos& grupo) {
        QObject::connect(m_edicao, &QLineEdit::textEdited, &grupo, [this] { this->marcarModificado(); });
    }

    // An edit mask in the forms' notation ("!99999-999;0;_"); an empty text takes it away.
    TCampoTexto& mascara(const QString& mascara) {
        m_mascara = traduzirMascara(mascara);
        definirMascara(m_edicao, m_mascara.mascara);
        return *this;
    }
    TCampoTexto& tamanho(int maximo) {
        m_edicao->setMaxLength(maximo);
        return *this;
    }
    // The value stored is upper-cased / only its digits / trimmed.
    TCampoTexto& maiusculas() {
        m_maiusculas = true;
        return *this;
    }
    TCampoTexto& somenteDigitos() {
        m_somenteDigitos = true;
        return *this;
    }
    TCampoTexto& aparar() {
        m_aparar = true;
        return *this;
    }

    QLineEdit* edicao() const { return m_edicao; }

protected:
    QString valorDoControle() const override {
        QString t = m_mascara.mascara.isEmpty() ? m_edicao->text() : m_mascara.valor(m_edicao->text());
        if (m_somenteDigitos) {
            t = TClasseStr::filtrarNumerico(t).remove(QLatin1Char('-'));
        }
        if (m_aparar) {
            t = t.trimmed();
        }
        if (m_maiusculas) {
            t = t.toUpper();
        }
        return t;
    }
    void mostrar(const QString& valor) override { m_edicao->setText(valor); }
    void limpar() override { m_edicao->clear(); }

private:
    QLineEdit* m_edicao;
    MascaraQt m_mascara;
    bool m_maiusculas = false;
    bool m_somenteDigitos = false;
    bool m_aparar = false;
};

template <class E>
class TCampoMemo : public TCampo<E, QString> {
    using Base = TCampo<E, QString>;

public:
    TCampoMemo(QPlainTextEdit* memo, int maximo, typename Base::Fonte fonte, typename Base::Leitor ler,
               typename Base::Escritor escrever)
        : Base(memo, std::move(fonte), std::move(ler), std::move(escrever)), m_memo(memo), m_maximo(maximo) {
        memo->setTabChangesFocus(true);
    }

    void conectar(TGrupoCampos& grupo) {
        QObject::connect(m_memo, &QPlainTextEdit::textChanged, &grupo, [this] {
            if (this->carregando()) {
                return;
            }
            cortar();
            this->marcarModificado();
        });
    }

protected:
    QString valorDoControle() const override { return m_memo->toPlainText(); }
    void mostrar(const QString& valor) override {
        const QSignalBlocker bloqueio(m_memo);
        m_memo->setPlainText(valor);
    }
    void limpar() override { mostrar(QString()); }

private:
    // The memo holds at most m_maximo characters: what goes beyond is cut as it is typed or pasted.
    void cortar() {
        const QString texto = m_memo->toPlainText();
        if (m_maximo <= 0 || texto.size() <= m_maximo) {
            return;
        }
        const QSignalBlocker bloqueio(m_memo);
        QTextCursor cursor = m_memo->textCursor();
        const int posicao = qMin(cursor.position(), m_maximo);
        m_memo->setPlainText(texto.left(m_maximo));
        cursor = m_memo->textCursor();
        cursor.setPosition(posicao);
        m_memo->setTextCursor(cursor);
    }

    QPlainTextEdit* m_memo;
    int m_maximo;
};
