// Every record of the built-in sample, of every shared file and of the
// malformed ones as field rows in both forms and as prose items, and every
// person's and family's key details and fact tables, with a marker set as
// the record page has one: well-formed markup, no stand-in left, and under
// the sanitizers no fault unseen.
#include "foundation/cmnhtmltable.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "render/records/gedfieldrowsupport.h"
#include "tests/render/recordrowstestsupport.h"
#include "tests/support/pagetext.h"
#include "tests/support/settingsedit.h"

#include <QDir>

using namespace RmTest;

// Renders whole records and checks that the joined result parses as markup. The data slot lists
// the files; the test slot loads one, then builds for each record the field rows in three forms,
// the tables of a person or family, and last the footnotes. All of these share one marker set per
// record, so the footnotes must come after everything that can add a mark. Failures are gathered
// across records and reported together.
class TestRecordContentCorpus : public QObject
{
    Q_OBJECT

private slots:
    void everyRecord_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("built-in sample") << QStringLiteral(":/rtm/inbuiltsample/kestrel.ged");
        QTest::newRow("recordcontent.ged") << dataPath(QStringLiteral("records/recordcontent.ged"));
        const QString shared = sharedPath(QStringLiteral("gedcom"));
        // Without the shared folder the test still runs, on the two rows added above.
        if (shared.isEmpty())
            return;
        for (const QString &folder : {shared, shared + QStringLiteral("/malformed")}) {
            for (const QFileInfo &file : QDir(folder).entryInfoList({"*.ged", "*.GED"}, QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(file.fileName())) << file.absoluteFilePath();
        }
    }

    void everyRecord()
    {
        QFETCH(QString, path);
        CGedDocument document;
        // Load returns a message on failure and an empty string on success. A file that is refused
        // is skipped rather than failed.
        if (!document.Load(path, 0, nullptr).isEmpty())
            QSKIP("the file does not load");
        // Set before any rendering, so that the LDS tables below are built with the setting on.
        EditSettings(document)->miscSettings.enableLdsSpecifics = true;
        // The header may be null, which is why the loop tests each pointer.
        QList<CGedRec *> records{document.Header()};
        for (CGedRec *record : document.Records())
            records.append(record);
        const quint32 footnotes =
            GedRefFlags::NoteFootnotes | GedRefFlags::CitationFootnotes | GedRefFlags::MultimediaFootnotes;
        const quint32 embedded =
            GedRefFlags::NoteEmbedded | GedRefFlags::CitationEmbedded | GedRefFlags::MultimediaEmbedded;
        QStringList failures;
        int checked = 0;
        for (const CGedRec *record : records) {
            if (!record)
                continue;
            // A new set for each record, so marks from one record can't turn up in the footnotes
            // of the next.
            CGedMarkerSet markers;
            CGedRenderContext context = MakeContext(&document, 0, footnotes, QString(), &markers);
            // One page of everything the record gives, read at once.
            QString html;
            const auto rows = [&](quint32 flags, quint32 refFlags) {
                // Works on a copy, so the flags and the pointer to the local class alternation
                // don't outlive this call in the shared context.
                CGedRenderContext form = context;
                form.flags = flags;
                CmnHtmlAlternatingClass classes(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"));
                form.rowClasses = &classes;
                CGedFieldRows result;
                record->BuildFieldRows(result, refFlags, form, CGedMarkerList());
                // Rows are only valid inside a table, and prose items become paragraphs, as the
                // parser sees them in context.
                html += CmnHtmlTableOfRows(result.tableRows, CmnHtmlAttributes());
                for (const QString &item : qAsConst(result.inlineItems))
                    html += CmnHtmlP(item);
            };
            rows(GedRenderFlags::DisplayTable, embedded);
            rows(GedRenderFlags::GedcomTable, 0);
            rows(GedRenderFlags::Narrative, embedded);
            if (const auto *individual = dynamic_cast<const CGedIndiRec *>(record)) {
                html += individual->RenderKeyDetails(embedded, context);
                html += individual->RenderEventsTable(0, context);
                html += individual->RenderAttributesTable(0, context);
                html += individual->RenderLdsOrdinancesTable(0, context);
                html += individual->RenderChronologyTable(0, context);
            } else if (const auto *family = dynamic_cast<const CGedFamRec *>(record)) {
                html += family->RenderKeyDetails(embedded, context);
                html += family->RenderEventsTable(0, context);
                html += family->RenderLdsSealingsTable(0, context);
                html += family->RenderChronologyTable(0, context);
            }
            // Comes before RenderFootnotes, so that attachments found through the marked items are
            // in the set when the footnotes are written.
            markers.CollectNestedAttachments(&document, 4, footnotes);
            html += markers.RenderFootnotes(&document, 4, footnotes);
            ++checked;
            const QString where = record->Xref() + QStringLiteral(": ");
            const PageText page(CmnHtmlDivEx(CmnHtmlAttributes(), html));
            if (!page.error.isEmpty())
                failures.append(where + page.error);
            // Text can parse well and still hold this marker, so it is searched for separately.
            // The message quotes 60 characters from where it starts.
            if (html.contains(QLatin1String("[[not built")))
                failures.append(where + html.mid(html.indexOf(QLatin1String("[[not built")), 60));
            // Tested after a whole record, which can add two messages, so the list ends with at
            // most 22.
            if (failures.size() > 20)
                break;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        // Guards against a pass without work, when the file loads but gives no record to check.
        QVERIFY(checked > 0);
    }
};

RM_TEST(TestRecordContentCorpus);
#include "tst_recordcontentcorpus.moc"
