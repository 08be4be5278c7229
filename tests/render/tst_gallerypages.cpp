// The gallery grid, the page of one picture and the thumbnails of a
// record's multimedia links, on tests/data/attachments.ged with pictures
// written for the test.
#include "tests/render/indexpagesupport.h"

#include "model/gedgallery.h"
#include "model/gedindirec.h"
#include "pages/gedpageaddress.h"
#include "render/indexes/gedindexrender.h"
#include "tests/support/settingsedit.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

// The fixture loaded from a folder that holds the pictures it names (but
// not missing.png).
struct CAttachments
{
    // Deleted with its contents when the fixture goes out of scope. The document is declared after
    // it and so is destroyed first, while the folder still exists.
    QTemporaryDir dir;
    std::unique_ptr<CGedDocument> document;

    // Stops at the first step that fails and returns false. Before the document is created it
    // stays null, so tests check the result with QVERIFY before they use it.
    bool Load()
    {
        // QImage::save() creates no folders, so photos/ must exist before the pictures below are
        // written.
        if (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("photos")))
            return false;
        for (const char *name : {"portrait.png", "photos/house.png", "photos/garden.jpg", "photos/wedding.jpg"}) {
            // A new QImage holds uninitialised pixels; the fill gives them a defined colour.
            // save() takes the file format from the suffix, which yields real PNG and JPEG files.
            QImage image(24, 16, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            if (!image.save(dir.filePath(QString::fromLatin1(name))))
                return false;
        }
        // A file that exists but holds plain text, as opposed to one that is absent from the
        // folder.
        QFile letter(dir.filePath(QStringLiteral("letter.txt")));
        if (!letter.open(QIODevice::WriteOnly) || letter.write("Dear Ada") < 0)
            return false;
        // Closing flushes the buffered text, so the file is complete on disk before the document
        // is loaded.
        letter.close();
        QFile fixture(RmTest::dataPath(QStringLiteral("attachments.ged")));
        if (!fixture.open(QIODevice::ReadOnly))
            return false;
        document = std::make_unique<CGedDocument>();
        RmTest::BindPageRequest(*document);
        QString warnings;
        // The GEDCOM text is passed as bytes, and no attachments.ged is written to the temporary
        // folder. The path given here puts the document in that folder, so that a relative name
        // such as photos/house.png leads to the pictures made above. An empty result means
        // success; the warnings are collected but not checked.
        return document->LoadData(fixture.readAll(), dir.filePath(QStringLiteral("attachments.ged")), &warnings)
            .isEmpty();
    }
};

// A person with pictures p1.png to pN.png, none of which exists.
std::unique_ptr<CGedDocument> personWithPictures(int count, bool titled = true)
{
    // No line break at the end: each piece appended below starts with its own, so a count of 0
    // leaves a valid record without pictures.
    QString records = QStringLiteral("0 @I1@ INDI\n1 NAME Ada /Lovell/");
    for (int i = 1; i <= count; ++i) {
        // The number makes each file name different, so no two links count as the same picture.
        // For a count of 2 the record gets p1.png and p2.png, with the titles Picture 1 and
        // Picture 2 if asked for.
        records += QStringLiteral("\n1 OBJE\n2 FILE p%1.png").arg(i);
        if (titled)
            records += QStringLiteral("\n2 TITL Picture %1").arg(i);
    }
    return RmTest::DocumentOfRecords(records);
}

// Parses the path into the document's own request, which the page functions then work from, and
// picks the function by the path's start. The title goes to the grid page alone; the item page
// ignores it. Request fields set beforehand, such as webExport in fullImage(), have to outlast the
// parsing.
QString render(CGedDocument &document, const QString &path, const QString &title = QStringLiteral("Gallery"))
{
    ParsePagePath(document, path, &document.Request());
    return path.startsWith(QLatin1String("/GALLERYITEM")) ? document.HtmlGalleryItem(QString())
                                                           : document.HtmlGallery(title);
}

