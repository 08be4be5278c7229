#pragma once
// The cached index objects behind the STRING- and DATE- pages, the targets
// their entries point at, and the caption texts of the home page rows and
// pages. The document owns the indexes and drops them whenever display
// settings change.
#include "foundation/cmndate.h"
#include "settings/mainmenuitem.h"

#include <QHash>

#include <vector>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include <map>
#include <utility>

class CGedDateIndexPage;
class CGedDocument;
class CGedFamRec;
class CGedIndiRec;
class CGedRec;
class CGedStringIndexPage;

// Index kinds: what a record contributes to an index, by the page it feeds.
namespace GedIndexKind {
constexpr int Names = 0;         // "STRING-NAME"
constexpr int Births = 1;        // "DATE-BIRTH"
constexpr int BirthPlaces = 2;   // "STRING-BIRTHPLACE"
constexpr int Deaths = 3;        // "DATE-DEATH"
constexpr int AllDates = 4;      // "DATE-ALL"
constexpr int Marriages = 5;     // "DATE-MARRIAGE"
constexpr int MarriagePlaces = 6; // "STRING-MARRIAGEPLACE"
constexpr int AllPlaces = 7;     // "STRING-ALLPLACES"
} // namespace GedIndexKind

// What the targets of one page build have in common: a record's link
// around the entry's text, and its plain references. A record stands in an
// index once per event, so a long page would otherwise build the same link
// many times over. Good for one page build only: the settings and the page
// mode do not change inside one.
class CIndexTargetCache
{
public:
    // The link of a record built around a mark, and where the mark stands
    // in it; at -1 when the split cannot be trusted and each link is built
    // whole.
    struct CLabelled
    {
        QString link;
        int at = -1;
    };
    // By the record's position in the document's table: a page of a large
    // file asks for most of its records, and a hash of them cost more to
    // search and to free than the links themselves. A record outside the
    // table (at no position) goes by address.
    std::vector<CLabelled> labelledAt;
    QHash<const CGedRec *, CLabelled> labelled;
    // A record's plain reference in the one form and style it was first
    // asked in (a page asks for one mostly), by its table position; other
    // forms and records outside the table by record, form and style.
    struct CPlain
    {
        int key = -1;
        QString text;
    };
    std::vector<CPlain> plainAt;
    QHash<QPair<const CGedRec *, int>, QString> plain;
};

// What an index entry points at; renders the link shown for the entry.
class CIndexTarget
{
public:
    CIndexTarget() = default;
    CIndexTarget(const CIndexTarget &) = delete;
    CIndexTarget &operator=(const CIndexTarget &) = delete;
    virtual ~CIndexTarget();
    virtual QString RenderHtml(CGedDocument *document, const QString &displayText) const = 0;
    // RenderHtml written onto the end of out; the cache, when given, keeps
    // what the targets of one page build repeat.
    virtual void AppendHtml(QString &out, CGedDocument *document, const QString &displayText,
                            CIndexTargetCache *cache) const;
};

// A record, optionally followed by words, a partner, more words and a
// family: "John Smith, spouse Mary Brown [Family]". The records are not
// owned.
class CRecordIndexTarget : public CIndexTarget
{
public:
    CRecordIndexTarget(CGedRec *record, const QString &text);
    QString RenderHtml(CGedDocument *document, const QString &displayText) const override;
    void AppendHtml(QString &out, CGedDocument *document, const QString &displayText,
                    CIndexTargetCache *cache) const override;

    CGedRec *record;
    QString text;
    CGedIndiRec *secondRecord = nullptr;
    int secondReferenceForm = 0;
    int secondReferenceStyle = 1;
    QString extraText;
    CGedFamRec *family = nullptr;
    int familyReferenceForm = 4;
    int familyReferenceStyle = 2;
};

// One target filed under a key. The target belongs to the index.
class CGedIndexEntry
{
public:
    QString displayText;
    CIndexTarget *target = nullptr;
    QString sortKey;
};

// Everything filed under one key: a date in a date index, a text in a
// string index.
class CGedIndexBucket
{
public:
    void AddEntry(const QString &displayText, CIndexTarget *target, const QString &sortKey);
    int TargetCount() const { return entries.size(); }

    CCmnDate date;
    QString key;
    // Date index: 0 a whole date value, 1 the first and 2 the second date of
    // a range or period, from the entry that created the bucket.
    int part = 0;
    QVector<CGedIndexEntry> entries;
};

// What date and string indexes share. Filled once, then finalised into a
// page model; no entry can be added after that.
class CGedIndex
{
public:
    CGedIndex(const QString &pageId, int styleNumber, const CIndexOptions &options, const QString &caption);
    CGedIndex(const CGedIndex &) = delete;
    CGedIndex &operator=(const CGedIndex &) = delete;
    virtual ~CGedIndex();

    // Takes ownership of an entry's target.
    void TakeTarget(CIndexTarget *target) { targets.append(target); }
    int BucketCount() const { return buckets.size(); }

    QString pageId;
    // The heading of the page, from the menu item.
    QString title;
    int styleNumber;
    // Heading of the entries without a key ("No Surname").
    QString caption;
    CIndexOptions options;
    int total = 0;
    QList<CIndexTarget *> targets;
    // In the order their keys were first met.
    QVector<CGedIndexBucket *> buckets;

protected:
    // Totals the entries and sorts each bucket's entries by sort key.
    void SortBuckets();
    bool finalised = false;
};

class CGedDateIndex : public CGedIndex
{
public:
    using CGedIndex::CGedIndex;
    ~CGedDateIndex() override;

    // Files an entry under the bucket of the date, made with part when new.
    void AddEntry(const CCmnDate &date, int part, const QString &displayText, const QString &sortKey,
                  CIndexTarget *target);
    // Frees the key map, totals and sorts, and builds the page model.
    void Finalise();
    // The index page, shell included (body in render/indexes).
    QString RenderPage(CGedDocument *document) const;

    // Null until finalised.
    CGedDateIndexPage *page = nullptr;

private:
    // By first day and last day (high and low half); the calendar a date
    // was written in does not count. Only looked up, never walked.
    QHash<quint64, int> m_keyMap;
};

class CGedStringIndex : public CGedIndex
{
public:
    using CGedIndex::CGedIndex;
    ~CGedStringIndex() override;

    // Keys match exactly: "smith" and "Smith" are two buckets.
    void AddEntry(const QString &key, int part, const QString &displayText, const QString &sortKey,
                  CIndexTarget *target);
    void Finalise();
    // The index page, shell included (body in render/indexes).
    QString RenderPage(CGedDocument *document) const;

    CGedStringIndexPage *page = nullptr;

private:
    // Only looked up, never walked.
    QHash<QString, int> m_keyMap;
};

