#pragma once

#include "uTrace.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The trace as a spreadsheet reads it: UTF-8 with a byte-order mark,
// fields separated by ";", lines ended by CR LF, a German header line
// ("Schritt;Zeile;Befehl;Register;Vorher;Nachher"), and a field quoted
// with doubled quotes where it holds ";", a quote or a line break. Register,
// Vorher and Nachher stay empty for a step that wrote no register.
QByteArray TraceCsv(const QList<TTraceLine>& lines);

// Writes TraceCsv(lines) to `fileName` atomically: on any failure the file
// keeps its earlier content and TFileError is thrown.
void WriteTraceCsv(const QString& fileName, const QList<TTraceLine>& lines);
