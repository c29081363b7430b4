/*
 * Tests the SOAP layer behind the update check: building request envelopes, reading return values
 * and 32-bit integers from answers, choosing the endpoint, and complete asynchronous calls against
 * the PHP reference service and a fake HTTP server that answers, stays silent or hangs up.
 * QZPortType's checkVersion and checkVersionINT each take a success callback and a failure
 * callback. CheckVersion and CheckVersionInt record into a TOutcome which one ran and keep the
 * event loop turning until it has. EnvGuard sets or clears TOLVAR_UPDATE_URL for one scope, and
 * read failures arrive as TSoapError, whose Message the tests search for German text fragments.
 */
#include "UpdateTestServers.h"
#include "uUpdateSoap.h"

#include <QPointer>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <optional>

namespace {

// How one call ended: its value or its message.
struct TOutcome {
    // Set by either callback; calls counts every callback, so a second callback, or both kinds,
    // would show as more than one.
    bool ended = false;
    int calls = 0;
    QString text;
    // Optional, so a missing number is told apart from zero.
    std::optional<qint32> number;
    QString failure;
};

// Builds a failure callback that stores the message and marks the call ended; it holds out by
// reference.
QZPortType::TFailure Failed(TOutcome& out) {
    return [&out](const QString& message) {
        out.ended = true;
        ++out.calls;
        out.failure = message;
    };
}

// Calls with program name "bwxi" and an empty token, waits up to 30 s for either callback, then
// returns a copy of the outcome.
TOutcome CheckVersion(QZPortType& proxy) {
    TOutcome out;
    proxy.checkVersion(
        QStringLiteral("bwxi"), QString(),
        [&out](const QString& text) {
            out.ended = true;
            ++out.calls;
            out.text = text;
        },
        Failed(out));
    EXPECT_TRUE(QTest::qWaitFor([&] { return out.ended; }, 30000));
    QTest::qWait(20); // a second callback would show here
    return out;
}

TOutcome CheckVersionInt(QZPortType& proxy) {
    TOutcome out;
    proxy.checkVersionINT(
        QStringLiteral("bwxi"), QString(),
        [&out](qint32 number) {
            out.ended = true;
            ++out.calls;
            out.number = number;
        },
        Failed(out));
    EXPECT_TRUE(QTest::qWaitFor([&] { return out.ended; }, 30000));
    // The same 20 ms grace as in CheckVersion, to catch a second callback.
    QTest::qWait(20);
    return out;
}

// Builds a proxy without a WSDL lookup, on the given address, with an optional transport supplied
// by the caller.
std::unique_ptr<QZPortType> ProxyOn(const QString& url, THTTPRIO* transport = nullptr) {
    return GetQZPortType(false, url, transport);
}

// Envelope, Body, r and more make four levels, and each <x> adds one more: Nested(64) adds 60 and
// reaches depth 64, while Nested(65) adds 61 and reaches 65.
QByteArray Nested(int depth) {
    // `depth` levels in all: Envelope, Body, response, return and more.
    QByteArray inner = "1";
    for (int i = 4; i < depth; ++i)
        inner = "<x>" + inner + "</x>";
    return "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><r>"
           "<return>1</return><more>" +
           inner + "</more></r></e:Body></e:Envelope>";
}

// A null QByteArray clears the variable, and any other value sets it; on destruction the old
// state, whether set or unset, comes back.
class EnvGuard {
public:
    explicit EnvGuard(const QByteArray& value) : fOld(qgetenv("TOLVAR_UPDATE_URL")) {
        fHad = qEnvironmentVariableIsSet("TOLVAR_UPDATE_URL");
        if (value.isNull())
            qunsetenv("TOLVAR_UPDATE_URL");
        else
            qputenv("TOLVAR_UPDATE_URL", value);
    }
    ~EnvGuard() {
        if (fHad)
            qputenv("TOLVAR_UPDATE_URL", fOld);
        else
            qunsetenv("TOLVAR_UPDATE_URL");
    }

private:
    QByteArray fOld;
    bool fHad;
};

} // namespace

