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

ReplyResult fetch(const QString &address)
{
    CMyNetworkAccessManager manager(nullptr, nullptr);
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(address)));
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
        const ReplyResult result = fetch(QStringLiteral("thumb://%1/%2").arg(host, path));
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
