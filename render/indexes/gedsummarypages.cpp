// The individuals summary lists and their table page.
#include "render/indexes/gedsummary.h"

#include "foundation/cmnfold.h"
#include "foundation/cmnhtml.h"
#include "foundation/cmnhtmltable.h"
#include "gedcom/gedcasestyle.h"
#include "model/gedderivedcache.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedattachmentwalk.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedpageaddress.h"
#include "pages/gedrenderservices.h"
#include "render/indexes/gedindexrender.h"
#include "settings/mainmenuitem.h"

#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The position of a name here is its kind number: ParseSummaryFilter returns the index of the
// match, so the order has to follow GedSummaryKind. The names stay in upper case because the
// requested name is upper-cased before it is compared; "withissue" matches the last entry and
// gives 8.
const char *const kFilterNames[GedSummaryKind::Count] = {
    "ALL",         "WITHGALLERY",           "WITHMULTIMEDIALINKS", "WITHSOURCECITATIONS", "WITHNOTESTRUCTURES",
    "WITHDESCENDANTSCHARTS", "WITHPEDIGREECHARTS", "WITHFAMILYCHARTS", "WITHISSUE"};

const int kPrefixLength = 12; // "INDISUMMARY-"

// The record tab bit of each attachment kind (gallery, multimedia links,
// citations, notes): a person belongs to the kind's list when that tab has
// content.
quint32 attachmentKindBit(int kind)
{
    // Kinds outside 1 to 4 give 0, so a mask test with the result fails for them; SummaryList
    // answers those kinds through MatchesSummaryFilter instead.
    switch (kind) {
    case GedSummaryKind::WithGallery:
        return 64;
    case GedSummaryKind::WithMultimediaLinks:
        return 128;
    case GedSummaryKind::WithSourceCitations:
        return 256;
    case GedSummaryKind::WithNoteStructures:
        return 512;
    default:
        return 0;
    }
}
// This has to stay the union of the bits attachmentKindBit returns: SummaryList asks
// AttachmentTabs for this mask once and then tests the answer kind by kind.
const quint32 kAttachmentKindBits = 64 | 128 | 256 | 512;

// ---- Ordering --------------------------------------------------------------------

// -1, 0 or 1 as the date cell x sorts before, with or after y: later dates
// first, a row without a usable date after one with.
int compareDates(const CGedSummaryCell &x, const CGedSummaryCell &y, bool *usableDecides)
{
    // Usability is settled before any value is read, so the date values are compared only when
    // both cells have one. usableDecides tells the caller that the order came from a missing date,
    // which it must not reverse.
    const bool xUsable = x.date.IsComparable();
    const bool yUsable = y.date.IsComparable();
    *usableDecides = xUsable != yUsable;
    if (xUsable != yUsable)
        return xUsable ? -1 : 1;
    if (!xUsable)
        return 0;
    // The test is turned round to put later dates first: with x in 1900 and y in 1850, y is
    // smaller and x goes first. Only the start of each date value is compared, so two values with
    // the same start tie and leave the decision to the next key.
    if (y.date.first < x.date.first)
        return -1;
    if (x.date.first < y.date.first)
        return 1;
    return 0;
}

// The same for text cells: by initial, then the folded texts; an empty text
// after a non-empty one.
int compareTexts(const CGedSummaryCell &x, const CGedSummaryCell &y, bool *emptyDecides)
{
    // emptyDecides plays the part usableDecides has for dates: it marks an order that comes from a
    // missing text and not from two texts compared.
    const bool xEmpty = x.sortText.isEmpty();
    const bool yEmpty = y.sortText.isEmpty();
    *emptyDecides = xEmpty != yEmpty;
    if (xEmpty != yEmpty)
        return xEmpty ? 1 : -1;
    if (xEmpty)
        return 0;
    // The initial goes before the whole key so that rows sharing a letter stay together, which the
    // letter bar relies on when it links to the first row of each letter. Cells set without
    // folding both have a null initial and an empty key, and fall through to the full comparison
    // at the end.
    if (x.initial != y.initial)
        return x.initial < y.initial ? -1 : 1;
    // Keys that differ order as the folded comparison does; equal keys can
    // still differ by marks the fold leaves at the ends.
    const int byKey = x.foldedKey.compare(y.foldedKey);
    if (byKey != 0)
        return byKey < 0 ? -1 : 1;
    // Ties under a column are mostly the very same text.
    if (x.sortText == y.sortText)
        return 0;
    // sortsBefore looks only at the sign of this result, so it need not be exactly -1 or 1.
    return CmnCompareFolded(x.sortText, y.sortText);
}

