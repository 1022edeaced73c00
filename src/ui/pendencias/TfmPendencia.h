#pragma once
// "Verificação de Pendências": checks a declaration and lists its errors and warnings; a click on
// one leads to its field. One window for the whole run; the main window can take its list to show
// it inside itself.

#include "base/IdDeclaracao.h"
#include "check/Pendencia.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class IAlvoPendencia;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TPanelLink;

class TfmPendencia : public QWidget {
    Q_OBJECT
public:
    explicit TfmPendencia(QWidget* parent = nullptr);

    // Checks the declaration of the identity and fills the list: 0 no issue, 1 warnings only,
    // 2 at least one error.
    int Verificar(const IdDeclaracao& id);
    // Shows the issues of a check: the list, the counters and the notice (same result as Verificar).
    int mostrarResultado(const ListaPendencias& lista);

    // Where a click on an issue goes.
    void definirAlvo(IAlvoPendencia* alvo) { m_alvo = alvo; }

    // The list for the identity (checked again only when the identity differs from the last one
    // checked): embedded, the list panel is returned for the caller to place; otherwise it is put
    // back into this window, which is shown, and nullptr is returned.
    TPanelLink* MostrarLista(const IdDeclaracao& id, IAlvoPendencia* alvo, bool embutida);
    // Puts the list back into this window without showing it.
    void recolherLista();

    TPanelLink* painel() const { return m_painel; }
    QLabel* faixaAviso() const { return m_faixa; }
    QString textoErros() const;
    QString textoAvisos() const;
    const std::optional<IdDeclaracao>& idVerificada() const { return m_idVerificada; }
    // "&Imprimir": the list of the last check, straight to the default printer (or a PDF file when
    // the computer has no printer).
    void imprimirLista();

private:
    void aoClicar(const Pendencia& pendencia);

    QWidget* m_recipiente = nullptr;
    QVBoxLayout* m_layoutRecipiente = nullptr;
    TPanelLink* m_painel = nullptr;
    QLabel* m_faixa = nullptr;
    QLabel* m_erros = nullptr;
    QLabel* m_avisos = nullptr;
    IAlvoPendencia* m_alvo = nullptr;
    std::optional<IdDeclaracao> m_idVerificada;
    ListaPendencias m_pendencias;
};
