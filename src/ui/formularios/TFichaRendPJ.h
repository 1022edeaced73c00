#pragma once
// A list ficha of taxable income received from legal entities, written once for the holder's
// statements and the dependents': the walking protocol of TFichaListaDe, the paying source (name and
// CNPJ/CPF), the taxable income, the official social security, the tax withheld and the 13th salary
// of the record, and below it the totals of the ficha's holder kind with the declaration's principal
// paying source. A simplified declaration has no social security nor 13th salary here: their
// fields and totals are hidden.

#include "model/FichaRendPJ.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TVinculador.h"
#include "ui/fichas/TFichaListaDe.h"
#include "ui/formularios/BlocosFicha.h"
#include "util/CatalogoMensagens.h"
#include "util/Formatador.h"
#include "util/TClasseStr.h"
#include "util/TMsgErro.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

#include <vector>

template <class D> class TFichaRendPJ : public TFichaListaDe<D> {
public:
    explicit TFichaRendPJ(QWidget* parent = nullptr) : TFichaListaDe<D>(configuracao(), parent) {
        m_grade = new QFormLayout(this->areaRegistro());
        edNomeFontePagadora =
            novoCampo(QStringLiteral("edNomeFontePagadora"), QStringLiteral("Nome da Fonte Pagadora:"));
        edCGCCPF = novoCampo(QStringLiteral("edCGCCPF"), QStringLiteral("CNPJ/CPF da Fonte Pagadora:"));
        edRendimento = novoCampo(QStringLiteral("edRendimento"), QStringLiteral("Rendimentos Tributáveis:"));
        edPrevidenciaOficial = novoCampo(QStringLiteral("edPrevidenciaOficial"),
                                         QStringLiteral("Contribuição Previdenciária Oficial:"));
        edImpostoRetido =
            novoCampo(QStringLiteral("edImpostoRetido"), QStringLiteral("Imposto Retido na Fonte:"));
        edDecimoTerceiro = novoCampo(QStringLiteral("edDecimoTerceiro"), QStringLiteral("13º Salário:"));
        lbPrevidenciaOficial = rotuloDe(edPrevidenciaOficial);
        lbDecimoTerceiro = rotuloDe(edDecimoTerceiro);

        auto* totais = new QGridLayout(this->areaTotais());
        totais->setContentsMargins(0, 0, 0, 0);
        lbTotalRendimentos = acrescentarTotal(totais, QStringLiteral("lbTotalRendimentos"),
                                              QStringLiteral("Total de Rendimentos Tributáveis"));
        lbTotalImpostoRetido = acrescentarTotal(totais, QStringLiteral("lbTotalImpostoRetido"),
                                                QStringLiteral("Total de Imposto Retido na Fonte"));
        lbTotalPrevidenciaOficial =
            acrescentarTotal(totais, QStringLiteral("lbTotalPrevidenciaOficial"),
                             QStringLiteral("Total de Contribuição Previdenciária Oficial"));
        lbTotalDecimoTerceiro = acrescentarTotal(totais, QStringLiteral("lbTotalDecimoTerceiro"),
                                                 QStringLiteral("Total de 13º Salário"));
        lbPrincipalFontePagadora = acrescentarTotal(totais, QStringLiteral("lbPrincipalFontePagadora"),
                                                    QStringLiteral("CNPJ/CPF da Principal Fonte Pagadora"));
        // A whole CNPJ in its display form.
        lbPrincipalFontePagadora->setMinimumWidth(
            lbPrincipalFontePagadora->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000/0000-00  ")) + 12);
        totais->setColumnStretch(2, 1);

        m_soCompleta = {lbPrevidenciaOficial,
                        edPrevidenciaOficial,
                        lbDecimoTerceiro,
                        edDecimoTerceiro,
                        rotuloTotal(lbTotalPrevidenciaOficial),
                        lbTotalPrevidenciaOficial,
                        rotuloTotal(lbTotalDecimoTerceiro),
                        lbTotalDecimoTerceiro};

        TVinculador<RendPJ> rend(this->m_campos, [this] { return this->registro(); });
        rend.texto(edNomeFontePagadora, &RendPJ::nomeFontePagadora, &RendPJ::setNomeFontePagadora)
            .tamanho(60);
        rend.cpf(edCGCCPF, &RendPJ::cgccpf, &RendPJ::setCGCCPF, 14)
            .validarNumero(&RendPJ::validarCGCCPF)
            .mensagemAviso(CatalogoMensagens::CGCCPFFontePagadoraInvalido.toString());
        rend.moeda(edRendimento, &RendPJ::redimentoPJ, &RendPJ::setRedimentoPJ);
        rend.moeda(edPrevidenciaOficial, &RendPJ::previdenciaOficial, &RendPJ::setPrevidenciaOficial);
        rend.moeda(edImpostoRetido, &RendPJ::impostoRetidoFonte, &RendPJ::setImpostoRetidoFonte);
        rend.moeda(edDecimoTerceiro, &RendPJ::decimoTerceiro, &RendPJ::setDecimoTerceiro);

        this->definirPrimeiroCampo(edNomeFontePagadora);
        this->definirUltimoCampo(edDecimoTerceiro);
        this->acrescentarCamposPendencia({
            {D::Campo::NomeFontePagadora, edNomeFontePagadora},
            {D::Campo::CGCCPF, edCGCCPF},
            {D::Campo::Rendimento, edRendimento},
            {D::Campo::PrevidenciaOficial, edPrevidenciaOficial},
            {D::Campo::ImpostoRetido, edImpostoRetido},
            {D::Campo::DecimoTerceiro, edDecimoTerceiro},
        });
    }

    QLineEdit* edNomeFontePagadora = nullptr;
    QLineEdit* edCGCCPF = nullptr;
    QLineEdit* edRendimento = nullptr;
    QLineEdit* edPrevidenciaOficial = nullptr;
    QLineEdit* edImpostoRetido = nullptr;
    QLineEdit* edDecimoTerceiro = nullptr;
    QLabel* lbPrevidenciaOficial = nullptr;
    QLabel* lbDecimoTerceiro = nullptr;
    TBevelLabel* lbTotalRendimentos = nullptr;
    TBevelLabel* lbTotalImpostoRetido = nullptr;
    TBevelLabel* lbTotalPrevidenciaOficial = nullptr;
    TBevelLabel* lbTotalDecimoTerceiro = nullptr;
    TBevelLabel* lbPrincipalFontePagadora = nullptr;

    int contextoAjuda() const override { return this->idAtual().completa() ? 3902 : 10502; }

    // The first load of the form tells how the statements may also be filled in.
    void Carregar(const IdDeclaracao& id) override {
        TFichaListaDe<D>::Carregar(id);
        if (!m_comprovantesAvisado) {
            m_comprovantesAvisado = true;
            TMsgErro::MostrarInformacao(CatalogoMensagens::ComprovantesPorAssistente);
        }
    }

    // The caption of a field (the label of its row).
    QLabel* rotuloDe(QWidget* campo) const { return qobject_cast<QLabel*>(m_grade->labelForField(campo)); }
    // The caption of a total.
    QLabel* rotuloTotal(TBevelLabel* total) const { return m_rotulosTotais.value(total); }

protected:
    // A field before the others (the dependent's CPF): it comes first in the tab order and is the
    // first field.
    QLineEdit* acrescentarCampoInicial(const QString& nome, const QString& rotulo) {
        auto* campo = new QLineEdit(this->areaRegistro());
        campo->setObjectName(nome);
        auto* legenda = new QLabel(rotulo, this->areaRegistro());
        legenda->setBuddy(campo);
        m_grade->insertRow(0, legenda, campo);
        QWidget* anterior = campo;
        for (QWidget* seguinte :
             {static_cast<QWidget*>(edNomeFontePagadora), static_cast<QWidget*>(edCGCCPF),
              static_cast<QWidget*>(edRendimento), static_cast<QWidget*>(edPrevidenciaOficial),
              static_cast<QWidget*>(edImpostoRetido), static_cast<QWidget*>(edDecimoTerceiro)}) {
            QWidget::setTabOrder(anterior, seguinte);
            anterior = seguinte;
        }
        this->definirPrimeiroCampo(campo);
        return campo;
    }

    // The social security and the 13th salary belong to the complete model; the last field (where Tab
    // goes on to the next record) follows.
    void aoCarregar(const IdDeclaracao& id) override {
        const bool completa = id.completa();
        for (QWidget* w : m_soCompleta) {
            w->setVisible(completa);
            w->setEnabled(completa);
        }
        this->definirUltimoCampo(completa ? edDecimoTerceiro : edImpostoRetido);
    }

    void mostrarTotais() override {
        if (!this->fachada()) {
            return;
        }
        const CadastroRendPJ& cadastro = this->fachada()->rendPJ();
        const IdDeclaracao& id = this->idAtual();
        const auto mostrar = [](TBevelLabel* total, Moeda valor) {
            total->setText(Formatador::formatarValor(TClasseStr::truncarDuasCasas(valor)));
        };
        mostrar(lbTotalRendimentos, cadastro.totalRendimentos(id, D::TipoTitular));
        mostrar(lbTotalImpostoRetido, cadastro.totalImpostoRetido(id, D::TipoTitular));
        mostrar(lbTotalPrevidenciaOficial, cadastro.totalPrevidenciaOficial(id, D::TipoTitular));
        mostrar(lbTotalDecimoTerceiro, cadastro.totalDecimoTerceiro(id, D::TipoTitular));
        // The registry gives a single blank when the holder has no statement.
        lbPrincipalFontePagadora->setText(
            Formatador::formatarCPFouCNPJ(cadastro.principalFontePagadora(id)).trimmed());
    }

    // Tax withheld with no taxable income is confirmed once while the form lives; refused, the cursor
    // goes to the income.
    bool podeDeixarRegistro() override {
        const RendPJ* rend = this->registro();
        if (m_impostoSemRendimentoConfirmado || rend == nullptr || !rend->impostoRetidoSemRendimento()) {
            return true;
        }
        if (TMsgErro::Confirmar(CatalogoMensagens::ImpostoRetidoSemRendimento) == BotaoDialogo::Sim) {
            m_impostoSemRendimentoConfirmado = true;
            return true;
        }
        edRendimento->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    static ConfiguracaoLista configuracao() {
        ConfiguracaoLista c = ConfiguracaoLista::paraItens(QStringLiteral("fonte pagadora"), true);
        c.perguntaExclusao = QStringLiteral("Deseja excluir este rendimento?");
        c.cabecalho.clear();
        c.formatoCabecalho = CatalogoMensagens::DadosFontePagadora.toString();
        // The statements have no code: no ordering nor search by one.
        c.ordemCodigo.clear();
        c.rotuloPesquisaCodigo.clear();
        return c;
    }

    QLineEdit* novoCampo(const QString& nome, const QString& rotulo) {
        auto* campo = new QLineEdit(this->areaRegistro());
        campo->setObjectName(nome);
        auto* legenda = new QLabel(rotulo, this->areaRegistro());
        legenda->setBuddy(campo);
        m_grade->addRow(legenda, campo);
        return campo;
    }

    TBevelLabel* acrescentarTotal(QGridLayout* totais, const QString& nome, const QString& rotulo) {
        const int linha = static_cast<int>(m_rotulosTotais.size());
        TBevelLabel* total = novoTotal(this->areaTotais(), nome);
        auto* legenda = new QLabel(rotulo, this->areaTotais());
        totais->addWidget(legenda, linha, 0);
        totais->addWidget(total, linha, 1);
        m_rotulosTotais.insert(total, legenda);
        return total;
    }

    QFormLayout* m_grade = nullptr;
    QHash<TBevelLabel*, QLabel*> m_rotulosTotais;
    // What only a complete declaration shows.
    std::vector<QWidget*> m_soCompleta;
    bool m_comprovantesAvisado = false;
    bool m_impostoSemRendimentoConfirmado = false;
};