// Whether the row whose first sub-row's cells are mine sorts before the one
// with theirs, by the cells of the given columns in turn.
bool sortsBefore(const CGedSummaryCell *mine, const CGedSummaryCell *theirs, const int *columns, int count,
                 bool reversed)
{
    // The first key that does not tie decides. Only the key at position 0 can be reversed; the
    // later ones break ties in their normal direction even in a reversed table.
    for (int p = 0; p < count; ++p) {
        const int column = columns[p];
        const bool reverse = p == 0 && reversed;
        // Reversal swaps the two operands instead of negating the result, so below, a negative
        // order means "theirs first" in normal order when the key is reversed.
        const CGedSummaryCell &x = reverse ? theirs[column] : mine[column];
        const CGedSummaryCell &y = reverse ? mine[column] : theirs[column];
        // A missing value sorts last whichever way the key runs.
        bool presenceDecides = false;
        // The kind of comparison is read from x alone, so the two cells of a column must agree on
        // dateCell.
        const int order = x.dateCell ? compareDates(x, y, &presenceDecides) : compareTexts(x, y, &presenceDecides);
        if (order == 0)
            continue;
        if (presenceDecides) {
            // Undoes the swap for missing values. With a reversed key x is theirs: if only my cell
            // has a value, x is the one without, the order is 1, and my row still goes first.
            const bool mineHasValue = reverse ? order > 0 : order < 0;
            return mineHasValue;
        }
        return order < 0;
    }
    // Rows that tie on every key are before each other in neither direction, as a strict ordering
    // requires. The stable sort of the page then leaves them in list order.
    return false;
}

// Appends a literal as it is: the table's markup is written a few hundred
// thousand times, and a UTF-16 literal needs no conversion.
template<int N>
void appendLiteral(QString &out, const char16_t (&text)[N])
{
    // N counts the terminating null of the literal, which must not get into the page. The cast
    // works because a QChar is one UTF-16 unit.
    out.append(reinterpret_cast<const QChar *>(text), N - 1);
}

// Appends a non-negative number's digits.
void appendNumber(QString &out, int value)
{
    // Twelve places are enough for the ten digits of the largest 32-bit int.
    QChar digits[12];
    int n = 0;
    // The loop body runs before the test so that 0 gives one digit; the row with the id r0 depends
    // on it. Digits come out lowest first, 305 as 5, 0, 3, and are reversed afterwards.
    do {
        digits[n++] = QLatin1Char(char('0' + value % 10));
        value /= 10;
    } while (value > 0);
    std::reverse(digits, digits + n);
    out.append(digits, n);
}

// ---- Columns ---------------------------------------------------------------------

enum ColumnKind {
    ColRowNumber,
    ColId,
    ColName,
    ColSurname,
    ColForenames,
    ColThumbnails,
    ColLink,
    ColBirthDate,
    ColBirthPlace,
    ColDeathDate,
    ColSpouse,
    ColSpouseSurname,
    ColSpouseForenames,
    ColMarriageDate,
    ColMarriagePlace,
    ColChildren
};

// Describes one column of the table. Its index in the list made by summaryColumns is the number
// used by the sort keys, the fold flags and CGedSummaryCell::column.
struct CColumn
{
    ColumnKind kind;
    QString header;
    bool sortable;
    // Spouse-related: a cell in every sub-row.
    bool perFamily;
};

QVector<CColumn> summaryColumns(const CSummaryColumns &settings, int filter, const CMiscStyles &styles)
{
    // HtmlIndiSummary works out positions from this order: the row number at 0, then the ID if
    // shown, then the name or surname. A column put in before the name would shift the
    // tie-breaking keys onto the wrong cells.
    QVector<CColumn> columns;
    columns.append({ColRowNumber, QString(), false, false});
    if (settings.colId)
        columns.append({ColId, QStringLiteral("ID"), true, false});
    if (settings.hasSplitNames) {
        // Forenames must directly follow the surname, because the tie-breaking key for them is the
        // surname's column plus one.
        columns.append({ColSurname, styles.surnameSingular, true, false});
        columns.append({ColForenames, styles.forenameSingular, true, false});
    } else {
        columns.append({ColName, QStringLiteral("Name"), true, false});
    }
    if (settings.colThumbnails)
        columns.append({ColThumbnails, QStringLiteral("Thumbnails"), false, false});
    // The range covers kinds 1 to 7, the ones for which linkTab names a tab; the full list and the
    // list of people with issue get no link column.
    if (settings.colLink && filter >= GedSummaryKind::WithGallery && filter <= GedSummaryKind::WithFamilyCharts)
        columns.append({ColLink, QStringLiteral("Link"), false, false});
    if (settings.colDob)
        columns.append({ColBirthDate, QStringLiteral("Date of Birth"), true, false});
    if (settings.colPob)
        columns.append({ColBirthPlace, QStringLiteral("Place of Birth"), true, false});
    if (settings.colDod)
        columns.append({ColDeathDate, QStringLiteral("Date of Death"), true, false});
    if (settings.colSpouse) {
        if (settings.hasSplitNames) {
            // The spouse's forenames must come straight after the spouse's surname: sorting by the
            // surname adds the next column as the second key.
            columns.append({ColSpouseSurname, QStringLiteral("Spouse %1").arg(styles.surnameSingular), true, true});
            columns.append(
                {ColSpouseForenames, QStringLiteral("Spouse %1").arg(styles.forenameSingular), true, true});
        } else {
            columns.append({ColSpouse, QStringLiteral("Spouse"), true, true});
        }
    }
    if (settings.colDom)
        columns.append({ColMarriageDate, QStringLiteral("Date of Marriage"), true, true});
    if (settings.colPom)
        columns.append({ColMarriagePlace, QStringLiteral("Place of Marriage"), true, true});
    if (settings.colChildren)
        columns.append({ColChildren, QStringLiteral("Children"), false, true});
    return columns;
}

