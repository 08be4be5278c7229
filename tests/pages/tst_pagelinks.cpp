/*
 * Checks the addresses and HTML fragments a document writes for its pages, icons and pictures,
 * both on screen and in a web export. Many tests come in pairs: a _data slot fills a table, and
 * the slot of the same name runs once per row, reading the columns with QFETCH by name and type.
 * Tests that need a document build their own, then switch modes through its Request(), so neither
 * export numbering nor settings pass from one row to the next. Expected elements are compared as
 * whole strings, so attribute order matters as much as content. The thumb and file address helpers
 * are free functions and are tested without a document.
 */
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagelinks.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/pagesupport.h"

#include <QUrl>

#include <functional>

namespace {

using IconFn = std::function<QString(CGedDocument &)>;

// The first resource an export names.
const QString kExportMediaName = QStringLiteral("x0.png");

// The caller owns the result. Because each call loads afresh, the first resource exported from it
// gets the first name again, which kExportMediaName depends on.
std::unique_ptr<CGedDocument> SmallDocument()
{
    // Loaded as /tmp/test.ged: relative media paths resolve into /tmp/.
    return RmTest::DocumentOfLines(QStringLiteral("0 @I1@ INDI;1 NAME Ann /Smith/"));
}

} // namespace

// QTest::addColumn and QFETCH can only carry a type known to Qt's meta-type system. The macro
// specialises a Qt template, so it has to stand at global scope, outside the unnamed namespace,
// and before the first use in the class.
Q_DECLARE_METATYPE(IconFn)

class TestPageLinks : public QObject
{
    Q_OBJECT
private slots:
    // Screen addresses are checked first. Setting webExport changes the same document for the rest
    // of the slot, so a new screen check belongs above that line.
    void links()
    {
        auto document = SmallDocument();
        QCOMPARE(document->PageLink(QStringLiteral("REC_bid_I1_")), QStringLiteral("myp://myp/REC_bid_I1_"));
        // The given attributes come first, then href; the content is HTML.
        QCOMPARE(document->HtmlPageAnchor({{"class", "c-x"}}, QStringLiteral("index"), QStringLiteral("<b>Home</b>")),
                 QStringLiteral("<a class='c-x' href='myp://myp/index'><b>Home</b></a>"));
        // The id is passed second but written first, as bid: "tab", "events", "id", "I1" becomes
        // REC_bid_I1_tab_events_. Two callers giving the same parameters in another order should
        // not depend on their own order.
        QCOMPARE(document->HtmlPageParamsLink(QStringLiteral("REC"), MakePageParams2("tab", "events", "id", "I1"),
                                              QStringLiteral("x")),
                 QStringLiteral("<a href='myp://myp/REC_bid_I1_tab_events_'>x</a>"));
        // A fragment ends the href.
        QCOMPARE(document->HtmlPageParamsAnchor({}, QStringLiteral("REC"), MakePageParams("frag", "top"),
                                                QStringLiteral("x")),
                 QStringLiteral("<a href='myp://myp/REC#top'>x</a>"));
        QCOMPARE(document->HtmlPageLink(QStringLiteral("GEDCOMINDEX"), QStringLiteral("x")),
                 QStringLiteral("<a href='myp://myp/GEDCOMINDEX'>x</a>"));

        // In a web export a link names the file the page is written to.
        document->Request().webExport = RmTest::WebExportIf(true);
        // The index page keeps its name in an export, while the record page below is given a
        // number.
        QCOMPARE(document->PageLink(QStringLiteral("index")), QStringLiteral("index.htm"));
        // Only href is compared here, as a list, so a second href in the element would also fail.
        // The record is the first numbered page and gets 0.
        QCOMPARE(RmTest::AttributeValues(document->HtmlPageParamsLink(QStringLiteral("REC"), MakePageParams("id", "I1"),
                                                                      QStringLiteral("x")),
                                         QStringLiteral("href")),
                 QStringList{QStringLiteral("0.htm")});
        // The fragment plays no part in choosing the file: REC_bid_I1_ was already given 0.htm
        // above, so the same page with #np2 gets 0.htm again, not 1.htm, and the fragment is put
        // back at the end.
        QCOMPARE(document->PageLink(QStringLiteral("REC_bid_I1_#np2")), QStringLiteral("0.htm#np2"));
    }

