#pragma once
// Framed groups of captioned amounts the user reads and does not edit: the figures of a summary the
// program works out. A form declares each group as a table of (caption, object name, line of the
// summary object) and shows a filled summary in one call.

#include "ui/campos/TBevelLabel.h"
#include "util/Formatador.h"
#include "util/Tipos.h"

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QWidget;

namespace QuadroValores {
// A titled frame added to `destino`, with a grid of two columns (caption, amount).
QGroupBox* novo(QBoxLayout* destino, const QString& titulo);
// A row of the frame's grid: the caption and a right-aligned bevel of that object name.
TBevelLabel* linha(QGroupBox* quadro, const QString& legenda, const QString& nome);
// A row with a widget of the form's own in place of the bevel.
void linha(QGroupBox* quadro, const QString& legenda, QWidget* campo);
} // namespace QuadroValores

template <class Resumo> class QuadrosResumo {
public:
    struct Linha {
        QString legenda;
        QString nome;
        Moeda Resumo::*valor;
    };

    explicit QuadrosResumo(QBoxLayout* destino) : m_destino(destino) {}

    QGroupBox* quadro(const QString& titulo, std::initializer_list<Linha> linhas) {
        QGroupBox* q = QuadroValores::novo(m_destino, titulo);
        for (const Linha& l : linhas) {
            acrescentar(q, l);
        }
        return q;
    }
    // One more line in a frame of the form's own.
    TBevelLabel* acrescentar(QGroupBox* quadro, const Linha& l) {
        TBevelLabel* rotulo = QuadroValores::linha(quadro, l.legenda, l.nome);
        m_linhas.emplace_back(rotulo, l.valor);
        return rotulo;
    }

    void mostrar(const Resumo& resumo) const {
        for (const auto& [rotulo, valor] : m_linhas) {
            rotulo->setText(Formatador::formatarValor(resumo.*valor));
        }
    }
    void limpar() const {
        for (const auto& [rotulo, valor] : m_linhas) {
            rotulo->clear();
        }
    }

private:
    QBoxLayout* m_destino;
    std::vector<std::pair<TBevelLabel*, Moeda Resumo::*>> m_linhas;
};
