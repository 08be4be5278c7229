// The field rows of whole records: every datum of a record in file order,
// labelled with display words or with GEDCOM tag paths. Both forms list the
// same data in the same order; the display form leaves a record's own values
// out under AttachmentsOnly (narratives want only the embedded attachments)
// and shows the record's own notes, citations and multimedia only where the
// record's reference flags embed them, while the tag-path form shows
// everything. The record's marks go to the first value or reference row,
// never into a group; "See Footnote" carries them when there was none.
#include "gedcom/gedaddress.h"
#include "gedcom/gedname.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsourrec.h"
#include "model/gedsubmrec.h"
#include "model/gedsubnrec.h"
#include "render/records/gedfieldrowlists.h"
#include "render/records/gedfieldrowsupport.h"
#include "render/records/gedvaluetext.h"

using namespace GedRenderFlags;
using namespace GedRefFlags;

namespace {

constexpr int kCalendar = CCmnDate::Gregorian;

// The writer of one record's rows with the steps every record kind shares.
class CRecordRows : public CGedRowWriter
{
public:
    CRecordRows(const CGedRenderContext &theContext, CGedFieldRows &theRows, const CGedMarkerList &theMarks,
                quint32 theRecordFlags)
        : CGedRowWriter(theContext, theRows, theMarks), recordFlags(theRecordFlags)
    {
    }

    // The label of the form: the tag path or the display words.
    QString Label(const char *tagLabel, const char *displayLabel) const
    {
        return QLatin1String(TagForm() ? tagLabel : displayLabel);
    }

    // A single value as written in the file, when the record holds its line.
    void Value(const char *tagLabel, const char *displayLabel, const TGedOwnedPtr<CGedValue> &field)
    {
        if (field && Shown())
            Row(QLatin1String(tagLabel), QLatin1String(displayLabel), field->value);
    }
    // A pointer shown as the linked record's reference, or the missing-record
    // text; text rows show the bare id.
    void Reference(const char *tagLabel, const char *displayLabel, const CGedXref &xref)
    {
        if (Shown())
            Row(QLatin1String(tagLabel), QLatin1String(displayLabel), xref.id, GedXrefHtml(context, xref, 0, 4));
    }
    void References(const char *tagLabel, const char *displayLabel, const QList<CGedRecordLink> &links)
    {
        for (const CGedRecordLink &link : links)
            Reference(tagLabel, displayLabel, link.value);
    }
    // Value lines joined by line breaks.
    void Lines(const char *tagLabel, const char *displayLabel, const TGedOwnedPtr<CGedLinesValue> &field)
    {
        if (field && Shown())
            Row(QLatin1String(tagLabel), QLatin1String(displayLabel), context.JoinValueLines(field->value, false));
    }
    // Value lines as one value in display words (joined by line breaks in
    // the two-column table), joined by line breaks as tag paths.
    void FormattedLines(const char *tagLabel, const char *displayLabel, const TGedOwnedPtr<CGedLinesValue> &field)
    {
        if (!field || !Shown())
            return;
        Row(QLatin1String(tagLabel), QLatin1String(displayLabel),
            TagForm() ? context.JoinValueLines(field->value, false)
                      : context.FormatMultiLineValue(field->value, false));
    }
    // A date in the document's date pattern; a date that names no day
    // still has its row, with an empty value.
    void Date(const char *tagLabel, const char *displayLabel, const TGedOwnedPtr<CGedExactDateField> &field)
    {
        if (!field || !Shown())
            return;
        const QString &pattern = context.document->Settings().miscStyles.dateFormat;
        Row(QLatin1String(tagLabel), QLatin1String(displayLabel), field->value.Format(pattern, kCalendar),
            ExactDateToHtml(field->value, pattern, kCalendar));
    }
    void Time(const char *tagLabel, const char *displayLabel, const TGedOwnedPtr<CGedTimeField> &field)
    {
        if (field && Shown())
            Row(QLatin1String(tagLabel), QLatin1String(displayLabel), field->value.Format(),
                TimeValueToHtml(field->value));
    }