// Walks the envelope with a stack of "namespace|name" entries; at depth 2 it expects the operation
// element, and at depth 3 it collects each argument's name, xsi:type and text.
TEST(SoapRequest, EnvelopeHoldsOperationAndStringArgumentsInOrder) {
    const QByteArray envelope = BuildSoapRequest(
        QStringLiteral("checkVersionINT"), {{QStringLiteral("prgName"), QStringLiteral("bwxi")},
                                            {QStringLiteral("Token"), QStringLiteral("ä<&>\"")}});
    EXPECT_TRUE(envelope.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(envelope.contains("\xc3\xa4")) << "UTF-8 text";

    QXmlStreamReader xml(envelope);
    QStringList path, children, types, texts;
    QString operationNs;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (path.size() == 2) {
                EXPECT_EQ(xml.name(), u"checkVersionINT");
                operationNs = xml.namespaceUri().toString();
            }
            if (path.size() == 3) {
                children << xml.name().toString();
                types << xml.attributes()
                             .value(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                                    QStringLiteral("type"))
                             .toString();
                // readElementText also consumes the end tag, so the continue skips the push and
                // the stack stays balanced.
                texts << xml.readElementText();
                continue;
            }
            path << xml.namespaceUri().toString() + u'|' + xml.name().toString();
        } else if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(operationNs, UpdateServiceNamespace());
    EXPECT_EQ(children, QStringList({"prgName", "Token"}));
    EXPECT_EQ(types, QStringList({"xsd:string", "xsd:string"}));
    // The argument text comes back intact, with markup characters and quotes, so the builder
    // escapes them.
    EXPECT_EQ(texts, QStringList({"bwxi", "ä<&>\""}));
    // The SOAPAction value is "urn:#" followed by the operation name.
    EXPECT_EQ(SoapActionFor(QStringLiteral("checkVersion")), QStringLiteral("urn:#checkVersion"));
}

struct AnswerCase {
    const char* name;
    QByteArray answer;
    QString value; // the return value, when `error` is empty
    QString error; // part of the message
};

class SoapAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(SoapAnswer, ReadsReturnValueOrRefuses) {
    const AnswerCase& c = GetParam();
    // An empty error means the case must succeed; otherwise reading must throw a TSoapError whose
    // message contains the fragment.
    if (c.error.isEmpty()) {
        EXPECT_EQ(ReadSoapReturn(c.answer), c.value);
        return;
    }
    try {
        const QString value = ReadSoapReturn(c.answer);
        ADD_FAILURE() << "read " << value.toStdString();
    } catch (const TSoapError& e) {
        EXPECT_TRUE(e.Message().contains(c.error)) << e.Message().toStdString();
    }
}

// The opening tag of a SOAP 1.1 envelope with prefix e; the cases add Body and the closing tag
// themselves.
const QByteArray Env = "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">";

