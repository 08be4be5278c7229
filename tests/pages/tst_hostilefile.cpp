// Ids, file names and titles that hold quotes, "#", "%", blanks and markup
// never add an attribute or an element to a page, and every address built
// from them leads back to what it was built from.
#include "tests/support/testsupport.h"

#include "gedcom/gedmultimedia.h"
#include "model/geddocument.h"
#include "model/gedindirec.h"
#include "model/gedmodelhelpers.h"
#include "model/gedsourrec.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagelinks.h"
#include "tests/support/pagesupport.h"

#include <QSet>
#include <QUrl>

namespace {

struct CPicture
{
    QString file;
    QString format;
    QString title;
};

QList<CPicture> PicturesOf(const CGedIndiRec &person)
{
    QList<CPicture> pictures;
    for (const CGedMultimediaLink &link : person.multimediaLinks) {
        for (const CGedMultimediaFile &file : link.files) {
            pictures.append({file.file ? *file.file : QString(), file.format ? *file.format : QString(),
                             file.title ? *file.title : QString()});
        }
    }
    return pictures;
}

} // namespace

class TestHostileFile : public QObject
{
    Q_OBJECT
private slots:
    void init() { document = RmTest::LoadPageFixture(QStringLiteral("hostile.ged")); }
    void cleanup() { document.reset(); }

    void fixtureHoldsWhatItShould()
    {
        QVERIFY(document);
        for (const char *id : {"I'1", "I#1", "I%41", "S1"})
            QVERIFY2(document->FindRecord(QString::fromLatin1(id), 0), id);
        QCOMPARE(PicturesOf(*indi("I'1")).value(0).file, QStringLiteral("a' onerror='x.jpg"));
        QCOMPARE(PicturesOf(*indi("I#1")).value(0).file, QStringLiteral("Photo #2.jpg"));
        QCOMPARE(PicturesOf(*indi("I%41")).value(0).file, QStringLiteral("C:\\photos\\a.jpg"));
    }

    void noMarkupFromTheFile_data()
    {
        QTest::addColumn<bool>("exportMode");
        QTest::newRow("screen") << false;
        QTest::newRow("web export") << true;
    }
    void noMarkupFromTheFile()
    {
        QFETCH(bool, exportMode);
        QVERIFY(document);
        document->webExport = exportMode;
        QString page;
        int thumbnails = 0;
        for (CGedRec *record : document->Records()) {
            // The title is plain text: the caller escapes element content,
            // the builders escape attribute values.
            QString title = record->Xref();
            if (const auto *source = dynamic_cast<const CGedSourRec *>(record))
                title = source->JoinedTitle();
            const CmnHtmlAttributes params = MakePageParams2(QStringLiteral("id"), record->Xref(),
                                                             QStringLiteral("frag"), record->Xref());
            page += document->HtmlPageParamsLink(QStringLiteral("REC"), params, CmnHtmlEscape(title));
            page += document->HtmlPageParamsAnchor({{"title", title}}, QStringLiteral("REC"), params,
                                                   CmnHtmlEscape(title));
            const auto *person = dynamic_cast<const CGedIndiRec *>(record);
            if (!person)
                continue;
            for (const CPicture &picture : PicturesOf(*person)) {
                for (int extent : {0, 100}) {
                    page += document->RenderThumbnail(extent, picture.file, picture.format, picture.title,
                                                      QStringLiteral("10em"));
                    ++thumbnails;
                    page += document->RenderThumbnailImage(extent, picture.file, picture.format, picture.title,
                                                           {{"title", picture.title}});
                }
            }
        }
        page += document->HtmlWithTaggedIcon(QStringLiteral("x"));

        QStringList elements;
        QStringList attributes;
        const QString error = RmTest::ReadMarkup(page, &elements, &attributes);
        QVERIFY2(error.isEmpty(), qPrintable(error + QStringLiteral("\n") + page));
        const QSet<QString> knownElements{"a", "img"};
        const QSet<QString> knownAttributes{"href", "src", "alt", "title", "class", "style", "width", "height", "border"};
        QVERIFY2(QSet<QString>(elements.begin(), elements.end()).subtract(knownElements).isEmpty(),
                 qPrintable(elements.join(' ')));
        QVERIFY2(QSet<QString>(attributes.begin(), attributes.end()).subtract(knownAttributes).isEmpty(),
                 qPrintable(attributes.join(' ')));
        // Each thumbnail leads to its picture's gallery item.
        QCOMPARE(elements.count(QStringLiteral("a")), 2 * document->Records().size() + thumbnails);
        QCOMPARE(elements.count(QStringLiteral("img")), 3 * 4 + 1);
    }

    // Every record link leads to its record, with its fragment.
    void linksLeadBack()
    {
        QVERIFY(document);
        for (CGedRec *record : document->Records()) {
            CmnHtmlAttributes params = MakePageParams(QStringLiteral("id"), record->Xref());
            SetPageFragment(params, record->Xref());
            const QString link = document->HtmlPageParamsLink(QStringLiteral("REC"), params, QStringLiteral("x"));
            const QStringList addresses = RmTest::InProgramLinks(link);
            QCOMPARE(addresses.size(), 1);
            QCOMPARE(QUrl(addresses.first()).fragment(QUrl::FullyDecoded), record->Xref());
            QVERIFY(document->ParsePagePath(RmTest::ReplyPathOf(addresses.first())));
            QCOMPARE(document->currentRecord, record);
        }
    }

    // Every thumbnail's address, read as the thumbnail reply reads it, gives
    // the file the document resolves from the FILE value.
    void thumbnailsLeadBack()
    {
        QVERIFY(document);
        int checked = 0;
        for (CGedRec *record : document->Records()) {
            const auto *person = dynamic_cast<const CGedIndiRec *>(record);
            if (!person)
                continue;
            for (const CPicture &picture : PicturesOf(*person)) {
                const QString html = document->RenderThumbnail(100, picture.file, picture.format, QString(), QString());
                const QStringList sources = RmTest::AttributeValues(html, QStringLiteral("src"));
                QCOMPARE(sources.size(), 1);
                int extent = 0;
                QString path;
                QVERIFY(ReadThumbnailUrl(QUrl(sources.first()), &extent, &path));
                QCOMPARE(extent, 100);
                QCOMPARE(path, document->ResolveMediaPath(picture.file));
                QVERIFY(!path.contains(QLatin1Char('\\')));
                ++checked;
            }
        }
        QCOMPARE(checked, 3);
    }

private:
    const CGedIndiRec *indi(const char *id) const
    {
        return dynamic_cast<const CGedIndiRec *>(document->FindRecord(QString::fromLatin1(id), 0));
    }

    std::unique_ptr<CGedDocument> document;
};

RM_TEST(TestHostileFile);
#include "tst_hostilefile.moc"
