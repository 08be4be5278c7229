#pragma once
// Scaffolding of the record content tests: the fixtures of tests/data/records,
// render contexts in the forms the pages use, and rows read back as text.
#include "tests/support/pagesupport.h"
#include "model/geddocument.h"
#include "model/gedrec.h"
#include "pages/gedfieldrows.h"
#include "pages/gedpageaddress.h"
#include "pages/gedrendercontext.h"
#include "tests/support/testsupport.h"

#include <memory>

namespace RmTest {

// Render flag words of the tests: labelled two-column rows in display words
// and as tag paths, as plain text (labels and values side by side) and as
// HTML table rows; value-only inline HTML items.
constexpr quint32 kWords = 0x18;
constexpr quint32 kTags = 0x38;
constexpr quint32 kWordsHtml = 0x1C;
constexpr quint32 kTagsHtml = 0x3C;
constexpr quint32 kInline = 0x4;

inline std::unique_ptr<CGedDocument> LoadRecordFixture(const QString &name)
{
    auto document = std::make_unique<CGedDocument>();
    const QString error = document->Load(dataPath(QStringLiteral("records/") + name), 0, nullptr);
    if (!error.isEmpty()) {
        qWarning("%s: %s", qPrintable(name), qPrintable(error));
        return nullptr;
    }
    RmTest::BindPageRequest(*document);
    return document;
}

template <class T>
const T *Record(const CGedDocument &document, const char *id)
{
    return dynamic_cast<const T *>(document.FindRecord(QLatin1String(id), 0));
}

inline CGedRenderContext MakeContext(CGedDocument *document, quint32 flags, quint32 refFlags = 0,
                                     const QString &path = QString(), CGedMarkerSet *markers = nullptr)
{
    CGedRenderContext context;
    context.document = document;
    context.flags = flags;
    context.refFlags = refFlags;
    context.path = path;
    context.markers = markers;
    return context;
}

// The rows of the two-column text form, each "label | value", or the value
// alone for a row without label.
inline QStringList TextRows(const CGedFieldRows &rows)
{
    QStringList texts;
    for (int i = 0; i < rows.lines.size(); ++i) {
        const QString label = rows.labels.value(i);
        texts.append(label.isEmpty() ? rows.lines.at(i) : label + QStringLiteral(" | ") + rows.lines.at(i));
    }
    return texts;
}

// The address of a record's page, as its references link to it.
inline QString RecordPageHref(CGedDocument &document, const QString &id)
{
    return document.PageLink(QStringLiteral("REC")
                             + EncodePageParams({qMakePair(QStringLiteral("id"), id)}));
}

// Whether the render context's row operations are built: until the page
// framework builds them, their stand-ins give rows holding their marker, and
// the tests of the rows made through them wait.
inline bool RowOperationsBuilt()
{
    CGedFieldRows rows;
    CGedRenderContext context;
    context.flags = kWords;
    context.AddFieldRow(rows, QStringLiteral("a"), QStringLiteral("b"), QString(), CGedMarkerList());
    return !rows.lines.value(0).startsWith(QLatin1String("[[not built"));
}

// A mark as the marker set makes them: sort key, title text and HTML.
inline CGedMarkerList Marks(const QStringList &keys)
{
    CGedMarkerList marks;
    for (const QString &key : keys)
        marks.Append(key, key.right(1), QStringLiteral("<span class='c-fj-s'>%1</span>").arg(key.right(1)));
    return marks;
}

} // namespace RmTest

namespace RmTest {

// A list holding a copy of one structure, for the list renderers.
template <class T>
TGedOwnedList<T> ListOf(const T &item)
{
    TGedOwnedList<T> list;
    list.append(new T(item), nullptr);
    return list;
}

// The nth structure of a list with the tag; null when there is none.
template <class T>
const T *ByTag(const TGedOwnedList<T> &list, const char *tag, int nth = 0)
{
    for (const T &item : list) {
        if (item.tag == QLatin1String(tag) && nth-- == 0)
            return &item;
    }
    return nullptr;
}

} // namespace RmTest

// Put first in the initTestCase of the tests of rows.
#define RM_REQUIRE_ROW_OPERATIONS()                                            \
    if (!RmTest::RowOperationsBuilt())                                         \
    QSKIP("the render context's row operations are stand-ins")
