/*
 * Walks parsed structures and hands their source lines to a visitor in a fixed order. A structure
 * with its own line usually goes through VisitNode, then its understood children one level deeper,
 * then VisitUnparsedNodes for the remaining children, and last EndStructure at the line's own
 * level. The remaining children come either from a list kept when the structure was read or from a
 * copy of the node's children, from which lines are taken as they are handed over. A line left in
 * that copy after its visit would be handed over twice. The GedAcceptVisitor overloads deal with
 * one structure, the Write functions with lists of them.
 */
#include "gedcom/gedstructurewalk.h"

#include "gedcom/gednode.h"
#include "gedcom/gednodevisitor.h"
#include "gedcom/gedtags.h"

namespace {

// A line the model holds a value for without a source line: written through
// a node made for the moment, carrying the value.
void visitMadeLine(const QString &tag, const QString &value, int level, CGedNodeVisitor *visitor)
{
    // The node lives only until this function returns, so a visitor must not keep the pointer.
    CGedNode made(tag);
    visitor->VisitNode(level, &made, value);
}

// The tree of a piece with its replacement text; a piece the model made is
// written with its text as it is.
void visitPiece(const TGedOwnedPtr<CGedValue> &piece, const QString &tag, int level, CGedNodeVisitor *visitor,
                QString (CGedNodeVisitor::*replace)(const QString &))
{
    if (!piece)
        return;
    if (!piece->node) {
        // A made piece is handed over only where a replacement function is given (NPFX, GIVN and
        // SURN). A made NICK, SPFX or NSFX is left out.
        if (replace)
            visitMadeLine(tag, piece->value, level, visitor);
        return;
    }
    // The replacement is worked out from the source line's value, not from piece->value. An empty
    // result makes the visitor use the node's own value.
    const QString value = replace ? (visitor->*replace)(piece->node->Value()) : QString();
    visitor->VisitNodeTree(level, piece->node, value);
}

// Takes the nodes from a working copy of a child list.
void takeFrom(CGedNodeList &rest, const CGedNodeList &taken)
{
    // The list passed as rest must be a copy, so that the node keeps its children.
    RemoveNodes(rest, taken);
}

// Name variants (FONE, ROMN) under a NAME line.
void visitNameVariant(CGedNode *node, const TGedOwnedPtr<CGedValue> &type,
                      const TGedOwnedPtr<CGedPersonalNamePieces> &pieces, const CGedNodeList &unparsed, int level,
                      CGedNodeVisitor *visitor)
{
    if (!node)
        return;
    // Variants get the same text replacement as the NAME line itself, and their pieces pass
    // through the same function as those of the main name.
    visitor->VisitNode(level, node, visitor->NameText(node->Value()));
    GedVisitTree(type, level + 1, visitor);
    if (pieces)
        GedAcceptVisitor(*pieces, level + 1, visitor);
    visitor->VisitUnparsedNodes(level + 1, unparsed);
    visitor->EndStructure(level);
}

// The FORM line of an inline multimedia file with its first MEDI.
void visitLinkForm(CGedNode *form, int level, CGedNodeVisitor *visitor)
{
    visitor->VisitNode(level, form);
    CGedNodeList rest = form->Children();
    // Just one MEDI is taken out; a second one stays in rest and reaches the visitor as an
    // unparsed line.
    if (CGedNode *medium = FindNodeByTag(rest, GedTag::MEDI)) {
        visitor->VisitNodeTree(level + 1, medium);
        takeFrom(rest, {medium});
    }
    visitor->VisitUnparsedNodes(level + 1, rest);
    visitor->EndStructure(level);
}

// Each element of a list that has a source line: the line, what the body
// hands over below it, the element's lines the model did not understand and
// the end of the structure.
template <class E, class Body>
void writeEach(const TGedOwnedList<E> &list, int level, CGedNodeVisitor *visitor, Body body)
{
    // The list keeps nodes and elements under the same index. An element without a source line is
    // skipped together with everything below it. The body receives no level, so callers capture
    // their own and add 1 for the children.
    for (int i = 0; i < list.size(); ++i) {
        CGedNode *node = list.nodeAt(i);
        if (!node)
            continue;
        const E &element = list.at(i);
        visitor->VisitNode(level, node);
        body(element);
        visitor->VisitUnparsedNodes(level + 1, element.unparsed);
        visitor->EndStructure(level);
    }
}

} // namespace

