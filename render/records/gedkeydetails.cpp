// The key details tables of individuals and families: the compact summary
// that opens their Overview and every person's report section, floated left
// so the narrative and the photos flow beside it.
#include "foundation/cmntext.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedname.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedsubmrec.h"
#include "pages/gedattachmentwalk.h"
#include "render/records/gedrecordtable.h"

namespace {

constexpr int kCalendar = CCmnDate::Gregorian;

// A record's reference: its title linked to its page.
QString referenceOf(const CGedRec *record)
{
    return record ? record->RenderReference(0, 1, QString(), QString(), CmnHtmlAttributes(), CmnHtmlAttributes())
                  : QString();
}

// A family's short reference that follows the partner or the parents.
QString familyLinkOf(const CGedFamRec *family)
{
    return family ? family->RenderReference(4, 0xA, QString(), QString(), CmnHtmlAttributes(), CmnHtmlAttributes())
                  : QString();
}

// Puts a blank only between two pieces that both hold text: "1900," and "Leeds" give "1900,
// Leeds", and an empty piece leaves no trailing blank.
void appendAfterBlank(QString &value, const QString &piece)
{
    if (piece.isEmpty())
        return;
    if (!value.isEmpty())
        value += QLatin1Char(' ');
    value += piece;
}

// Adds to the record table what only the key details need: footnote marks placed right behind a
// fact, its embedded details as a line of prose below it, and the floated box around the finished
// table. The two RenderKeyDetails methods fill one instance row by row and end with
// KeyDetailsHtml.
class CKeyDetails : public CRecordTable
{
public:
    CKeyDetails(const CGedRenderContext &caller, quint32 recordFlags)
        : CRecordTable(caller, recordFlags), callerRefFlags(caller.refFlags)
    {
    }

    // Numbered rows: "Child #1", "Child #2" ..., or "Child" alone.
    template <class Record>
    void Numbered(const char *word, const QList<Record *> &records)
    {
        // The label gets the zero-based index and the full count, so a null record still uses up
        // its number; its reference is then empty.
        for (int i = 0; i < records.size(); ++i)
            Simple(CmnNumberedLabel(QLatin1String(word), records.size(), i), referenceOf(records.at(i)));
    }
    // A one-line value as written in the file.
    void Value(const char *label, const TGedOwnedPtr<CGedValue> &field) { OneLine(label, field); }

    // The footnote marks of one fact, its attachments collected under path;
    // nothing without a marker set.
    template <class Fact>
    QString FactMarks(const Fact &fact, const CGedPath &path) const
    {
        if (!ctx.markers)
            return QString();
        // Collecting has to come before building: the marker list covers what was collected since
        // the last build. Anything collected earlier and not yet built would end up in this fact's
        // marks.
        fact.CollectAttachments(ctx.document, path, *ctx.markers, callerRefFlags);
        return CGedFootnoteMarks::ToHtml(ctx.markers->BuildMarkerList(ctx.document));
    }
    CGedPath PathWith(const QString &element) const { return ExtendPath(ctx.pathElements, element); }

    // The structure's embedded details as one line of prose below the value.
    template <class Structure>
    void AppendDetailLine(QString &value, const Structure &structure, const QString &text) const
    {
        CGedRenderContext details = ctx.Descend(text, text);
        // Narrative (0x10204) contains the AttachmentsOnly bit 0x200, so the structure's own rows,
        // such as an event's date and place, are not repeated below the value that already shows
        // them. The mark list is empty because FactMarks has already written the marks into the
        // value.
        details.flags = GedRenderFlags::Narrative;
        const QString line = structure.BuildFieldRows(details, CGedMarkerList()).JoinInline(
            QStringLiteral(" "), QStringLiteral(" "));
        // Leaving before the break is added keeps a fact without details from ending in an empty
        // line.
        if (line.isEmpty())
            return;
        if (!value.isEmpty())
            value += CmnHtmlBr();
        value += line;
    }

    // The record's own attachments the flags embed, multimedia first.
    template <class Record>
    void Attachments(const Record &record)
    {
        Multimedia(record.multimediaLinks);
        Notes(record.notes);
        Citations(record.citations);
    }

    QString KeyDetailsHtml() const
    {
        return CmnHtmlDivEx({{QStringLiteral("class"), QStringLiteral("c-rd-keydetails")},
                             {QStringLiteral("style"),
                              QStringLiteral("float: left; margin-right: 2em; margin-bottom: 2em;")}},
                            Table());
    }

    // The reference flags of the caller's context, kept apart from the recordFlags that go to the
    // base class. FactMarks collects by these.
    const quint32 callerRefFlags;
};

// The partner of individual in family: the wife of a husband, the husband
// of a wife, else none.
const CGedIndiRec *spouseIn(const CGedFamRec *family, const CGedIndiRec *individual)
{
    // Compares record pointers, the husband first. The result is null for a null family, for an
    // individual who is neither partner and for a family whose other partner is missing;
    // spouseText turns each of these into "Spouse Unknown".
    if (!family)
        return nullptr;
    if (family->Husband() == individual)
        return family->Wife();
    if (family->Wife() == individual)
        return family->Husband();
    return nullptr;
}

QString spouseText(const CGedIndiRec *spouse)
{
    return spouse ? referenceOf(spouse) : CmnHtmlEscapeCString("Spouse Unknown");
}

} // namespace

