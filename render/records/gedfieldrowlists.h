#pragma once
// Field rows of a whole list of like structures, item after item in list
// order. Before an item is rendered its own attachments are collected into
// the context's marker set, so its marks lead to their footnotes; in a
// two-column HTML table each item takes its row class from the context's
// alternation once (all its rows share it, the next item gets the other
// class; a shared alternation alternates every row instead). The four event
// lists descend per item by the event's title (by its tag in the tag-path
// form); a tag without a title keeps the caller's path.
#include "pages/gedfieldrows.h"
#include "pages/gedrendercontext.h"

class CGedAssociation;
class CGedChildFamilyLink;
class CGedFamEventDetail;
class CGedIndiAttribute;
class CGedIndiEventDetail;
class CGedLdsOrdinance;
class CGedMultimediaFile;
class CGedMultimediaLink;
class CGedNoteStructure;
class CGedPersonalName;
class CGedRepositoryCitation;
class CGedSourceCitation;
class CGedSourceDataEvent;
class CGedSpouseFamilyLink;
class CGedUserReference;
template <class T>
class TGedOwnedList;

CGedFieldRows BuildAssociationListRows(const TGedOwnedList<CGedAssociation> &list, const CGedRenderContext &context);
CGedFieldRows BuildChildFamilyLinkListRows(const TGedOwnedList<CGedChildFamilyLink> &list,
                                           const CGedRenderContext &context);
CGedFieldRows BuildMultimediaFileListRows(const TGedOwnedList<CGedMultimediaFile> &list,
                                          const CGedRenderContext &context);
CGedFieldRows BuildMultimediaLinkListRows(const TGedOwnedList<CGedMultimediaLink> &list,
                                          const CGedRenderContext &context);
CGedFieldRows BuildNoteListRows(const TGedOwnedList<CGedNoteStructure> &list, const CGedRenderContext &context);
CGedFieldRows BuildPersonalNameListRows(const TGedOwnedList<CGedPersonalName> &list,
                                        const CGedRenderContext &context);
CGedFieldRows BuildSourceCitationListRows(const TGedOwnedList<CGedSourceCitation> &list,
                                          const CGedRenderContext &context);
CGedFieldRows BuildSourceDataEventListRows(const TGedOwnedList<CGedSourceDataEvent> &list,
                                           const CGedRenderContext &context);
CGedFieldRows BuildRepositoryCitationListRows(const TGedOwnedList<CGedRepositoryCitation> &list,
                                              const CGedRenderContext &context);
CGedFieldRows BuildSpouseFamilyLinkListRows(const TGedOwnedList<CGedSpouseFamilyLink> &list,
                                            const CGedRenderContext &context);
CGedFieldRows BuildUserReferenceListRows(const TGedOwnedList<CGedUserReference> &list,
                                         const CGedRenderContext &context);
CGedFieldRows BuildFamilyEventListRows(const TGedOwnedList<CGedFamEventDetail> &list,
                                       const CGedRenderContext &context);
CGedFieldRows BuildAttributeListRows(const TGedOwnedList<CGedIndiAttribute> &list, const CGedRenderContext &context);
CGedFieldRows BuildIndividualEventListRows(const TGedOwnedList<CGedIndiEventDetail> &list,
                                           const CGedRenderContext &context);
CGedFieldRows BuildLdsOrdinanceListRows(const TGedOwnedList<CGedLdsOrdinance> &list,
                                        const CGedRenderContext &context);
