#include "ui/pendencias/TPanelLink.h"

#include "ui/pendencias/TLabelLink.h"
#include "util/TMsgErro.h"

TPanelLink::TPanelLink(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("TPanelLink"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    m_conteudo = new QWidget;
    m_conteudo->setObjectName(QStringLiteral("conteudo"));
    m_conteudo->setAutoFillBackground(true);
    QPalette paleta = m_conteudo->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    m_conteudo->setPalette(paleta);
    setWidget(m_conteudo);
    setBackgroundRole(QPalette::Base);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Base, Qt::white);
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);
    ajustarTamanho();
}

void TPanelLink::limpar() {
    qDeleteAll(m_linhas);
    m_linhas.clear();
    m_erros = 0;
    m_avisos = 0;
    ajustarTamanho();
}

TLabelLink* TPanelLink::acrescentar(TLabelLink* linha) {
    linha->move(0, static_cast<int>(m_linhas.size()) * TLabelLink::kAltura);
    m_linhas.append(linha);
    linha->show();
    return linha;
}

TLabelLink* TPanelLink::adicionarLinha(const QString& texto, int tipoIcone) {
    TLabelLink* linha = acrescentar(new TLabelLink(texto, tipoIcone, std::nullopt, m_conteudo));
    ajustarTamanho();
    return linha;
}

void TPanelLink::preencher(const ListaPendencias& pendencias) {
    limpar();
    QString fichaAnterior;
    bool primeira = true;
    for (const Pendencia& p : pendencias) {
        if (primeira || p.ficha != fichaAnterior) {
            acrescentar(new TLabelLink(p.ficha, -1, std::nullopt, m_conteudo));
            fichaAnterior = p.ficha;
            primeira = false;
        }
        // A line shows one line of text: the message's line breaks become blanks.
        QString texto = TMsgErro::FmtMsgErr(p.mensagem);
        texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        texto.replace(u'\r', u' ');
        texto.replace(u'\n', u' ');
        auto* linha = acrescentar(new TLabelLink(texto, p.erro ? 1 : 0, p, m_conteudo));
        connect(linha, &TLabelLink::clicado, this, &TPanelLink::pendenciaClicada);
        if (p.erro) {
            ++m_erros;
        } else {
            ++m_avisos;
        }
    }
    ajustarTamanho();
}

bool TPanelLink::temGrupo(const QString& ficha) const {
    for (const TLabelLink* linha : m_linhas) {
        if (!linha->clicavel() && linha->tipoIcone() < 0 && linha->texto() == ficha) {
            return true;
        }
    }
    return false;
}

void TPanelLink::ajustarTamanho() {
    int largura = viewport()->width();
    for (const TLabelLink* linha : m_linhas) {
        largura = qMax(largura, linha->larguraNecessaria());
    }
    for (TLabelLink* linha : m_linhas) {
        linha->resize(largura, TLabelLink::kAltura);
    }
    m_conteudo->resize(largura, qMax(static_cast<int>(m_linhas.size()) * TLabelLink::kAltura, 1));
}

void TPanelLink::resizeEvent(QResizeEvent* evento) {
    QScrollArea::resizeEvent(evento);
    ajustarTamanho();
}