    // A list of structures under its own path element.
    template <class T>
    void Group(const char *tagLabel, const char *displayLabel, const char *element, const TGedOwnedList<T> &list,
               CGedFieldRows (*render)(const TGedOwnedList<T> &, const CGedRenderContext &))
    {
        if (Shown())
            Append(render(list, context.Descend(Label(tagLabel, displayLabel), QLatin1String(element))));
    }
    // A list whose renderer labels each item with its own tag.
    template <class T>
    void Direct(const TGedOwnedList<T> &list, CGedFieldRows (*render)(const TGedOwnedList<T> &, const CGedRenderContext &))
    {
        if (Shown())
            Append(render(list, context));
    }
    void ChangeDate(const TGedOwnedPtr<CGedChangeDateField> &changeDate)
    {
        if (changeDate && Shown())
            context.BuildChangeDateRows(rows, changeDate->value, Label("CHAN", "Change Date"),
                                        QStringLiteral("Change Date"));
    }
    // Called even for an empty address, which adds no row of its own.
    void Address(const char *tagLabel, const char *displayLabel, const char *element, const CGedAddress &address)
    {
        if (Shown())
            context.BuildAddressRows(rows, address, Label(tagLabel, displayLabel), QLatin1String(element));
    }
    void UserReferences(const TGedOwnedList<CGedUserReference> &list)
    {
        Group("REFN", "User Reference", "User Reference", list, &BuildUserReferenceListRows);
    }

    // The record's own attachments: always as tag paths; in display words
    // where the record's flags embed the kind, with AttachmentsOnly cleared
    // below them so the attachments show their own values.
    void RecordNotes(const TGedOwnedList<CGedNoteStructure> &notes)
    {
        attachments(notes, "NOTE", "Note", NoteEmbedded, &BuildNoteListRows);
    }
    void RecordCitations(const TGedOwnedList<CGedSourceCitation> &citations)
    {
        attachments(citations, "SOUR", "Citation", CitationEmbedded, &BuildSourceCitationListRows);
    }
    void RecordMultimedia(const TGedOwnedList<CGedMultimediaLink> &links)
    {
        attachments(links, "OBJE", "Multimedia", MultimediaEmbedded, &BuildMultimediaLinkListRows);
    }

    // Whether a step of the record's own data is written: in the tag-path
    // form always, in display words not under AttachmentsOnly unless the
    // record kind shows every step.
    bool Shown() const { return everyStep || OwnRows(); }

    bool LdsOn() const { return context.document && context.document->Settings().miscSettings.enableLdsSpecifics; }

    const quint32 recordFlags;
    bool everyStep = false;

private:
    template <class T>
    void attachments(const TGedOwnedList<T> &list, const char *tag, const char *word, quint32 embedBit,
                     CGedFieldRows (*render)(const TGedOwnedList<T> &, const CGedRenderContext &))
    {
        if (TagForm())
            Append(render(list, context.Descend(QLatin1String(tag), QLatin1String(word))));
        else if (recordFlags & embedBit)
            Append(render(list, GedEmbeddedContext(context, QLatin1String(word))));
    }
};

} // namespace

void CGedRec::BuildFieldRows(CGedFieldRows &, quint32, CGedRenderContext, const CGedMarkerList &) const
{
}

void CGedIndiRec::BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                                 const CGedMarkerList &marks) const
{
    CRecordRows out(context, rows, marks, refFlags);
    out.Value("RESN", "Restriction Notice", restriction);
    out.Group("NAME", "Name", "Name", names, &BuildPersonalNameListRows);
    out.Value("SEX", "Sex", sex);
    out.Direct(events, &BuildIndividualEventListRows);
    out.Direct(attributes, &BuildAttributeListRows);
    if (out.LdsOn())
        out.Direct(ldsOrdinances, &BuildLdsOrdinanceListRows);
    out.Group("FAMC", "Child Family", "Child Family Link", childFamilyLinks, &BuildChildFamilyLinkListRows);
    out.Group("FAMS", "Spouse Family", "Spouse Family Link", spouseFamilyLinks, &BuildSpouseFamilyLinkListRows);
    out.References("SUBM", "Submitter", submitters);
    out.Group("ASSO", "Association", "Association", associations, &BuildAssociationListRows);
    out.References("ALIA", "Alias", aliases);
    out.References("ANCI", "Ancestor Interest", ancestorInterests);
    out.References("DESI", "Descendant Interest", descendantInterests);
    out.Value("RFN", "Record File Number", permanentRecordFileNumber);
    out.Value("AFN", "Ancestral File Number", ancestralFileNumber);
    out.UserReferences(userReferences);
    out.Value("RIN", "Automated Record ID", recordId);
    out.ChangeDate(changeDate);
    out.RecordNotes(notes);
    out.RecordCitations(citations);
    out.RecordMultimedia(multimediaLinks);
    out.Finish();
}

