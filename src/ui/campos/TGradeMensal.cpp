#include "ui/campos/TGradeMensal.h"

#include "ui/calculadora/TransporteCalculadora.h"
#include "ui/campos/CabecalhoGrade.h"
#include "ui/campos/PinturaGrade.h"
#include "ui/campos/ValidadorMoeda.h"
#include "util/Excecoes.h"
#include "util/Formatador.h"
#include "util/TClasseStr.h"
#include "util/TMsgErro.h"
#include "util/Validador.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The grid lines are one pixel wide.
constexpr int LarguraLinhaGrade = 1;
// The text a value cell showed when it was last filled or stored: a cell is changed when its text
// differs from it.
constexpr int PapelExibido = PinturaGrade::PapelTipo + 1;

bool digito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Whether a character typed into a cell that keeps `tamanho` characters besides it goes in: digits,
// "," (not among whole numbers) and the editing characters while the cell is shorter than 14
// characters; backspace, "." and "#" always; nothing else.
bool caractereAceito(QChar c, qsizetype tamanho, bool inteiros) {
    if (c == u'\b' || c == u'.' || c == u'#') {
        return true;
    }
    if (digito(c) || (c == u',' && !inteiros) || c == u'\t' || c == u'\n' || c == u'\r') {
        return tamanho < ValidadorMoeda::TamanhoMaximo;
    }
    return false;
}

// Keys that type a character; arrows, Home, Delete, function keys and shortcuts type none and are
// left to the grid and the editor.
bool digitaCaractere(const QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_Backspace) {
        return true;
    }
    if (tecla.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString texto = tecla.text();
    if (texto.isEmpty()) {
        return false;
    }
    const QChar c = texto.front();
    return c.isPrint() || c == u'\t' || c == u'\n' || c == u'\r';
}

QChar caractereDe(const QKeyEvent& tecla) {
    return tecla.key() == Qt::Key_Backspace ? QChar(u'\b') : tecla.text().front();
}

// The amount of a cell's text: the "." separators of thousands dropped, "," the decimal separator,
// cut to cents; an empty text is 0. EErroZorb when the text is no amount at all, and the money
// fields' own refusal beyond 13 digits.
Moeda valorDoTexto(const QString& texto) {
    QString limpo = texto.trimmed();
    limpo.remove(u'.');
    if (limpo.isEmpty()) {
        return 0.0;
    }
    static const QRegularExpression numero(QStringLiteral("^([0-9]+(,[0-9]*)?|,[0-9]+)$"));
    if (!numero.match(limpo).hasMatch()) {
        throw EErroZorb(TGradeMensal::ValorInvalido);
    }
    if (limpo.startsWith(u',')) {
        limpo.prepend(u'0');
    }
    if (limpo.endsWith(u',')) {
        limpo.append(u'0');
    }
    const Moeda valor = TClasseStr::truncarDuasCasas(
        static_cast<double>(TClasseStr::converterNumero(limpo, QLatin1Char(','))));
    Validador::verificarValor(valor);
    return valor;
}

} // namespace

// The selection follows the current cell, and the current cell moves only to a value cell of a
// month, and only once the cell it leaves was stored: every move (keys, mouse, code) passes here.
class SelecaoGradeMensal : public QItemSelectionModel {
public:
    explicit SelecaoGradeMensal(TGradeMensal* grade)
        : QItemSelectionModel(grade->model(), grade), m_grade(grade) {}

    void setCurrentIndex(const QModelIndex& indice, QItemSelectionModel::SelectionFlags comando) override {
        if (!indice.isValid()) {
            QItemSelectionModel::setCurrentIndex(indice, comando);
            return;
        }
        if (!m_grade->celulaDeValor(indice)) {
            return;
        }
        if (indice != currentIndex() && !m_grade->confirmarCelula()) {
            return;
        }
        QItemSelectionModel::setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect);
    }

private:
    TGradeMensal* m_grade;
};

