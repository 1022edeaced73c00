/*
 * Keeps the estate executor's CPF as digits only and validates the executor's fields for the ficha
 * check. A record with nothing filled is not checked at all. A separate check compares the stored
 * CPF with the taxpayer's, once the taxpayer's mask is removed.
 */
#include "model/FichaInventariante.h"

#include "check/Verificacao.h"
#include "model/ValidacaoCampo.h"
#include "util/TClasseStr.h"
#include "util/Validador.h"

void Inventariante::setCPFInventariante(const QString& cpf) {
    QString digitos;
    // Every character other than an ASCII digit is dropped, so "123.456.789-09" is stored as
    // "12345678909".
    for (const QChar c : cpf) {
        if (c >= u'0' && c <= u'9') {
            digitos.append(c);
        }
    }
    m_cpf = digitos;
}

void Inventariante::validarCPF(const QString& cpf) {
    ValidacaoCampo::reclassificar<EErroZorb>([&] { Validador::verificarCPF(cpf); });
}

void Inventariante::validarNome(const QString& nome) {
    ValidacaoCampo::reclassificar<EErroZorb>([&] { Validador::verificarNome(nome); });
}

void FichaInventariante::verificar(const Inventariante& inventariante, ListaPendencias& lista) {
    if (inventariante.vazio()) {
        return;
    }
    Verificacao::executar(lista, 0, Campo::CPF, Nome, [&] { Inventariante::validarCPF(inventariante.cpfInventariante()); });
    // Without a CPF the name is not checked, so only the CPF issue is listed.
    if (!inventariante.cpfInventariante().trimmed().isEmpty()) {
        Verificacao::executar(lista, 0, Campo::NomeInventariante, Nome, [&] {
            if (inventariante.nomeInventariante().trimmed().isEmpty()) {
                throw EErroZorb(QStringLiteral("Falta nome do inventariante"));
            }
            Inventariante::validarNome(inventariante.nomeInventariante());
        });
    }
}

void FichaInventariante::verificarCPFContribuinte(const Inventariante& inventariante, const QString& cpfContribuinte,
                                                  ListaPendencias& lista) {
    const QString cpf = inventariante.cpfInventariante();
    // An empty stored CPF never matches, even when the taxpayer's CPF is also empty after
    // unmasking.
    if (!cpf.isEmpty() && cpf == TClasseStr::removerMascara(cpfContribuinte)) {
        // The message text is used as both the field key and the issue text.
        lista.append(Pendencia(true, 0, Campo::MesmoCPF, Campo::MesmoCPF, Nome));
    }
}
