#pragma once
// References to records by cross-reference value. The references of records
// themselves are the records' own RenderReference (bodies beside this
// header's, in pages/).
#include "foundation/cmnhtml.h"

#include <QString>

class CGedDocument;
class CGedXref;

// The reference of the record a cross-reference names (CGedRec::
// RenderReference with the same arguments); for an empty or unknown id, or
// a record whose type is outside the mask, the escaped text
// "[missing record @id@]".
QString RenderXrefReference(const CGedXref &xref, CGedDocument *document, int style, quint32 flags,
                            const QString &label, const QString &suffix, const CmnHtmlAttributes &params,
                            const CmnHtmlAttributes &anchorAttributes);