// The record tab and link text of the link column of a filter kind; an
// empty tab for the kinds without one.
void linkTab(const CGedIndiRec *individual, int filter, QString *tab, QString *text)
{
    switch (filter) {
    case GedSummaryKind::WithGallery:
        *tab = QStringLiteral("gallery");
        *text = QStringLiteral("Gallery");
        break;
    case GedSummaryKind::WithMultimediaLinks:
        *tab = QStringLiteral("multimedialinks");
        *text = QStringLiteral("Multimedia");
        break;
    case GedSummaryKind::WithSourceCitations:
        *tab = QStringLiteral("sourcecitations");
        *text = QStringLiteral("Citations");
        break;
    case GedSummaryKind::WithNoteStructures:
        *tab = QStringLiteral("notestructures");
        *text = QStringLiteral("Notes");
        break;
    case GedSummaryKind::WithDescendantsCharts:
        *tab = QStringLiteral("descchart");
        *text = QStringLiteral("Chart");
        break;
    case GedSummaryKind::WithPedigreeCharts:
        *tab = QStringLiteral("pedigree");
        *text = QStringLiteral("Pedigree");
        break;
    // Someone with both family tabs is sent to the one for the family as a spouse; the family as a
    // child is the fallback. The caller still checks HasTab, so a person with neither gets an
    // empty cell.
    case GedSummaryKind::WithFamilyCharts:
        *tab = individual->HasTab(QStringLiteral("famspouse")) ? QStringLiteral("famspouse")
                                                                : QStringLiteral("famchild");
        *text = QStringLiteral("Chart");
        break;
    default:
        // The empty tab is the sign by which FillPersonCell leaves the link cell blank.
        tab->clear();
        text->clear();
    }
}

// The thumbnails of an individual's pictures, four to a row; "&nbsp;" for
// none.
QString thumbnailsCell(CGedDocument *document, const CGedIndiRec *individual)
{
    // Most people have no picture: until a person's own marker set is
    // wanted for itself, counting tells so without building and keeping
    // every note and citation the person has.
    if (!individual->markersBuilt && TallyAttachments(*individual).multimedia == 0)
        return QStringLiteral("&nbsp;");
    const QStringList thumbnails = ThumbnailsOfRecordLinks(individual->AttachmentMarkers(), document);
    // Having multimedia does not mean having a thumbnail, so the empty case is checked again here.
    // The step of the loop below also needs it, since with no thumbnails it would be 0.
    if (thumbnails.isEmpty())
        return QStringLiteral("&nbsp;");
    // Fewer than four thumbnails make a single row of that many; six make a row of four and a row
    // of two.
    const int perRow = qMin(int(thumbnails.size()), 4);
    QString rows;
    for (int start = 0; start < thumbnails.size(); start += perRow) {
        QString cells;
        for (int i = start; i < qMin(int(thumbnails.size()), start + perRow); ++i)
            cells += CmnHtmlTd(thumbnails.at(i));
        rows += CmnHtmlTr(cells);
    }
    return CmnHtmlTableEx({{QStringLiteral("class"), QStringLiteral("c-rt-thumbs")}, {QStringLiteral("border"), QStringLiteral("0")}},
                          rows);
}

// Builds the rows of one table request.
class CSummaryTableBuilder
{
public:
    // Settings and columns are kept by reference, so both must outlive the builder.
    // HtmlIndiSummary holds them for the whole time the rows are built.
    CSummaryTableBuilder(CGedDocument *document, const CSummaryColumns &settings, int filter,
                         const QVector<CColumn> &columns)
        : m_document(document), m_settings(settings), m_filter(filter), m_columns(columns),
          m_styles(document->Settings().miscStyles)
    {
    }

    // keys: the row's sort keys, shared by every row; fold: per column,
    // whether its text is compared or gives the letter bar's initials.
    CGedSummaryRow Build(const CGedIndiRec *individual, const QVector<int> &keys, bool reversed,
                         const QVector<bool> &fold) const
    {
        const QList<CGedSpouseFamilyEntry> &families = individual->SpouseFamilyLinks();
        const bool familyColumns =
            m_settings.colSpouse || m_settings.colDom || m_settings.colPom || m_settings.colChildren;
        // Three families give three sub-rows when all spouses are wanted and at least one family
        // column is shown. Without families there is still one sub-row, since the person's own
        // cells need a place. In the other cases one sub-row shows the first family only.
        const int subRowCount = (m_settings.hasAllSpouses && familyColumns) ? qMax(int(families.size()), 1) : 1;
        CGedSummaryRow row;
        row.keys = keys;
        row.reversed = reversed;
        row.subRows.resize(subRowCount);
        for (int k = 0; k < subRowCount; ++k) {
            // The family is null for a person without families, and the family cells then stay
            // empty.
            const CGedFamRec *family = k < families.size() ? families.at(k).first : nullptr;
            const CGedIndiRec *spouse = nullptr;
            if (family) {
                // The spouse is whichever partner is not the individual. It stays null when the
                // family has no other partner, which FillFamilyCell tells apart from having no
                // family at all.
                if (family->Husband() == individual)
                    spouse = family->Wife();
                else if (family->Wife() == individual)
                    spouse = family->Husband();
            }
            QVector<CGedSummaryCell> &cells = row.subRows[k];
            // Later sub-rows hold at most five cells: two for the spouse's split name, then the
            // marriage date, marriage place and children.
            cells.reserve(k == 0 ? m_columns.size() : 6);
            for (int column = 0; column < m_columns.size(); ++column) {
                const CColumn &descriptor = m_columns.at(column);
                // The person's own cells exist only in the first sub-row and reach down over the
                // others by their rowSpan. A further cell here would push the rest of that table
                // row to the right.
                if (!descriptor.perFamily && k > 0)
                    continue;
                cells.append(CGedSummaryCell());
                CGedSummaryCell &cell = cells.last();
                // The column is stored because in later sub-rows the position of a cell in the
                // list is no longer its column number.
                cell.column = column;
                cell.rowSpan = descriptor.perFamily ? 1 : subRowCount;
                // Only the first sub-row is compared.
                const bool folded = k == 0 && fold.at(column);
                if (descriptor.perFamily)
                    FillFamilyCell(cell, descriptor.kind, family, spouse, folded);
                else
                    FillPersonCell(cell, descriptor.kind, individual, folded);
            }
        }
        return row;
    }

private:
    QString nameLink(const CGedIndiRec *individual, quint32 flags, const QString &html) const
    {
        return individual->RenderReference(2, flags, html, QString(), CmnHtmlAttributes(), CmnHtmlAttributes());
    }

