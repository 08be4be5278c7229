// The cells of the record tables besides the two the page framework
// uses for its field rows.
#include "render/records/gedhtmlcells.h"

namespace {

// Takes the list by value, so the caller's own attributes stay as they were and can still be used
// for a neighbouring cell. The list passed in must not hold a colspan already, since the pair is
// appended without looking for one.
CmnHtmlAttributes withColspan2(CmnHtmlAttributes attributes)
{
    attributes.append(qMakePair(QStringLiteral("colspan"), QStringLiteral("2")));
    return attributes;
}

} // namespace

QString HtmlCellWithAttrs(const CmnHtmlAttributes &attributes, const QString &content)
{
    return CmnHtmlTdEx(attributes, content);
}

QString HtmlHeaderCell(const QString &content)
{
    return CmnHtmlTh(content);
}

QString HtmlHeaderCellWithAttrs(const CmnHtmlAttributes &attributes, const QString &content)
{
    return CmnHtmlThEx(attributes, content);
}

QString HtmlHeaderCells2(const QString &first, const QString &second)
{
    return CmnHtmlTh(first) + CmnHtmlTh(second);
}

// The spanning third heading makes the row four columns wide, to match body rows whose details
// take a label cell and a value cell.
QString HtmlHeaderCells2Span2(const QString &first, const QString &second, const QString &spanned)
{
    return HtmlHeaderCells2(first, second) + CmnHtmlThEx(withColspan2({}), spanned);
}

QString HtmlHeaderCells3Span2(const QString &first, const QString &second, const QString &third,
                              const QString &spanned)
{
    return HtmlHeaderCells2(first, second) + CmnHtmlTh(third) + CmnHtmlThEx(withColspan2({}), spanned);
}

// Both cells carry the same attributes; only the second gains the colspan, so the row fills three
// columns.
QString HtmlCellAndSpanCellWithAttrs(const CmnHtmlAttributes &attributes, const QString &first,
                                     const QString &spanned)
{
    return CmnHtmlTdEx(attributes, first) + CmnHtmlTdEx(withColspan2(attributes), spanned);
}
