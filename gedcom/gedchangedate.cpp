/*
 * Fills a change date from its node: DATE is taken first, TIME is then sought among that line's
 * own children, notes come last.
 */
#include "gedcom/gedchangedate.h"

#include "gedcom/gedtags.h"

CGedChangeDate &CGedChangeDate::SetFromNode(CGedNode *node)
{
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    if (CGedNode *dateNode = GedTakeFirst(unparsed, GedTag::DATE)) {
        date.reset(new CGedExactDateField(dateNode));
        dateUnparsed = GedNodeChildren(dateNode);
        GedClaim(time, dateUnparsed, GedTag::TIME);
    }
    notes.ReadNoteStructures(unparsed);
    return *this;
}
