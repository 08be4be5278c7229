// Ids, file names and titles that hold quotes, "#", "%", blanks and markup
// never add an attribute or an element to a page, and every address built
// from them leads back to what it was built from. The fixture holds markup,
// event attributes and javascript: addresses in every kind of record and
// field; every page reachable from its home page, read by the web engine as
// the page view reads it, holds nothing of them but text.
#include "tests/support/testsupport.h"

#include "gedcom/gedmultimedia.h"
#include "model/geddocument.h"
#include "model/gedindirec.h"
#include "model/gedmodelhelpers.h"
#include "model/gedsourrec.h"
#include "pages/gedpageaddress.h"
#include "pages/gedpagelinks.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"

#include <QSet>
#include <QSignalSpy>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

struct CPicture
{
    QString file;
    QString format;
    QString title;
};

QList<CPicture> PicturesOf(const CGedIndiRec &person)
{
    QList<CPicture> pictures;
    for (const CGedMultimediaLink &link : person.multimediaLinks) {
        for (const CGedMultimediaFile &file : link.files) {
            pictures.append({file.file ? *file.file : QString(), file.format ? *file.format : QString(),
                             file.title ? *file.title : QString()});
        }
    }
    return pictures;
}

// Elements that run, load or restyle something: none may stand in a page's body.
const QSet<QString> kActiveElements{"script", "iframe", "frame", "frameset", "style", "object", "embed",
                                    "applet", "param", "form", "input", "button", "textarea", "select",
                                    "base", "meta", "link", "noscript", "svg", "math", "isindex"};

// The attribute names of HTML 4.01; a name outside them came from somewhere
// else than the element builders.
const QSet<QString> kHtmlAttributes{
    "abbr",        "accept-charset", "accept",  "accesskey", "action",  "align",      "alink",   "alt",
    "archive",     "axis",           "background", "bgcolor", "border", "cellpadding", "cellspacing",
    "char",        "charoff",        "charset", "checked",   "cite",    "class",      "classid", "clear",
    "code",        "codebase",       "codetype", "color",    "cols",    "colspan",    "compact", "content",
    "coords",      "data",           "datetime", "declare",  "defer",   "dir",        "disabled", "enctype",
    "face",        "for",            "frame",   "frameborder", "headers", "height",   "href",    "hreflang",
    "hspace",      "http-equiv",     "id",      "ismap",     "label",   "lang",       "language", "link",
    "longdesc",    "marginheight",   "marginwidth", "maxlength", "media", "method",   "multiple", "name",
    "nohref",      "noresize",       "noshade", "nowrap",    "object",  "profile",    "prompt",  "readonly",
    "rel",         "rev",            "rows",    "rowspan",   "rules",   "scheme",     "scope",   "scrolling",
    "selected",    "shape",          "size",    "span",      "src",     "standby",    "start",   "style",
    "summary",     "tabindex",       "target",  "text",      "title",   "type",       "usemap",  "valign",
    "value",       "valuetype",      "version", "vlink",     "vspace",  "width"};

// An address that runs script when followed or loaded, as a browser reads
// it: blanks and control characters inside the scheme are ignored.
bool isScriptAddress(const QString &value)
{
    QString squeezed;
    for (const QChar c : value) {
        if (c.unicode() > 0x20)
            squeezed += c.toLower();
    }
    return squeezed.startsWith(QLatin1String("javascript:")) || squeezed.startsWith(QLatin1String("vbscript:"))
           || squeezed.startsWith(QLatin1String("data:"));
}

// Reads a page as the page view does (scripts off) and names every element
// and attribute that could run or load something.
class CPageReader
{
public:
    CPageReader()
    {
        m_page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        m_page.settings()->setAttribute(QWebSettings::PluginsEnabled, false);
        // Only the markup counts here; pictures are the engine test's.
        m_page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    }

    // False when the engine did not finish reading the page.
    bool Read(const QString &html)
    {
        QSignalSpy finished(m_page.mainFrame(), &QWebFrame::loadFinished);
        m_page.mainFrame()->setHtml(html, QUrl(QStringLiteral("myp://myp/")));
        return finished.count() > 0 || finished.wait(30000);
    }

