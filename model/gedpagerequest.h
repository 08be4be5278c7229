#pragma once
// The state of one page request: which page, its parameters and record, and
// what the builders collect while they write it. The dispatcher makes one
// value per request and binds it to the document for as long as the page is
// built (CGedPageScope); nothing of it stays in the document afterwards, so
// a newer request never sees an older one's state.
#include "foundation/cmnhtml.h"
#include "model/gedphrases.h"
#include "settings/exportweboptions.h"

#include <QMap>
#include <QString>

class CGedDocument;
class CGedFamRec;
class CGedIndiRec;
class CGedRec;

// What a web-site export run sets for every page it writes: its options, the
// insert texts (the contents of the files the options name, read before the
// first page; pages put them in unchanged) and the file names given to page
// strings before the crawl starts (the start page gets "index" + the
// options' extension). The export run owns it; each of its requests points
// to it.
struct CGedWebExportState
{
    CExportWebOptions options;
    QString headInsert;
    QString bodyStartInsert;
    QString bodyEndInsert;
    // The start page's content, and every other page's.
    QString indexContentInsert;
    QString nonIndexContentInsert;
    QMap<QString, QString> preassignedPageNames;
};

struct CGedPageRequest
{
    // "np1", "np2", ... for the elements of the page being built.
    QString NextElementId();

    CmnHtmlAttributes pageParams;
    QString pageId;
    // Encoded, as the address carries it.
    QString pageString;
    // The record the "id" parameter names, and the same record when it is
    // an individual or a family.
    CGedRec *currentRecord = nullptr;
    CGedIndiRec *currentIndi = nullptr;
    CGedFamRec *currentFam = nullptr;
    int elementIdCounter = 0;
    // The in-page anchors of the persons a report page lists, by id.
    QMap<QString, QString> reportAnchors;
    bool reportPage = false;
    bool selfContainedReport = false;
    // Picks among equivalent wordings; seeded for each page.
    CGedPhraseGenerator phraseGenerator;
    // Null on screen; in a web export the export run's state.
    const CGedWebExportState *webExport = nullptr;
};

// Binds a request to a document while a page is built, and gives back the
// binding it found when it ends (a page built within another page).
class CGedPageScope
{
public:
    CGedPageScope(CGedDocument *document, CGedPageRequest &request);
    ~CGedPageScope();
    CGedPageScope(const CGedPageScope &) = delete;
    CGedPageScope &operator=(const CGedPageScope &) = delete;

private:
    CGedDocument *m_document;
    CGedPageRequest *m_previous;
};
