/*
 * Builds the monthly variable-income form: twelve exclusive month buttons, a grid of markets by
 * operation kind, computed rows per kind, and a month consolidation box. lerRegistro reads the
 * whole year into m_colecao, and m_atual points at the row of the month shown; every binding
 * reaches its value through m_atual. Switching months confirms the focused field, saves the
 * current month, then swaps m_atual, reloads the bindings and recomputes. Each store of a bound
 * field saves the month into the registry and refreshes the computed labels. The fields carried in
 * from the previous year are editable only in January; in other months they show what the registry
 * carries forward.
 */
#include "ui/formularios/TFMRendaVariavel.h"

#include "fachada/FachadaZORB.h"
#include "model/ConstantesAno.h"
#include "model/Ordenacao.h"
#include "model/TabelaMensal.h"
#include "ui/campos/TBevelLabel.h"
#include "ui/campos/TVinculador.h"
#include "ui/formularios/TfrAvisoRendaVariavel.h"
#include "util/Formatador.h"
#include "util/TClasseStr.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// Indexed by month minus one for the header; the button loop and atualizarTela use at(mes - 1) for
// months 1 to MesesAno.
const QStringList TFMRendaVariavel::NomesMeses = {
    QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),    QStringLiteral("ABRIL"),
    QStringLiteral("MAIO"),    QStringLiteral("JUNHO"),     QStringLiteral("JULHO"),    QStringLiteral("AGOSTO"),
    QStringLiteral("SETEMBRO"), QStringLiteral("OUTUBRO"),  QStringLiteral("NOVEMBRO"), QStringLiteral("DEZEMBRO"),
};

const QStringList TFMRendaVariavel::BotoesMeses = {
    QStringLiteral("JAN"), QStringLiteral("FEV"), QStringLiteral("MAR"), QStringLiteral("ABR"),
    QStringLiteral("MAI"), QStringLiteral("JUN"), QStringLiteral("JUL"), QStringLiteral("AGO"),
    QStringLiteral("SET"), QStringLiteral("OUT"), QStringLiteral("NOV"), QStringLiteral("DEZ"),
};

namespace {

// A computed amount as the form shows it: cut to cents, in the money format.
QString valorCalculado(Moeda valor) { return Formatador::formatarValor(TClasseStr::truncarDuasCasas(valor)); }

// A computed amount is a right-aligned bevel label, never an editable field.
TBevelLabel* novoCalculado(QWidget* pai, const QString& nome) {
    auto* rotulo = new TBevelLabel(pai);
    rotulo->setObjectName(nome);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return rotulo;
}

QLabel* negrito(const QString& texto, QWidget* pai) {
    auto* rotulo = new QLabel(texto, pai);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

// Any kind other than Comuns gets "DayTrade", so the object names assume exactly two kinds.
QString sufixo(TipoOperacao tipo) {
    return tipo == TipoOperacao::Comuns ? QStringLiteral("Comuns") : QStringLiteral("DayTrade");
}

} // namespace

TFMRendaVariavel::TFMRendaVariavel(QWidget* parent) : TFichaRegistro(FichaRendaVariavel::Nome, parent) {
    setObjectName(Classe);
    auto* principal = new QVBoxLayout(this);

    // The twelve months.
    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("barraMeses"));
    // Button ids are the month numbers 1 to 12, so button(mes) maps a month straight back to its
    // button.
    m_botoesMeses = new QButtonGroup(this);
    m_botoesMeses->setExclusive(true);
    for (int mes = 1; mes <= ConstantesAno::MesesAno; ++mes) {
        auto* botao = new QToolButton(barra);
        botao->setObjectName(QStringLiteral("btMes%1").arg(mes));
        botao->setText(BotoesMeses.at(mes - 1));
        botao->setCheckable(true);
        // The field being typed in keeps the focus: showing a month stores it first.
        botao->setFocusPolicy(Qt::NoFocus);
        barra->addWidget(botao);
        m_botoesMeses->addButton(botao, mes);
    }
    // The exclusive group has already moved the check to the clicked button. When mostrarMes
    // refuses (no collection, or the focused field not confirmed), the check goes back to the
    // month still shown.
    connect(m_botoesMeses, &QButtonGroup::idClicked, this, [this](int mes) {
        if (!mostrarMes(mes)) {
            botaoMes(m_mes)->setChecked(true);
        }
    });
    principal->addWidget(barra);

