// The page dispatcher: page id to builder, and the html, head and body
// around what the builder returns.
#include "pages/gedpagedispatch.h"
#include "pages/gedpagereply.h"

#include "model/geddocument.h"
#include "model/gedheadrec.h"
#include "model/gedindex.h"
#include "model/gedindirec.h"
#include "model/gedmodelhelpers.h"
#include "model/gedrec.h"
#include "pages/gedpageaddress.h"
#include "pages/gedrenderservices.h"
#include "settings/mainmenuitem.h"
#include "settings/report.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringView>

#include <algorithm>
#include <climits>

namespace {

// HTML 4.01 Strict requires the type of a style element.
CmnHtmlAttributes styleAttributes()
{
    return {{QStringLiteral("type"), QStringLiteral("text/css")}};
}

// One per thread, as the document's threading rule asks of what all
// documents share: a page written on another thread never waits for this
// one's storage.
QString &sparePageText()
{
    thread_local QString spare;
    return spare;
}

} // namespace

QString TakeSparePageText()
{
    QString text;
    text.swap(sparePageText());
    return text;
}

void KeepSparePageText(QString text)
{
    // 128 million characters (a quarter of a gigabyte) are more than any
    // page needs; beyond that the memory goes back at once.
    if (!text.isDetached() || text.capacity() > (1 << 27))
        return;
    QString &spare = sparePageText();
    if (text.capacity() <= spare.capacity())
        return;
    // Emptied without letting go of the storage.
    text.resize(0);
    spare.swap(text);
}

QString HtmlStrictDocumentType()
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC\n"
                          "  \"-//W3C//DTD HTML 4.01//EN\"\n"
                          "  \"http://www.w3.org/TR/html4/strict.dtd\">\n");
}

void AppendUtf8(QByteArray &out, const QString &text)
{
    // Converted in slices that end before a character below U+0080, so no
    // surrogate pair is cut; each slice's bytes are those of the whole
    // text's conversion. A small slice keeps its scratch bytes in cache.
    constexpr int kSlice = 16384;
    const QChar *data = text.constData();
    const int size = text.size();
    // At most three bytes for a character from U+0080 on (a surrogate pair
    // gives four for two): room for all of it, so the bytes never move. The
    // count reads the whole page once more: it runs in blocks into a narrow
    // count without a branch, many characters at a time.
    const ushort *units = reinterpret_cast<const ushort *>(data);
    qint64 room = size;
    for (int block = 0; block < size; block += 4096) {
        const int blockEnd = std::min(size, block + 4096);
        int wide = 0;
        for (int i = block; i < blockEnd; ++i)
            wide += units[i] >= 0x80 ? 1 : 0;
        room += 2 * qint64(wide);
    }
    out.reserve(int(std::min<qint64>(out.size() + room + 1, INT_MAX - 64)));
    int start = 0;
    while (start < size) {
        int end = std::min(size, start + kSlice);
        while (end < size && data[end].unicode() >= 0x80)
            ++end;
        out += QStringView(data + start, end - start).toUtf8();
        start = end;
    }
}

QByteArray PageReplyBytes(CGedDocument *document, const QString &path, bool *answered,
                          const CGedWebExportState *webExport)
{
    QByteArray bytes;
    bool known = false;
    CGedPageRequest request;
    request.webExport = webExport;
    if (ParsePagePath(*document, path, &request)) {
        QString page = document->RenderPage(request);
        // Written before the page rather than put in front of it: a long
        // page is not moved again.
        AppendUtf8(bytes, HtmlStrictDocumentType());
        AppendUtf8(bytes, page);
        KeepSparePageText(std::move(page));
        known = true;
    } else {
        AppendUtf8(bytes, document->StyleSheetForPath(path));
        known = path == QLatin1String("/CSS");
    }
    if (answered)
        *answered = known;
    return bytes;
}

bool IsStringIndexPage(const QString &pageId)
{
    return pageId.startsWith(QLatin1String("STRING-"));
}

bool IsDateIndexPage(const QString &pageId)
{
    return pageId.startsWith(QLatin1String("DATE-"));
}

bool IsIndiSummaryPage(const QString &pageId)
{
    return pageId.startsWith(QLatin1String("INDISUMMARY-"));
}

const CMainMenuItem *MainMenuItemOf(const CCmnStackElt *element)
{
    const auto *item = dynamic_cast<const CMainMenuItemStackElt *>(element);
    return item ? &item->record : nullptr;
}

const CReport *ReportOf(const CCmnStackElt *element)
{
    const auto *report = dynamic_cast<const CReportStackElt *>(element);
    return report ? &report->record : nullptr;
}

