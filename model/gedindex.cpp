#include "model/gedindex.h"

#include "foundation/cmnfold.h"
#include "foundation/cmnhtml.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedindexpage.h"

#include <algorithm>
#include <vector>

namespace {
// The record's reference in a title style with reference flags, around the
// label when one is given; nothing without a record.
QString recordReference(const CGedRec *record, int style, quint32 flags, const QString &label)
{
    return record ? record->RenderReference(style, flags, label, QString(), CmnHtmlAttributes(), CmnHtmlAttributes())
                  : QString();
}

// Adds a part after a blank, without a blank at the very start.
void appendPart(QString &html, const QString &part)
{
    if (part.isEmpty())
        return;
    if (!html.isEmpty())
        html += QLatin1Char(' ');
    html += part;
}

// Orders a bucket's entries by sort key as CmnCompareFolded does, keeping
// the filing order of equal keys. Each key is folded once: a bucket such as
// a country in a place index can hold hundreds of thousands of entries.
void sortEntriesBySortKey(QVector<CGedIndexEntry> &entries)
{
    if (entries.size() < 2)
        return;
    struct CKeyed
    {
        QString folded;
        int position;
    };
    std::vector<CKeyed> keyed;
    keyed.reserve(size_t(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        keyed.push_back(CKeyed{CmnFoldedKey(entries.at(i).sortKey), i});
    std::stable_sort(keyed.begin(), keyed.end(), [&entries](const CKeyed &a, const CKeyed &b) {
        const int byKey = QString::compare(a.folded, b.folded, Qt::CaseSensitive);
        if (byKey != 0)
            return byKey < 0;
        return CmnCompareFolded(entries.at(a.position).sortKey, entries.at(b.position).sortKey) < 0;
    });
    QVector<CGedIndexEntry> sorted;
    sorted.reserve(entries.size());
    for (const CKeyed &k : keyed)
        sorted.append(entries.at(k.position));
    entries.swap(sorted);
}
} // namespace

CIndexTarget::~CIndexTarget() = default;

CRecordIndexTarget::CRecordIndexTarget(CGedRec *theRecord, const QString &theText) : record(theRecord), text(theText)
{
}

QString CRecordIndexTarget::RenderHtml(CGedDocument *, const QString &displayText) const
{
    QString html = recordReference(record, 2, 1, CmnHtmlEscape(displayText));
    if (!text.isEmpty() || secondRecord)
        html += QLatin1Char(',');
    appendPart(html, CmnHtmlEscape(text));
    if (secondRecord)
        appendPart(html, recordReference(secondRecord, secondReferenceForm, secondReferenceStyle, QString()));
    appendPart(html, CmnHtmlEscape(extraText));
    if (family)
        appendPart(html, recordReference(family, familyReferenceForm, familyReferenceStyle, QString()));
    return html;
}

void CGedIndexBucket::AddEntry(const QString &displayText, CIndexTarget *target, const QString &sortKey)
{
    entries.append(CGedIndexEntry{displayText, target, sortKey});
}

CGedIndex::CGedIndex(const QString &thePageId, int theStyleNumber, const CIndexOptions &theOptions, const QString &theCaption)
    : pageId(thePageId), styleNumber(theStyleNumber), caption(theCaption), options(theOptions)
{
}

// The derived classes delete their page models first: the models point at
// the buckets, never at the targets.
CGedIndex::~CGedIndex()
{
    qDeleteAll(targets);
    qDeleteAll(buckets);
}

void CGedIndex::SortBuckets()
{
    finalised = true;
    total = 0;
    for (CGedIndexBucket *bucket : qAsConst(buckets)) {
        total += bucket->TargetCount();
        sortEntriesBySortKey(bucket->entries);
    }
}

CGedDateIndex::~CGedDateIndex()
{
    delete page;
}

void CGedDateIndex::AddEntry(const CCmnDate &date, int part, const QString &displayText, const QString &sortKey,
                             CIndexTarget *target)
{
    Q_ASSERT(!finalised);
    const auto key = std::make_pair(date.FirstDay(), date.LastDay());
    auto it = m_keyMap.find(key);
    if (it == m_keyMap.end()) {
        auto *bucket = new CGedIndexBucket;
        bucket->date = date;
        bucket->part = part;
        it = m_keyMap.emplace(key, buckets.size()).first;
        buckets.append(bucket);
    }
    buckets[it->second]->AddEntry(displayText, target, sortKey);
}

void CGedDateIndex::Finalise()
{
    std::map<std::pair<quint32, quint32>, int>().swap(m_keyMap);
    SortBuckets();
    delete page;
    page = new CGedDateIndexPage(title, styleNumber, options, caption);
    page->entries = buckets;
    page->BuildDateGroups();
}

CGedStringIndex::~CGedStringIndex()
{
    delete page;
}

void CGedStringIndex::AddEntry(const QString &key, int part, const QString &displayText, const QString &sortKey,
                               CIndexTarget *target)
{
    Q_ASSERT(!finalised);
    auto it = m_keyMap.constFind(key);
    if (it == m_keyMap.constEnd()) {
        auto *bucket = new CGedIndexBucket;
        bucket->key = key;
        bucket->part = part;
        it = m_keyMap.insert(key, buckets.size());
        buckets.append(bucket);
    }
    buckets[it.value()]->AddEntry(displayText, target, sortKey);
}

void CGedStringIndex::Finalise()
{
    m_keyMap.clear();
    SortBuckets();
    delete page;
    page = new CGedStringIndexPage(title, styleNumber, options, caption);
    for (CGedIndexBucket *bucket : qAsConst(buckets))
        page->AddLetterBucket(bucket);
    page->SortStringSections();
}
