// Footnote marks, the nested collection pass and the footnote block.
#include "pages/gedfootnotes.h"

#include "foundation/cmnhtmltable.h"
#include "foundation/cmntext.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "model/geddocument.h"
#include "model/gedrec.h"
#include "pages/gedfieldrows.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedpageaddress.h"
#include "pages/gedrendercontext.h"

#include <QSet>

using namespace GedRefFlags;
using namespace GedFootnoteOptions;

namespace {

// The values index kKinds and the position counters of CollectNestedAttachments, so they must run
// 0, 1, 2 in the same order as the rows of kKinds.
enum EKind { Multimedia, Notes, Citations };

// What tells the three kinds of attachment apart; everything else about
// their footnotes is shared.
struct CKind
{
    EKind kind;
    // Goes into both mark keys and anchor ids. The three kinds of a marker set share one id
    // prefix, so the letters must differ or their anchors would collide.
    const char *key;
    const char *markClass;
    const char *sectionClass;
    const char *heading;
    // The first path element of the context an entry is rendered in.
    const char *pathLabel;
    // The reference bit that has a linked record's own attachments
    // collected too; 0 for citations, whose collection decides itself.
    quint32 recordBit;
    // The footnote block option that draws this kind's section as a table instead of a headed
    // paragraph.
    quint32 tableOption;
    // Pointers to members: one table row serves every document and every marker set, and the
    // object is supplied at use, as in set.*kind.list.
    CRefsStyles CGedDocumentSettings::*styles;
    CGedReferenceList CGedMarkerSet::*list;
};

// Indexed by EKind, so a row must stay at the position of its kind. The row order is also the
// order in which sections follow each other in the footnote block.
const CKind kKinds[3] = {
    {Multimedia, "m", "c-fj-m", "c-ft-m", "Multimedia", "Multimedia", MultimediaRecords, MultimediaTable,
     &CGedDocumentSettings::multimediaRefsStyles, &CGedMarkerSet::multimedia},
    {Notes, "n", "c-fj-n", "c-ft-n", "Notes", "Note", NoteRecords, NotesTable, &CGedDocumentSettings::noteRefsStyles,
     &CGedMarkerSet::notes},
    {Citations, "c", "c-fj-s", "c-ft-s", "Citations", "Citation", 0, CitationsTable,
     &CGedDocumentSettings::citationRefsStyles, &CGedMarkerSet::citations},
};

const CKind &kindOf(EKind kind)
{
    return kKinds[kind];
}

// Groups count from 0 and footnotes from 1: group 3 is footnote 4, shown as "iv" in style 1. The
// style comes from the kind's own settings, so notes and citations may be numbered differently on
// one page.
QString numberOf(const CKind &kind, int group, const CGedDocument *document)
{
    return FormatNumberInStyle(group + 1, (document->Settings().*kind.styles).footnoteNumbering);
}

// The id is decimal whatever the numbering style is: with prefix "x", group 2 of the notes gives
// "xn3". Mark links and the footnote block both take the id from here, which keeps a link and its
// target in step.
QString anchorOf(const CKind &kind, const QString &idPrefix, int group)
{
    return idPrefix + QLatin1String(kind.key) + QString::number(group + 1);
}

// The text of a group's mark link: its number, after the camera image for
// multimedia.
QString markLinkText(const CKind &kind, CGedDocument *document, int group)
{
    QString text = CmnHtmlEscape(numberOf(kind, group, document));
    if (kind.kind == Multimedia) {
        // The empty alt keeps the page valid; the number after it is the
        // link's text.
        text = document->HtmlImage({{QStringLiteral("src"), QStringLiteral("qrc:/cmn/pixmaps/camera-14x11.png")},
                                    {QStringLiteral("width"), QStringLiteral("14")},
                                    {QStringLiteral("height"), QStringLiteral("11")},
                                    {QStringLiteral("border"), QStringLiteral("0")},
                                    {QStringLiteral("alt"), QString()}})
               + text;
    }
    return text;
}

// A link to a group's footnote on the page being built.
QString markLink(const CKind &kind, CGedDocument *document, const QString &idPrefix, int group)
{
    // A copy, so that the fragment goes into this link only and the parameters of the page itself
    // stay as they are.
    CmnHtmlAttributes params = document->pageParams;
    SetPageFragment(params, anchorOf(kind, idPrefix, group));
    return document->HtmlPageParamsLink(document->pageId, params, markLinkText(kind, document, group));
}

QString footnoteNumberText(const CKind &kind, const CGedDocument *document, int group)
{
    return CmnHtmlEscape(numberOf(kind, group, document)) + QLatin1Char('.');
}

// The whole mark of an entry: its link in the span of its kind.
QString markHtml(const CKind &kind, const CGedReferenceEntry &entry, CGedDocument *document,
                 const QString &idPrefix)
{
    // Citations leave the switch and are handled by the return after it, so every path returns a
    // value while the switch still names each kind.
    switch (kind.kind) {
    case Multimedia:
        return HtmlMultimediaMark(document, CGedMultimediaFootnoteEntry(entry).MarkLink(document, idPrefix));
    case Notes:
        return HtmlNoteMark(document, CGedNoteFootnoteEntry(entry).MarkLink(document, idPrefix));
    case Citations:
        break;
    }
    return HtmlCitationMark(document, CGedCitationFootnoteEntry(entry).MarkLink(document, idPrefix));
}

QString entryNumberText(const CKind &kind, const CGedReferenceEntry &entry, const CGedDocument *document)
{
    switch (kind.kind) {
    case Multimedia:
        return CGedMultimediaFootnoteEntry(entry).FootnoteNumberText(document);
    case Notes:
        return CGedNoteFootnoteEntry(entry).FootnoteNumberText(document);
    case Citations:
        break;
    }
    return CGedCitationFootnoteEntry(entry).FootnoteNumberText(document);
}

// Takes what is pending in a list and turns it into marks: first the known groups that were met
// again, then the entries from markedCount on. Both are used up on the way, so a second call with
// nothing collected in between returns no marks.
CGedMarkerList buildMarks(const CKind &kind, CGedReferenceList &list, CGedDocument *document,
                          const QString &idPrefix)
{
    CGedMarkerList marks;
    // A fact that cites one group several times gets a single mark for it; the first meeting
    // decides the place.
    QSet<int> seen;
    auto add = [&](int group) {
        if (seen.contains(group))
            return;
        seen.insert(group);
        // All entries of a group share one footnote, so the first one can stand for the group. The
        // elements of groups are indexes into entries.
        const CGedReferenceEntry &entry = list.entries.at(list.groups.at(group).first());
        // The key pads the group number to eight digits, so keys compare as text in number order,
        // with 2 before 10. Unlike the anchor id, it uses the group number counted from 0.
        marks.Append(idPrefix + QLatin1String(kind.key) + CmnZeroPad(group, 8), numberOf(kind, group, document),
                     markHtml(kind, entry, document, idPrefix));
    };
    // Copied and cleared before any mark is built, so a group met again while the marks are being
    // built stays pending for the next call instead of being lost.
    const QList<int> metAgain = list.groupsMetAgain;
    list.groupsMetAgain.clear();
    for (const int group : metAgain)
        add(group);
    // Entries added while this runs are taken too.
    while (list.markedCount < list.entries.size())
        add(list.entries.at(list.markedCount++).group);
    return marks;
}

// Builds one kind's four bits with the note constants, then shifts them to the kind's place: 0 for
// notes, 4 for multimedia, 8 for citations. For multimedia shown embedded with indirect records,
// 0x2 | 0x8 = 0xA becomes 0xA0, which is MultimediaEmbedded | MultimediaRecords. This relies on
// the three groups in GedRefFlags having the same layout.
quint32 kindBits(const CRefsStyles &styles, int level, int shift)
{
    quint32 bits = 0;
    if (level == CRefsStyles::ShowEmbedded)
        bits |= NoteEmbedded;
    else if (level == CRefsStyles::ShowAsFootnotes)
        bits |= NoteFootnotes;
    // The two record bits do not depend on the level: they are set even when the kind is neither
    // embedded nor shown as footnotes.
    if (styles.embedIndirectRecordLinks)
        bits |= NoteRecordLinks;
    if (styles.embedIndirectRecords)
        bits |= NoteRecords;
    return bits << shift;
}

// One kind's styles with the shift that kindBits needs for it, so that the level functions can
// loop over the kinds.
struct CLevelStyles
{
    const CRefsStyles *styles;
    int shift;
};

// The context an entry of a kind is rendered in.
CGedRenderContext entryContext(const CKind &kind, CGedDocument *document, quint32 flags, quint32 refFlags,
                               CGedMarkerSet *set)
{
    CGedRenderContext context;
    context.document = document;
    context.flags = flags;
    context.refFlags = refFlags;
    context.markers = set;
    // The path starts afresh with the kind's label, so whatever is collected through this context
    // is placed under the attachment and not under a fact of the page.
    AppendPathElement(context.pathElements, QLatin1String(kind.pathLabel));
    return context;
}

CGedFieldRows buildEntryRows(const CKind &kind, const CGedReferenceEntry &entry, const CGedRenderContext &context,
                             const CGedMarkerList &marks)
{
    switch (kind.kind) {
    case Multimedia:
        return CGedMultimediaFootnoteEntry(entry).BuildFieldRows(context, marks);
    case Notes:
        return CGedNoteFootnoteEntry(entry).BuildFieldRows(context, marks);
    case Citations:
        break;
    }
    return CGedCitationFootnoteEntry(entry).BuildFieldRows(context, marks);
}

// What an entry's own attachments add before it is rendered: a note's or a
// multimedia link's record under the record bit, a citation's own
// attachments as its flags ask.
void collectEntryAttachments(const CKind &kind, const CGedReferenceEntry &entry, const CGedRenderContext &context,
                             CGedMarkerSet &set)
{
    CGedDocument *document = context.document;
    const quint32 refFlags = context.refFlags;
    // Must come before the record bit test: the bit of citations is 0, so that test would always
    // return and their attachments would never be collected.
    if (kind.kind == Citations) {
        CGedCitationFootnoteEntry(entry).Citation().CollectAttachments(document, context.pathElements, set, refFlags);
        return;
    }
    if (!(refFlags & kind.recordBit))
        return;
    const CGedXref &xref = kind.kind == Multimedia ? CGedMultimediaFootnoteEntry(entry).Link().xref
                                                   : CGedNoteFootnoteEntry(entry).Note().xref;
    // A reference that resolves to no record adds nothing; the entry itself still gets its
    // footnote.
    if (const CGedRec *record = GedResolveXref(xref, document))
        record->CollectAttachments(context.pathElements, set, refFlags);
}

// Whether drawing an entry's rows in the nested pass (display words, never
// the tag form) can add to the set: only a linked record drawn in place, or
// a citation's own notes and multimedia embedded in its rows, collect
// anything. Every other row is text and links.
bool rowsMayCollect(const CKind &kind, const CGedReferenceEntry &entry, quint32 refFlags)
{
    // Must stay in step with what the row builders collect. A false answer makes a count-only pass
    // skip drawing the entry, so anything its rows would have added would be missing from the
    // count.
    switch (kind.kind) {
    case Multimedia:
        return (refFlags & MultimediaRecords) && !CGedMultimediaFootnoteEntry(entry).Link().xref.IsEmpty();
    case Notes:
        return (refFlags & NoteRecords) && !CGedNoteFootnoteEntry(entry).Note().xref.IsEmpty();
    case Citations:
        break;
    }
    // Three independent causes, one for each kind of flag. With refFlags 0x2, for example, a
    // citation that has notes of its own answers true, and one without notes or with multimedia
    // only answers false.
    const CGedSourceCitation &citation = CGedCitationFootnoteEntry(entry).Citation();
    return ((refFlags & CitationRecords) && !citation.IsInline())
           || ((refFlags & MultimediaEmbedded) && !citation.multimediaLinks.isEmpty())
           || ((refFlags & NoteEmbedded) && !citation.notes.isEmpty());
}

} // namespace

