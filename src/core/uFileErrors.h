#pragma once

#include <QString>

// Why a file could not be read (`creating` false) or created or written
// (`creating` true), in our own German words for the common causes (folder,
// missing, no permission, disk full, ...); `fallback`, the system's text,
// for the rest. `error` is the system's error number of the failing call.
QString FileErrorReason(int error, bool creating, const QString& fileName,
                        const QString& fallback);

// The reason for a failed create, write or commit of `fileName`: a folder is
// named as such; otherwise `error` decides (0 when Qt failed without one).
QString FileCreateReason(const QString& fileName, int error, const QString& fallback);
