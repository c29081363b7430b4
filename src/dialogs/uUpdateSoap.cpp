/*
 * Talks SOAP to the update service over Qt's network stack. Free functions build request envelopes
 * and read answers under size, nesting and DTD limits. THTTPRIO holds the network manager, the
 * address or WSDL location and the timeout. QZPortType runs one call at a time: it first fetches
 * the WSDL to learn the endpoint when a WSDL location is set, then posts the envelope and collects
 * the reply. Results and failures reach the caller through callbacks queued on the event loop, and
 * errors surface as TSoapError messages.
 */
#include "uUpdateSoap.h"

#include "uVersion.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QVariant>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QString EnvelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString EncodingNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString XsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString XsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString WsdlNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
const QString WsdlSoapNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");

// A service's text inside a message, kept short and on one line.
QString Quoted(const QString& text) {
    // simplified() turns runs of whitespace and newlines into single blanks. Beyond 60 characters
    // the text is cut and an ellipsis added.
    QString shown = text.simplified();
    if (shown.size() > 60) shown = shown.left(60) + QStringLiteral("…");
    return u'"' + shown + u'"';
}

[[noreturn]] void Unreadable(const QString& reason) {
    throw TSoapError(
        QCoreApplication::translate(
            "TUpdateSoap", "Die Antwort des Update-Dienstes ist keine gültige SOAP-Antwort: %1")
            .arg(reason));
}

QString Duration(int milliseconds) {
    // Whole seconds are shown as seconds: 15000 gives 15 seconds and 1000 the singular form. 1500
    // stays in milliseconds.
    if (milliseconds % 1000 == 0)
        return milliseconds == 1000 ? QCoreApplication::translate("TUpdateSoap", "1 Sekunde")
                                    : QCoreApplication::translate("TUpdateSoap", "%1 Sekunden")
                                          .arg(milliseconds / 1000);
    return QCoreApplication::translate("TUpdateSoap", "%1 Millisekunden").arg(milliseconds);
}

// Reads the whole document token by token under the answer limits: no DTD
// (so no entity can be declared or expanded), no nesting beyond the limit,
// well-formed to the end. `element` sees every start tag with the path of
// its ancestors' local names and namespaces, `text` every text at its depth.
void ScanXml(const QByteArray& document,
             const std::function<void(QXmlStreamReader&, int depth)>& element,
             const std::function<void(const QString&, int depth)>& text) {
    // The size is checked before parsing, so an oversized answer is never scanned.
    if (document.size() > MaxSoapAnswerBytes)
        throw TSoapError(QCoreApplication::translate(
            "TUpdateSoap", "Die Antwort des Update-Dienstes ist größer als 1 MiB"));
    QXmlStreamReader xml(document);
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        // A DTD or an entity reference stops the scan at once, before any of its content reaches
        // the callbacks.
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            throw TSoapError(QCoreApplication::translate(
                "TUpdateSoap",
                "Die Antwort des Update-Dienstes enthält eine DTD oder Entity-Deklaration; "
                "solche Antworten werden nicht gelesen"));
        case QXmlStreamReader::StartElement:
            // depth counts open elements, so the root element is at depth 1.
            if (++depth > MaxSoapNesting)
                throw TSoapError(
                    QCoreApplication::translate(
                        "TUpdateSoap",
                        "Die Antwort des Update-Dienstes ist tiefer als %1 Ebenen verschachtelt")
                        .arg(MaxSoapNesting));
            element(xml, depth);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            text(xml.text().toString(), depth);
            break;
        default:
            break;
        }
    }
    // readNext stops at the first error and atEnd then becomes true. Errors, including a document
    // that ends early, are therefore reported here after the loop.
    if (xml.hasError()) Unreadable(xml.errorString());
}
} // namespace

QString UpdateServiceNamespace() {
    return QStringLiteral("urn:tolvar-update");
}

QString SoapActionFor(const QString& operation) {
    return QStringLiteral("urn:#") + operation;
}

QString DefaultUpdateEndpoint() {
    return QStringLiteral("http://soap.tolvar.example.org/update.php");
}

QString UpdateEndpoint() {
    const QString own = qEnvironmentVariable("TOLVAR_UPDATE_URL");
    return own.isEmpty() ? DefaultUpdateEndpoint() : own;
}

