#pragma once
// What the page framework uses of the record content, index and summary
// renderers besides members of records and of the document. Declared here,
// where the framework can reach them; their bodies live with the renderers
// (render/records, render/indexes).
#include "foundation/cmnhtml.h"
#include "model/gedreferencelist.h"

#include <QString>

// Two table data cells with the same attributes, around first and second.
QString HtmlCellPairWithAttrs(const CmnHtmlAttributes &attributes, const QString &first, const QString &second);
// One table data cell with the attributes plus colspan "2".
QString HtmlSpanCellWithAttrs(const CmnHtmlAttributes &attributes, const QString &content);

// The summary kind (0 to 8) of a filter name such as "WITHGALLERY", in any
// letter case; false for any other name.
bool ParseSummaryFilter(const QString &name, int *kind);
