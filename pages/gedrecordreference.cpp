// Record references: how every page names and links a record. The links
// go through the document's page link builders, so the same reference points
// at an in-program address on screen and at an exported file in a web
// export, and any id travels percent-encoded.
#include "pages/gedrecordreference.h"

#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedpageaddress.h"

namespace {

// Reference flags.
constexpr quint32 Bracketed = 0x2;
constexpr quint32 WithKindLink = 0x4;
constexpr quint32 NoPlainLabel = 0x8;
constexpr quint32 NoInPageAnchor = 0x10;
constexpr quint32 NoTaggedIcon = 0x20;
constexpr quint32 FamilyKindLink = 0x40;

constexpr int KindStyle = 4;
constexpr int IdStyle = 5;

// The parts joined by single blanks, empty ones skipped.
QString joinedWithSpaces(std::initializer_list<QString> parts)
{
    QString joined;
    for (const QString &part : parts)
        AppendWithSpace(joined, part);
    return joined;
}

} // namespace

QString CGedRec::RenderReference(int style, quint32 flags, const QString &label, const QString &suffix,
                                 const CmnHtmlAttributes &params, const CmnHtmlAttributes &anchorAttributes) const
{
    QString text = label.isEmpty() ? CmnHtmlEscape(Title(style)) : label;
    if (!document)
        return text; // a record that belongs to no document has no page to link to
    if (IsTagged() && !(flags & NoTaggedIcon) && style != KindStyle)
        text = document->HtmlWithTaggedIcon(text);

    const bool reportMode = document->reportPage;
    QString kindLink;
    if (flags & WithKindLink) {
        kindLink = RenderReference(KindStyle, Bracketed, QString(), QString(), params, anchorAttributes);
        // Outside report pages the kind link alone is the link; the label
        // stays plain text and nothing is bracketed.
        if (!kindLink.isEmpty() && !reportMode) {
            if (flags & NoPlainLabel)
                return kindLink;
            return joinedWithSpaces({text, suffix, kindLink});
        }
    }

    QString link;
    if (!reportMode || (style == KindStyle && !document->selfContainedReport)) {
        // The key the record is stored under, not its id: a record the file
        // gave no id is stored under a key of its own, and its page is found
        // by that key.
        QString key = document->RecordKey(this);
        if (key.isEmpty())
            key = Xref(); // a record outside the table is still found by its id
        if (params.isEmpty() && anchorAttributes.isEmpty()) {
            // Nearly every reference: the bare link, written as the anchor
            // builder writes it but without its lists of attributes. An
            // index page makes one for every record it names.
            const QString address = document->PageLink(
                QStringLiteral("REC") + EncodePageParams(CmnHtmlAttributes{{QStringLiteral("id"), key}}));
            const QString href = CmnHtmlEscapeAttribute(address);
            link.reserve(href.size() + text.size() + 15);
            link += QLatin1String("<a href='");
            link += href;
            link += QLatin1String("'>");
            link += text;
            link += QLatin1String("</a>");
        } else {
            CmnHtmlAttributes linkParams = params;
            linkParams.append(qMakePair(QStringLiteral("id"), key));
            link = document->HtmlPageParamsAnchor(anchorAttributes, QStringLiteral("REC"), linkParams, text);
        }
    } else if (style != KindStyle && !(flags & NoInPageAnchor)) {
        // A report page links a record to where it stands on the same page,
        // if it stands there at all.
        const QString anchor = document->PageAnchorForRecord(Xref());
        if (!anchor.isEmpty()) {
            CmnHtmlAttributes pageParams = document->pageParams;
            SetPageFragment(pageParams, anchor);
            link = document->HtmlPageParamsAnchor(anchorAttributes, document->pageId, pageParams, text);
        }
    }

    QString result;
    if (!link.isEmpty()) {
        result = suffix.isEmpty() && kindLink.isEmpty() ? std::move(link) : joinedWithSpaces({link, suffix, kindLink});
    } else {
        if ((flags & NoPlainLabel) || style == KindStyle)
            return QString();
        result = joinedWithSpaces({text, suffix, kindLink});
    }
    if (flags & Bracketed)
        result = QLatin1Char('[') + result + QLatin1Char(']');
    return result;
}

QString CGedIndiRec::RenderReference(int style, quint32 flags, const QString &label, const QString &suffix,
                                     const CmnHtmlAttributes &params, const CmnHtmlAttributes &anchorAttributes) const
{
    if (style == KindStyle || style == IdStyle || !label.isEmpty())
        return CGedRec::RenderReference(style, flags, label, suffix, params, anchorAttributes);
    // The name in the document's letter-case styles, as titles 3 and 2 give
    // it; the life span follows the link as plain text.
    const QString name = Title((style == 1 || style == 3) ? 3 : 2);
    QString fullSuffix;
    if (style == 0 && document)
        fullSuffix = CmnHtmlEscape(LifeSpan(document->Settings().miscSettings.lifeSpanInRecordNames));
    AppendWithSpace(fullSuffix, suffix);
    return CGedRec::RenderReference(style, flags, CmnHtmlEscape(name), fullSuffix, params, anchorAttributes);
}

QString CGedFamRec::RenderReference(int style, quint32 flags, const QString &label, const QString &suffix,
                                    const CmnHtmlAttributes &params, const CmnHtmlAttributes &anchorAttributes) const
{
    if (style == KindStyle || style == IdStyle || !label.isEmpty())
        return CGedRec::RenderReference(style, flags, label, suffix, params, anchorAttributes);
    // Not linked as a whole: each partner links to its own page.
    const int partnerStyle = (style == 1 || style == 3) ? 3 : 2;
    auto partnerPart = [&](const CGedIndiRec *partner) {
        const QString unknown = CmnHtmlEscape(QStringLiteral("Unknown"));
        if (!partner)
            return unknown;
        const QString reference =
            partner->RenderReference(partnerStyle, flags, QString(), QString(), params, anchorAttributes);
        if (!reference.isEmpty())
            return reference;
        const QString title = partner->Title(partnerStyle);
        return title.isEmpty() ? unknown : CmnHtmlEscape(title);
    };
    QString result = partnerPart(Husband()) + QStringLiteral(" x ") + partnerPart(Wife());
    AppendWithSpace(result, suffix);
    if (flags & (WithKindLink | FamilyKindLink))
        AppendWithSpace(result,
                        CGedRec::RenderReference(KindStyle, Bracketed, QString(), QString(), params, anchorAttributes));
    return result;
}

QString CGedHeadRec::RenderReference(int, quint32, const QString &, const QString &, const CmnHtmlAttributes &,
                                     const CmnHtmlAttributes &) const
{
    return QString();
}

QString RenderXrefReference(const CGedXref &xref, CGedDocument *document, int style, quint32 flags,
                            const QString &label, const QString &suffix, const CmnHtmlAttributes &params,
                            const CmnHtmlAttributes &anchorAttributes)
{
    if (const CGedRec *record = GedResolveXref(xref, document))
        return record->RenderReference(style, flags, label, suffix, params, anchorAttributes);
    return CmnHtmlEscape(QStringLiteral("[missing record @%1@]").arg(xref.id));
}