    // The attributes column is a flat list of alternating names and values, which images() turns
    // into pairs. An empty element column means that no HTML at all is expected.
    void images_data()
    {
        QTest::addColumn<bool>("exportMode");
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<QString>("element");
        const QString arrow = QStringLiteral("qrc:/cmn/pixmaps/blue-down-arrow-18x18.png");
        const QStringList icon{"src", arrow, "width", "18"};
        QTest::newRow("screen: as given") << false << icon << "<img src='" + arrow + "' width='18'/>";
        QTest::newRow("screen: two sources kept") << false << QStringList{"src", "a:1", "src", "a:2"}
                                                  << "<img src='a:1' src='a:2'/>";
        // An export takes src out of its place and appends the mapped name, so src, width on
        // screen becomes width, src here.
        QTest::newRow("export: mapped source last")
            << true << icon << "<img width='18' src='" + kExportMediaName + "'/>";
        QTest::newRow("export: every source removed, one appended")
            << true << QStringList{"src", arrow, "alt", "x", "src", "a:2"}
            << "<img alt='x' src='" + kExportMediaName + "'/>";
        // Having no src differs from having an empty one: without src the element is still
        // written, while the next row's empty src drops the whole picture.
        QTest::newRow("export: no source") << true << QStringList{"alt", "x"} << "<img alt='x'/>";
        // A picture the export writes no file for is left out of the page:
        // no empty source, nothing loaded from outside the site.
        QTest::newRow("export: empty address") << true << QStringList{"src", "", "alt", "x"} << "";
        QTest::newRow("export: missing resource")
            << true << QStringList{"src", "qrc:/cmn/pixmaps/x.png", "alt", "x"} << "";
        QTest::newRow("export: another scheme") << true << QStringList{"src", "http://example.org/a.png"} << "";
        QTest::newRow("export: relative path") << true << QStringList{"src", "../a.png"} << "";
    }
    void images()
    {
        QFETCH(bool, exportMode);
        QFETCH(QStringList, attributes);
        QFETCH(QString, element);
        CmnHtmlAttributes list;
        // Steps over name and value together, keeping order and duplicates: src, a:1, src, a:2
        // gives two src pairs. The bound i + 1 keeps at(i + 1) in range, so a name without a value
        // at the end would be skipped.
        for (int i = 0; i + 1 < attributes.size(); i += 2)
            list.append(qMakePair(attributes.at(i), attributes.at(i + 1)));
        auto document = SmallDocument();
        document->Request().webExport = RmTest::WebExportIf(exportMode);
        QCOMPARE(document->HtmlImage(list), element);
    }

    // Each row holds a member function of CGedDocument, so one test body can cover all the icons.
    // The cast to IconFn is needed because the streamed type must match the column's type exactly.
    void icons_data()
    {
        QTest::addColumn<IconFn>("icon");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("size");
        QTest::newRow("down") << IconFn(&CGedDocument::HtmlDownArrowIcon) << "blue-down-arrow-18x18.png" << "18";
        QTest::newRow("left") << IconFn(&CGedDocument::HtmlLeftArrowIcon) << "blue-left-arrow-18x18.png" << "18";
        QTest::newRow("right") << IconFn(&CGedDocument::HtmlRightArrowIcon) << "blue-right-arrow-18x18.png" << "18";
        QTest::newRow("up") << IconFn(&CGedDocument::HtmlUpArrowIcon) << "blue-up-arrow-18x18.png" << "18";
        QTest::newRow("small down") << IconFn(&CGedDocument::HtmlSmallDownArrowIcon) << "blue-down-arrow-12x12.png"
                                    << "12";
        QTest::newRow("small up") << IconFn(&CGedDocument::HtmlSmallUpArrowIcon) << "blue-up-arrow-12x12.png" << "12";
    }
    void icons()
    {
        QFETCH(IconFn, icon);
        QFETCH(QString, file);
        QFETCH(QString, size);
        // An element with a wrong file name would still be well-formed text, so the picture itself
        // must exist among the resources. QFile wants the ":/" form of the path, while the HTML
        // uses "qrc:/".
        QVERIFY2(QFile::exists(QStringLiteral(":/cmn/pixmaps/") + file), qPrintable(file));
        auto document = SmallDocument();
        // The icons are square, so %2 stands for both width and height: a size of 18 fills in 18
        // twice.
        QCOMPARE(icon(*document), QStringLiteral("<img src='qrc:/cmn/pixmaps/%1' width='%2' height='%2' border='0'/>")
                                      .arg(file, size));
        // The same document now exports. Its src moves behind the other attributes, and since
        // nothing was exported from it before, the icon takes the first media name.
        document->Request().webExport = RmTest::WebExportIf(true);
        QCOMPARE(icon(*document), QStringLiteral("<img width='%1' height='%1' border='0' src='%2'/>")
                                      .arg(size, kExportMediaName));
    }