QString CGedIndiRec::RenderKeyDetails(quint32 refFlags, CGedRenderContext context) const
{
    CKeyDetails table(context, refFlags);
    const CMiscStyles &styles = document->Settings().miscStyles;

    if (!names.isEmpty())
        table.List(RenderPersonalNameRows(names, table.ctx.Descend(QString(), QStringLiteral("Name")),
                                          QStringLiteral("Name")));

    ComputeSex();
    // This row comes even when the sex is not known: if neither test holds, it reads "Unknown".
    table.Simple(QStringLiteral("Sex"), CmnHtmlEscapeCString(IsMale() ? "Male" : IsFemale() ? "Female" : "Unknown"));

    // Birth and death: the date, what dates it when that is not the event
    // itself, the place, each event's marks and details once.
    const auto lifeEvent = [&](const char *label, const char *rowTag, bool start) {
        const QString tag = QLatin1String(rowTag);
        const CGedEventDetail *dateEvent = nullptr;
        const CGedEventDetail *placeEvent = nullptr;
        const CGedDateValue date = start ? LifeStartDate(false, &dateEvent) : LifeEndDate(false, &dateEvent);
        const QString place = start ? LifeStartPlace(styles.placeNameCaseConversion, false, &placeEvent)
                                    : LifeEndPlace(styles.placeNameCaseConversion, false, &placeEvent);
        const auto titleOf = [&](const CGedEventDetail *event) { return GedEventTitle(document, event->tag); };
        // Gives an event without a title a usable element for its marker path; the text of the row
        // does not use this word.
        const auto pathTitle = [](const QString &title) {
            return title.isEmpty() ? QStringLiteral("Unknown") : title;
        };
        QString value;
        QString dateTitle;
        if (date.kind != CGedDateValue::Empty) {
            value = date.ToHtml(styles.dateFormat, kCalendar);
            // A date may come without an event; it is then shown bare, with no title, marks or
            // details.
            if (dateEvent) {
                dateTitle = titleOf(dateEvent);
                // The source is named only when it is not the event the row is about: a BIRT date
                // stands alone in the Birth row. The marks follow in both cases.
                if (dateEvent->tag != tag)
                    value += CmnHtmlEscape(QStringLiteral(" (%1)").arg(dateTitle));
                value += table.FactMarks(*dateEvent, table.PathWith(pathTitle(dateTitle)));
            }
        } else {
            // No date, so no event that gives one.
            dateEvent = nullptr;
        }
        QString placeTitle;
        if (!place.isEmpty()) {
            // The comma goes straight behind the date and its marks; appendAfterBlank then
            // supplies the blank. A place without a date starts the value with neither.
            if (!value.isEmpty())
                value += QLatin1Char(',');
            QString placeText = place;
            if (placeEvent) {
                placeTitle = titleOf(placeEvent);
                if (placeEvent->tag != tag)
                    placeText += QStringLiteral(" (%1)").arg(placeTitle);
            }
            appendAfterBlank(value, CmnHtmlEscape(placeText));
            // An event that gave both date and place already has its marks behind the date.
            // Because dateEvent is cleared when there is no date, an event that gives only the
            // place passes this test and still gets its marks.
            if (placeEvent && placeEvent != dateEvent)
                value += table.FactMarks(*placeEvent, table.PathWith(pathTitle(placeTitle)));
        } else {
            // Without a place to show, this event must not add a detail line further down.
            placeEvent = nullptr;
        }
        // The detail lines wait until date and place are both written, since each starts on a new
        // line and the place would otherwise run on behind the details of the date. One event
        // behind both parts gets a single detail line.
        if (dateEvent)
            table.AppendDetailLine(value, *dateEvent, dateTitle);
        if (placeEvent && placeEvent != dateEvent)
            table.AppendDetailLine(value, *placeEvent, placeTitle);
        // With neither a date nor a place the value is still empty here, and the row is left out.
        if (!value.isEmpty())
            table.Simple(QLatin1String(label), value);
    };
    lifeEvent("Birth", "BIRT", true);
    lifeEvent("Death", "DEAT", false);

    // Each entry pairs a family with the link structure that names it, and both are tested for
    // null: without the family the references are empty, without the link there are no marks or
    // details.
    for (const CGedChildFamilyEntry &entry : ChildFamilyLinks()) {
        QString value = referenceOf(entry.first);
        appendAfterBlank(value, familyLinkOf(entry.first));
        if (entry.second) {
            // The marker path starts from an empty path here, unlike the life events above, which
            // extend the path of the table.
            value += table.FactMarks(*entry.second, ExtendPath(CGedPath(), QStringLiteral("Parents")));
            table.AppendDetailLine(value, *entry.second, QStringLiteral("Parents"));
        }
        table.Simple(ParentsHeading(entry.first, entry.second), value);
    }

    const QList<CGedSpouseFamilyEntry> &spouseFamilies = SpouseFamilyLinks();
    for (int i = 0; i < spouseFamilies.size(); ++i) {
        const CGedSpouseFamilyEntry &entry = spouseFamilies.at(i);
        QString value = spouseText(spouseIn(entry.first, this));
        appendAfterBlank(value, familyLinkOf(entry.first));
        if (entry.second) {
            value += table.FactMarks(*entry.second, ExtendPath(CGedPath(), QStringLiteral("Family as Spouse")));
            table.AppendDetailLine(value, *entry.second, QStringLiteral("Family as Spouse"));
        }
        // The number is the position among all the families, so one with an unknown partner still
        // counts: two families give "Spouse #1" and "Spouse #2" even if one of them reads "Spouse
        // Unknown".
        table.Simple(CmnNumberedLabel(QStringLiteral("Spouse"), spouseFamilies.size(), i), value);
    }

    // The children of every marriage, numbered afresh in each, under the
    // other parent's name when there is more than one marriage.
    QString children;
    for (const CGedSpouseFamilyEntry &entry : spouseFamilies) {
        // Skipping a family without children before its heading is written avoids a "With ...:"
        // line that has nothing below it.
        if (!entry.first || entry.first->Children().isEmpty())
            continue;
        // Counts every family, also those without children, so the heading appears even if just
        // one of two marriages has children. Marriages with two children and one child give the
        // heading, 1., 2., the second heading, 1.
        if (spouseFamilies.size() > 1) {
            if (!children.isEmpty())
                children += CmnHtmlBr();
            children += CmnHtmlEscapeCString("With") + QLatin1Char(' ') + spouseText(spouseIn(entry.first, this))
                        + QLatin1Char(':');
        }
        const QList<CGedIndiRec *> &familyChildren = entry.first->Children();
        for (int j = 0; j < familyChildren.size(); ++j) {
            const CGedIndiRec *child = familyChildren.at(j);
            // After a heading the text is no longer empty, so the first child moves to a new line;
            // without a heading the first child starts the value directly.
            if (!children.isEmpty())
                children += CmnHtmlBr();
            children += CmnHtmlEscape(QStringLiteral("%1.").arg(j + 1)) + referenceOf(child);
            // The word is asked of this family, as a child may be linked to several families in
            // different ways. An empty word adds no brackets.
            const QString pedigree = entry.first->ChildPedigreeWord(child);
            if (!pedigree.isEmpty())
                children += QLatin1Char(' ') + CmnHtmlEscape(QStringLiteral("(%1)").arg(pedigree));
        }
    }
    // All the children share one row, their lines parted by breaks; no row comes when no family
    // has children.
    if (!children.isEmpty())
        table.Simple(QStringLiteral("Children"), children);

    table.Numbered("Submitter", Submitters());
    if (!SortedAssociations().isEmpty()) {
        const CBorrowedList<CGedAssociation> items(SortedAssociations());
        table.List(table.ctx.RenderAssociationRows(items.Items(), QStringLiteral("Association")));
    }
    table.Numbered("Alias", Aliases());
    table.Numbered("Ancestor Interest", AncestorInterests());
    table.Numbered("Descendant Interest", DescendantInterests());
    table.Value("Record File Number", permanentRecordFileNumber);
    table.Value("Ancestral File Number", ancestralFileNumber);
    table.UserReferences(SortedUserReferences());
    table.Value("Automated Record ID", recordId);
    table.ChangeDate(changeDate);
    table.Value("Restriction Notice", restriction);
    table.Attachments(*this);
    return table.KeyDetailsHtml();
}

QString CGedFamRec::RenderKeyDetails(quint32 refFlags, CGedRenderContext context) const
{
    CKeyDetails table(context, refFlags);
    // Both partner rows come in every case; a missing partner reads "Unknown". Neither FactMarks
    // nor AppendDetailLine is used in this table.
    table.Simple(QStringLiteral("Husband"), Husband() ? referenceOf(Husband()) : CmnHtmlEscapeCString("Unknown"));
    table.Simple(QStringLiteral("Wife"), Wife() ? referenceOf(Wife()) : CmnHtmlEscapeCString("Unknown"));
    table.Numbered("Child", Children());
    // This is the number recorded in the file. It is not compared with the children listed above
    // and may differ from their count.
    table.Value("Number of Children", numberOfChildren);
    table.Numbered("Submitter", Submitters());
    table.UserReferences(SortedUserReferences());
    table.Value("Automated Record ID", recordId);
    table.ChangeDate(changeDate);
    table.Value("Restriction Notice", restriction);
    table.Attachments(*this);
    return table.KeyDetailsHtml();
}
