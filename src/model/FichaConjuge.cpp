#include "model/FichaConjuge.h"

#include "util/Excecoes.h"
#include "util/Validador.h"

FichaConjuge::Situacao FichaConjuge::situacao(const Conjuge& conjuge, RespostaSN declaracaoConjunta) {
    if (conjuge.cpf().trimmed().isEmpty() || declaracaoConjunta == RespostaSN::NaoRespondida) {
        return Situacao::FaltamDados;
    }
    try {
        Validador::verificarCPF(conjuge.cpf());
    } catch (const EInvalido&) {
        return Situacao::FaltamDados;
    }
    return declaracaoConjunta == RespostaSN::Sim ? Situacao::Conjunta : Situacao::Separada;
}