    void FillPersonCell(CGedSummaryCell &cell, ColumnKind kind, const CGedIndiRec *individual, bool fold) const
    {
        // Each column gives either a date or a sort text, with display set only where the cell
        // shows something else, such as a link. The kinds that hold text must go through SetText,
        // which keeps the initial and folded key in step with it.
        switch (kind) {
        case ColRowNumber:
            cell.rowNumber = true;
            break;
        case ColId:
            cell.SetText(individual->Xref(), fold);
            break;
        case ColName: {
            // The cell sorts by SortName but shows IndexName, so the case styles change what is
            // displayed and leave the sort text alone.
            cell.SetText(individual->SortName(), fold);
            QString name = individual->IndexName(m_styles.forenameCaseConversion, m_styles.surnameCaseConversion);
            if (name.isEmpty())
                name = QStringLiteral("No Name");
            cell.display = nameLink(individual, 1, CmnHtmlEscape(name));
            break;
        }
        case ColSurname: {
            QString surname = individual->Surname(m_styles.surnameCaseConversion);
            // The placeholder is also the sort text, so people without a surname sort under M for
            // "Missing" and are not put last as empty texts are.
            if (surname.isEmpty())
                surname = QStringLiteral("Missing %1").arg(m_styles.surnameSingular);
            cell.SetText(surname, fold);
            cell.display = nameLink(individual, 1, CmnHtmlEscape(surname));
            break;
        }
        case ColForenames: {
            cell.SetText(individual->Forenames(m_styles.forenameCaseConversion), fold);
            // The surname's link already carries a tagged individual's mark.
            if (!cell.sortText.isEmpty())
                cell.display = nameLink(individual, 1 | 0x20, CmnHtmlEscape(cell.sortText));
            break;
        }
        case ColThumbnails:
            // The column has no header link, but the col parameter of an address can still select
            // it; the rows then sort by name. The name itself is not shown, because thumbnailsCell
            // returns at least a non-breaking space.
            cell.SetText(individual->SortName(), fold);
            cell.display = thumbnailsCell(m_document, individual);
            break;
        case ColLink: {
            QString tab, text;
            linkTab(individual, m_filter, &tab, &text);
            if (!tab.isEmpty() && individual->HasTab(tab)) {
                cell.display = individual->RenderReference(2, 2, CmnHtmlEscape(text), QString(),
                                                           MakePageParams(QStringLiteral("tab"), tab),
                                                           CmnHtmlAttributes());
            }
            break;
        }
        case ColBirthDate:
            // dateCell is set whether or not a date is found, so that every cell of the column is
            // compared as a date.
            cell.dateCell = true;
            cell.date = individual->LifeStartDate(true);
            break;
        case ColBirthPlace:
            cell.SetText(individual->LifeStartPlace(m_styles.placeNameCaseConversion, true), fold);
            break;
        case ColDeathDate:
            cell.dateCell = true;
            cell.date = individual->LifeEndDate(true);
            break;
        default:
            break;
        }
    }

