#pragma once
// Scaled pictures for the pages and the web-site export. Each (file path,
// extent) pair is decoded, scaled and encoded once per run and kept for the
// rest of it: pages revisit the same pictures over and over, and the export
// writes the very bytes the screen showed. Any thread may ask: the replies
// make their pictures on threads of their own, away from the window's.
#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QSize>
#include <QString>

// Encoded picture bytes and the format name they were written in.
using CThumbnail = QPair<QByteArray, QString>;
// Key: the file path exactly as asked for, and the extent in pixels.
using CThumbnailKey = QPair<QString, int>;

// The most pixels a thumbnail is decoded from. A picture is read at the
// smallest size its format can decode cheaply (JPEG: down to an eighth of
// each side); one that would still need more pixels than this gets no
// thumbnail, as a missing file does, instead of taking seconds and
// gigabytes.
constexpr qint64 kThumbnailPixelLimit = 64LL * 1024 * 1024;

// A copy of the process-wide cache: created empty on first use, never
// trimmed. A file that could not be read is kept as empty bytes, so asking
// again fails at once.
QHash<CThumbnailKey, CThumbnail> ThumbnailCache();

// The picture at path, scaled down (never up) to fit a square of extent
// pixels and encoded in the format its extension names ("gif" pictures as
// "jpeg", since GIF cannot be written). The picture is decoded at the size
// wanted, never whole first. Empty bytes when there is no thumbnail: a path
// without an extension (nothing cached then), a file that does not load, a
// picture over the pixel limit, or a format no writer takes; whyNone (when
// given) then says why, naming a picture's size when that was the reason.
CThumbnail GetThumbnail(const QString &path, int extent, QString *whyNone = nullptr);

// The pixels a reader decodes to give a picture of fullSize at no more than
// extent pixels a side: the size it can shrink to while decoding (a power of
// two up to 8 where canScale, as JPEG can), never below what the thumbnail
// needs.
qint64 ThumbnailDecodedPixels(const QSize &fullSize, int extent, bool canScale);

// Why the picture file at path cannot be shown whole: it has more pixels
// than kThumbnailPixelLimit (the text names its size). Empty for any other
// file, picture or not; only the file's header is read.
QString PictureTooLargeToShow(const QString &path);
