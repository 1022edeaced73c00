#include "fachada/NovaDeclaracao.h"

#include "fachada/FachadaZORB.h"
#include "util/Excecoes.h"
#include "util/TClasseStr.h"
#include "util/Validador.h"

namespace NovaDeclaracao {

IdDeclaracao conferirCPF(FachadaZORB& fachada, const QString& digitado) {
    // The text is checked as typed (less its mask), so that extra digits are refused rather than cut.
    const QString texto = TClasseStr::removerMascara(digitado);
    IdDeclaracao::validarCPF(texto);
    IdDeclaracao id;
    id.setCPF(texto);
    id.setIdentificador(id.cpf());
    if (fachada.existeDeclaracao(id)) {
        throw EAvisoZorb(MensagemJaExiste.toString());
    }
    return id;
}

void conferirNome(const QString& nome) {
    try {
        Validador::verificarNome(nome);
    } catch (const ENomeEspolioInvalido& e) {
        throw EAvisoZorb(e.mensagem());
    } catch (const ENomeInvalido& e) {
        throw EErroZorb(e.mensagem());
    }
}

IdDeclaracao criar(FachadaZORB& fachada, const QString& cpfDigitado, const QString& nome, bool completa) {
    IdDeclaracao id = conferirCPF(fachada, cpfDigitado);
    conferirNome(nome);
    id.setNome(nome);
    id.setCompleta(completa);
    id.setGerada(false);
    id.setRetificadora(RespostaSN::NaoRespondida);
    fachada.recuperarDeclaracao(id);
    fachada.salvarDeclaracao(id);
    return id;
}

} // namespace NovaDeclaracao
