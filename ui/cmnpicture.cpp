#include "ui/cmnpicture.h"

#include "foundation/cmntextfile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPixmapCache>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

int clampChannel(int value)
{
    return std::clamp(value, 0, 255);
}

// The adjustment of one channel value, steps in their fixed order; integer
// divisions truncate toward zero as C++ does.
void buildChannelTable(uchar table[256], int brightness, int contrast, int gamma)
{
    const int offset = brightness * 255 / 100;
    const double exponent = 100.0 / gamma;
    for (int v = 0; v < 256; ++v) {
        int x = v;
        if (brightness != CCmnPicture::NeutralBrightness)
            x = clampChannel(x + offset);
        if (contrast != CCmnPicture::NeutralContrast)
            x = clampChannel((x - 127) * contrast / 100 + 127);
        if (gamma != CCmnPicture::NeutralGamma)
            x = clampChannel(int(std::pow(x / 255.0, exponent) * 255.0));
        table[v] = uchar(x);
    }
}

// Every pixel opaque, each channel through the table: one look-up per
// channel, the shifts folded into three tables.
void adjustRgb32(QImage &image, const uchar table[256])
{
    quint32 red[256], green[256], blue[256];
    for (int v = 0; v < 256; ++v) {
        red[v] = 0xff000000u | (quint32(table[v]) << 16);
        green[v] = quint32(table[v]) << 8;
        blue[v] = table[v];
    }
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine();
    uchar *bits = image.bits(); // detaches once
    for (int y = 0; y < height; ++y) {
        quint32 *line = reinterpret_cast<quint32 *>(bits + y * stride);
        for (int x = 0; x < width; ++x) {
            const quint32 p = line[x];
            line[x] = red[(p >> 16) & 0xff] | green[(p >> 8) & 0xff] | blue[p & 0xff];
        }
    }
}

// Files carry their size and modification time in the key, so a photo edited
// on disk and chosen again is read again rather than shown as it was.
QString fileStamp(const QString &localPath)
{
    const QFileInfo info(localPath);
    if (!info.exists())
        return QStringLiteral(",-,-");
    return QStringLiteral(",%1,%2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

} // namespace

QImage CmnAdjustImage(QImage image, int brightness, int contrast, int gamma)
{
    brightness = std::clamp(brightness, CCmnPicture::MinBrightness, CCmnPicture::MaxBrightness);
    contrast = std::clamp(contrast, CCmnPicture::MinContrast, CCmnPicture::MaxContrast);
    gamma = std::clamp(gamma, CCmnPicture::MinGamma, CCmnPicture::MaxGamma);
    if (image.isNull() || (brightness == CCmnPicture::NeutralBrightness &&
                           contrast == CCmnPicture::NeutralContrast && gamma == CCmnPicture::NeutralGamma))
        return image;

    uchar table[256];
    buildChannelTable(table, brightness, contrast, gamma);

    if (image.colorCount() > 0) {
        QVector<QRgb> colors = image.colorTable();
        for (QRgb &color : colors)
            color = qRgb(table[qRed(color)], table[qGreen(color)], table[qBlue(color)]);
        image.setColorTable(colors);
        return image;
    }

    // An image no one else holds is converted and adjusted where it is: a
    // photo's worth of fresh memory costs more than the look-ups.
    if (image.format() != QImage::Format_RGB32)
        image = std::move(image).convertToFormat(QImage::Format_RGB32);
    adjustRgb32(image, table);
    return image;
}

bool CmnIsFilePath(const QString &path)
{
    return !path.isEmpty() && path.at(0) != QLatin1Char(':');
}

void CCmnPicture::Reset()
{
    *this = CCmnPicture();
}

namespace {

// Stores the clamped value; a change drops the rendering and the message.
void setClamped(CCmnPicture &picture, int &member, int value, int minimum, int maximum)
{
    value = std::clamp(value, minimum, maximum);
    if (member == value)
        return;
    member = value;
    picture.pixmap = QPixmap();
    picture.message.clear();
}

} // namespace

void CCmnPicture::SetBrightness(int value)
{
    setClamped(*this, brightness, value, MinBrightness, MaxBrightness);
}

void CCmnPicture::SetContrast(int value)
{
    setClamped(*this, contrast, value, MinContrast, MaxContrast);
}

void CCmnPicture::SetGamma(int value)
{
    setClamped(*this, gamma, value, MinGamma, MaxGamma);
}

void CCmnPicture::SetRotation(int value)
{
    setClamped(*this, rotation, value, 0, MaxRotation);
}

void CCmnPicture::SetPath(const QString &newPath)
{
    path = newPath;
    imageData.clear();
    pixmap = QPixmap();
    message.clear();
}

void CCmnPicture::SetImageData(const QByteArray &bytes)
{
    path.clear();
    imageData = bytes;
    pixmap = QPixmap();
    message.clear();
}

void CCmnPicture::Load()
{
    if (!pixmap.isNull() || !message.isEmpty())
        return;
    if (!imageData.isEmpty()) {
        QImage image = QImage::fromData(imageData);
        if (!image.isNull())
            Render(std::move(image));
        return;
    }
    if (path.isEmpty())
        return;

    // The key names everything the rendering shows. The path goes in as
    // mapped and with its letter case: "a.png" and "A.png" are two files.
    QString readPath;
    QString failure;
    QString key;
    const QString settings = QStringLiteral(",%1,%2,%3,%4,%5,%6")
                                 .arg(brightness)
                                 .arg(contrast)
                                 .arg(gamma)
                                 .arg(int(flipHorizontal))
                                 .arg(int(flipVertical))
                                 .arg(rotation);
    if (CmnIsFilePath(path)) {
        const CmnMappedPath mapped = CmnMapStoredPath(path);
        readPath = mapped.localPath;
        key = readPath + settings + fileStamp(readPath);
        failure = mapped.DisplayText(QStringLiteral("cannot load image"));
    } else {
        readPath = path;
        key = readPath + settings;
        failure = QStringLiteral("INTERNAL ERROR: failed to load image '%1'").arg(path);
    }

    if (QPixmapCache::find(key, &pixmap))
        return;
    QImage image(readPath);
    if (image.isNull()) {
        message = failure;
        return;
    }
    Render(std::move(image));
    QPixmapCache::insert(key, pixmap);
}

void CCmnPicture::Render(QImage image)
{
    QImage result = CmnAdjustImage(std::move(image), brightness, contrast, gamma);
    if (flipHorizontal || flipVertical)
        result = std::move(result).mirrored(flipHorizontal, flipVertical);
    if (rotation >= 1 && rotation <= MaxRotation) {
        QTransform turn;
        turn.translate(result.width() / 2, result.height() / 2);
        turn.rotate(rotation * 90);
        // Quarter turns move whole pixels; smoothing would only blur.
        result = result.transformed(turn, Qt::FastTransformation);
    }
    pixmap = QPixmap::fromImage(std::move(result));
}
