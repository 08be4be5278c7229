#include "tests/support/testsupport.h"

#include "app/mynetwork.h"
#include "app/thumbnailcache.h"
#include "pages/gedpagelinks.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

namespace {

// A picture of the size, written in the format its file name's extension
// names (GIF, which Qt cannot write, is made by renaming a PNG: the reader
// goes by content).
QString writePicture(const QTemporaryDir &dir, const QString &name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(120, 60, 30));
    const QString path = dir.filePath(name);
    const QString suffix = QFileInfo(name).suffix().toLower();
    const char *format = (suffix == QLatin1String("gif")) ? "png" : nullptr;
    if (!image.save(path, format ? format : suffix.toLatin1().constData()))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

// A PNG file whose header announces a picture of the size, without the
// pixels: reading it whole would fail (or take gigabytes), so a thumbnail
// that names the size was refused from the header alone.
QString writePngHeader(const QTemporaryDir &dir, const QString &name, quint32 width, quint32 height)
{
    const QByteArray header = QByteArray("IHDR") + bigEndian(width) + bigEndian(height) +
                              QByteArray::fromHex("0802000000"); // 8-bit RGB, no interlace
    QByteArray file = QByteArray::fromHex("89504e470d0a1a0a");
    file += bigEndian(13) + header + bigEndian(crc32(header));
    const QByteArray data = QByteArray("IDAT") + QByteArray::fromHex("789c030000000001");
    file += bigEndian(5 + 3) + data + bigEndian(crc32(data));
    const QString path = dir.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

QSize decodedSize(const QByteArray &bytes, QByteArray *format = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (format)
        *format = reader.format();
    return reader.size();
}

// A thumb reply as the view gets it: built by the manager, read to the end
// once its queued signals have arrived.
struct ReplyResult
{
    QByteArray content;
    QString contentType;
    QVariant contentLength;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;
};

ReplyResult fetch(const QString &address, bool *answeredAtOnce = nullptr)
{
    CMyNetworkAccessManager manager(nullptr, nullptr);
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(address)));
    if (answeredAtOnce)
        *answeredAtOnce = reply->isFinished();
    ReplyResult result;
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(10000);
    }
    result.content = reply->readAll();
    result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    result.contentLength = reply->header(QNetworkRequest::ContentLengthHeader);
    result.error = reply->error();
    result.errorText = reply->errorString();
    return result;
}

} // namespace