void GedVisitTrees(const QList<CGedRecordLink> &links, int level, CGedNodeVisitor *visitor)
{
    // A link without a source line has nothing to hand over and is passed by.
    for (const CGedRecordLink &link : links)
        if (link.node)
            visitor->VisitNodeTree(level, link.node);
}

void GedVisitTrees(const QList<CGedNode *> &nodes, int level, CGedNodeVisitor *visitor)
{
    for (CGedNode *node : nodes)
        if (node)
            visitor->VisitNodeTree(level, node);
}

// ---- Structures -------------------------------------------------------------

void GedAcceptVisitor(const CGedAddress &address, int level, CGedNodeVisitor *visitor)
{
    if (address.addr && address.addr->node) {
        visitor->VisitNode(level, address.addr->node);
        // The members' addresses are listed because a braced list copies its elements. The order
        // here decides the order of the parts, whatever order the file had.
        for (const TGedOwnedPtr<CGedValue> *part : {&address.adr1, &address.adr2, &address.adr3, &address.city,
                                                    &address.state, &address.postalCode, &address.country})
            GedVisitTree(*part, level + 1, visitor);
        visitor->VisitUnparsedNodes(level + 1, address.addrUnparsed);
        visitor->EndStructure(level);
    }
    // These lines are siblings of ADDR, not children, so they use the same level and stand outside
    // the test: a phone number without an ADDR line is still handed over.
    GedVisitTrees(address.phoneNodes, level, visitor);
    GedVisitTrees(address.emailNodes, level, visitor);
    GedVisitTrees(address.faxNodes, level, visitor);
    GedVisitTrees(address.wwwNodes, level, visitor);
}

// Called with level 1, this gives the change line at 1, its date at 2 and the time at 3. The time
// is a child of the date, so it is handed over only when the date has a line.
void GedAcceptVisitor(const TGedOwnedPtr<CGedChangeDateField> &field, int level, CGedNodeVisitor *visitor)
{
    if (!field || !field->node)
        return;
    const CGedChangeDate &change = field->value;
    visitor->VisitNode(level, field->node);
    if (change.date && change.date->node) {
        visitor->VisitNode(level + 1, change.date->node);
        GedVisitTree(change.time, level + 2, visitor);
        visitor->VisitUnparsedNodes(level + 2, change.dateUnparsed);
        // Closes the date before the notes, which belong to the change line again.
        visitor->EndStructure(level + 1);
    }
    WriteNodeList(change.notes, level + 1, visitor);
    visitor->VisitUnparsedNodes(level + 1, change.unparsed);
    visitor->EndStructure(level);
}

// The level is that of the lines below the event, not of the event line. Neither that line, its
// unparsed children nor its end is handled here; the caller does this, through writeEach for the
// lists in this file. Calling it alone would leave the structure open.
void GedAcceptVisitor(const CGedEventDetail &detail, int level, CGedNodeVisitor *visitor)
{
    GedVisitTree(detail.type, level, visitor);
    GedVisitTree(detail.date, level, visitor);
    if (detail.place)
        GedAcceptVisitor(*detail.place, level, visitor);
    // Reading through rare yields a shared empty set when the event has no rare parts, so the
    // tests below see null members and no block is made.
    if (detail.rare->address)
        GedAcceptVisitor(*detail.rare->address, level, visitor);
    GedVisitTree(detail.rare->agency, level, visitor);
    GedVisitTree(detail.rare->religion, level, visitor);
    GedVisitTree(detail.rare->cause, level, visitor);
    GedVisitTree(detail.rare->restriction, level, visitor);
    if (detail.rare->familyNode) {
        visitor->VisitNode(level, detail.rare->familyNode);
        GedVisitTree(detail.rare->adoptedBy, level + 1, visitor);
        visitor->VisitUnparsedNodes(level + 1, detail.rare->familyUnparsed);
        visitor->EndStructure(level);
    }
    WriteNodeList(detail.notes, level, visitor);
    WriteSourceCitations(detail.citations, level, visitor);
    WriteMultimediaLinks(detail.multimediaLinks, level, visitor);
}

