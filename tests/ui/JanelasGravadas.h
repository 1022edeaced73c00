#pragma once
// Modal windows for the tests: each window the forms open through JanelasModais is noted (its class,
// title and texts) and closed at once as if its OK button had been pressed, or with the next result
// the test queued.

#include "ui/dialogos/JanelasModais.h"

#include <QDialog>
#include <QLabel>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

struct JanelaGravada {
    QString classe;
    QString titulo;
    // The texts of its labels, in the order they were made.
    QStringList textos;
};

class JanelasGravadas : public IJanelasModais {
public:
    int exibir(QDialog& janela) override {
        JanelaGravada g{QString::fromLatin1(janela.metaObject()->className()), janela.windowTitle(), {}};
        for (const QLabel* rotulo : janela.findChildren<QLabel*>()) {
            g.textos << rotulo->text();
        }
        m_janelas.push_back(g);
        if (aoExibir) {
            aoExibir(janela);
        }
        if (!resultados.empty()) {
            const int resultado = resultados.front();
            resultados.pop_front();
            return resultado;
        }
        return QDialog::Accepted;
    }

    const std::vector<JanelaGravada>& janelas() const { return m_janelas; }
    // How many windows of this class were shown.
    int quantas(const char* classe) const {
        int n = 0;
        for (const JanelaGravada& j : m_janelas) {
            n += j.classe == QLatin1String(classe) ? 1 : 0;
        }
        return n;
    }

    // Run with each window before it is closed (to read what only the window's type knows).
    std::function<void(QDialog&)> aoExibir;
    // The results of the next windows, in order; Accepted when none is left.
    std::deque<int> resultados;

private:
    std::vector<JanelaGravada> m_janelas;
};