// The prefixes are declared before Envelope so that they appear on it. The service namespace is
// declared just before the operation element, which therefore carries NS1. Each argument becomes
// an unqualified element typed xsd:string. writeEndDocument closes every element still open.
QByteArray BuildSoapRequest(const QString& operation, const TSoapArguments& arguments) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeNamespace(EnvelopeNs, QStringLiteral("SOAP-ENV"));
    xml.writeNamespace(XsdNs, QStringLiteral("xsd"));
    xml.writeNamespace(XsiNs, QStringLiteral("xsi"));
    xml.writeNamespace(EncodingNs, QStringLiteral("SOAP-ENC"));
    xml.writeStartElement(EnvelopeNs, QStringLiteral("Envelope"));
    xml.writeStartElement(EnvelopeNs, QStringLiteral("Body"));
    xml.writeAttribute(EnvelopeNs, QStringLiteral("encodingStyle"), EncodingNs);
    xml.writeNamespace(UpdateServiceNamespace(), QStringLiteral("NS1"));
    xml.writeStartElement(UpdateServiceNamespace(), operation);
    for (const auto& [name, value] : arguments) {
        xml.writeStartElement(name);
        xml.writeAttribute(XsiNs, QStringLiteral("type"), QStringLiteral("xsd:string"));
        xml.writeCharacters(value);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return out;
}

// The first Body's first child is the payload. If it is a Fault, its faultcode and faultstring are
// collected. Otherwise the payload's first child is the return value, and its text at depth 4 is
// collected. An element nested inside the return value marks it structured, which makes the answer
// unreadable.
QString ReadSoapReturn(const QByteArray& answer) {
    // Envelope (1) > Body (2) > response or Fault (3) > return value (4).
    bool envelope = false, body = false, fault = false, haveReturn = false;
    bool inBody = false, inPayload = false, inReturn = false, structured = false;
    QString value, faultCode, faultString, *collect = nullptr;
    ScanXml(
        answer,
        [&](QXmlStreamReader& xml, int depth) {
            const bool soap = xml.namespaceUri() == EnvelopeNs;
            const auto name = xml.name();
            // Every element at depth 4 or less stops collecting. A depth-4 element may then start
            // collecting again, for its own text only.
            if (depth <= 4) collect = nullptr;
            if (depth == 1) {
                if (!soap || name != u"Envelope")
                    Unreadable(QCoreApplication::translate("TUpdateSoap", "kein SOAP-Umschlag"));
                envelope = true;
            } else if (depth == 2) {
                // `body` stays set after the first SOAP Body, so a second Body gives inBody false
                // and its content is skipped.
                inBody = soap && name == u"Body" && !body;
                body = body || inBody;
                inPayload = false;
            } else if (depth == 3 && inBody) {
                // The body's first child becomes the payload. Once a fault or a return value has
                // been seen, no later sibling becomes one.
                inPayload = !fault && !haveReturn && !inPayload;
                if (inPayload && soap && name == u"Fault") fault = true;
                inReturn = false;
            } else if (depth == 4 && inPayload) {
                if (fault) {
                    if (name == u"faultcode") collect = &faultCode;
                    if (name == u"faultstring") collect = &faultString;
                } else if (!haveReturn) {
                    // Only the payload's first child is the return value. Later siblings clear
                    // inReturn, so their children do not mark the value as structured.
                    haveReturn = inReturn = true;
                    collect = &value;
                } else {
                    inReturn = false;
                }
            } else if (depth == 5 && inReturn) {
                structured = true;
            }
        },
        [&](const QString& text, int depth) {
            // Only text directly inside the collected element is kept; text that arrives in
            // several pieces is joined.
            if (collect && depth == 4) *collect += text;
        });
    if (!envelope || !body)
        Unreadable(QCoreApplication::translate("TUpdateSoap", "kein SOAP-Umschlag mit Rumpf"));
    if (fault) {
        // A fault's string is preferred; its code is used when the string is empty.
        const QString reason = faultString.isEmpty() ? faultCode : faultString;
        throw TSoapError(
            QCoreApplication::translate("TUpdateSoap", "Der Update-Dienst meldet einen Fehler: %1")
                .arg(reason));
    }
    if (!haveReturn) Unreadable(QCoreApplication::translate("TUpdateSoap", "kein Rückgabewert"));
    if (structured)
        Unreadable(
            QCoreApplication::translate("TUpdateSoap", "der Rückgabewert ist kein einfacher Wert"));
    return value;
}

