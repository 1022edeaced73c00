/*
 * Sums a list of dependents' income and checks each dependent's CPF, turning a CPF failure into a
 * numbered error whose message names the dependent.
 */
#include "model/RendimentoDependente.h"

#include "check/Verificacao.h"
#include "util/Validador.h"

Moeda totalRendimentosDependentes(const RendimentosDependentes& lista) {
    // Each addition is made in long double, and the sum is converted back to Moeda only once, at
    // the end.
    long double total = 0;
    for (const RendimentoDependente& r : lista) {
        total += r.rendimento();
    }
    return static_cast<Moeda>(total);
}

void verificarRendimentosDependentes(const RendimentosDependentes& lista, const QString& rotulo,
                                     const QString& ficha, ListaPendencias& pendencias,
                                     RotuloNaMensagem comRotulo) {
    int numero = 0;
    for (const RendimentoDependente& r : lista) {
        // The entry's number rises for every entry, whether or not its check fails, so entries are
        // numbered from 0.
        Verificacao::executar(pendencias, numero++, rotulo, ficha, [&] {
            try {
                Validador::verificarCPF(r.cpf());
            } catch (const EInvalido& e) {
                QString mensagem = e.mensagem();
                const qsizetype cpf = mensagem.indexOf(u"CPF");
                if (cpf >= 0) {
                    // The insertion goes right after the three letters of the first "CPF": for
                    // example, "CPF inválido" becomes "CPF do dependente inválido".
                    mensagem.insert(cpf + 3, QStringLiteral(" do dependente"));
                }
                if (comRotulo == RotuloNaMensagem::Sim) {
                    mensagem += QStringLiteral(" em ") + rotulo;
                }
                throw EErroZorb(mensagem);
            }
        });
    }
}
