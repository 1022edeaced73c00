#pragma once
// Store errors: every text begins "Repositório XML - ".

#include "util/Excecoes.h"

#include <QString>

#include <exception>
#include <utility>

inline ERepositorioXMLError erroRepositorio(const QString& texto) {
    return ERepositorioXMLError(QStringLiteral("Repositório XML - ") + texto);
}

// Runs f; a store error passes with its own text, any other failure becomes the given text.
template <class F>
decltype(auto) comErroRepositorio(const QString& texto, F&& f) {
    try {
        return std::forward<F>(f)();
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (const std::exception&) {
        throw erroRepositorio(texto);
    }
}
