#pragma once
// A ficha kept as a fixed table of rows and typed as a grid (TGradeMensal): the twelve months (income
// from individuals and abroad, the rural income and expenses of Brazil) or another fixed set of rows
// keyed from 1 as the months are (the five species of a herd). One column per value of the row; a
// column without a setter is computed from the row and only shown. (The variable-income statement,
// with its many values per month, shows one month at a time instead: TFMRendaVariavel.) The form
// gives its rows (by default the months), its columns (caption, the row entity's getter and setter,
// the pending-issue field name, an optional check) and its layout around the grid; loading, storing
// a row when a cell is left, the totals, the Ctrl keys and the positioning at a pending issue (item =
// row, field = column) are written here once.

#include "fachada/FachadaZORB.h"
#include "model/Ordenacao.h"
#include "model/TabelaMensal.h"
#include "ui/campos/TGradeMensal.h"
#include "ui/fichas/TFichaComCampos.h"
#include "util/Excecoes.h"

#include <QVBoxLayout>

#include <functional>
#include <vector>

template <class D> class TFichaMensal : public TFichaComCampos {
public:
    using T = typename D::Item;

    struct Coluna {
        QString legenda;
        std::function<Moeda(const T&)> ler;
        // None for a column computed from the row: it comes after the typed ones.
        std::function<void(T&, Moeda)> escrever;
        // The name the pending issues give this column.
        QString campoPendencia;
        // The check of a value typed into the column, with the row as it is (EErroZorb refuses it);
        // none when empty.
        std::function<void(const T&, Moeda)> validar;
    };

    // The twelve months, captioned legendaMes ("Mês").
    TFichaMensal(const QString& legendaMes, std::vector<Coluna> colunas, QWidget* parent = nullptr)
        : TFichaMensal(TGradeMensal::meses(legendaMes), std::move(colunas), parent) {}

    TFichaMensal(const TGradeMensal::Estrutura& linhas, std::vector<Coluna> colunas, QWidget* parent = nullptr)
        : TFichaComCampos(D::Nome, parent), m_colunas(std::move(colunas)) {
        QStringList digitadas;
        QStringList calculadas;
        for (const Coluna& c : m_colunas) {
            (c.escrever ? digitadas : calculadas) << c.legenda;
        }
        m_grade = new TGradeMensal(linhas, digitadas, calculadas, this);
        m_grade->setObjectName(QStringLiteral("grade"));
        m_grade->lerValor = [this](int mes, int coluna) -> Moeda {
            const auto linha = linhaDoMes(mes);
            return linha ? colunaDaGrade(coluna).ler(*linha) : 0;
        };
        m_grade->validarValor = [this](int mes, int coluna, Moeda valor) {
            const auto linha = linhaDoMes(mes);
            if (const auto& validar = colunaDaGrade(coluna).validar; validar && linha) {
                validar(*linha, valor);
            }
        };
        m_grade->gravarLinha = [this](int mes, const std::vector<Moeda>& valores) { gravarMes(mes, valores); };
        m_grade->totalColuna = [this](int coluna) { return totalColuna(coluna); };
        connect(m_grade, &TGradeMensal::celulaGravada, this, [this] { emit controleAtivoMudou(); });
    }

    TGradeMensal* grade() const { return m_grade; }

    void Carregar(const IdDeclaracao& id) override {
        m_colecao = familia().recuperar(id, Ordenacao::Arquivo);
        m_grade->recarregar();
        m_grade->setCurrentCell(0, m_grade->primeiraColuna());
        setControleInicial(m_grade);
    }

    // The item is the row (the month); its field names the column.
    void CarregarPendencia(const IdDeclaracao& id, const Pendencia& pendencia) override {
        Carregar(id);
        int coluna = 0;
        for (std::size_t i = 0; i < m_colunas.size(); ++i) {
            if (m_colunas[i].escrever && m_colunas[i].campoPendencia == pendencia.campo) {
                coluna = m_grade->primeiraColuna() + static_cast<int>(i);
                break;
            }
        }
        if (coluna == 0) {
            throw EErroZorb(CampoPendenteNaoTratado + pendencia.campo);
        }
        posicionarLinha(pendencia.item, coluna);
    }

    // Every row is stored as its cell is left; what is left is the ficha as a whole.
    void Salvar() override {
        if (m_colecao) {
            m_grade->confirmarCelula();
            familia().salvar(idAtual());
        }
    }

    bool confirmarCampoAtual() override { return TFichaComCampos::confirmarCampoAtual() && m_grade->confirmarCelula(); }

    void Atualizar() override {
        if (m_colecao) {
            m_grade->recarregar();
        }
    }

    void CtrlDelete() override { m_grade->excluirLinha(); }
    void CtrlEnd() override { m_grade->irParaUltimaCelula(); }
    void CtrlAcima() override { m_grade->irParaPrimeiraLinha(); }
    void CtrlAbaixo() override { m_grade->irParaUltimaLinha(); }

protected:
    // The form's layout: what goes above the grid, then the grid filling the rest.
    QVBoxLayout* montarLayout() {
        auto* layout = new QVBoxLayout(this);
        return layout;
    }

    // The grid opens at the row of an issue's item (kept within the rows), in a typed column.
    void posicionarLinha(int item, int coluna) {
        m_grade->setCurrentCell(qBound(1, item, m_grade->quantidadeLinhas()) - 1, coluna);
        setControleInicial(m_grade);
    }

    // The ficha's registry on the facade (a ficha kept per section gives the section's).
    virtual CadastroLista<D>& familia() const { return fachada()->template ficha<D>(); }

private:
    const Coluna& colunaDaGrade(int coluna) const {
        return m_colunas.at(static_cast<std::size_t>(coluna - m_grade->primeiraColuna()));
    }

    std::shared_ptr<T> linhaDoMes(int mes) const {
        return m_colecao ? TabelaMensal::linhaDoMes(*m_colecao, mes) : std::shared_ptr<T>();
    }

    void gravarMes(int mes, const std::vector<Moeda>& valores) {
        const auto linha = linhaDoMes(mes);
        if (!linha) {
            return;
        }
        for (std::size_t i = 0; i < valores.size() && i < m_colunas.size(); ++i) {
            m_colunas[i].escrever(*linha, valores[i]);
        }
        familia().atualizar(idAtual(), linha);
        familia().salvar(idAtual());
    }

    Moeda totalColuna(int coluna) const {
        long double total = 0;
        if (m_colecao) {
            for (const auto& linha : *m_colecao) {
                total += colunaDaGrade(coluna).ler(*linha);
            }
        }
        return static_cast<Moeda>(total);
    }

    std::vector<Coluna> m_colunas;
    TGradeMensal* m_grade = nullptr;
    std::shared_ptr<Colecao<D>> m_colecao;
};
