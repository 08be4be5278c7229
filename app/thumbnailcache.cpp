#include "app/thumbnailcache.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace {

QHash<CThumbnailKey, CThumbnail> &cache()
{
    static QHash<CThumbnailKey, CThumbnail> entries;
    return entries;
}

} // namespace

const QHash<CThumbnailKey, CThumbnail> &ThumbnailCache()
{
    return cache();
}

CThumbnail GetThumbnail(const QString &path, int extent)
{
    const CThumbnailKey key(path, extent);
    const auto found = cache().constFind(key);
    if (found != cache().constEnd())
        return found.value();

    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return CThumbnail();
    QString format = path.mid(dot + 1).toLower();
    if (format == QLatin1String("gif"))
        format = QStringLiteral("jpeg");

    QByteArray bytes;
    QImage image;
    // The content decides how the file is read; the name only decides how
    // the thumbnail is written.
    if (image.load(path)) {
        if (extent < image.width() || extent < image.height())
            image = image.scaled(extent, extent, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format.toLatin1());
        if (!writer.write(image))
            bytes.clear();
    }
    const CThumbnail thumbnail(bytes, format);
    cache().insert(key, thumbnail);
    return thumbnail;
}