// The grid's editor: the key filter, and Enter, Tab, the vertical arrows and the loss of the focus
// handled by the grid instead of the default commit-and-close of the item views.
class DelegadoGradeMensal : public PinturaGrade {
public:
    explicit DelegadoGradeMensal(TGradeMensal* grade) : PinturaGrade(grade), m_grade(grade) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override {
        auto* editor = static_cast<QLineEdit*>(PinturaGrade::createEditor(parent, opcao, indice));
        m_grade->m_editor = editor;
        return editor;
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == nullptr || objeto != m_grade->m_editor.data()) {
            return PinturaGrade::eventFilter(objeto, evento);
        }
        switch (evento->type()) {
        case QEvent::KeyPress: {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            switch (tecla->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                m_grade->avancar();
                return true;
            case Qt::Key_Tab:
                m_grade->focusNextPrevChild(!tecla->modifiers().testFlag(Qt::ShiftModifier));
                return true;
            case Qt::Key_Backtab:
                m_grade->focusNextPrevChild(false);
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                m_grade->moverPorTecla(tecla->key());
                return true;
            default:
                if (m_grade->recusarTecla(*tecla)) {
                    return true;
                }
                break;
            }
            break;
        }
        case QEvent::InputMethod: {
            auto* composicao = static_cast<QInputMethodEvent*>(evento);
            const QString texto = composicao->commitString();
            const QString filtrado = m_grade->filtrarTexto(texto);
            if (filtrado != texto) {
                composicao->setCommitString(filtrado, composicao->replacementStart(),
                                            composicao->replacementLength());
            }
            break;
        }
        case QEvent::FocusOut:
            // The editor stays open until the grid has stored or refused its text. When refused, the
            // focus is back in the editor with its text selected, and this late loss is dropped.
            return !m_grade->aoPerderFoco(static_cast<QFocusEvent*>(evento)->reason());
        default:
            break;
        }
        return PinturaGrade::eventFilter(objeto, evento);
    }

private:
    TGradeMensal* m_grade;
};

TGradeMensal::Estrutura TGradeMensal::meses(const QString& legendaMes, const QString& legendaTotal) {
    Estrutura e;
    e.colunasFixas = {legendaMes};
    for (int mes = 0; mes < Meses; ++mes) {
        e.linhas.append(QStringList{NomesMeses.mid(3 * mes, 3)});
    }
    e.legendaTotal = legendaTotal;
    return e;
}

TGradeMensal::TGradeMensal(const QString& legendaMes, const QStringList& legendasValores, QWidget* parent)
    : TGradeMensal(meses(legendaMes), legendasValores, {}, parent) {}