    void taggedIcon()
    {
        auto document = SmallDocument();
        const QString icon = QStringLiteral("<img src='qrc:/cmn/pixmaps/taggedrecord-14x14.png' "
                                            "style='vertical-align: top;' width='14' height='14' border='0'/>");
        QVERIFY(QFile::exists(QStringLiteral(":/cmn/pixmaps/taggedrecord-14x14.png")));
        QCOMPARE(document->HtmlTaggedIcon(), icon);
        // The non-breaking space keeps the icon on the same line as the text it marks.
        QCOMPARE(document->HtmlWithTaggedIcon(QStringLiteral("<b>Ann</b>")), QStringLiteral("<b>Ann</b>&nbsp;") + icon);
        document->Request().webExport = RmTest::WebExportIf(true);
        QCOMPARE(RmTest::AttributeValues(document->HtmlTaggedIcon(), QStringLiteral("src")),
                 QStringList{kExportMediaName});
    }

    // An anchor is found only through the request's reportAnchors map. A record without an entry
    // gives an empty string, even I1, which is in the document.
    void anchorForRecord()
    {
        auto document = SmallDocument();
        QCOMPARE(document->PageAnchorForRecord(QStringLiteral("I1")), QString());
        document->Request().reportAnchors.insert(QStringLiteral("I1"), QStringLiteral("p3"));
        QCOMPARE(document->PageAnchorForRecord(QStringLiteral("I1")), QStringLiteral("p3"));
        QCOMPARE(document->PageAnchorForRecord(QStringLiteral("I2")), QString());
    }