void GedAcceptVisitor(const CGedFamEventDetail &detail, int level, CGedNodeVisitor *visitor)
{
    // The cast selects the overload for the common event parts. Without it the call would resolve
    // to this same function and recurse without end.
    GedAcceptVisitor(static_cast<const CGedEventDetail &>(detail), level, visitor);
    // The husband's and the wife's line have the same shape: the age below the line, then the
    // children not understood. Without the line its age is not handed over either.
    const auto spouse = [&](CGedNode *node, const TGedOwnedPtr<CGedAgeField> &age, const CGedNodeList &unparsed) {
        if (!node)
            return;
        visitor->VisitNode(level, node);
        GedVisitTree(age, level + 1, visitor);
        visitor->VisitUnparsedNodes(level + 1, unparsed);
        visitor->EndStructure(level);
    };
    spouse(detail.husbandNode, detail.husbandAge, detail.husbandUnparsed);
    spouse(detail.wifeNode, detail.wifeAge, detail.wifeUnparsed);
}

void GedAcceptVisitor(const CGedLdsOrdinance &ordinance, int level, CGedNodeVisitor *visitor)
{
    // The cast is needed here too, to reach the base overload instead of calling this function
    // again. The temple and status lines follow the common parts as their siblings.
    GedAcceptVisitor(static_cast<const CGedEventDetail &>(ordinance), level, visitor);
    GedVisitTree(ordinance.temple, level, visitor);
    if (ordinance.statusNode) {
        visitor->VisitNode(level, ordinance.statusNode);
        GedVisitTree(ordinance.statusDate, level + 1, visitor);
        visitor->VisitUnparsedNodes(level + 1, ordinance.statusUnparsed);
        visitor->EndStructure(level);
    }
}

void GedAcceptVisitor(const CGedPlaceField &field, int level, CGedNodeVisitor *visitor)
{
    CGedNode *node = field.node;
    if (!node)
        return;
    const CGedPlace &place = field.value;
    // The remainder is worked out from the node's children rather than taken from place.unparsed,
    // so each branch below has to take out what it visits. With PLAC at level 2 and the children
    // FORM, MAP and an unknown line, FORM and MAP go out at 3, LATI and LONG at 4, and the unknown
    // line is what is left for VisitUnparsedNodes at 3.
    CGedNodeList rest = node->Children();
    visitor->VisitNode(level, node, visitor->PlaceText(node->Value()));
    if (place.rare->form && place.rare->form->node) {
        visitor->VisitNodeTree(level + 1, place.rare->form->node);
        takeFrom(rest, {place.rare->form->node});
    }
    for (const CGedNodeList *variants : {&place.rare->phoneticNodes, &place.rare->romanizedNodes}) {
        for (CGedNode *variant : *variants) {
            // Variants keep their own text; PlaceText is applied to the main place name alone.
            visitor->VisitNode(level + 1, variant);
            CGedNodeList variantRest = variant->Children();
            // The place model holds one type text per variant, but here every TYPE line below the
            // variant is handed over as understood.
            const CGedNodeList types = NodesWithTag(variantRest, GedTag::TYPE);
            GedVisitTrees(types, level + 2, visitor);
            takeFrom(variantRest, types);
            visitor->VisitUnparsedNodes(level + 2, variantRest);
            visitor->EndStructure(level + 1);
        }
        // Both lists are taken out whole after their loop, as the variants have been handed over
        // one by one.
        takeFrom(rest, *variants);
    }
    if (place.rare->mapNode) {
        visitor->VisitNode(level + 1, place.rare->mapNode);
        GedVisitTree(place.rare->latitude, level + 2, visitor);
        GedVisitTree(place.rare->longitude, level + 2, visitor);
        visitor->VisitUnparsedNodes(level + 2, place.rare->mapUnparsed);
        visitor->EndStructure(level + 1);
        takeFrom(rest, {place.rare->mapNode});
    }
    WriteNodeList(place.notes, level + 1, visitor);
    // The second member of a pair is the note's source line. WriteNodeList has just visited these
    // lines, so they must leave rest before it is given as unparsed.
    for (const auto &pair : place.notes.pairs())
        takeFrom(rest, {pair.second});
    visitor->VisitUnparsedNodes(level + 1, rest);
    visitor->EndStructure(level);
}

