#include "check/Pendencia.h"

#include "util/Excecoes.h"

Pendencia::Pendencia(const Ezorb& excecao, int item, QString campo, QString ficha)
    : erro(dynamic_cast<const EErroZorb*>(&excecao) != nullptr), mensagem(excecao.mensagem()), item(item),
      campo(std::move(campo)), ficha(std::move(ficha)) {}

Pendencia::Pendencia(bool erro, int item, QString mensagem, QString campo, QString ficha)
    : erro(erro), mensagem(std::move(mensagem)), item(item), campo(std::move(campo)), ficha(std::move(ficha)) {}

int classificarPendencias(const ListaPendencias& lista) {
    int resultado = 0;
    for (const Pendencia& p : lista) {
        if (p.erro) {
            return 2;
        }
        resultado = 1;
    }
    return resultado;
}
