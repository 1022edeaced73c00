#pragma once
// The two sections of the rural-activity statement: the activity in Brazil and the activity abroad.
// Both hold the same fichas; every operation that serves both takes the flag `exterior` (false for
// Brazil), and every rural entity carries its section as the text "Brasil" or "Exterior".

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace SecaoAR {

inline const QString Brasil = QStringLiteral("Brasil");
inline const QString Exterior = QStringLiteral("Exterior");

// The text an entity of the section carries.
inline const QString& pais(bool exterior) { return exterior ? Exterior : Brasil; }

// The name of a ficha in the section: its name followed by " - Brasil" or " - Exterior", as the
// pending issues, the tree and the form titles show it.
inline QString nomeFicha(const QString& nome, bool exterior) {
    return nome + QStringLiteral(" - ") + pais(exterior);
}

// The activity-code groups the property checks use: exact membership, so that an empty code is in
// none of them.
inline bool codigoEm(const QString& codigo, std::initializer_list<const char16_t*> grupo) {
    for (const char16_t* c : grupo) {
        if (codigo == QStringView(c)) {
            return true;
        }
    }
    return false;
}

} // namespace SecaoAR
