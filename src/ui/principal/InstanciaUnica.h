#pragma once
// One copy of the program at a time: the first copy holds a lock file and listens on a local socket;
// a later copy finds the lock taken, asks the first to come to the front and ends without a word.

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

class InstanciaUnica : public QObject {
    Q_OBJECT
public:
    static QString nomePadrao() { return QStringLiteral("ZORB2003- qmx4win32"); }

    enum class Resultado { Primeira, OutraEmExecucao };
    // Failures that do not stop the program: they only set these bits.
    enum Falha { FalhaServidor = 1, FalhaTrava = 2 };

    // The lock file and the socket are named after nome and the user, in pasta (by default the
    // system's temporary folder).
    explicit InstanciaUnica(const QString& nome = nomePadrao(), const QString& pasta = QString(),
                            QObject* parent = nullptr);
    ~InstanciaUnica() override;

    Resultado iniciar();
    int falhas() const { return m_falhas; }

    QString caminhoTrava() const { return m_caminhoTrava; }
    QString nomeServidor() const { return m_nomeServidor; }

signals:
    // Another copy was started: the window should come to the front.
    void ativacaoPedida();

private:
    void aoConectar();

    QString m_caminhoTrava;
    QString m_nomeServidor;
    std::unique_ptr<QLockFile> m_trava;
    QLocalServer* m_servidor = nullptr;
    int m_falhas = 0;
};
