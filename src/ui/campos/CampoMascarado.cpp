#include "ui/campos/CampoMascarado.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QVariant>

namespace {

QChar caractereBranco(const QString& mascara) {
    const qsizetype separador = mascara.lastIndexOf(QLatin1Char(';'));
    return separador >= 0 && separador + 1 < mascara.size() ? mascara.at(separador + 1) : QLatin1Char(' ');
}

class CursorNaPrimeiraLivre : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::MouseButtonRelease) {
            auto* edicao = qobject_cast<QLineEdit*>(objeto);
            if (edicao != nullptr && !edicao->hasSelectedText()) {
                const int livre = primeiraPosicaoLivre(*edicao);
                if (livre >= 0 && edicao->cursorPosition() > livre) {
                    edicao->setCursorPosition(livre);
                }
            }
        }
        return false;
    }
};

} // namespace

int primeiraPosicaoLivre(const QLineEdit& edicao) {
    const QString mascara = edicao.inputMask();
    if (mascara.isEmpty()) {
        return -1;
    }
    return static_cast<int>(edicao.displayText().indexOf(caractereBranco(mascara)));
}

void definirMascara(QLineEdit* edicao, const QString& mascaraQt) {
    edicao->setInputMask(mascaraQt);
    static const char* const kInstalado = "zorbCursorNaPrimeiraLivre";
    if (!edicao->property(kInstalado).toBool()) {
        edicao->installEventFilter(new CursorNaPrimeiraLivre(edicao));
        edicao->setProperty(kInstalado, true);
    }
}
