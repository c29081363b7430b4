#pragma once

// Services on 127.0.0.1 for the update tests: the reference PHP service
// started with "php -S", and a small HTTP server that answers with given
// bytes, stays silent or hangs up. No test contacts any other host.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A port on 127.0.0.1 that nobody listens on right now.
inline quint16 FreeLocalPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

inline bool WaitUntilAccepting(quint16 port, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200)) return true;
        QTest::qWait(50);
    }
    return false;
}

// The reference update service from tools/update-service, served from a
// temporary folder with its own update.ini.
class TPhpService {
public:
    static bool PhpAvailable() {
        return !QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty();
    }

    ~TPhpService() { Stop(); }

    // Starts the service; false with a reason when it does not come up.
    bool Start(QString& error) {
        if (!fDir.isValid()) {
            error = QStringLiteral("no temporary folder");
            return false;
        }
        const QDir source(QStringLiteral(TOLVAR_UPDATE_SERVICE_DIR));
        for (const QString& name : {QStringLiteral("update.php"), QStringLiteral("update.wsdl")}) {
            if (!QFile::copy(source.filePath(name), fDir.filePath(name))) {
                error = QStringLiteral("cannot copy ") + name;
                return false;
            }
        }
        WriteConfig(2, QStringLiteral("1.0.1"));
        for (int attempt = 0; attempt < 3; ++attempt) {
            fPort = FreeLocalPort();
            fProcess = std::make_unique<QProcess>();
            fProcess->setProgram(QStringLiteral("php"));
            fProcess->setArguments({QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(fPort),
                                    QStringLiteral("-t"), fDir.path()});
            fProcess->setStandardOutputFile(QProcess::nullDevice());
            fProcess->setStandardErrorFile(QProcess::nullDevice());
            fProcess->start();
            if (!fProcess->waitForStarted(5000)) {
                error = QStringLiteral("php does not start: ") + fProcess->errorString();
                return false;
            }
            if (WaitUntilAccepting(fPort, 10000)) return true;
            Stop(); // the port was taken meanwhile: another one
        }
        error = QStringLiteral("php -S does not accept connections");
        return false;
    }

    void Stop() {
        if (!fProcess) return;
        fProcess->terminate();
        if (!fProcess->waitForFinished(5000)) fProcess->kill();
        fProcess->waitForFinished(5000);
        fProcess.reset();
    }

    // The configuration for the product "bwxi".
    void WriteConfig(int versionInt, const QString& version) {
        QString text = QStringLiteral("[bwxi]\nversion = \"%1\"\nversion_int = %2\n")
                           .arg(QString(version).replace(u'"', QStringLiteral("\\\"")))
                           .arg(versionInt);
        WriteRawConfig(text.toUtf8());
    }
    void WriteRawConfig(const QByteArray& text) {
        QFile file(fDir.filePath(QStringLiteral("update.ini")));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text);
    }

    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/update.php").arg(fPort); }

private:
    QTemporaryDir fDir;
    std::unique_ptr<QProcess> fProcess;
    quint16 fPort = 0;
};

// One HTTP request as the server saw it.
struct TSeenRequest {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

// A complete HTTP answer.
inline QByteArray HttpAnswer(int status, const QByteArray& body, bool withLength = true,
                             const QByteArray& contentType = "text/xml; charset=utf-8") {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
    out += "Content-Type: " + contentType + "\r\nConnection: close\r\n";
    if (withLength) out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return out + "\r\n" + body;
}

// A SOAP answer carrying `value` as the return value of `operation`.
inline QByteArray SoapReturn(const QByteArray& operation, const QByteArray& value) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:ns1=\"urn:tolvar-update\"><SOAP-ENV:Body><ns1:" +
           operation + "Response><return>" + value + "</return></ns1:" + operation +
           "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// A tiny HTTP server on 127.0.0.1: reads each request and then answers with
// the bytes given for it (the last ones again for further requests), hangs
// up without an answer, or stays silent.
class TFakeHttpServer : public QObject {
public:
    enum class TMode { Answer, HangUp, Silent };

    explicit TFakeHttpServer(TMode mode, QList<QByteArray> answers = {})
        : fMode(mode), fAnswers(std::move(answers)) {
        fServer.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&fServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = fServer.nextPendingConnection()) {
                ++fOpen;
                QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    --fOpen;
                    socket->deleteLater();
                });
                QObject::connect(socket, &QTcpSocket::readyRead, this,
                                 [this, socket] { Read(socket); });
            }
        });
    }

    QString Url() const {
        return QStringLiteral("http://127.0.0.1:%1/update.php").arg(fServer.serverPort());
    }
    const QList<TSeenRequest>& Requests() const { return fRequests; }
    int OpenConnections() const { return fOpen; }

private:
    void Read(QTcpSocket* socket) {
        QByteArray& data = fBuffers[socket];
        data += socket->readAll();
        const qsizetype end = data.indexOf("\r\n\r\n");
        if (end < 0) return;
        TSeenRequest request;
        const QList<QByteArray> lines = data.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] =
                    lines[i].mid(colon + 1).trimmed();
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (data.size() < end + 4 + length) return;
        request.body = data.mid(end + 4, length);
        data.clear();
        fRequests.append(request);
        switch (fMode) {
        case TMode::Answer:
            socket->write(
                fAnswers.value(std::min<qsizetype>(fRequests.size(), fAnswers.size()) - 1));
            socket->disconnectFromHost();
            break;
        case TMode::HangUp:
            socket->abort();
            break;
        case TMode::Silent:
            break;
        }
    }

    QTcpServer fServer;
    TMode fMode;
    QList<QByteArray> fAnswers;
    QList<TSeenRequest> fRequests;
    QMap<QTcpSocket*, QByteArray> fBuffers;
    int fOpen = 0;
};