TGradeMensal::TGradeMensal(const Estrutura& estrutura, const QStringList& legendasValores,
                           const QStringList& legendasCalculadas, QWidget* parent)
    : QTableWidget(static_cast<int>(estrutura.linhas.size()) + (estrutura.legendaTotal.isEmpty() ? 0 : 1),
                   static_cast<int>(estrutura.colunasFixas.size() + legendasValores.size() + legendasCalculadas.size()),
                   parent),
      m_cabecalho(new CabecalhoGrade(this)), m_fixas(static_cast<int>(estrutura.colunasFixas.size())),
      m_linhas(static_cast<int>(estrutura.linhas.size())), m_digitadas(static_cast<int>(legendasValores.size())),
      m_calculadas(static_cast<int>(legendasCalculadas.size())),
      m_linhaTotais(estrutura.legendaTotal.isEmpty() ? -1 : m_linhas), m_inteiros(estrutura.inteiros) {
    setHorizontalHeader(m_cabecalho);
    const QStringList legendas = estrutura.colunasFixas + legendasValores + legendasCalculadas;
    setHorizontalHeaderLabels(legendas);
    verticalHeader()->hide();
    setItemDelegate(new DelegadoGradeMensal(this));
    QItemSelectionModel* anterior = selectionModel();
    setSelectionModel(new SelecaoGradeMensal(this));
    delete anterior;
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A typed key opens the editor through keyPressEvent, after the key filter.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setFocusPolicy(Qt::StrongFocus);

    QFont negrito = font();
    negrito.setBold(true);
    const int calculadaInicial = ultimaColuna() + 1;
    for (int linha = 0; linha < rowCount(); ++linha) {
        const bool totais = linha == m_linhaTotais;
        for (int coluna = 0; coluna < m_fixas; ++coluna) {
            const QStringList& textos = totais ? QStringList{estrutura.legendaTotal} : estrutura.linhas.at(linha);
            auto* rotulo = new QTableWidgetItem(coluna < textos.size() ? textos.at(coluna) : QString());
            rotulo->setFlags(Qt::ItemIsEnabled);
            rotulo->setData(PinturaGrade::PapelTipo, static_cast<int>(PinturaGrade::TipoCelula::Fixa));
            if (totais) {
                rotulo->setFont(negrito);
            }
            setItem(linha, coluna, rotulo);
        }
        for (int coluna = m_fixas; coluna < columnCount(); ++coluna) {
            auto* celula = new QTableWidgetItem;
            celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (totais || coluna >= calculadaInicial) {
                // Totals and computed values: read, never typed.
                celula->setFlags(Qt::ItemIsEnabled);
                celula->setData(PinturaGrade::PapelTipo, static_cast<int>(PinturaGrade::TipoCelula::Total));
            } else {
                celula->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            }
            setItem(linha, coluna, celula);
        }
    }

    const QFontMetrics medida(font());
    const QFontMetrics medidaNegrito(negrito);
    const int alturaLinha = medida.height() + 6;
    verticalHeader()->setMinimumSectionSize(alturaLinha);
    verticalHeader()->setDefaultSectionSize(alturaLinha);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int folga = PinturaGrade::MargemEsquerda + PinturaGrade::MargemDireita + 6;
    // A caption column fits its caption, its rows' texts and the caption of the totals.
    for (int coluna = 0; coluna < m_fixas; ++coluna) {
        int largura = medidaNegrito.horizontalAdvance(legendas.at(coluna));
        if (coluna == 0 && m_linhaTotais >= 0) {
            largura = std::max(largura, medidaNegrito.horizontalAdvance(estrutura.legendaTotal));
        }
        for (const QStringList& textos : estrutura.linhas) {
            if (coluna < textos.size()) {
                largura = std::max(largura, medida.horizontalAdvance(textos.at(coluna)));
            }
        }
        setColumnWidth(coluna, largura + folga);
    }
    // Wide enough for millions, so that the whole year fits a usual window; the user can widen a
    // column by dragging its caption.
    const int larguraValor = medida.horizontalAdvance(QStringLiteral("9.999.999,99")) + folga;
    for (int coluna = m_fixas; coluna < columnCount(); ++coluna) {
        setColumnWidth(coluna, std::max(larguraValor, medidaNegrito.horizontalAdvance(legendas.at(coluna)) + folga));
    }

    recarregar();
    setCurrentCell(0, primeiraColuna());
    TransporteCalculadora::aceitarEm(this, [this](const QModelIndex& celula, const QString& texto) {
        definirTexto(celula.row() + 1, celula.column(), texto);
    });
}

TGradeMensal::~TGradeMensal() {
    // An editor losing the focus while the grid goes away is no leaving of its cell.
    if (m_editor != nullptr) {
        m_editor->removeEventFilter(itemDelegate());
    }
}

void TGradeMensal::definirGrupos(const QList<GrupoColunas>& grupos) {
    QList<CabecalhoGrade::Faixa> faixas;
    for (const GrupoColunas& g : grupos) {
        // The value columns are the logical columns after the month's.
        faixas.append({g.titulo, g.primeira, g.ultima});
    }
    m_cabecalho->definirFaixas(faixas);
}

void TGradeMensal::definirLinhasCabecalho(int linhas) { m_cabecalho->definirLinhas(linhas); }

void TGradeMensal::definirProporcoes(const QList<double>& fatores, double divisor) {
    m_proporcoes = fatores;
    m_divisorProporcoes = divisor;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    aplicarProporcoes();
}

void TGradeMensal::aplicarProporcoes() {
    if (m_divisorProporcoes <= 0) {
        return;
    }
    // A grid line between the columns and at both ends.
    const double unidade = (viewport()->width() - (columnCount() + 2) * LarguraLinhaGrade) / m_divisorProporcoes;
    for (int coluna = 0; coluna < columnCount(); ++coluna) {
        const double fator = coluna < m_proporcoes.size() ? m_proporcoes.at(coluna) : 1.0;
        setColumnWidth(coluna, std::max(1, static_cast<int>(fator * unidade)));
    }
}