qint32 ReadSoapInt32(const QString& text, const QString& operation) {
    // Only an optional sign and decimal digits match, so "12abc" or "1.0" fail. toInt then rejects
    // values beyond 32 bits, such as "3000000000".
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    bool ok = integer.match(trimmed).hasMatch();
    const qint32 value = ok ? trimmed.toInt(&ok, 10) : 0;
    if (!ok)
        throw TSoapError(QCoreApplication::translate(
                             "TUpdateSoap", "Die Antwort des Update-Dienstes auf %1 ist keine "
                                            "32-Bit-Ganzzahl: %2")
                             .arg(operation, Quoted(text)));
    return value;
}

// Takes the location of the first soap:address inside the port named `port` of the service named
// `service`. Depth 2 is a direct child of the WSDL root.
QUrl ReadWsdlEndpoint(const QByteArray& wsdl, const QString& service, const QString& port) {
    QString location;
    bool inService = false, inPort = false;
    ScanXml(
        wsdl,
        [&](QXmlStreamReader& xml, int depth) {
            const auto attr = xml.attributes();
            if (depth == 2) {
                inService = xml.namespaceUri() == WsdlNs && xml.name() == u"service" &&
                            attr.value(QStringLiteral("name")) == service;
            } else if (depth == 3) {
                inPort = inService && xml.namespaceUri() == WsdlNs && xml.name() == u"port" &&
                         attr.value(QStringLiteral("name")) == port;
            } else if (depth == 4 && inPort && xml.namespaceUri() == WsdlSoapNs &&
                       xml.name() == u"address" && location.isEmpty()) {
                location = attr.value(QStringLiteral("location")).toString();
            }
        },
        [](const QString&, int) {});
    // Strict parsing rejects addresses with invalid characters; an empty location also fails.
    const QUrl url(location, QUrl::StrictMode);
    if (location.isEmpty() || !url.isValid())
        throw TSoapError(
            QCoreApplication::translate("TUpdateSoap",
                                        "Die Beschreibung des Update-Dienstes nennt keine Adresse "
                                        "für den Dienst %1 und den Port %2")
                .arg(service, port));
    return url;
}

// ---------------------------------------------------------------------------

THTTPRIO::THTTPRIO(QObject* parent) : QObject(parent), fNetwork(new QNetworkAccessManager(this)) {}

THTTPRIO::~THTTPRIO() = default;

void THTTPRIO::SetWSDLLocation(const QUrl& location, const QString& service, const QString& port) {
    fWSDLLocation = location;
    fService = service;
    fPort = port;
}

// ---------------------------------------------------------------------------

QZPortType::QZPortType(THTTPRIO* transport, std::unique_ptr<THTTPRIO> owned)
    : fTransport(transport), fOwnedTransport(std::move(owned)) {
    fTimer.setSingleShot(true);
    // Send restarts this single-shot timer for each request. When it fires, Fail reports the
    // address and the transport's timeout.
    connect(&fTimer, &QTimer::timeout, this, [this] {
        Fail(QCoreApplication::translate(
                 "TUpdateSoap", "Der Update-Dienst unter %1 hat nicht innerhalb von %2 geantwortet")
                 .arg(Where(), Duration(fTransport->Timeout())));
    });
}

QZPortType::~QZPortType() {
    // Abort clears the callbacks before dropping the reply, so destroying a busy proxy reports
    // nothing to its caller.
    Abort();
}

void QZPortType::checkVersion(const QString& prgName, const QString& Token, TStringResult done,
                              TFailure failed) {
    Call(QStringLiteral("checkVersion"),
         {{QStringLiteral("prgName"), prgName}, {QStringLiteral("Token"), Token}}, std::move(done),
         std::move(failed));
}

void QZPortType::checkVersionINT(const QString& prgName, const QString& Token, TIntResult done,
                                 TFailure failed) {
    const QString operation = QStringLiteral("checkVersionINT");
    Call(
        operation, {{QStringLiteral("prgName"), prgName}, {QStringLiteral("Token"), Token}},
        [operation, done = std::move(done)](const QString& text) {
            // ReadSoapInt32 throws TSoapError for a non-integer answer. This handler runs inside
            // the try block of ReplyFinished's queued lambda, which hands the message to `failed`.
            done(ReadSoapInt32(text, operation));
        },
        std::move(failed));
}

void QZPortType::Abort() {
    // The callbacks are cleared first, so nothing reaches the caller about the reply dropped here.
    fOnBody = nullptr;
    fOnFailed = nullptr;
    DropReply();
}

