// The render context's row operations, and moving and showing the marks of
// one fact.
#include "pages/gedrendercontext.h"

#include "foundation/cmnhtmltable.h"
#include "foundation/cmntext.h"
#include "model/gedreferencelist.h"
#include "pages/gedfieldrows.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedrenderservices.h"

#include <algorithm>

using namespace GedRenderFlags;

namespace {

// The plain value with the marks' text in brackets after it.
QString textWithMarks(const QString &plainValue, const CGedMarkerList &marks)
{
    // Sorting changes the list, so it runs on a copy and leaves the caller's order and flag alone.
    CGedMarkerList sorted = marks;
    const QString text = sorted.ToText();
    if (text.isEmpty())
        return plainValue;
    // "Smith" with marks 1 and 2 gives "Smith [1, 2]"; an empty value gives "[1, 2]" without a
    // leading blank.
    QString value = plainValue;
    if (!value.isEmpty())
        value += QLatin1Char(' ');
    return value + QLatin1Char('[') + text + QLatin1Char(']');
}

// Only plainValue is escaped here. htmlValue goes out as it is, so the caller must hand over
// finished markup.
QString htmlWithMarks(const QString &plainValue, const QString &htmlValue, const CGedMarkerList &marks)
{
    CGedMarkerList sorted = marks;
    return (htmlValue.isEmpty() ? CmnHtmlEscape(plainValue) : htmlValue) + CGedFootnoteMarks::ToHtml(sorted);
}

} // namespace

// ---- Marks of one fact -----------------------------------------------------

CGedMarkerList &CGedMarkerList::operator+=(const CGedMarkerList &other)
{
    // Appended marks may sort before those already held, so the flag is cleared; adding an empty
    // list keeps it.
    if (!other.marks.isEmpty()) {
        marks += other.marks;
        sorted = false;
    }
    return *this;
}

// Replaces this list's marks rather than adding to them, and leaves other empty. other must be a
// different list, since the clear would otherwise empty this one too.
void CGedMarkerList::Take(CGedMarkerList &other)
{
    marks = other.marks;
    sorted = other.sorted;
    other.marks.clear();
    other.sorted = false;
}

void CGedMarkerList::Sort()
{
    if (sorted)
        return;
    // A stable sort keeps marks of equal key in the order they were added, which decides whose
    // text ToText shows.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const CMark &a, const CMark &b) { return a.sortKey < b.sortKey; });
    sorted = true;
}

// Sorting puts equal keys side by side, so comparing with the previous key is enough to show a
// repeated mark once: keys b, a, b give two texts, a's first.
QString CGedMarkerList::ToText()
{
    Sort();
    QStringList texts;
    const QString *previous = nullptr;
    for (const CMark &mark : qAsConst(marks)) {
        if (previous && *previous == mark.sortKey)
            continue;
        previous = &mark.sortKey;
        texts.append(mark.text);
    }
    return texts.join(QStringLiteral(", "));
}

// ---- Context -----------------------------------------------------------------

CGedRenderContext CGedRenderContext::Descend(const QString &label, const QString &element) const
{
    CGedRenderContext child = *this;
    // Path "BIRT" and label "PLAC" give "BIRT.PLAC" in tag mode; words are joined as "Birth,
    // Place". An empty label keeps the path but can still come with an element.
    if (!label.isEmpty()) {
        if (child.path.isEmpty())
            child.path = label;
        else
            child.path += ((flags & GedcomTags) ? QStringLiteral(".") : QStringLiteral(", ")) + label;
    }
    if (!element.isEmpty())
        AppendPathElement(child.pathElements, element);
    return child;
}

QString CGedRenderContext::Caption(const QString &label) const
{
    // Decided before the suffix comes in, so captionSuffix never makes a caption of its own.
    if (label.isEmpty() && path.isEmpty())
        return QString();
    if (flags & GedcomTags) {
        // With at most one of the two filled, joining them yields that one without a stray point.
        if (path.isEmpty() || label.isEmpty())
            return path + label;
        return path + QLatin1Char('.') + label;
    }
    return CmnJoinNameParts(path, label, captionSuffix);
}