bool TGradeMensal::celulaDeValor(const QModelIndex& indice) const {
    return indice.isValid() && indice.model() == model() && indice.row() >= 0 && indice.row() < m_linhas &&
           indice.column() >= primeiraColuna() && indice.column() <= ultimaColuna();
}

QModelIndex TGradeMensal::proximaCelula(const QModelIndex& indice) const {
    if (!celulaDeValor(indice)) {
        return model()->index(0, primeiraColuna());
    }
    if (indice.column() < ultimaColuna()) {
        return model()->index(indice.row(), indice.column() + 1);
    }
    return model()->index(indice.row() < m_linhas - 1 ? indice.row() + 1 : 0, primeiraColuna());
}

bool TGradeMensal::irPara(int linha, int coluna) {
    const QModelIndex destino = model()->index(linha, coluna);
    if (!celulaDeValor(destino)) {
        return false;
    }
    if (destino != currentIndex()) {
        setCurrentIndex(destino);
    }
    if (currentIndex() != destino) {
        return false;
    }
    scrollTo(destino);
    return true;
}

void TGradeMensal::avancar() {
    const QModelIndex proxima = proximaCelula(currentIndex());
    irPara(proxima.row(), proxima.column());
}

void TGradeMensal::moverPorTecla(int tecla) {
    CursorAction acao = MoveDown;
    switch (tecla) {
    case Qt::Key_Up:
        acao = MoveUp;
        break;
    case Qt::Key_PageUp:
        acao = MovePageUp;
        break;
    case Qt::Key_PageDown:
        acao = MovePageDown;
        break;
    default:
        break;
    }
    const QModelIndex destino = moveCursor(acao, Qt::NoModifier);
    irPara(destino.row(), destino.column());
}

QString TGradeMensal::textoAtual() const {
    if (m_editor != nullptr) {
        return m_editor->text();
    }
    const QTableWidgetItem* celula = currentItem();
    return celula != nullptr ? celula->text() : QString();
}

void TGradeMensal::mostrarValor(int linha, int coluna, Moeda valor) {
    const QString texto = Formatador::formatarValor(valor);
    QTableWidgetItem* celula = item(linha, coluna);
    celula->setText(texto);
    celula->setData(PapelExibido, texto);
}

void TGradeMensal::mostrarTotais() {
    if (m_linhaTotais < 0) {
        return;
    }
    for (int coluna = primeiraColuna(); coluna <= ultimaColuna(); ++coluna) {
        item(m_linhaTotais, coluna)
            ->setText(totalColuna ? Formatador::formatarValor(totalColuna(coluna)) : QString());
    }
}

void TGradeMensal::mostrarCalculadas(int linha) {
    for (int coluna = ultimaColuna() + 1; coluna < columnCount(); ++coluna) {
        mostrarValor(linha, coluna, lerValor ? lerValor(linha + 1, coluna) : 0.0);
    }
}

void TGradeMensal::recarregar() {
    fecharEditor();
    m_recusa.reset();
    for (int linha = 0; linha < m_linhas; ++linha) {
        for (int coluna = primeiraColuna(); coluna < columnCount(); ++coluna) {
            mostrarValor(linha, coluna, lerValor ? lerValor(linha + 1, coluna) : 0.0);
        }
    }
    mostrarTotais();
}

bool TGradeMensal::abrirEditor(bool limpar) {
    const QModelIndex atual = currentIndex();
    if (!celulaDeValor(atual)) {
        return false;
    }
    if (m_editor == nullptr && !edit(atual, QAbstractItemView::AllEditTriggers, nullptr)) {
        return false;
    }
    if (m_editor == nullptr) {
        return false;
    }
    if (limpar) {
        m_editor->clear();
    }
    return true;
}

void TGradeMensal::fecharEditor() {
    if (m_editor == nullptr) {
        return;
    }
    QLineEdit* editor = m_editor;
    m_editor = nullptr;
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TGradeMensal::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) {
    // Escape closes the editor through here: the cell keeps what it showed.
    if (editor == m_editor) {
        m_editor = nullptr;
    }
    QTableWidget::closeEditor(editor, dica);
}

