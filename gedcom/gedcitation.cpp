/*
 * Reads source and repository citations out of a GEDCOM node and builds a text key by which equal
 * source citations are recognised. Each reader starts from a blank object, copies the node's
 * children into unparsed and hands that list from one claim to the next. Whether the node's value
 * yields a cross-reference decides which parts of a source citation are read. Signature then
 * writes the fields of both forms in one fixed order.
 */
#include "gedcom/gedcitation.h"

#include "gedcom/gedtags.h"

CGedSourceCitation &CGedSourceCitation::SetFromNode(CGedNode *node)
{
    *this = CGedSourceCitation();
    tag = GedNodeTag(node);
    unparsed = GedNodeChildren(node);
    xref.Parse(GedNodeValue(node), GedRecType::Sour);

    // PAGE, EVEN and DATA are claimed for a citation with a pointer; an inline one takes its own
    // lines and TEXT instead.
    if (!xref.IsEmpty()) {
        GedClaim(page, unparsed, GedTag::PAGE);
        // The rare parts are opened here once an EVEN line has been found. ROLE is looked up among
        // the children of that line, not among those of the citation.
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

namespace {

// GedSignatureField(text) appended in place: every citation of a file is
// signed when its collections are counted, and the copies add up.
void appendField(QString &signature, const QString &text)
{
    // The escapes keep field borders unambiguous: the fields a;b and c are written a\;b;c; while a
    // and b;c are written a;b\;c; so the two pairs stay apart.
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(';'))
            signature += QLatin1Char('\\');
        signature += c;
    }
    signature += QLatin1Char(';');
}

// GedSignatureField(GedSignatureLines(lines)) appended in place.
void appendLinesField(QString &signature, const QStringList &lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            signature += QLatin1Char('\n');
        for (const QChar c : lines.at(i)) {
            if (c == QLatin1Char('\\') || c == QLatin1Char(';'))
                signature += QLatin1Char('\\');
            signature += c;
        }
    }
    signature += QLatin1Char(';');
}

} // namespace

QString CGedSourceCitation::Signature() const
{
    // The lambda below returns a reference, so the text for an absent value has to outlive the
    // call; a temporary would leave that reference dangling.
    static const QString none;
    const auto field = [](const TGedOwnedPtr<CGedValue> &value) -> const QString & {
        return value ? value->value : none;
    };
    const CGedCitationRareParts &parts = rare.Get();
    QString signature;
    signature.reserve(64);
    // An absent field is still written, as a bare semicolon, so positions hold: page 12 without an
    // event gives 12;; and event 12 without a page gives ;12; instead.
    appendField(signature, xref.id);
    appendField(signature, field(page));
    appendField(signature, field(parts.event));
    appendField(signature, field(parts.role));
    // Dates compare by their fixed Gregorian text, whatever the display pattern.
    appendField(signature, parts.dataDate ? parts.dataDate->value.ToText(1) : QString());
    const QStringList noLines;
    appendLinesField(signature, parts.dataText ? parts.dataText->value : noLines);
    appendLinesField(signature, parts.description ? *parts.description : noLines);
    appendLinesField(signature, parts.text ? parts.text->value : noLines);
    appendField(signature, field(quality));
    // Each list starts with its length, so the links end where the notes begin.
    appendField(signature, QString::number(multimediaLinks.count()));
    for (const CGedMultimediaLink &link : multimediaLinks)
        appendField(signature, link.Signature());
    appendField(signature, QString::number(notes.count()));
    for (const CGedNoteStructure &note : notes)
        appendField(signature, note.Signature());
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
        // A CALN line without MEDI adds an empty medium, which keeps the same index valid in all
        // three lists.
        CGedNode *medium = GedNodeChild(callNumber, GedTag::MEDI);
        callNumberMedia.append(medium ? GedNodeValue(medium) : QString());
    }
    return *this;
}
