// Every structure of every shared file (the malformed ones too) and of the
// built-in sample renders in display words and as tag paths, with and
// without a marker set and with every reference flag, as well-formed
// markup; under the sanitizers no fault goes unseen.
#include "foundation/cmnhtmltable.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "model/gedchronitem.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsourrec.h"
#include "model/gedsubmrec.h"
#include "render/records/geddetailrows.h"
#include "render/records/gedfieldrowlists.h"
#include "render/records/gedfieldrowsupport.h"
#include "tests/render/recordrowstestsupport.h"
#include "tests/support/pagetext.h"

#include <QDir>

using namespace RmTest;

namespace {

// Renders the structures of each record through the list builders, in several combinations of
// render flags and with or without a marker set, and parses the HTML that results. The data slot
// names the files, and the test slot loads one and runs each pass over the header and all records.
// Two helpers pick the builders by the record's dynamic type: one gives field rows, the other the
// rows of the two-column form. Each record and pass gets its own marker set and row class
// alternation, so no state carries over between them.
struct CPass
{
    // Render flags for the context. The test also reads them itself, to decide whether to add the
    // detail rows and whether the output is HTML to parse.
    quint32 flags;
    // When false, the context gets a null marker pointer, so the builders must cope with having
    // nowhere to record a footnote.
    bool markers;
};

// Rows of every structure a record holds, in one context.
CGedFieldRows recordStructures(const CGedRec *record, const CGedRenderContext &context)
{
    // Collects the rows of the structure lists one after another. The casts form one chain, so at
    // most one branch runs, and a record of another type returns empty rows. A new list in a
    // record type has to be added to its branch here, or this test won't reach it.
    CGedFieldRows rows;
    if (const auto *individual = dynamic_cast<const CGedIndiRec *>(record)) {
        rows += BuildPersonalNameListRows(individual->names, context);
        rows += BuildIndividualEventListRows(individual->events, context);
        rows += BuildAttributeListRows(individual->attributes, context);
        rows += BuildLdsOrdinanceListRows(individual->ldsOrdinances, context);
        rows += BuildChildFamilyLinkListRows(individual->childFamilyLinks, context);
        rows += BuildSpouseFamilyLinkListRows(individual->spouseFamilyLinks, context);
        rows += BuildAssociationListRows(individual->associations, context);
        rows += BuildUserReferenceListRows(individual->userReferences, context);
        rows += BuildNoteListRows(individual->notes, context);
        rows += BuildSourceCitationListRows(individual->citations, context);
        rows += BuildMultimediaLinkListRows(individual->multimediaLinks, context);
        // The change date is optional and held by pointer, so it is tested before its value is
        // used.
        if (individual->changeDate)
            context.BuildChangeDateRows(rows, individual->changeDate->value, "Changed", "Changed");
        // The same events are rendered a second time as chronology items, with an empty title and
        // no marks, because those items have a BuildFieldRows of their own.
        for (const CGedIndiEventDetail &event : individual->events)
            rows += CGedIndiChronItem(&event, QString()).BuildFieldRows(context, CGedMarkerList());
        for (const CGedIndiAttribute &attribute : individual->attributes)
            rows += CGedIndiChronItem(&attribute, QString()).BuildFieldRows(context, CGedMarkerList());
    } else if (const auto *family = dynamic_cast<const CGedFamRec *>(record)) {
        rows += BuildFamilyEventListRows(family->events, context);
        rows += BuildLdsOrdinanceListRows(family->sealings, context);
        rows += BuildUserReferenceListRows(family->userReferences, context);
        rows += BuildNoteListRows(family->notes, context);
        rows += BuildSourceCitationListRows(family->citations, context);
        rows += BuildMultimediaLinkListRows(family->multimediaLinks, context);
        // Family events go through their own chronology item type, apart from the one for
        // individuals.
        for (const CGedFamEventDetail &event : family->events)
            rows += CGedFamChronItem(&event, QString()).BuildFieldRows(context, CGedMarkerList());
    } else if (const auto *note = dynamic_cast<const CGedNoteRec *>(record)) {
        rows += BuildSourceCitationListRows(note->citations, context);
        rows += BuildUserReferenceListRows(note->userReferences, context);
    } else if (const auto *object = dynamic_cast<const CGedObjeRec *>(record)) {
        rows += BuildMultimediaFileListRows(object->files, context);
        rows += BuildNoteListRows(object->notes, context);
        rows += BuildSourceCitationListRows(object->citations, context);
    } else if (const auto *repository = dynamic_cast<const CGedRepoRec *>(record)) {
        context.BuildAddressRows(rows, repository->address, "Address", "Address");
        rows += BuildNoteListRows(repository->notes, context);
    } else if (const auto *source = dynamic_cast<const CGedSourRec *>(record)) {
        rows += BuildSourceDataEventListRows(source->recordedEvents, context);
        rows += BuildRepositoryCitationListRows(source->repositoryCitations, context);
        rows += BuildNoteListRows(source->notes, context);
        rows += BuildMultimediaLinkListRows(source->multimediaLinks, context);
        // The notes on the source's data are optional too: a null pointer means there is no list,
        // which differs from an empty one.
        if (source->dataNotes)
            rows += BuildNoteListRows(*source->dataNotes, context);
    } else if (const auto *submitter = dynamic_cast<const CGedSubmRec *>(record)) {
        context.BuildAddressRows(rows, submitter->address, "Address", "Address");
        rows += BuildMultimediaLinkListRows(submitter->multimediaLinks, context);
        rows += BuildNoteListRows(submitter->notes, context);
    }
    return rows;
}

QStringList detailRows(const CGedRec *record, const CGedRenderContext &context)
{
    // Covers the Render functions, which return finished rows, beside the Build functions used
    // above. Only individuals, sources and multimedia objects have a branch; for other records the
    // list stays empty and adds nothing to the page.
    QStringList rows;
    if (const auto *individual = dynamic_cast<const CGedIndiRec *>(record)) {
        rows += RenderPersonalNameRows(individual->names, context, "Name").rows;
        rows += RenderNoteRows(individual->notes, context, "Note").rows;
        rows += RenderSourceCitationRows(individual->citations, context, "Citation").rows;
        rows += RenderMultimediaLinkRows(individual->multimediaLinks, context, "Multimedia").rows;
        rows += context.RenderAssociationRows(individual->associations, "Associate").rows;
        rows += context.RenderUserReferenceRows(individual->userReferences, "Ref").rows;
    } else if (const auto *source = dynamic_cast<const CGedSourRec *>(record)) {
        rows += context.RenderSourceDataEventRows(source->recordedEvents, "Events").rows;
        rows += context.RenderRepositoryCitationRows(source->repositoryCitations, "Repository").rows;
    } else if (const auto *object = dynamic_cast<const CGedObjeRec *>(record)) {
        rows += RenderMultimediaFileRows(object->files, context, "File").rows;
    }
    return rows;
}

} // namespace

