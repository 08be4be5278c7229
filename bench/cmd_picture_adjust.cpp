// picture-adjust: the picture control's brightness, contrast and gamma on a
// photo-sized image, and a load answered from the pixmap cache.
#include "bench/benchsupport.h"

#include "ui/cmnpicture.h"

#include <QJsonObject>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Smooth gradients with a fine pattern, so the encoded file is photo-like in
// size and every table entry is used.
QImage makePhoto(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x * 255 / width, y * 255 / height, (x ^ y) & 0xff);
    }
    return image;
}

int runPictureAdjust(const QStringList &args)
{
    const int width = args.size() >= 2 ? std::max(1, args.at(0).toInt()) : 6000;
    const int height = args.size() >= 2 ? std::max(1, args.at(1).toInt()) : 4000;
    const int brightness = 20, contrast = 120, gamma = 80;
    const double megapixels = double(width) * height / 1e6;

    QImage photo = makePhoto(width, height);

    // As the control does it: the decoded photo is handed over and adjusted
    // in place. The copy each run starts from is made outside the timing.
    const int runs = 3;
    double adjustSeconds = 0;
    for (int i = 0; i < runs; ++i) {
        QImage own = photo.copy();
        const double start = RmBench::nowSeconds();
        const QImage adjusted = CmnAdjustImage(std::move(own), brightness, contrast, gamma);
        adjustSeconds += RmBench::nowSeconds() - start;
        if (adjusted.isNull())
            return 1;
    }
    // A caller that keeps its image pays for a fresh copy as well.
    double start = RmBench::nowSeconds();
    if (CmnAdjustImage(photo, brightness, contrast, gamma).isNull())
        return 1;
    const double copyingSeconds = RmBench::nowSeconds() - start;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    if (!dir.isValid() || !photo.save(path, "JPEG", 90)) {
        std::fprintf(stderr, "picture-adjust: cannot write %s\n", qPrintable(path));
        return 1;
    }
    photo = QImage();

    // The application's cache must be able to hold one rendering of the photo.
    const int pixmapKb = int(qint64(width) * height * 4 / 1024) + 1;
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), 2 * pixmapKb));

    CCmnPicture picture;
    picture.SetPath(path);
    picture.SetBrightness(brightness);
    picture.SetContrast(contrast);
    picture.SetGamma(gamma);
    start = RmBench::nowSeconds();
    picture.Load();
    const double firstLoadMs = (RmBench::nowSeconds() - start) * 1000;
    const qint64 rendering = picture.pixmap.cacheKey();

    const int cachedRuns = 1000;
    bool allFromCache = !picture.pixmap.isNull();
    start = RmBench::nowSeconds();
    for (int i = 0; i < cachedRuns; ++i) {
        picture.pixmap = QPixmap();
        picture.Load();
        allFromCache = allFromCache && picture.pixmap.cacheKey() == rendering;
    }
    const double cachedLoadMs = (RmBench::nowSeconds() - start) * 1000 / cachedRuns;

    QJsonObject out;
    out.insert(QStringLiteral("command"), QStringLiteral("picture-adjust"));
    out.insert(QStringLiteral("width"), width);
    out.insert(QStringLiteral("height"), height);
    out.insert(QStringLiteral("adjust_seconds"), adjustSeconds / runs);
    out.insert(QStringLiteral("megapixels_per_second"), adjustSeconds > 0 ? megapixels * runs / adjustSeconds : 0.0);
    out.insert(QStringLiteral("copying_megapixels_per_second"), copyingSeconds > 0 ? megapixels / copyingSeconds : 0.0);
    out.insert(QStringLiteral("first_load_ms"), firstLoadMs);
    out.insert(QStringLiteral("cached_load_ms"), cachedLoadMs);
    out.insert(QStringLiteral("cache_hit"), allFromCache);
    out.insert(QStringLiteral("pixmap_cache_limit_kb"), QPixmapCache::cacheLimit());
    out.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
    RmBench::printJson(out);
    return allFromCache ? 0 : 1;
}

} // namespace

RM_BENCH_COMMAND("picture-adjust", "picture-adjust [WIDTH HEIGHT]: picture adjustments per second and a cached load (default 6000 x 4000)", runPictureAdjust);
