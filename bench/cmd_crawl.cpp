// rootmere-bench crawl FILE [--out DIR] [--export] [--every-tab]: every page
// a user can reach from the home page. The file is loaded as a newly opened file is;
// from "/index" every in-program link of each page is followed, breadth
// first, each address once (fragment dropped, path kept encoded as the page
// reply receives it). With --export the addresses are found on screen and
// each page is then rendered, timed and written as the web export renders it.
// A start with ":/" names a compiled-in file. --every-tab offers every
// record tab (the GEDCOM text ones too) and shows LDS data, as a user may
// choose.
//
// Besides the pages it counts the records whose page the crawl reached (the
// header through its own page) and names the first records it missed: each
// record page's strip links every tab with content, so a reached record has
// all its tabs with content reached too. Its timing fields: the slowest
// page, the twelve slowest ("slowest_pages", [path, seconds] slowest first)
// and the slowest of each kind ("slowest_by_kind": record, index, other).
// Every address is requested once, so each request is a first one, paying
// for whatever its page builds first; "slowest_by_page" names, for each
// page id (a record tab as "REC/" and its tab), the slowest of them, as
// [path, seconds].
#include "bench/benchsupport.h"

#include "model/geddocument.h"
#include "model/gedmodelhelpers.h"
#include "model/gedrec.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagedispatch.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQueue>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

const char kUsage[] = "usage: rootmere-bench crawl FILE [--out DIR] [--export] [--every-tab]\n";
const QLatin1String kSamplePath(":/rtm/inbuiltsample/kestrel.ged");

// The text an error paragraph of the dispatcher starts with.
QString errorStart(const QString &text)
{
    const int placeholder = text.indexOf(QLatin1String("%1"));
    return QStringLiteral("<p>") + CmnHtmlEscape(placeholder < 0 ? text : text.left(placeholder));
}

// Keeps the count slowest pages, slowest first.
void keepSlowest(std::vector<std::pair<double, QString>> &kept, int count, double seconds, const QString &path)
{
    if (int(kept.size()) >= count && seconds <= kept.back().first)
        return;
    const auto at = std::find_if(kept.begin(), kept.end(),
                                 [seconds](const std::pair<double, QString> &entry) { return entry.first < seconds; });
    kept.insert(at, {seconds, path});
    if (int(kept.size()) > count)
        kept.pop_back();
}

// Keeps the slowest page of each key.
void keepSlowestOf(std::map<QString, std::pair<double, QString>> &kept, const QString &key, double seconds,
                   const QString &path)
{
    const auto known = kept.find(key);
    if (known == kept.end() || seconds > known->second.first)
        kept[key] = {seconds, path};
}

// "record" for record pages (every tab), "index" for the date and string
// indexes, "other" for the rest (home page, summaries, collections,
// reports, ...).
QString pageKind(const QString &pageId)
{
    if (pageId == QLatin1String("REC"))
        return QStringLiteral("record");
    if (pageId.startsWith(QLatin1String("DATE-")) || pageId.startsWith(QLatin1String("STRING-")))
        return QStringLiteral("index");
    return QStringLiteral("other");
}

bool isErrorPage(const QString &page)
{
    static const QStringList starts{errorStart(UnknownRecordError(QStringLiteral("%1"))),
                                    errorStart(UnknownPageError(QStringLiteral("%1"))),
                                    errorStart(MissingHeaderError())};
    for (const QString &start : starts) {
        if (page.contains(start))
            return true;
    }
    return false;
}

