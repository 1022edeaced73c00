#pragma once
// The pending-issue list: a group line per ficha, then one line per issue with its icon; a click on
// an issue line reports the issue.

#include "check/Pendencia.h"

#include <QList>
#include <QScrollArea>

class TLabelLink;

class TPanelLink : public QScrollArea {
    Q_OBJECT
public:
    explicit TPanelLink(QWidget* parent = nullptr);

    // Empties the list and fills it from the issues; the counters are recounted.
    void preencher(const ListaPendencias& pendencias);
    void limpar();
    // A line without issue (a group line when bold is wanted, an empty line, a notice).
    TLabelLink* adicionarLinha(const QString& texto, int tipoIcone = -1);

    int erros() const { return m_erros; }
    int avisos() const { return m_avisos; }
    const QList<TLabelLink*>& linhas() const { return m_linhas; }
    // True when a group line has this ficha title.
    bool temGrupo(const QString& ficha) const;

signals:
    void pendenciaClicada(const Pendencia& pendencia);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    TLabelLink* acrescentar(TLabelLink* linha);
    void ajustarTamanho();

    QWidget* m_conteudo = nullptr;
    QList<TLabelLink*> m_linhas;
    int m_erros = 0;
    int m_avisos = 0;
};