    void localFileUrl_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "/photos/a.jpg" << "file:///photos/a.jpg";
        // A raw # would start a fragment and a raw % an escape, so they become %23 and %25. The
        // apostrophe stays as it is here, whereas ThumbnailUrl writes it as %27.
        QTest::newRow("blank, hash, percent, quote") << "/p/a b#2%'.jpg" << "file:///p/a%20b%232%25'.jpg";
        QTest::newRow("non-ASCII") << QStringLiteral("/p/Ä.jpg") << "file:///p/%C3%84.jpg";
        QTest::newRow("drive letter") << "C:/photos/a.jpg" << "file:///C:/photos/a.jpg";
    }
    void localFileUrl()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        QCOMPARE(LocalFileUrl(path), url);
        // The way back is checked only for paths with a leading slash. What toLocalFile() gives
        // for a drive letter depends on the platform: outside Windows the slash before C: remains.
        if (path.startsWith(QLatin1Char('/')))
            QCOMPARE(QUrl(url).toLocalFile(), path);
    }

    // thumb://EXTENT/PATH written and read back.
    void thumbnailUrl_data()
    {
        QTest::addColumn<int>("extent");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        // The double slash is intended: the first ends the extent, the second belongs to the
        // absolute path. Dropping one would make the path relative when read back.
        QTest::newRow("1") << 1 << "/photos/a.jpg" << "thumb://1//photos/a.jpg";
        QTest::newRow("100") << 100 << "/photos/a b.jpg" << "thumb://100//photos/a%20b.jpg";
        QTest::newRow("1024") << 1024 << "/p/Photo #2.jpg" << "thumb://1024//p/Photo%20%232.jpg";
        QTest::newRow("percent") << 100 << "/p/100%.jpg" << "thumb://100//p/100%25.jpg";
        // Quote, blank and equals sign are all encoded, so the path cannot end a single-quoted src
        // attribute and begin another.
        QTest::newRow("quote") << 100 << "/p/a' onerror='x.jpg" << "thumb://100//p/a%27%20onerror%3D%27x.jpg";
        QTest::newRow("non-ASCII") << 100 << QStringLiteral("/p/Ärger ñ.jpg") << "thumb://100//p/%C3%84rger%20%C3%B1.jpg";
        // Only the separating slash appears, since the path does not start with one; the colon is
        // encoded as %3A and must come back as a colon.
        QTest::newRow("drive letter") << 100 << "C:/photos/a.jpg" << "thumb://100/C%3A/photos/a.jpg";
        QTest::newRow("relative") << 1024 << "a.jpg" << "thumb://1024/a.jpg";
    }
    void thumbnailUrl()
    {
        QFETCH(int, extent);
        QFETCH(QString, path);
        QFETCH(QString, url);
        QCOMPARE(ThumbnailUrl(extent, path), url);
        // Read as the thumbnail reply reads its request's address.
        const QUrl address(url);
        QVERIFY2(address.isValid(), qPrintable(address.errorString()));
        int readExtent = 0;
        QString readPath;
        // The extent sits where a host would, and QUrl takes a bare number there for an IPv4
        // address: 1024 becomes 0.0.4.0. The reader must still return 1024, which is why rows with
        // 1, 100 and 1024 are worth keeping.
        QVERIFY(ReadThumbnailUrl(address, &readExtent, &readPath));
        QCOMPARE(readExtent, extent);
        QCOMPARE(readPath, path);
    }

    // Covers addresses ThumbnailUrl is not shown to write. An unusable extent is replaced by 100
    // and the read succeeds; a wrong scheme or a missing path makes it fail.
    void thumbnailUrlReader_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("extent");
        QTest::addColumn<QString>("path");
        QTest::newRow("extent 0") << "thumb://0/a.jpg" << true << 100 << "a.jpg";
        QTest::newRow("no number") << "thumb://big/a.jpg" << true << 100 << "a.jpg";
        QTest::newRow("other scheme") << "file://100/a.jpg" << false << 0 << "";
        QTest::newRow("no path") << "thumb://100/" << false << 0 << "";
    }
    void thumbnailUrlReader()
    {
        QFETCH(QString, url);
        QFETCH(bool, read);
        QFETCH(int, extent);
        QFETCH(QString, path);
        int readExtent = 0;
        QString readPath;
        QCOMPARE(ReadThumbnailUrl(url, &readExtent, &readPath), read);
        // On failure the outputs must still hold 0 and an empty path, the values they started
        // with.
        QCOMPARE(readExtent, extent);
        QCOMPARE(readPath, path);
    }

    void thumbnailImage_data()
    {
        QTest::addColumn<int>("extent");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("element");
        QTest::newRow("scaled") << 100 << "/p/a.jpg" << "" << "Ann"
                                << "<img class='c' src='thumb://100//p/a.jpg' alt='Ann'/>";
        // Extent 0 asks for no scaling, so src is a file address instead of a thumb one. The empty
        // alt text leaves the attribute out altogether.
        QTest::newRow("extent 0: the file itself") << 0 << "/p/a b.png" << "" << ""
                                                   << "<img class='c' src='file:///p/a%20b.png'/>";
        QTest::newRow("resource never scaled") << 100 << ":/rtm/inbuiltsample/x.jpg" << "" << ""
                                               << "<img class='c' src='qrc:/rtm/inbuiltsample/x.jpg'/>";
        // A given format outranks the extension, both ways: JPEG makes a.dat a picture, and wav in
        // the next row stops a.jpg from being one. The extension counts only when the format is
        // empty.
        QTest::newRow("format decides") << 100 << "/p/a.dat" << "JPEG" << "" << "<img class='c' src='thumb://100//p/a.dat'/>";
        QTest::newRow("not an image by format") << 100 << "/p/a.jpg" << "wav" << "" << "";
        QTest::newRow("not an image by extension") << 100 << "/p/a.mp3" << "" << "" << "";
        QTest::newRow("no extension") << 100 << "/p/a" << "" << "" << "";
        // Text from the file stays inside its attribute value.
        QTest::newRow("hostile alt") << 100 << "/p/a.jpg" << "" << "x' onerror='y"
                                     << "<img class='c' src='thumb://100//p/a.jpg' alt='x&#39; onerror=&#39;y'/>";
    }
    void thumbnailImage()
    {
        QFETCH(int, extent);
        QFETCH(QString, path);
        QFETCH(QString, format);
        QFETCH(QString, alt);
        QFETCH(QString, element);
        auto document = SmallDocument();
        QCOMPARE(document->RenderThumbnailImage(extent, path, format, alt, {{"class", "c"}}), element);
    }

    void thumbnail_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("width");
        QTest::addColumn<bool>("singlePage");
        QTest::addColumn<QString>("html");
        // The document was loaded as /tmp/test.ged, so photos/a.jpg becomes /tmp/photos/a.jpg. A
        // width turns into a style attribute; an empty one, as in the next row, adds none.
        QTest::newRow("relative path resolved, width")
            << "photos/a.jpg" << "" << "10em" << false
            << "<img class='c-imgthumb' style='width: 10em;' src='thumb://100//tmp/photos/a.jpg' alt='Photo'/>";
        QTest::newRow("Windows separators") << "photos\\a.jpg" << "" << "" << false
                                            << "<img class='c-imgthumb' src='thumb://100//tmp/photos/a.jpg' alt='Photo'/>";
        QTest::newRow("single page") << "/p/a.gif" << "" << "" << true
                                     << "<img class='c-imgthumb' src='thumb://100//p/a.gif' alt='Photo'/>";
        // Here a file that is not a picture gives a visible note, where RenderThumbnailImage gives
        // an empty string.
        QTest::newRow("not an image") << "/p/a.mp3" << "" << "10em" << false << "(unknown image type)";
    }
    void thumbnail()
    {
        QFETCH(QString, path);
        QFETCH(QString, format);
        QFETCH(QString, width);
        QFETCH(bool, singlePage);
        QFETCH(QString, html);
        auto document = SmallDocument();
        document->Request().selfContainedReport = singlePage;
        // No link to a gallery item: nothing is in the document gallery yet.
        QCOMPARE(document->RenderThumbnail(100, path, format, QStringLiteral("Photo"), width), html);
    }
};

// The class with Q_OBJECT lives in this source file and not in a header, so the moc file has to be
// included after it.
RM_TEST(TestPageLinks);
#include "tst_pagelinks.moc"
