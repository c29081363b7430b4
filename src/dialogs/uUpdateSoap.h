#pragma once

#include "uUserError.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The client of the update web service: SOAP 1.1 over HTTP POST, RPC style
// with encoded string parameters, UTF-8. Envelopes are written with
// QXmlStreamWriter and answers read with QXmlStreamReader; every call runs
// asynchronously and ends in exactly one of its two callbacks, unless it is
// aborted, after which none is called.

// The service's XML namespace and the SOAP action of an operation
// ("urn:#" followed by its name).
QString UpdateServiceNamespace();
QString SoapActionFor(const QString& operation);

// The endpoint: the environment variable TOLVAR_UPDATE_URL when set (tests,
// schools that host their own service), otherwise the maker's placeholder.
QString DefaultUpdateEndpoint();
QString UpdateEndpoint();

// Limits on an answer; a service must not be able to hang or flood the
// program.
constexpr qint64 MaxSoapAnswerBytes = 1024 * 1024;
constexpr int MaxSoapNesting = 64;
constexpr int DefaultSoapTimeoutMs = 15000;

// A failed service call; Message() is the German text for the user.
class TSoapError : public TUserError {
public:
    using TUserError::TUserError;
};

using TSoapArguments = QList<std::pair<QString, QString>>;

// The request envelope: the body holds one element named after the
// operation in the service namespace, with one xsd:string child per
// argument in the given order.
QByteArray BuildSoapRequest(const QString& operation, const TSoapArguments& arguments);

// The text of the return value of an RPC answer, unchanged. Throws
// TSoapError for a SOAP fault (with its faultstring), an answer that is not
// the expected XML, a DTD, nesting deeper than MaxSoapNesting or more than
// MaxSoapAnswerBytes.
QString ReadSoapReturn(const QByteArray& answer);

// An xsd:int return value; throws TSoapError when it is no 32-bit integer.
qint32 ReadSoapInt32(const QString& text, const QString& operation);

// The endpoint that a service description names for one service and port.
QUrl ReadWsdlEndpoint(const QByteArray& wsdl, const QString& service, const QString& port);

// The SOAP-over-HTTP client object: network access, target address (or the
// service description to take it from) and the time limit of each call.
class THTTPRIO : public QObject {
    Q_OBJECT
public:
    explicit THTTPRIO(QObject* parent = nullptr);
    ~THTTPRIO() override;

    QNetworkAccessManager* Network() const { return fNetwork; }

    const QUrl& URL() const { return fURL; }
    void SetURL(const QUrl& url) { fURL = url; }

    // With a service description the endpoint is read from it before the
    // first call.
    void SetWSDLLocation(const QUrl& location, const QString& service, const QString& port);
    const QUrl& WSDLLocation() const { return fWSDLLocation; }
    const QString& Service() const { return fService; }
    const QString& Port() const { return fPort; }

    // Milliseconds a call may take in all; then it fails.
    int Timeout() const { return fTimeout; }
    void SetTimeout(int milliseconds) { fTimeout = milliseconds; }

private:
    QNetworkAccessManager* fNetwork;
    QUrl fURL;
    QUrl fWSDLLocation;
    QString fService;
    QString fPort;
    int fTimeout = DefaultSoapTimeoutMs;
};

// The proxy of the service interface QZPortType. One call at a time.
class QZPortType : public QObject {
    Q_OBJECT
public:
    using TStringResult = std::function<void(const QString&)>;
    using TIntResult = std::function<void(qint32)>;
    using TFailure = std::function<void(const QString& message)>;

    // `owned` is the transport when the proxy created it itself.
    QZPortType(THTTPRIO* transport, std::unique_ptr<THTTPRIO> owned);
    ~QZPortType() override;

    void checkVersion(const QString& prgName, const QString& Token, TStringResult done,
                      TFailure failed);
    void checkVersionINT(const QString& prgName, const QString& Token, TIntResult done,
                         TFailure failed);

    // Ends a running call at once; neither of its callbacks is called.
    void Abort();
    bool Busy() const { return !fReply.isNull(); }
    THTTPRIO* Transport() const { return fTransport; }

private:
    using TBodyHandler = std::function<void(int status, const QByteArray& body)>;

    void Call(const QString& operation, const TSoapArguments& arguments,
              std::function<void(const QString&)> done, TFailure failed);
    void Post(const QString& operation, const TSoapArguments& arguments,
              std::function<void(const QString&)> done);
    void Send(const QNetworkRequest& request, const QByteArray* body, TBodyHandler handler);
    void ReplyReadyRead();
    void ReplyFinished();
    void Fail(const QString& message);
    void DropReply();
    QString Where() const;

    THTTPRIO* fTransport;
    std::unique_ptr<THTTPRIO> fOwnedTransport;
    QUrl fEndpoint;
    QPointer<QNetworkReply> fReply;
    QByteArray fAnswer;
    QTimer fTimer;
    TBodyHandler fOnBody;
    TFailure fOnFailed;
};

// The proxy on the service. An empty address becomes the endpoint or, with
// useWSDL, the address of its description (endpoint + "?wsdl"). Without a
// transport a new one is created (and freed with the proxy, or at once when
// the proxy cannot be had). Throws TSoapError for an address that is no
// http or https address.
std::unique_ptr<QZPortType> GetQZPortType(bool useWSDL = false, const QString& addr = QString(),
                                          THTTPRIO* transport = nullptr);
