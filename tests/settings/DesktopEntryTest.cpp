/*
 * Tests the helpers for desktop entry files. One quotes a single argument for an Exec line,
 * another splits an Exec value back into arguments, and two escape and unescape values. The last
 * reads a key from the [Desktop Entry] group of a file. Quoting and splitting are checked in both
 * directions, also through the value escaping that the file applies on top.
 */
#include "uDesktopEntry.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DesktopEntryQuoting, QuotesOnlyWhatHoldsAReservedCharacter) {
    // A percent sign is doubled even without quotes. Blanks and other reserved characters bring
    // double quotes, inside which $, `, " and backslash get a backslash. The empty argument
    // becomes "".
    const struct {
        const char* argument;
        const char* written;
    } cases[] = {
        {"/usr/bin/tolvar", "/usr/bin/tolvar"},
        {"/opt/tolvar-1.0/bin/tolvar_x", "/opt/tolvar-1.0/bin/tolvar_x"},
        {"/home/a/100%/tolvar", "/home/a/100%%/tolvar"},
        {"/home/a b/tolvar", "\"/home/a b/tolvar\""},
        {"/home/$HOME/tolvar", "\"/home/\\$HOME/tolvar\""},
        {"/x/\"q\"/`t`/back\\slash", "\"/x/\\\"q\\\"/\\`t\\`/back\\\\slash\""},
        {"/x/it's", "\"/x/it's\""},
        {"/x/a;b", "\"/x/a;b\""},
        {"/x/a&b|c>d<e~f*g?h#i(j)", "\"/x/a&b|c>d<e~f*g?h#i(j)\""},
        {"/x/tab\there", "\"/x/tab\there\""},
        {"", "\"\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteExecArgument(QString::fromUtf8(c.argument)), QString::fromUtf8(c.written))
            << c.argument;
}

TEST(DesktopEntryQuoting, SplittingGivesBackWhatWasQuoted) {
    const QStringList arguments{QStringLiteral("/usr/bin/tolvar"),
                                QStringLiteral("/home/a b/100% \"x\" $y `z` \\w 'v'"),
                                QStringLiteral("plain%"), QString()};
    QString exec;
    for (const QString& argument : arguments)
        exec += (exec.isEmpty() ? QString() : QStringLiteral(" ")) + QuoteExecArgument(argument);
    QStringList split;
    ASSERT_TRUE(SplitExecValue(exec, split)) << exec.toStdString();
    EXPECT_EQ(split, arguments);
    // Through the desktop file's own escaping and back.
    ASSERT_TRUE(SplitExecValue(UnescapeDesktopValue(EscapeDesktopValue(exec)), split));
    EXPECT_EQ(split, arguments);
}

TEST(DesktopEntryQuoting, SplittingKeepsFieldCodesAndRejectsBrokenLines) {
    QStringList split;
    // Runs of blanks or tabs separate arguments, and field codes such as %f pass through
    // unchanged.
    ASSERT_TRUE(SplitExecValue(QStringLiteral("viewer  --page=1\t%f"), split));
    EXPECT_EQ(split, QStringList({"viewer", "--page=1", "%f"}));
    // Rejected are an unclosed quote, an empty or blank line, and an empty quoted first argument,
    // though an empty argument later in a line is kept.
    for (const char* broken : {"\"viewer %f", "", "   ", "\"\" %f"})
        EXPECT_FALSE(SplitExecValue(QLatin1String(broken), split)) << broken;
}

TEST(DesktopEntryValues, EscapesRoundTripAndTheEntryGroupAloneCounts) {
    for (const char* value : {" lead", "a\\b", "line\nnext", "tab\there", "plain"})
        EXPECT_EQ(UnescapeDesktopValue(EscapeDesktopValue(QString::fromUtf8(value))),
                  QString::fromUtf8(value))
            << value;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.desktop"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The action group's Exec comes first and must be ignored; the entry's Exec has blanks around
    // "=", and Icon uses the \s escape for a blank.
    file.write("[Desktop Action new]\nExec=wrong\n[Desktop Entry]\nName=Viewer\n"
               "Exec = \"/opt/my viewer/bin\" %f\nIcon=a\\sb\n");
    file.close();
    EXPECT_EQ(DesktopEntryValue(path, QStringLiteral("Exec")),
              QStringLiteral("\"/opt/my viewer/bin\" %f"));
    EXPECT_EQ(DesktopEntryValue(path, QStringLiteral("Icon")), QStringLiteral("a b"));
    // A missing key and a missing file both give an empty string.
    EXPECT_EQ(DesktopEntryValue(path, QStringLiteral("MimeType")), QString());
    EXPECT_EQ(DesktopEntryValue(dir.filePath(QStringLiteral("none")), QStringLiteral("Exec")),
              QString());
}