// ---- Numbers, marks and labels -----------------------------------------------

QString FormatNumberInStyle(int number, int style)
{
    // Styles outside 1 to 4 fall back to decimal, so an unknown setting still gives a usable
    // number. The number 4 gives "iv" in style 1 and "IV" in style 2.
    switch (style) {
    case 1:
        return CmnRomanNumeral(number);
    case 2:
        return CmnRomanNumeral(number).toUpper();
    case 3:
        return CmnNumberToLetters(number);
    case 4:
        return CmnNumberToLetters(number).toUpper();
    default:
        return CmnIntToText(number);
    }
}

QString MultimediaMarkKey()
{
    return QLatin1String(kindOf(Multimedia).key);
}

QString NoteMarkKey()
{
    return QLatin1String(kindOf(Notes).key);
}

QString CitationMarkKey()
{
    return QLatin1String(kindOf(Citations).key);
}

QString HtmlMultimediaMark(CGedDocument *, const QString &linkHtml)
{
    // The link is already HTML, so it is not escaped here.
    return HtmlClassSpan(QLatin1String(kindOf(Multimedia).markClass), linkHtml);
}

QString HtmlNoteMark(CGedDocument *, const QString &linkHtml)
{
    return HtmlClassSpan(QLatin1String(kindOf(Notes).markClass), linkHtml);
}