    m_cabecalho = negrito(QString(), this);
    m_cabecalho->setObjectName(QStringLiteral("lbCabecalho"));
    principal->addWidget(m_cabecalho);

    auto* rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* conteudo = new QWidget(rolagem);
    rolagem->setWidget(conteudo);
    principal->addWidget(rolagem, 1);
    auto* corpo = new QVBoxLayout(conteudo);

    // The markets, one row each, a column per kind; the fields are made a column at a time, so that
    // Tab goes down the common operations first.
    auto* grade = new QGridLayout;
    corpo->addLayout(grade);
    grade->addWidget(negrito(QStringLiteral("Tipo de Mercado/Ativo"), conteudo), 0, 0);
    for (const TipoOperacao tipo : TiposOperacao) {
        auto* titulo = negrito(FichaRendaVariavel::nomeTipo(tipo), conteudo);
        titulo->setAlignment(Qt::AlignCenter);
        // The column is the kind's index plus one; column 0 holds the market captions.
        grade->addWidget(titulo, 0, static_cast<int>(indiceTipo(tipo)) + 1);
    }
    for (std::size_t i = 0; i < QuantidadeMercados; ++i) {
        grade->addWidget(new QLabel(Mercados[i].legenda.toString(), conteudo), static_cast<int>(i) + 1, 0);
    }
    for (const TipoOperacao tipo : TiposOperacao) {
        for (std::size_t i = 0; i < QuantidadeMercados; ++i) {
            auto* campo = new QLineEdit(conteudo);
            // Names take the form ed<atributo><suffix>, for example an attribute "X" of a common
            // operation gives edXComuns.
            campo->setObjectName(QStringLiteral("ed%1%2").arg(QString::fromLatin1(Mercados[i].atributo), sufixo(tipo)));
            grade->addWidget(campo, static_cast<int>(i) + 1, static_cast<int>(indiceTipo(tipo)) + 1);
            // m_mercados is indexed by kind, then by position in Mercados. campoMercado indexes by
            // the Mercado value, so it relies on each market's value equalling its position i.
            m_mercados[indiceTipo(tipo)][i] = campo;
        }
    }

    // What the month works out to, per kind.
    int linha = static_cast<int>(QuantidadeMercados) + 1;
    // Writes the caption at the current linha without advancing it; the caller advances.
    const auto rotuloLinha = [&](const QString& texto, bool destaque) {
        grade->addWidget(destaque ? negrito(texto, conteudo) : new QLabel(texto, conteudo), linha, 0);
    };
    // A pointer to a LinhasCalculadas member lets one lambda fill the same slot for both kinds and
    // then move to the next row.
    const auto linhaCalculada = [&](const QString& texto, bool destaque, TBevelLabel* LinhasCalculadas::*membro,
                                    const QString& nome) {
        rotuloLinha(texto, destaque);
        for (const TipoOperacao tipo : TiposOperacao) {
            TBevelLabel* rotulo = novoCalculado(conteudo, QStringLiteral("lb%1%2").arg(nome, sufixo(tipo)));
            m_calculadas[indiceTipo(tipo)].*membro = rotulo;
            grade->addWidget(rotulo, linha, static_cast<int>(indiceTipo(tipo)) + 1);
        }
        ++linha;
    };
    linhaCalculada(QStringLiteral("RESULTADO LÍQUIDO DO MÊS"), true, &LinhasCalculadas::resultado,
                   QStringLiteral("Resultado"));
    // This row holds editable fields rather than labels, so it is built by hand and linha is
    // advanced below.
    rotuloLinha(QStringLiteral("Resultado Negativo até Mês Anterior"), false);
    for (const TipoOperacao tipo : TiposOperacao) {
        auto* campo = new QLineEdit(conteudo);
        campo->setObjectName(QStringLiteral("edResultadoNegativo%1").arg(sufixo(tipo)));
        grade->addWidget(campo, linha, static_cast<int>(indiceTipo(tipo)) + 1);
        m_negativo[indiceTipo(tipo)] = campo;
    }
    ++linha;
    linhaCalculada(QStringLiteral("BASE DE CÁLCULO DO IMPOSTO"), true, &LinhasCalculadas::base, QStringLiteral("Base"));
    linhaCalculada(QStringLiteral("Prejuízo a Compensar"), false, &LinhasCalculadas::prejuizo,
                   QStringLiteral("Prejuizo"));
    linhaCalculada(QStringLiteral("Alíquota do Imposto"), false, &LinhasCalculadas::aliquota,
                   QStringLiteral("Aliquota"));
    linhaCalculada(QStringLiteral("IMPOSTO DEVIDO"), true, &LinhasCalculadas::imposto, QStringLiteral("Imposto"));
    // The rate is shown as a rounded percentage; for instance a rate of 0.2 would show as "20%".
    const QString aliquota =
        QString::number(std::lround(static_cast<double>(ConstantesAno::AliquotaRendaVariavel) * 100)) + u'%';
    // The rate label is set only here; mostrarCalculados never rewrites it.
    for (const LinhasCalculadas& c : m_calculadas) {
        c.aliquota->setText(aliquota);
    }
    grade->setColumnStretch(0, 1);

