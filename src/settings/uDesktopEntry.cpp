/*
 * Converts between plain strings and the text of a desktop file: it quotes one Exec argument,
 * escapes and unescapes string values, splits an Exec value back into arguments, and reads one key
 * of the [Desktop Entry] group. DesktopEntryValue returns a value that is already unescaped, so it
 * can go straight into SplitExecValue, which undoes the quoting that QuoteExecArgument writes.
 */
#include "uDesktopEntry.h"

#include <QFile>

#include <algorithm>

namespace {
bool IsReserved(QChar c) {
    // Any one of these characters puts the whole argument in double quotes.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}
} // namespace

QString QuoteExecArgument(const QString& argument) {
    // An empty argument is quoted too, so it stays an argument as "" and does not vanish. Example:
    // my prog becomes "my prog", while 50% stays bare as 50%%.
    const bool quote =
        argument.isEmpty() || std::any_of(argument.begin(), argument.end(), IsReserved);
    QString result = quote ? QStringLiteral("\"") : QString();
    for (const QChar c : argument) {
        // Inside quotes only these four get a backslash. A bare argument never holds any of them,
        // because all four are in the reserved set and would have forced quoting.
        if (quote && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                      c == QLatin1Char('\\')))
            result += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            result += QLatin1Char('%');
        result += c;
    }
    if (quote) result += QLatin1Char('"');
    return result;
}

QString EscapeDesktopValue(const QString& value) {
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\'))
            result += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            result += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            result += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            result += QStringLiteral("\\r");
        else if (c == QLatin1Char(' ') && i == 0)
            result += QStringLiteral("\\s");
        else
            result += c;
    }
    return result;
}

QString UnescapeDesktopValue(const QString& value) {
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash at the very end has nothing to escape, so it is kept as it stands.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            result += c;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's': result += QLatin1Char(' '); break;
        case 'n': result += QLatin1Char('\n'); break;
        case 't': result += QLatin1Char('\t'); break;
        case 'r': result += QLatin1Char('\r'); break;
        case '\\': result += QLatin1Char('\\'); break;
        // An unknown sequence keeps both characters, so "\;" reads back as "\;" for a later stage
        // to handle.
        default: result += QLatin1Char('\\'); result += next; break;
        }
    }
    return result;
}

bool SplitExecValue(const QString& exec, QStringList& arguments) {
    arguments.clear();
    QString current;
    bool inWord = false, inQuotes = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // Within quotes a backslash escapes only '"', '`', '$' and '\', and any other backslash is
        // kept. Example: "a\$b" gives a$b.
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size() &&
                       QStringLiteral("\"`$\\").contains(exec[i + 1])) {
                current += exec[++i];
            } else if (c == QLatin1Char('%') && i + 1 < exec.size() &&
                       exec[i + 1] == QLatin1Char('%')) {
                current += exec[++i];
            } else {
                current += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inWord) arguments << current;
            current.clear();
            inWord = false;
        } else if (c == QLatin1Char('"')) {
            // An opening quote starts a word even when nothing follows it, so "" yields an empty
            // argument. A quote can also continue a word begun outside it: ab"c d" gives abc d.
            inQuotes = inWord = true;
        } else if (c == QLatin1Char('%') && i + 1 < exec.size() &&
                   exec[i + 1] == QLatin1Char('%')) {
            current += exec[++i];
            inWord = true;
        } else {
            current += c;
            inWord = true;
        }
    }
    // An unterminated quote throws away every argument split so far.
    if (inQuotes) {
        arguments.clear();
        return false;
    }
    if (inWord) arguments << current;
    // An empty first argument, as from "" alone, counts as no command.
    return !arguments.isEmpty() && !arguments.first().isEmpty();
}

QString DesktopEntryValue(const QString& path, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    bool inEntry = false;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // A group header turns reading on only for [Desktop Entry]. Keys of any other group are
        // skipped until the next header.
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry) continue;
        // "Key = value" is allowed too.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || line.left(equals).trimmed() != key) continue;
        // The first matching line wins. The value is trimmed before unescaping, so a leading "\s"
        // still comes back as a blank.
        return UnescapeDesktopValue(line.mid(equals + 1).trimmed());
    }
    return {};
}
