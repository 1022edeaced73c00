#pragma once
// The two list printouts: the declarations of the open dialog's list, and the pending issues of one
// declaration as its pending-issue window shows them.

#include "check/Pendencia.h"

#include <QList>
#include <QString>

class IdDeclaracao;
class MontagemRelatorio;

namespace ListasImpressas {

// "RELAÇÃO DAS DECLARAÇÕES DO ZORB2003": model, written, CPF and name of each declaration, in the
// order given (the order of the list on screen).
void montarDeclaracoes(MontagemRelatorio& m, const QList<IdDeclaracao>& declaracoes);
QString nomeDocumentoDeclaracoes();

// "RELAÇÃO DAS PENDÊNCIAS DO ZORB2003" of the declaration whose CPF is `cpfFormatado`: a group line
// per ficha (bold), then "ERRO  - " or "AVISO - " and the text of each issue, then the counts.
void montarPendencias(MontagemRelatorio& m, const QString& cpfFormatado, const ListaPendencias& pendencias);
QString nomeDocumentoPendencias(const QString& cpfFormatado);

} // namespace ListasImpressas
