// Chart tabs and the standard tabs of the record pages.
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "foundation/cmnhtmltable.h"
#include "pages/gedfieldrows.h"
#include "pages/gedfootnotes.h"
#include "pages/gedpageaddress.h"
#include "pages/gedrawgedcom.h"
#include "pages/gedrendercontext.h"
#include "render/indexes/gedindexrender.h"
#include "render/records/gedhtmlcells.h"

QString CGedFamRec::RenderPedigreeTab(quint32 refFlags, CGedRenderContext context) const
{
    // The family's box lists its children: one line each, and room for two
    // lines more.
    CPedChartSettings settings = document->Settings().pedChartSettings;
    // Changes a copy, so the document's settings keep their height for other charts. Three
    // children give 3 * 1.2 + 2 = 5.6, and a family without children gives 2.
    settings.rootBoxGeometry.interior.setHeight(Children().size() * 1.2 + 2);
    return document->BuildPedigreeChart(refFlags, context, this, this, settings);
}

QString CGedIndiRec::RenderPedigreeTab(quint32 refFlags, CGedRenderContext context) const
{
    // The chart starts from this person and the primary parent family, which can be null and is
    // passed on as it is. The box size comes from the settings unchanged, unlike the family's tab.
    return document->BuildPedigreeChart(refFlags, context, this, PrimaryParentFamily(),
                                        document->Settings().pedChartSettings);
}

QString CGedFamRec::RenderFamilyChartTab(quint32 refFlags, CGedRenderContext context) const
{
    // Both person arguments are null because the chart belongs to the family itself, the only
    // entry in the list.
    return document->BuildFamilyChart(refFlags, context, nullptr, nullptr,
                                      QList<const CGedFamRec *>{this},
                                      document->Settings().familyChartSettings);
}

QString CGedIndiRec::RenderFamilyChartAsChild(quint32 refFlags, CGedRenderContext context) const
{
    const CGedFamRec *parents = PrimaryParentFamily();
    // Without a parent family there is nothing to draw, and the empty string tells the caller so.
    if (!parents)
        return QString();
    return document->BuildFamilyChart(refFlags, context, this, nullptr, QList<const CGedFamRec *>{parents},
                                      document->Settings().familyChartSettings);
}

// Draws the families this person is a spouse in, in the order of the links. With three families,
// combined makes one chart from a list of three; otherwise three charts of one family each are
// joined into one string.
QString CGedIndiRec::RenderFamilyChartsAsSpouse(quint32 refFlags, CGedRenderContext context, bool combined) const
{
    QList<const CGedFamRec *> families;
    for (const CGedSpouseFamilyEntry &entry : SpouseFamilyLinks())
        families.append(entry.first);
    // This path calls the chart builder even when the list is empty, whereas the loop below then
    // returns an empty string.
    if (combined)
        return document->BuildFamilyChart(refFlags, context, this, this, families,
                                          document->Settings().familyChartSettings);
    QString charts;
    for (const CGedFamRec *family : families) {
        charts += document->BuildFamilyChart(refFlags, context, this, this, QList<const CGedFamRec *>{family},
                                             document->Settings().familyChartSettings);
    }
    return charts;
}

QString CGedFamRec::BuildDescendantChartTab(quint32 refFlags, CGedRenderContext context) const
{
    // The husband is the root when there is one, with the wife, who may be null, passed beside
    // him. The wife becomes the root only if there is no husband, and a family with neither gives
    // an empty string.
    if (const CGedIndiRec *root = Husband())
        return document->BuildDescendantChart(refFlags, context, root, Wife(), document->Settings().descChartSettings);
    if (const CGedIndiRec *root = Wife())
        return document->BuildDescendantChart(refFlags, context, root, nullptr, document->Settings().descChartSettings);
    return QString();
}

QString CGedIndiRec::BuildDescendantChartTab(quint32 refFlags, CGedRenderContext context) const
{
    // A person's chart is rooted in that person alone; no partner is passed, unlike the family's
    // version.
    return document->BuildDescendantChart(refFlags, context, this, nullptr, document->Settings().descChartSettings);
}

