#include "uCliArgs.h"

#include <QCoreApplication>

// Reads FILE as the window's Open does for a file named on its command
// line: ".tlc" (in any case) is imported, anything else read as native.
TCliDocument ReadDocument(const QString& fileName) {
    TCliDocument doc;
    doc.state = ReadProgramOrImport(fileName, *doc.table, doc.comment);
    return doc;
}

// Takes the value behind an option, either "--opt=value" or "--opt value".
QString OptionValue(const QStringList& args, int& i, const QString& option) {
    const QString& arg = args[i];
    if (arg.size() > option.size() && arg[option.size()] == u'=') return arg.mid(option.size() + 1);
    if (i + 1 >= args.size())
        throw TUsageError{
            QCoreApplication::translate("TCliArgs", "Option %1 braucht einen Wert.").arg(option)};
    return args[++i];
}

bool IsOption(const QString& arg, const QString& option) {
    return arg == option || arg.startsWith(option + u'=');
}

void RejectUnknown(const QString& arg) {
    if (arg.startsWith(u'-') && arg.size() > 1)
        throw TUsageError{
            QCoreApplication::translate("TCliArgs", "Unbekannte Option \"%1\".").arg(arg)};
    throw TUsageError{
        QCoreApplication::translate("TCliArgs", "Überzähliges Argument \"%1\".").arg(arg)};
}
