#include "model/gedindex.h"

#include "foundation/cmnfold.h"
#include "foundation/cmnhtml.h"
#include "model/geddocument.h"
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

// The record's position in its document's table, or -1 when it is not the
// record at that position (the header, a record of no document).
int tablePositionOf(const CGedRec *record)
{
    const int position = record->tablePosition;
    if (position < 0 || !record->document)
        return -1;
    const QVector<CGedRec *> &records = record->document->Records();
    return position < records.size() && records.at(position) == record ? position : -1;
}

// A record's link around an escaped label. With a cache the link is built
// once per record and the label put between its two halves: the label is
// only ever placed inside the link, never read, so any label gives the
// same text as a link built for it. The halves are found by building the
// link around a mark that nothing else in a link holds; a mark found more
// than once (it came from the record) leaves the record uncached.
void appendLabelledReference(QString &out, const CGedRec *record, const QString &label, CIndexTargetCache *cache)
{
    if (!record)
        return;
    // An empty label means the record's own title: no split to keep.
    if (!cache || label.isEmpty()) {
        out += recordReference(record, 2, 1, label);
        return;
    }
    static const QString mark = QStringLiteral("\x01\x02\x01");
    const auto make = [record](CIndexTargetCache::CLabelled &split) {
        split.link = recordReference(record, 2, 1, mark);
        const int at = split.link.indexOf(mark);
        split.at = at >= 0 && split.link.indexOf(mark, at + 1) < 0 ? at : -1;
    };
    const CIndexTargetCache::CLabelled *cached = nullptr;
    if (const int position = tablePositionOf(record); position >= 0) {
        if (cache->labelledAt.size() <= size_t(position))
            cache->labelledAt.resize(size_t(record->document->Records().size()));
        CIndexTargetCache::CLabelled &split = cache->labelledAt[size_t(position)];
        if (split.link.isNull())
            make(split);
        cached = &split;
    } else {
        auto found = cache->labelled.find(record);
        if (found == cache->labelled.end()) {
            found = cache->labelled.insert(record, CIndexTargetCache::CLabelled());
            make(found.value());
        }
        cached = &found.value();
    }
    const CIndexTargetCache::CLabelled &split = *cached;
    if (split.at < 0) {
        out += recordReference(record, 2, 1, label);
        return;
    }
    const int afterMark = split.at + mark.size();
    out.append(split.link.constData(), split.at);
    out += label;
    out.append(split.link.constData() + afterMark, split.link.size() - afterMark);
}

// A record's reference without a label, once per page build with a cache.
QString plainReference(const CGedRec *record, int style, int flags, CIndexTargetCache *cache)
{
    if (!record)
        return QString();
    if (!cache || style < 0 || style > 0x7fff || flags < 0 || flags > 0xffff)
        return recordReference(record, style, quint32(flags), QString());
    const int packed = (style << 16) | flags;
    if (const int position = tablePositionOf(record); position >= 0) {
        if (cache->plainAt.size() <= size_t(position))
            cache->plainAt.resize(size_t(record->document->Records().size()));
        CIndexTargetCache::CPlain &kept = cache->plainAt[size_t(position)];
        if (kept.key < 0) {
            kept.key = packed;
            kept.text = recordReference(record, style, quint32(flags), QString());
        }
        if (kept.key == packed)
            return kept.text;
    }
    const QPair<const CGedRec *, int> key(record, packed);
    auto found = cache->plain.constFind(key);
    if (found == cache->plain.constEnd())
        found = cache->plain.insert(key, recordReference(record, style, quint32(flags), QString()));
    return found.value();
}

// Folded sort keys by the text they were folded from. A person's entries
// share one sort text, made once for all of them, and a place index files a
// person under every level of every place: the text's data stands for it.
// Good while the entries holding the texts live, so no data is reused.
using CFoldedKeys = QHash<const QChar *, QString>;

// Orders a bucket's entries by sort key as CmnCompareFolded does, keeping
// the filing order of equal keys. Each key is folded once: a bucket such as
// a country in a place index can hold hundreds of thousands of entries.
void sortEntriesBySortKey(QVector<CGedIndexEntry> &entries, CFoldedKeys &foldedKeys)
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
    for (int i = 0; i < entries.size(); ++i) {
        const QString &sortKey = entries.at(i).sortKey;
        auto folded = foldedKeys.constFind(sortKey.constData());
        if (folded == foldedKeys.constEnd())
            folded = foldedKeys.insert(sortKey.constData(), CmnFoldedKey(sortKey));
        keyed.push_back(CKeyed{folded.value(), i});
    }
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

void CIndexTarget::AppendHtml(QString &out, CGedDocument *document, const QString &displayText,
                              CIndexTargetCache *) const
{
    out += RenderHtml(document, displayText);
}

CRecordIndexTarget::CRecordIndexTarget(CGedRec *theRecord, const QString &theText) : record(theRecord), text(theText)
{
}

QString CRecordIndexTarget::RenderHtml(CGedDocument *document, const QString &displayText) const
{
    QString html;
    AppendHtml(html, document, displayText, nullptr);
    return html;
}

void CRecordIndexTarget::AppendHtml(QString &out, CGedDocument *, const QString &displayText,
                                    CIndexTargetCache *cache) const
{
    const int start = out.size();
    // Adds a part after a blank, without a blank at the very start.
    const auto appendPart = [&out, start](const QString &part) {
        if (part.isEmpty())
            return;
        if (out.size() > start)
            out += QLatin1Char(' ');
        out += part;
    };
    appendLabelledReference(out, record, CmnHtmlEscape(displayText), cache);
    if (!text.isEmpty() || secondRecord)
        out += QLatin1Char(',');
    appendPart(CmnHtmlEscape(text));
    appendPart(plainReference(secondRecord, secondReferenceForm, secondReferenceStyle, cache));
    appendPart(CmnHtmlEscape(extraText));
    appendPart(plainReference(family, familyReferenceForm, familyReferenceStyle, cache));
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
    CFoldedKeys foldedKeys;
    for (CGedIndexBucket *bucket : qAsConst(buckets)) {
        total += bucket->TargetCount();
        sortEntriesBySortKey(bucket->entries, foldedKeys);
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
    const quint64 key = quint64(date.FirstDay()) << 32 | date.LastDay();
    auto it = m_keyMap.constFind(key);
    if (it == m_keyMap.constEnd()) {
        auto *bucket = new CGedIndexBucket;
        bucket->date = date;
        bucket->part = part;
        it = m_keyMap.insert(key, buckets.size());
        buckets.append(bucket);
    }
    buckets[it.value()]->AddEntry(displayText, target, sortKey);
}

void CGedDateIndex::Finalise()
{
    QHash<quint64, int>().swap(m_keyMap);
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
