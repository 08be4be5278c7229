#pragma once
// What is collected into the context's marker set before one item of a list
// is rendered, so the item's marks are those of its own attachments. Each
// call does nothing without a marker set.
#include "pages/gedrendercontext.h"

class CGedAssociation;
class CGedChildFamilyLink;
class CGedEventDetail;
class CGedMultimediaFile;
class CGedMultimediaLink;
class CGedNoteStructure;
class CGedPersonalName;
class CGedRepositoryCitation;
class CGedSourceCitation;
class CGedSourceDataEvent;
class CGedSpouseFamilyLink;
class CGedUserReference;

// The structure's own notes, citations and multimedia links, the kinds the
// reference flags ask for.
void GedCollectItemAttachments(const CGedAssociation &item, const CGedRenderContext &context);
void GedCollectItemAttachments(const CGedChildFamilyLink &item, const CGedRenderContext &context);
void GedCollectItemAttachments(const CGedSpouseFamilyLink &item, const CGedRenderContext &context);
void GedCollectItemAttachments(const CGedRepositoryCitation &item, const CGedRenderContext &context);
void GedCollectItemAttachments(const CGedPersonalName &item, const CGedRenderContext &context);
void GedCollectItemAttachments(const CGedEventDetail &item, const CGedRenderContext &context);
// Its notes and multimedia links and, under the reference flags' 0x800, the
// cited source record's own attachments.
void GedCollectItemAttachments(const CGedSourceCitation &item, const CGedRenderContext &context);
// Under the kind's "expand linked records" bit (0x80, 0x8): the own
// attachments of the record the link names, when it exists and its type
// fits the link.
void GedCollectItemAttachments(const CGedMultimediaLink &item, const CGedRenderContext &context);
void GedCollectItemAttachments(const CGedNoteStructure &item, const CGedRenderContext &context);
// Nothing of their own.
inline void GedCollectItemAttachments(const CGedMultimediaFile &, const CGedRenderContext &) {}
inline void GedCollectItemAttachments(const CGedSourceDataEvent &, const CGedRenderContext &) {}
inline void GedCollectItemAttachments(const CGedUserReference &, const CGedRenderContext &) {}
