#pragma once
// The state of one page request: which page, its parameters and record, and
// what the builders collect while they write it. The dispatcher makes one
// value per request and binds it to the document for as long as the page is
// built (CGedPageScope); nothing of it stays in the document afterwards, so
// a newer request never sees an older one's state.
#include "foundation/cmnhtml.h"
#include "model/gedphrases.h"
#include "settings/exportweboptions.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class CGedDocument;
class CGedFamRec;
class CGedIndiRec;
class CGedRec;

// The names a web-site export run gives its pages and pictures (the export
// folder's file map), and the pages named but not yet written. Pages add
// to it while they are built: each link names a page, each picture a file.
struct CGedWebExportFiles
{
    // Page string to file name: every page asked for so far.
    QMap<QString, QString> pageNames;
    // Pages still to be written, the last named on top.
    QStringList pageStack;
    int pageCounter = 0;
    // Resolved local path to file name; resource path (":/...") to name.
    QMap<QString, QString> localFileNames;
    QMap<QString, QString> resourceNames;
    struct Thumbnail
    {
        QByteArray bytes;
        QString name;
    };
    // "EXTENT/resolved path" to the scaled picture.
    QMap<QString, Thumbnail> thumbnails;
    int localFileCounter = 0;
    int resourceCounter = 0;
    int thumbnailCounter = 0;
    // Every picture address met, with its name; "" for one left out.
    QMap<QString, QString> sourceNames;
    int leftOutPictures = 0;
    // Asked once per missing local picture: false stops the export.
    std::function<bool(const QString &path)> keepMissingPicture;
    QSet<QString> missingAsked;
    bool cancelled = false;
};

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
    // The one part that changes while pages are built: requests see the
    // state read-only, but the links and pictures of each page add names
    // and pages to write.
    mutable CGedWebExportFiles files;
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