void QZPortType::Call(const QString& operation, const TSoapArguments& arguments,
                      std::function<void(const QString&)> done, TFailure failed) {
    Q_ASSERT(!Busy());
    // Call clears any earlier request first. Failures of both the WSDL fetch and the post go to
    // the same `failed`.
    Abort();
    fOnFailed = std::move(failed);
    // fEndpoint is kept, so the WSDL is fetched only for the first call through this proxy. An
    // error from ReadWsdlEndpoint is thrown inside the body handler and reported as a failure.
    if (fEndpoint.isEmpty() && !fTransport->WSDLLocation().isEmpty()) {
        // First the service description, then the call at the address it names.
        Send(QNetworkRequest(fTransport->WSDLLocation()), nullptr,
             [this, operation, arguments, done](int, const QByteArray& wsdl) {
                 fEndpoint = ReadWsdlEndpoint(wsdl, fTransport->Service(), fTransport->Port());
                 Post(operation, arguments, done);
             });
        return;
    }
    // Without a WSDL location the transport's URL is used as the endpoint.
    if (fEndpoint.isEmpty()) fEndpoint = fTransport->URL();
    Post(operation, arguments, std::move(done));
}

void QZPortType::Post(const QString& operation, const TSoapArguments& arguments,
                      std::function<void(const QString&)> done) {
    QNetworkRequest request(fEndpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("text/xml; charset=utf-8"));
    // The SOAPAction header carries the action in double quotes.
    request.setRawHeader("SOAPAction", '"' + SoapActionFor(operation).toUtf8() + '"');
    const QByteArray envelope = BuildSoapRequest(operation, arguments);
    Send(request, &envelope, [done](int, const QByteArray& answer) {
        // A fault comes with an HTTP error status and is reported as itself.
        done(ReadSoapReturn(answer));
    });
}

void QZPortType::Send(const QNetworkRequest& original, const QByteArray* body,
                      TBodyHandler handler) {
    QNetworkRequest request(original);
    // Every request, WSDL fetch or post alike, carries the product name as its user agent.
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral(TOLVAR_PRODUCT_NAME));
    fAnswer.clear();
    fOnBody = std::move(handler);
    fReply =
        body ? fTransport->Network()->post(request, *body) : fTransport->Network()->get(request);
    // The declared length is checked as soon as the headers arrive, so an oversized answer fails
    // before its body is read.
    connect(fReply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = fReply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > MaxSoapAnswerBytes)
            Fail(QCoreApplication::translate(
                "TUpdateSoap", "Die Antwort des Update-Dienstes ist größer als 1 MiB"));
    });
    connect(fReply, &QNetworkReply::readyRead, this, &QZPortType::ReplyReadyRead);
    connect(fReply, &QNetworkReply::finished, this, &QZPortType::ReplyFinished);
    // The timeout covers the whole request up to finished; incoming data does not restart it.
    fTimer.start(fTransport->Timeout());
}

void QZPortType::ReplyReadyRead() {
    if (!fReply) return;
    // Data is appended as it arrives. Passing the limit calls Fail, which drops the reply, and the
    // !fReply checks in ReplyFinished catch that.
    fAnswer += fReply->readAll();
    if (fAnswer.size() > MaxSoapAnswerBytes)
        Fail(QCoreApplication::translate("TUpdateSoap",
                                         "Die Antwort des Update-Dienstes ist größer als 1 MiB"));
}

