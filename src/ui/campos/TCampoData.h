#pragma once
// A date field under the mask "!99/99/9999;1;_". The value passed to the check is the typed text
// ("dd/mm/yyyy"); a field left blank stores the empty date (DataNula) without any check, and the
// declaration check reports a missing date where one is needed.

#include "ui/campos/CampoMascarado.h"
#include "ui/campos/TCampo.h"
#include "ui/campos/TGrupoCampos.h"
#include "ui/campos/TraducaoMascara.h"
#include "util/Excecoes.h"
#include "util/TClasseStr.h"
#include "util/Tipos.h"
#include "util/Validador.h"

#include <QDate>
#include <QLineEdit>

namespace CampoData {

inline const QString Mascara = QStringLiteral("!99/99/9999;1;_");

// The date as the field shows it: empty for the empty date.
inline QString texto(const QDate& data) {
    return Validador::dataPreenchida(data) ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The date of a checked text; DataNula for an empty one. A text that is no date is refused.
inline QDate data(const QString& texto) {
    if (texto.isEmpty()) {
        return DataNula();
    }
    QString normal;
    ValidacaoCampo::reclassificar<EErroZorb>([&] { normal = TClasseStr::normalizarData(texto); });
    return QDate::fromString(normal, QStringLiteral("dd/MM/yyyy"));
}

} // namespace CampoData

template <class E>
class TCampoData : public TCampo<E, QString> {
    using Base = TCampo<E, QString>;

public:
    TCampoData(QLineEdit* edicao, typename Base::Fonte fonte, typename Base::Leitor ler,
               typename Base::Escritor escrever)
        : Base(edicao, std::move(fonte), std::move(ler), std::move(escrever)), m_edicao(edicao),
          m_mascara(traduzirMascara(CampoData::Mascara)) {
        definirMascara(edicao, m_mascara.mascara);
    }

    void conectar(TGrupoCampos& grupo) {
        QObject::connect(m_edicao, &QLineEdit::textEdited, &grupo, [this] { this->marcarModificado(); });
    }

protected:
    QString valorDoControle() const override {
        const QString texto = m_edicao->text();
        // Nothing typed: only the separators are left.
        return TClasseStr::removerMascara(texto).trimmed().isEmpty() ? QString() : texto;
    }
    void mostrar(const QString& valor) override { m_edicao->setText(valor); }
    void limpar() override { m_edicao->clear(); }

private:
    QLineEdit* m_edicao;
    MascaraQt m_mascara;
};
