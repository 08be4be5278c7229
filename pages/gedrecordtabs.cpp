// Which tabs a record page offers, whether each has content, and the strip
// that shows them.
#include "pages/gedrecordtabs.h"

#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedmodelhelpers.h"
#include "pages/gedattachmentwalk.h"
#include "pages/gedpageaddress.h"
#include "pages/gedrecordtablist.h"

namespace {

// Ties a tab id to the settings bit that switches it. Several ids may carry the same bit and are
// then enabled or disabled together.
struct CTabBit
{
    const char *id;
    // The id's length, so most ids are passed over without a comparison:
    // the summary lists ask several tabs of every individual.
    int size;
    quint32 bit;
};

template <int N>
constexpr CTabBit tabBit(const char (&id)[N], quint32 bit)
{
    // N counts the literal's terminating null, so "events" arrives with N = 7 and is stored with
    // size 6.
    return CTabBit{id, N - 1, bit};
}

// Both "events" and "attributes" carry 16, so clearing that bit hides the two of them. An id with
// no entry here, such as "overview", has no switch at all and counts as enabled.
const CTabBit kTabBits[] = {
    tabBit("chronology", 1),
    tabBit("famchart", 2),
    tabBit("famchild", 2),
    tabBit("famspouse", 2),
    tabBit("pedigree", 4),
    tabBit("descchart", 8),
    tabBit("events", 16),
    tabBit("attributes", 16),
    tabBit("ldsspousesealings", 32),
    tabBit("ldsindividualordinances", 32),
    tabBit("gallery", 64),
    tabBit("multimedialinks", 128),
    tabBit("sourcecitations", 256),
    tabBit("notestructures", 512),
    tabBit("gedcomtext", 1024),
    tabBit("gedcomfields", 2048),
    tabBit("gedcomxrefs", 4096),
};

const quint32 kLdsBit = 32;
const quint32 kGalleryBit = 64;
const quint32 kMultimediaBit = 128;
const quint32 kCitationsBit = 256;
const quint32 kNotesBit = 512;
// 64 + 128 + 256 + 512 = 960: the tabs whose content is decided by AttachmentTabs rather than by
// the enabled bit alone.
const quint32 kAttachmentTabBits = kGalleryBit | kMultimediaBit | kCitationsBit | kNotesBit;

} // namespace

quint32 RecordTabBit(const QString &tabId)
{
    for (const CTabBit &entry : kTabBits) {
        if (tabId.size() == entry.size && tabId == QLatin1String(entry.id, entry.size))
            return entry.bit;
    }
    // Zero marks an id without a switch; IsTabEnabled relies on it to let such tabs through.
    return 0;
}

bool CGedRec::RecordTabFlag(quint32 bit) const
{
    // A bit set in indeterminateMask means the record makes no choice of its own, so the
    // document's setting decides; with no document the answer is false. Otherwise the record's own
    // flag wins over the document.
    if (recordTabs.indeterminateMask & bit)
        return document && (document->Settings().recordTabs.flags & bit);
    return recordTabs.flags & bit;
}

bool CGedRec::IsTabEnabled(const QString &tabId) const
{
    const quint32 bit = RecordTabBit(tabId);
    if (bit == 0)
        return true;
    // The LDS tabs need two consents: the document-wide setting, checked here, and then their own
    // bit 32 like other tabs. A record without a document fails the first.
    if (bit == kLdsBit && !(document && document->Settings().miscSettings.enableLdsSpecifics))
        return false;
    return RecordTabFlag(bit);
}

// Base answer for both record kinds: an attachment tab needs its bit and real content, while
// another tab only has to be enabled. The overrides rule out their own empty tabs before they come
// here.
bool CGedRec::HasTab(const QString &tabId) const
{
    const quint32 bit = RecordTabBit(tabId);
    if (bit & kAttachmentTabBits)
        return CGedRec::AttachmentTabs(bit) != 0;
    return IsTabEnabled(tabId);
}