void CGedRenderContext::AddFieldRow(CGedFieldRows &rows, const QString &label, const QString &plainValue,
                                    const QString &htmlValue, const CGedMarkerList &marks) const
{
    const QString caption = Caption(label);
    if (flags & Html) {
        const QString value = htmlWithMarks(plainValue, htmlValue, marks);
        if (flags & TwoColumn) {
            // Copies of a context share this object, so rows added under descended contexts draw
            // on the same run of classes.
            const CmnHtmlAttributes attributes = rowClasses ? rowClasses->Next() : CmnHtmlAttributes();
            if (caption.isEmpty())
                rows.tableRows.append(HtmlSpanCellWithAttrs(attributes, value));
            else
                rows.tableRows.append(HtmlCellPairWithAttrs(attributes, HtmlLabel(caption), value));
        } else {
            QString item = HtmlLabel(caption);
            if (!value.isEmpty()) {
                if (!item.isEmpty())
                    item += QLatin1Char(' ');
                item += value;
            }
            rows.inlineItems.append(item);
        }
        return;
    }
    const QString value = textWithMarks(plainValue, marks);
    if (flags & TwoColumn) {
        // The caption is appended even when empty, so each value added here has its label entry.
        rows.labels.append(caption);
        rows.lines.append(value);
    } else if (caption.isEmpty()) {
        rows.lines.append(value);
    } else {
        // Caption "Birth" and value "1900" give "BIRTH: 1900".
        rows.lines.append(caption.toUpper() + QStringLiteral(": ") + value);
    }
}

// TwoColumn is not looked at: even in the table form the value becomes an inline item, not a table
// row.
void CGedRenderContext::AddTextRow(CGedFieldRows &rows, const QString &plainValue, const QString &htmlValue,
                                   const CGedMarkerList &marks) const
{
    if (flags & Html)
        rows.inlineItems.append(htmlWithMarks(plainValue, htmlValue, marks));
    else
        rows.lines.append(textWithMarks(plainValue, marks));
}

void CGedRenderContext::AddCitationFootnoteRow(CGedFieldRows &rows, const CGedMarkerList &marks) const
{
    if (marks.IsEmpty())
        return;
    const QString seeFootnote = QStringLiteral("See Footnote");
    // The empty label leaves the context's path as caption; without a path the field row has none.
    if (flags & Labelled)
        AddFieldRow(rows, QString(), seeFootnote, QString(), marks);
    else
        AddTextRow(rows, seeFootnote, QString(), marks);
}

void CGedRenderContext::AddSeparatorRow(CGedFieldRows &rows) const
{
    if (flags & TwoColumn)
        return;
    // Text wins when both bits are set; with neither, nothing is added.
    if (flags & Text)
        rows.lines.append(QString());
    else if (flags & Html)
        rows.inlineItems.append(QString());
}

QString CGedRenderContext::FormatMultiLineValue(const QStringList &lines, bool endWithPeriod) const
{
    if (flags & TwoColumn)
        return JoinValueLines(lines, endWithPeriod);
    return CmnJoinList(CmnTidyLines(lines, endWithPeriod ? 5 : 4, 1), QStringLiteral(" "));
}

QString CGedRenderContext::JoinValueLines(const QStringList &lines, bool endWithPeriod) const
{
    const QStringList tidied = CmnTidyLines(lines, endWithPeriod ? 5 : 4, 2);
    if (flags & SpaceJoinedLines)
        return CmnJoinList(tidied, QStringLiteral(" "), true);
    // The breaks stay inside the value, so one entry of the rows can hold several lines.
    return tidied.join(QLatin1Char('\n'));
}