namespace {

// One of the three attachment tabs: the record's own attachments of that
// kind as a footnote block, the kind listed as a table with the places it
// is attached to.
QString renderAttachmentTab(const CGedRec *record, const QString &tabId)
{
    CGedDocument *document = record->document;
    // A copy: the record's own set stays as the page's footnotes and the
    // other tabs need it.
    CGedMarkerSet set = record->AttachmentMarkers();
    quint32 options = GedFootnoteOptions::Html | GedFootnoteOptions::AttachedTo;
    QString id;
    // The last branch takes every id that is not one of the two named, so the caller must pass
    // only the three attachment ids.
    if (tabId == QLatin1String("sourcecitations")) {
        id = QStringLiteral("i-rd-citations");
        options |= GedFootnoteOptions::CitationsTable;
        // The other kinds are emptied before nested attachments are collected, so that collection
        // starts from the chosen kind alone. Clearing them afterwards would also throw away what
        // was found below it.
        set.multimedia.Clear();
        set.notes.Clear();
    } else if (tabId == QLatin1String("notestructures")) {
        id = QStringLiteral("i-rd-notes");
        options |= GedFootnoteOptions::NotesTable;
        set.citations.Clear();
        set.multimedia.Clear();
    } else {
        id = QStringLiteral("i-rd-multimedia");
        options |= GedFootnoteOptions::MultimediaTable;
        set.citations.Clear();
        set.notes.Clear();
    }
    // Collecting and rendering must use the same flags, so that the footnotes are written for the
    // same nesting they were gathered with.
    const quint32 nestedFlags = document->FootnoteLevelRefFlags();
    set.CollectNestedAttachments(document, options, nestedFlags);
    return CmnHtmlDivEx({{QStringLiteral("id"), id}}, set.RenderFootnotes(document, options, nestedFlags));
}

QString renderTextTab(const CGedRec *record)
{
    CGedDocument *document = record->document;
    QString body = CmnHtmlP(CmnHtmlEscapeCString("This shows the text of this entry within the GEDCOM file (with "
                                                 "any input character set conversions already applied)."));
    // The header has no id and so no anchor on the whole-file page.
    if (!record->Xref().isEmpty()) {
        CmnHtmlAttributes params;
        // The anchor the whole-file page writes for the id, which is the id
        // itself unless the id could not stand as an anchor.
        SetPageFragment(params, RawGedcomAnchorId(record->Xref()));
        // The remark about speed is joined on after the link, so it stays outside the clickable
        // text.
        const QString link =
            document->HtmlPageParamsLink(QStringLiteral("GEDCOMTEXT"), params,
                                         CmnHtmlEscapeCString("Show Record Within Entire GEDCOM Text"))
            + QLatin1Char(' ') + CmnHtmlEscapeCString("(may be slow)");
        body += CmnHtmlDivEx({{QStringLiteral("class"), QStringLiteral("c-jb")}},
                             CmnHtmlP(CmnHtmlMiddotList({link})));
    }
    // The options are passed by address and must live until the rendering call returns.
    RawGedcomOptions options;
    options.linkPointers = true;
    options.showReferences = true;
    body += CmnHtmlPre(RenderRecordRawGedcom(record, document, &options));
    return CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-rd-text")}}, body);
}

QString renderFieldsTab(const CGedRec *record, quint32 refFlags, const CGedRenderContext &context)
{
    // A copy, so that the tab can set its own flags, path and row classes without touching the
    // caller's context.
    CGedRenderContext fields = context;
    // Assigned, not added to the caller's flags, so a restriction such as PictureOnly does not
    // carry over into this tab.
    fields.flags = GedRenderFlags::Html | GedRenderFlags::Labelled | GedRenderFlags::TwoColumn
                   | GedRenderFlags::GedcomTags;
    // The whole record is on display: no footnote marks.
    fields.markers = nullptr;
    // The path starts at the record's own tag, so the rows are built as parts of that record. A
    // record without a node starts with an empty path.
    fields.path = record->node ? record->node->Tag() : QString();
    // Shared: every row alternates, also within one structure.
    CmnHtmlAlternatingClass rowClasses(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), true);
    // The context holds only a pointer to this local object, so all rows must be built before the
    // function returns.
    fields.rowClasses = &rowClasses;
    QStringList rows{HtmlHeaderCells2(CmnHtmlEscapeCString("Field"), CmnHtmlEscapeCString("Value"))};
    CGedFieldRows fieldRows;
    record->BuildFieldRows(fieldRows, refFlags, fields, CGedMarkerList());
    // The header row is already in the list, so the record's rows follow it in a single table.
    rows += fieldRows.tableRows;
    return CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-rd-fields")}},
                        CmnHtmlTableOfRows(rows, {{QStringLiteral("class"), QStringLiteral("c-rd-table")}}));
}

QString renderLinksTab(const CGedRec *record)
{
    QString result = CmnHtmlP(CmnHtmlEscapeCString("Other records within the GEDCOM file that link to this record."));
    const CGedReferenceList &links = record->document->CrossReferences();
    // A null group means that no entry is stored under this record's id. It ends as an empty label
    // list, so one test below covers both cases.
    const QList<int> *group = links.FindByKey(record->Xref());
    // Every place a link is met at has a label (the linking record at
    // least), so a group gives rows; an empty table would be no table.
    const CGedPath labels = group ? links.AttachedToLabels(*group, false) : CGedPath();
    if (labels.isEmpty())
        return result + CmnHtmlP(CmnHtmlEscapeCString("None found."));
    CmnHtmlAlternatingClass rowClasses(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"));
    QStringList rows;
    for (int i = 0; i < labels.size(); ++i) {
        // Taken once per row and used for both cells, so the number and its label share a class.
        // Calling Next for each cell would alternate within the row.
        const CmnHtmlAttributes rowClass = rowClasses.Next();
        // The index starts at 0 but the numbers shown start at 1: the first row reads "1.".
        rows.append(CmnHtmlTdEx(rowClass, CmnHtmlEscape(QString::number(i + 1) + QLatin1Char('.')))
                    + CmnHtmlTdEx(rowClass, HtmlAttachedToLabel(labels.at(i))));
    }
    return result
           + CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-rd-xrefs")}},
                          CmnHtmlTableOfRows(rows, {{QStringLiteral("class"), QStringLiteral("c-rd-table")}}));
}

} // namespace

// Picks the tab by its id and returns an empty string for an id it does not know. Only the fields
// tab uses refFlags and context; the others work from the record and its document.
QString CGedRec::RenderStandardTab(quint32 refFlags, CGedRenderContext context, const QString &tabId) const
{
    if (tabId == QLatin1String("gallery")) {
        return CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-gallery")}},
                            RenderGalleryGrid(Gallery().Items(), document));
    }
    // These ids must stay in step with the tests in renderAttachmentTab: an id added here alone
    // would be shown there as multimedia.
    if (tabId == QLatin1String("multimedialinks") || tabId == QLatin1String("sourcecitations")
        || tabId == QLatin1String("notestructures"))
        return renderAttachmentTab(this, tabId);
    if (tabId == QLatin1String("gedcomtext"))
        return renderTextTab(this);
    if (tabId == QLatin1String("gedcomfields"))
        return renderFieldsTab(this, refFlags, context);
    if (tabId == QLatin1String("gedcomxrefs"))
        return renderLinksTab(this);
    return QString();
}
