// The page that describes the loaded file: its name, size and notes, how
// many records of each type it holds, and a table of every record.
#include "foundation/cmnhtmltable.h"
#include "model/geddocument.h"
#include "model/gedheadrec.h"
#include "model/gedmodelhelpers.h"
#include "model/gedrec.h"
#include "pages/gedhtmlhelpers.h"
#include "pages/gedpageaddress.h"

#include <QVector>

namespace {

// One row of the type table. The tag is compared with each record's tag and also serves as the
// section's id and link fragment; singular is the caption for exactly one record, plural for other
// counts, zero included.
struct CRecordType
{
    const char *tag;
    const char *singular;
    const char *plural;
};

// The order here is the order of both the summary entries and the sections, and a row's index is
// also its index in byType.
const CRecordType kRecordTypes[] = {
    {"FAM", "Family Record", "Family Records"},
    {"INDI", "Individual Record", "Individual Records"},
    {"OBJE", "Multimedia Record", "Multimedia Records"},
    {"NOTE", "Note Record", "Note Records"},
    {"REPO", "Repository Record", "Repository Records"},
    {"SOUR", "Source Record", "Source Records"},
    {"SUBM", "Submitter Record", "Submitter Records"},
    {"SUBN", "Submission Record", "Submission Records"},
};
const int kRecordTypeCount = int(sizeof(kRecordTypes) / sizeof(kRecordTypes[0]));

// Puts a space only between two non-empty parts, so a withheld file sentence leaves no leading
// blank and an empty message no trailing one.
void appendSentence(QString &text, const QString &sentence)
{
    if (!text.isEmpty() && !sentence.isEmpty())
        text += QLatin1Char(' ');
    text += sentence;
}

} // namespace

// Sorts the records into one list per type, then goes over those lists twice: for the summary
// entries with their counts, and for the tables the entries link to.
QString CGedDocument::RenderGedcomIndexPage(const QString &title)
{
    // The file's name and size say where it lies on this machine: never in
    // pages written for others, nor for the compiled-in sample.
    QString introduction;
    if (!Settings().isBuiltInSample && !webExport)
        introduction = QStringLiteral("File '%1' (%2 bytes).").arg(FilePath(), QString::number(FileSize()));
    appendSentence(introduction, VersionText());
    appendSentence(introduction, EncodingMessage());

    // The records of each type, in the record table's own order.
    QVector<QVector<CGedRec *>> byType(kRecordTypeCount);
    for (CGedRec *record : Records()) {
        // A record without a node gets an empty tag, which matches no row; like a record of an
        // unlisted type it appears in neither the counts nor the tables.
        const QString tag = record->node ? record->node->Tag() : QString();
        for (int t = 0; t < kRecordTypeCount; ++t) {
            if (tag == QLatin1String(kRecordTypes[t].tag)) {
                byType[t].append(record);
                break;
            }
        }
    }

    QString items;
    // Without a header record the header page only says so: the entry is
    // greyed, as the menu greys a page with nothing to show.
    if (CGedHeadRec *header = Header())
        items += CmnHtmlLi(HtmlPageLink(QStringLiteral("GEDCOMHEADER"), CmnHtmlEscape(header->Title(2))));
    else
        items += CmnHtmlLi(HtmlDisabledSpan(CmnHtmlEscapeCString("Header")));
    for (int t = 0; t < kRecordTypeCount; ++t) {
        const CRecordType &type = kRecordTypes[t];
        const int count = byType.at(t).size();
        // For notes, 0 gives "Note Records (0)", 1 gives "Note Record (1)" and 2 gives "Note
        // Records (2)".
        const QString text = count == 1 ? QLatin1String(type.singular) + QStringLiteral(" (1)")
                                        : QStringLiteral("%1 (%2)").arg(QLatin1String(type.plural)).arg(count);
        // An empty type stays plain text because the section loop below skips it, so a link would
        // have no target.
        if (count >= 1) {
            CmnHtmlAttributes params;
            SetPageFragment(params, QLatin1String(type.tag));
            items += CmnHtmlLi(HtmlPageParamsLink(QStringLiteral("GEDCOMINDEX"), params, CmnHtmlEscape(text)));
        } else {
            items += CmnHtmlLi(CmnHtmlEscape(text));
        }
    }
    items += CmnHtmlLi(HtmlPageLink(QStringLiteral("GEDCOMTEXT"), CmnHtmlEscape(Settings().captions.gedcomFileText))
                       + QLatin1Char(' ') + CmnHtmlEscapeCString("(may be slow)"));

    QString sections;
    const CmnHtmlPair header(HtmlLabel(QStringLiteral("ID")), HtmlLabel(QStringLiteral("Description")));
    const CmnHtmlAttributes textTab = MakePageParams(QStringLiteral("tab"), QStringLiteral("gedcomtext"));
    for (int t = 0; t < kRecordTypeCount; ++t) {
        const QVector<CGedRec *> &records = byType.at(t);
        if (records.isEmpty())
            continue;
        CmnHtmlPairList pairs;
        pairs.reserve(records.size());
        for (CGedRec *record : records) {
            // Escaped once here, since both branches below use it as HTML: inside the link's span,
            // or as the bare cell when the record has no such tab.
            const QString id = CmnHtmlEscape(QLatin1Char('@') + record->Xref() + QLatin1Char('@'));
            const QString idHtml = record->HasTab(QStringLiteral("gedcomtext"))
                                       ? record->RenderReference(2, 0, HtmlClassSpan(QStringLiteral("c-raw-l"), id),
                                                                 QString(), textTab, CmnHtmlAttributes())
                                       : id;
            pairs.append(CmnHtmlPair(idHtml, record->RenderReference(0, 0, QString(), QString(), CmnHtmlAttributes(),
                                                                    CmnHtmlAttributes())));
        }
        // This id must stay equal to the fragment set in the summary entry above, or the entry's
        // link no longer reaches its section.
        sections += CmnHtmlH2Ex({{QStringLiteral("id"), QLatin1String(kRecordTypes[t].tag)},
                                 {QStringLiteral("style"), QStringLiteral("padding-top: 0.5em;")}},
                                CmnHtmlEscape(QLatin1String(kRecordTypes[t].plural)));
        sections += CmnHtmlDivEx({{QStringLiteral("class"), QStringLiteral("c-raw-t")}},
                                 CmnHtmlPairColumnsTable(header, pairs, 2, true));
    }

    // The introduction is plain text up to here, file path included, so it is escaped now; items
    // and sections are already HTML, and escaping them would show their tags as text.
    const QString body = CmnHtmlP(CmnHtmlEscape(introduction)) + CmnHtmlUl(items) + sections;
    return RenderPageShell(CmnHtmlEscape(title), QString(), QString(),
                           CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-rawgedcomindex")}}, body));
}
