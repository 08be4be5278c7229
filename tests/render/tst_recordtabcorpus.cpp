// The overview and the standard tabs of every record of the built-in sample,
// of every shared file and of the malformed ones, prepared as the record
// page prepares them (footnotes collected): well-formed markup, and none of
// these tabs left to a stand-in. Under the sanitizers no fault goes unseen.
#include "model/geddocument.h"
#include "model/gedheadrec.h"
#include "tests/render/recordrowstestsupport.h"
#include "tests/support/pagetext.h"
#include "tests/support/settingsedit.h"

#include <QDir>

using namespace RmTest;

// Data-driven: each row names one file, which is loaded into a document of its own, and every tab
// its records have is rendered. Problems are gathered as text and judged once at the end, so one
// bad tab does not hide those after it.
class TestRecordTabCorpus : public QObject
{
    Q_OBJECT

private slots:
    void everyRecord_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("built-in sample") << QStringLiteral(":/rtm/inbuiltsample/kestrel.ged");
        QTest::newRow("overview.ged") << dataPath(QStringLiteral("records/overview.ged"));
        const QString shared = sharedPath(QStringLiteral("gedcom"));
        // Without a shared folder the two rows above still stand, so the test has data either way.
        if (shared.isEmpty())
            return;
        // The listing does not descend into subfolders, so the malformed files need their folder
        // named here.
        for (const QString &folder : {shared, shared + QStringLiteral("/malformed")}) {
            for (const QFileInfo &file : QDir(folder).entryInfoList({"*.ged", "*.GED"}, QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(file.fileName())) << file.absoluteFilePath();
        }
    }

    void everyRecord()
    {
        QFETCH(QString, path);
        CGedDocument document;
        // Load returns a text that is empty on success. A file that is refused skips its row
        // instead of failing it, since only loaded records can be rendered.
        if (!document.Load(path, 0, nullptr).isEmpty())
            QSKIP("the file does not load");
        EditSettings(document)->recordTabs.flags = 8191;
        EditSettings(document)->miscSettings.enableLdsSpecifics = true;
        // The header goes in first, ahead of the document's records; a null entry is passed over
        // in the loop below.
        QList<CGedRec *> records{document.Header()};
        for (CGedRec *record : document.Records())
            records.append(record);
        const QStringList tabs{"overview",       "gallery",    "multimedialinks", "sourcecitations",
                               "notestructures", "gedcomtext", "gedcomfields",    "gedcomxrefs"};
        QStringList failures;
        int rendered = 0;
        for (CGedRec *record : records) {
            if (!record)
                continue;
            for (const QString &tab : tabs) {
                if (!record->HasTab(tab))
                    continue;
                // The page's preparation: a marker set with the document's
                // reference flags, and the footnote block's second pass.
                CGedMarkerSet markers;
                // Markers and context are made afresh for each tab, so footnotes collected for one
                // tab cannot carry over into the next.
                CGedRenderContext context;
                context.document = &document;
                quint32 recordFlags = 0;
                quint32 footnoteFlags = 0;
                QString headingMarks;
                const bool footnotes = CGedRec::TabHasFootnotes(tab);
                // Must run before rendering: it fills the flags that the render call and the
                // footnote pass below take. The second argument is true only for an overview that
                // has footnotes.
                record->PrepareRecordFootnotes(footnotes, footnotes && tab == QLatin1String("overview"), markers,
                                               context, &recordFlags, &footnoteFlags, &headingMarks);
                const QString html = tab == QLatin1String("overview")
                                         ? record->RenderOverview(recordFlags, context)
                                         : record->RenderStandardTab(recordFlags, context, tab);
                // Comes after the tab's own rendering, with the footnote flags in place of the
                // record's. The returned markup is not checked; the pass only has to run through.
                if (footnotes) {
                    markers.CollectNestedAttachments(&document, 4, footnoteFlags);
                    markers.RenderFootnotes(&document, 4, footnoteFlags);
                }
                ++rendered;
                const QString where = record->Xref() + QLatin1Char(' ') + tab + QStringLiteral(": ");
                const PageText page(html);
                if (!page.error.isEmpty())
                    failures.append(where + page.error);
                for (const char *builder : {"CGedRec::RenderOverview", "CGedRec::RenderStandardTab"}) {
                    if (html.contains(QStringLiteral("[[not built: %1]]").arg(QLatin1String(builder))))
                        failures.append(where + QLatin1String(builder));
                }
                if (failures.size() > 20)
                    break;
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        // Keeps a file from passing with no tab rendered, when the failure list would be empty
        // too.
        QVERIFY(rendered > 0);
    }
};

RM_TEST(TestRecordTabCorpus);
#include "tst_recordtabcorpus.moc"
