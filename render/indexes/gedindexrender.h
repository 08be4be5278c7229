#pragma once
// What the date and string index pages are built from besides the page
// model's own members: the lines handed to the column layouts, the
// navigation state of one page request, the reading of a "nav" token and
// the labels of year, decade and century groups.
#include "gedcom/gedvalues.h"
#include "model/gedindexpage.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// One entry line and its targets' HTML (possibly none: a heading). A long
// list names its bucket's entries instead, and the layout renders them as
// it writes them: a page of a hundred thousand targets then keeps no text
// per target.
struct CGedIndexEntryCells
{
    QString entry;
    QStringList targets;
    const QVector<CGedIndexEntry> *entries = nullptr;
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
void AppendColumnsWithDividers(const CGedIndexPage &page, CGedDocument *document, QString &out,
                               const QList<CGedIndexEntryCells> &cells);

// The whole index page: the bar as its heading, then the body.
QString RenderIndexPage(CGedDocument *document, const CGedIndexNavBar &bar, QString body);

class CGedGalleryItem;

// The gallery items as a table of thumbnail cells, a new row after every
// "gallerycolumns" items (fewer when there are fewer items); no items give
// an empty table.
QString RenderGalleryGrid(const QList<CGedGalleryItem> &items, CGedDocument *document);

class CGedMarkerSet;
class CGedMultimediaFile;
class CGedMultimediaLink;
class CGedRec;
class CGedReferenceEntry;
class CGedReferenceList;
class CMainMenuItem;

// ---- Home page rows ------------------------------------------------------------

// The home page's rows of one menu item, none or one each. An index with
// its total and distinct counts and their nouns; a zero total gives the
// greyed "None found" row.
QStringList RenderHomeIndexItem(CGedDocument *document, const QString &pageId, const QString &title, int total,
                                int distinct, const QString &totalSingular, const QString &totalPlural,
                                const QString &distinctSingular, const QString &distinctPlural);
// A summary list's count; no row for an unknown filter or an empty chart
// list.
QStringList RenderHomeSummaryItem(CGedDocument *document, const CMainMenuItem &item);
// A count of whole-file items in the item's own nouns.
QStringList RenderHomeCountItem(CGedDocument *document, const CMainMenuItem &item, int count);

// ---- Gallery -------------------------------------------------------------------

// One cell of a gallery grid: the small thumbnail and, when the file has a
// title, its caption below or to the right.
QString GalleryItemGridCell(const CGedGalleryItem &item, CGedDocument *document);
// The picture at full size with its title, "Attached To" text and, on
// screen, the file's details; empty without a FILE text.
QString GalleryItemFullImage(const CGedGalleryItem &item, CGedDocument *document);

// ---- Thumbnails ----------------------------------------------------------------

// The thumbnails of multimedia links as the summary table shows them:
// small, at the linked-items width, one per file (a file that is no
// picture says so).
// - of files, in order;
QStringList ThumbnailsOfFiles(CGedDocument *document, const TGedOwnedList<CGedMultimediaFile> &files);
// - of every file of a record; none unless it is a multimedia object;
QStringList RecordThumbnails(const CGedRec *record);
// - of a link's own files, or of the linked record when it exists and its
//   type is allowed;
QStringList MultimediaLinkThumbnails(const CGedMultimediaLink &link, CGedDocument *document);
// - of the link one reference-list entry holds;
QStringList ThumbnailsOfLinkItem(const CGedReferenceEntry &entry, CGedDocument *document);
// - of every distinct target of a multimedia reference list, each once;
QStringList ThumbnailsOfLinks(const CGedReferenceList &links, CGedDocument *document);
// - of every distinct multimedia link among a record's attachments.
QStringList ThumbnailsOfRecordLinks(const CGedMarkerSet &markers, CGedDocument *document);
