#include "apoio/Identidades.h"

namespace apoio {

IdDeclaracao identidade(const QString& cpf, const QString& nome, bool completa) {
    IdDeclaracao id;
    id.setCPF(cpf);
    id.setIdentificador(id.cpf());
    id.setNome(nome);
    id.setCompleta(completa);
    return id;
}

} // namespace apoio