    // Fills a cell from one family of the person. Three cases differ: a spouse gives a linked
    // name, a family without one gives "Missing Spouse", and no family leaves the cell empty, so
    // that in the first sub-row it sorts last.
    void FillFamilyCell(CGedSummaryCell &cell, ColumnKind kind, const CGedFamRec *family,
                        const CGedIndiRec *spouse, bool fold) const
    {
        switch (kind) {
        case ColSpouse:
            if (spouse) {
                cell.SetText(spouse->SortName(), fold);
                QString name = spouse->IndexName(m_styles.forenameCaseConversion, m_styles.surnameCaseConversion);
                if (name.isEmpty())
                    name = QStringLiteral("No Name");
                cell.display = nameLink(spouse, 1, CmnHtmlEscape(name));
            } else if (family) {
                cell.SetText(QStringLiteral("Missing Spouse"), fold);
            }
            break;
        case ColSpouseSurname:
            if (spouse) {
                // Without a surname the link shows the spouse's name.
                cell.SetText(spouse->Surname(m_styles.surnameCaseConversion), fold);
                cell.display = nameLink(spouse, 1, CmnHtmlEscape(cell.sortText));
            } else if (family) {
                cell.SetText(QStringLiteral("Missing Spouse"), fold);
            }
            break;
        case ColSpouseForenames:
            if (spouse) {
                // A family without a spouse leaves this cell blank, since the surname column
                // beside it already says "Missing Spouse".
                cell.SetText(spouse->Forenames(m_styles.forenameCaseConversion), fold);
                if (!cell.sortText.isEmpty())
                    cell.display = nameLink(spouse, 1 | 0x20, CmnHtmlEscape(cell.sortText));
            }
            break;
        case ColMarriageDate:
            // Set even without a family: sortsBefore picks the comparison from one cell of the
            // pair, so a mix of date and text cells in a column would make the order depend on
            // which row comes first.
            cell.dateCell = true;
            if (family)
                cell.date = family->FamilyStartDate(true);
            break;
        case ColMarriagePlace:
            // The place is shown only when the spouse is known, while the marriage date needs only
            // the family.
            if (family && spouse)
                cell.SetText(family->FamilyStartPlace(m_styles.placeNameCaseConversion, true), fold);
            break;
        case ColChildren:
            if (family) {
                // The cell gets a display but no sort text, so if an address selects this column
                // the rows tie on it and the name keys decide.
                QStringList children;
                for (const CGedIndiRec *child : family->Children())
                    children.append(child->RenderReference(0, 1, QString(), QString(), CmnHtmlAttributes(),
                                                           CmnHtmlAttributes()));
                cell.display = children.join(QStringLiteral(", "));
            }
            break;
        default:
            break;
        }
    }

    CGedDocument *m_document;
    const CSummaryColumns &m_settings;
    int m_filter;
    const QVector<CColumn> &m_columns;
    const CMiscStyles &m_styles;
};

int readInt(const CmnHtmlAttributes &params, const QString &key)
{
    // A missing or non-numeric value reads as 0.
    return PageParamValue(params, key).toInt();
}

} // namespace

QString SummaryFilterName(const QString &pageId)
{
    // "INDISUMMARY-ALL" gives "ALL". An id of 12 characters or fewer gives an empty text, which
    // matches no filter name.
    return pageId.mid(kPrefixLength);
}

// Upper or lower case makes no difference to the match. kind may be null when the caller only
// wants to know whether the name is valid, and it is left untouched when the name is unknown.
bool ParseSummaryFilter(const QString &name, int *kind)
{
    const QString upper = name.toUpper();
    for (int k = 0; k < GedSummaryKind::Count; ++k) {
        if (upper == QLatin1String(kFilterNames[k])) {
            if (kind)
                *kind = k;
            return true;
        }
    }
    return false;
}

// The three text fields are always written together, so a cell set a second time keeps no initial
// or key of its former text. The initial comes from the first UTF-16 unit of the text.
void CGedSummaryCell::SetText(const QString &text, bool fold)
{
    sortText = text;
    if (text.isEmpty() || !fold) {
        initial = QChar();
        foldedKey.clear();
    } else {
        initial = CmnFoldedInitial(text.left(1)).toUpper();
        foldedKey = CmnFoldedKey(text);
    }
}

bool CGedSummaryRow::operator<(const CGedSummaryRow &other) const
{
    // Both rows need at least one sub-row with its row-number cell. The keys and direction are
    // taken from this row alone, so rows sorted together must carry the same ones.
    const QVector<CGedSummaryCell> &mine = subRows.first();
    const QVector<CGedSummaryCell> &theirs = other.subRows.first();
    QVarLengthArray<int, 8> columns;
    for (const int key : keys)
        columns.append(key < 0 || key >= mine.size() || key >= theirs.size() ? 0 : key);
    return sortsBefore(mine.constData(), theirs.constData(), columns.constData(), int(columns.size()), reversed);
}

// Builds the lists on first use and afterwards returns them from the derived cache. The people in
// each list keep the order of Records(), which is also the order in which tied rows of the table
// remain.
const QList<CGedIndiRec *> &CGedDocument::SummaryList(int kind)
{
    GED_ASSERT_OWNER_THREAD(this);
    static const QList<CGedIndiRec *> none;
    if (kind < 0 || kind >= GedSummaryKind::Count)
        return none;
    // The first list stands for all nine: they are created together before the walk, so a non-null
    // first entry means the others can be read too.
    if (!m_derived.summaryLists[0]) {
        for (auto &list : m_derived.summaryLists)
            list = std::make_unique<QList<CGedIndiRec *>>();
        // One walk fills all nine.
        for (CGedRec *record : Records()) {
            if (record->Type() != GedRecType::Indi)
                continue;
            auto *individual = static_cast<CGedIndiRec *>(record);
            // The four attachment kinds from one walk of the person's
            // structures instead of one walk each.
            const quint32 attachments = individual->AttachmentTabs(kAttachmentKindBits);
            for (int k = 0; k < GedSummaryKind::Count; ++k) {
                // Kinds 1 to 4 are read from the mask fetched above, the other five are asked of
                // the person one at a time.
                const bool matches = k >= GedSummaryKind::WithGallery && k <= GedSummaryKind::WithNoteStructures
                                         ? (attachments & attachmentKindBit(k)) != 0
                                         : individual->MatchesSummaryFilter(k);
                if (matches)
                    m_derived.summaryLists[k]->append(individual);
            }
        }
    }
    return *m_derived.summaryLists[kind];
}

