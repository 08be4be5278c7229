// Records re-emitting their lines to a node visitor: the marker visitor marks
// what the model understood, the export visitor writes the record. The order
// is fixed per record kind, whatever the order of the input file.
#include "model/gedrec.h"

#include "gedcom/gednodevisitor.h"
#include "gedcom/gedstructurewalk.h"
#include "gedcom/gedtags.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsourrec.h"
#include "model/gedsubmrec.h"
#include "model/gedsubnrec.h"

namespace {

// A level-1 block of the header: its line, what the body hands over at
// level 2, then the lines of the block the model did not read.
template <class Body>
void headerBlock(CGedNode *node, const CGedNodeList &unparsed, CGedNodeVisitor *visitor, Body body,
                 const QString &value = QString())
{
    // A block missing from the header writes nothing at all. Neither the body nor the unparsed
    // lines are reached, so lines held by a block count only while its own line is there.
    if (!node)
        return;
    // The value is left empty for every header block except the character set, whose text the
    // visitor itself supplies.
    visitor->VisitNode(1, node, value);
    body();
    // The block's unread children go in one level below its line, after those the body handed over
    // and before the block is closed. EndStructure takes the level of the line that opened the
    // block, so the two level 1 calls form a pair.
    visitor->VisitUnparsedNodes(2, unparsed);
    visitor->EndStructure(1);
}

// Hands over the header's blocks in a fixed sequence, from the source system down to the note. The
// lambdas capture by reference, which is fine because headerBlock runs each one before it returns.
void acceptHeader(const CGedHeadRec &head, CGedNodeVisitor *visitor)
{
    headerBlock(head.sourceSystemNode, head.sourceSystemUnparsed, visitor, [&] {
        GedVisitTree(head.sourceVersion, 2, visitor);
        GedVisitTree(head.sourceProductName, 2, visitor);
        // Business and data are blocks inside a block. headerBlock always works at levels 1 and 2,
        // so these two repeat its pattern by hand: line at level 2, contents and unread lines at
        // level 3, then EndStructure(2).
        if (head.businessNode) {
            visitor->VisitNode(2, head.businessNode);
            if (head.businessAddress)
                GedAcceptVisitor(*head.businessAddress, 3, visitor);
            visitor->VisitUnparsedNodes(3, head.businessUnparsed);
            visitor->EndStructure(2);
        }
        if (head.sourceDataNode) {
            visitor->VisitNode(2, head.sourceDataNode);
            GedVisitTree(head.sourceDataDate, 3, visitor);
            GedVisitTree(head.sourceDataCopyright, 3, visitor);
            visitor->VisitUnparsedNodes(3, head.sourceDataUnparsed);
            visitor->EndStructure(2);
        }
    });
    GedVisitTree(head.destination, 1, visitor);
    headerBlock(head.transmissionDateNode, head.transmissionDateUnparsed, visitor,
                [&] { GedVisitTree(head.transmissionTime, 2, visitor); });
    GedVisitTree(head.submitter, 1, visitor);
    GedVisitTree(head.submission, 1, visitor);
    GedVisitTree(head.fileName, 1, visitor);
    GedVisitTree(head.copyright, 1, visitor);
    headerBlock(head.gedcomNode, head.gedcomUnparsed, visitor, [&] {
        GedVisitTree(head.gedcomVersion, 2, visitor);
        GedVisitTree(head.gedcomForm, 2, visitor);
    });
    // The visitor has a say in this block: it supplies the text for the line and decides whether
    // the version below it is kept. CharacterSetText() is an argument, so it is called even when
    // the header has no such line, while KeepCharacterSetVersion() is asked only from within an
    // existing block.
    headerBlock(
        head.characterSetNode, head.characterSetUnparsed, visitor,
        [&] {
            if (visitor->KeepCharacterSetVersion())
                GedVisitTree(head.characterSetVersion, 2, visitor);
        },
        visitor->CharacterSetText());
    // A header without a character set line can still gain one, in the same position a read one
    // would take, between the GEDCOM block and the language. An empty text from the visitor means
    // that no line is added.
    if (!head.characterSetNode) {
        const QString characterSet = visitor->AddedCharacterSetText();
        if (!characterSet.isEmpty()) {
            // This node lives on the stack and is gone at the end of the block, so a visitor must
            // finish with it during these two calls and not keep the pointer.
            CGedNode line(GedTag::CHAR);
            visitor->VisitNode(1, &line, characterSet);
            visitor->EndStructure(1);
        }
    }
    GedVisitTree(head.language, 1, visitor);
    headerBlock(head.placeNode, head.placeUnparsed, visitor, [&] { GedVisitTree(head.placeForm, 2, visitor); });
    GedVisitTree(head.note, 1, visitor);
}

// After CGedFamRec::Privatize, the partners and children are the only members here that still have
// content, so a privatized family comes out as its record line and those links.
void acceptFamily(const CGedFamRec &family, CGedNodeVisitor *visitor)
{
    GedVisitTree(family.restriction, 1, visitor);
    WriteFamilyEvents(family.events, 1, visitor);
    GedVisitTree(family.husband, 1, visitor);
    GedVisitTree(family.wife, 1, visitor);
    GedVisitTrees(family.children, 1, visitor);
    GedVisitTree(family.numberOfChildren, 1, visitor);
    GedVisitTrees(family.submitters, 1, visitor);
    WriteLdsOrdinances(family.sealings, 1, visitor);
    WriteUserReferences(family.userReferences, 1, visitor);
    GedVisitTree(family.recordId, 1, visitor);
    GedAcceptVisitor(family.changeDate, 1, visitor);
    WriteNodeList(family.notes, 1, visitor);
    WriteSourceCitations(family.citations, 1, visitor);
    WriteMultimediaLinks(family.multimediaLinks, 1, visitor);
}

// Events and attributes are separate lists, so all events come out before the first attribute even
// if the input mixed them. A privatized individual has only the new name, the sex and the links to
// the parents' families left to hand over.
void acceptIndividual(const CGedIndiRec &individual, CGedNodeVisitor *visitor)
{
    GedVisitTree(individual.restriction, 1, visitor);
    WritePersonalNames(individual.names, 1, visitor);
    GedVisitTree(individual.sex, 1, visitor);
    WriteIndiEvents(individual.events, 1, visitor);
    WriteIndiEvents(individual.attributes, 1, visitor);
    WriteLdsOrdinances(individual.ldsOrdinances, 1, visitor);
    WriteChildFamilyLinks(individual.childFamilyLinks, 1, visitor);
    WriteSpouseFamilyLinks(individual.spouseFamilyLinks, 1, visitor);
    GedVisitTrees(individual.submitters, 1, visitor);
    WriteAssociations(individual.associations, 1, visitor);
    GedVisitTrees(individual.aliases, 1, visitor);
    GedVisitTrees(individual.ancestorInterests, 1, visitor);
    GedVisitTrees(individual.descendantInterests, 1, visitor);
    GedVisitTree(individual.permanentRecordFileNumber, 1, visitor);
    GedVisitTree(individual.ancestralFileNumber, 1, visitor);
    WriteUserReferences(individual.userReferences, 1, visitor);
    GedVisitTree(individual.recordId, 1, visitor);
    GedAcceptVisitor(individual.changeDate, 1, visitor);
    WriteNodeList(individual.notes, 1, visitor);
    WriteSourceCitations(individual.citations, 1, visitor);
    WriteMultimediaLinks(individual.multimediaLinks, 1, visitor);
}

void acceptNote(const CGedNoteRec &note, CGedNodeVisitor *visitor)
{
    WriteUserReferences(note.userReferences, 1, visitor);
    GedVisitTree(note.recordId, 1, visitor);
    WriteSourceCitations(note.citations, 1, visitor);
    GedAcceptVisitor(note.changeDate, 1, visitor);
}

// File lines are kept as raw nodes, so their contents are sorted out here. For a FILE with the
// children X, TITL and FORM, where FORM holds TYPE, the visits are FILE at 1, FORM at 2, TYPE at
// 3, TITL at 2, and last X as an unparsed line at 2.
void acceptMultimedia(const CGedObjeRec &object, CGedNodeVisitor *visitor)
{
    for (CGedNode *file : object.fileNodes) {
        visitor->VisitNode(1, file);
        // A local list that shrinks as lines are handed over. Whatever is still in it at the end
        // is what nobody recognised.
        CGedNodeList fileRest = file->Children();
        for (CGedNode *form : NodesWithTag(fileRest, GedTag::FORM)) {
            visitor->VisitNode(2, form);
            CGedNodeList formRest = form->Children();
            const CGedNodeList types = NodesWithTag(formRest, GedTag::TYPE);
            GedVisitTrees(types, 3, visitor);
            // Lines already visited must leave the list before the rest goes out as unparsed, or
            // the visitor would get them twice, once as understood and once as not.
            RemoveNodes(formRest, types);
            visitor->VisitUnparsedNodes(3, formRest);
            visitor->EndStructure(2);
            // The loop runs over the separate list NodesWithTag gave, so shortening fileRest here
            // does not disturb it.
            RemoveNodes(fileRest, {form});
        }
        const CGedNodeList titles = NodesWithTag(fileRest, GedTag::TITL);
        GedVisitTrees(titles, 2, visitor);
        RemoveNodes(fileRest, titles);
        visitor->VisitUnparsedNodes(2, fileRest);
        visitor->EndStructure(1);
    }
    WriteUserReferences(object.userReferences, 1, visitor);
    GedVisitTree(object.recordId, 1, visitor);
    WriteNodeList(object.notes, 1, visitor);
    WriteSourceCitations(object.citations, 1, visitor);
    GedAcceptVisitor(object.changeDate, 1, visitor);
}

void acceptRepository(const CGedRepoRec &repository, CGedNodeVisitor *visitor)
{
    GedVisitTree(repository.name, 1, visitor);
    GedAcceptVisitor(repository.address, 1, visitor);
    WriteNodeList(repository.notes, 1, visitor);
    WriteUserReferences(repository.userReferences, 1, visitor);
    GedVisitTree(repository.recordId, 1, visitor);
    GedAcceptVisitor(repository.changeDate, 1, visitor);
}

void acceptSource(const CGedSourRec &source, CGedNodeVisitor *visitor)
{
    // Recorded events, agency and data notes hang below this line, so without it none of them is
    // visited.
    if (source.dataNode) {
        visitor->VisitNode(1, source.dataNode);
        WriteSourceDataEvents(source.recordedEvents, 2, visitor);
        GedVisitTree(source.agency, 2, visitor);
        if (source.dataNotes)
            WriteNodeList(*source.dataNotes, 2, visitor);
        visitor->VisitUnparsedNodes(2, source.dataUnparsed);
        visitor->EndStructure(1);
    }
    GedVisitTree(source.originator, 1, visitor);
    GedVisitTree(source.title, 1, visitor);
    GedVisitTree(source.abbreviation, 1, visitor);
    GedVisitTree(source.publicationFacts, 1, visitor);
    GedVisitTree(source.text, 1, visitor);
    WriteRepositoryCitations(source.repositoryCitations, 1, visitor);
    WriteUserReferences(source.userReferences, 1, visitor);
    GedVisitTree(source.recordId, 1, visitor);
    GedAcceptVisitor(source.changeDate, 1, visitor);
    WriteNodeList(source.notes, 1, visitor);
    WriteMultimediaLinks(source.multimediaLinks, 1, visitor);
}

void acceptSubmitter(const CGedSubmRec &submitter, CGedNodeVisitor *visitor)
{
    GedVisitTree(submitter.name, 1, visitor);
    GedAcceptVisitor(submitter.address, 1, visitor);
    WriteMultimediaLinks(submitter.multimediaLinks, 1, visitor);
    GedVisitTrees(submitter.languageNodes, 1, visitor);
    GedVisitTree(submitter.permanentRecordFileNumber, 1, visitor);
    GedVisitTree(submitter.recordId, 1, visitor);
    WriteNodeList(submitter.notes, 1, visitor);
    // The change date has no common place across the kinds: it precedes the notes in families,
    // individuals and sources, but ends the record here. Moving it into a shared tail would alter
    // the output order.
    GedAcceptVisitor(submitter.changeDate, 1, visitor);
}

void acceptSubmission(const CGedSubnRec &submission, CGedNodeVisitor *visitor)
{
    GedVisitTree(submission.submitter, 1, visitor);
    GedVisitTree(submission.familyFileName, 1, visitor);
    GedVisitTree(submission.templeCode, 1, visitor);
    GedVisitTree(submission.ancestorGenerations, 1, visitor);
    GedVisitTree(submission.descendantGenerations, 1, visitor);
    GedVisitTree(submission.ordinanceProcessFlag, 1, visitor);
    GedVisitTree(submission.recordId, 1, visitor);
    WriteNodeList(submission.notes, 1, visitor);
    GedAcceptVisitor(submission.changeDate, 1, visitor);
}

} // namespace

