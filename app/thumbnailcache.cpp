#include "app/thumbnailcache.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Cache
{
    QMutex mutex;
    QHash<CThumbnailKey, CThumbnail> entries;
};

Cache &cache()
{
    static Cache shared;
    return shared;
}

// The size a picture of size is shown at within a square of extent pixels:
// scaled down keeping its shape, never up.
QSize thumbnailSize(const QSize &size, int extent)
{
    if (extent < size.width() || extent < size.height())
        return size.scaled(extent, extent, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return size;
}

QString tooLarge(const QString &path, const QSize &size)
{
    return QStringLiteral("The picture '%1' is %2 × %3 pixels, too large to show")
        .arg(path)
        .arg(size.width())
        .arg(size.height());
}

// Decodes the picture at the size its thumbnail needs. Null when the file
// does not load or is over the limit (whyNone says which).
QImage decodeScaled(const QString &path, int extent, QString *whyNone)
{
    // The content decides how the file is read (a PNG named .gif still
    // reads); the name only decides how the thumbnail is written.
    QImageReader reader(path);
    const QSize full = reader.size();
    if (full.isValid()) {
        // Only JPEG shrinks while it decodes; other readers that take a
        // scaled size decode the whole picture first.
        const bool canScale = reader.format() == "jpeg";
        if (ThumbnailDecodedPixels(full, extent, canScale) > kThumbnailPixelLimit) {
            *whyNone = tooLarge(path, full);
            return QImage();
        }
        const QSize wanted = thumbnailSize(full, extent);
        if (wanted != full)
            reader.setScaledSize(wanted);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        *whyNone = QStringLiteral("File '%1' not found").arg(path);
        return image;
    }
    // A reader that knew no size beforehand gave the whole picture.
    const QSize wanted = thumbnailSize(image.size(), extent);
    if (wanted != image.size())
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

qint64 ThumbnailDecodedPixels(const QSize &fullSize, int extent, bool canScale)
{
    const QSize wanted = thumbnailSize(fullSize, extent);
    int divisor = 1;
    while (canScale && divisor < 8 && fullSize.width() / (divisor * 2) >= wanted.width() &&
           fullSize.height() / (divisor * 2) >= wanted.height())
        divisor *= 2;
    const qint64 width = (qint64(fullSize.width()) + divisor - 1) / divisor;
    const qint64 height = (qint64(fullSize.height()) + divisor - 1) / divisor;
    return width * height;
}

QString PictureTooLargeToShow(const QString &path)
{
    QImageReader reader(path);
    // Only files a picture reader recognises; anything else goes its way.
    if (!reader.canRead())
        return QString();
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() <= kThumbnailPixelLimit)
        return QString();
    return tooLarge(path, size);
}

QHash<CThumbnailKey, CThumbnail> ThumbnailCache()
{
    QMutexLocker lock(&cache().mutex);
    return cache().entries;
}

CThumbnail GetThumbnail(const QString &path, int extent, QString *whyNone)
{
    const CThumbnailKey key(path, extent);
    {
        QMutexLocker lock(&cache().mutex);
        const auto found = cache().entries.constFind(key);
        if (found != cache().entries.constEnd()) {
            if (whyNone && found.value().first.isEmpty()) {
                const QSize size = QImageReader(path).size();
                *whyNone = size.isValid() ? tooLarge(path, size) : QStringLiteral("File '%1' not found").arg(path);
            }
            return found.value();
        }
    }

    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) {
        if (whyNone)
            *whyNone = QStringLiteral("File '%1' not found").arg(path);
        return CThumbnail();
    }
    QString format = path.mid(dot + 1).toLower();
    if (format == QLatin1String("gif"))
        format = QStringLiteral("jpeg");

    // Decoded without the lock: two threads asking for the same new picture
    // both make it, and both get the same bytes.
    QString reason;
    QByteArray bytes;
    const QImage image = decodeScaled(path, extent, &reason);
    if (!image.isNull()) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format.toLatin1());
        if (!writer.write(image)) {
            bytes.clear();
            reason = QStringLiteral("The picture '%1' cannot be written as %2").arg(path, format);
        }
    }
    if (whyNone)
        *whyNone = reason;
    const CThumbnail thumbnail(bytes, format);
    QMutexLocker lock(&cache().mutex);
    cache().entries.insert(key, thumbnail);
    return thumbnail;
}