// Entities are decoded while surrounding spaces stay, CDATA and a Header are accepted, and nesting
// may reach 64 levels but not 65. A DTD is refused even when it declares its entity, and 1 MiB of
// text plus the envelope is too large.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoapAnswer,
    testing::Values(
        AnswerCase{"plain", SoapReturn("checkVersion", "1.0.1"), "1.0.1", {}},
        AnswerCase{"unchanged",
                   SoapReturn("checkVersion", "  2.0 &lt;b&gt;x&lt;/b&gt; &amp; \xc3\xbc "),
                   "  2.0 <b>x</b> & ü ",
                   {}},
        AnswerCase{"cdata and header",
                   Env + "<e:Header><h>x</h></e:Header><e:Body>\n <r>\n  <return><![CDATA[<9>]]>"
                         "</return>\n <other>y</other></r>\n</e:Body></e:Envelope>",
                   "<9>",
                   {}},
        AnswerCase{"empty string", SoapReturn("checkVersion", ""), "", {}},
        AnswerCase{"nesting at the limit", Nested(64), "1", {}},
        AnswerCase{"fault",
                   Env + "<e:Body><e:Fault><faultcode>e:Server</faultcode><faultstring>Wartung "
                         "bis Montag</faultstring></e:Fault></e:Body></e:Envelope>",
                   {},
                   "Der Update-Dienst meldet einen Fehler: Wartung bis Montag"},
        AnswerCase{"not xml", "Hallo Welt", {}, "keine gültige SOAP-Antwort"},
        AnswerCase{"cut off", SoapReturn("checkVersion", "1").left(120), {}, "keine gültige"},
        AnswerCase{"other root", "<html><body>1</body></html>", {}, "kein SOAP-Umschlag"},
        AnswerCase{
            "no return", Env + "<e:Body><r/></e:Body></e:Envelope>", {}, "kein Rückgabewert"},
        AnswerCase{
            "structured return", SoapReturn("checkVersion", "<a>1</a>"), {}, "kein einfacher Wert"},
        AnswerCase{"dtd",
                   "<?xml version=\"1.0\"?><!DOCTYPE e:Envelope [<!ENTITY a \"aaaaaaaa\">]>" + Env +
                       "<e:Body><r><return>&a;</return></r></e:Body></e:Envelope>",
                   {},
                   "DTD"},
        AnswerCase{"undeclared entity", SoapReturn("checkVersion", "&x;"), {}, "keine gültige"},
        AnswerCase{"nesting too deep", Nested(65), {}, "tiefer als 64 Ebenen"},
        AnswerCase{"too large",
                   SoapReturn("checkVersion", QByteArray(1024 * 1024, 'x')),
                   {},
                   "größer als 1 MiB"}),
    [](const testing::TestParamInfo<AnswerCase>& info) {
        // Spaces become underscores because GoogleTest parameter names must be identifiers.
        return QString::fromLatin1(info.param.name).replace(u' ', u'_').toStdString();
    });

TEST(SoapInt, ReadsOnly32BitIntegers) {
    // Surrounding whitespace, a plus sign and leading zeros are accepted; values outside
    // -2147483648 to 2147483647, decimals, hex, words and the empty string are refused.
    const std::pair<const char*, std::optional<qint32>> cases[] = {
        {"2", 2},
        {" +3\n", 3},
        {"-2147483648", std::numeric_limits<qint32>::min()},
        {"2147483647", std::numeric_limits<qint32>::max()},
        {"0003", 3},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"3.0", std::nullopt},
        {"0x3", std::nullopt},
        {"drei", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        if (expected) {
            EXPECT_EQ(ReadSoapInt32(QString::fromLatin1(text), QStringLiteral("checkVersionINT")),
                      *expected);
        } else {
            try {
                ReadSoapInt32(QString::fromLatin1(text), QStringLiteral("checkVersionINT"));
                ADD_FAILURE() << "accepted";
            } catch (const TSoapError& e) {
                EXPECT_TRUE(e.Message().contains(QStringLiteral("keine 32-Bit-Ganzzahl")));
            }
        }
    }
}

