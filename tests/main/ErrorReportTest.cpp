#include "WindowFixture.h"
#include "uTextFile.h"
#include "uUserError.h"

#include <QCoreApplication>
#include <QEvent>
#include <clocale>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// Runs the test under the plain C locale, whose 8-bit encoding is ASCII,
// and puts the previous locale back afterwards.
class CLocale {
public:
    CLocale() : fPrevious(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, "C"); }
    ~CLocale() { std::setlocale(LC_ALL, fPrevious.c_str()); }

private:
    std::string fPrevious;
};

class ErrorReportUmlautTest : public TWindowTest {};

// Both general error reports (a failed command, an exception escaping an
// event handler) show our own errors and the standard ones with their
// umlauts intact, whatever the locale's encoding.
TEST_F(ErrorReportUmlautTest, MessagesKeepTheirUmlautsUnderANonUtf8Locale) {
    const CLocale cLocale;
    struct Case {
        std::function<void()> raise;
        QString shown;
    };
    const Case cases[] = {
        {[] { throw TUserError(QStringLiteral("Größe ungültig")); },
         QStringLiteral("Größe ungültig.")},
        {[] { throw TFileError(QStringLiteral("Datei Übung.tlp kann nicht geöffnet werden")); },
         QStringLiteral("Datei Übung.tlp kann nicht geöffnet werden.")},
        {[] { throw std::runtime_error("Drucker für Käthe nicht bereit"); },
         QStringLiteral("Drucker für Käthe nicht bereit.")},
    };
    for (const Case& c : cases) {
        messages.clear();
        frm->RunCommand(c.raise);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, TMessageKind::Error);
        EXPECT_EQ(messages[0].text, c.shown);

        struct Thrower : QObject {
            std::function<void()> raise;
            bool event(QEvent*) override {
                raise();
                return true;
            }
        } thrower;
        thrower.raise = c.raise;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&thrower, &event);
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[1].text, c.shown);
    }
}

} // namespace
