#pragma once
#include "gedcom/gedchangedate.h"
#include "gedcom/gedcitation.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedmultimedia.h"
#include "gedcom/gednotes.h"
#include "model/gedderivedcache.h"
#include "model/gedrec.h"

class CGedFamChronItem;

// A FAM record: the partners, the children and the family's events.
class CGedFamRec : public CGedRec
{
public:
    CGedFamRec(CGedDocument *document, CGedNode *node);
    CGedFamRec(const CGedFamRec &other) = default;
    CGedRec *Clone() const override { return new CGedFamRec(*this); }
    void ApplyExportOp(int op) override;

    // Names, references and attachments (bodies in pages/).
    QString Title(int style) const override;
    QString RenderReference(int style, quint32 flags, const QString &label, const QString &suffix,
                            const CmnHtmlAttributes &params, const CmnHtmlAttributes &anchorAttributes) const override;
    void WalkStructures(const CGedPath &path, CGedMarkerSet &set) const override;
    // By the partners: the husbands, else the wives, else the one family's
    // husband with the other's wife.
    bool LessThan(const CGedRec *other) const override;
    // Forgets the derived data that settings shape (the marriage date and
    // place, the lists sorted by them).
    void ResetDerivedData() override;
    // Forgets every derived value.
    void ClearDerivedData();

    // Strips everything but the partners and the children, for an export
    // that privatizes a partner.
    void Privatize();
    // Set by Privatize: the family's own lines are not to be shown.
    bool privatized = false;

    // The partners the HUSB and WIFE links resolve to, or null.
    CGedIndiRec *Husband() const;
    CGedIndiRec *Wife() const;
    // The CHIL links that resolve, by birth (undated last).
    const QList<CGedIndiRec *> &Children() const;
    // The pedigree word of the individual's first link to this family.
    QString ChildPedigreeWord(const CGedIndiRec *child) const;
    // The marriage date and place, strict (MARR) or lenient (also the
    // alternate events of the settings).
    CGedDateValue FamilyStartDate(bool strict, const CGedEventDetail **event = nullptr) const;
    QString FamilyStartPlace(int caseStyle, bool strict, const CGedEventDetail **event = nullptr) const;
    // The fallback when there is no partner or the text is empty.
    static QString PartnerText(const CGedIndiRec *partner, const QString &text, const QString &fallback);

    const QList<const CGedFamEventDetail *> &SortedEvents() const;
    // Empty unless LDS data were on when first asked for.
    const QList<const CGedLdsOrdinance *> &SortedLdsSealings() const;
    const QList<const CGedEventDetail *> &SortedFacts() const;
    const QList<CGedSubmRec *> &Submitters() const;
    const QList<const CGedUserReference *> &SortedUserReferences() const;

    // Index entries under each partner's name, naming the other partner.
    void DateIndexEntries(int kind, QList<CGedDateValue> &dates, QStringList &displayTexts, QStringList &sortKeys,
                          QList<CIndexTarget *> &targets) override;
    void StringIndexEntries(int kind, QStringList &keys, QStringList &displayTexts, QStringList &sortKeys,
                            QList<CIndexTarget *> &targets) override;

    // The partners and their ancestors; the children and their
    // descendants (the children are switched whatever the generations).
    int TagAncestors(int generations, bool withFamilies, bool state);
    int TagDescendants(int generations, bool withSpouses, bool state);

    // ---- Record page, its tabs and their propagation (bodies in pages/) ----

    QString RenderRecordPage() override;
    // The record's data as field rows (body in render/records).
    void BuildFieldRows(CGedFieldRows &rows, quint32 refFlags, CGedRenderContext context,
                        const CGedMarkerList &marks) const override;
    // A chart needs a partner; the descendants chart children too.
    bool HasTab(const QString &tabId) const override;
    bool MatchesSummaryFilter(int kind) const override;
    // The family, then the partners and their ancestors (with families their
    // spouse families, partners and children), each record walked at most
    // once per depth.
    int SetAncestorRecordTabs(int generations, bool includeFamilies, const CRecordTabsSettings &mask);
    // The family and its children, then the children's descendants below
    // the first generation.
    int SetDescendantRecordTabs(int generations, bool includeSpouses, const CRecordTabsSettings &mask);

    // ---- Page content (bodies in render/records and render/charts) --------

    // Tab bodies, given the record-level reference flags; the tables are
    // empty when there is nothing to show.
    QString RenderChronologyTable(quint32 refFlags, CGedRenderContext context) const;
    QString RenderEventsTable(quint32 refFlags, CGedRenderContext context) const;
    QString RenderLdsSealingsTable(quint32 refFlags, CGedRenderContext context) const;
    // The key details table that opens the overview.
    QString RenderKeyDetails(quint32 refFlags, CGedRenderContext context) const;
    // Key details, the partners' and the family's narrative, the partners'
    // photos and the children.
    QString RenderOverview(quint32 refFlags, CGedRenderContext context) const override;
    QString RenderPedigreeTab(quint32 refFlags, CGedRenderContext context) const;
    QString RenderFamilyChartTab(quint32 refFlags, CGedRenderContext context) const;
    QString BuildDescendantChartTab(quint32 refFlags, CGedRenderContext context) const;
    // The family as a chart's subject: its children, one per line.
    QString RenderChartBox(quint32 refFlags, const CGedRenderContext &context,
                           const CChartBoxDetails &details) const override;
    // The family's chronology, built once.
    const QList<CGedFamChronItem> &BuildChronology() const;
    // Narrative prose about the family seen from viewpoint, as HTML
    // paragraphs replacing result: the prose first, then the family record's
    // own details. partner may be null; so may viewpoint, for a family with
    // neither partner. linkMarks and linkRows are the viewpoint's FAMS
    // link's footnote marks and rows (HTML). Returns result.
    QStringList &BuildNarrative(QStringList &result, quint32 narrativeFlags, quint32 refFlags,
                                CGedRenderContext context, const CGedIndiRec *viewpoint,
                                const CGedIndiRec *partner, const QString &linkMarks,
                                const QString &linkRows) const;

    TGedOwnedPtr<CGedValue> restriction;
    TGedOwnedList<CGedFamEventDetail> events;
    TGedOwnedPtr<CGedRecordLink> husband;
    TGedOwnedPtr<CGedRecordLink> wife;
    QList<CGedRecordLink> children;
    TGedOwnedPtr<CGedValue> numberOfChildren;
    QList<CGedRecordLink> submitters;
    TGedOwnedList<CGedLdsOrdinance> sealings;
    TGedOwnedList<CGedUserReference> userReferences;
    TGedOwnedPtr<CGedValue> recordId;
    TGedOwnedPtr<CGedChangeDateField> changeDate;
    TGedOwnedList<CGedNoteStructure> notes;
    TGedOwnedList<CGedSourceCitation> citations;
    TGedOwnedList<CGedMultimediaLink> multimediaLinks;

    mutable TGedLazyCache<CGedFamDerived> derived;
};
