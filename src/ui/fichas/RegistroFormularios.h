#pragma once
// The single instance of each ficha form class: the first request builds it, later requests return
// the same object and count one more holder; the form goes away when its last holder releases it.

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

class TFrameGenerico;

class RegistroFormularios {
public:
    using Fabrica = std::function<TFrameGenerico*()>;

    static RegistroFormularios& instancia();

    // Makes a form class known (by its class name, such as "TfmBens").
    void registrar(const QString& classe, Fabrica fabrica);
    bool possui(const QString& classe) const;

    // The single instance of the class (built on first request); nullptr for an unknown class.
    TFrameGenerico* obter(const QString& classe);
    // One holder less; at zero the form is destroyed.
    void liberar(const QString& classe);
    // Every form destroyed (program end).
    void liberarTodos();

private:
    struct Entrada {
        Fabrica fabrica;
        QPointer<TFrameGenerico> formulario;
        int referencias = 0;
    };
    QHash<QString, Entrada> m_entradas;
};

// Registers every ficha form the program has (defined beside the forms).
void registrarFormulariosDoPrograma(RegistroFormularios& registro);
