#pragma once
// The settings file "ZORB2003.INI" in the start folder.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <memory>

class TIni {
public:
    // The shared accessor: the first call reads the exception flag and the three folders; later calls
    // return the same instance while any holder keeps it alive.
    static std::shared_ptr<TIni> obter();

    // The start folder, taken once before any accessor exists; by default the current folder at the
    // first call of obter() or pastaInicio().
    static void definirPastaInicio(const QString& pasta);
    static QString pastaInicio();

    QString arquivo() const; // full path of ZORB2003.INI

    bool ExibirExcecao() const;
    // Each ends with "/".
    QString PastaAplicacao() const;
    QString PastaDados() const;
    QString PastaTabelas() const;

    // Read anew from the file at every call.
    bool OrdenarPorCPF() const;
    void GravarOrdenarPorCPF(bool valor) const;
    bool OrdemDescendente() const;
    void GravarOrdemDescendente(bool valor) const;
    bool PendenciasNaJanela() const;
    bool GravarLog() const;

    // The settings as the bytes of a settings file give them, read as the accessor reads its file
    // (folders relative to the start folder); and those bytes with one preference written as
    // writing it to the file would write them. For readers of outside bytes and their tests.
    struct Leitura {
        bool exibirExcecao = false;
        QString pastaAplicacao;
        QString pastaDados;
        QString pastaTabelas;
        bool ordenarPorCPF = false;
        bool ordemDescendente = false;
        bool pendenciasNaJanela = false;
        bool gravarLog = false;
    };
    static Leitura lerTexto(const QByteArray& conteudo);
    static QByteArray comPreferencia(const QByteArray& conteudo, QStringView chave, bool valor);

    ~TIni();
    TIni(const TIni&) = delete;
    TIni& operator=(const TIni&) = delete;

private:
    struct Dados;
    explicit TIni(std::unique_ptr<Dados> dados);
    // Writes "1" or "0" under [Preferencias], every other line kept; a failure is ignored.
    void gravarPreferencia(QStringView chave, bool valor) const;
    std::unique_ptr<Dados> m_dados;
};