// With the variable unset, the default http endpoint ends in /update.php on an example.org host,
// and WSDL mode adds "?wsdl" and names the service and the port. The variable overrides the
// default, and an explicit address overrides both.
TEST(GetQZPortType, AddressRules) {
    {
        // Only the address is looked at here; nothing is sent.
        EnvGuard env(QByteArray{});
        const QUrl endpoint(DefaultUpdateEndpoint());
        EXPECT_EQ(endpoint.scheme(), u"http");
        EXPECT_TRUE(endpoint.host().endsWith(u"example.org"));
        EXPECT_EQ(endpoint.path(), u"/update.php");
        EXPECT_EQ(GetQZPortType()->Transport()->URL(), endpoint);

        const auto wsdl = GetQZPortType(true);
        EXPECT_EQ(wsdl->Transport()->WSDLLocation(), QUrl(endpoint.toString() + "?wsdl"));
        EXPECT_EQ(wsdl->Transport()->Service(), u"QZService");
        EXPECT_EQ(wsdl->Transport()->Port(), u"QZPort");
    }
    {
        EnvGuard env("http://127.0.0.1:9/own/update.php");
        EXPECT_EQ(GetQZPortType()->Transport()->URL(), QUrl("http://127.0.0.1:9/own/update.php"));
        EXPECT_EQ(GetQZPortType(true)->Transport()->WSDLLocation(),
                  QUrl("http://127.0.0.1:9/own/update.php?wsdl"));
        // A given address wins over both.
        EXPECT_EQ(GetQZPortType(false, "https://127.0.0.1:8/x.php")->Transport()->URL(),
                  QUrl("https://127.0.0.1:8/x.php"));
    }
}

// The proxy must use the caller's transport, set its URL, keep its timeout and leave it alive; the
// QPointer would turn null if it were deleted.
TEST(GetQZPortType, UsesGivenTransportAndLeavesItAlive) {
    THTTPRIO transport;
    transport.SetTimeout(1234);
    QPointer<THTTPRIO> alive(&transport);
    {
        auto proxy = GetQZPortType(false, "http://127.0.0.1:9/update.php", &transport);
        EXPECT_EQ(proxy->Transport(), &transport);
        EXPECT_EQ(transport.URL(), QUrl("http://127.0.0.1:9/update.php"));
    }
    EXPECT_FALSE(alive.isNull());
    EXPECT_EQ(transport.Timeout(), 1234);
}

TEST(GetQZPortType, RefusesAddressesThatAreNoWebAddresses) {
    for (const char* address :
         {"ftp://127.0.0.1/update.php", "kein Link", "http://", "file:///etc/passwd"}) {
        SCOPED_TRACE(address);
        try {
            GetQZPortType(false, QString::fromLatin1(address));
            ADD_FAILURE() << "accepted";
        } catch (const TSoapError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("keine gültige Web-Adresse")));
        }
    }
}

// ---------------------------------------------------------------------------
// Against the reference service

class ReferenceService : public testing::Test {
protected:
    void SetUp() override {
        if (!TPhpService::PhpAvailable()) GTEST_SKIP() << "php is not installed";
        QString error;
        ASSERT_TRUE(fService.Start(error)) << error.toStdString();
    }
    TPhpService fService;
};

// The service answers from its configuration file, and a rewritten file is picked up by the same
// proxy without restarting anything.
TEST_F(ReferenceService, AnswersBothOperationsFromItsConfiguration) {
    fService.WriteConfig(3, QStringLiteral("  1.1 <b>neu</b> & \"mehr\" ü "));
    auto proxy = ProxyOn(fService.Url());
    const TOutcome text = CheckVersion(*proxy);
    EXPECT_EQ(text.failure, QString());
    EXPECT_EQ(text.text, QStringLiteral("  1.1 <b>neu</b> & \"mehr\" ü "));
    // The same proxy makes the second call.
    const TOutcome number = CheckVersionInt(*proxy);
    EXPECT_EQ(number.failure, QString());
    EXPECT_EQ(number.number, 3);
    // A sum of 2 shows that exactly one callback ran for each call.
    EXPECT_EQ(text.calls + number.calls, 2);

    fService.WriteConfig(-7, QStringLiteral("0.9"));
    EXPECT_EQ(CheckVersionInt(*proxy).number, -7);
}

TEST_F(ReferenceService, UnknownProductIsASoapFault) {
    fService.WriteRawConfig("[anderes]\nversion = \"1\"\nversion_int = 1\n");
    auto proxy = ProxyOn(fService.Url());
    const TOutcome out = CheckVersionInt(*proxy);
    EXPECT_FALSE(out.number.has_value());
    EXPECT_EQ(out.failure, QStringLiteral("Der Update-Dienst meldet einen Fehler: Unbekanntes "
                                          "Programm \"bwxi\""));
}

