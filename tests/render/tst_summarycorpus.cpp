// The home page, every summary page (sorted several ways, every column on)
// and the gallery pages of every shared file (malformed ones too) and our
// fixtures: each renders under the sanitizers and reads as well-formed
// markup whose in-page jumps land.
#include "tests/render/indexpagesupport.h"

#include "model/gedgallery.h"
#include "model/gedrec.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagedispatch.h"

#include <QDir>

namespace {

// Fixtures come first, then the shared files of each folder in name order. Where sharedPath gives
// an empty string the test still has its five fixture rows.
QStringList corpusFiles()
{
    QStringList files;
    for (const QString &name : {QStringLiteral("family4gen.ged"), QStringLiteral("dates.ged"),
                                QStringLiteral("names_places.ged"), QStringLiteral("attachments.ged"),
                                QStringLiteral("pages/hostile.ged")})
        files << RmTest::dataPath(name);
    const QString folder = RmTest::sharedPath(QStringLiteral("gedcom"));
    if (!folder.isEmpty()) {
        // The empty name stands for the shared folder itself. A listing does not go down into
        // subfolders, so "malformed" has to be named, and a new subfolder would need its own entry
        // here.
        for (const QString &sub : {QString(), QStringLiteral("malformed")}) {
            const QDir dir(folder + QLatin1Char('/') + sub);
            for (const QFileInfo &info :
                 dir.entryInfoList({QStringLiteral("*.ged"), QStringLiteral("*.GED")}, QDir::Files, QDir::Name))
                files << info.filePath();
        }
    }
    return files;
}

// "" when the page reads and its jumps land, else what went wrong.
QString check(const QString &what, const QString &html)
{
    // Looked for before parsing, because a placeholder can itself be well-formed markup and would
    // then pass the other checks.
    if (html.contains(QLatin1String("[[not built")))
        return what + QStringLiteral(": a stand-in");
    QString error;
    const auto root = RmTest::ParseMarkup(html, &error);
    if (!root)
        return what + QStringLiteral(": ") + error;
    // Gathered once for all links of the page. The page a link names is not compared, so a
    // fragment on any link must be an id of this same page.
    const QSet<QString> ids = root->Ids();
    for (const RmTest::CMarkupNode *link : root->FindByTag(QStringLiteral("a"))) {
        const RmTest::CPageLink address = RmTest::LinkOf(link);
        if (!address.fragment.isEmpty() && !ids.contains(address.fragment))
            return what + QStringLiteral(": no anchor ") + address.fragment;
    }
    return QString();
}

} // namespace

class TestSummaryCorpus : public QObject
{
    Q_OBJECT
private slots:
    void everyFile_data()
    {
        QTest::addColumn<QString>("path");
        // The "%s" keeps a percent sign in a file name from being read as a format.
        for (const QString &file : corpusFiles())
            QTest::addRow("%s", qPrintable(QFileInfo(file).fileName())) << file;
    }
    void everyFile()
    {
        QFETCH(QString, path);
        // A new document for each row, so the tag set below does not carry over from one file to
        // the next.
        auto document = std::make_unique<CGedDocument>();
        RmTest::BindPageRequest(*document);
        QString warnings;
        const QString loadError = document->Load(path, 0, &warnings);
        // A file the loader refuses is skipped rather than failed, since the corpus holds
        // malformed files on purpose. Warnings are collected but not compared.
        if (!loadError.isEmpty())
            QSKIP(qPrintable(QStringLiteral("does not load: ") + loadError));
        // A tagged person, so the tagged-only pages have rows.
        for (CGedRec *record : document->Records()) {
            if (record->Type() == GedRecType::Indi) {
                record->SetTagged(true);
                break;
            }
        }

        // The parse fills the document's request, which is how page parameters reach the Html
        // calls. It therefore comes before the render, here and for the pages below.
        QVERIFY(ParsePagePath(*document, QStringLiteral("/index"), &document->Request()));
        QString failure = check(QStringLiteral("home"), document->HtmlHomePage());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // Every list once as the menu has it; the whole list also with every
        // column, sorted and reversed, tagged only, and past the columns.
        const QStringList parameterSets[] = {{}, {"col=2", "rev=1"}, {"col=1", "taggedonly=1"}, {"col=99"}};
        for (const CCmnStackElt *element : qAsConst(document->Settings().mainMenuItems.elements)) {
            const CMainMenuItem *factory = MainMenuItemOf(element);
            if (!factory || !factory->id.startsWith(QLatin1String("INDISUMMARY-")))
                continue;
            const bool everything = factory->id == QLatin1String("INDISUMMARY-ALL");
            // A copy, so that switching columns on leaves the menu's own item in the settings as
            // it was.
            CMainMenuItem item = *factory;
            if (everything) {
                CSummaryColumns &columns = item.summaryColumns;
                columns.colId = columns.colThumbnails = columns.colLink = columns.colDod = true;
                columns.colDom = columns.colPom = columns.colChildren = true;
                // Flipped rather than set, so the whole list is rendered with the form of name
                // columns that the menu's item does not use.
                columns.hasSplitNames = !columns.hasSplitNames;
            }
            for (const QStringList &set : parameterSets) {
                CmnHtmlAttributes params;
                for (const QString &pair : set)
                    params.append(qMakePair(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1)));
                QVERIFY(ParsePagePath(*document, QLatin1Char('/') + item.id + EncodePageParams(params), &document->Request()));
                failure = check(item.id + QLatin1Char(' ') + set.join(QLatin1Char(' ')), document->HtmlIndiSummary(item));
                QVERIFY2(failure.isEmpty(), qPrintable(failure));
                // Other lists stop after the first parameter set. That set has to stay the empty
                // one, or these lists would no longer be rendered as the menu has them.
                if (!everything)
                    break;
            }
        }

        QVERIFY(ParsePagePath(*document, QStringLiteral("/GALLERY"), &document->Request()));
        failure = check(QStringLiteral("gallery"), document->HtmlGallery(QStringLiteral("Gallery")));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const int items = document->Derived().gallery->Size();
        // At most five pages. With two items n runs from 0 to 3, with ten from 0 to 4; a gallery
        // of up to three items is thus also asked for a number past its end.
        for (int n = 0; n <= qMin(items + 1, 4); ++n) {
            QVERIFY(ParsePagePath(*document, QStringLiteral("/GALLERYITEM_bgalleryitem_%1_").arg(n), &document->Request()));
            for (const bool webExport : {false, true}) {
                // Switched on for one render and put back before the check, so the same request
                // serves both renders of the item.
                document->Request().webExport = RmTest::WebExportIf(webExport);
                failure = check(QStringLiteral("gallery item %1").arg(n), document->HtmlGalleryItem(QString()));
                document->Request().webExport = RmTest::WebExportIf(false);
                QVERIFY2(failure.isEmpty(), qPrintable(failure));
            }
        }
    }
};

RM_TEST(TestSummaryCorpus);
#include "tst_summarycorpus.moc"