// Answers whether a list would have entries without building the lists: it uses them if they exist
// and otherwise stops at the first person who matches.
bool CGedDocument::HasSummaryListEntries(int kind)
{
    if (kind < 0 || kind >= GedSummaryKind::Count)
        return false;
    if (m_derived.summaryLists[0])
        return !m_derived.summaryLists[kind]->isEmpty();
    // The lists of pictures, multimedia, citations and notes hold only
    // people with an attachment of that kind (a picture comes by
    // multimedia): the loader's tally passes the others by without touching
    // them, so a kind the file lacks costs no walk over a large file.
    quint32 needed = 0;
    // For the kinds not named here needed stays 0, and the shortcut in the loop is skipped.
    if (kind == GedSummaryKind::WithGallery || kind == GedSummaryKind::WithMultimediaLinks)
        needed = CGedMarkerSet::MultimediaKind;
    else if (kind == GedSummaryKind::WithSourceCitations)
        needed = CGedMarkerSet::CitationKind;
    else if (kind == GedSummaryKind::WithNoteStructures)
        needed = CGedMarkerSet::NoteKind;
    const QVector<CGedRec *> &records = Records();
    for (int i = 0; i < records.size(); ++i) {
        if (needed) {
            // The tally is looked up by the record's position in Records(), hence the loop by
            // index. A negative answer rules nothing out, so the record goes on to the full test;
            // 0 or a value without the needed bit skips it.
            const int loaded = LoadedAttachmentKinds(i);
            if (loaded >= 0 && !(quint32(loaded) & needed))
                continue;
        }
        CGedRec *record = records.at(i);
        if (record->Type() == GedRecType::Indi && static_cast<CGedIndiRec *>(record)->MatchesSummaryFilter(kind))
            return true;
    }
    return false;
}