class TestThumbnails : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void scaledPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QSize>("expectedSize");
        QTest::addColumn<QString>("expectedType");

        QTest::newRow("small picture unscaled") << "small.jpg" << 80 << 60 << "100" << QSize(80, 60)
                                                << "image/jpg";
        QTest::newRow("wide picture to 100x50") << "wide.jpg" << 400 << 200 << "100" << QSize(100, 50)
                                                << "image/jpg";
        QTest::newRow("upper-case JPG") << "upper.JPG" << 400 << 200 << "100" << QSize(100, 50) << "image/jpg";
        QTest::newRow("tall picture, extent 200") << "tall.png" << 300 << 600 << "200" << QSize(100, 200)
                                                  << "image/png";
        QTest::newRow("extent 1000 keeps a smaller picture") << "big.png" << 640 << 480 << "1000"
                                                             << QSize(640, 480) << "image/png";
        QTest::newRow("extent 1000 scales a larger one") << "huge.png" << 2000 << 500 << "1000"
                                                         << QSize(1000, 250) << "image/png";
        QTest::newRow("host abc gives 100") << "abc.png" << 400 << 400 << "abc" << QSize(100, 100) << "image/png";
        QTest::newRow("host 0 gives 100") << "zero.png" << 400 << 400 << "0" << QSize(100, 100) << "image/png";
        QTest::newRow("GIF comes back as JPEG") << "old.gif" << 300 << 150 << "100" << QSize(100, 50)
                                                << "image/jpeg";
    }
    void scaledPictures()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, host);
        QFETCH(QSize, expectedSize);
        QFETCH(QString, expectedType);

        const QString path = writePicture(m_dir, name, width, height);
        bool answeredAtOnce = true;
        const ReplyResult result = fetch(QStringLiteral("thumb://%1/%2").arg(host, path), &answeredAtOnce);
        // Made on another thread: the reply is not done when the view gets it.
        QVERIFY(!answeredAtOnce);
        QCOMPARE(result.error, QNetworkReply::NoError);
        QCOMPARE(result.contentType, expectedType);
        QCOMPARE(result.contentLength.toLongLong(), qint64(result.content.size()));
        QByteArray format;
        QCOMPARE(decodedSize(result.content, &format), expectedSize);
        // What the bytes are, not just what the header says.
        QCOMPARE(QString::fromLatin1(format), expectedType.mid(6) == QLatin1String("jpg")
                                                   ? QStringLiteral("jpeg")
                                                   : expectedType.mid(6));
    }

    // The address the page builders write reads back to the same file and
    // extent, blanks and "#" in the name included.
    void addressFromPageBuilders()
    {
        const QString path = writePicture(m_dir, QStringLiteral("a b#c%.png"), 300, 300);
        const ReplyResult result = fetch(ThumbnailUrl(200, path));
        QCOMPARE(result.error, QNetworkReply::NoError);
        QCOMPARE(decodedSize(result.content), QSize(200, 200));
    }

    void cacheKeys()
    {
        const QString path = writePicture(m_dir, QStringLiteral("cached.png"), 500, 250);
        const CThumbnail first = GetThumbnail(path, 100);
        const CThumbnail second = GetThumbnail(path, 200);
        QVERIFY(ThumbnailCache().contains(CThumbnailKey(path, 100)));
        QVERIFY(ThumbnailCache().contains(CThumbnailKey(path, 200)));
        QCOMPARE(decodedSize(first.first), QSize(100, 50));
        QCOMPARE(decodedSize(second.first), QSize(200, 100));

        // Decoded once per key: with the file gone the bytes still come from
        // the cache; a new extent, which needs the file, finds nothing.
        QVERIFY(QFile::remove(path));
        QCOMPARE(GetThumbnail(path, 100), first);
        QCOMPARE(fetch(QStringLiteral("thumb://100/") + path).content, first.first);
        QVERIFY(GetThumbnail(path, 300).first.isEmpty());
        QVERIFY(ThumbnailCache().contains(CThumbnailKey(path, 300)));
    }

    void missingOrUnusablePaths()
    {
        // No extension: an error, and nothing cached.
        const QString noDot = m_dir.filePath(QStringLiteral("nodot"));
        const ReplyResult plain = fetch(QStringLiteral("thumb://100/") + noDot);
        QCOMPARE(plain.error, QNetworkReply::ContentNotFoundError);
        QCOMPARE(plain.errorText, QStringLiteral("File '%1' not found").arg(noDot));
        QVERIFY(plain.content.isEmpty());
        QVERIFY(plain.contentType.isEmpty());
        QVERIFY(!ThumbnailCache().contains(CThumbnailKey(noDot, 100)));

        // A "." only in a folder name: no writer for that "format"; the
        // empty result is cached.
        QDir(m_dir.path()).mkdir(QStringLiteral("folder.x"));
        const QString inFolder = m_dir.filePath(QStringLiteral("folder.x/picture"));
        QFile::copy(writePicture(m_dir, QStringLiteral("source.png"), 10, 10), inFolder);
        QCOMPARE(fetch(QStringLiteral("thumb://100/") + inFolder).error, QNetworkReply::ContentNotFoundError);
        QVERIFY(ThumbnailCache().contains(CThumbnailKey(inFolder, 100)));

        // A missing file is reported and remembered.
        const QString missing = m_dir.filePath(QStringLiteral("missing.jpg"));
        QCOMPARE(fetch(QStringLiteral("thumb://100/") + missing).error, QNetworkReply::ContentNotFoundError);
        QVERIFY(ThumbnailCache().contains(CThumbnailKey(missing, 100)));
    }

    // A picture with more pixels than a thumbnail is decoded from shows as
    // missing, and the reason names its size; the header alone decides, so
    // nothing of it is decoded. Shown whole (the gallery's picture page) it
    // is refused the same way, while a picture within the limit loads.
    void tooLargePictures()
    {
        const QString huge = writePngHeader(m_dir, QStringLiteral("huge.png"), 20000, 20000);
        QCOMPARE(QImageReader(huge).size(), QSize(20000, 20000));
        for (const int extent : {100, 200}) {
            const ReplyResult thumb = fetch(QStringLiteral("thumb://%1/%2").arg(extent).arg(huge));
            QCOMPARE(thumb.error, QNetworkReply::ContentNotFoundError);
            QVERIFY2(thumb.errorText.contains(QStringLiteral("20000 × 20000")), qPrintable(thumb.errorText));
            QVERIFY(thumb.content.isEmpty());
        }
        // Asked again, from the cache: still the size.
        QString why;
        QVERIFY(GetThumbnail(huge, 100, &why).first.isEmpty());
        QVERIFY2(why.contains(QStringLiteral("20000 × 20000")), qPrintable(why));

        const ReplyResult whole = fetch(QUrl::fromLocalFile(huge).toString());
        QCOMPARE(whole.error, QNetworkReply::ContentNotFoundError);
        QVERIFY2(whole.errorText.contains(QStringLiteral("20000 × 20000")), qPrintable(whole.errorText));

        const QString small = writePicture(m_dir, QStringLiteral("whole.png"), 300, 200);
        const ReplyResult fine = fetch(QUrl::fromLocalFile(small).toString());
        QCOMPARE(fine.error, QNetworkReply::NoError);
        QCOMPARE(decodedSize(fine.content), QSize(300, 200));
    }

    // How many pixels a picture is decoded at: a reader that can shrink
    // while decoding (JPEG) goes down to an eighth a side but never below
    // the thumbnail; any other decodes the whole picture.
    void decodedPixels_data()
    {
        QTest::addColumn<QSize>("full");
        QTest::addColumn<int>("extent");
        QTest::addColumn<bool>("canScale");
        QTest::addColumn<qint64>("pixels");
        QTest::addColumn<bool>("withinLimit");

        QTest::newRow("huge JPEG, an eighth") << QSize(20000, 20000) << 100 << true << qint64(2500) * 2500 << true;
        QTest::newRow("huge PNG, whole") << QSize(20000, 20000) << 100 << false << qint64(20000) * 20000 << false;
        QTest::newRow("JPEG, a quarter for 200") << QSize(800, 600) << 200 << true << qint64(200) * 150 << true;
        QTest::newRow("JPEG smaller than the extent") << QSize(80, 60) << 100 << true << qint64(80) * 60 << true;
        QTest::newRow("odd sides round up") << QSize(1001, 999) << 100 << true << qint64(126) * 125 << true;
        QTest::newRow("gigantic JPEG still too large") << QSize(100000, 100000) << 100 << true
                                                       << qint64(12500) * 12500 << false;
    }
    void decodedPixels()
    {
        QFETCH(QSize, full);
        QFETCH(int, extent);
        QFETCH(bool, canScale);
        QFETCH(qint64, pixels);
        QFETCH(bool, withinLimit);
        QCOMPARE(ThumbnailDecodedPixels(full, extent, canScale), pixels);
        QCOMPARE(pixels <= kThumbnailPixelLimit, withinLimit);
    }

    // A path of five characters or fewer is no picture at all: an empty
    // reply without an error, and the cache is not asked.
    void shortPath()
    {
        const int before = ThumbnailCache().size();
        const ReplyResult result = fetch(QStringLiteral("thumb://100/x.jp"));
        QCOMPARE(result.error, QNetworkReply::NoError);
        QVERIFY(result.content.isEmpty());
        QVERIFY(result.contentType.isEmpty());
        QCOMPARE(ThumbnailCache().size(), before);
    }
};

RM_TEST(TestThumbnails);
#include "tst_thumbnails.moc"