    QStringList Faults() const
    {
        QStringList faults;
        const QWebElement document = m_page.mainFrame()->documentElement();
        const QWebElement head = document.findFirst(QStringLiteral("head"));
        const QWebElement body = document.findFirst(QStringLiteral("body"));
        if (body.isNull())
            faults.append(QStringLiteral("no body"));
        // The head holds the title and the program's style: its two style
        // sheets on screen, a link and the footer's in an exported page.
        QMap<QString, int> inHead;
        for (const QWebElement &element : head.findAll(QStringLiteral("*")))
            ++inHead[element.tagName().toLower()];
        const QMap<QString, int> most{{"title", 1}, {"style", 2}, {"link", 1}};
        for (auto it = inHead.constBegin(); it != inHead.constEnd(); ++it) {
            if (it.value() > most.value(it.key()))
                faults.append(QStringLiteral("%1 <%2> in the head").arg(it.value()).arg(it.key()));
        }
        for (const QWebElement &element : document.findAll(QStringLiteral("*"))) {
            const QString tag = element.tagName().toLower();
            if (kActiveElements.contains(tag) && element.parent() != head)
                faults.append(QStringLiteral("<%1> element").arg(tag));
            for (const QString &name : element.attributeNames()) {
                const QString lower = name.toLower();
                if (lower.startsWith(QLatin1String("on")) || !kHtmlAttributes.contains(lower))
                    faults.append(QStringLiteral("<%1 %2> attribute").arg(tag, name));
                if (isScriptAddress(element.attribute(name)))
                    faults.append(QStringLiteral("<%1 %2='%3'>").arg(tag, name, element.attribute(name)));
            }
        }
        return faults;
    }

    QString Text() const { return m_page.mainFrame()->toPlainText(); }
    QString Heading() const
    {
        return m_page.mainFrame()->findFirstElement(QStringLiteral("#i-hdg-s h1")).toPlainText();
    }

private:
    QWebPage m_page;
};

} // namespace

class TestHostileFile : public QObject
{
    Q_OBJECT
private slots:
    void init() { document = RmTest::LoadPageFixture(QStringLiteral("hostile.ged")); }
    void cleanup() { document.reset(); }

    void fixtureHoldsWhatItShould()
    {
        QVERIFY(document);
        for (const char *id : {"I'1", "I#1", "I%41", "S1"})
            QVERIFY2(document->FindRecord(QString::fromLatin1(id), 0), id);
        QCOMPARE(PicturesOf(*indi("I'1")).value(0).file, QStringLiteral("a' onerror='x.jpg"));
        QCOMPARE(PicturesOf(*indi("I#1")).value(0).file, QStringLiteral("Photo #2.jpg"));
        QCOMPARE(PicturesOf(*indi("I%41")).value(0).file, QStringLiteral("C:\\photos\\a.jpg"));
    }

