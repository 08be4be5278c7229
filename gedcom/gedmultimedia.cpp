/*
 * Reads an OBJE line into a link and derives the texts by which links and file references are
 * compared. Reading ends in one of two states: a pointer with an empty file list, or an empty
 * pointer with the file references of whichever layout the child lines show. The signatures are
 * built from those fields alone and never go back to the nodes.
 */
#include "gedcom/gedmultimedia.h"

#include "gedcom/gedtags.h"

namespace {

QString TextOrEmpty(const TGedOwnedPtr<QString> &text)
{
    return text ? *text : QString();
}

} // namespace

QString CGedMultimediaFile::Signature() const
{
    return GedSignatureField(TextOrEmpty(file)) + GedSignatureField(TextOrEmpty(format))
        + GedSignatureField(TextOrEmpty(medium)) + GedSignatureField(TextOrEmpty(title));
}

CGedMultimediaLink &CGedMultimediaLink::SetFromNode(CGedNode *node)
{
    *this = CGedMultimediaLink();
    tag = GedNodeTag(node);
    xref.Parse(GedFirstValueLine(node), GedRecType::Obje);
    // A pointer settles the matter: lines below it are not read, so files stays empty.
    if (!xref.IsEmpty())
        return *this;

    CGedNode *title = GedNodeChild(node, GedTag::TITL);
    CGedNode *form = GedNodeChild(node, GedTag::FORM);
    // A FORM directly under OBJE selects the older layout. It yields exactly one reference, even
    // when there is no FILE line, so the signature is then not empty.
    if (form) {
        auto *reference = new CGedMultimediaFile;
        if (title)
            reference->SetTitle(GedNodeValue(title));
        reference->SetFormat(GedNodeValue(form));
        if (CGedNode *fileNode = GedNodeChild(node, GedTag::FILE))
            reference->SetFile(GedNodeValue(fileNode));
        if (CGedNode *medium = GedNodeChild(form, GedTag::MEDI))
            reference->SetMedium(GedNodeValue(medium));
        files.append(reference, nullptr);
        return *this;
    }

    // In the newer layout the one TITL under OBJE is copied into every file reference. Without a
    // FILE line the list stays empty.
    for (CGedNode *child : GedNodeChildren(node)) {
        if (GedNodeTag(child) != GedTag::FILE)
            continue;
        auto *reference = new CGedMultimediaFile;
        if (title)
            reference->SetTitle(GedNodeValue(title));
        reference->SetFile(GedNodeValue(child));
        if (CGedNode *fileForm = GedNodeChild(child, GedTag::FORM)) {
            reference->SetFormat(GedNodeValue(fileForm));
            if (CGedNode *medium = GedNodeChild(fileForm, GedTag::MEDI))
                reference->SetMedium(GedNodeValue(medium));
        }
        files.append(reference, nullptr);
    }
    return *this;
}

QString CGedMultimediaLink::Signature() const
{
    if (!xref.IsEmpty())
        return QLatin1Char('@') + xref.id + QLatin1Char('@');
    // An object without files has nothing to be equal by: the empty signature
    // keeps every such link apart.
    if (files.isEmpty())
        return QString();
    // Every file signature has four fields, so the files never run together.
    QString signature(QLatin1Char('='));
    // The leading "=" keeps an embedded object from ever equalling a pointer, whose signature
    // starts with "@". The order of the files counts.
    for (const CGedMultimediaFile &reference : files)
        signature += reference.Signature();
    return signature;
}
