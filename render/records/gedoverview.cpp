// The overview tabs of the record pages: for people and families the key
// details, the life story, the photos and the children; for the header (and
// any record without a table of its own) its field rows.
#include "foundation/cmnhtmltable.h"
#include "foundation/cmntext.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedfieldrows.h"
#include "pages/gedrendercontext.h"
#include "render/records/gedfieldrowsupport.h"
#include "render/records/gedoverviewsupport.h"

namespace {

// What the narrative builders are asked to tell: the person's whole story
// on their own page, less about the partners on a family's page, the family
// record's own story, and a short story for each child.
const quint32 kIndividualNarrative = 0x13D9CC;
const quint32 kPartnerNarrative = 0x19C0;
const quint32 kFamilyNarrative = 0x430000;
const quint32 kChildNarrative = 0x18C0;

// The photo row: the narrative, then the pictures, each cell only when it
// has something in it, with the spacers between them. The table stands even
// when the row has no cell.
QString photoTable(const QString &narrative, const QString &firstPhoto, const QString &secondPhoto)
{
    QString row;
    if (!narrative.isEmpty()) {
        row += CmnHtmlTd(narrative);
        if (!firstPhoto.isEmpty() || !secondPhoto.isEmpty())
            row += CmnHtmlTd(CmnHtmlNbsp(3));
    }
    if (!firstPhoto.isEmpty()) {
        row += CmnHtmlTd(firstPhoto);
        if (!secondPhoto.isEmpty())
            row += CmnHtmlTd(CmnHtmlNbsp(1));
    }
    if (!secondPhoto.isEmpty())
        row += CmnHtmlTd(secondPhoto);
    return CmnHtmlTable(CmnHtmlTr(row));
}

} // namespace

quint32 GedKeyDetailsRefFlags(quint32 recordFlags, quint32 fieldFlags)
{
    static const quint32 kinds[][2] = {
        {GedRefFlags::NoteEmbedded, GedRefFlags::NoteFootnotes},
        {GedRefFlags::MultimediaEmbedded, GedRefFlags::MultimediaFootnotes},
        {GedRefFlags::CitationEmbedded, GedRefFlags::CitationFootnotes},
    };
    quint32 flags = recordFlags;
    for (const auto &kind : kinds) {
        flags &= ~kind[0];
        if ((recordFlags & kind[0]) && (fieldFlags & kind[1]))
            flags |= kind[1];
    }
    return flags;
}

QString GedNarrativeParagraphs(const QStringList &paragraphs)
{
    QString html;
    for (const QString &paragraph : paragraphs) {
        // A part of the story with nothing to tell would only leave a gap.
        if (paragraph.isEmpty())
            continue;
        const QString style = html.isEmpty() ? QStringLiteral("margin-top: 0; margin-bottom: 0.2em;")
                                             : QStringLiteral("margin-top: 0.1em; margin-bottom: 0.2em;");
        html += CmnHtmlPEx({{QStringLiteral("style"), style}}, paragraph);
    }
    return html;
}

QString CGedRec::RenderOverview(quint32 refFlags, CGedRenderContext context) const
{
    CGedRenderContext table = context;
    table.flags = GedRenderFlags::DisplayTable;
    CmnHtmlAlternatingClass rowClasses(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), true);
    table.rowClasses = &rowClasses;
    CGedFieldRows rows;
    BuildFieldRows(rows, refFlags, table, CGedMarkerList());
    return CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-rd-overview")}},
                        CmnHtmlTableOfRows(rows.tableRows, {{QStringLiteral("class"), QStringLiteral("c-rd-table")}}));
}

QString CGedIndiRec::RenderOverview(quint32 refFlags, CGedRenderContext context) const
{
    const CMiscStyles &styles = document->Settings().miscStyles;
    QString result;
    if (styles.detailsTabIncludesTable) {
        // With the narrative on, the record's own attachments stand in the
        // narrative; the table shows at most their footnote marks.
        const quint32 tableFlags = styles.detailsTabIncludesNarrative
                                       ? GedKeyDetailsRefFlags(refFlags, context.refFlags)
                                       : refFlags;
        result += RenderKeyDetails(tableFlags, context);
    }
    if (styles.detailsTabIncludesPhoto || styles.detailsTabIncludesNarrative) {
        QString narrative;
        if (styles.detailsTabIncludesNarrative) {
            QStringList paragraphs;
            BuildNarrative(paragraphs, kIndividualNarrative, refFlags, context);
            narrative = GedNarrativeParagraphs(paragraphs);
        }
        if (styles.detailsTabIncludesPhoto)
            result += photoTable(narrative, RenderFirstThumbnail(styles.detailsTabPhotoWidth), QString());
        else
            result += narrative;
    }
    if (styles.detailsTabIncludesChildNarrative) {
        // One list over every marriage, so the numbering runs on.
        QList<CGedIndiRec *> children;
        for (const CGedSpouseFamilyEntry &entry : SpouseFamilyLinks()) {
            if (entry.first)
                children += entry.first->Children();
        }
        result += RenderChildrenList(children, context);
    }
    if (result.isEmpty())
        result = RenderOverviewDisabledMessage();
    return result;
}

