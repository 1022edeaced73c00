#include "util/IConsultaTabelas.h"

#include "util/Excecoes.h"

namespace {
IConsultaTabelas* g_consulta = nullptr;
}

namespace ConsultaTabelas {

void instalar(IConsultaTabelas* consulta) { g_consulta = consulta; }

IConsultaTabelas& atual() {
    if (g_consulta == nullptr) {
        throw ECadastroTabelas(QStringLiteral("Singleton do Cadastro de Tabelas não configurado."));
    }
    return *g_consulta;
}

} // namespace ConsultaTabelas