    void noMarkupFromTheFile_data()
    {
        QTest::addColumn<bool>("exportMode");
        QTest::newRow("screen") << false;
        QTest::newRow("web export") << true;
    }
    void noMarkupFromTheFile()
    {
        QFETCH(bool, exportMode);
        QVERIFY(document);
        const CGedWebExportState exportState;
        document->Request().webExport = exportMode ? &exportState : nullptr;
        QString page;
        int thumbnails = 0;
        for (CGedRec *record : document->Records()) {
            // The title is plain text: the caller escapes element content,
            // the builders escape attribute values.
            QString title = record->Xref();
            if (const auto *source = dynamic_cast<const CGedSourRec *>(record))
                title = source->JoinedTitle();
            const CmnHtmlAttributes params = MakePageParams2(QStringLiteral("id"), record->Xref(),
                                                             QStringLiteral("frag"), record->Xref());
            page += document->HtmlPageParamsLink(QStringLiteral("REC"), params, CmnHtmlEscape(title));
            page += document->HtmlPageParamsAnchor({{"title", title}}, QStringLiteral("REC"), params,
                                                   CmnHtmlEscape(title));
            const auto *person = dynamic_cast<const CGedIndiRec *>(record);
            if (!person)
                continue;
            for (const CPicture &picture : PicturesOf(*person)) {
                for (int extent : {0, 100}) {
                    page += document->RenderThumbnail(extent, picture.file, picture.format, picture.title,
                                                      QStringLiteral("10em"));
                    ++thumbnails;
                    page += document->RenderThumbnailImage(extent, picture.file, picture.format, picture.title,
                                                           {{"title", picture.title}});
                }
            }
        }
        page += document->HtmlWithTaggedIcon(QStringLiteral("x"));

        QStringList elements;
        QStringList attributes;
        const QString error = RmTest::ReadMarkup(page, &elements, &attributes);
        QVERIFY2(error.isEmpty(), qPrintable(error + QStringLiteral("\n") + page));
        const QSet<QString> knownElements{"a", "img"};
        const QSet<QString> knownAttributes{"href", "src", "alt", "title", "class", "style", "width", "height", "border"};
        QVERIFY2(QSet<QString>(elements.begin(), elements.end()).subtract(knownElements).isEmpty(),
                 qPrintable(elements.join(' ')));
        QVERIFY2(QSet<QString>(attributes.begin(), attributes.end()).subtract(knownAttributes).isEmpty(),
                 qPrintable(attributes.join(' ')));
        // Each thumbnail leads to its picture's gallery item. A web export
        // leaves out the file's pictures, none of which is on disk, with
        // the links around them; the tagged-record icon stays.
        QCOMPARE(elements.count(QStringLiteral("a")), 2 * document->Records().size() + (exportMode ? 0 : thumbnails));
        QCOMPARE(elements.count(QStringLiteral("img")), exportMode ? 1 : 3 * 4 + 1);
        QVERIFY(!page.contains(QLatin1String("unknown image type")));
    }

    // Every record link leads to its record, with its fragment.
    void linksLeadBack()
    {
        QVERIFY(document);
        for (CGedRec *record : document->Records()) {
            CmnHtmlAttributes params = MakePageParams(QStringLiteral("id"), record->Xref());
            SetPageFragment(params, record->Xref());
            const QString link = document->HtmlPageParamsLink(QStringLiteral("REC"), params, QStringLiteral("x"));
            const QStringList addresses = RmTest::InProgramLinks(link);
            QCOMPARE(addresses.size(), 1);
            QCOMPARE(QUrl(addresses.first()).fragment(QUrl::FullyDecoded), record->Xref());
            QVERIFY(ParsePagePath(*document, RmTest::ReplyPathOf(addresses.first()), &document->Request()));
            QCOMPARE(document->Request().currentRecord, record);
        }
    }

    // Every thumbnail's address, read as the thumbnail reply reads it, gives
    // the file the document resolves from the FILE value.
    void thumbnailsLeadBack()
    {
        QVERIFY(document);
        int checked = 0;
        for (CGedRec *record : document->Records()) {
            const auto *person = dynamic_cast<const CGedIndiRec *>(record);
            if (!person)
                continue;
            for (const CPicture &picture : PicturesOf(*person)) {
                const QString html = document->RenderThumbnail(100, picture.file, picture.format, QString(), QString());
                const QStringList sources = RmTest::AttributeValues(html, QStringLiteral("src"));
                QCOMPARE(sources.size(), 1);
                int extent = 0;
                QString path;
                QVERIFY(ReadThumbnailUrl(QUrl(sources.first()), &extent, &path));
                QCOMPARE(extent, 100);
                QCOMPARE(path, document->ResolveMediaPath(picture.file));
                QVERIFY(!path.contains(QLatin1Char('\\')));
                ++checked;
            }
        }
        QCOMPARE(checked, 3);
    }