void CGedFamRec::BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                                const CGedMarkerList &marks) const
{
    CRecordRows out(context, rows, marks, refFlags);
    out.Value("RESN", "Restriction Notice", restriction);
    out.Direct(events, &BuildFamilyEventListRows);
    if (husband)
        out.Reference("HUSB", "Husband", husband->value);
    if (wife)
        out.Reference("WIFE", "Wife", wife->value);
    out.References("CHIL", "Child", children);
    out.Value("NCHI", "Number of Children", numberOfChildren);
    for (const CGedRecordLink &link : submitters) {
        if (out.TagForm()) {
            out.Reference("SUBM", "Submitter", link.value);
        } else if (out.OwnRows()) {
            // A family's submitters keep their label even in value-only
            // rows: a bare submitter among the partners would read as one.
            context.AddFieldRow(rows, QStringLiteral("Submitter"), link.value.id,
                                GedXrefHtml(context, link.value, 0, 4), out.TakeMarks());
        }
    }
    if (out.LdsOn())
        out.Direct(sealings, &BuildLdsOrdinanceListRows);
    out.UserReferences(userReferences);
    out.Value("RIN", "Automated Record ID", recordId);
    out.ChangeDate(changeDate);
    out.RecordNotes(notes);
    out.RecordCitations(citations);
    out.RecordMultimedia(multimediaLinks);
    out.Finish();
}

void CGedHeadRec::BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                                 const CGedMarkerList &marks) const
{
    CRecordRows out(context, rows, marks, refFlags);
    out.Value("SOUR", "Approved System ID", sourceSystem);
    out.Value("SOUR.VERS", "Version Number", sourceVersion);
    out.Value("SOUR.NAME", "Product Name", sourceProductName);
    out.Value("SOUR.CORP", "Business Name", businessName);
    if (businessAddress)
        out.Address("SOUR.CORP", "Business Address", out.TagForm() ? "Address" : "Business Address",
                    *businessAddress);
    out.Value("SOUR.DATA", "Source Data", sourceDataName);
    out.Date("SOUR.DATA.DATE", "Publication Date", sourceDataDate);
    out.Lines("SOUR.DATA.COPR", "Data Copyright", sourceDataCopyright);
    out.Value("DEST", "Destination", destination);
    out.Date("DATE", "Transmission Date", transmissionDate);
    out.Time("DATE.TIME", "Transmission Time", transmissionTime);
    if (submitter)
        out.Reference("SUBM", "Submitter", submitter->value);
    if (submission)
        out.Reference("SUBN", "Submission", submission->value);
    out.Value("FILE", "File Name", fileName);
    out.Value("COPR", "File Copyright", copyright);
    out.Value("GEDC.VERS", "GEDCOM Version", gedcomVersion);
    out.Value("GEDC.FORM", "GEDCOM Form", gedcomForm);
    out.Value("CHAR", "Character Set", characterSet);
    out.Value("CHAR.VERS", "Character Set Version", characterSetVersion);
    out.Value("LANG", "Language", language);
    out.Value("PLAC.FORM", "Place Hierarchy", placeForm);
    out.Lines("NOTE", "Content Description", note);
    out.Finish();
}

void CGedNoteRec::BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                                 const CGedMarkerList &marks) const
{
    CRecordRows out(context, rows, marks, refFlags);
    if (out.OwnRows()) {
        // The text is what a note is: its row stands even when it is empty.
        out.Row(QString(), QString(),
                out.TagForm() ? context.JoinValueLines(text, false)
                              : context.FormatMultiLineValue(text, context.flags & NoteSentences));
    }
    // Told in running text or a footnote, where rows have no labels, a note
    // is its text: its record number, references and change date would
    // stand there as bare numbers and dates. Tables label them.
    const bool textOnly = !out.TagForm() && !(context.flags & Labelled);
    if (!textOnly) {
        out.Value("RIN", "Automated Record ID", recordId);
        out.UserReferences(userReferences);
    }
    out.RecordCitations(citations);
    if (!textOnly)
        out.ChangeDate(changeDate);
    out.Finish();
}

