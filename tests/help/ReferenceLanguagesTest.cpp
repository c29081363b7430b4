// The short reference in both languages: the English sources follow the
// German ones section for section, speak English, and both documents lay
// out on A4 with nothing left alone at the foot of a page.
#include "uHelpLayout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {
const QString kGerman = QStringLiteral(TOLVAR_DOCS_DIR "/kurzreferenz");
const QString kEnglish = QStringLiteral(TOLVAR_DOCS_DIR "/reference-en");

// The section files of a folder by their number: "10-maschine.md" -> "10".
QMap<QString, QString> Sections(const QString& folder) {
    QMap<QString, QString> sections;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name))
        sections.insert(name.section(u'-', 0, 0), dir.filePath(name));
    return sections;
}

QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The shape of a section: its headings by level, table rows and example
// blocks, in order ("h2 h3 t5 c" ...), so that a missing part shows.
QStringList Shape(const QString& markdown) {
    QStringList shape;
    int tableRows = 0;
    for (const QString& line : markdown.split(u'\n')) {
        if (line.startsWith(u'|')) {
            ++tableRows;
            continue;
        }
        if (tableRows > 0) shape << QStringLiteral("t%1").arg(tableRows);
        tableRows = 0;
        if (line.startsWith(QStringLiteral("```")))
            shape << QStringLiteral("c");
        else if (line.startsWith(u'#'))
            shape << QStringLiteral("h%1").arg(line.indexOf(u' '));
    }
    if (tableRows > 0) shape << QStringLiteral("t%1").arg(tableRows);
    return shape;
}

QString Joined(const QString& folder) {
    QString text;
    for (const QString& path : Sections(folder))
        text += Read(path).trimmed() + QStringLiteral("\n\n");
    return text;
}

// A heading whose text starts on a later page than the heading, in the
// document laid out on A4 as the build renders it.
QString LonelyHeading(const QString& markdown) {
    QImage device(16, 16, QImage::Format_RGB32);
    QTextDocument document;
    document.setMarkdown(markdown);
    StyleTables(document.rootFrame());
    // A4 at 300 dpi with the margins of the build's writer (22/18/22/14 mm).
    const qreal dots = 300 / 25.4;
    LayOutPages(document, &device, QSizeF((210 - 44) * dots, (297 - 32) * dots), 10 * dots);
    KeepTogether(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0 && block.next().isValid() &&
            FirstLinePage(document, block.next()) != LastLinePage(document, block))
            return block.text();
    return QString();
}
} // namespace

TEST(ReferenceLanguages, EveryGermanSectionHasAnEnglishOneOfTheSameShape) {
    const QMap<QString, QString> german = Sections(kGerman);
    const QMap<QString, QString> english = Sections(kEnglish);
    ASSERT_FALSE(german.isEmpty()) << kGerman.toStdString();
    EXPECT_EQ(english.keys(), german.keys());
    for (auto it = german.cbegin(); it != german.cend(); ++it) {
        if (!english.contains(it.key())) continue;
        EXPECT_EQ(Shape(Read(english[it.key()])), Shape(Read(it.value())))
            << english[it.key()].toStdString() << " against " << it.value().toStdString();
    }
}

TEST(ReferenceLanguages, TheEnglishReferenceSpeaksEnglish) {
    // German letters only in the names that stay German in every language:
    // the file type of case files.
    const QRegularExpression germanLetters(QStringLiteral("[äöüßÄÖÜ]"));
    const QRegularExpression germanKeys(
        QStringLiteral("\\b(Strg|Umschalt|Entf|Einstellungen|Datei →)"));
    for (const QString& path : Sections(kEnglish)) {
        const QStringList lines = Read(path).split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            line.remove(QStringLiteral("Tolvar - Testfälle"));
            EXPECT_FALSE(line.contains(germanLetters))
                << path.toStdString() << ":" << i + 1 << ": " << lines[i].toStdString();
            EXPECT_FALSE(line.contains(germanKeys))
                << path.toStdString() << ":" << i + 1 << ": " << lines[i].toStdString();
        }
    }
}

TEST(ReferenceLanguages, BothReferencesLeaveNoHeadingAloneOnA4) {
    for (const QString& folder : {kGerman, kEnglish}) {
        const QString markdown = Joined(folder);
        ASSERT_FALSE(markdown.trimmed().isEmpty()) << folder.toStdString();
        EXPECT_EQ(LonelyHeading(markdown), QString()) << folder.toStdString();
    }
}
