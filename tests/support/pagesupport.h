#pragma once
// Scaffolding of the page tests: fixtures from tests/data/pages/, a page
// requested as the page reply requests it, and what a page links to.
#include "model/gedpagerequest.h"

#include <QString>
#include <QStringList>

#include <memory>

class CGedDocument;

namespace RmTest {

// The document of tests/data/pages/NAME; null, with a warning, when the file
// does not load.
std::unique_ptr<CGedDocument> LoadPageFixture(const QString &name);

// What the page reply answers for an address path (still encoded): the page,
// after the document type line, when ParsePagePath takes the path, else the
// style sheet for it. isPage,
// when given, receives which of the two it was.
QString RenderPath(CGedDocument &document, const QString &path, bool *isPage = nullptr,
                   const CGedWebExportState *webExport = nullptr);

// The request of an address path (still encoded), as the page reply makes
// it; an empty request when the path is no page.
CGedPageRequest RequestOf(const CGedDocument &document, const QString &path);

// The state of a web export run from the home page with the default
// options and no inserts, its file map fresh, when on; else null (on
// screen).
const CGedWebExportState *WebExportIf(bool on);

// A page request bound to the document for the rest of the test process, so
// the builders beneath the dispatcher can be called on it directly: the
// fixtures that make documents bind one. The request starts empty, as a
// value of its own (no page parsed into it yet).
CGedPageRequest &BindPageRequest(CGedDocument &document);

// A page request bound to a document as the dispatcher binds one while it
// builds a page, for the life of this object: for the tests of the builders
// beneath the dispatcher. Without a path the request starts empty.
class COpenPage
{
public:
    explicit COpenPage(CGedDocument &document, const QString &path = QString());
    COpenPage(const COpenPage &) = delete;
    COpenPage &operator=(const COpenPage &) = delete;

    CGedPageRequest request;

private:
    CGedPageScope m_scope;
};

// The path a page reply hands to ParsePagePath for an address read from a
// page: as QUrl carries it, still encoded, without the fragment.
QString ReplyPathOf(const QString &address);

// The values of every attribute with that name in generated HTML, in page
// order, as a browser reads them (the entities of the escaper decoded).
QStringList AttributeValues(const QString &html, const QString &name);
// The in-program page addresses ("myp:" hrefs) of a page, in page order.
QStringList InProgramLinks(const QString &html);

// The paths of every page reachable from the home page by in-program
// links, breadth first, each once, the home page first.
QStringList CrawlPaths(CGedDocument &document);

// Reads generated HTML as XML (the element builders write well-formed
// markup). Returns "" when it reads, else the reader's error; elements and
// attributes receive every element and attribute name met.
QString ReadMarkup(const QString &html, QStringList *elements, QStringList *attributes);

} // namespace RmTest
