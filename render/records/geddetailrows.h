#pragma once
// Detail rows: a list of like structures as a block of table rows of a
// two-column table, each item under a numbered label cell ("Citation #1"
// when there are two or more) that spans all of the item's rows; an item
// without rows gets its label cell alone, across the three columns. Each
// item takes one row class from the context's alternation, its label cell
// included. Four more operations of this family (associations, recorded
// source events, repository citations, user references) are members of the
// render context.
#include "foundation/cmnhtmltable.h"
#include "pages/gedrendercontext.h"

class CGedMultimediaFile;
class CGedMultimediaLink;
class CGedNoteStructure;
class CGedPersonalName;
class CGedSourceCitation;
template <class T>
class TGedOwnedList;

CmnHtmlRowBlock RenderMultimediaFileRows(const TGedOwnedList<CGedMultimediaFile> &items,
                                         const CGedRenderContext &context, const QString &label);
CmnHtmlRowBlock RenderMultimediaLinkRows(const TGedOwnedList<CGedMultimediaLink> &items,
                                         const CGedRenderContext &context, const QString &label);
CmnHtmlRowBlock RenderNoteRows(const TGedOwnedList<CGedNoteStructure> &items, const CGedRenderContext &context,
                               const QString &label);
CmnHtmlRowBlock RenderPersonalNameRows(const TGedOwnedList<CGedPersonalName> &items,
                                       const CGedRenderContext &context, const QString &label);
CmnHtmlRowBlock RenderSourceCitationRows(const TGedOwnedList<CGedSourceCitation> &items,
                                         const CGedRenderContext &context, const QString &label);