class TestRecordCorpus : public QObject
{
    Q_OBJECT

private slots:
    void everyStructure_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("built-in sample") << QStringLiteral(":/rtm/inbuiltsample/kestrel.ged");
        // These fixtures are always in the run, whether or not the shared folder is found.
        for (const char *fixture : {"events.ged", "names.ged", "links.ged"})
            QTest::newRow(fixture) << dataPath(QStringLiteral("records/") + QLatin1String(fixture));
        const QString shared = sharedPath(QStringLiteral("gedcom"));
        // An empty path means that the shared files are not available, and the rows added so far
        // stand alone.
        if (shared.isEmpty())
            return;
        for (const QString &folder : {shared, shared + QStringLiteral("/malformed")}) {
            for (const QFileInfo &file : QDir(folder).entryInfoList({"*.ged", "*.GED"}, QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(file.fileName())) << file.absoluteFilePath();
        }
    }

    void everyStructure()
    {
        QFETCH(QString, path);
        CGedDocument document;
        // Done before Load, so the document is already bound while the file is read and rendered.
        RmTest::BindPageRequest(document);
        if (!document.Load(path, 0, nullptr).isEmpty())
            QSKIP("the file does not load");
        // Both the word and the tag form run with and without markers in HTML. The last pass is
        // the one whose output may be plain text, where only the number of rows matters.
        const CPass passes[] = {{kWordsHtml, true},
                                {kWordsHtml, false},
                                {kTagsHtml, false},
                                {kTagsHtml, true},
                                {GedRenderFlags::Narrative, true},
                                {0x18C, true},
                                {kWords, false}};
        // A copy of the list, so putting the header in front leaves the document's own records as
        // they were.
        QVector<CGedRec *> records = document.Records();
        if (document.Header())
            records.prepend(document.Header());
        int rowCount = 0;
        for (const CPass &pass : passes) {
            for (const CGedRec *record : qAsConst(records)) {
                // Declared inside the loop because the context points to it and to the alternation
                // below. Both must live until the rows of this record are built.
                CGedMarkerSet markers;
                CmnHtmlAlternatingClass alternation(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"));
                // The mask 0xFFF sets the lowest twelve reference flags at once, so footnote and
                // embedded forms are asked for together.
                CGedRenderContext context =
                    MakeContext(&document, pass.flags, 0xFFF, QString(), pass.markers ? &markers : nullptr);
                context.rowClasses = &alternation;
                const CGedFieldRows rows = recordStructures(record, context);
                // Table rows and inline items are joined because a pass fills one or the other
                // according to its flags, and the check below holds for both.
                QStringList html = rows.tableRows + rows.inlineItems;
                // The detail rows are made for the two-column form only, so the other passes leave
                // them out.
                if (pass.flags & GedRenderFlags::TwoColumn)
                    html += detailRows(record, context);
                // Lines are counted as well, so that a pass giving plain text instead of markup
                // still shows that it produced something.
                rowCount += html.size() + rows.lines.size();
                if (pass.flags & GedRenderFlags::Html) {
                    // All rows of a record are parsed as one string, so a tag left open in one row
                    // and closed in another, or never, is judged over the whole output.
                    const PageText page(html.join(QString()));
                    // Stops at the first bad record and names it by its xref, followed by the
                    // parser's message.
                    QVERIFY2(page.error.isEmpty(),
                             qPrintable(QStringLiteral("%1: %2").arg(record->Xref(), page.error)));
                }
            }
        }
        // A file with no more than one entry, such as a header alone, may give no rows at all.
        // With more entries, silence in every pass is a failure.
        QVERIFY(rowCount > 0 || records.size() <= 1);
    }
};

RM_TEST(TestRecordCorpus);
#include "tst_recordcorpus.moc"