// Takes a set of bits and returns those that are both enabled and backed by content, so one call,
// and at most one tally, can answer for several tabs. Bits outside the four attachment kinds are
// ignored.
quint32 CGedRec::AttachmentTabs(quint32 asked) const
{
    // The attachment tabs are enabled by their bit alone.
    quint32 enabled = 0;
    for (const quint32 bit : {kGalleryBit, kMultimediaBit, kCitationsBit, kNotesBit}) {
        if ((asked & bit) && RecordTabFlag(bit))
            enabled |= bit;
    }
    // Stops before any walk over the record when nothing asked for is enabled.
    if (!enabled)
        return 0;
    // Until the record's own marker set is wanted for itself, a walk that
    // only counts what it meets tells whether a kind is there at all: the
    // set would hold an entry for each structure met.
    CGedMarkerSet::CTally met;
    // A tally pays only while the marker set is unbuilt and something is left to find out. With
    // the gallery built and only bit 64 enabled, enabled & ~64 is 0 and no walk is made; with 64
    // and 512 enabled, the notes still need one.
    const bool tallied = !markersBuilt && (!galleryBuilt || (enabled & ~kGalleryBit));
    if (tallied)
        met = TallyAttachments(*this);
    quint32 has = 0;
    // No multimedia, no picture.
    if ((enabled & kGalleryBit) && !(tallied && !galleryBuilt && met.multimedia == 0) && !Gallery().IsEmpty())
        has |= kGalleryBit;
    const quint32 listBits = enabled & (kMultimediaBit | kCitationsBit | kNotesBit);
    if (listBits && tallied) {
        if ((listBits & kMultimediaBit) && met.multimedia > 0)
            has |= kMultimediaBit;
        if ((listBits & kCitationsBit) && met.citations > 0)
            has |= kCitationsBit;
        if ((listBits & kNotesBit) && met.notes > 0)
            has |= kNotesBit;
    } else if (listBits) {
        // Reached only when markersBuilt was already true: a nonzero listBits satisfies the second
        // half of the tallied condition, so only the first half can have failed. Reading the set
        // here therefore does not defeat the saving above.
        const CGedMarkerSet &own = AttachmentMarkers();
        if (own.enabled) {
            if ((listBits & kMultimediaBit) && !own.multimedia.entries.isEmpty())
                has |= kMultimediaBit;
            if ((listBits & kCitationsBit) && !own.citations.entries.isEmpty())
                has |= kCitationsBit;
            if ((listBits & kNotesBit) && !own.notes.entries.isEmpty())
                has |= kNotesBit;
        }
    }
    return has;
}

// Each branch can only rule a tab out for lack of family data. A tab that passes still goes to the
// base method, which applies the enabled bits and the attachment check.
bool CGedFamRec::HasTab(const QString &tabId) const
{
    const bool noPartner = !Husband() && !Wife();
    // Like a privatized individual's, a privatized family's own lines stay
    // off the exported pages.
    if (privatized && tabId == QLatin1String("gedcomtext"))
        return false;
    if (tabId == QLatin1String("chronology")) {
        if (BuildChronology().isEmpty())
            return false;
    } else if (tabId == QLatin1String("pedigree") || tabId == QLatin1String("famchart")) {
        if (noPartner)
            return false;
    } else if (tabId == QLatin1String("descchart")) {
        // Needs a child as well as at least one partner; a family with children but neither
        // husband nor wife gets no descendant chart.
        if (Children().isEmpty() || noPartner)
            return false;
    } else if (tabId == QLatin1String("events")) {
        if (SortedEvents().isEmpty())
            return false;
    } else if (tabId == QLatin1String("ldsspousesealings")) {
        if (SortedLdsSealings().isEmpty())
            return false;
    }
    return CGedRec::HasTab(tabId);
}