// The proxy gets no address, so it must read the service description from the address in the
// variable and find the endpoint there.
TEST_F(ReferenceService, FindsTheEndpointInTheServiceDescription) {
    fService.WriteConfig(4, QStringLiteral("2.0"));
    EnvGuard env(fService.Url().toUtf8());
    THTTPRIO transport;
    auto proxy = GetQZPortType(true, QString(), &transport);
    EXPECT_EQ(CheckVersion(*proxy).text, QStringLiteral("2.0"));
    EXPECT_EQ(CheckVersionInt(*proxy).number, 4);
}

// ---------------------------------------------------------------------------
// What goes over the wire, and broken or hostile services

TEST(SoapWire, PostsEnvelopeWithSoapActionAndContentType) {
    // The server gives its answers in order, one for each request.
    TFakeHttpServer server(TFakeHttpServer::TMode::Answer,
                           {HttpAnswer(200, SoapReturn("checkVersion", "1.0.1")),
                            HttpAnswer(200, SoapReturn("checkVersionINT", "2"))});
    auto proxy = ProxyOn(server.Url());
    EXPECT_EQ(CheckVersion(*proxy).text, QStringLiteral("1.0.1"));
    EXPECT_EQ(CheckVersionInt(*proxy).number, 2);
    ASSERT_EQ(server.Requests().size(), 2);
    const char* operations[] = {"checkVersion", "checkVersionINT"};
    for (int i = 0; i < 2; ++i) {
        const TSeenRequest& request = server.Requests()[i];
        SCOPED_TRACE(operations[i]);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/update.php");
        // SOAPAction is sent in double quotes, and the content type names UTF-8 XML.
        EXPECT_EQ(request.headers.value("soapaction"), "\"urn:#" + QByteArray(operations[i]) + '"');
        EXPECT_EQ(request.headers.value("content-type"), "text/xml; charset=utf-8");
        // The body is byte for byte what BuildSoapRequest makes, with an empty Token.
        EXPECT_EQ(request.body,
                  BuildSoapRequest(QString::fromLatin1(operations[i]),
                                   {{QStringLiteral("prgName"), QStringLiteral("bwxi")},
                                    {QStringLiteral("Token"), QString()}}));
    }
}

struct WireCase {
    const char* name;
    QByteArray answer;
    QString error;
};

class SoapWireFailure : public testing::TestWithParam<WireCase> {};

// Each broken answer must end in exactly one failure callback with no number, and must leave the
// proxy idle.
TEST_P(SoapWireFailure, EndsTheCallWithAClearMessage) {
    TFakeHttpServer server(TFakeHttpServer::TMode::Answer, {GetParam().answer});
    auto proxy = ProxyOn(server.Url());
    const TOutcome out = CheckVersionInt(*proxy);
    EXPECT_FALSE(out.number.has_value());
    EXPECT_EQ(out.calls, 1);
    EXPECT_TRUE(out.failure.contains(GetParam().error)) << out.failure.toStdString();
    EXPECT_FALSE(proxy->Busy());
}

