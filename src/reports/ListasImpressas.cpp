#include "reports/ListasImpressas.h"

#include "base/IdDeclaracao.h"
#include "reports/MontagemRelatorio.h"
#include "reports/TextosImpressos.h"
#include "util/TMsgErro.h"

using namespace Qt::StringLiterals;

namespace ListasImpressas {

namespace {

// The kind column of the list of pending issues.
const QString TipoErro = u"ERRO  - "_s;
const QString TipoAviso = u"AVISO - "_s;
const QString TipoGrupo = QString(8, u' ');

// One line of the pending-issue list, as the pending-issue panel shows it: a group line with the
// ficha's name before the first issue of each run of issues of one ficha, then the issue.
struct LinhaPendencia {
    QString tipo;
    QString texto;
    bool grupo = false;
};

// The panel's text of an issue: the message formatted, on one line (line breaks become blanks).
QString textoPendencia(const Pendencia& p) {
    QString texto = TMsgErro::FmtMsgErr(p.mensagem);
    texto.replace(u"\r\n"_s, u" "_s);
    texto.replace(u'\r', u' ');
    texto.replace(u'\n', u' ');
    return texto;
}

QList<LinhaPendencia> linhasPendencias(const ListaPendencias& pendencias) {
    QList<LinhaPendencia> linhas;
    QString fichaAnterior;
    bool primeira = true;
    for (const Pendencia& p : pendencias) {
        if (primeira || p.ficha != fichaAnterior) {
            linhas.append({TipoGrupo, p.ficha, true});
            fichaAnterior = p.ficha;
            primeira = false;
        }
        linhas.append({p.erro ? TipoErro : TipoAviso, textoPendencia(p), false});
    }
    return linhas;
}

} // namespace

void montarDeclaracoes(MontagemRelatorio& m, const QList<IdDeclaracao>& declaracoes) {
    m.cabecalhoSimples({u"RELAÇÃO DAS DECLARAÇÕES DO "_s + TextosImpressos::NomePrograma});
    m.tabela({
        {u"DECLARAÇÃO"_s, 1.3, Qt::AlignLeft},
        {u"GRAVADA"_s, 0.9, Qt::AlignLeft},
        {u"CPF"_s, 1.5, Qt::AlignLeft},
        {u"NOME"_s, 5.0, Qt::AlignLeft},
    });
    for (const IdDeclaracao& id : declaracoes) {
        m.linha({id.completa() ? u"Completa"_s : u"Simplificada"_s, id.gerada() ? u"Sim"_s : u"Não"_s,
                 TextosImpressos::cpf(id.cpf()), id.nome()});
    }
}

QString nomeDocumentoDeclaracoes() {
    return QStringList{u"Lista de Declarações"_s, TextosImpressos::NomePrograma}.join(u'-');
}

void montarPendencias(MontagemRelatorio& m, const QString& cpfFormatado, const ListaPendencias& pendencias) {
    m.cabecalhoSimples(
        {u"RELAÇÃO DAS PENDÊNCIAS DO "_s + TextosImpressos::NomePrograma, u"CPF : "_s + cpfFormatado});
    // The list has no column headings: the kind column is narrow, the text takes the rest.
    m.tabela({{QString(), 1.0, Qt::AlignLeft}, {QString(), 9.0, Qt::AlignLeft}});
    for (const LinhaPendencia& linha : linhasPendencias(pendencias)) {
        m.linha({linha.tipo, linha.texto}, linha.grupo);
    }
    qsizetype erros = 0;
    for (const Pendencia& p : pendencias) {
        erros += p.erro ? 1 : 0;
    }
    m.espaco();
    m.campo(u"Total de Erros: "_s, QString::number(erros));
    m.campo(u"Total de Avisos: "_s, QString::number(pendencias.size() - erros));
}

QString nomeDocumentoPendencias(const QString& cpfFormatado) {
    return TextosImpressos::nomeDocumento(cpfFormatado, u"Relação de Pendências"_s);
}

} // namespace ListasImpressas
