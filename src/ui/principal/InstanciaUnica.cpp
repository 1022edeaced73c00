#include "ui/principal/InstanciaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {

QString usuario() {
    QString nome = qEnvironmentVariable("USER");
    if (nome.isEmpty()) {
        nome = qEnvironmentVariable("USERNAME");
    }
    return nome;
}

} // namespace

InstanciaUnica::InstanciaUnica(const QString& nome, const QString& pasta, QObject* parent) : QObject(parent) {
    // The socket name must be short and free of path characters: a digest of name, user and folder.
    const QString base = nome + u'-' + usuario();
    const QString dir = pasta.isEmpty() ? QDir::tempPath() : pasta;
    m_caminhoTrava = QDir(dir).filePath(base + QStringLiteral(".lock"));
    const QByteArray resumo =
        QCryptographicHash::hash((base + u'|' + QDir(dir).absolutePath()).toUtf8(), QCryptographicHash::Sha1).toHex();
    m_nomeServidor = QStringLiteral("zorb2003-") + QString::fromLatin1(resumo.left(16));
}

InstanciaUnica::~InstanciaUnica() {
    if (m_servidor != nullptr) {
        m_servidor->close();
    }
}

InstanciaUnica::Resultado InstanciaUnica::iniciar() {
    m_trava = std::make_unique<QLockFile>(m_caminhoTrava);
    // A lock left by a copy that died is taken over (QLockFile checks whether its process lives).
    m_trava->setStaleLockTime(0);
    if (!m_trava->tryLock(0)) {
        if (m_trava->error() == QLockFile::LockFailedError) {
            QLocalSocket socket;
            socket.connectToServer(m_nomeServidor);
            if (socket.waitForConnected(1000)) {
                socket.write("ativar\n");
                socket.waitForBytesWritten(1000);
                socket.disconnectFromServer();
            }
            return Resultado::OutraEmExecucao;
        }
        m_falhas |= FalhaTrava; // the lock cannot be created: the program goes on alone
    }

    m_servidor = new QLocalServer(this);
    m_servidor->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_servidor->listen(m_nomeServidor)) {
        // A socket left by a copy that died: the lock is ours, so it is stale.
        QLocalServer::removeServer(m_nomeServidor);
        if (!m_servidor->listen(m_nomeServidor)) {
            m_falhas |= FalhaServidor;
        }
    }
    connect(m_servidor, &QLocalServer::newConnection, this, &InstanciaUnica::aoConectar);
    return Resultado::Primeira;
}

void InstanciaUnica::aoConectar() {
    while (QLocalSocket* socket = m_servidor->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [socket] { socket->readAll(); });
        emit ativacaoPedida();
    }
}