int ReportNumberParam(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (ok)
        return number;
    static const QRegularExpression digits(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    return digits.match(text).hasMatch() ? -1 : 0;
}

QString UnknownRecordError(const QString &id)
{
    return QStringLiteral("An unknown record with ID '%1' was referenced from within the GEDCOM file. "
                          "This almost certainly is an error within the GEDCOM file.")
        .arg(id);
}

QString UnknownPageError(const QString &pageId)
{
    return QStringLiteral("*** INTERNAL ERROR: unknown page '%1' ***").arg(pageId);
}

QString MissingHeaderError()
{
    return QStringLiteral("The GEDCOM file has no header record.");
}

QString CGedDocument::RenderPage(CGedPageRequest &request)
{
    GED_ASSERT_OWNER_THREAD(this);
    const CGedPageScope scope(this, request);
    const QString &pageId = request.pageId;
    const CmnHtmlAttributes &pageParams = request.pageParams;
    QString body;
    QString pageTitle;
    QString error;

    if (pageId == QLatin1String("index")) {
        body = HtmlHomePage();
    } else if (pageId == QLatin1String("REC")) {
        const QString id = PageParamValue(pageParams, QStringLiteral("id"));
        if (CGedRec *record = FindRecord(id, 0)) {
            pageTitle = record->Title(0);
            body = record->RenderRecordPage();
        } else {
            error = UnknownRecordError(id);
        }
    } else if (pageId == QLatin1String("REPORT")) {
        const int number = ReportNumberParam(PageParamValue(pageParams, QStringLiteral("report")));
        const CCmnStackEltList &reports = Settings().reports;
        const CReport *report = (number >= 0 && number < reports.size()) ? ReportOf(reports.at(number)) : nullptr;
        if (report) {
            pageTitle = report->title;
            auto *subject = static_cast<CGedIndiRec *>(FindRecord(report->id, GedRecType::Indi));
            body = HtmlReportPage(*report, subject);
        }
    } else if (pageId == QLatin1String("GEDCOMTEXT")) {
        pageTitle = Settings().captions.gedcomFileText;
        body = RenderGedcomTextPage(pageTitle);
    } else if (pageId == QLatin1String("GEDCOMHEADER")) {
        // A document built without a file (or a damaged one) may have no
        // header; the page says so instead of failing.
        if (CGedHeadRec *header = Header()) {
            pageTitle = header->Title(2);
            body = header->RenderRecordPage();
        } else {
            error = MissingHeaderError();
        }
    } else if (pageId == QLatin1String("GALLERYITEM")) {
        pageTitle = Settings().captions.gallery;
        body = HtmlGalleryItem(QString());
    } else {
        const CMainMenuItem *item = nullptr;
        for (const CCmnStackElt *element : qAsConst(Settings().mainMenuItems.elements)) {
            const CMainMenuItem *candidate = MainMenuItemOf(element);
            if (candidate && candidate->id == pageId) {
                item = candidate;
                break;
            }
        }
        if (!item) {
            error = UnknownPageError(pageId);
        } else if (IsStringIndexPage(pageId)) {
            if (CGedStringIndex *index = StringIndex(*item)) {
                pageTitle = index->title;
                body = index->RenderPage(this);
            }
        } else if (IsDateIndexPage(pageId)) {
            if (CGedDateIndex *index = DateIndex(*item)) {
                pageTitle = index->title;
                body = index->RenderPage(this);
            }
        } else if (IsIndiSummaryPage(pageId)) {
            pageTitle = item->title;
            body = HtmlIndiSummary(*item);
        } else if (pageId == QLatin1String("ALLNOTESTRUCTURES")) {
            pageTitle = item->title;
            body = RenderAllNoteStructuresPage(pageTitle);
        } else if (pageId == QLatin1String("ALLSOURCECITATIONS")) {
            pageTitle = item->title;
            body = RenderAllSourceCitationsPage(pageTitle);
        } else if (pageId == QLatin1String("ALLMULTIMEDIALINKS")) {
            pageTitle = item->title;
            body = RenderAllMultimediaLinksPage(pageTitle);
        } else if (pageId == QLatin1String("GEDCOMINDEX")) {
            pageTitle = item->title;
            body = RenderGedcomIndexPage(pageTitle);
        } else if (pageId == QLatin1String("GALLERY")) {
            pageTitle = item->title;
            body = HtmlGallery(pageTitle);
        }
    }

    if (!error.isEmpty())
        body += CmnHtmlP(CmnHtmlEscape(error));

    const CGedWebExportState *webExport = request.webExport;
    QString title = webExport && !webExport->options.title.isEmpty() ? webExport->options.title : Title();
    // An exported page never shows where the file lies on the user's disk:
    // without a title of its own it is named after the file alone.
    if (webExport && webExport->options.title.isEmpty() && title == FilePath())
        title = QFileInfo(title).fileName();
    if (!pageTitle.isEmpty())
        title += QStringLiteral(" - ") + pageTitle;
    QString head = CmnHtmlTitle(CmnHtmlEscape(title));
    if (webExport) {
        head += CmnHtmlLinkEx({{QStringLiteral("rel"), QStringLiteral("stylesheet")},
                               {QStringLiteral("type"), QStringLiteral("text/css")},
                               {QStringLiteral("media"), QStringLiteral("all")},
                               {QStringLiteral("href"), PageLink(QStringLiteral("CSS"))}});
    } else {
        head += CmnHtmlStyleEx(styleAttributes(), BuildStyleSheet());
    }
    head += CmnHtmlStyleEx(styleAttributes(), FooterStyleSheet());

    CmnHtmlAttributes bodyAttributes;
    if (webExport) {
        // The user's own markup from the export options: it goes in as typed.
        head += webExport->headInsert;
        if (!webExport->options.bodyAttributes.isEmpty())
            bodyAttributes.append(qMakePair(CmnHtmlRawAttributeName(), webExport->options.bodyAttributes));
        if (!webExport->bodyStartInsert.isEmpty())
            body = body.isEmpty() ? webExport->bodyStartInsert : webExport->bodyStartInsert + QLatin1Char(' ') + body;
        if (!webExport->bodyEndInsert.isEmpty())
            body += QLatin1Char(' ') + webExport->bodyEndInsert;
    }
    // Written around the body in place: a large page would otherwise be
    // copied once for each element around it.
    body.prepend(QLatin1String("<html>") + CmnHtmlHead(head) + CmnHtmlOpenTag(bodyAttributes, QStringLiteral("body")));
    body += QLatin1String("</body> </html> ");
    return body;
}

QString CGedDocument::StyleSheetForPath(const QString &path)
{
    GED_ASSERT_OWNER_THREAD(this);
    if (path != QLatin1String("/CSS"))
        return QString();
    return BuildStyleSheet();
}
