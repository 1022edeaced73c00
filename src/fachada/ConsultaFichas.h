#pragma once
// What a declaration's fichas hold, as text, for the command-line tool and scripts: each ficha is
// named by its section element in the declaration file, and each stored item is one line of its
// fields in the attribute order of its element.

#include "base/IdDeclaracao.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class FachadaZORB;

namespace ConsultaFichas {

// The section element names of the fichas that can be shown, in file order.
QStringList nomes();

// The lines of the ficha whose section element is `secao` (any letter case): one per stored item,
// one for a single-record ficha; none when no ficha has that section. The income from legal
// entities lists the holder's statements first, then the dependents'. The exempt and the
// exclusively-taxed income add, after their line, a line of their totals and one line per dependent
// (CPF, amount). The rural fichas (IdsAR, RebanhosAR, BensAR, DividasAR, RDsAR, ResultadoAR) are
// those of Brazil, or of abroad with `exterior`; every other ficha ignores it. The imported statements
// are named by the elements of their own files: the sections BensImoveis, BensMoveis and
// BensParticipacao and the totals TransportesTolv of the capital gains; the sections REAIS,
// ESTRANGEIRAS, MISTAS and ESPECIES and the totals TransportesVC of the foreign currency. An item's
// line holds its attributes and those of the records it holds one of (the identification and the two
// assessments of a mixed operation); its lists (instalments, reductions, sales) are not part of it.
std::optional<QList<QStringList>> linhas(FachadaZORB& fachada, const IdDeclaracao& id, const QString& secao,
                                         bool exterior = false);

// The rural fichas, which exist in Brazil and abroad.
bool ehRural(const QString& secao);

} // namespace ConsultaFichas
