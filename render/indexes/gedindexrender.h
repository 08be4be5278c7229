#pragma once
// What the date and string index pages are built from besides the page
// model's own members: the lines handed to the column layouts, the
// navigation state of one page request, the reading of a "nav" token and
// the labels of year, decade and century groups.
#include "model/gedindexpage.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// One entry line and its targets' HTML (possibly none: a heading).
struct CGedIndexEntryCells
{
    QString entry;
    QStringList targets;
};

// One line of a list; a heading stays in the column of the line after it.
struct CGedIndexListItem
{
    QString html;
    bool heading = false;
};

// The levels of the bar at the head of an index page: titles (HTML) and
// their "nav" tokens, from the index itself down to the level on display.
class CGedIndexNavBar
{
public:
    void Add(const QString &title, const QString &token)
    {
        titles.append(title);
        tokens.append(token);
    }

    QStringList titles;
    QStringList tokens;
};

// One request of a date index page.
class CGedDateIndexNav
{
public:
    CGedIndexNavBar bar;
    // Centuries, decades and years latest first; a year's entries stay in
    // ascending order.
    bool descending = false;
};

// One request of a string index page: the stems to show with their bar
// titles, "nav" tokens and the greyed letters around them.
class CGedStringIndexNav
{
public:
    // The lettered stems in order, then the "?" stem when there is one.
    QVector<const CGedIndexSection *> stems;
    // Per stem: the absent letters after it, up to the next stem or "Z".
    QVector<QStringList> trailingPlaceholders;
    // The absent letters from "A" to the first stem.
    QStringList leadingPlaceholders;
    // Per stem: its letter (HTML) and token ("s2" up, "s1" for "?").
    QStringList titles;
    QStringList tokens;
    CGedIndexNavBar bar;
};

// Reads letter and the decimal digits after it from the front of token,
// removing them: "s3e12" read with 's' gives 3 and leaves "e12". A letter
// without digits reads as 0; digits beyond the range of int read as the
// largest int. False, token unchanged, when token does not begin with
// letter.
bool TakeNavToken(QString &token, QChar letter, int *number);
// " - " between the first and last key of a stem.
QString IndexRangeSeparator();
// The blank between the items of a jump list.
QString HtmlSpace();

// Group labels: "1800-99", "1890s", "1850" (a negative year keeps its sign:
// "-100-99", "-10s", "-5").
QString HtmlCenturyCell(int firstYear);
QString HtmlDecadeCell(int firstYear);
QString HtmlYearCell(int firstYear);

// CGedIndexPage::RenderColumnsWithDividers written onto the end of out, so
// the main list of a long index is not copied once more.
void AppendColumnsWithDividers(const CGedIndexPage &page, QString &out, const QList<CGedIndexEntryCells> &cells);

// The whole index page: the bar as its heading, then the body.
QString RenderIndexPage(CGedDocument *document, const CGedIndexNavBar &bar, const QString &body);

class CGedGalleryItem;

// The gallery items as a table of thumbnail cells, a new row after every
// "gallerycolumns" items (fewer when there are fewer items); no items give
// an empty table.
QString RenderGalleryGrid(const QList<CGedGalleryItem> &items, CGedDocument *document);