void QZPortType::ReplyFinished() {
    if (!fReply) return;
    // Reading the rest may pass the limit and call Fail, which leaves fReply null; hence the
    // second check.
    ReplyReadyRead();
    if (!fReply) return;
    const QNetworkReply::NetworkError error = fReply->error();
    const int status = fReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason = fReply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QString errorText = fReply->errorString();
    const QString host = fReply->url().host();
    const QString where = Where();
    // Everything needed later is copied or moved out before DropReply deletes the reply and the
    // members are cleared.
    const QByteArray answer = std::move(fAnswer);
    TBodyHandler onBody = std::move(fOnBody);
    TFailure onFailed = std::move(fOnFailed);
    fOnBody = nullptr;
    fOnFailed = nullptr;
    DropReply();

    QString message;
    // Status 0 means no HTTP answer arrived, so the network error alone makes the message. With a
    // status, the queued handler decides.
    if (status == 0) {
        switch (error) {
        case QNetworkReply::ConnectionRefusedError:
            message = QCoreApplication::translate(
                          "TUpdateSoap",
                          "Der Update-Dienst unter %1 ist nicht erreichbar: Die Verbindung wurde "
                          "abgelehnt")
                          .arg(where);
            break;
        case QNetworkReply::HostNotFoundError:
            message =
                QCoreApplication::translate(
                    "TUpdateSoap", "Der Update-Dienst unter %1 ist nicht erreichbar: Der Rechner "
                                   "%2 wurde nicht gefunden")
                    .arg(where, host);
            break;
        case QNetworkReply::RemoteHostClosedError:
            message = QCoreApplication::translate(
                          "TUpdateSoap",
                          "Der Update-Dienst unter %1 hat die Verbindung vorzeitig beendet")
                          .arg(where);
            break;
        default:
            message = QCoreApplication::translate(
                          "TUpdateSoap", "Der Update-Dienst unter %1 ist nicht erreichbar: %2")
                          .arg(where, errorText);
            break;
        }
    }
    // The handlers run after the reply's own signal has returned, so that
    // they may release this proxy.
    QMetaObject::invokeMethod(
        this,
        [this, message, status, reason, where, answer, onBody, onFailed] {
            QString failure = message;
            if (failure.isEmpty()) {
                try {
                    if (status >= 200 && status < 300) {
                        // A handler may go on with a further request.
                        fOnFailed = onFailed;
                        onBody(status, answer);
                        return;
                    }
                    // A SOAP fault travels with an error status; it is the better message.
                    try {
                        ReadSoapReturn(answer);
                    } catch (const TSoapError& e) {
                        if (e.Message().startsWith(QCoreApplication::translate(
                                "TUpdateSoap", "Der Update-Dienst meldet einen Fehler")))
                            throw;
                    }
                    failure =
                        QCoreApplication::translate(
                            "TUpdateSoap", "Der Update-Dienst unter %1 meldet den HTTP-Fehler %2")
                            .arg(where, QString::number(status) +
                                            (reason.isEmpty() ? QString() : u' ' + reason));
                } catch (const TSoapError& e) {
                    failure = e.Message();
                }
            }
            // onFailed is empty when the caller passed no failure callback.
            if (onFailed) onFailed(failure);
        },
        Qt::QueuedConnection);
}

void QZPortType::Fail(const QString& message) {
    // The failure callback is taken before the state is cleared and runs queued on the event loop,
    // so Fail can be called from within the reply's signals.
    TFailure onFailed = std::move(fOnFailed);
    fOnBody = nullptr;
    fOnFailed = nullptr;
    DropReply();
    QMetaObject::invokeMethod(
        this,
        [message, onFailed] {
            if (onFailed) onFailed(message);
        },
        Qt::QueuedConnection);
}

void QZPortType::DropReply() {
    fTimer.stop();
    if (!fReply) return;
    QNetworkReply* reply = fReply;
    fReply = nullptr;
    // Disconnecting before abort() keeps the aborted reply's signals away from this proxy.
    // deleteLater is used because the reply may be inside one of its own signals.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

QString QZPortType::Where() const {
    // While a request runs, the reply's URL is shown, which is the WSDL location during its fetch;
    // otherwise the endpoint.
    return (fReply ? fReply->url() : fEndpoint).toDisplayString();
}

// ---------------------------------------------------------------------------

std::unique_ptr<QZPortType> GetQZPortType(bool useWSDL, const QString& addr, THTTPRIO* transport) {
    QString address = addr;
    // With no address given, the configured endpoint is used, with "?wsdl" appended when the WSDL
    // is wanted.
    if (address.isEmpty()) {
        address = UpdateEndpoint();
        if (useWSDL) address += QStringLiteral("?wsdl");
    }
    std::unique_ptr<THTTPRIO> owned;
    // Without a transport, one is created here and handed to the proxy, which keeps it as its own.
    if (!transport) {
        owned = std::make_unique<THTTPRIO>();
        transport = owned.get();
    }
    // An address that is no web address gives no interface; a transport
    // created here goes with the exception.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only http and https addresses that name a host are accepted.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")))
        throw TSoapError(
            QCoreApplication::translate(
                "TUpdateSoap", "Die Adresse des Update-Dienstes ist keine gültige Web-Adresse: %1")
                .arg(Quoted(address)));
    if (useWSDL)
        transport->SetWSDLLocation(url, QStringLiteral("QZService"), QStringLiteral("QZPort"));
    else
        transport->SetURL(url);
    return std::make_unique<QZPortType>(transport, std::move(owned));
}