    // The consolidation of the month.
    auto* consolidacao = new QGroupBox(QStringLiteral("CONSOLIDAÇÃO DO MÊS"), conteudo);
    consolidacao->setObjectName(QStringLiteral("gbConsolidacao"));
    auto* gradeConsolidacao = new QGridLayout(consolidacao);
    int linhaConsolidacao = 0;
    const auto acrescentar = [&](const QString& texto, QWidget* valor) {
        gradeConsolidacao->addWidget(new QLabel(texto, consolidacao), linhaConsolidacao, 0);
        gradeConsolidacao->addWidget(valor, linhaConsolidacao, 1);
        ++linhaConsolidacao;
    };
    const auto novoCampo = [&](const QString& nome) {
        auto* campo = new QLineEdit(consolidacao);
        campo->setObjectName(nome);
        return campo;
    };
    // Total due, IR to compensate and tax to pay are computed labels. IR withheld this month, in
    // previous months and tax paid are typed fields.
    m_totalImposto = novoCalculado(consolidacao, QStringLiteral("lbTotalImpostoDevido"));
    m_irFonteMes = novoCampo(QStringLiteral("edIRFonteDayTradeMes"));
    m_irFonteAnteriores = novoCampo(QStringLiteral("edIRFonteMesesAnteriores"));
    m_irFonteACompensar = novoCalculado(consolidacao, QStringLiteral("lbIRFonteACompensar"));
    m_impostoAPagar = novoCalculado(consolidacao, QStringLiteral("lbImpostoAPagar"));
    m_impostoPago = novoCampo(QStringLiteral("edImpostoPago"));
    acrescentar(QStringLiteral("Total do Imposto Devido"), m_totalImposto);
    acrescentar(QStringLiteral("IR Fonte de Day-Trade no Mês"), m_irFonteMes);
    acrescentar(QStringLiteral("IR Fonte de Day-Trade Meses Anteriores"), m_irFonteAnteriores);
    acrescentar(QStringLiteral("IR Fonte de Day-Trade a Compensar"), m_irFonteACompensar);
    acrescentar(QStringLiteral("Imposto a Pagar"), m_impostoAPagar);
    acrescentar(QStringLiteral("Imposto Pago"), m_impostoPago);
    gradeConsolidacao->setColumnStretch(0, 1);
    corpo->addWidget(consolidacao);
    corpo->addStretch();

