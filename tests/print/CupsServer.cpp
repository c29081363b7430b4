/*
 * Runs a private cupsd for tests. Start creates the folder tree and two config files in a
 * temporary folder and picks a free loopback port. It then launches cupsd in the foreground under
 * `timeout` and polls with TCP connects until the port answers. Finally it points this process's
 * client at that port through CUPS_SERVER and cupsSetServer. Admin runs tools as child processes
 * that carry the same port in their environment. JobCount asks through the client's default
 * connection, so it needs a successful Start first. The destructor calls Stop, and fError keeps
 * the text of the last failure.
 */
#include "CupsServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const QString kServerProgram = QStringLiteral("/usr/sbin/cupsd");

// A port on 127.0.0.1 that is free now: the system picks it for a socket
// that is closed again at once.
int FreePort() {
    // Binding to port 0 lets the kernel choose the port, and getsockname reads it back. On any
    // failure the port stays 0, which Start treats as a setup error.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

bool Answers(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(quint16(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

bool WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    // True only when the file opens, WriteOnly truncating it, and every UTF-8 byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}
} // namespace

bool TCupsServer::Installed() {
    // Requires both the daemon binary and lpadmin in /usr/sbin or /usr/bin.
    return QFileInfo(kServerProgram).isExecutable() &&
           !QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {"/usr/sbin", "/usr/bin"})
                .isEmpty();
}

TCupsServer::TCupsServer() = default;

TCupsServer::~TCupsServer() {
    // Stop runs before the members are destroyed, so cupsd is gone before fDir removes its folder.
    Stop();
}

bool TCupsServer::Start() {
    if (!fDir.isValid()) {
        fError = QStringLiteral("no temporary folder");
        return false;
    }
    // The port is chosen before the config is written, because cupsd.conf embeds it.
    fPort = FreePort();
    const QString root = fDir.path();
    // cupsd needs these folders to exist, since cups-files.conf names them.
    for (const char* sub : {"root", "spool", "cache", "state", "log", "tmp"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    // Listens only on loopback. The default policy sets no authentication requirement, so lpadmin
    // needs no login.
    const QString conf = QStringLiteral(R"(Listen 127.0.0.1:%1
Browsing Off
WebInterface No
DefaultAuthType None
LogLevel warn
<Location />
  Order allow,deny
  Allow from 127.0.0.1
</Location>
<Location /admin>
  Order allow,deny
  Allow from 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)")
                             .arg(fPort);
    const QString files = QStringLiteral(R"(ServerRoot %1/root
RequestRoot %1/spool
CacheDir %1/cache
StateDir %1/state
TempDir %1/tmp
ErrorLog %1/log/error_log
AccessLog %1/log/access_log
PageLog %1/log/page_log
FileDevice Yes
)")
                              .arg(root);
    // Checking fPort first short-circuits, so no files are written when no port was found.
    if (fPort == 0 || !WriteFile(root + "/cupsd.conf", conf) ||
        !WriteFile(root + "/cups-files.conf", files)) {
        fError = QStringLiteral("cannot set up the server's folder");
        return false;
    }
    // In the foreground, ended by `timeout` after its lifetime at the latest.
    fServer.setProcessChannelMode(QProcess::MergedChannels);
    // The -f flag keeps cupsd as timeout's child, so timeout can end it after kLifetime seconds,
    // 120 for example.
    fServer.start(QStringLiteral("timeout"),
                  {QString::number(kLifetime), kServerProgram, "-f", "-c", root + "/cupsd.conf",
                   "-s", root + "/cups-files.conf"});
    if (!fServer.waitForStarted(10000)) {
        fError = fServer.errorString();
        return false;
    }
    // Polling every 50 ms for 15 s gives at most about 300 connect attempts. An early exit, such
    // as a bad config, ends the wait sooner through the state check.
    const QDeadlineTimer deadline(15000);
    while (!Answers(fPort)) {
        if (deadline.hasExpired() || fServer.state() != QProcess::Running) {
            fError = QStringLiteral("cupsd does not answer: ") +
                     QString::fromLocal8Bit(fServer.readAll());
            Stop();
            return false;
        }
        QThread::msleep(50);
    }
    // This process's client asks this server from now on.
    const QByteArray server = "127.0.0.1:" + QByteArray::number(fPort);
    qputenv("CUPS_SERVER", server);
    cupsSetServer(server.constData());
    return true;
}

void TCupsServer::Stop() {
    // Returns at once when the server never started or has already ended, so repeated calls do
    // nothing.
    if (fServer.state() == QProcess::NotRunning) return;
    fServer.terminate();
    // terminate is tried first; kill follows only if the process is still alive after 10 s.
    if (!fServer.waitForFinished(10000)) {
        fServer.kill();
        fServer.waitForFinished(5000);
    }
}

bool TCupsServer::Admin(const QString& program, const QStringList& arguments) {
    QProcess tool;
    // CUPS_SERVER is set explicitly so the tool reaches this port whatever the inherited
    // environment says. The call is synchronous, bounded at 20 s, and a hung tool is killed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("127.0.0.1:%1").arg(fPort));
    tool.setProcessEnvironment(env);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    if (!tool.waitForFinished(20000)) {
        tool.kill();
        tool.waitForFinished(5000);
        fError = program + QStringLiteral(" did not finish");
        return false;
    }
    if (tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0) return true;
    fError = program + QStringLiteral(": ") + QString::fromLocal8Bit(tool.readAll());
    return false;
}

// -E enables the queue and makes it accept jobs. -m raw skips filtering.
bool TCupsServer::AddPrinter(const QString& name) {
    // A raw queue: the job reaches the device as it is, no filter needed.
    return Admin(QStringLiteral("lpadmin"),
                 {"-p", name, "-E", "-v", "file:///dev/null", "-m", "raw"});
}

int TCupsServer::JobCount(const QString& name) const {
    cups_job_t* jobs = nullptr;
    // A zero for myjobs means the jobs of all users. CUPS_WHICHJOBS_ALL includes completed jobs. A
    // failure returns -1.
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    // Clamping keeps a -1 count away from cupsFreeJobs.
    cupsFreeJobs(std::max(0, count), jobs);
    return count;
}
