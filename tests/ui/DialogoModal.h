#pragma once
// Acting on a modal dialog from a test: the action runs once a visible top-level widget of the type
// appears (inside the dialog's own event loop); if none shows within two seconds, every modal dialog is
// rejected so that the test fails instead of hanging.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

template <class Dialogo>
void quandoAparecer(std::function<void(Dialogo*)> acao) {
    auto relogio = std::make_shared<QElapsedTimer>();
    relogio->start();
    auto* temporizador = new QTimer;
    temporizador->setInterval(10);
    QObject::connect(temporizador, &QTimer::timeout, [temporizador, relogio, acao] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<Dialogo*>(w); d != nullptr && d->isVisible()) {
                temporizador->stop();
                temporizador->deleteLater();
                acao(d);
                return;
            }
        }
        if (relogio->elapsed() > 2000) {
            temporizador->stop();
            temporizador->deleteLater();
            while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                modal->reject();
            }
        }
    });
    temporizador->start();
}