// The cell counts of the grid's rows.
QList<int> gridRows(const RmTest::CMarkupNode &root)
{
    // Elements() looks at direct children, so the small tables nested inside the grid's cells add
    // neither rows nor cells to the counts.
    QList<int> counts;
    const RmTest::CMarkupNode *div = root.FindById(QStringLiteral("i-gallery"));
    // No real grid gives a count of -1, so a missing or doubled table fails the comparison instead
    // of passing for an empty gallery.
    if (!div || div->Elements(QStringLiteral("table")).size() != 1)
        return {-1};
    for (const RmTest::CMarkupNode *tr : div->Elements(QStringLiteral("table")).first()->Elements(QStringLiteral("tr")))
        counts.append(tr->Elements(QStringLiteral("td")).size());
    return counts;
}

} // namespace

// Qt Test calls a slot's _data partner first and then runs the slot once for each row, with QFETCH
// reading the columns by name. Documents are made inside the test functions, so settings and
// request state don't carry over from one row to the next.
class TestGalleryPages : public QObject
{
    Q_OBJECT
private slots:
    // N columns: the smaller of the setting and the number of items; a
    // setting below 1 counts as 1.
    void grid_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("rows");
        // The smaller of 4 and 10 is 4 columns, so ten items fill two rows and leave two cells for
        // the third; the short row is not padded.
        QTest::newRow("10 in 4") << 10 << 4 << QList<int>{4, 4, 2};
        QTest::newRow("3 in 4") << 3 << 4 << QList<int>{3};
        // An exact multiple must not leave an empty row at the end.
        QTest::newRow("8 in 4") << 8 << 4 << QList<int>{4, 4};
        QTest::newRow("3 in 1") << 3 << 1 << QList<int>{1, 1, 1};
        QTest::newRow("3 in 0") << 3 << 0 << QList<int>{1, 1, 1};
        QTest::newRow("2 in -5") << 2 << -5 << QList<int>{1, 1};
        // Without items the table is still there but has no rows; gridRows() would give -1 if it
        // were left out.
        QTest::newRow("none") << 0 << 4 << QList<int>{};
    }
    void grid()
    {
        QFETCH(int, items);
        QFETCH(int, columns);
        QFETCH(QList<int>, rows);
        auto document = personWithPictures(items);
        RmTest::EditSettings(*document)->miscStyles.galleryColumns = columns;
        // The title holds markup characters: the heading reads back unchanged only if the page
        // escapes them.
        const auto root = RmTest::ParseMarkup(render(*document, QStringLiteral("/GALLERY"), "Pictures & <more>"));
        QVERIFY(root);
        QCOMPARE(gridRows(*root), rows);
        QCOMPARE(RmTest::HeadingText(*root), QStringLiteral("Pictures & <more>"));
        // Each thumbnail leads to its own page, numbered from 1.
        const auto images = root->FindByClass(QStringLiteral("c-imgthumb"));
        // Checked before the loop, since QCOMPARE leaves the function on failure and the loop runs
        // over the images found.
        QCOMPARE(images.size(), items);
        for (int i = 0; i < images.size(); ++i) {
            const RmTest::CPageLink link = RmTest::LinkOf(images.at(i));
            QCOMPARE(link.pageId, QStringLiteral("GALLERYITEM"));
            QCOMPARE(link.Param(QStringLiteral("galleryitem")), QString::number(i + 1));
        }
    }

    // Captions to the right, below, or none without a title.
    void captions_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::addColumn<bool>("toTheRight");
        QTest::newRow("right") << true << true;
        QTest::newRow("below") << true << false;
        QTest::newRow("untitled, right") << false << true;
        QTest::newRow("untitled, below") << false << false;
    }
    void captions()
    {
        QFETCH(bool, titled);
        QFETCH(bool, toTheRight);
        auto document = personWithPictures(1, titled);
        RmTest::EditSettings(*document)->miscStyles.galleryCaptionsToTheRight = toTheRight;
        const auto root = RmTest::ParseMarkup(render(*document, QStringLiteral("/GALLERY")));
        QVERIFY(root);
        // The first td in the page order is the grid's single cell. The picture and its caption
        // sit in a table of their own inside it.
        const RmTest::CMarkupNode *outer = root->FindById(QStringLiteral("i-gallery"))->FindByTag("td").first();
        const auto cells = outer->Elements(QStringLiteral("table")).first()->FindByTag(QStringLiteral("td"));
        const auto captions = outer->FindByClass(QStringLiteral("c-q"));
        QCOMPARE(captions.size(), titled ? 1 : 0);
        // A caption gets a second cell only when there is a title and it goes to the right.
        // Without a title there must be no empty cell left over for it.
        QCOMPARE(cells.size(), titled && toTheRight ? 2 : 1);
        if (titled) {
            QCOMPARE(captions.first()->Text(), QStringLiteral("Picture 1"));
            const RmTest::CMarkupNode *holder = captions.first()->parent;
            QCOMPARE(holder->name, toTheRight ? QStringLiteral("td") : QStringLiteral("div"));
            if (!toTheRight) {
                QCOMPARE(holder->Attribute(QStringLiteral("style")), QStringLiteral("text-align: center;"));
                QCOMPARE(holder->Elements(QStringLiteral("br")).size(), 1);
            }
        }
    }

    // "galleryitem" is 1-based; anything else names itself in the error.
    void itemParameter_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error"); // empty: the item's page
        QTest::newRow("first") << "/GALLERYITEM_bgalleryitem_1_" << "";
        QTest::newRow("last") << "/GALLERYITEM_bgalleryitem_5_" << "";
        QTest::newRow("zero") << "/GALLERYITEM_bgalleryitem_0_" << "0";
        QTest::newRow("one past") << "/GALLERYITEM_bgalleryitem_6_" << "6";
        QTest::newRow("not a number") << "/GALLERYITEM_bgalleryitem_x_" << "x";
        // The parameter is percent-decoded to <b>, which must then appear in the error as text and
        // not as a tag.
        QTest::newRow("markup") << "/GALLERYITEM_bgalleryitem_%3Cb%3E_" << "<b>";
        // No parameter at all: the error then quotes an empty value. The error column is empty
        // here as for the valid rows, so the test tells them apart by the path.
        QTest::newRow("missing") << "/GALLERYITEM" << "";
    }
    void itemParameter()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        CAttachments fixture;
        QVERIFY(fixture.Load());
        // The gallery is read from the derived data right after this call, so the links have to be
        // built first.
        fixture.document->BuildAllMultimediaLinks();
        // Fixes the limits the rows rely on: 5 is the last valid number and 6 the first one past
        // the end.
        QCOMPARE(fixture.document->Derived().gallery->Size(), 5);
        const QString page = render(*fixture.document, path);
        const auto root = RmTest::ParseMarkup(page);
        QVERIFY(root);
        // The search is case-sensitive, so the page name GALLERYITEM doesn't match; only the
        // lower-case parameter name does.
        const bool valid = error.isEmpty() && path.contains(QLatin1String("galleryitem"));
        QCOMPARE(bool(root->FindById(QStringLiteral("i-galitem"))), valid);
        if (!valid) {
            const RmTest::CMarkupNode *pane = root->FindById(QStringLiteral("i-tabpane"));
            QCOMPARE(pane->Text(), QStringLiteral("Internal error, invalid gallery item '%1'").arg(error));
        }
    }

    // The full picture: the file itself (beside the GEDCOM file), its title,
    // where it is attached, and on screen only its file details.
    void fullImage_data()
    {
        QTest::addColumn<bool>("webExport");
        QTest::newRow("on screen") << false;
        QTest::newRow("web export") << true;
    }
    void fullImage()
    {
        QFETCH(bool, webExport);
        CAttachments fixture;
        QVERIFY(fixture.Load());
        CGedDocument &document = *fixture.document;
        document.BuildAllMultimediaLinks();
        int house = -1;
        for (const CGedGalleryItem &item : document.Derived().gallery->Items())
            if (item.path.endsWith(QLatin1String("HOUSE.PNG")))
                house = item.number + 1;
        QVERIFY(house > 0);
        document.Request().webExport = RmTest::WebExportIf(webExport);
        const QString page = render(document, QStringLiteral("/GALLERYITEM_bgalleryitem_%1_").arg(house));
        // Switched back before the first check on the page, because a failing check returns at
        // once.
        document.Request().webExport = RmTest::WebExportIf(false);
        const auto root = RmTest::ParseMarkup(page);
        QVERIFY(root);
        const RmTest::CMarkupNode *p = root->FindById(QStringLiteral("i-galitem"))->Elements(QStringLiteral("p")).first();
        QCOMPARE(p->Attribute(QStringLiteral("style")), QStringLiteral("text-align: center;"));
        const auto images = p->FindByClass(QStringLiteral("c-imgfull"));
        QCOMPARE(images.size(), 1);
        QCOMPARE(images.first()->Attribute(QStringLiteral("alt")), QStringLiteral("The house"));
        // On screen the source ends with the full path in the temporary folder. For the web export
        // the source is left unchecked.
        if (!webExport)
            QVERIFY(images.first()->Attribute(QStringLiteral("src")).endsWith(fixture.dir.filePath("photos/house.png")));
        QCOMPARE(RmTest::Texts(p->FindByClass(QStringLiteral("c-q"))), QStringList{"The house"});
        const QStringList labels = RmTest::Texts(p->FindByClass(QStringLiteral("c-l")));
        QStringList expected{"Attached To"};
        if (!webExport)
            expected << "File" << "Format" << "Media Type";
        // Compares the order as well as the labels: "Attached To" comes first, the file details
        // after it.
        QCOMPARE(labels, expected);
        const QString text = p->Text();
        QVERIFY2(text.contains(QLatin1String("Attached To Ada")), qPrintable(text));
        // Works both ways: the details must be present on screen and absent from the web export.
        QCOMPARE(text.contains(QLatin1String("File photos/house.png Format png Media Type photo")), !webExport);
        // The visible text must not show the folder in either mode, even though the image source
        // on screen contains it.
        QCOMPARE(text.contains(fixture.dir.path()), false);
    }

    // A record's thumbnails: each distinct link once, a missing record or
    // one of the wrong type none, a file that is no picture says so.
    void recordThumbnails_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("alts"); // "?" for "(unknown image type)"
        // The third picture has an empty alt text, and the repeated link adds no fourth entry.
        QTest::newRow("linked twice, missing, wrong type")
            << "I1" << QStringList{"Ada's portrait", "The house", ""};
        QTest::newRow("missing file, not a picture") << "I2" << QStringList{"Lost picture", "?"};
        QTest::newRow("none") << "I3" << QStringList{};
    }
    void recordThumbnails()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, alts);
        CAttachments fixture;
        QVERIFY(fixture.Load());
        CGedDocument &document = *fixture.document;
        const CGedRec *record = document.FindRecord(id, 0);
        QVERIFY(record);
        // Works from the record's own markers, without the call to BuildAllMultimediaLinks() that
        // the gallery tests make.
        const QStringList thumbnails = ThumbnailsOfRecordLinks(record->AttachmentMarkers(), &document);
        QCOMPARE(thumbnails.size(), alts.size());
        for (int i = 0; i < alts.size(); ++i) {
            // This entry is the bare message, without an image to look for, so it is compared as
            // it is and not parsed.
            if (alts.at(i) == QLatin1String("?")) {
                QCOMPARE(thumbnails.at(i), QStringLiteral("(unknown image type)"));
                continue;
            }
            const auto root = RmTest::ParseMarkup(thumbnails.at(i));
            QVERIFY(root);
            const auto images = root->FindByClass(QStringLiteral("c-imgthumb"));
            QCOMPARE(images.size(), 1);
            QCOMPARE(images.first()->Attribute(QStringLiteral("alt")), alts.at(i));
            QCOMPARE(images.first()->Attribute(QStringLiteral("style")), QStringLiteral("width: 4.5em;"));
        }
    }

    // The summary table shows a person's thumbnails four to a row.
    void summaryThumbnails_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("six") << 6 << QList<int>{4, 2};
        QTest::newRow("four") << 4 << QList<int>{4};
        QTest::newRow("two") << 2 << QList<int>{2};
        QTest::newRow("none") << 0 << QList<int>{};
    }
    void summaryThumbnails()
    {
        QFETCH(int, pictures);
        QFETCH(QList<int>, rows);
        auto document = personWithPictures(pictures);
        CMainMenuItem item(QStringLiteral("INDISUMMARY-ALL"), QStringLiteral("All"), true);
        // The thumbnails column has to be switched on in the menu item, which is handed to the
        // page function directly.
        item.summaryColumns.colThumbnails = true;
        ParsePagePath(*document, QStringLiteral("/INDISUMMARY-ALL"), &document->Request());
        const auto root = RmTest::ParseMarkup(document->HtmlIndiSummary(item));
        QVERIFY(root);
        const auto tables = root->FindByClass(QStringLiteral("c-rt-thumbs"));
        // Unlike the gallery's grid, a person without pictures gets no thumbnail table at all.
        QCOMPARE(tables.size(), rows.isEmpty() ? 0 : 1);
        QList<int> got;
        if (!tables.isEmpty()) {
            QCOMPARE(tables.first()->Attribute(QStringLiteral("border")), QStringLiteral("0"));
            for (const RmTest::CMarkupNode *tr : tables.first()->Elements(QStringLiteral("tr")))
                got.append(tr->Elements(QStringLiteral("td")).size());
        }
        QCOMPARE(got, rows);
    }

    // People without multimedia get their picture cell by counting, not by
    // building (and keeping) their whole marker set; the table is the one
    // the built sets give.
    void summaryThumbnailsWithoutTheMarkers_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("withPictures");
        // I1 has a picture of its own and I3 one under its birth, so both count. I2 has just a
        // note and a citation, and I4 nothing.
        QTest::newRow("own, under an event, notes and citations alone, nothing")
            << "0 @I1@ INDI\n1 OBJE\n2 FILE a.jpg\n0 @I2@ INDI\n1 NOTE n\n1 SOUR @S1@\n"
               "0 @I3@ INDI\n1 BIRT\n2 OBJE\n3 FILE b.png\n0 @I4@ INDI\n0 @S1@ SOUR"
            << "I1,I3";
        // I1 cites a source that has a picture, but that picture belongs to the source and doesn't
        // count for I1. I2 links to a multimedia record and does count.
        QTest::newRow("through a cited source, a multimedia record")
            << "0 @I1@ INDI\n1 SOUR @S1@\n0 @I2@ INDI\n1 OBJE @O1@\n0 @I3@ INDI\n1 NOTE @N1@\n"
               "0 @S1@ SOUR\n1 OBJE\n2 FILE s.png\n0 @O1@ OBJE\n1 FILE o.png\n0 @N1@ NOTE text"
            << "I2";
    }
    void summaryThumbnailsWithoutTheMarkers()
    {
        QFETCH(QString, records);
        QFETCH(QString, withPictures);
        // Renders both documents below in the same way, so the two pages can differ only through
        // the state of the marker sets.
        const auto summary = [](CGedDocument &document) {
            CMainMenuItem item(QStringLiteral("INDISUMMARY-ALL"), QStringLiteral("All"), true);
            item.summaryColumns.colThumbnails = true;
            ParsePagePath(document, QStringLiteral("/INDISUMMARY-ALL"), &document.Request());
            return document.HtmlIndiSummary(item);
        };
        auto counted = RmTest::DocumentOfRecords(records);
        const QString page = summary(*counted);
        QStringList built;
        for (const CGedRec *record : counted->Records()) {
            if (record->Type() != GedRecType::Indi)
                continue;
            // Must be read before AttachmentMarkers() is called, because that call builds the set
            // and would make every person look built.
            const bool wasBuilt = record->markersBuilt;
            if (wasBuilt)
                built.append(record->Xref());
            // Built or not, the set agrees with the counting.
            QCOMPARE(!record->AttachmentMarkers().multimedia.entries.isEmpty(), wasBuilt);
        }
        // The records are visited in the document's order, so the names are joined in the order
        // the row lists them.
        QCOMPARE(built.join(QLatin1Char(',')), withPictures);

        // A fresh document from the same text, with the sets of all records built before the page
        // is made. Its page must match the counted one character for character.
        auto prebuilt = RmTest::DocumentOfRecords(records);
        for (const CGedRec *record : prebuilt->Records())
            record->AttachmentMarkers();
        QCOMPARE(summary(*prebuilt), page);
    }

    // The home page counts the gallery's distinct picture files.
    void homePageCount()
    {
        CAttachments fixture;
        QVERIFY(fixture.Load());
        CMainMenuItem item(QStringLiteral("GALLERY"), QStringLiteral("Gallery"), true);
        item.otherItemSingular = QStringLiteral("photo");
        item.otherItemPlural = QStringLiteral("photos");
        fixture.document->BuildAllMultimediaLinks();
        const QStringList rows = RenderHomeCountItem(fixture.document.get(), item, fixture.document->Derived().gallery->Size());
        QCOMPARE(rows.size(), 1);
        // The angle brackets make the count the whole text between two tags, so 15 photos would
        // not pass for 5. The plural form is expected for a count of five.
        QVERIFY2(rows.first().contains(QLatin1String(">5 photos<")), qPrintable(rows.first()));
    }
};

RM_TEST(TestGalleryPages);
#include "tst_gallerypages.moc"
