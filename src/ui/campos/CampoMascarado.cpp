#include "ui/campos/CampoMascarado.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>
#include <QTimer>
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
        // The focus arriving any other way than by the mouse (the program positioning a pending
        // issue, the window coming back to the front with the field focused, the focus returned
        // after an error dialog) finds the cursor where the last text left it, after the mask:
        // whatever is typed there is refused. Once the focus has settled the cursor goes back to the
        // first blank, unless something is selected (a Tab selects the whole mask).
        if (evento->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(evento)->reason() != Qt::MouseFocusReason) {
            if (auto* edicao = qobject_cast<QLineEdit*>(objeto)) {
                QTimer::singleShot(0, edicao, [edicao] {
                    if (edicao->hasFocus()) {
                        levarAoPrimeiroBranco(*edicao);
                    }
                });
            }
        }
        if (evento->type() == QEvent::MouseButtonRelease) {
            if (auto* edicao = qobject_cast<QLineEdit*>(objeto)) {
                levarAoPrimeiroBranco(*edicao);
            }
        }
        return false;
    }

private:
    static void levarAoPrimeiroBranco(QLineEdit& edicao) {
        if (edicao.hasSelectedText()) {
            return;
        }
        const int livre = primeiraPosicaoLivre(edicao);
        if (livre >= 0 && edicao.cursorPosition() > livre) {
            edicao.setCursorPosition(livre);
        }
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