QString CGedFamRec::RenderOverview(quint32 refFlags, CGedRenderContext context) const
{
    const CMiscStyles &styles = document->Settings().miscStyles;
    const CGedIndiRec *man = Husband();
    const CGedIndiRec *woman = Wife();
    QString result;
    if (styles.detailsTabIncludesTable) {
        const quint32 tableFlags = styles.detailsTabIncludesNarrative
                                       ? GedKeyDetailsRefFlags(refFlags, context.refFlags)
                                       : refFlags;
        result += RenderKeyDetails(tableFlags, context);
    }
    if (styles.detailsTabIncludesPhoto || styles.detailsTabIncludesNarrative) {
        QString narrative;
        if (styles.detailsTabIncludesNarrative) {
            // One block: the partners' stories, then the family's, told
            // from the husband's side, or the wife's when there is no
            // husband.
            QStringList paragraphs;
            for (const CGedIndiRec *partner : {man, woman}) {
                if (!partner)
                    continue;
                QStringList partnerParagraphs;
                partner->BuildNarrative(partnerParagraphs, kPartnerNarrative, context.refFlags, context);
                paragraphs += partnerParagraphs;
            }
            QStringList familyParagraphs;
            BuildNarrative(familyParagraphs, kFamilyNarrative, refFlags, context, man ? man : woman,
                           man ? woman : nullptr, QString(), QString());
            paragraphs += familyParagraphs;
            narrative = GedNarrativeParagraphs(paragraphs);
        }
        if (styles.detailsTabIncludesPhoto) {
            const QString &width = styles.detailsTabPhotoWidth;
            result += photoTable(narrative, man ? man->RenderFirstThumbnail(width) : QString(),
                                 woman ? woman->RenderFirstThumbnail(width) : QString());
        } else {
            result += narrative;
        }
    }
    if (styles.detailsTabIncludesChildNarrative)
        result += RenderChildrenList(Children(), context);
    if (result.isEmpty())
        result = RenderOverviewDisabledMessage();
    return result;
}

QString CGedRec::RenderChildrenList(const QList<CGedIndiRec *> &children, CGedRenderContext context) const
{
    if (children.isEmpty())
        return QString();
    const CMiscStyles &styles = document->Settings().miscStyles;
    QString rows;
    for (int i = 0; i < children.size(); ++i) {
        const CGedIndiRec *child = children.at(i);
        QString row = CmnHtmlTdEx({{QStringLiteral("style"), QStringLiteral("text-align: right; width: 4em;")}},
                                  CmnHtmlEscape(CmnRomanNumeral(i + 1)))
                      + CmnHtmlTd(CmnHtmlNbsp(3));
        QStringList paragraphs;
        if (child)
            child->BuildNarrative(paragraphs, kChildNarrative, context.refFlags, context);
        row += CmnHtmlTd(GedNarrativeParagraphs(paragraphs));
        // Both cells stand without a picture too, so the columns line up.
        if (styles.detailsTabIncludesChildPhoto) {
            row += CmnHtmlTd(CmnHtmlNbsp(1))
                   + CmnHtmlTd(child ? child->RenderFirstThumbnail(styles.detailsTabChildPhotoWidth) : QString());
        }
        rows += CmnHtmlTr(row);
    }
    return CmnHtmlH3Ex({{QStringLiteral("style"),
                         QStringLiteral("clear: both; margin-bottom: 0.5em; padding-top: 0.5em;")}},
                       CmnHtmlEscapeCString("Children"))
           + CmnHtmlTable(rows) + CmnHtmlP(CmnHtmlNbsp(1));
}

QString CGedRec::RenderPhoto(quint32, CGedRenderContext, const QString &width, bool floatRight, bool clearBoth) const
{
    const CGedIndiRec *individual = dynamic_cast<const CGedIndiRec *>(this);
    if (!individual)
        return QString();
    const QString thumbnail = individual->RenderFirstThumbnail(width);
    if (thumbnail.isEmpty())
        return QString();
    QString style = QStringLiteral("margin-bottom: 2em;");
    style += floatRight ? QStringLiteral("float: right; margin-left: 2em;")
                        : QStringLiteral("float: left; margin-right: 2em;");
    if (clearBoth)
        style += QStringLiteral("clear: both;");
    return CmnHtmlDivEx({{QStringLiteral("class"), QStringLiteral("c-rd-photo")}, {QStringLiteral("style"), style}},
                        thumbnail);
}

QString CGedRec::RenderOverviewDisabledMessage()
{
    const QStringList pieces{
        CmnHtmlEscapeCString("Nothing displayed because all options for the"),
        CmnHtmlB(CmnHtmlEscapeCString("Overview")),
        CmnHtmlEscapeCString("tab have been turned off."),
        CmnHtmlEscapeCString("To change these, select"),
        CmnHtmlB(CmnHtmlEscapeCString("Preferences")),
        CmnHtmlEscapeCString("from the"),
        CmnHtmlB(CmnHtmlEscapeCString("File")),
        CmnHtmlEscapeCString("menu, change to the"),
        CmnHtmlB(CmnHtmlEscapeCString("Style")),
        CmnHtmlEscapeCString("tab, and then enable one or more of the Overview options."),
    };
    return CmnJoinNonEmpty(pieces, QStringLiteral(" "));
}
