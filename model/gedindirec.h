#pragma once
#include "gedcom/gedchangedate.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gedname.h"
#include "gedcom/gednotes.h"
#include "model/gedderivedcache.h"
#include "model/gedrec.h"

class CExportIndividuals;
class CGedIndiChronItem;
class CGedMarkerSet;

// An INDI record: one person's names, sex, events, attributes, LDS
// ordinances and links to families and other people.
class CGedIndiRec : public CGedRec
{
public:
    CGedIndiRec(CGedDocument *document, CGedNode *node);
    CGedIndiRec(const CGedIndiRec &other) = default;
    CGedRec *Clone() const override { return new CGedIndiRec(*this); }
    void ApplyExportOp(int op) override;

    // Names, references and attachments (bodies in pages/).
    QString Title(int style) const override;
    QString RenderReference(int style, quint32 flags, const QString &label, const QString &suffix,
                            const CmnHtmlAttributes &params, const CmnHtmlAttributes &anchorAttributes) const override;
    void WalkStructures(const CGedPath &path, CGedMarkerSet &set) const override;
    void CollectAttachments(const CGedPath &path, CGedMarkerSet &set, quint32 flags) const override;
    // The thumbnail of the first picture among the individual's multimedia
    // links that gives one, made at the "largethumbnailpixelextent" setting
    // and shown at a CSS width (empty: the picture's own); empty when no
    // link gives one (body in pages/).
    QString RenderFirstThumbnail(const QString &width) const;
    using CGedRec::RenderFirstThumbnail;
    // By sort name, accents folded and case ignored.
    bool LessThan(const CGedRec *other) const override;
    // Forgets the derived data that settings shape (key dates and places,
    // the lists sorted by them, the natural parents, life spans, the birth
    // estimate, name texts).
    void ResetDerivedData() override;
    // Forgets every derived value; the next request computes it afresh.
    void ClearDerivedData();

    // ---- Links (computed on first use) ------------------------------------

    // The ALIA, ANCI and DESI links that resolve, sorted by name.
    const QList<CGedIndiRec *> &Aliases() const;
    const QList<CGedSubmRec *> &AncestorInterests() const;
    const QList<CGedSubmRec *> &DescendantInterests() const;
    // The FAMC and FAMS families, by their start dates (undated last).
    const QList<CGedChildFamilyEntry> &ChildFamilyLinks() const;
    const QList<CGedSpouseFamilyEntry> &SpouseFamilyLinks() const;
    // The family of the natural parents by the pedigree rules: a BIRTH link
    // first, else a link without pedigree; never an adoptive, foster or
    // sealing family.
    CGedFamRec *ComputeParentFamilies() const;
    // The parents the charts draw: the natural family, else the first
    // adoptive, then foster, then sealing family.
    CGedFamRec *PrimaryParentFamily() const;
    QString ParentsHeading(const CGedFamRec *family, const CGedChildFamilyLink *link) const;
    // True when any spouse family has a child.
    bool HasIssue() const;
    void ComputeSex() const;
    bool IsMale() const;
    bool IsFemale() const;
    // Sets the privatize mark on every descendant, each reached once.
    void MarkDescendants();
    // Sets the work flag (exportMark) on every descendant, each reached
    // once; the individual itself is not flagged.
    void MarkDescendantsExcluded();
    // With the privatize mark set: strips everything but the links to the
    // parents' families and the sex, and gives the individual one new name,
    // the surname as it was and a given name by the settings' method.
    // Nothing without the mark.
    void Privatize(const CExportIndividuals &settings);

    // ---- Key dates, places and life span -----------------------------------

