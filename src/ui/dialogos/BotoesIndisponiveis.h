#pragma once
// Buttons of commands that later versions bring: shown, disabled, with a tooltip that says why.

#include <QPushButton>
#include <QString>

enum class Indisponivel { Ajuda, Impressao };

inline void marcarIndisponivel(QPushButton* botao, Indisponivel motivo) {
    botao->setEnabled(false);
    botao->setToolTip(motivo == Indisponivel::Ajuda
                          ? QStringLiteral("A ajuda ainda não está disponível nesta versão.")
                          : QStringLiteral("A impressão ainda não está disponível nesta versão."));
}

inline QPushButton* botaoIndisponivel(const QString& legenda, Indisponivel motivo, QWidget* pai) {
    auto* botao = new QPushButton(legenda, pai);
    marcarIndisponivel(botao, motivo);
    return botao;
}