    // The fields of the month shown. Gains and losses take a sign, and so do the negative results
    // carried in; a tax withheld or paid does not.
    using R = RendaVariavel;
    // Because m_atual is read on each use, m_campos.carregar after exibirMes swaps the row fills
    // the fields from the new month.
    TVinculador<R> mes(m_campos, [this] { return m_atual.get(); });
    for (const TipoOperacao tipo : TiposOperacao) {
        for (std::size_t i = 0; i < QuantidadeMercados; ++i) {
            const Mercado mercado = Mercados[i].mercado;
            // tipo and mercado are captured by value, so each field keeps its own cell after the
            // loop moves on.
            mes.moedaComSinal(
                   m_mercados[indiceTipo(tipo)][i],
                   [tipo, mercado](const R& r) { return r.ganhos(tipo).valor(mercado); },
                   [tipo, mercado](R& r, Moeda valor) { r.ganhos(tipo).setValor(mercado, valor); })
                .validar(&R::validarValor);
        }
    }
    mes.moeda(m_irFonteMes, &R::irFonteDayTradeMes, &R::setIRFonteDayTradeMes).validar(&R::validarValor);
    mes.moeda(m_impostoPago, &R::impostoPago, &R::setImpostoPago).validar(&R::validarValor);
    // What the previous year carried in is typed in January only: in the other months these fields
    // are bound to nothing and show what the months before carried.
    TVinculador<R> janeiro(m_campos, [this] { return m_mes == 1 ? m_atual.get() : nullptr; });
    for (const TipoOperacao tipo : TiposOperacao) {
        janeiro
            .moedaComSinal(
                m_negativo[indiceTipo(tipo)], [tipo](const R& r) { return r.resultNegAteMesAnterior(tipo); },
                [tipo](R& r, Moeda valor) { r.setResultNegAteMesAnterior(tipo, valor); })
            .validar(&R::validarValor);
    }
    // Outside January the getter's record is null, so this field, like the carried negatives, is
    // filled by mostrarCalculados instead.
    janeiro.moeda(m_irFonteAnteriores, &R::irFonteDayTradeAnteriorJaneiro, &R::setIRFonteDayTradeAnteriorJaneiro)
        .validar(&R::validarValor);
    // After any bound field is stored, the month is written to the registry and the derived
    // amounts shown again, so the totals follow each edit.
    m_campos.aoGravar = [this](TVinculo&) {
        salvarMes();
        mostrarCalculados();
    };

    using Campo = FichaRendaVariavel::Campo;
    for (const TipoOperacao tipo : TiposOperacao) {
        for (std::size_t i = 0; i < QuantidadeMercados; ++i) {
            acrescentarCamposPendencia({{Campo::mercado(tipo, Mercados[i].mercado), m_mercados[indiceTipo(tipo)][i]}});
        }
        acrescentarCamposPendencia({{Campo::resultadoNegativo(tipo), m_negativo[indiceTipo(tipo)]}});
    }
    acrescentarCamposPendencia({{Campo::IRFonteDayTradeMes, m_irFonteMes}, {Campo::ImpostoPago, m_impostoPago}});
}

QToolButton* TFMRendaVariavel::botaoMes(int mes) const {
    // A month outside 1 to 12 has no button and gives null here, which the callers dereference.
    return qobject_cast<QToolButton*>(m_botoesMeses->button(mes));
}

QLineEdit* TFMRendaVariavel::campoMercado(TipoOperacao tipo, Mercado mercado) const {
    return m_mercados[indiceTipo(tipo)][static_cast<std::size_t>(mercado)];
}

// Assumes a facade is set.
CadastroRendaVariavel& TFMRendaVariavel::familia() const { return fachada()->rendaVariavel(); }

void TFMRendaVariavel::Carregar(const IdDeclaracao& id) {
    TFichaRegistro::Carregar(id);
    // After the base load, the variable-income notice window is shown.
    TfrAvisoRendaVariavel::mostrar();
}

void TFMRendaVariavel::CarregarPendencia(const IdDeclaracao& id, const Pendencia& pendencia) {
    // Goes to the pending item's month clamped to 1 to 12, so item 0 opens January and 15 opens
    // December. This path calls exibirMes directly, so it neither confirms focus nor saves a
    // previous month.
    lerRegistro(id);
    exibirMes(qBound(1, pendencia.item, ConstantesAno::MesesAno));
    SetAlterado(true);
    posicionarPendencia(pendencia);
}

void TFMRendaVariavel::lerRegistro(const IdDeclaracao& id) {
    // Reads the collection in file order and always restarts at January.
    m_colecao = familia().recuperar(id, Ordenacao::Arquivo);
    m_mes = 1;
    m_atual = TabelaMensal::linhaDoMes(*m_colecao, m_mes);
}