void TGradeMensal::devolverFoco() {
    m_devolvendoFoco = true;
    // A refused value is shown being edited, whether it was typed or written by definirValor.
    if (m_editor == nullptr) {
        abrirEditor(false);
    }
    if (m_editor != nullptr) {
        m_editor->setFocus(Qt::OtherFocusReason);
        m_editor->selectAll();
    } else {
        setFocus(Qt::OtherFocusReason);
    }
    m_devolvendoFoco = false;
}

bool TGradeMensal::confirmarCelula() {
    const QModelIndex atual = currentIndex();
    if (!celulaDeValor(atual)) {
        return true;
    }
    if (m_confirmando) {
        return false;
    }
    const int linha = atual.row();
    const int coluna = atual.column();
    const int mes = linha + 1;
    QTableWidgetItem* celula = item(linha, coluna);
    const QString texto = textoAtual();
    if (texto == celula->data(PapelExibido).toString()) {
        fecharEditor();
        return true;
    }
    if (m_recusa && m_recusa->linha == linha && m_recusa->coluna == coluna && m_recusa->texto == texto) {
        // Refused a moment ago in this same gesture, and not typed into since: said already.
        devolverFoco();
        return false;
    }

    m_confirmando = true;
    QString aviso;
    try {
        const Moeda valor = valorDoTexto(texto);
        // A count shown as "12,00" comes back whole; cents typed into it are no count.
        if (m_inteiros && valor != std::floor(valor)) {
            throw EErroZorb(ValorInvalido);
        }
        if (validarValor) {
            try {
                validarValor(mes, coluna, valor);
            } catch (const EAvisoZorb& e) {
                aviso = e.mensagem();
            }
        }
        std::vector<Moeda> valores;
        valores.reserve(static_cast<std::size_t>(quantidadeColunas()));
        for (int c = primeiraColuna(); c <= ultimaColuna(); ++c) {
            valores.push_back(c == coluna ? valor
                                          : valorDoTexto(item(linha, c)->data(PapelExibido).toString()));
        }
        if (gravarLinha) {
            try {
                gravarLinha(mes, valores);
            } catch (const EAvisoZorb& e) {
                if (aviso.isEmpty()) {
                    aviso = e.mensagem();
                }
            }
        }
        fecharEditor();
        mostrarValor(linha, coluna, valor);
        mostrarCalculadas(linha);
    } catch (const Excecao& e) {
        TMsgErro::MostrarErro(e.mensagem());
        m_recusa = Recusa{linha, coluna, texto};
        // Forgotten once the events of this gesture were handled (after the dialog).
        QTimer::singleShot(0, this, [this] { m_recusa.reset(); });
        devolverFoco();
        m_confirmando = false;
        return false;
    } catch (...) {
        m_confirmando = false;
        throw;
    }
    m_confirmando = false;
    mostrarTotais();
    if (!aviso.isEmpty()) {
        TMsgErro::MostrarAviso(aviso);
    }
    emit celulaGravada(mes);
    return true;
}

void TGradeMensal::excluirLinha() {
    const QModelIndex atual = currentIndex();
    if (!celulaDeValor(atual)) {
        return;
    }
    const int linha = atual.row();
    // The question's own window taking the focus is not leaving the cell.
    m_confirmando = true;
    const bool confirmou = TMsgErro::Confirmar(PerguntaExclusao) == BotaoDialogo::Sim;
    m_confirmando = false;
    if (!confirmou) {
        return;
    }
    fecharEditor();
    QString aviso;
    try {
        if (gravarLinha) {
            gravarLinha(linha + 1, std::vector<Moeda>(static_cast<std::size_t>(quantidadeColunas()), 0.0));
        }
    } catch (const EAvisoZorb& e) {
        aviso = e.mensagem();
    } catch (const Excecao& e) {
        TMsgErro::MostrarErro(e.mensagem());
        return;
    }
    for (int coluna = primeiraColuna(); coluna <= ultimaColuna(); ++coluna) {
        mostrarValor(linha, coluna, 0.0);
    }
    mostrarCalculadas(linha);
    mostrarTotais();
    if (!aviso.isEmpty()) {
        TMsgErro::MostrarAviso(aviso);
    }
    emit celulaGravada(linha + 1);
}

void TGradeMensal::irParaUltimaCelula() {
    if (irPara(m_linhas - 1, ultimaColuna())) {
        setFocus(Qt::OtherFocusReason);
    }
}