// The pieces have no line of their own: they go out at the level given, and the caller opens and
// closes the NAME, FONE or ROMN line around them. A null function means that the piece has no
// replacement text, which also keeps a made piece from being written. The prefix shares the
// replacement of the given name.
void GedAcceptVisitor(const CGedPersonalNamePieces &pieces, int level, CGedNodeVisitor *visitor)
{
    visitPiece(pieces.prefix, GedTag::NPFX, level, visitor, &CGedNodeVisitor::GivenNameText);
    visitPiece(pieces.given, GedTag::GIVN, level, visitor, &CGedNodeVisitor::GivenNameText);
    visitPiece(pieces.nickname, GedTag::NICK, level, visitor, nullptr);
    visitPiece(pieces.surnamePrefix, GedTag::SPFX, level, visitor, nullptr);
    visitPiece(pieces.surname, GedTag::SURN, level, visitor, &CGedNodeVisitor::SurnameText);
    visitPiece(pieces.suffix, GedTag::NSFX, level, visitor, nullptr);
    WriteSourceCitations(pieces.citations, level, visitor);
    WriteNodeList(pieces.notes, level, visitor);
}

void GedAcceptVisitor(const CGedMultimediaLink &link, CGedNode *node, int level, CGedNodeVisitor *visitor)
{
    if (!node)
        return;
    visitor->VisitNode(level, node);
    CGedNodeList rest = node->Children();
    // A link that points to a record has no children the model reads, so everything below it goes
    // to the visitor as unparsed.
    if (link.xref.IsEmpty()) {
        // A FORM directly below the link tells the two layouts apart. In the other layout each
        // FILE carries its own FORM.
        if (CGedNode *form = FindNodeByTag(rest, GedTag::FORM)) {
            // The older layout: FILE, FORM and TITL side by side.
            if (CGedNode *file = FindNodeByTag(rest, GedTag::FILE)) {
                // Just one FILE belongs to this layout; further ones stay in rest and count as
                // unparsed. FORM is handed over even when there is no FILE.
                visitor->VisitNodeTree(level + 1, file);
                takeFrom(rest, {file});
            }
            visitLinkForm(form, level + 1, visitor);
            takeFrom(rest, {form});
        } else {
            // The loop runs over a separate list of the FILE lines, so taking them out of rest
            // inside it is harmless. With the link at level 1, FILE goes out at 2, its FORM at 3
            // and MEDI at 4.
            for (CGedNode *file : NodesWithTag(rest, GedTag::FILE)) {
                visitor->VisitNode(level + 1, file);
                CGedNodeList fileRest = file->Children();
                if (CGedNode *fileForm = FindNodeByTag(fileRest, GedTag::FORM)) {
                    visitLinkForm(fileForm, level + 2, visitor);
                    takeFrom(fileRest, {fileForm});
                }
                visitor->VisitUnparsedNodes(level + 2, fileRest);
                visitor->EndStructure(level + 1);
                takeFrom(rest, {file});
            }
        }
        // The title is looked for after the branches because it sits directly below the link in
        // both layouts.
        if (CGedNode *title = FindNodeByTag(rest, GedTag::TITL)) {
            visitor->VisitNodeTree(level + 1, title);
            takeFrom(rest, {title});
        }
    }
    visitor->VisitUnparsedNodes(level + 1, rest);
    visitor->EndStructure(level);
}

// ---- Lists -------------------------------------------------------------------

void WriteAssociations(const TGedOwnedList<CGedAssociation> &list, int level, CGedNodeVisitor *visitor)
{
    // The body hands over just the understood children; writeEach adds the line before them and
    // the unparsed children and the end after them.
    writeEach(list, level, visitor, [&](const CGedAssociation &association) {
        GedVisitTree(association.relation, level + 1, visitor);
        WriteSourceCitations(association.citations, level + 1, visitor);
        WriteNodeList(association.notes, level + 1, visitor);
    });
}

void WriteChildFamilyLinks(const TGedOwnedList<CGedChildFamilyLink> &list, int level, CGedNodeVisitor *visitor)
{
    writeEach(list, level, visitor, [&](const CGedChildFamilyLink &link) {
        GedVisitTree(link.pedigree, level + 1, visitor);
        GedVisitTree(link.status, level + 1, visitor);
        WriteNodeList(link.notes, level + 1, visitor);
    });
}