// Works in a fixed order: filter and list, sort keys and fold flags, rows, sorted order, then the
// jump paragraph, header and body. The keys must be known before the rows are built because they
// decide which cells are folded.
QString CGedDocument::HtmlIndiSummary(const CMainMenuItem &item)
{
    const QString heading = CmnHtmlEscape(item.title);
    int filter = 0;
    if (!ParseSummaryFilter(SummaryFilterName(item.id), &filter)) {
        return RenderPageShell(heading, QString(), QString(),
                               CmnHtmlP(CmnHtmlEscape(QStringLiteral("*** invalid filter %1 ***").arg(item.id))));
    }
    const CSummaryColumns &settings = item.summaryColumns;
    const CGedPageRequest &request = Request();
    const bool taggedOnly = readInt(request.pageParams, QStringLiteral("taggedonly")) != 0;
    const QList<CGedIndiRec *> &all = SummaryList(filter);
    QList<CGedIndiRec *> tagged;
    if (taggedOnly) {
        for (CGedIndiRec *individual : all)
            if (individual->IsTagged())
                tagged.append(individual);
    }
    const QList<CGedIndiRec *> &list = taggedOnly ? tagged : all;
    const QString jumpItemClass = QStringLiteral("c-rt-ji");
    // Returning here also guarantees at least one row further down, where rowAt(0) is read without
    // a check.
    if (list.isEmpty()) {
        QString body;
        if (!taggedOnly) {
            body = CmnHtmlP(CmnHtmlEscape(QStringLiteral("None found")));
        } else {
            CmnHtmlAttributes params = request.pageParams;
            // The link keeps the other parameters, so the sort column and direction survive the
            // switch back to the full list.
            RemovePageParam(params, QStringLiteral("taggedonly"));
            body = CmnHtmlPEx({{QStringLiteral("class"), QStringLiteral("c-rt-jp")}},
                              QStringLiteral("&nbsp; ")
                                  + HtmlClassSpan(jumpItemClass,
                                                  HtmlPageParamsLink(request.pageId, params,
                                                                     CmnHtmlEscape(QStringLiteral("All Records")))))
                + CmnHtmlP(CmnHtmlEscape(QStringLiteral("No tagged records found")));
        }
        return RenderPageShell(heading, QString(), QString(), body);
    }

    // An address typed by hand may hold any int: the column after it is
    // counted without overflow, and stays an int.
    const int requested = int(qBound(qint64(1), qint64(readInt(request.pageParams, QStringLiteral("col"))) + 1,
                                     qint64(std::numeric_limits<int>::max())));
    const bool reversed = settings.hasReverseOrderSorting && readInt(request.pageParams, QStringLiteral("rev")) != 0;
    const QVector<CColumn> columns = summaryColumns(settings, filter, Settings().miscStyles);
    // Keeps the index valid for the header, the letter bar and the fold flags. There are always at
    // least a row-number and a name column, so the result is 1 or more.
    const int sorted = qMin(requested, int(columns.size()) - 1);

    // Ties under the sorted column go by name: the spouse's forenames after
    // the spouse's surname, then the individual's surname and forenames.
    const int nameColumn = settings.colId ? 2 : 1;
    // Without a spouse column this stays -1, which sorted cannot equal.
    int spouseColumn = -1;
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).kind == ColSpouse || columns.at(i).kind == ColSpouseSurname) {
            spouseColumn = i;
            break;
        }
    // Example with ID, split names, date of birth and spouse shown: the spouse's surname is column
    // 5, so col=4 gives the keys 5, 6, 2, 3. Sorting by surname gives 2, 3.
    QVector<int> keys{requested};
    if (sorted != nameColumn) {
        if (sorted == spouseColumn && settings.hasSplitNames)
            keys.append(spouseColumn + 1);
        keys.append(nameColumn);
        if (settings.hasSplitNames)
            keys.append(nameColumn + 1);
    } else if (settings.hasSplitNames) {
        keys.append(nameColumn + 1);
    }
    // Folding is the costly part of a text cell: only the compared columns
    // (a key beyond the columns compares the row-number column) and the
    // sorted column, whose initials make the letter bar, are folded.
    QVector<bool> fold(columns.size(), false);
    for (const int key : keys)
        fold[key >= 0 && key < columns.size() ? key : 0] = true;
    // When the requested column lies beyond the table, the sorted one is not among the keys, so
    // its flag is set separately.
    fold[sorted] = true;

    // Rows, in list order.
    CSummaryTableBuilder builder(this, settings, filter, columns);
    std::vector<CGedSummaryRow> rows;
    rows.reserve(size_t(list.size()));
    int taggedCount = 0;
    for (const CGedIndiRec *individual : list) {
        if (individual->IsTagged())
            ++taggedCount;
        rows.push_back(builder.Build(individual, keys, reversed, fold));
    }
    // The rows stay in place: their first sub-rows' cells are sorted, with
    // the keys made columns once (one beyond the row's cells compares the
    // row-number column, which never decides).
    QVarLengthArray<int, 8> keyColumns;
    for (const int key : keys)
        keyColumns.append(key >= 0 && key < columns.size() ? key : 0);
    std::vector<std::pair<const CGedSummaryCell *, int>> sortedCells(rows.size());
    // Each entry points into the cells of a row, so rows must not be added, removed or altered
    // until the sort is done. The index kept beside the pointer leads back to the row.
    for (size_t i = 0; i < rows.size(); ++i)
        sortedCells[i] = {rows[i].subRows.first().constData(), int(i)};
    // The sort must be stable, so that people who tie on every key stay in list order.
    std::stable_sort(sortedCells.begin(), sortedCells.end(), [&keyColumns, reversed](const auto &a, const auto &b) {
        return sortsBefore(a.first, b.first, keyColumns.constData(), int(keyColumns.size()), reversed);
    });
    std::vector<int> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = sortedCells[i].second;
    // Takes a position in the sorted table, not in the list: if order starts with 2, rowAt(0) is
    // the third row built.
    const auto rowAt = [&rows, &order](int i) -> const CGedSummaryRow & { return rows[size_t(order[size_t(i)])]; };

    // The jump paragraph: the letter bar, then the tagged-only switch.
    const CColumn &sortedColumn = columns.at(sorted);
    QString bar = QStringLiteral("&nbsp;");
    // One row can answer for the whole column, because dateCell depends on the column's kind and
    // not on the person. Date columns and unsortable ones get no letters.
    if (sortedColumn.sortable && !rowAt(0).subRows.first().at(sorted).dateCell) {
        // For each letter, the first table position whose initial it is; -1 marks a letter without
        // rows, which is shown disabled.
        int firstRow[26];
        std::fill(std::begin(firstRow), std::end(firstRow), -1);
        for (int i = 0; i < int(rows.size()); ++i) {
            const QChar initial = rowAt(i).subRows.first().at(sorted).initial;
            // Only the first hit is kept, so a link leads to the topmost row of its letter in a
            // reversed table as well. Initials outside A to Z get no link.
            if (initial >= QLatin1Char('A') && initial <= QLatin1Char('Z') && firstRow[initial.unicode() - 'A'] < 0)
                firstRow[initial.unicode() - 'A'] = i;
        }
        QStringList letters;
        for (int letter = 0; letter < 26; ++letter) {
            const QString text = CmnHtmlEscape(QString(QChar('A' + letter)));
            QString entry;
            if (firstRow[letter] < 0) {
                entry = HtmlDisabledSpan(text);
            } else {
                CmnHtmlAttributes params = request.pageParams;
                // The fragment has to match the span id written in the row-number cell, which
                // counts from 0: a letter first found at position 12 links to r12, the row
                // numbered 13. The other parameters are kept so that the linked page has the same
                // order and the position still fits.
                SetPageParam(params, QStringLiteral("frag"), QStringLiteral("r%1").arg(firstRow[letter]));
                entry = HtmlPageParamsLink(request.pageId, params, text);
            }
            letters.append(HtmlClassSpan(jumpItemClass, entry));
        }
        bar = letters.join(QLatin1Char(' '));
    }
    QString toggle;
    if (taggedOnly) {
        CmnHtmlAttributes params = request.pageParams;
        RemovePageParam(params, QStringLiteral("taggedonly"));
        toggle = HtmlClassSpan(jumpItemClass, HtmlPageParamsLink(request.pageId, params, CmnHtmlEscape(QStringLiteral("All"))));
    } else if (taggedCount > 0) {
        CmnHtmlAttributes params = request.pageParams;
        SetPageParam(params, QStringLiteral("taggedonly"), QStringLiteral("1"));
        toggle = HtmlClassSpan(jumpItemClass,
                               HtmlPageParamsLink(request.pageId, params, CmnHtmlEscape(QStringLiteral("Tagged Only"))));
    }
    if (!toggle.isEmpty())
        bar += QLatin1Char(' ') + toggle;
    const QString jumps = CmnHtmlPEx({{QStringLiteral("class"), QStringLiteral("c-rt-jp")}}, bar);

    // The header row.
    CmnHtmlAttributes headerParams = request.pageParams;
    // Both sort parameters are dropped first, so that each header link carries only those of its
    // own column.
    RemovePageParam(headerParams, QStringLiteral("rev"));
    RemovePageParam(headerParams, QStringLiteral("col"));
    QString header;
    for (int t = 0; t < columns.size(); ++t) {
        const CColumn &column = columns.at(t);
        QString content = CmnHtmlEscape(column.header);
        if (column.sortable && t == sorted) {
            if (settings.hasReverseOrderSorting) {
                CmnHtmlAttributes params = headerParams;
                // The reversed column leads back to the default order.
                if (!reversed) {
                    SetPageParam(params, QStringLiteral("rev"), QStringLiteral("1"));
                    // Column 1 is what a missing col means, so it is left out of the link. Further
                    // columns are written one lower than their index, matching the 1 added when
                    // the address is read.
                    if (t > 1)
                        SetPageParam(params, QStringLiteral("col"), QString::number(t - 1));
                }
                content = HtmlPageParamsLink(
                    request.pageId, params,
                    content + QLatin1Char(' ') + (reversed ? HtmlSmallUpArrowIcon() : HtmlSmallDownArrowIcon()));
            }
        } else if (column.sortable) {
            CmnHtmlAttributes params = headerParams;
            if (t > 1)
                SetPageParam(params, QStringLiteral("col"), QString::number(t - 1));
            content = HtmlPageParamsLink(request.pageId, params, content);
        }
        header += CmnHtmlThEx({{QStringLiteral("class"), t == sorted ? QStringLiteral("c-rt-s-std")
                                                                      : QStringLiteral("c-rt-std")}},
                              content);
    }

    // The page: the jump paragraph, then the table written straight into one
    // string, each element as the HTML element builders would write it.
    const QString plainClasses[2] = {QStringLiteral("c-rt-std"), QStringLiteral("c-rt-alt")};
    const QString sortedClasses[2] = {QStringLiteral("c-rt-s-std"), QStringLiteral("c-rt-s-alt")};
    const QString pattern = Settings().miscStyles.dateFormat;
    QString table = jumps;
    table += CmnHtmlOpenTag({{QStringLiteral("id"), QStringLiteral("i-rt-div")}}, QStringLiteral("div"));
    table += CmnHtmlOpenTag({{QStringLiteral("id"), QStringLiteral("i-rt-main")}}, QStringLiteral("table"));
    table += CmnHtmlTr(header);
    const int rowCount = int(rows.size());
    // After a sample of rows the whole size is estimated, so that a table of
    // many megabytes is not copied at every growth.
    const int sampleRows = 64;
    // Measured after the header, so that its length does not count towards the average row.
    const int sampleStart = table.size();
    for (int i = 0; i < rowCount; ++i) {
        if (i == sampleRows && rowCount > sampleRows) {
            // The average is rounded up and an eighth is added for longer rows. If 64 rows took
            // 19200 characters, each counts as 301, and 1000 more rows reserve 338625 characters
            // beyond the present size, plus 64.
            const qint64 perRow = (table.size() - sampleStart) / sampleRows + 1;
            const qint64 estimate = table.size() + perRow * (rowCount - sampleRows) * 9 / 8 + 64;
            if (estimate < qint64(std::numeric_limits<int>::max() / 2))
                table.reserve(int(estimate));
        }
        // Every sub-row of an individual shares its parity.
        const int parity = i % 2;
        for (const QVector<CGedSummaryCell> &cells : rowAt(i).subRows) {
            appendLiteral(table, u"<tr>");
            for (const CGedSummaryCell &cell : cells) {
                appendLiteral(table, u"<td");
                if (cell.rowSpan > 1) {
                    appendLiteral(table, u" rowspan='");
                    appendNumber(table, cell.rowSpan);
                    appendLiteral(table, u"'");
                }
                appendLiteral(table, u" class='");
                // Compares the stored column and not the position, since the cells of later
                // sub-rows begin at the first family column.
                table += cell.column == sorted ? sortedClasses[parity] : plainClasses[parity];
                appendLiteral(table, u"'>");
                if (cell.rowNumber) {
                    // The id is the target of the letter links and counts from 0, while the number
                    // shown counts from 1.
                    appendLiteral(table, u"<span id='r");
                    appendNumber(table, i);
                    appendLiteral(table, u"'>");
                    appendNumber(table, i + 1);
                    appendLiteral(table, u"</span>");
                } else if (cell.dateCell) {
                    // Only the Empty kind leaves the cell blank; a date that is just a phrase is
                    // still written, though it gives nothing to sort by.
                    if (cell.date.kind != CGedDateValue::Empty)
                        table += cell.date.ToHtml(pattern, CCmnDate::Gregorian);
                } else if (!cell.display.isEmpty()) {
                    // display already holds HTML and goes in as it is. The sort text in the other
                    // branch is plain text and has to be escaped.
                    table += cell.display;
                } else {
                    table += CmnHtmlEscape(cell.sortText);
                }
                appendLiteral(table, u"</td> ");
            }
            appendLiteral(table, u"</tr> ");
        }
    }
    table += QLatin1String("</table> </div> ");
    return RenderPageShell(heading, QString(), QString(), std::move(table));
}