    // Birth and death: strict from BIRT and DEAT only, lenient also from the
    // alternate events of the settings. event, when given, receives the
    // structure the answer came from, or null.
    CGedDateValue LifeStartDate(bool strict, const CGedEventDetail **event = nullptr) const;
    CGedDateValue LifeEndDate(bool strict, const CGedEventDetail **event = nullptr) const;
    QString LifeStartPlace(int caseStyle, bool strict, const CGedEventDetail **event = nullptr) const;
    QString LifeEndPlace(int caseStyle, bool strict, const CGedEventDetail **event = nullptr) const;
    // Life-span styles: 1 "1820-1895", 2 "b. ... d. ...", 3 birth year,
    // 4 death year; anything else empty.
    QString LifeSpan(int style) const;
    // The same as HTML, with the footnote marks of the two events when a
    // marker set is given; not cached.
    QString LifeSpanHtml(int style, const QStringList &path, CGedMarkerSet *markers, int referenceFlags) const;
    // "name, life span" in the index-target style, or the name alone.
    QString NameWithLifeSpan(const QString &name) const;

    // ---- Sorted lists -----------------------------------------------------

    const QList<const CGedIndiEventDetail *> &SortedEvents() const;
    const QList<const CGedIndiAttribute *> &SortedAttributes() const;
    // Empty unless LDS data were on when first asked for.
    const QList<const CGedLdsOrdinance *> &SortedLdsOrdinances() const;
    const QList<const CGedEventDetail *> &SortedFacts() const;
    const QList<const CGedAssociation *> &SortedAssociations() const;
    const QList<CGedSubmRec *> &Submitters() const;
    const QList<const CGedUserReference *> &SortedUserReferences() const;

    // ---- Birth estimate ---------------------------------------------------

    // The birth date, or an estimate from relatives and dated facts; empty
    // when nothing gives one.
    CCmnDate EstimatedBirthDate() const;
    const CGedBirthEstimate &ComputeBirthEstimate() const;

    // ---- Names (of the first NAME) ----------------------------------------

    QString SortName() const;
    QString FullName(int givenStyle, int surnameStyle) const;
    QString IndexName(int givenStyle, int surnameStyle) const;
    QString Forenames(int style) const;
    QString FirstForename(int style) const;
    QString Surname(int style) const;

    // ---- Index entries ----------------------------------------------------

    // "SMITH,JOHN, 1820-1895" and "SMITH, John, 1820-1895": the sort name
    // and the index name, with the life span of index targets.
    QString IndexSortText() const override;
    QString IndexText() const override;
    void DateIndexEntries(int kind, QList<CGedDateValue> &dates, QStringList &displayTexts, QStringList &sortKeys,
                          QList<CIndexTarget *> &targets) override;
    void StringIndexEntries(int kind, QStringList &keys, QStringList &displayTexts, QStringList &sortKeys,
                            QList<CIndexTarget *> &targets) override;

    // ---- Tags -------------------------------------------------------------

    // Tagged under the id of the INDI line; individuals without an id share
    // the empty id.
    bool IsTaggable() const override;
    void SetTagged(bool tagged) override;
    bool IsTagged() const override;
    // Switch the ancestors (descendants) up to a number of generations to
    // the wanted state, never this individual itself; with families also the
    // ancestors' partners and children (with spouses the descendants'
    // partners). Result: how many individuals changed state.
    int TagAncestors(int generations, bool withFamilies, bool state);
    int TagDescendants(int generations, bool withSpouses, bool state);

    // ---- Record page, its tabs and their propagation (bodies in pages/) ----