void CGedObjeRec::BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                                 const CGedMarkerList &marks) const
{
    CRecordRows out(context, rows, marks, refFlags);
    // None of an object's steps is left out under AttachmentsOnly; the
    // structures below still decide for their own values.
    out.everyStep = true;
    if (out.TagForm()) {
        for (const CGedMultimediaFile &file : files) {
            if (file.file)
                out.TagRow(QStringLiteral("FILE"), *file.file);
            if (file.format)
                out.TagRow(QStringLiteral("FILE.FORM"), *file.format);
            if (file.medium)
                out.TagRow(QStringLiteral("FILE.FORM.TYPE"), *file.medium);
            if (file.title)
                out.TagRow(QStringLiteral("FILE.TITL"), *file.title);
        }
    } else if ((context.flags & PictureOnly) && out.HasMarks() && !files.isEmpty()) {
        // In a footnote the object is its pictures: the record's marks go
        // with the first, never to a "See Footnote" row inside the very
        // footnote they would lead to.
        CGedMarkerList recordMarks = out.TakeMarks();
        for (const CGedMultimediaFile &file : files) {
            out.Append(file.BuildFieldRows(context, recordMarks));
            recordMarks = CGedMarkerList();
        }
    } else {
        // The file renderer decides itself what AttachmentsOnly leaves of a
        // file (nothing but its footnotes).
        out.Append(BuildMultimediaFileListRows(files, context));
    }
    out.UserReferences(userReferences);
    out.Value("RIN", "Automated Record ID", recordId);
    out.RecordNotes(notes);
    out.RecordCitations(citations);
    out.ChangeDate(changeDate);
    out.Finish();
}

void CGedRepoRec::BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                                 const CGedMarkerList &marks) const
{
    CRecordRows out(context, rows, marks, refFlags);
    out.Value("NAME", "Name", name);
    out.Address("", "Address", "Address", address);
    out.RecordNotes(notes);
    out.UserReferences(userReferences);
    out.Value("RIN", "Automated Record ID", recordId);
    out.ChangeDate(changeDate);
    out.Finish();
}

void CGedSourRec::BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                                 const CGedMarkerList &marks) const
{
    CRecordRows out(context, rows, marks, refFlags);
    out.FormattedLines("TITL", "Title", title);
    out.Value("ABBR", "Title Filed By", abbreviation);
    out.Group("DATA.EVEN", "Source Event", "Source Event", recordedEvents, &BuildSourceDataEventListRows);
    out.Value("DATA.AGNC", "Agency", agency);
    // The notes of the data belong to a part of the record, not to the
    // record: in display words they follow the fields' flags, not the
    // record's.
    if (dataNotes && out.OwnRows() && (out.TagForm() || (context.refFlags & NoteEmbedded)))
        out.Group("DATA.NOTE", "Data Notes", "Data Notes", *dataNotes, &BuildNoteListRows);
    out.FormattedLines("AUTH", "Originator", originator);
    out.FormattedLines("PUBL", "Publication Facts", publicationFacts);
    out.FormattedLines("TEXT", "Text", text);
    out.Group("REPO", "Source Repository Citation", out.TagForm() ? "Source Repository" : "Source Repository Citation",
              repositoryCitations, &BuildRepositoryCitationListRows);
    out.UserReferences(userReferences);
    out.Value("RIN", "Automated Record ID", recordId);
    out.ChangeDate(changeDate);
    out.RecordNotes(notes);
    out.RecordMultimedia(multimediaLinks);
    out.Finish();
}

void CGedSubmRec::BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                                 const CGedMarkerList &marks) const
{
    CRecordRows out(context, rows, marks, refFlags);
    out.Value("NAME", "Name", name);
    out.Address("", "Address", "Address", address);
    out.RecordMultimedia(multimediaLinks);
    if (out.OwnRows()) {
        for (const QString &language : languages)
            out.Row(QStringLiteral("LANG"), QStringLiteral("Language"), language);
    }
    out.Value("RFN", "Record File Number", permanentRecordFileNumber);
    out.Value("RIN", "Automated Record ID", recordId);
    out.RecordNotes(notes);
    out.ChangeDate(changeDate);
    out.Finish();
}

void CGedSubnRec::BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                                 const CGedMarkerList &marks) const
{
    CRecordRows out(context, rows, marks, refFlags);
    if (submitter)
        out.Reference("SUBM", "Submitter", submitter->value);
    out.Value("FAMF", "Family File", familyFileName);
    out.Value("TEMP", "Temple", templeCode);
    out.Value("ANCE", "#Generations Ancestors", ancestorGenerations);
    // Two blanks, as the label has always been written.
    out.Value("DESC", "#Generations  Descendants", descendantGenerations);
    out.Value("ORDI", "Ordinance Process Flag", ordinanceProcessFlag);
    out.Value("RIN", "Automated Record ID", recordId);
    out.RecordNotes(notes);
    out.ChangeDate(changeDate);
    out.Finish();
}
