#pragma once
// Builds the facade once per run and wires its stores, registries and controllers.

#include <memory>

class FachadaZORB;

class FabricaZORB {
public:
    FabricaZORB() = delete;

    // The first call builds and wires the facade over the folders of the settings file; later calls
    // return the same object.
    static std::shared_ptr<FachadaZORB> obterFachada();

    // Drops the facade of the run (program end; tests that need a fresh one).
    static void descartarFachada();
};
