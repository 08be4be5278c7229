#pragma once
// Scaled pictures for the pages and the web-site export. Each (file path,
// extent) pair is decoded, scaled and encoded once per run and kept for the
// rest of it: pages revisit the same pictures over and over, and the export
// writes the very bytes the screen showed.
#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>

// Encoded picture bytes and the format name they were written in.
using CThumbnail = QPair<QByteArray, QString>;
// Key: the file path exactly as asked for, and the extent in pixels.
using CThumbnailKey = QPair<QString, int>;

// The process-wide cache: created empty on first use, never trimmed. A file
// that could not be read is kept as empty bytes, so asking again fails at once.
const QHash<CThumbnailKey, CThumbnail> &ThumbnailCache();

// The picture at path, scaled down (never up) to fit a square of extent
// pixels and encoded in the format its extension names ("gif" pictures as
// "jpeg", since GIF cannot be written). Empty bytes when there is no
// thumbnail: a path without an extension (nothing cached then), a file that
// does not load, or a format no writer takes.
CThumbnail GetThumbnail(const QString &path, int extent);
