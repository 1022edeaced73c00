#pragma once
// The layout and the controls every list ficha shares: "Consulta/Atualização" with the record
// navigator, the ordering choice ("N° do Item" or the code) with its search field or code drop-down,
// the record heading with the 1-based item number, the area of the record's fields and the area of
// the totals. The walking protocol itself is TFichaListaDe<T>.

#include "ui/campos/TCaixaCodigo.h"
#include "ui/campos/TZORBNavigator.h"
#include "ui/fichas/TFichaComCampos.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

struct ConfiguracaoLista {
    // Hints of first, prior, next, last, insert and delete.
    QStringList hints;
    // The delete question ("Deseja excluir este bem?").
    QString perguntaExclusao;
    // The caption of the record data, followed by the item number ("Dados do Bem de n° ").
    QString cabecalho;
    // Or the whole heading as a catalogue message whose "%d" takes the 1-based item number ("Dados da
    // Fonte Pagadora de nº %d^", formatted by TMsgErro::FmtMsgErr); it takes the place of the caption
    // and of the number label, which is kept hidden.
    QString formatoCabecalho;
    // The ordering choice by code ("Código do Bem") and the label of its drop-down ("código do bem:");
    // an empty choice leaves the form without ordering and search.
    QString ordemCodigo;
    QString rotuloPesquisaCodigo;

    // The texts of a ficha whose items a noun names ("bem", "dívida"), by its gender: "Primeiro bem",
    // "Bem anterior", "Próximo bem", "Último bem", "Novo bem", "Excluir bem", "Deseja excluir este
    // bem?", "Dados do Bem de n° ", "Código do Bem" and "código do bem:" (and "Primeira dívida", "Deseja
    // excluir esta dívida?", "Dados da Dívida de n° " ...). A ficha with an irregular text sets it after.
    static ConfiguracaoLista paraItens(const QString& nome, bool feminino);
};

class TFichaLista : public TFichaComCampos {
    Q_OBJECT
public:
    TFichaLista(QString titulo, ConfiguracaoLista configuracao, QWidget* parent = nullptr);

    TZORBNavigator* navegador() const { return m_navegador; }
    QLineEdit* campoPesquisa() const { return m_pesquisa; }
    TCaixaCodigo* caixaPesquisaCodigo() const { return m_pesquisaCodigo; }
    QRadioButton* botaoOrdemItem() const { return m_ordemItem; }
    QRadioButton* botaoOrdemCodigo() const { return m_ordemCodigo; }
    QLabel* rotuloNumero() const { return m_numero; }
    // The heading of the record data as shown.
    QLabel* rotuloCabecalho() const { return m_cabecalho; }
    const ConfiguracaoLista& configuracao() const { return m_configuracao; }

    // A navigator button clicked as by the user (the focused field is stored first; a refusal stops
    // the command).
    void clicar(TNavigateBtn botao);

    // Tab after the key was handled (the main window's hook): in the search field, fast entry.
    void TeclaTab() override;
    // Leaving the form for another ficha is leaving the record shown.
    bool podeSair() override { return podeDeixarRegistro(); }

protected:
    // The record's fields go here, the totals below.
    QWidget* areaRegistro() const { return m_areaRegistro; }
    QWidget* areaTotais() const { return m_areaTotais; }

    // The first data field: where Tab from the search field and a new record put the focus.
    void definirPrimeiroCampo(QWidget* campo) { m_primeiroCampo = campo; }
    QWidget* primeiroCampo() const { return m_primeiroCampo; }
    void focarPrimeiroCampo();
    // The last data field: Tab pressed there is fast entry too (the record is stored, then the next
    // record is shown, or a new one after the last). The form may change it as its fields show or hide.
    void definirUltimoCampo(QWidget* campo);

    // May the record shown be left? Asked after its focused field was stored, by every navigation
    // (the navigator but delete, fast entry, ordering, search) and before the form is left for
    // another ficha; false stops the command, the form having said why and placed the cursor.
    virtual bool podeDeixarRegistro() { return true; }

    // The list protocol.
    virtual void primeiro() = 0;
    virtual void anterior() = 0;
    virtual void proximo() = 0;
    virtual void ultimo() = 0;
    virtual void inserir() = 0;
    virtual void excluir() = 0;
    virtual bool temProximo() const = 0;
    virtual void ordenar(int ordem) = 0;
    virtual void irParaPosicao(int posicao) = 0;
    virtual void irParaCodigo(const QString& codigo) = 0;

    // Shows the position of the record shown (1-based; 0 for none) among `quantidade` records.
    void mostrarPosicao(int posicao, int quantidade);
    // Shows the heading and the search field of the ordering (by item number or by code).
    void mostrarOrdem(bool porCodigo);
    // Item-number ordering is in force.
    bool ordemPorItem() const;

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Fast entry: the focused field stored and the record left, then the next record (a new one after
    // the last) with the cursor in its first field.
    void entradaRapida();
    bool cabecalhoFormatado() const { return !m_configuracao.formatoCabecalho.isEmpty(); }

    ConfiguracaoLista m_configuracao;
    TZORBNavigator* m_navegador;
    QRadioButton* m_ordemItem = nullptr;
    QRadioButton* m_ordemCodigo = nullptr;
    QLabel* m_rotuloPesquisa = nullptr;
    QLineEdit* m_pesquisa = nullptr;
    QLabel* m_rotuloPesquisaCodigo = nullptr;
    TCaixaCodigo* m_pesquisaCodigo = nullptr;
    QLabel* m_cabecalho;
    QLabel* m_numero;
    QWidget* m_areaRegistro;
    QWidget* m_areaTotais;
    QPointer<QWidget> m_primeiroCampo;
    QPointer<QWidget> m_ultimoCampo;
};
