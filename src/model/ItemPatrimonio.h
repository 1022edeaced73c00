#pragma once
// What every item of the wealth statement holds (an asset, a debt): its code, its description and
// its situation on 31/12 of the previous and of the current year; and the check of those values.

#include "check/Verificacao.h"
#include "model/ValidacaoCampo.h"
#include "util/Tipos.h"

#include <QString>

class ItemPatrimonio {
public:
    // The setters store what they are given; the checks are the entity's validators and the ficha
    // check.
    const QString& discriminacao() const { return m_discriminacao; }
    void setDiscriminacao(const QString& texto) { m_discriminacao = texto; }

    // Kind of item, from the ficha's code table.
    const QString& codigo() const { return m_codigo; }
    void setCodigo(const QString& codigo) { m_codigo = codigo; }

    Moeda valorAnoAnterior() const { return m_valorAnoAnterior; }
    void setValorAnoAnterior(Moeda valor) { m_valorAnoAnterior = valor; }
    Moeda valorAnoAtual() const { return m_valorAnoAtual; }
    void setValorAnoAtual(Moeda valor) { m_valorAnoAtual = valor; }

    bool operator==(const ItemPatrimonio&) const = default;

    // The checks of the two values of the item numero of ficha D, in order: EAvisoZorb semValor
    // when both are 0 (at the previous year's value), then each value not negative (EErroZorb with
    // the money check's message).
    template <class D>
    static void verificarValores(const ItemPatrimonio& item, int numero, const QString& semValor,
                                 ListaPendencias& lista);

private:
    QString m_discriminacao;
    QString m_codigo;
    Moeda m_valorAnoAnterior = 0;
    Moeda m_valorAnoAtual = 0;
};

template <class D>
void ItemPatrimonio::verificarValores(const ItemPatrimonio& item, int numero, const QString& semValor,
                                      ListaPendencias& lista) {
    const auto executar = [&](const QString& campo, auto&& verificacao) {
        Verificacao::executar(lista, numero, campo, D::Nome, verificacao);
    };
    executar(D::Campo::ValorAnterior, [&] {
        if (item.valorAnoAnterior() == 0 && item.valorAnoAtual() == 0) {
            throw EAvisoZorb(semValor);
        }
    });
    executar(D::Campo::ValorAnterior,
             [&] { ValidacaoCampo::validarValorNaoNegativo(item.valorAnoAnterior()); });
    executar(D::Campo::ValorAtual, [&] { ValidacaoCampo::validarValorNaoNegativo(item.valorAnoAtual()); });
}