    // Every page of the file, on screen and as the web export writes it,
    // read by the engine: nothing from the file is more than text.
    void everyPageInert_data()
    {
        QTest::addColumn<bool>("exportMode");
        QTest::addColumn<bool>("everyTab");
        QTest::newRow("screen") << false << false;
        QTest::newRow("web export") << true << false;
        QTest::newRow("every tab") << false << true;
    }
    void everyPageInert()
    {
        QFETCH(bool, exportMode);
        QFETCH(bool, everyTab);
        QVERIFY(document);
        if (everyTab) {
            RmTest::EditSettings(*document)->recordTabs.flags = 8191;
            RmTest::EditSettings(*document)->miscSettings.enableLdsSpecifics = true;
        }
        const QStringList paths = RmTest::CrawlPaths(*document);
        QVERIFY(paths.size() > document->Records().size());
        CPageReader reader;
        QStringList failures;
        const CGedWebExportState exportState;
        QString text;
        for (const QString &path : paths) {
            bool isPage = false;
            const QString html = RmTest::RenderPath(*document, path, &isPage, exportMode ? &exportState : nullptr);
            if (!isPage)
                continue;
            QVERIFY2(reader.Read(html), qPrintable(path));
            for (const QString &fault : reader.Faults())
                failures.append(path + QStringLiteral(": ") + fault);
            text += reader.Text();
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 40).join(QLatin1Char('\n'))));
        // The markup reached the pages, as text: a note, a place (in the
        // letter case of places), names.
        for (const char *shown : {"<script>alert(27)</script>", "<script>alert(7)</script>",
                                  "<iframe>repository</iframe>", "<script>alert(41)</script>"})
            QVERIFY2(text.contains(QLatin1String(shown), Qt::CaseInsensitive), shown);
    }

    // The reader above names what it looks for (and a page of the builders
    // gives it nothing to name).
    void readerSeesActiveMarkup_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("fault");
        QTest::newRow("plain") << "<p class='c-x'><a href='myp://myp/index'>x</a></p>" << "";
        QTest::newRow("script") << "<p><script>x()</script></p>" << "<script> element";
        QTest::newRow("iframe") << "<iframe src='x'></iframe>" << "<iframe> element";
        QTest::newRow("style") << "<div><style>p {}</style></div>" << "<style> element";
        QTest::newRow("event") << "<img src='a.png' onerror='x()'>" << "<img onerror> attribute";
        QTest::newRow("made-up attribute") << "<p x='y'>z</p>" << "<p x> attribute";
        QTest::newRow("script address") << "<a href=' java\tscript:x()'>x</a>" << "<a href=";
        QTest::newRow("data address") << "<img src='data:text/html,x'>" << "<img src=";
    }
    void readerSeesActiveMarkup()
    {
        QFETCH(QString, body);
        QFETCH(QString, fault);
        CPageReader reader;
        QVERIFY(reader.Read(QStringLiteral("<html><head><title>t</title></head><body>") + body
                            + QStringLiteral("</body></html>")));
        const QStringList faults = reader.Faults();
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(' ')));
        else
            QVERIFY2(faults.size() == 1 && faults.first().startsWith(fault), qPrintable(faults.join(' ')));
    }

    // Every record, whatever its id, has a page a link leads to, and that
    // page names the record in its heading, as text.
    void everyRecordHasItsPage()
    {
        QVERIFY(document);
        QHash<const CGedRec *, QString> pageOf;
        for (const QString &path : RmTest::CrawlPaths(*document)) {
            if (ParsePagePath(*document, path, &document->Request()) && document->Request().currentRecord
                && !pageOf.contains(document->Request().currentRecord))
                pageOf.insert(document->Request().currentRecord, path);
        }
        CPageReader reader;
        for (const CGedRec *record : document->Records()) {
            const QString where = record->Xref();
            QVERIFY2(pageOf.contains(record), qPrintable(where + QStringLiteral(": no link leads to its page")));
            const QString html = RmTest::RenderPath(*document, pageOf.value(record));
            QCOMPARE(RmTest::RequestOf(*document, pageOf.value(record)).currentRecord, record);
            QVERIFY2(reader.Read(html), qPrintable(where));
            const QString name = record->Title(2).simplified();
            QVERIFY2(!name.isEmpty(), qPrintable(where));
            QVERIFY2(reader.Heading().simplified().contains(name),
                     qPrintable(where + QStringLiteral(": ") + name + QStringLiteral(" / ") + reader.Heading()));
        }
    }

private:
    const CGedIndiRec *indi(const char *id) const
    {
        return dynamic_cast<const CGedIndiRec *>(document->FindRecord(QString::fromLatin1(id), 0));
    }

    std::unique_ptr<CGedDocument> document;
};

RM_TEST(TestHostileFile);
#include "tst_hostilefile.moc"