void TGradeMensal::irParaPrimeiraLinha() {
    if (irPara(0, std::max(colunaAtual(), primeiraColuna()))) {
        setFocus(Qt::OtherFocusReason);
    }
}

void TGradeMensal::irParaUltimaLinha() {
    if (irPara(m_linhas - 1, std::max(colunaAtual(), primeiraColuna()))) {
        setFocus(Qt::OtherFocusReason);
    }
}

bool TGradeMensal::posicionar(int mes, int coluna) {
    if (!irPara(mes - 1, coluna)) {
        return false;
    }
    setFocus(Qt::OtherFocusReason);
    return true;
}

bool TGradeMensal::definirValor(int mes, int coluna, Moeda valor) {
    // As the user would type it: "," decimals, no separators of thousands; the leaving step cuts it
    // to cents.
    return definirTexto(mes, coluna, QString::number(valor, 'f', 4).replace(u'.', u','));
}

bool TGradeMensal::definirTexto(int mes, int coluna, const QString& texto) {
    if (!posicionar(mes, coluna)) {
        return false;
    }
    fecharEditor();
    item(mes - 1, coluna)->setText(texto);
    return confirmarCelula();
}

int TGradeMensal::mesAtual() const {
    const QModelIndex atual = currentIndex();
    return celulaDeValor(atual) ? atual.row() + 1 : 0;
}

int TGradeMensal::colunaAtual() const {
    const QModelIndex atual = currentIndex();
    return celulaDeValor(atual) ? atual.column() : 0;
}

QString TGradeMensal::texto(int linha, int coluna) const {
    const QTableWidgetItem* celula = item(linha - 1, coluna);
    return celula != nullptr ? celula->text() : QString();
}

QSize TGradeMensal::sizeHint() const {
    int largura = 2 * frameWidth();
    for (int coluna = 0; coluna < columnCount(); ++coluna) {
        largura += columnWidth(coluna);
    }
    int altura = 2 * frameWidth() + m_cabecalho->sizeHint().height();
    for (int linha = 0; linha < rowCount(); ++linha) {
        altura += rowHeight(linha);
    }
    return {largura, altura};
}

bool TGradeMensal::recusarTecla(const QKeyEvent& tecla) const {
    if (!digitaCaractere(tecla)) {
        return false;
    }
    // A selection is replaced by the key: it does not count.
    const qsizetype tamanho =
        m_editor != nullptr ? m_editor->text().size() - m_editor->selectedText().size() : 0;
    return !caractereAceito(caractereDe(tecla), tamanho, m_inteiros);
}

QString TGradeMensal::filtrarTexto(const QString& texto) const {
    qsizetype tamanho = m_editor != nullptr ? m_editor->text().size() - m_editor->selectedText().size() : 0;
    QString aceito;
    for (const QChar c : texto) {
        if (caractereAceito(c, tamanho, m_inteiros)) {
            aceito.append(c);
            ++tamanho;
        }
    }
    return aceito;
}

void TGradeMensal::keyPressEvent(QKeyEvent* evento) {
    const Qt::KeyboardModifiers modificadores = evento->modifiers() & ~Qt::KeypadModifier;
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) &&
        modificadores == Qt::NoModifier) {
        evento->accept();
        avancar();
        return;
    }
    if (digitaCaractere(*evento)) {
        // Typing into the selected cell starts editing it with the key typed, the old value gone.
        evento->accept();
        if (recusarTecla(*evento) || m_encaminhando) {
            return;
        }
        if (m_editor == nullptr && !abrirEditor(true)) {
            return;
        }
        m_encaminhando = true;
        QApplication::sendEvent(m_editor, evento);
        m_encaminhando = false;
        return;
    }
    QTableWidget::keyPressEvent(evento);
}

void TGradeMensal::inputMethodEvent(QInputMethodEvent* evento) {
    // Text composed by an input method comes in as typed keys, through the same filter.
    const QString texto = evento->commitString();
    evento->accept();
    for (const QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        keyPressEvent(&tecla);
    }
}

