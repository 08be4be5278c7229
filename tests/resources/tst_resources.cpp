/*
 * Checks a hand-kept list of compiled-in resource paths against what is really compiled in.
 * listedResources() builds the list, and two data-driven tests read it from opposite ends: one
 * opens each listed path and decodes the pictures, the other lists three resource folders and
 * expects the same names back. A file added or dropped on one side only therefore fails. The
 * resources have to be registered first, which initTestCase() does before any rows are run. A last
 * test compares a picture read through its URL with the same picture read through its path.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnappdescriptor.h"

#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

namespace {

// Every compiled-in path the program uses, with the pixel size a picture must
// have (an empty size: any size; not a picture: the file must just be readable).
struct Entry {
    QString path;
    QSize size;
    bool picture;
};

QList<Entry> listedResources()
{
    QList<Entry> entries;
    // The expected size is read from the end of the file name, so "blue-minus-16x6.png" gives 16
    // by 6. A name without such an ending gives QSize(), which is invalid and switches the size
    // check off.
    auto sizeFromName = [](const QString &name) {
        const auto m = QRegularExpression(QStringLiteral("-(\\d+)x(\\d+)\\.png$")).match(name);
        return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    };
    auto pixmap = [&](const QString &name) {
        entries.append({QStringLiteral(":/cmn/pixmaps/") + name, sizeFromName(name), true});
    };
    const QStringList colours{"blue", "green", "grey", "orange", "purple", "red"};
    const QStringList shapes{"block-16x16",  "bullet-9x9",     "downarrow-11x6", "label-14x14", "leftarrow-6x11",
                             "marker-13x13", "minus-16x6",     "paw-15x14",      "plus-16x16",  "rightarrow-6x11",
                             "star-14x14",   "target-14x14",   "uparrow-11x6"};
    // Each colour needs each shape: 6 colours by 13 shapes make 78 pictures, from
    // "blue-block-16x16.png" to "red-uparrow-11x6.png".
    for (const QString &colour : colours)
        for (const QString &shape : shapes)
            pixmap(colour + QLatin1Char('-') + shape + QStringLiteral(".png"));
    for (const QString &arrow : QStringList{"down-arrow", "left-arrow", "right-arrow", "up-arrow"})
        for (const QString &size : QStringList{"12x12", "18x18"})
            pixmap(QStringLiteral("blue-%1-%2.png").arg(arrow, size));
    for (const QString &single :
         QStringList{"brownbullet-9x9", "brownbulletspace-18x9", "camera-14x11", "downbluearrow-14x18", "green-tick-12x12",
          "information-10x9", "leftbluearrow-18x14", "rainbow-14x14", "red-cross-12x12", "rightbluearrow-18x14",
          "smiley-12x12", "stopsign-16x16", "taggedrecord-14x14", "thumbsdown-14x15", "thumbsup-14x15",
          "unhappy-12x12", "upbluearrow-14x18"})
        pixmap(single + QStringLiteral(".png"));

    // These names carry one number for a square picture, which sizeFromName() would not match, so
    // the size is passed directly: "print-24.png" must be 24 by 24.
    for (const QString &button :
         QStringList{"cursor-arrow", "cursor-openhand", "exportjpg", "exportpdf", "file-open", "fit-page", "fit-width",
          "floppydisk", "go-first", "go-last", "go-next", "go-previous", "layout-landscape", "layout-portrait",
          "margins", "page-setup", "print", "printpdf", "printpreview", "search", "view-page-multi",
          "view-page-one", "view-page-sided", "zoom-in", "zoom-out"})
        for (int px : {24, 32})
            entries.append({QStringLiteral(":/cmn/toolbuttons/%1-%2.png").arg(button).arg(px), QSize(px, px), true});

    const QStringList schemes{"DESERT", "GREY", "HIGHCONTRAST", "SEPIA", "SLATE"};
    // Five parts by five schemes. The sizes stay open here; TestTabPictures checks them along with
    // the colours.
    for (const QString &part : QStringList{"tab_bkgd", "tab_left", "tab_left_current", "tab_right", "tab_right_current"})
        for (const QString &scheme : schemes)
            entries.append({QStringLiteral(":/cmn/colorscheme/%1-%2.gif").arg(part, scheme), QSize(), true});

    entries.append({QStringLiteral(":/rtm/greyhatch.png"), QSize(), true});
    entries.append({QStringLiteral(":/rtm/niftybackground.png"), QSize(), true});
    for (const QString &scheme : schemes)
        entries.append({QStringLiteral(":/rtm/colorscheme/sample-%1.png").arg(scheme), QSize(), true});
    entries.append({QStringLiteral(":/rtm/inbuiltsample/kestrel.ged"), QSize(), false});
    entries.append({QStringLiteral(":/Rootmere-96x96.png"), QSize(96, 96), true});
    entries.append({QStringLiteral(":/WhatsThisDefs.txt"), QSize(), false});
    return entries;
}

// The sample file and the program icon come from their own resource file;
// until that is part of the tree they cannot resolve.
bool fromSampleTree(const QString &path)
{
    return path.startsWith(QLatin1String(":/rtm/inbuiltsample/")) || path == QLatin1String(":/Rootmere-96x96.png");
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CmnInitResources();
    }

    void listedPathsResolve_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("picture");
        for (const Entry &e : listedResources())
            QTest::newRow(qPrintable(e.path)) << e.path << e.size << e.picture;
    }
    void listedPathsResolve()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, picture);
        // The test looks for the resource file in the source tree, not for the resource itself.
        // Once sample.qrc exists, a path that does not resolve is a failure and no longer a skip.
        if (fromSampleTree(path) && !QFileInfo::exists(RmTest::sourceDir() + QStringLiteral("/resources/sample.qrc")))
            QSKIP("the sample file and the program icon are not in this tree yet");

        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QVERIFY(file.size() > 0);
        // Entries that are not pictures are done here, having been opened and found not empty.
        if (!picture)
            return;
        // Going through a reader keeps the reason for a failed decode, which the failure message
        // then shows.
        QImageReader reader(path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        // QSize() is -1 by -1 and not valid, so entries without a known size pass at any size.
        if (size.isValid())
            QCOMPARE(image.size(), size);
    }

    // A compiled-in file no page or dialog names is dead weight, or a picture
    // whose name went wrong where it is used.
    void noUnlistedFrameworkFiles_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("pixmaps") << ":/cmn/pixmaps";
        QTest::newRow("toolbuttons") << ":/cmn/toolbuttons";
        QTest::newRow("colorscheme") << ":/cmn/colorscheme";
    }
    void noUnlistedFrameworkFiles()
    {
        QFETCH(QString, folder);
        QStringList listed;
        for (const Entry &e : listedResources()) {
            // The slash keeps a folder whose name merely begins the same from matching, and the
            // extra 1 drops it again: ":/cmn/colorscheme/tab_left-GREY.gif" becomes
            // "tab_left-GREY.gif".
            if (e.path.startsWith(folder + QLatin1Char('/')))
                listed.append(e.path.mid(folder.size() + 1));
        }
        // The lists are compared item by item, so both must be in name order; the entries were
        // added group by group. A path listed twice also fails, as the folder holds it once.
        listed.sort();
        // A folder that does not exist lists as empty and would equal an empty list, so an empty
        // list must not get as far as the comparison.
        QVERIFY(!listed.isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), listed);
    }

    void qrcUrlsMatchPaths()
    {
        // Pages name compiled-in images by "qrc:" address: the same file.
        CCmnAppDescriptor d;
        d.shortCodeLower = QStringLiteral("rtm");
        const QString url = d.ResourceUrl(QStringLiteral("greyhatch.png"));
        QCOMPARE(QUrl(url).scheme(), QStringLiteral("qrc"));
        QFile viaPath(d.ResourcePath(QStringLiteral("greyhatch.png")));
        // The path part of "qrc:/a/b.png" is "/a/b.png"; a colon in front turns it into the form
        // QFile opens.
        QFile viaUrl(QLatin1Char(':') + QUrl(url).path());
        // Both files must open, or two failed reads would compare equal as empty data.
        QVERIFY(viaPath.open(QIODevice::ReadOnly) && viaUrl.open(QIODevice::ReadOnly));
        QCOMPARE(viaUrl.readAll(), viaPath.readAll());
    }
};

RM_TEST(TestResources);
#include "tst_resources.moc"
