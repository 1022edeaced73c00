#pragma once
// The commands of the tool. Each is a thin client of the facade: it turns its arguments into calls of
// the domain and the results into records; refusals come back as exceptions (ERecusaZorb, or the
// program's own, which FerramentaZorb shows through TMsgErro).

#include "LinhaComando.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class FachadaZORB;
class SaidaZorb;

// What a command reaches: the output and, built on first use, the facade over the start folder.
class ContextoZorb {
public:
    explicit ContextoZorb(SaidaZorb& saida) : m_saida(saida) {}

    SaidaZorb& saida() { return m_saida; }
    FachadaZORB& fachada();
    // The data folder of the settings file (ends with "/").
    QString pastaDados() const;
    bool existePastaDados() const;
    // ERecusaZorb when the data folder does not exist (commands that read a declaration).
    void exigirPastaDados() const;

private:
    SaidaZorb& m_saida;
    std::shared_ptr<FachadaZORB> m_fachada;
};

struct ComandoZorb {
    QString nome;
    // The usage line without "zorb " ("nova CPF NOME (--completa|--simplificada)").
    QString uso;
    // One line for the general help.
    QString resumo;
    // The command's own help (after its usage line).
    QString descricao;
    QStringList opcoes;
    int minimo = 0;
    int maximo = 0;
    // Returns the exit code.
    int (*executar)(ContextoZorb& contexto, const ArgumentosComando& argumentos) = nullptr;
};

namespace ComandosZorb {

const std::vector<ComandoZorb>& todos();
// nullptr for an unknown name.
const ComandoZorb* procurar(const QString& nome);

// The names "tabela" accepts, and the types "validar" accepts, in the order the help lists them.
QStringList nomesTabelas();
QStringList tiposValidacao();

} // namespace ComandosZorb
