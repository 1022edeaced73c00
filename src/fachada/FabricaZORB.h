#pragma once
// Builds the facade once per run and wires its stores, registries and controllers.

#include <memory>

class Conjuge;
class FachadaZORB;
class IdDeclaracao;

class FabricaZORB {
public:
    FabricaZORB() = delete;

    // The first call builds and wires the facade over the folders of the settings file; later calls
    // return the same object.
    static std::shared_ptr<FachadaZORB> obterFachada();

    // Drops the facade of the run (program end; tests that need a fresh one).
    static void descartarFachada();

    // Fills the spouse ficha from the spouse's own declaration of the data folder (preencherConjuge),
    // read by a store of its own that changes nothing, so the declaration open in the facade stays
    // open and untouched. False when the data folder holds no such declaration; the store's error when
    // it cannot be read.
    static bool importarDeclaracaoConjuge(const IdDeclaracao& conjuge, Conjuge& destino);
};
