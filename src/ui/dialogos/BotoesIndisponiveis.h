#pragma once
// Buttons of commands that later versions bring: shown, disabled, with a tooltip that says why.

#include <QPushButton>
#include <QString>

enum class Indisponivel { Ajuda, Impressao, Importacao };

inline void marcarIndisponivel(QPushButton* botao, Indisponivel motivo) {
    botao->setEnabled(false);
    switch (motivo) {
    case Indisponivel::Ajuda:
        botao->setToolTip(QStringLiteral("A ajuda ainda não está disponível nesta versão."));
        break;
    case Indisponivel::Impressao:
        botao->setToolTip(QStringLiteral("A impressão ainda não está disponível nesta versão."));
        break;
    case Indisponivel::Importacao:
        botao->setToolTip(QStringLiteral("A importação ainda não está disponível nesta versão."));
        break;
    }
}

inline QPushButton* botaoIndisponivel(const QString& legenda, Indisponivel motivo, QWidget* pai) {
    auto* botao = new QPushButton(legenda, pai);
    marcarIndisponivel(botao, motivo);
    return botao;
}
