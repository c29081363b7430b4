// tolvar_helpgen: renders the short reference from its Markdown sources
// (German, or English) to PDF at build time.
//   tolvar_helpgen [--title TITLE] [--page "Page %1 of %2"] OUTPUT.pdf SOURCE.md...
// The sources are joined in the order given (the build passes them sorted
// by file name); TITLE names the document and the --page text words the
// page numbers (German unless given).
// Needs a GUI application for fonts; run it offscreen.
#include "uHelpLayout.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

namespace {
const char* const kTitle = "Tolvar Computer XP - Kurzreferenz";

bool ReadSource(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tolvar_helpgen: %s kann nicht gelesen werden: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    QString part = QString::fromUtf8(file.readAll());
    if (!text.isEmpty()) text += QStringLiteral("\n\n");
    text += part.trimmed();
    return true;
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString title = QString::fromLatin1(kTitle);
    QString pageNumber = QStringLiteral("Seite %1 von %2");
    while (args.size() >= 2 && (args.first() == QStringLiteral("--title") ||
                                args.first() == QStringLiteral("--page"))) {
        (args.first() == QStringLiteral("--title") ? title : pageNumber) = args[1];
        args = args.mid(2);
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "Aufruf: tolvar_helpgen [--title TITEL] AUSGABE.pdf QUELLE.md...\n");
        return 2;
    }

    QString markdown;
    for (const QString& source : args.mid(1))
        if (!ReadSource(source, markdown)) return 1;

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setMarkdown(markdown);
    StyleTables(document.rootFrame());
    document.setMetaInformation(QTextDocument::DocumentTitle, title);

    // Written to a temporary name first, so that a failed run leaves no
    // half-written document that the build takes as up to date.
    const QString output = args.first();
    const QString partial = output + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tolvar Computer XP"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(22, 18, 22, 14), QPageLayout::Millimeter));
        writer.setResolution(300);
        // The page number sits in a strip of 10 mm at the foot of each page.
        const qreal footer = 10 / 25.4 * writer.resolution();
        LayOutPages(document, &writer, QSizeF(writer.width(), writer.height()), footer);
        KeepTogether(document);
        PrintPages(document, writer, footer, pageNumber);
    }
    QFile::remove(output);
    if (!QFile::exists(partial) || !QFile::rename(partial, output)) {
        std::fprintf(stderr, "tolvar_helpgen: %s kann nicht geschrieben werden.\n",
                     qPrintable(output));
        return 1;
    }
    return 0;
}
