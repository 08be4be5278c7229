#pragma once
// Table cells of the record tables. Every builder writes whole td or th
// elements, each followed by one blank; contents are HTML and go in
// unchanged, attribute values are escaped by the element builder. A "colspan"
// that a builder adds comes after the caller's attributes, and the caller's
// list itself is never changed.
//
// HtmlCellPairWithAttrs and HtmlSpanCellWithAttrs, which the page framework's
// row collector uses, are declared with the framework's other render services.
#include "foundation/cmnhtml.h"
#include "pages/gedrenderservices.h"

#include <QString>

// td with the attributes around content.
QString HtmlCellWithAttrs(const CmnHtmlAttributes &attributes, const QString &content);
// th without attributes around content.
QString HtmlHeaderCell(const QString &content);
QString HtmlHeaderCellWithAttrs(const CmnHtmlAttributes &attributes, const QString &content);
// th(first) th(second).
QString HtmlHeaderCells2(const QString &first, const QString &second);
// th(first) th(second), then a th spanning two columns around spanned.
QString HtmlHeaderCells2Span2(const QString &first, const QString &second, const QString &spanned);
// th(first) th(second) th(third), then a th spanning two columns.
QString HtmlHeaderCells3Span2(const QString &first, const QString &second, const QString &third,
                              const QString &spanned);
// td(attributes, first), then a td with the attributes plus colspan "2".
QString HtmlCellAndSpanCellWithAttrs(const CmnHtmlAttributes &attributes, const QString &first,
                                     const QString &spanned);