QString HtmlCitationMark(CGedDocument *, const QString &linkHtml)
{
    return HtmlClassSpan(QLatin1String(kindOf(Citations).markClass), linkHtml);
}

QString MultimediaFootnoteNumber(const CGedReferenceEntry &entry, const CGedDocument *document)
{
    // Not escaped, unlike the texts of the entry views; a caller that writes it into a page has to
    // escape it.
    return numberOf(kindOf(Multimedia), entry.group, document);
}

QString NoteFootnoteNumber(const CGedReferenceEntry &entry, const CGedDocument *document)
{
    return numberOf(kindOf(Notes), entry.group, document);
}

QString CitationFootnoteNumber(const CGedReferenceEntry &entry, const CGedDocument *document)
{
    return numberOf(kindOf(Citations), entry.group, document);
}

QString HtmlAttachedToLabel(const CGedPathElement &element)
{
    // The label is HTML already and is joined as it is. A count of 3 turns "Birth" into "Birth
    // (3)"; an empty label stays empty and gets no count.
    if (element.html.isEmpty() || element.count <= 1)
        return element.html;
    return element.html + QLatin1Char(' ') + CmnHtmlEscape(QStringLiteral("(%1)").arg(element.count));
}

QString HtmlAttachedToList(const CGedPath &labels)
{
    QStringList texts;
    for (const CGedPathElement &element : MergeAttachedToLabels(labels)) {
        const QString text = HtmlAttachedToLabel(element);
        // Empty labels are left out so that the joined text has no stray separators.
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(QStringLiteral("; "));
}

// ---- Entries by kind ----------------------------------------------------------

QString CGedMultimediaFootnoteEntry::MarkLink(CGedDocument *document, const QString &idPrefix) const
{
    return markLink(kindOf(Multimedia), document, idPrefix, m_entry.group);
}

QString CGedMultimediaFootnoteEntry::MarkLinkText(CGedDocument *document) const
{
    return markLinkText(kindOf(Multimedia), document, m_entry.group);
}

QString CGedMultimediaFootnoteEntry::FootnoteNumberText(const CGedDocument *document) const
{
    return footnoteNumberText(kindOf(Multimedia), document, m_entry.group);
}

CGedFieldRows CGedMultimediaFootnoteEntry::BuildFieldRows(const CGedRenderContext &context,
                                                          const CGedMarkerList &marks) const
{
    return Link().BuildFieldRows(context, marks);
}

const CGedMultimediaLink &CGedMultimediaFootnoteEntry::Link() const
{
    // The cast is not checked at run time. The entry must come from the multimedia list and its
    // structure must not be null; the same holds for the note and citation views with their own
    // lists.
    return *static_cast<const CGedMultimediaLink *>(m_entry.structure);
}

QString CGedNoteFootnoteEntry::MarkLink(CGedDocument *document, const QString &idPrefix) const
{
    return markLink(kindOf(Notes), document, idPrefix, m_entry.group);
}

QString CGedNoteFootnoteEntry::MarkLinkText(CGedDocument *document) const
{
    return markLinkText(kindOf(Notes), document, m_entry.group);
}

QString CGedNoteFootnoteEntry::FootnoteNumberText(const CGedDocument *document) const
{
    return footnoteNumberText(kindOf(Notes), document, m_entry.group);
}

CGedFieldRows CGedNoteFootnoteEntry::BuildFieldRows(const CGedRenderContext &context,
                                                    const CGedMarkerList &marks) const
{
    return Note().BuildFieldRows(context, marks);
}

const CGedNoteStructure &CGedNoteFootnoteEntry::Note() const
{
    return *static_cast<const CGedNoteStructure *>(m_entry.structure);
}

QString CGedCitationFootnoteEntry::MarkLink(CGedDocument *document, const QString &idPrefix) const
{
    return markLink(kindOf(Citations), document, idPrefix, m_entry.group);
}

QString CGedCitationFootnoteEntry::MarkLinkText(CGedDocument *document) const
{
    return markLinkText(kindOf(Citations), document, m_entry.group);
}

QString CGedCitationFootnoteEntry::FootnoteNumberText(const CGedDocument *document) const
{
    return footnoteNumberText(kindOf(Citations), document, m_entry.group);
}

CGedFieldRows CGedCitationFootnoteEntry::BuildFieldRows(const CGedRenderContext &context,
                                                        const CGedMarkerList &marks) const
{
    return Citation().BuildFieldRows(context, marks);
}

const CGedSourceCitation &CGedCitationFootnoteEntry::Citation() const
{
    return *static_cast<const CGedSourceCitation *>(m_entry.structure);
}

// ---- Reference display flags ---------------------------------------------------

quint32 CGedDocument::FootnoteLevelRefFlags() const
{
    const CGedDocumentSettings &settings = Settings();
    // The shifts put notes in bits 0 to 3, multimedia in bits 4 to 7 and citations in bits 8 to
    // 11. Embedding is not restricted at this level, so the settings are taken as they are.
    return kindBits(settings.noteRefsStyles, settings.noteRefsStyles.kindFootnoteLevel, 0)
           | kindBits(settings.multimediaRefsStyles, settings.multimediaRefsStyles.kindFootnoteLevel, 4)
           | kindBits(settings.citationRefsStyles, settings.citationRefsStyles.kindFootnoteLevel, 8);
}

quint32 CGedDocument::FieldLevelRefFlags(bool embeddingAllowed) const
{
    const CGedDocumentSettings &settings = Settings();
    quint32 flags = 0;
    for (const CLevelStyles &kind : {CLevelStyles{&settings.noteRefsStyles, 0},
                                     CLevelStyles{&settings.multimediaRefsStyles, 4},
                                     CLevelStyles{&settings.citationRefsStyles, 8}}) {
        quint32 bits = kindBits(*kind.styles, kind.styles->kindFieldLevel, kind.shift);
        // Where embedding is not allowed, the embedded bit is swapped for the footnote bit and the
        // rest is kept: multimedia with 0xA0 becomes 0x90, still with its record bit.
        if (!embeddingAllowed && (bits & (NoteEmbedded << kind.shift)))
            bits = (bits & ~(NoteEmbedded << kind.shift)) | (NoteFootnotes << kind.shift);
        flags |= bits;
    }
    return flags;
}

quint32 CGedDocument::RecordLevelRefFlags(bool embeddingAllowed) const
{
    const CGedDocumentSettings &settings = Settings();
    quint32 flags = 0;
    for (const CLevelStyles &kind : {CLevelStyles{&settings.noteRefsStyles, 0},
                                     CLevelStyles{&settings.multimediaRefsStyles, 4},
                                     CLevelStyles{&settings.citationRefsStyles, 8}}) {
        quint32 bits = kindBits(*kind.styles, kind.styles->kindRecordLevel, kind.shift);
        // Differs from the field level in that the footnote bit replaces embedding only if the
        // kind is shown at field level. Notes with 0x2 become 0x1, or 0 when their field level is
        // NotShown.
        if (!embeddingAllowed && (bits & (NoteEmbedded << kind.shift))) {
            bits &= ~(NoteEmbedded << kind.shift);
            if (kind.styles->kindFieldLevel != CRefsStyles::NotShown)
                bits |= NoteFootnotes << kind.shift;
        }
        flags |= bits;
    }
    return flags;
}

// ---- A record's own attachments --------------------------------------------------

CGedMarkerSet &CGedRec::AttachmentMarkers() const
{
    GED_ASSERT_OWNER_THREAD(document);
    // Built on the first call and kept for later ones. The flag is set before the walk, so a call
    // that comes back here during the walk gets the set as filled so far instead of starting a
    // second walk.
    if (!markersBuilt) {
        markersBuilt = true;
        attachmentMarkers.Reset();
        WalkStructures(CGedPath(), *attachmentMarkers);
    }
    return *attachmentMarkers;
}

// ---- Marks ---------------------------------------------------------------------

CGedMarkerList CGedReferenceList::BuildMultimediaMarks(CGedDocument *document, const QString &idPrefix)
{
    return buildMarks(kindOf(Multimedia), *this, document, idPrefix);
}

CGedMarkerList CGedReferenceList::BuildNoteMarks(CGedDocument *document, const QString &idPrefix)
{
    return buildMarks(kindOf(Notes), *this, document, idPrefix);
}

CGedMarkerList CGedReferenceList::BuildCitationMarks(CGedDocument *document, const QString &idPrefix)
{
    return buildMarks(kindOf(Citations), *this, document, idPrefix);
}

void CGedReferenceList::MarkAll()
{
    // Counts everything collected so far as marked without making any marks, so the next build
    // returns only what is collected after this point.
    markedCount = entries.size();
    groupsMetAgain.clear();
}

CGedMarkerList CGedMarkerSet::BuildMarkerList(CGedDocument *document)
{
    CGedMarkerList marks;
    // Returns before the lists are touched: with marks disabled, pending entries stay pending.
    if (!enabled)
        return marks;
    marks += citations.BuildCitationMarks(document, idPrefix);
    marks += multimedia.BuildMultimediaMarks(document, idPrefix);
    marks += notes.BuildNoteMarks(document, idPrefix);
    return marks;
}

// ---- Nested attachments -----------------------------------------------------------

void CGedMarkerSet::CollectNestedAttachments(CGedDocument *document, quint32 options, quint32 refFlags,
                                             bool countOnly)
{
    // Keeps only bits 0x2, 0x4 and 0x40 of the options and always sets 0x88; the table and heading
    // options have no effect in this pass. Options 0x8044, for example, give 0x44 | 0x88 = 0xCC.
    const quint32 flags = (options & 0x46) | 0x88;
    // How many groups of each kind are done, indexed by EKind. The counters outlive a single
    // round, so each group is handled once, and the work ends after a round in which no kind has a
    // group left.
    int positions[3] = {0, 0, 0};
    // Each group may bring new groups of any kind; they are taken in turn
    // until none is left.
    for (bool pending = true; pending;) {
        pending = false;
        for (const CKind &kind : kKinds) {
            const CGedRenderContext context = entryContext(kind, document, flags, refFlags, this);
            CGedReferenceList &list = this->*kind.list;
            int &position = positions[kind.kind];
            // The size is read again on every turn because handling an entry may append groups to
            // this very list. Groups added to a kind already passed are picked up in the next
            // round, which pending asks for.
            while (position < list.groups.size()) {
                pending = true;
                // A copy: collecting may add to the list.
                const CGedReferenceEntry entry = list.entries.at(list.groups.at(position).first());
                // Moves on before anything can skip the rest of the loop body; otherwise a skipped
                // entry would be taken again forever.
                ++position;
                collectEntryAttachments(kind, entry, context, *this);
                // Drawing matters here only for what it adds to the set. A disabled set never
                // draws, and a count-only pass draws just the entries whose rows may collect
                // something.
                if (!enabled || (countOnly && !rowsMayCollect(kind, entry, refFlags)))
                    continue;
                // What was just collected is numbered, not marked: the mark
                // belongs in the footnote, which is drawn later.
                citations.MarkAll();
                multimedia.MarkAll();
                notes.MarkAll();
                // The rows are dropped; they are built because attachments embedded in them are
                // collected into this set through the context.
                buildEntryRows(kind, entry, context, CGedMarkerList());
            }
        }
    }
    // Set whatever the options were, so it is also true after a count-only pass and for a disabled
    // set.
    nestedCollected = true;
}

// ---- The footnote block ---------------------------------------------------------

QString CGedMarkerSet::RenderFootnotes(CGedDocument *document, quint32 options, quint32 refFlags)
{
    // Marks still pending belong to no fact of the page: no footnote takes
    // them.
    citations.MarkAll();
    multimedia.MarkAll();
    notes.MarkAll();

    QString block;
    // Table sections come first, then the headed ones, each in the order of kKinds. With
    // NotesTable alone, the notes table leads and multimedia and citations follow.
    for (const bool tablePass : {true, false}) {
        for (const CKind &kind : kKinds) {
            const bool asTable = (options & kind.tableOption) != 0;
            // Each kind is drawn in exactly one of the two passes, and a kind without groups
            // leaves no trace, not even a heading.
            if (asTable != tablePass || (this->*kind.list).groups.isEmpty())
                continue;
            // Sets 0x184 on top of the caller's options. Bit 0x8 is forced for citations only,
            // whereas CollectNestedAttachments forces it for every kind.
            quint32 flags = options | 0x184;
            if (kind.kind == Citations)
                flags |= 0x8;
            const CGedRenderContext context = entryContext(kind, document, flags, refFlags, this);
            // Created per section, so the alternation of row classes starts over in each table.
            CmnHtmlAlternatingClass rowClasses(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"));
            const QString separator = kind.kind == Multimedia ? CmnHtmlEscape(QStringLiteral(" ")) : QStringLiteral("; ");
            const QString groupSeparator = kind.kind == Multimedia ? CmnHtmlBr() : QStringLiteral("; ");
            QString section;
            // The size is read again each time, so groups added to this kind while its footnotes
            // are drawn still get theirs. A group added to a kind whose section is already
            // finished does not, which is why nested attachments have to be collected beforehand.
            for (int i = 0; i < (this->*kind.list).groups.size(); ++i) {
                const CGedReferenceList &list = this->*kind.list;
                // A copy, because the steps below may add to the list and move its entries while
                // the entry is still in use.
                const CGedReferenceEntry entry = list.entries.at(list.groups.at(i).first());
                // The id that markLink points to. It uses the loop index where the link uses
                // entry.group, so the position of a group in groups must equal the group number of
                // its entries.
                const QString number = CmnHtmlSpanEx({{QStringLiteral("id"), anchorOf(kind, idPrefix, i)}},
                                                      entryNumberText(kind, entry, document));
                // Collecting has to come before building the marks: the marks are made from what
                // is pending, and they go into the rows so that this footnote links to the
                // footnotes of its own attachments.
                collectEntryAttachments(kind, entry, context, *this);
                const CGedMarkerList marks = BuildMarkerList(document);
                QString body = buildEntryRows(kind, entry, context, marks).JoinInline(separator, groupSeparator);
                if (options & AttachedTo) {
                    // Read only after the rows are drawn, so that places added to this group by
                    // collecting are listed as well.
                    const CGedReferenceList &grouped = this->*kind.list;
                    const QString labels = HtmlAttachedToList(grouped.AttachedToLabels(grouped.groups.at(i), true));
                    if (!labels.isEmpty()) {
                        // The separator is written only after some text, so a footnote without
                        // rows starts directly with the label.
                        if (!body.isEmpty())
                            body += kind.kind == Multimedia ? QStringLiteral(" ") : QStringLiteral("; ");
                        body += HtmlLabel(QStringLiteral("Attached To")) + QLatin1Char(' ') + labels;
                    }
                }
                if (asTable) {
                    // Taken once per footnote, so that the number cell and the text cell get the
                    // same class.
                    const CmnHtmlAttributes rowClass = rowClasses.Next();
                    section += CmnHtmlTr(CmnHtmlTdEx(rowClass, number) + CmnHtmlTdEx(rowClass, body));
                } else {
                    // The break goes between footnotes, not before the first one.
                    if (i > 0)
                        section += CmnHtmlBr();
                    section += number + QLatin1Char(' ') + body;
                }
            }
            // Only the paragraph form writes the kind's heading; a table section has none.
            if (asTable) {
                section = CmnHtmlTableEx({{QStringLiteral("class"), QStringLiteral("c-rd-table")}}, section);
            } else {
                const QString heading = CmnHtmlEscape(QLatin1String(kind.heading));
                section = ((options & SmallHeadings) ? CmnHtmlH4(heading) : CmnHtmlH2(heading)) + CmnHtmlP(section);
            }
            block += CmnHtmlDivEx({{QStringLiteral("class"), QLatin1String(kind.sectionClass)}}, section);
        }
    }
    // Empty when no kind has a group.
    return block;
}
