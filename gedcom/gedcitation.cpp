#include "gedcom/gedcitation.h"

#include "gedcom/gedtags.h"

CGedSourceCitation &CGedSourceCitation::SetFromNode(CGedNode *node)
{
    *this = CGedSourceCitation();
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    xref.Parse(GedNodeValue(node), GedRecType::Sour);

    if (!xref.IsEmpty()) {
        GedClaim(page, unparsed, GedTag::PAGE);
        if (CGedNode *eventNode = GedClaim(event, unparsed, GedTag::EVEN)) {
            eventUnparsed = GedNodeChildren(eventNode);
            GedClaim(role, eventUnparsed, GedTag::ROLE);
        }
        if (CGedNode *dataNode = GedClaim(data, unparsed, GedTag::DATA)) {
            dataUnparsed = GedNodeChildren(dataNode);
            GedClaim(dataDate, dataUnparsed, GedTag::DATE);
            GedClaim(dataText, dataUnparsed, GedTag::TEXT);
        }
    } else {
        description.reset(new QStringList(GedNodeTidiedLines(node)));
        GedClaim(text, unparsed, GedTag::TEXT);
    }

    multimediaLinks.ReadMultimediaLinks(unparsed);
    notes.ReadNoteStructures(unparsed);
    GedClaim(quality, unparsed, GedTag::QUAY);
    return *this;
}

QString CGedSourceCitation::Signature() const
{
    const QChar end = QLatin1Char(';');
    QString signature;
    signature += xref.id + end;
    signature += (page ? page->value : QString()) + end;
    signature += (event ? event->value : QString()) + end;
    signature += (role ? role->value : QString()) + end;
    // Dates compare by their fixed Gregorian text, whatever the display pattern.
    signature += (dataDate ? dataDate->value.ToText(1) : QString()) + end;
    signature += (dataText ? GedJoinSignatureLines(dataText->value) : QString()) + end;
    signature += (description ? GedJoinSignatureLines(*description) : QString()) + end;
    signature += (text ? GedJoinSignatureLines(text->value) : QString()) + end;
    signature += (quality ? quality->value : QString()) + end;
    for (const CGedMultimediaLink &link : multimediaLinks)
        signature += link.Signature();
    signature += QStringLiteral(";;");
    for (const CGedNoteStructure &note : notes)
        signature += note.Signature();
    signature += QStringLiteral(";;");
    return signature;
}

CGedSourceDataEvent &CGedSourceDataEvent::SetFromNode(CGedNode *node)
{
    *this = CGedSourceDataEvent();
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    events = GedNodeValue(node);
    GedClaim(date, unparsed, GedTag::DATE);
    GedClaim(place, unparsed, GedTag::PLAC);
    return *this;
}

CGedRepositoryCitation &CGedRepositoryCitation::SetFromNode(CGedNode *node)
{
    *this = CGedRepositoryCitation();
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    xref.Parse(GedNodeValue(node), GedRecType::Repo);
    notes.ReadNoteStructures(unparsed);
    for (CGedNode *callNumber : GedTakeAll(unparsed, GedTag::CALN)) {
        callNumberNodes.append(callNumber);
        callNumbers.append(GedNodeValue(callNumber));
        CGedNode *medium = GedNodeChild(callNumber, GedTag::MEDI);
        callNumberMedia.append(medium ? GedNodeValue(medium) : QString());
    }
    return *this;
}