// An HTTP 500 that carries a fault is still read as a fault. 1100 KiB of spaces is refused
// whatever the third HttpAnswer argument, and 200 levels of nesting go far past the limit of 64.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoapWireFailure,
    testing::Values(
        WireCase{"http_error", HttpAnswer(404, "<html>weg</html>", true, "text/html"),
                 "meldet den HTTP-Fehler 404"},
        WireCase{"fault_with_status_500",
                 HttpAnswer(500, Env + "<e:Body><e:Fault><faultcode>e:Server</faultcode>"
                                       "<faultstring>Kaputt</faultstring></e:Fault></e:Body>"
                                       "</e:Envelope>"),
                 "Der Update-Dienst meldet einen Fehler: Kaputt"},
        WireCase{"not_xml", HttpAnswer(200, "<<<"), "keine gültige SOAP-Antwort"},
        WireCase{"no_integer", HttpAnswer(200, SoapReturn("checkVersionINT", "3.5")),
                 "keine 32-Bit-Ganzzahl: \"3.5\""},
        WireCase{"large_with_length", HttpAnswer(200, QByteArray(1100 * 1024, ' ')),
                 "größer als 1 MiB"},
        WireCase{"large_without_length", HttpAnswer(200, QByteArray(1100 * 1024, ' '), false),
                 "größer als 1 MiB"},
        WireCase{"dtd",
                 HttpAnswer(200, "<!DOCTYPE x [<!ENTITY a \"b\">]>" +
                                     SoapReturn("checkVersionINT", "&a;")),
                 "DTD"},
        WireCase{"deep", HttpAnswer(200, Nested(200)), "tiefer als 64 Ebenen"}),
    [](const testing::TestParamInfo<WireCase>& info) { return std::string(info.param.name); });

TEST(SoapWire, DeadPortAndHangUpAreConnectionFailures) {
    // A refused connection names the address in its message; a server that hangs up gives a
    // message about the connection ending early.
    const QString dead = QStringLiteral("http://127.0.0.1:%1/update.php").arg(FreeLocalPort());
    TOutcome out = CheckVersion(*ProxyOn(dead));
    EXPECT_EQ(out.failure, QStringLiteral("Der Update-Dienst unter %1 ist nicht erreichbar: Die "
                                          "Verbindung wurde abgelehnt")
                               .arg(dead));

    TFakeHttpServer server(TFakeHttpServer::TMode::HangUp);
    out = CheckVersion(*ProxyOn(server.Url()));
    EXPECT_TRUE(out.failure.contains(QStringLiteral("vorzeitig beendet")))
        << out.failure.toStdString();
}

TEST(SoapWire, SilentServiceRunsIntoTheTimeLimit) {
    TFakeHttpServer server(TFakeHttpServer::TMode::Silent);
    THTTPRIO transport;
    // The limit is set on a transport owned by the caller, and the message must quote exactly this
    // number.
    transport.SetTimeout(300);
    auto proxy = ProxyOn(server.Url(), &transport);
    QElapsedTimer clock;
    clock.start();
    const TOutcome out = CheckVersion(*proxy);
    EXPECT_EQ(out.failure, QStringLiteral("Der Update-Dienst unter %1 hat nicht innerhalb von 300 "
                                          "Millisekunden geantwortet")
                               .arg(server.Url()));
    EXPECT_EQ(out.calls, 1);
    // The connection is given up, not left hanging.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.OpenConnections() == 0; }, 5000));
}

TEST(SoapWire, AbortedOrDestroyedProxyCallsNothing) {
    TFakeHttpServer server(TFakeHttpServer::TMode::Silent);
    TOutcome out;
    auto proxy = ProxyOn(server.Url());
    // 200 ms, so the 400 ms wait below passes the limit; a call still alive would then have ended
    // in a failure callback.
    proxy->Transport()->SetTimeout(200);
    proxy->checkVersion(
        QStringLiteral("bwxi"), QString(), [&](const QString&) { ++out.calls; }, Failed(out));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests().size() == 1; }, 5000));
    // After Abort no callback runs, the proxy is idle at once and the connection closes.
    proxy->Abort();
    EXPECT_FALSE(proxy->Busy());
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.OpenConnections() == 0; }, 5000));

    // A proxy destroyed during a call takes the call with it.
    proxy->checkVersionINT(
        QStringLiteral("bwxi"), QString(), [&](qint32) { ++out.calls; }, Failed(out));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests().size() == 2; }, 5000));
    // Destroying the proxy in the middle of a call must drop the connection and silence both
    // callbacks.
    proxy.reset();
    QTest::qWait(400); // beyond the time limit
    EXPECT_EQ(out.calls, 0);
    EXPECT_EQ(server.OpenConnections(), 0);
}