QString decodeEntities(QString text)
{
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// The paths of the in-program pages a page links to, as the page reply
// receives them.
QStringList linkedPaths(const QString &page)
{
    // The element builders quote every value with single quotes and escape
    // any quote inside it.
    static const QRegularExpression href(QStringLiteral("\\shref='([^']*)'"));
    QStringList paths;
    auto matches = href.globalMatch(page);
    while (matches.hasNext()) {
        const QUrl url(decodeEntities(matches.next().captured(1)));
        if (url.scheme() == QLatin1String("myp") && url.host() == QLatin1String("myp"))
            paths.append(url.path(QUrl::FullyEncoded));
    }
    return paths;
}

// A file name of letters, digits, "-" and "_", at most 100 characters with
// ".html", that no other page of the crawl has.
QString fileNameFor(const QString &path, QSet<QString> &taken)
{
    QString stem;
    for (const QChar c : path.mid(1)) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
                           || c == QLatin1Char('_');
        stem += plain ? c : QLatin1Char('_');
    }
    stem.truncate(80);
    if (stem.isEmpty())
        stem = QStringLiteral("page");
    QString name = stem + QStringLiteral(".html");
    for (int n = 2; taken.contains(name.toLower()); ++n)
        name = stem + QStringLiteral("-%1.html").arg(n);
    taken.insert(name.toLower());
    return name;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

int runCrawl(const QStringList &args)
{
    bool exportMode = false;
    bool everyTab = false;
    QString outDir;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--out") && i + 1 < args.size()) {
            outDir = args.at(++i);
        } else if (arg == QLatin1String("--export")) {
            exportMode = true;
        } else if (arg == QLatin1String("--every-tab")) {
            everyTab = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "unknown option '%s'\n%s", qPrintable(arg), kUsage);
            return 2;
        } else {
            positional.append(arg);
        }
    }
    if (positional.size() != 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString &file = positional.at(0);
    if (!outDir.isEmpty() && !QDir().mkpath(outDir)) {
        std::fprintf(stderr, "%s: cannot create the folder\n", qPrintable(outDir));
        return 1;
    }

    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("crawl"));
    result.insert(QStringLiteral("file"), file);
    result.insert(QStringLiteral("export"), exportMode);

    // As the main window opens a file: default settings records, and the
    // compiled-in sample under its own title.
    CGedDocument document;
    if (file == kSamplePath) {
        CGedDocumentSettings settings = document.Settings();
        settings.isBuiltInSample = true;
        document.SetSettings(std::move(settings));
        document.SetTitle(QStringLiteral("Sample"));
    }
    const QString error = document.Load(file, 0, nullptr);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(error));
        result.insert(QStringLiteral("ok"), false);
        result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
        RmBench::printJson(result);
        return 1;
    }
    if (everyTab) {
        CGedDocumentSettings settings = document.Settings();
        settings.recordTabs.flags = 8191;
        settings.miscSettings.enableLdsSpecifics = true;
        document.SetSettings(std::move(settings));
    }
    result.insert(QStringLiteral("every_tab"), everyTab);

    // The web export run's state: its default options and no inserts.
    const CGedWebExportState exportState;
    QQueue<QString> queue;
    QSet<QString> seen;
    QSet<QString> takenNames;
    const QString start = QStringLiteral("/index");
    queue.enqueue(start);
    seen.insert(start);
    int pages = 0;
    int errorPages = 0;
    QJsonArray errors;
    double total = 0;
    double slowest = -1;
    QString slowestPage;
    // The slowest few pages overall, and the slowest of each kind of page a
    // user opens differently: a record, an index, anything else.
    std::vector<std::pair<double, QString>> slowestPages;
    const int kSlowestKept = 12;
    std::map<QString, std::pair<double, QString>> slowestOfKind;
    std::map<QString, std::pair<double, QString>> slowestOfPage;
    QByteArray index;
    bool written = true;
    QSet<const CGedRec *> reachedRecords;
    bool headerReached = false;
    int tabPages = 0;

    while (!queue.isEmpty()) {
        const QString path = queue.dequeue();
        CGedPageRequest request;
        if (!ParsePagePath(document, path, &request))
            continue;
        if (request.pageId == QLatin1String("REC") && request.currentRecord) {
            reachedRecords.insert(request.currentRecord);
            if (!PageParamValue(request.pageParams, QStringLiteral("tab")).isEmpty())
                ++tabPages;
        } else if (request.pageId == QLatin1String("GEDCOMHEADER")) {
            headerReached = true;
        }
        double startTime = RmBench::nowSeconds();
        // As the page reply does it: the document type put before in place.
        QString page = document.RenderPage(request);
        page.prepend(HtmlStrictDocumentType());
        double seconds = RmBench::nowSeconds() - startTime;
        for (const QString &next : linkedPaths(page)) {
            if (!seen.contains(next)) {
                seen.insert(next);
                queue.enqueue(next);
            }
        }
        if (exportMode) {
            CGedPageRequest exported;
            ParsePagePath(document, path, &exported);
            exported.webExport = &exportState;
            startTime = RmBench::nowSeconds();
            page = document.RenderPage(exported);
            page.prepend(HtmlStrictDocumentType());
            seconds = RmBench::nowSeconds() - startTime;
        }
        ++pages;
        total += seconds;
        if (seconds > slowest) {
            slowest = seconds;
            slowestPage = path;
        }
        keepSlowest(slowestPages, kSlowestKept, seconds, path);
        keepSlowestOf(slowestOfKind, pageKind(request.pageId), seconds, path);
        const QString tab = request.pageId == QLatin1String("REC")
                                ? PageParamValue(request.pageParams, QStringLiteral("tab"))
                                : QString();
        const QString pageKey = tab.isEmpty() ? request.pageId : request.pageId + QLatin1Char('/') + tab;
        keepSlowestOf(slowestOfPage, pageKey, seconds, path);
        if (isErrorPage(page)) {
            ++errorPages;
            if (errors.size() < 20)
                errors.append(path);
        }
        if (!outDir.isEmpty()) {
            const QString name = fileNameFor(path, takenNames);
            written = writeFile(QDir(outDir).filePath(name), page.toUtf8()) && written;
            index += path.toUtf8() + '\t' + name.toUtf8() + '\n';
        }
    }
    if (!outDir.isEmpty())
        written = writeFile(QDir(outDir).filePath(QStringLiteral("index.tsv")), index) && written;

    QJsonArray missedRecords;
    int recordsMissed = 0;
    for (const CGedRec *record : document.Records()) {
        if (reachedRecords.contains(record))
            continue;
        ++recordsMissed;
        if (missedRecords.size() < 20)
            missedRecords.append(document.RecordKey(record));
    }
    if (document.Header() && !headerReached) {
        ++recordsMissed;
        missedRecords.append(QStringLiteral("HEAD"));
    }

    result.insert(QStringLiteral("ok"), written);
    result.insert(QStringLiteral("pages"), pages);
    result.insert(QStringLiteral("records"), document.Records().size() + (document.Header() ? 1 : 0));
    result.insert(QStringLiteral("records_missed"), recordsMissed);
    result.insert(QStringLiteral("missed_records"), missedRecords);
    result.insert(QStringLiteral("record_tab_pages"), tabPages);
    result.insert(QStringLiteral("error_pages"), errorPages);
    result.insert(QStringLiteral("errors"), errors);
    result.insert(QStringLiteral("seconds"), total);
    result.insert(QStringLiteral("slowest_page_seconds"), slowest < 0 ? 0.0 : slowest);
    result.insert(QStringLiteral("slowest_page"), slowestPage);
    QJsonArray slowList;
    for (const auto &entry : slowestPages)
        slowList.append(QJsonArray{entry.second, entry.first});
    result.insert(QStringLiteral("slowest_pages"), slowList);
    const auto byKey = [](const std::map<QString, std::pair<double, QString>> &kept) {
        QJsonObject object;
        for (const auto &entry : kept)
            object.insert(entry.first, QJsonArray{entry.second.second, entry.second.first});
        return object;
    };
    result.insert(QStringLiteral("slowest_by_kind"), byKey(slowestOfKind));
    result.insert(QStringLiteral("slowest_by_page"), byKey(slowestOfPage));
    result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
    RmBench::printJson(result);
    return written ? 0 : 1;
}

} // namespace

RM_BENCH_COMMAND("crawl", "crawl FILE [--out DIR] [--export] [--every-tab]  every page reachable from the home page", runCrawl);