void TFMRendaVariavel::aoCarregar() {
    atualizarTela();
    // The first market field of the first kind gets the initial focus.
    setControleInicial(m_mercados[0][0]);
}

void TFMRendaVariavel::Salvar() {
    // With no row for the month there is nothing to save.
    if (m_atual) {
        salvarMes();
    }
}

void TFMRendaVariavel::Atualizar() {
    // Re-shows the same month from the collection, reloading the bindings and recomputing.
    if (m_colecao) {
        exibirMes(m_mes);
    }
}

bool TFMRendaVariavel::mostrarMes(int mes) {
    // The focused field is confirmed before anything is saved, so a value still being typed is
    // stored or rejected before the month changes.
    if (!m_colecao || mes < 1 || mes > ConstantesAno::MesesAno || !m_campos.confirmarFoco()) {
        return false;
    }
    if (m_atual) {
        salvarMes();
    }
    exibirMes(mes);
    return true;
}

void TFMRendaVariavel::exibirMes(int mes) {
    m_mes = mes;
    m_atual = TabelaMensal::linhaDoMes(*m_colecao, mes);
    m_campos.carregar();
    atualizarTela();
    setControleInicial(m_mercados[0][0]);
}

void TFMRendaVariavel::atualizarTela() {
    // m_mes must be 1 to 12 here, or at() goes out of range.
    m_cabecalho->setText(PrefixoCabecalho + NomesMeses.at(m_mes - 1));
    botaoMes(m_mes)->setChecked(true);
    const bool janeiro = m_mes == 1;
    // Setting the base colour to the window colour makes the read-only carried fields look like
    // labels outside January.
    QPalette cinza = palette();
    cinza.setColor(QPalette::Base, cinza.color(QPalette::Window));
    // Lists both kinds' carried-negative fields by index, again assuming exactly two kinds.
    for (QLineEdit* campo : {m_negativo[0], m_negativo[1], m_irFonteAnteriores}) {
        campo->setReadOnly(!janeiro);
        campo->setFocusPolicy(janeiro ? Qt::StrongFocus : Qt::NoFocus);
        campo->setPalette(janeiro ? palette() : cinza);
    }
    mostrarCalculados();
}

void TFMRendaVariavel::mostrarCalculados() {
    if (!m_colecao) {
        // Without a collection the labels keep their previous text.
        return;
    }
    CadastroRendaVariavel& renda = familia();
    const IdDeclaracao& id = idAtual();
    for (const TipoOperacao tipo : TiposOperacao) {
        const LinhasCalculadas& c = m_calculadas[indiceTipo(tipo)];
        c.resultado->setText(valorCalculado(renda.resultadoLiquido(id, m_mes, tipo)));
        c.base->setText(valorCalculado(renda.baseCalculo(id, m_mes, tipo)));
        c.prejuizo->setText(valorCalculado(renda.prejuizoACompensarMes(id, m_mes, tipo)));
        c.imposto->setText(valorCalculado(renda.impostoDevido(id, m_mes, tipo)));
        // After January the carried negative results are overwritten with what the registry
        // carries from earlier months. In January they keep the value typed.
        if (m_mes != 1) {
            m_negativo[indiceTipo(tipo)]->setText(valorCalculado(renda.resultadoNegativoAnterior(id, m_mes, tipo)));
        }
    }
    m_totalImposto->setText(valorCalculado(renda.totalImpostoDevido(id, m_mes)));
    if (m_mes != 1) {
        m_irFonteAnteriores->setText(valorCalculado(renda.irFonteMesesAnteriores(id, m_mes)));
    }
    m_irFonteACompensar->setText(valorCalculado(renda.irFonteACompensar(id, m_mes)));
    m_impostoAPagar->setText(valorCalculado(renda.impostoAPagar(id, m_mes)));
}

void TFMRendaVariavel::salvarMes() {
    // The month's row is written into the registry, and then the registry is saved for the
    // declaration; aoGravar runs this on every store.
    familia().atualizar(idAtual(), m_atual);
    familia().salvar(idAtual());
}
