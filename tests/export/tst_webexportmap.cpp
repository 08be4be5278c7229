// The web export's file map: page names in first-request order with their
// fragments, the last-in-first-out crawl, and the names of pictures, which
// never leave the folder and never load anything from outside it.
#include "tests/support/pagesupport.h"
#include "tests/support/testsupport.h"

#include "export/gedwebexportmap.h"
#include "model/geddocument.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagelinks.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

// Builds the address of a record's page, the key under which the map files a page. Fragments such
// as #np3 are appended by the tests afterwards.
QString recordPage(const QString &id)
{
    return QStringLiteral("REC") + EncodePageParams({{QStringLiteral("id"), id}});
}

// A picture file of the given format at path.
void writePicture(const QString &path, const char *format)
{
    // The format is passed to save() explicitly, so the contents don't depend on the file name.
    // That is how nosuffix and odd.p-g come to hold real PNG data.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    // A failed check returns from this helper only; the calling test is marked as failed but runs
    // on.
    QVERIFY2(image.save(path, format), qPrintable(path));
}

void writeText(const QString &path, const QByteArray &bytes)
{
    // The file is closed when this object goes out of scope, so the bytes are on disk before a
    // test asks for a name.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Each test asks m_document for file names and then looks at m_state, where the map keeps its
// numbering, its pages still to write and its picture counts. init() ties the two together through
// the open page's request.
class TestWebExportMap : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The page is built on the document, so the document has to exist first; cleanup() takes
        // them down in the opposite order.
        m_document.reset(new CGedDocument);
        m_page.reset(new RmTest::COpenPage(*m_document));
        // Assigning a new state also clears the callback and the options, so both must be set
        // after this line.
        m_state = CGedWebExportState();
        m_asked.clear();
        // Records each question and answers with m_keepMissing. The flag is read when the callback
        // runs, not when it is installed, so a test can still change it after init().
        m_state.files.keepMissingPicture = [this](const QString &path) {
            m_asked.append(path);
            return m_keepMissing;
        };
        m_page->request.webExport = &m_state;
        m_keepMissing = true;
    }
    void cleanup()
    {
        m_page.reset();
        m_document.reset();
    }

    // Names in order of first request; the start page and the style sheet
    // keep their pre-assigned names, fragments ride along on one file.
    void pageNames()
    {
        // A pre-assigned name uses up no number: the two unnamed pages below still become 0.htm
        // and 1.htm.
        m_state.preassignedPageNames.insert(recordPage(QStringLiteral("I12")), QStringLiteral("ri12.htm"));
        StartWebExportMap(m_state, QStringLiteral("index"));
        const QString i1 = recordPage(QStringLiteral("I1"));
        const QString i2 = recordPage(QStringLiteral("I2"));
        QCOMPARE(m_document->WebExportPageFileName(i1), QStringLiteral("0.htm"));
        QCOMPARE(m_document->WebExportPageFileName(i2 + QStringLiteral("#np3")), QStringLiteral("1.htm#np3"));
        QCOMPARE(m_document->WebExportPageFileName(i2 + QStringLiteral("#np4")), QStringLiteral("1.htm#np4"));
        QCOMPARE(m_document->WebExportPageFileName(QStringLiteral("index")), QStringLiteral("index.htm"));
        QCOMPARE(m_document->WebExportPageFileName(QStringLiteral("CSS")), QStringLiteral("rootmere.css"));
        QCOMPARE(m_document->WebExportPageFileName(recordPage(QStringLiteral("I12"))), QStringLiteral("ri12.htm"));
        QCOMPARE(m_document->WebExportPageFileName(i1 + QStringLiteral("#x")), QStringLiteral("0.htm#x"));

        // Last in, first out; each page once, the start page last.
        QStringList order;
        QString page;
        QString name;
        while (NextWebExportPage(m_state, &page, &name))
            order.append(page + QLatin1Char('=') + name);
        // The start page was queued first and so comes out last. The others were queued at their
        // first request, in the order I1, I2, CSS, I12. Asking for I1 again with #x did not move
        // it.
        QCOMPARE(order, (QStringList{recordPage(QStringLiteral("I12")) + QStringLiteral("=ri12.htm"),
                                     QStringLiteral("CSS=rootmere.css"), i2 + QStringLiteral("=1.htm"),
                                     i1 + QStringLiteral("=0.htm"), QStringLiteral("index=index.htm")}));
        // A page met again after it was taken is not written twice.
        QCOMPARE(m_document->WebExportPageFileName(i1), QStringLiteral("0.htm"));
        // The repeated request still returned the old name but queued nothing, so the crawl ends
        // even when pages link to each other.
        QVERIFY(!NextWebExportPage(m_state, &page, &name));
    }

    // index.htm belongs to whichever page the export starts from. When that is a record, the page
    // addressed as "index" is an ordinary one and takes the first free number, 0.htm.
    void singlePageStart()
    {
        const QString start = recordPage(QStringLiteral("I7"));
        StartWebExportMap(m_state, start);
        QCOMPARE(m_document->WebExportPageFileName(start + QStringLiteral("#top")), QStringLiteral("index.htm#top"));
        QCOMPARE(m_document->WebExportPageFileName(QStringLiteral("index")), QStringLiteral("0.htm"));
    }

    // Names get a prefix by kind of source: i for local files, x for built-in resources, t for
    // thumbnails. A source that is left out gives an empty name and uses up no number, so the
    // order of the requests below matters to the expected names.
    void pictureNames()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString a = dir.filePath(QStringLiteral("a.png"));
        writePicture(a, "PNG");
        writePicture(dir.filePath(QStringLiteral("B.JPG")), "JPEG");
        writePicture(dir.filePath(QStringLiteral("nosuffix")), "PNG");
        writePicture(dir.filePath(QStringLiteral("odd.p-g")), "PNG");
        // A valid picture, so only the leading dot of its name can be the reason it is left out.
        writePicture(dir.filePath(QStringLiteral(".hidden.png")), "PNG");
        // The reverse case: a picture's suffix on contents that are no picture.
        writeText(dir.filePath(QStringLiteral("text.png")), "not a picture at all");
        // The folder has to exist for sub/../a.png to be a path the file system can follow.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QVERIFY(QFile::link(a, dir.filePath(QStringLiteral("link.png"))));
        StartWebExportMap(m_state, QStringLiteral("index"));

        auto name = [this](const QString &url) { return m_document->WebExportMediaFileName(url); };
        auto file = [&dir](const QString &relative) { return LocalFileUrl(dir.filePath(relative)); };
        QCOMPARE(name(file(QStringLiteral("a.png"))), QStringLiteral("i0.png"));
        // Other spellings of the same file share its name.
        QCOMPARE(name(file(QStringLiteral("sub/../a.png"))), QStringLiteral("i0.png"));
        QCOMPARE(name(file(QStringLiteral("link.png"))), QStringLiteral("i0.png"));
        // The suffix is kept as spelled, upper case included.
        QCOMPARE(name(file(QStringLiteral("B.JPG"))), QStringLiteral("i1.JPG"));
        // On a file system that tells letter cases apart, another file.
        QCOMPARE(name(file(QStringLiteral("b.jpg"))), QString());
        // With no suffix, or one holding a hyphen as in odd.p-g, the name ends in .png, the format
        // the file was written in.
        QCOMPARE(name(file(QStringLiteral("nosuffix"))), QStringLiteral("i2.png"));
        QCOMPARE(name(file(QStringLiteral("odd.p-g"))), QStringLiteral("i3.png"));
        QCOMPARE(name(file(QStringLiteral(".hidden.png"))), QString());
        QCOMPARE(name(file(QStringLiteral("text.png"))), QString());
        QCOMPARE(name(QStringLiteral("http://example.org/a.png")), QString());
        QCOMPARE(name(QStringLiteral("../../etc/a.png")), QString());
        QCOMPARE(name(ResourceUrl(QStringLiteral(":/cmn/pixmaps/taggedrecord-14x14.png"))), QStringLiteral("x0.png"));
        QCOMPARE(name(ResourceUrl(QStringLiteral(":/cmn/pixmaps/no-such.png"))), QString());
        // Thumbnails count from 1. Size and file together identify one: another spelling of the
        // path at size 100 shares t1, while size 50 gets t2.
        QCOMPARE(name(ThumbnailUrl(100, a)), QStringLiteral("t1.png"));
        QCOMPARE(name(ThumbnailUrl(100, dir.filePath(QStringLiteral("sub/../a.png")))), QStringLiteral("t1.png"));
        QCOMPARE(name(ThumbnailUrl(50, a)), QStringLiteral("t2.png"));
        QCOMPARE(name(ThumbnailUrl(100, dir.filePath(QStringLiteral("text.png")))), QString());

        // Only the missing file was asked about, once however often met.
        QCOMPARE(m_asked, QStringList{dir.filePath(QStringLiteral("b.jpg"))});
        QCOMPARE(name(file(QStringLiteral("b.jpg"))), QString());
        QCOMPARE(m_asked.size(), 1);
        QVERIFY(!m_state.files.cancelled);
        // Each source left out is counted once.
        QCOMPARE(m_state.files.leftOutPictures, 7);
        // The four are a.png, B.JPG, nosuffix and odd.p-g; link.png and sub/../a.png fall under
        // a.png.
        QCOMPARE(m_state.files.localFileNames.size(), 4);
        QCOMPARE(m_state.files.thumbnails.size(), 2);
        QVERIFY(!m_state.files.thumbnails.first().bytes.isEmpty());
    }

    // With copying switched off the picture itself is left out and counted, but a thumbnail of the
    // same file is still made.
    void localPicturesNotCopied()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.png"));
        writePicture(a, "PNG");
        m_state.options.copylocalfiles = false;
        StartWebExportMap(m_state, QStringLiteral("index"));
        QCOMPARE(m_document->WebExportMediaFileName(LocalFileUrl(a)), QString());
        QCOMPARE(m_document->WebExportMediaFileName(ThumbnailUrl(80, a)), QStringLiteral("t1.png"));
        QCOMPARE(m_state.files.leftOutPictures, 1);
    }

    // The name is empty whichever way the callback answers; a false answer shows only in the
    // cancelled flag.
    void missingPictureStops()
    {
        m_keepMissing = false;
        StartWebExportMap(m_state, QStringLiteral("index"));
        QCOMPARE(m_document->WebExportMediaFileName(LocalFileUrl(QStringLiteral("/no/such/picture.png"))),
                 QString());
        QVERIFY(m_state.files.cancelled);
    }

    // The room is the greatest length of the result. Letters are lowered, and dots, slashes,
    // colons and letters beyond ASCII are dropped rather than replaced, so Ærø_1 leaves r_1. The
    // result may be empty.
    void usableNames_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("expected");
        QTest::newRow("id") << "I12" << 60 << "i12";
        QTest::newRow("underscore") << "I_12" << 60 << "i_12";
        QTest::newRow("parent folders") << "../../etc/passwd" << 60 << "etcpasswd";
        QTest::newRow("windows path") << "C:\\Users\\x.htm" << 60 << "cusersxhtm";
        QTest::newRow("letters beyond ascii") << QStringLiteral("Ærø_1") << 60 << "r_1";
        QTest::newRow("punctuation only") << "@#%/." << 60 << "";
        QTest::newRow("cut") << "ABCDEFGHIJ" << 4 << "abcd";
    }
    void usableNames()
    {
        QFETCH(QString, value);
        QFETCH(int, room);
        QFETCH(QString, expected);
        QCOMPARE(UsableWebExportName(value, room), expected);
    }

    // An extension is a dot followed by one to ten characters, with no second dot, slash or blank
    // among them. The ten and eleven rows sit on either side of the limit.
    void extensions_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("usable");
        QTest::newRow("htm") << ".htm" << true;
        QTest::newRow("upper") << ".JPEG" << true;
        QTest::newRow("ten") << ".abcdefghij" << true;
        QTest::newRow("eleven") << ".abcdefghijk" << false;
        QTest::newRow("no dot") << "htm" << false;
        QTest::newRow("dot only") << "." << false;
        QTest::newRow("slash") << "./htm" << false;
        QTest::newRow("two dots") << ".tar.gz" << false;
        QTest::newRow("blank") << ".ht m" << false;
        // In a regular expression, $ also matches just before a final newline, so a pattern closed
        // that way would let this value through.
        QTest::newRow("newline") << ".htm\n" << false;
    }
    void extensions()
    {
        QFETCH(QString, extension);
        QFETCH(bool, usable);
        QCOMPARE(IsUsableWebExportExtension(extension), usable);
    }

private:
    std::unique_ptr<CGedDocument> m_document;
    std::unique_ptr<RmTest::COpenPage> m_page;
    // The page's request points at this object, so it is reassigned in place for each test rather
    // than replaced.
    CGedWebExportState m_state;
    QStringList m_asked;
    bool m_keepMissing = true;
};

RM_TEST(TestWebExportMap);
#include "tst_webexportmap.moc"
