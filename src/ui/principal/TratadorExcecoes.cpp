#include "ui/principal/TratadorExcecoes.h"

#include "util/Excecoes.h"
#include "util/TClasseStr.h"
#include "util/TIni.h"
#include "util/TMsgErro.h"

#include <QString>

namespace {

TratadorExcecoes::Tratador& tratadorAtual() {
    static TratadorExcecoes::Tratador tratador;
    return tratador;
}

enum class Familia { Repositorio, Tabelas, Outra };

} // namespace

void TratadorExcecoes::instalar(Tratador tratador) { tratadorAtual() = std::move(tratador); }

bool TratadorExcecoes::instalado() { return static_cast<bool>(tratadorAtual()); }

void TratadorExcecoes::tratar(std::exception_ptr excecao) {
    const Tratador tratador = tratadorAtual();
    if (!tratador) {
        std::rethrow_exception(excecao);
    }
    try {
        tratador(excecao);
    } catch (const std::exception& e) {
        TClasseStr::registrarLog(QStringLiteral("EXCEÇÃO ---> ") + QString::fromUtf8(e.what()));
    } catch (...) {
        TClasseStr::registrarLog(QStringLiteral("EXCEÇÃO ---> "));
    }
}

void TratadorExcecoes::mostrarNaoTratada(const QString& mensagem) {
    TClasseStr::registrarLog(QStringLiteral("EXCEÇÃO ---> ") + mensagem);
    if (!mensagem.isEmpty() && TIni::obter()->ExibirExcecao()) {
        TMsgErro::MostrarErro(u"Mensagem de exceção não tratada :%l--> %s", {mensagem});
    }
}

TratadorExcecoes::Tratador TratadorExcecoes::tratadorDoPrograma(std::function<void()> fecharDeclaracao,
                                                              std::function<void()> encerrar) {
    return [fecharDeclaracao = std::move(fecharDeclaracao), encerrar = std::move(encerrar)](std::exception_ptr e) {
        QString mensagem;
        Familia familia = Familia::Outra;
        try {
            std::rethrow_exception(e);
        } catch (const ERepositorioXMLError& x) {
            familia = Familia::Repositorio;
            mensagem = x.mensagem();
        } catch (const EInOutBasesError& x) {
            familia = Familia::Tabelas;
            mensagem = x.mensagem();
        } catch (const Excecao& x) {
            mensagem = x.mensagem();
        } catch (const std::exception& x) {
            mensagem = QString::fromUtf8(x.what());
        } catch (...) {
        }
        switch (familia) {
        case Familia::Repositorio:
            TClasseStr::registrarLog(QStringLiteral("EXCEÇÃO ---> ") + mensagem);
            TMsgErro::MostrarErro(mensagem);
            if (fecharDeclaracao) {
                fecharDeclaracao();
            }
            TMsgErro::MostrarAviso(u"A declaração atual foi fechada.");
            break;
        case Familia::Tabelas:
            TClasseStr::registrarLog(QStringLiteral("EXCEÇÃO ---> ") + mensagem);
            TMsgErro::MostrarErro(u"Arquivo corrompido: %s", {mensagem});
            if (encerrar) {
                encerrar();
            }
            break;
        case Familia::Outra:
            mostrarNaoTratada(mensagem);
            break;
        }
    };
}