int CGedRec::AcceptVisitor(CGedNodeVisitor *visitor)
{
    // The record line itself: for a NOTE record it carries the note's text.
    visitor->VisitNode(0, node);
    // The casts are unchecked, so the type given to the CGedRec constructor must match the actual
    // class.
    switch (type) {
    case GedRecType::Head:
        acceptHeader(static_cast<const CGedHeadRec &>(*this), visitor);
        break;
    case GedRecType::Fam:
        acceptFamily(static_cast<const CGedFamRec &>(*this), visitor);
        break;
    case GedRecType::Indi:
        acceptIndividual(static_cast<const CGedIndiRec &>(*this), visitor);
        break;
    case GedRecType::Note:
        acceptNote(static_cast<const CGedNoteRec &>(*this), visitor);
        break;
    case GedRecType::Obje:
        acceptMultimedia(static_cast<const CGedObjeRec &>(*this), visitor);
        break;
    case GedRecType::Repo:
        acceptRepository(static_cast<const CGedRepoRec &>(*this), visitor);
        break;
    case GedRecType::Sour:
        acceptSource(static_cast<const CGedSourRec &>(*this), visitor);
        break;
    case GedRecType::Subm:
        acceptSubmitter(static_cast<const CGedSubmRec &>(*this), visitor);
        break;
    case GedRecType::Subn:
        acceptSubmission(static_cast<const CGedSubnRec &>(*this), visitor);
        break;
    default:
        break;
    }
    // The constructor fills unparsed with all children of the record line, and the members claim
    // theirs from it. A newly claimed tag therefore also needs a visit in its accept function;
    // otherwise the line is neither here nor there and drops out of the export.
    visitor->VisitUnparsedNodes(1, unparsed);
    return visitor->EndStructure(0);
}
