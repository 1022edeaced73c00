#pragma once
// How the entities turn a validator's failure into one of the declaration's two severities, and how
// a form writes a field through its check.

#include "util/Excecoes.h"
#include "util/Tipos.h"
#include "util/Validador.h"

#include <QString>

#include <utility>

namespace ValidacaoCampo {

// Runs a check; its failure of class Falha is raised again as Severidade (EErroZorb or EAvisoZorb)
// with the same message. Anything else passes through untouched.
template <class Severidade, class Falha = EInvalido, class F>
void reclassificar(F&& verificacao) {
    try {
        std::forward<F>(verificacao)();
    } catch (const Falha& e) {
        throw Severidade(e.mensagem());
    }
}

// The same, the failure raised again with the entity's own message.
template <class Severidade, class Falha = EInvalido, class F>
void reclassificar(const QString& mensagem, F&& verificacao) {
    try {
        std::forward<F>(verificacao)();
    } catch (const Falha&) {
        throw Severidade(mensagem);
    }
}

// A money value that must not be negative: EErroZorb with the money check's message ("Valor negativo",
// "Valor informado excede o tamanho do campo", "Parte fracionária com mais de dois dígitos").
inline void validarValorNaoNegativo(Moeda valor) {
    reclassificar<EErroZorb>([valor] { Validador::verificarValorNaoNegativo(valor); });
}

// A money value of either sign: EErroZorb with the money check's message ("Valor informado excede o
// tamanho do campo", "Parte fracionária com mais de dois dígitos").
inline void validarValor(Moeda valor) {
    reclassificar<EErroZorb>([valor] { Validador::verificarValor(valor); });
}

// Writes a field through its check, as a form does when the field is left:
// - the check passes: the value is stored;
// - EAvisoZorb: the value is stored and the warning goes on to the caller;
// - ENaturezaOcupacaoEspolio: the estate code is a valid answer with a consequence for another
//   field, so the value is stored and the exception goes on to the caller;
// - EErroZorb or any other failure: the field is left unchanged and the failure goes on.
template <class Validar, class Atribuir>
void atribuirValidando(Validar&& validar, Atribuir&& atribuir) {
    try {
        std::forward<Validar>(validar)();
    } catch (const EAvisoZorb&) {
        atribuir();
        throw;
    } catch (const ENaturezaOcupacaoEspolio&) {
        atribuir();
        throw;
    }
    std::forward<Atribuir>(atribuir)();
}

} // namespace ValidacaoCampo
