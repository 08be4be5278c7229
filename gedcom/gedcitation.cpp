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
        if (CGedNode *eventNode = GedClaimRare(rare, &CGedCitationRareParts::event, unparsed, GedTag::EVEN)) {
            CGedCitationRareParts &parts = rare.Edit();
            parts.eventUnparsed = GedNodeChildren(eventNode);
            GedClaim(parts.role, parts.eventUnparsed, GedTag::ROLE);
        }
        if (CGedNode *dataNode = GedClaimRare(rare, &CGedCitationRareParts::data, unparsed, GedTag::DATA)) {
            CGedCitationRareParts &parts = rare.Edit();
            parts.dataUnparsed = GedNodeChildren(dataNode);
            GedClaim(parts.dataDate, parts.dataUnparsed, GedTag::DATE);
            GedClaim(parts.dataText, parts.dataUnparsed, GedTag::TEXT);
        }
    } else {
        CGedCitationRareParts &parts = rare.Edit();
        parts.description.reset(new QStringList(GedNodeTidiedLines(node)));
        GedClaim(parts.text, unparsed, GedTag::TEXT);
    }

    multimediaLinks.ReadMultimediaLinks(unparsed);
    notes.ReadNoteStructures(unparsed);
    GedClaim(quality, unparsed, GedTag::QUAY);
    return *this;
}

QString CGedSourceCitation::Signature() const
{
    auto field = [](const TGedOwnedPtr<CGedValue> &value) {
        return GedSignatureField(value ? value->value : QString());
    };
    auto lines = [](const QStringList *value) {
        return GedSignatureField(value ? GedSignatureLines(*value) : QString());
    };
    const CGedCitationRareParts &parts = rare.Get();
    QString signature;
    signature += GedSignatureField(xref.id);
    signature += field(page);
    signature += field(parts.event);
    signature += field(parts.role);
    // Dates compare by their fixed Gregorian text, whatever the display pattern.
    signature += GedSignatureField(parts.dataDate ? parts.dataDate->value.ToText(1) : QString());
    signature += lines(parts.dataText ? &parts.dataText->value : nullptr);
    signature += lines(parts.description.data());
    signature += lines(parts.text ? &parts.text->value : nullptr);
    signature += field(quality);
    // Each list starts with its length, so the links end where the notes begin.
    signature += GedSignatureField(QString::number(multimediaLinks.count()));
    for (const CGedMultimediaLink &link : multimediaLinks)
        signature += GedSignatureField(link.Signature());
    signature += GedSignatureField(QString::number(notes.count()));
    for (const CGedNoteStructure &note : notes)
        signature += GedSignatureField(note.Signature());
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