// Works like the family's version, with the individual's own data, except that a privatized
// individual is answered at once, without consulting the settings.
bool CGedIndiRec::HasTab(const QString &tabId) const
{
    // An exported copy keeps the tabs of a private person in the strip but
    // shows nothing behind them beyond the overview.
    if (privatize)
        return tabId == QLatin1String("overview");
    if (tabId == QLatin1String("chronology")) {
        if (BuildChronology().isEmpty())
            return false;
    } else if (tabId == QLatin1String("famchild") || tabId == QLatin1String("pedigree")) {
        // The charts draw an adoptive family where there is no birth family.
        if (!PrimaryParentFamily())
            return false;
    } else if (tabId == QLatin1String("famspouse")) {
        if (SpouseFamilyLinks().isEmpty())
            return false;
    } else if (tabId == QLatin1String("descchart")) {
        if (!HasIssue())
            return false;
    } else if (tabId == QLatin1String("events")) {
        if (SortedEvents().isEmpty())
            return false;
    } else if (tabId == QLatin1String("attributes")) {
        if (SortedAttributes().isEmpty())
            return false;
    } else if (tabId == QLatin1String("ldsindividualordinances")) {
        if (SortedLdsOrdinances().isEmpty())
            return false;
    }
    return CGedRec::HasTab(tabId);
}

quint32 CGedIndiRec::AttachmentTabs(quint32 asked) const
{
    // As HasTab: a privatized individual shows no attachments.
    return privatize ? 0 : CGedRec::AttachmentTabs(asked);
}

// Appends to the three parallel lists in step, which keeps one index valid for all of them. The
// table's order is the order in the strip. A disabled tab is left out entirely, whereas an enabled
// one without content is added with false, so that the strip can still show its title.
void CGedRec::AddGenericTabs(CGedRecordTabList &tabs)
{
    static const char *const generic[][2] = {
        {"gallery", "Gallery"},         {"multimedialinks", "Multimedia"}, {"sourcecitations", "Citations"},
        {"notestructures", "Notes"},    {"gedcomtext", "GEDCOM Text"},     {"gedcomfields", "Fields"},
    };
    for (const auto &tab : generic) {
        const QString id = QLatin1String(tab[0]);
        if (!IsTabEnabled(id))
            continue;
        tabs.ids.append(id);
        tabs.titles.append(CmnHtmlEscapeCString(tab[1]));
        tabs.hasContent.append(HasTab(id));
    }
}

bool CGedRec::TabHasFootnotes(const QString &tabId)
{
    static const char *const without[] = {"multimedialinks", "sourcecitations", "notestructures",
                                          "gedcomtext",      "gedcomfields",    "gedcomxrefs"};
    for (const char *id : without) {
        if (tabId == QLatin1String(id))
            return false;
    }
    // An id not listed above, known or not, counts as having footnotes.
    return true;
}

// Also settles tabs.selected, so SelectedTitle gives the displayed tab's title only after this has
// run. With no tabs, selected is left as it was.
QString HtmlTabStrip(CGedRecordTabList &tabs, CGedDocument *document)
{
    const QString tabKey = QStringLiteral("tab");
    if (!tabs.ids.isEmpty()) {
        tabs.selected = PageParamValue(document->Request().pageParams, tabKey);
        // Without a tab parameter the first tab is on display, which is why the first tab's own
        // link can do without one.
        if (tabs.selected.isEmpty())
            tabs.selected = tabs.ids.first();
    }
    QString items;
    for (int i = 0; i < tabs.ids.size(); ++i) {
        const QString &id = tabs.ids.at(i);
        // Reading with value() gives an empty title or false if a list is shorter than ids, where
        // at() would demand a valid index.
        const QString &title = tabs.titles.value(i);
        const bool content = tabs.hasContent.value(i);
        QString item;
        if (content) {
            // A fresh copy for each tab keeps the page's other parameters and stops one tab's
            // change from reaching the next link.
            CmnHtmlAttributes params = document->Request().pageParams;
            if (i == 0)
                RemovePageParam(params, tabKey);
            else
                SetPageParam(params, tabKey, id);
            item = document->HtmlPageParamsLink(document->Request().pageId, params, title);
        } else {
            item = CmnHtmlSpan(title);
        }
        CmnHtmlAttributes attributes;
        // Selection takes precedence: a selected tab without content gets the id and not the
        // class, though its title is still plain text.
        if (id == tabs.selected)
            attributes.append(qMakePair(QStringLiteral("id"), QStringLiteral("i-ht-sel")));
        else if (!content)
            attributes.append(qMakePair(QStringLiteral("class"), QStringLiteral("c-d")));
        items += CmnHtmlLiEx(attributes, item);
    }
    return CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-ht2-s")}}, CmnHtmlUl(items));
}