void TGradeMensal::mousePressEvent(QMouseEvent* evento) {
    const QModelIndex alvo = indexAt(evento->position().toPoint());
    // The captions and the totals are not cells to go to.
    if (!celulaDeValor(alvo)) {
        evento->accept();
        return;
    }
    if (alvo != currentIndex() && !confirmarCelula()) {
        evento->accept();
        return;
    }
    QTableWidget::mousePressEvent(evento);
}

void TGradeMensal::mouseDoubleClickEvent(QMouseEvent* evento) {
    if (!celulaDeValor(indexAt(evento->position().toPoint()))) {
        evento->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(evento);
}

void TGradeMensal::focusInEvent(QFocusEvent* evento) {
    QTableWidget::focusInEvent(evento);
    if (!celulaDeValor(currentIndex())) {
        irPara(0, primeiraColuna());
    }
    // Focus given to the grid while a cell is being edited goes on to its editor, where typing goes.
    if (m_editor != nullptr && !m_devolvendoFoco && evento->reason() != Qt::MouseFocusReason) {
        m_editor->setFocus(evento->reason());
    }
}

void TGradeMensal::focusOutEvent(QFocusEvent* evento) {
    QTableWidget::focusOutEvent(evento);
    aoPerderFoco(evento->reason());
}

bool TGradeMensal::aoPerderFoco(Qt::FocusReason motivo) {
    // Another window coming to the front (a dialog) or a pop-up opening is not leaving the cell.
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || m_confirmando ||
        m_devolvendoFoco || !isVisible()) {
        return true;
    }
    QWidget* foco = QApplication::focusWidget();
    if (foco == this || isAncestorOf(foco)) {
        // Between the grid and its editor.
        return true;
    }
    return confirmarCelula();
}

bool TGradeMensal::focusNextPrevChild(bool proximo) {
    const QModelIndex atual = currentIndex();
    const QModelIndex destino = moveCursor(proximo ? MoveNext : MovePrevious, Qt::NoModifier);
    if (celulaDeValor(destino) && destino != atual) {
        irPara(destino.row(), destino.column());
        return true;
    }
    // Tab from the last cell (Shift-Tab from the first) goes on to the next control, once the cell
    // was stored.
    if (!confirmarCelula()) {
        return true;
    }
    return QWidget::focusNextPrevChild(proximo);
}

QModelIndex TGradeMensal::moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) {
    const QModelIndex atual = currentIndex();
    if (!celulaDeValor(atual)) {
        return model()->index(0, primeiraColuna());
    }
    int linha = atual.row();
    int coluna = atual.column();
    const int primeira = primeiraColuna();
    const int ultima = ultimaColuna();
    const int ultimaLinha = m_linhas - 1;
    const bool ctrl = modificadores.testFlag(Qt::ControlModifier);
    switch (acao) {
    case MoveUp:
        linha = std::max(0, linha - 1);
        break;
    case MoveDown:
        linha = std::min(ultimaLinha, linha + 1);
        break;
    case MoveLeft:
        coluna = std::max(primeira, coluna - 1);
        break;
    case MoveRight:
        coluna = std::min(ultima, coluna + 1);
        break;
    case MoveHome:
        coluna = primeira;
        linha = ctrl ? 0 : linha;
        break;
    case MoveEnd:
        coluna = ultima;
        linha = ctrl ? ultimaLinha : linha;
        break;
    case MovePageUp:
        linha = 0;
        break;
    case MovePageDown:
        linha = ultimaLinha;
        break;
    case MoveNext:
        if (coluna < ultima) {
            ++coluna;
        } else if (linha < ultimaLinha) {
            ++linha;
            coluna = primeira;
        }
        break;
    case MovePrevious:
        if (coluna > primeira) {
            --coluna;
        } else if (linha > 0) {
            --linha;
            coluna = ultima;
        }
        break;
    }
    return model()->index(linha, coluna);
}

void TGradeMensal::resizeEvent(QResizeEvent* evento) {
    QTableWidget::resizeEvent(evento);
    aplicarProporcoes();
}

void TGradeMensal::setSelection(const QRect& /*area*/, QItemSelectionModel::SelectionFlags /*comando*/) {
    // The selection is always the current cell alone.
    const QModelIndex atual = currentIndex();
    if (celulaDeValor(atual)) {
        selectionModel()->select(atual, QItemSelectionModel::ClearAndSelect);
    }
}