    QString RenderRecordPage() override;
    // The record's data as field rows (body in render/records).
    void BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                        const CGedMarkerList &marks) const override;
    // A privatized individual has content on "overview" alone.
    bool HasTab(const QString &tabId) const override;
    quint32 AttachmentTabs(quint32 asked) const override;
    bool MatchesSummaryFilter(int kind) const override;
    // Give the mask to the ancestors (descendants) up to a number of
    // generations, never this individual itself; with families also each
    // ancestor's spouse families, partners and children (with spouses the
    // descendants' partners). Each record is walked at most once per depth.
    // Result: how many records changed.
    int SetAncestorRecordTabs(int generations, bool includeFamilies, const CRecordTabsSettings &mask);
    int SetDescendantRecordTabs(int generations, bool includeSpouses, const CRecordTabsSettings &mask);
    // The same walks from this individual as if reached at depth.
    int SetAncestorRecordTabsFrom(int depth, int generations, bool includeFamilies, const CRecordTabsSettings &mask);
    int SetDescendantRecordTabsFrom(int depth, int generations, bool includeSpouses,
                                    const CRecordTabsSettings &mask);

    // ---- Page content (bodies in render/records and render/charts) --------

    // Tab bodies, given the record-level reference flags; the tables are
    // empty when there is nothing to show.
    // The key details table that opens the Overview and a report section.
    QString RenderKeyDetails(quint32 refFlags, CGedRenderContext context) const;
    QString RenderChronologyTable(quint32 refFlags, CGedRenderContext context) const;
    QString RenderEventsTable(quint32 refFlags, CGedRenderContext context) const;
    QString RenderAttributesTable(quint32 refFlags, CGedRenderContext context) const;
    QString RenderLdsOrdinancesTable(quint32 refFlags, CGedRenderContext context) const;
    // Key details, narrative, photo and the children of every marriage.
    QString RenderOverview(quint32 refFlags, CGedRenderContext context) const override;
    QString RenderPedigreeTab(quint32 refFlags, CGedRenderContext context) const;
    QString RenderFamilyChartAsChild(quint32 refFlags, CGedRenderContext context) const;
    // With combined set, one chart over all spouse families ("chartnav"
    // picks one); else one chart per family, one after the other.
    QString RenderFamilyChartsAsSpouse(quint32 refFlags, CGedRenderContext context, bool combined) const;
    QString BuildDescendantChartTab(quint32 refFlags, CGedRenderContext context) const;
    // The individual as a chart's subject: the content of his box.
    QString RenderChartBox(quint32 refFlags, const CGedRenderContext &context,
                           const CChartBoxDetails &details) const override;
    // The linked name and its marks, the life span, the birth place and the
    // first picture at the width of the details.
    QString RenderChartBoxContent(const CGedRenderContext &context, const CChartBoxDetails &details) const;
    // The individual's chronology, built once.
    const QList<CGedIndiChronItem> &BuildChronology() const;
    // Narrative prose as HTML paragraphs, appended to result; the narrative
    // flags choose the parts. Returns result.
    QStringList &BuildNarrative(QStringList &result, quint32 narrativeFlags, quint32 refFlags,
                                CGedRenderContext context) const;

    // Export preparation's marks.
    bool privatize = false;
    bool descendantWalkVisited = false;
    bool secondWalkVisited = false;

    TGedOwnedPtr<CGedValue> restriction;
    TGedOwnedList<CGedPersonalName> names;
    TGedOwnedPtr<CGedValue> sex;
    TGedOwnedList<CGedIndiEventDetail> events;
    TGedOwnedList<CGedIndiAttribute> attributes;
    TGedOwnedList<CGedLdsOrdinance> ldsOrdinances;
    TGedOwnedList<CGedChildFamilyLink> childFamilyLinks;
    TGedOwnedList<CGedSpouseFamilyLink> spouseFamilyLinks;
    QList<CGedRecordLink> submitters;
    TGedOwnedList<CGedAssociation> associations;
    QList<CGedRecordLink> aliases;
    QList<CGedRecordLink> ancestorInterests;
    QList<CGedRecordLink> descendantInterests;
    TGedOwnedPtr<CGedValue> permanentRecordFileNumber;
    TGedOwnedPtr<CGedValue> ancestralFileNumber;
    TGedOwnedList<CGedUserReference> userReferences;
    TGedOwnedPtr<CGedValue> recordId;
    TGedOwnedPtr<CGedChangeDateField> changeDate;
    TGedOwnedList<CGedNoteStructure> notes;
    TGedOwnedList<CGedSourceCitation> citations;
    TGedOwnedList<CGedMultimediaLink> multimediaLinks;

    mutable TGedLazyCache<CGedIndiDerived> derived;

private:
    const CGedBirthEstimate &BirthEstimateFromParents() const;
    const CGedBirthEstimate &BirthEstimateFromChildren() const;
    const CGedBirthEstimate &BirthEstimateFromSiblings() const;
    const CGedBirthEstimate &BirthEstimateFromFacts() const;
};
