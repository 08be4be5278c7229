// Galleries: one item per picture file whatever the path's letter case and
// separators, the places that show it, numbers and captions; a record's own
// gallery; first thumbnails; thumbnails that lead to their gallery item.
#include "model/geddocument.h"
#include "model/gedgallery.h"
#include "model/gedindirec.h"
#include "model/gedobjerec.h"
#include "pages/gedgallerymodel.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/pagesupport.h"
#include "tests/support/testsupport.h"

namespace {

// Each item as "path: labels*count, ..." and its number.
QString ItemsOf(const CGedGallery &gallery)
{
    QStringList shown;
    for (const CGedGalleryItem &item : gallery.Items()) {
        QStringList links;
        for (const CGedPathElement &link : item.links)
            links << link.label + QLatin1Char('*') + QString::number(link.count);
        shown << QStringLiteral("%1 #%2: %3").arg(item.path).arg(item.number).arg(links.join(QStringLiteral(", ")));
    }
    return shown.join(QStringLiteral("; "));
}

// The document gallery of a file's records, as the multimedia collection
// builds it.
const CGedGallery &DocumentGallery(CGedDocument &document)
{
    document.BuildAllMultimediaLinks();
    return *document.Derived().gallery;
}

} // namespace

class TestGalleryModel : public QObject
{
    Q_OBJECT

private slots:
    void documentGallery_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("items");
        // Record titles label the places: "?" stands for an individual
        // without a name in style 1.
        QTest::newRow("one file, two spellings")
            << "0 @I1@ INDI;1 NAME A /B/;1 OBJE;2 FILE C:\\Photos\\a.JPG;1 BIRT;2 OBJE;3 FILE c:/photos/A.jpg"
            << "C:/PHOTOS/A.JPG #0: B, A*1, B, A,Birth*1";
        QTest::newRow("a sound file is left out")
            << "0 @I1@ INDI;1 OBJE;2 FILE voice.wav;2 FORM wav;1 OBJE;2 FILE song.mp3" << "";
        QTest::newRow("no FORM, a picture by its name") << "0 @I1@ INDI;1 OBJE;2 FILE scan.PnG" << "SCAN.PNG #0: ?*1";
        QTest::newRow("FORM decides over the name") << "0 @I1@ INDI;1 OBJE;2 FILE scan.txt;2 FORM jpeg"
                                                     << "SCAN.TXT #0: ?*1";
        QTest::newRow("a file without path") << "0 @I1@ INDI;1 OBJE;2 TITL nothing" << "";
        QTest::newRow("a missing record") << "0 @I1@ INDI;1 OBJE @M9@" << "";
        QTest::newRow("a record outside the mask") << "0 @I1@ INDI;1 OBJE @N1@;0 @N1@ NOTE n" << "";
        QTest::newRow("the files of a linked record")
            << "0 @I1@ INDI;1 OBJE @M1@;0 @I2@ INDI;1 OBJE @M1@;0 @M1@ OBJE;1 FILE x.gif;1 FILE y.tif"
            << "X.GIF #0: ?*2; Y.TIF #1: ?*2";
    }
    void documentGallery()
    {
        QFETCH(QString, records);
        QFETCH(QString, items);
        auto document = RmTest::DocumentOfLines(records);
        QCOMPARE(ItemsOf(DocumentGallery(*document)), items);
    }

    // An item keeps the details of the first link that showed the file and
    // takes only what it lacks from later ones.
    void mergeTakesWhatIsMissing()
    {
        auto document = RmTest::DocumentOfLines(
            "0 @I1@ INDI;1 OBJE;2 FILE a.jpg;1 OBJE;2 FILE A.JPG;2 FORM jpg;2 TITL Title;1 OBJE;2 FILE a.jpg;2 TITL Other");
        const CGedGalleryItem &item = DocumentGallery(*document).Items().first();
        QCOMPARE(*item.file->file, QStringLiteral("a.jpg"));
        QVERIFY(!item.file->format);
        QCOMPARE(*item.file->title, QStringLiteral("Title"));
        QCOMPARE(item.links.size(), 3);
        QCOMPARE(item.caption, QStringLiteral("<a href='myp://myp/REC_bid_I1_'>Unnamed Person</a> (3)"));
    }

    void findItem_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("number");
        QTest::newRow("as written") << "photos\\b.jpg" << 1;
        QTest::newRow("other case and separator") << "PHOTOS/B.JPG" << 1;
        QTest::newRow("unknown") << "photos/c.jpg" << -1;
        QTest::newRow("empty path") << "" << -1;
    }
    void findItem()
    {
        QFETCH(QString, path);
        QFETCH(int, number);
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 OBJE;2 FILE a.jpg;1 OBJE;2 FILE photos\\b.jpg");
        CGedGallery gallery = DocumentGallery(*document);
        // An item without a path is never found, not even by an empty one.
        gallery.Items().append(CGedGalleryItem());
        for (const CGedGalleryItem *item : {FindGalleryItem(gallery.Items(), path), FindGalleryItem(gallery, path)})
            QCOMPARE(item ? item->number : -1, number);
    }

    // Copies share until one changes; the change stays in that copy.
    void copiesShareUntilChanged()
    {
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 OBJE;2 FILE a.jpg;1 OBJE;2 FILE b.jpg");
        const CGedGallery original = DocumentGallery(*document);
        CGedGallery copy = original;
        const CGedIndiRec *person = RmTest::Indi(*document, "I1");
        CGedPath extra;
        AppendPathElement(extra, QStringLiteral("Extra"));
        copy.Add(extra, person->multimediaLinks.at(0).files);
        QCOMPARE(copy.Items().first().links.size(), 2);
        QCOMPARE(original.Items().first().links.size(), 1);
        copy.Clear();
        QVERIFY(copy.IsEmpty());
        QCOMPARE(original.Size(), 2);
        QCOMPARE(original.IndexOf(QStringLiteral("B.JPG")), 1);
    }

    // A record's own gallery: its own multimedia links, labelled by where
    // they sit in the record, built once until the reset.
    void recordGallery()
    {
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 OBJE @M1@;1 BIRT;2 OBJE;3 FILE b.jpg;"
                                                "0 @M1@ OBJE;1 FILE a.jpg");
        CGedIndiRec *person = RmTest::Indi(*document, "I1");
        const CGedGallery &gallery = person->Gallery();
        QCOMPARE(ItemsOf(gallery), QStringLiteral("A.JPG #0: ; B.JPG #1: Birth*1"));
        QCOMPARE(gallery.Items().at(1).caption, QStringLiteral("Birth"));
        person->gallery.Items().clear();
        QVERIFY(person->Gallery().IsEmpty());
        document->ResetDerivedData();
        QCOMPARE(person->Gallery().Size(), 2);
    }

    void firstThumbnails()
    {
        auto document = RmTest::DocumentOfLines(
            "0 @I1@ INDI;1 OBJE @M9@;1 OBJE @M1@;1 OBJE;2 FILE c.jpg;0 @I2@ INDI;1 OBJE @N1@;1 OBJE @M2@;"
            "0 @I3@ INDI;1 OBJE;2 FILE voice.wav;0 @M1@ OBJE;1 FILE photos\\a.jpg;2 FORM jpg;2 TITL Ann;"
            "0 @M2@ OBJE;0 @N1@ NOTE n");
        CGedIndiRec *first = RmTest::Indi(*document, "I1");
        // The missing record gives nothing; the next link's record decides.
        const QString thumbnail = first->RenderFirstThumbnail(QStringLiteral("5em"));
        QVERIFY2(thumbnail.contains(QLatin1String("<img class='c-imgthumb' style='width: 5em;' src='thumb://200/"))
                     && thumbnail.contains(QLatin1String("/photos/a.jpg' alt='Ann'/>")),
                 qPrintable(thumbnail));
        QVERIFY(!FirstThumbnailOfLinks(first->multimediaLinks, document.get(), 100).isEmpty());
        QCOMPARE(first->multimediaLinks.at(0).FirstThumbnail(document.get(), 100), QString());
        // A record of another type, or one without files: nothing at all.
        CGedIndiRec *second = RmTest::Indi(*document, "I2");
        QCOMPARE(second->RenderFirstThumbnail(QString()), QString());
        QCOMPARE(FirstThumbnailOfLinks(second->multimediaLinks, document.get(), 100), QString());
        QCOMPARE(document->FindRecord(QStringLiteral("M2"), 0)->RenderFirstThumbnail(100), QString());
        QCOMPARE(document->FindRecord(QStringLiteral("N1"), 0)->RenderFirstThumbnail(100), QString());
        // A file that is no picture still decides, and says so.
        QCOMPARE(RmTest::Indi(*document, "I3")->RenderFirstThumbnail(QString()),
                 QStringLiteral("(unknown image type)"));
    }

    // A thumbnail leads to its gallery item, numbered from 1; a file not in
    // the gallery, or a self-contained exported page, has no link.
    void thumbnailLinks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("selfContained");
        QTest::addColumn<QString>("link");
        QTest::newRow("second item") << "B.jpg" << false << "myp://myp/GALLERYITEM_bgalleryitem_2_";
        QTest::newRow("written another way") << "photos\\..\\a.jpg" << false << "";
        QTest::newRow("first item") << "a.jpg" << false << "myp://myp/GALLERYITEM_bgalleryitem_1_";
        QTest::newRow("self-contained page") << "a.jpg" << true << "";
    }
    void thumbnailLinks()
    {
        QFETCH(QString, path);
        QFETCH(bool, selfContained);
        QFETCH(QString, link);
        auto document = RmTest::DocumentOfLines("0 @I1@ INDI;1 OBJE;2 FILE a.jpg;1 OBJE;2 FILE b.jpg");
        document->Request().selfContainedReport = selfContained;
        const QString html = document->RenderThumbnail(100, path, QString(), QString(), QString());
        QCOMPARE(RmTest::InProgramLinks(html).value(0), link);
        QVERIFY(html.contains(QLatin1String("<img class='c-imgthumb'")));
    }
};

RM_TEST(TestGalleryModel);
#include "tst_gallerymodel.moc"