void WriteSpouseFamilyLinks(const TGedOwnedList<CGedSpouseFamilyLink> &list, int level, CGedNodeVisitor *visitor)
{
    writeEach(list, level, visitor,
              [&](const CGedSpouseFamilyLink &link) { WriteNodeList(link.notes, level + 1, visitor); });
}

void WriteFamilyEvents(const TGedOwnedList<CGedFamEventDetail> &list, int level, CGedNodeVisitor *visitor)
{
    // The element type selects the overload that adds the husband's and wife's lines after the
    // common event parts.
    writeEach(list, level, visitor,
              [&](const CGedFamEventDetail &event) { GedAcceptVisitor(event, level + 1, visitor); });
}

namespace {
// Serves events and attributes alike: both derive from CGedEventDetail and have an age. The cast
// picks the overload for the common parts. The age comes after them, so it follows the notes,
// citations and multimedia links of the event.
template <class Event>
void writeIndiEvents(const TGedOwnedList<Event> &list, int level, CGedNodeVisitor *visitor)
{
    writeEach(list, level, visitor, [&](const Event &event) {
        GedAcceptVisitor(static_cast<const CGedEventDetail &>(event), level + 1, visitor);
        GedVisitTree(event.age, level + 1, visitor);
    });
}
} // namespace

void WriteIndiEvents(const TGedOwnedList<CGedIndiEventDetail> &list, int level, CGedNodeVisitor *visitor)
{
    writeIndiEvents(list, level, visitor);
}

void WriteIndiEvents(const TGedOwnedList<CGedIndiAttribute> &list, int level, CGedNodeVisitor *visitor)
{
    writeIndiEvents(list, level, visitor);
}

void WriteLdsOrdinances(const TGedOwnedList<CGedLdsOrdinance> &list, int level, CGedNodeVisitor *visitor)
{
    writeEach(list, level, visitor,
              [&](const CGedLdsOrdinance &ordinance) { GedAcceptVisitor(ordinance, level + 1, visitor); });
}

// Does not use writeEach, because a link works out its unparsed lines from the node's children.
// Links without a source line are dropped inside GedAcceptVisitor.
void WriteMultimediaLinks(const TGedOwnedList<CGedMultimediaLink> &list, int level, CGedNodeVisitor *visitor)
{
    for (int i = 0; i < list.size(); ++i)
        GedAcceptVisitor(list.at(i), list.nodeAt(i), level, visitor);
}

// The model does not read the lines below a NOTE, yet the whole tree is handed over, so those
// lines count as understood rather than as unparsed.
void WriteNodeList(const TGedOwnedList<CGedNoteStructure> &list, int level, CGedNodeVisitor *visitor)
{
    for (int i = 0; i < list.size(); ++i)
        if (CGedNode *node = list.nodeAt(i))
            visitor->VisitNodeTree(level, node);
}

void WritePersonalNames(const TGedOwnedList<CGedPersonalName> &list, int level, CGedNodeVisitor *visitor)
{
    for (int i = 0; i < list.size(); ++i) {
        const CGedPersonalName &name = list.at(i);
        CGedNode *node = list.nodeAt(i);
        // A name the model made has no source line: its value goes out as it is, without NameText,
        // and the pieces follow one level deeper. EndStructure is still needed to close the made
        // NAME line.
        if (!node) {
            visitMadeLine(GedTag::NAME, name.value, level, visitor);
            GedAcceptVisitor(name.pieces, level + 1, visitor);
            visitor->EndStructure(level);
            continue;
        }
        visitor->VisitNode(level, node, visitor->NameText(node->Value()));
        GedVisitTree(name.type, level + 1, visitor);
        GedAcceptVisitor(name.pieces, level + 1, visitor);
        // For a name without variants this is the shared empty set; its nodes are null, and
        // visitNameVariant returns at once.
        const CGedNameRareParts &variants = name.rare.Get();
        visitNameVariant(variants.phoneticNode, variants.phoneticType, variants.phoneticPieces,
                         variants.phoneticUnparsed, level + 1, visitor);
        visitNameVariant(variants.romanizedNode, variants.romanizedType, variants.romanizedPieces,
                         variants.romanizedUnparsed, level + 1, visitor);
        visitor->VisitUnparsedNodes(level + 1, name.unparsed);
        visitor->EndStructure(level);
    }
}

