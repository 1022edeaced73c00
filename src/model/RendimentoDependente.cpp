#include "model/RendimentoDependente.h"

#include "check/Verificacao.h"
#include "util/Validador.h"

void verificarRendimentosDependentes(const RendimentosDependentes& lista, const QString& rotulo,
                                     const QString& ficha, ListaPendencias& pendencias) {
    int numero = 0;
    for (const RendimentoDependente& r : lista) {
        Verificacao::executar(pendencias, numero++, rotulo, ficha, [&] {
            try {
                Validador::verificarCPF(r.cpf());
            } catch (const EInvalido& e) {
                QString mensagem = e.mensagem();
                const qsizetype cpf = mensagem.indexOf(u"CPF");
                if (cpf >= 0) {
                    mensagem.insert(cpf + 3, QStringLiteral(" do dependente"));
                }
                throw EErroZorb(mensagem + QStringLiteral(" em ") + rotulo);
            }
        });
    }
}
