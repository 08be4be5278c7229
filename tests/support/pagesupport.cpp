/*
 * Loads page fixtures, renders pages by address path and reads links and names out of the HTML. A
 * path is parsed into a request, which is rendered as a page or, when the parse refuses it,
 * answered with a style sheet. The crawl joins these steps: render, collect the in-program links,
 * cut each to its path, queue the new ones. Builders called outside the dispatcher need a bound
 * request, either for the whole process or for the life of a COpenPage.
 */
#include "tests/support/pagesupport.h"

#include "model/geddocument.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagedispatch.h"
#include "tests/support/testsupport.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

#include <deque>
#include <vector>

namespace RmTest {

std::unique_ptr<CGedDocument> LoadPageFixture(const QString &name)
{
    auto document = std::make_unique<CGedDocument>();
    QString warnings;
    const QString error = document->Load(dataPath(QStringLiteral("pages/") + name), 0, &warnings);
    if (!error.isEmpty()) {
        qWarning("%s: %s", qPrintable(name), qPrintable(error));
        return nullptr;
    }
    // Bound only after a successful load: this binding is never released, and a document that
    // failed to load is destroyed at the return above.
    BindPageRequest(*document);
    return document;
}

QString RenderPath(CGedDocument &document, const QString &path, bool *isPage,
                   const CGedWebExportState *webExport)
{
    CGedPageRequest request;
    request.webExport = webExport;
    const bool page = ParsePagePath(document, path, &request);
    if (isPage)
        *isPage = page;
    // RenderPage gives the page without its document type line, so that is put in front here; a
    // style sheet gets none.
    return page ? HtmlStrictDocumentType() + document.RenderPage(request) : document.StyleSheetForPath(path);
}

CGedPageRequest RequestOf(const CGedDocument &document, const QString &path)
{
    CGedPageRequest request;
    ParsePagePath(document, path, &request);
    return request;
}

const CGedWebExportState *WebExportIf(bool on)
{
    // One state serves all calls: the next call with on set resets the file map behind pointers
    // handed out earlier.
    static CGedWebExportState state;
    if (!on)
        return nullptr;
    // A fresh map each time, with the names an export from the home page
    // gives before its crawl.
    state.files = CGedWebExportFiles();
    state.preassignedPageNames = {{QStringLiteral("index"), QStringLiteral("index") + state.options.extn},
                                  {QStringLiteral("CSS"), QStringLiteral("rootmere.css")}};
    return &state;
}

CGedPageRequest &BindPageRequest(CGedDocument &document)
{
    // Never destroyed: a binding's end would write into a document that is
    // gone by then. Reachable to the end, so nothing counts as leaked.
    static auto *requests = new std::deque<CGedPageRequest>;
    static auto *scopes = new std::vector<CGedPageScope *>;
    requests->emplace_back();
    scopes->push_back(new CGedPageScope(&document, requests->back()));
    return requests->back();
}

// The request member is declared before m_scope, so it is complete when the scope binds it and
// outlives the scope on destruction.
COpenPage::COpenPage(CGedDocument &document, const QString &path)
    : request(path.isEmpty() ? CGedPageRequest() : RequestOf(document, path)), m_scope(&document, request)
{
}

QString ReplyPathOf(const QString &address)
{
    // Scheme, query and fragment drop out and percent escapes stay: "myp:/index#top" gives
    // "/index".
    return QUrl(address).path(QUrl::FullyEncoded);
}

namespace {

QString decodeEntities(QString text)
{
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    // The ampersand comes last. Decoded first, "&amp;lt;" would turn into "&lt;" and then into
    // "<", though the text meant was "&lt;".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

QStringList AttributeValues(const QString &html, const QString &name)
{
    // The builders quote every value with single quotes and escape a quote
    // inside it, so a value runs to the next quote.
    const QRegularExpression pattern(QStringLiteral("\\s%1='([^']*)'").arg(QRegularExpression::escape(name)));
    QStringList values;
    auto matches = pattern.globalMatch(html);
    while (matches.hasNext())
        values.append(decodeEntities(matches.next().captured(1)));
    return values;
}

QStringList InProgramLinks(const QString &html)
{
    QStringList links;
    for (const QString &address : AttributeValues(html, QStringLiteral("href")))
        if (address.startsWith(QLatin1String("myp:")))
            links.append(address);
    return links;
}

QStringList CrawlPaths(CGedDocument &document)
{
    QStringList paths{QStringLiteral("/index")};
    QSet<QString> seen(paths.begin(), paths.end());
    // The list is the queue as well as the result. It grows inside the loop, so it is walked by
    // index with the size read anew each time; an iterator could be left dangling by append. If
    // /index links to A and B, and A links to /index and C, the order is /index, A, B, C.
    for (int i = 0; i < paths.size(); ++i) {
        const QString page = RenderPath(document, paths.at(i));
        for (const QString &address : InProgramLinks(page)) {
            const QString path = ReplyPathOf(address);
            if (!seen.contains(path)) {
                seen.insert(path);
                paths.append(path);
            }
        }
    }
    return paths;
}

QString ReadMarkup(const QString &html, QStringList *elements, QStringList *attributes)
{
    QString text = html;
    // The two named entities of HTML that pages use and XML does not know.
    text.replace(QLatin1String("&nbsp;"), QLatin1String("&#160;"));
    text.replace(QLatin1String("&middot;"), QLatin1String("&#183;"));
    // XML allows one top-level element, so the wrapper lets fragments and bare text be read; the
    // root flag below keeps it out of the names.
    QXmlStreamReader reader(QStringLiteral("<root>") + text + QStringLiteral("</root>"));
    bool root = true;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (root) {
            root = false;
            continue;
        }
        // Both lists must be given. Names are appended, repeats included, and those met before a
        // read error stay.
        elements->append(reader.name().toString());
        for (const QXmlStreamAttribute &attribute : reader.attributes())
            attributes->append(attribute.name().toString());
    }
    return reader.hasError() ? reader.errorString() : QString();
}

} // namespace RmTest