void WriteRepositoryCitations(const TGedOwnedList<CGedRepositoryCitation> &list, int level,
                              CGedNodeVisitor *visitor)
{
    for (int i = 0; i < list.size(); ++i) {
        CGedNode *node = list.nodeAt(i);
        if (!node)
            continue;
        const CGedRepositoryCitation &citation = list.at(i);
        visitor->VisitNode(level, node);
        CGedNodeList rest = node->Children();
        WriteNodeList(citation.notes, level + 1, visitor);
        // The notes were handed over just above, so they leave the remainder before the call
        // numbers are dealt with.
        for (const auto &pair : citation.notes.pairs())
            takeFrom(rest, {pair.second});
        // A citation may have several CALN lines, and each may have several MEDI lines. With the
        // citation at level 1, CALN goes out at 2 and MEDI at 3; what else stands below a CALN is
        // given as unparsed for that CALN, not for the citation.
        for (CGedNode *callNumber : NodesWithTag(rest, GedTag::CALN)) {
            visitor->VisitNode(level + 1, callNumber);
            CGedNodeList callRest = callNumber->Children();
            const CGedNodeList media = NodesWithTag(callRest, GedTag::MEDI);
            GedVisitTrees(media, level + 2, visitor);
            takeFrom(callRest, media);
            visitor->VisitUnparsedNodes(level + 2, callRest);
            visitor->EndStructure(level + 1);
            takeFrom(rest, {callNumber});
        }
        visitor->VisitUnparsedNodes(level + 1, rest);
        visitor->EndStructure(level);
    }
}

void WriteSourceCitations(const TGedOwnedList<CGedSourceCitation> &list, int level, CGedNodeVisitor *visitor)
{
    writeEach(list, level, visitor, [&](const CGedSourceCitation &citation) {
        // A citation that points to a source record has a page, an event with its role and a data
        // block; one written in place has its text instead. Multimedia links, notes and quality
        // are common to both and follow the branch. With the citation at level 2, the page goes
        // out at 3 and the role at 4.
        if (!citation.IsInline()) {
            GedVisitTree(citation.page, level + 1, visitor);
            if (citation.rare->event && citation.rare->event->node) {
                visitor->VisitNode(level + 1, citation.rare->event->node);
                GedVisitTree(citation.rare->role, level + 2, visitor);
                visitor->VisitUnparsedNodes(level + 2, citation.rare->eventUnparsed);
                visitor->EndStructure(level + 1);
            }
            // The data line is opened and closed here, since the date and text below it are held
            // as separate parts of the citation and need a level of their own.
            if (citation.rare->data && citation.rare->data->node) {
                visitor->VisitNode(level + 1, citation.rare->data->node);
                GedVisitTree(citation.rare->dataDate, level + 2, visitor);
                GedVisitTree(citation.rare->dataText, level + 2, visitor);
                visitor->VisitUnparsedNodes(level + 2, citation.rare->dataUnparsed);
                visitor->EndStructure(level + 1);
            }
        } else {
            GedVisitTree(citation.rare->text, level + 1, visitor);
        }
        WriteMultimediaLinks(citation.multimediaLinks, level + 1, visitor);
        WriteNodeList(citation.notes, level + 1, visitor);
        GedVisitTree(citation.quality, level + 1, visitor);
    });
}

void WriteSourceDataEvents(const TGedOwnedList<CGedSourceDataEvent> &list, int level, CGedNodeVisitor *visitor)
{
    writeEach(list, level, visitor, [&](const CGedSourceDataEvent &event) {
        GedVisitTree(event.date, level + 1, visitor);
        // The place goes out as one tree with its replaced name, so lines below it are not sorted
        // into understood and unparsed as they are for an event's place.
        if (event.place && event.place->node)
            visitor->VisitNodeTree(level + 1, event.place->node, visitor->PlaceText(event.place->node->Value()));
    });
}

// TYPE is the one child the model reads here; the others were kept in the reference's unparsed
// list, which writeEach hands over.
void WriteUserReferences(const TGedOwnedList<CGedUserReference> &list, int level, CGedNodeVisitor *visitor)
{
    writeEach(list, level, visitor,
              [&](const CGedUserReference &reference) { GedVisitTree(reference.type, level + 1, visitor); });
}
