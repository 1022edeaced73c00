#include "FerramentaZorb.h"

#include "ComandosZorb.h"
#include "ErrosZorb.h"
#include "LinhaComando.h"

#include "fachada/FabricaZORB.h"
#include "util/DialogosSaidaErro.h"
#include "util/Excecoes.h"
#include "util/TIni.h"
#include "util/TMsgErro.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kSucesso = 0;
constexpr int kRecusa = 1;
constexpr int kUsoIncorreto = 64;
constexpr int kFalhaInesperada = 70;

} // namespace

FerramentaZorb::FerramentaZorb(std::ostream& saida, std::ostream& erros)
    : m_erros(erros), m_saida(saida, erros) {}

QString FerramentaZorb::ajudaGeral() {
    qsizetype largura = 0;
    for (const ComandoZorb& c : ComandosZorb::todos()) {
        largura = std::max(largura, c.uso.size());
    }
    QString comandos;
    for (const ComandoZorb& c : ComandosZorb::todos()) {
        comandos += QStringLiteral("  ") + c.uso.leftJustified(largura + 2) + c.resumo + u'\n';
    }
    return QStringLiteral(
               "Uso: zorb [--pasta DIR] COMANDO [ARGUMENTOS]\n"
               "\n"
               "Prepara as declarações de ajuste anual do ZORB2003 (exercício 2003, ano-calendário 2002)\n"
               "sem a janela do programa.\n"
               "\n"
               "Opções:\n"
               "  --pasta DIR   pasta de início: nela ficam o ZORB2003.INI e, salvo outra indicação dele,\n"
               "                as pastas Dados/ e TabelasBase/ (padrão: a pasta atual)\n"
               "  --help, -h    mostra esta ajuda; \"zorb COMANDO --help\" mostra a ajuda do comando\n"
               "\n"
               "Comandos:\n") +
           comandos +
           QStringLiteral(
               "\n"
               "Saída em UTF-8, um registro por linha, campos separados por TAB. Valores como 1234,56 e\n"
               "datas como dd/mm/aaaa. As mensagens do programa vão para a saída de erros; as perguntas\n"
               "do programa recebem a resposta que nada altera (Não, ou Cancelar).\n"
               "\n"
               "Códigos de saída:\n"
               "  0   sucesso\n"
               "  1   operação recusada ou valor inválido (a mensagem vai para a saída de erros)\n"
               "  64  uso incorreto\n"
               "  70  falha inesperada\n"
               "  pendencias: 0 sem pendências, 1 somente avisos, 2 ao menos um erro\n");
}

QString FerramentaZorb::ajudaComando(const ComandoZorb& comando) {
    return QStringLiteral("Uso: zorb [--pasta DIR] ") + comando.uso + QStringLiteral("\n\n") +
           comando.descricao;
}

int FerramentaZorb::executar(const QStringList& palavras) {
    TMsgErro::instalarDialogos(std::make_shared<DialogosSaidaErro>(m_erros));
    int codigo = executarComando(palavras);
    // The store is closed here, while the dialogs and the streams are still there.
    try {
        FabricaZORB::descartarFachada();
    } catch (const std::exception& e) {
        m_saida.mensagem(QStringLiteral("falha inesperada: ") + QString::fromUtf8(e.what()));
        codigo = kFalhaInesperada;
    }
    TMsgErro::instalarDialogos(nullptr);
    if (!m_saida.concluir()) {
        m_saida.mensagem(QStringLiteral("erro de escrita na saída padrão"));
        return kFalhaInesperada;
    }
    return codigo;
}

int FerramentaZorb::executarComando(const QStringList& palavras) {
    try {
        const LinhaComando linha = LinhaComando::analisar(palavras);
        if (linha.ajuda) {
            m_saida.texto(ajudaGeral());
            return kSucesso;
        }
        if (linha.comando.isEmpty()) {
            m_saida.textoErro(ajudaGeral());
            return kUsoIncorreto;
        }
        const ComandoZorb* comando = ComandosZorb::procurar(linha.comando);
        if (!comando) {
            throw EUsoZorb(QStringLiteral("comando desconhecido: ") + linha.comando);
        }
        const ArgumentosComando args = ArgumentosComando::analisar(
            comando->nome, linha.argumentos, comando->opcoes, comando->minimo, comando->maximo);
        if (args.ajuda) {
            m_saida.texto(ajudaComando(*comando));
            return kSucesso;
        }
        if (linha.pasta) {
            if (!QFileInfo(*linha.pasta).isDir()) {
                throw ERecusaZorb(QStringLiteral("a pasta de início não existe: ") + *linha.pasta);
            }
            TIni::definirPastaInicio(*linha.pasta);
        }
        ContextoZorb contexto(m_saida);
        return comando->executar(contexto, args);
    } catch (const EUsoZorb& e) {
        m_saida.mensagem(e.mensagem());
        const ComandoZorb* comando = e.comando().isEmpty() ? nullptr : ComandosZorb::procurar(e.comando());
        m_saida.textoErro(comando ? QStringLiteral("Uso: zorb [--pasta DIR] ") + comando->uso + u'\n'
                                  : QStringLiteral("Use \"zorb --help\" para ver os comandos.\n"));
        return kUsoIncorreto;
    } catch (const ERecusaZorb& e) {
        m_saida.mensagem(e.mensagem());
        return kRecusa;
    } catch (const EAvisoZorb& e) {
        TMsgErro::MostrarAviso(e.mensagem());
        return kRecusa;
    } catch (const ERepositorioError& e) {
        // A store used against its protocol is a fault of the program, not of the data.
        m_saida.mensagem(QStringLiteral("falha inesperada: ") + e.mensagem());
        return kFalhaInesperada;
    } catch (const Excecao& e) {
        // Every other exception of the program carries the message it shows: an invalid value, a
        // declaration or a table that cannot be read, a file that cannot be written.
        TMsgErro::MostrarErro(e.mensagem());
        return kRecusa;
    } catch (const std::exception& e) {
        m_saida.mensagem(QStringLiteral("falha inesperada: ") + QString::fromUtf8(e.what()));
        return kFalhaInesperada;
    } catch (...) {
        m_saida.mensagem(QStringLiteral("falha inesperada"));
        return kFalhaInesperada;
    }
}
