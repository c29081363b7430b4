#pragma once

// A private print server for tests: cupsd in a temporary folder, listening
// only on 127.0.0.1 at a free port, with its own spool, log, cache and state
// folders. It lives at most kLifetime seconds, even when the test dies, and
// is stopped when the object goes. This process's print-server client is
// pointed at it.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TCupsServer {
public:
    static constexpr int kLifetime = 120; // seconds

    // Whether the server program and its admin tools are installed.
    static bool Installed();

    TCupsServer();
    ~TCupsServer();
    TCupsServer(const TCupsServer&) = delete;
    TCupsServer& operator=(const TCupsServer&) = delete;

    // Starts the server and waits (bounded) until it answers. False, with
    // Error() telling why, when it does not.
    bool Start();
    // Stops the server and waits (bounded) until it is gone.
    void Stop();
    // Runs an admin tool (lpadmin, cupsreject, ...) against this server.
    // True when it exits with 0; its output is kept in Error() otherwise.
    bool Admin(const QString& program, const QStringList& arguments);
    // A queue `name` that accepts jobs and writes them to /dev/null.
    bool AddPrinter(const QString& name);

    // The jobs the server knows on queue `name`, finished ones included;
    // -1 when it cannot be asked.
    int JobCount(const QString& name) const;

    int Port() const { return fPort; }
    const QString& Error() const { return fError; }

private:
    QTemporaryDir fDir;
    QProcess fServer;
    int fPort = 0;
    QString fError;
};
