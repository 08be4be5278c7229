// The tabs every record page can have: the gallery, the three attachment
// lists, the raw GEDCOM text, the GEDCOM fields and the links from other
// records; and the ids that name none of them.
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "pages/gedpageaddress.h"
#include "render/indexes/gedindexrender.h"
#include "tests/render/recordrowstestsupport.h"
#include "tests/support/pagesupport.h"
#include "tests/support/pagetext.h"
#include "tests/support/settingsedit.h"

using namespace RmTest;

namespace {

const QString kTextIntroduction = QStringLiteral(
    "This shows the text of this entry within the GEDCOM file (with any input character set conversions already "
    "applied).");
const QString kLinksIntroduction = QStringLiteral("Other records within the GEDCOM file that link to this record.");

const CGedRec *recordOf(const CGedDocument &document, const QString &id)
{
    if (id == QLatin1String("HEAD"))
        return document.Header();
    return document.FindRecord(id, 0);
}

// The direct children of the root level.
QList<int> topLevel(const PageText &page)
{
    QList<int> result;
    for (int i = 0; i < page.elements.size(); ++i) {
        if (page[i].parent == -1)
            result.append(i);
    }
    return result;
}

} // namespace

class TestStandardTabs : public QObject
{
    Q_OBJECT

    std::unique_ptr<CGedDocument> m_document;

    CGedRenderContext context() const { return MakeContext(m_document.get(), 0); }
    QString tab(const QString &id, const QString &tabId, quint32 flags = 0)
    {
        return recordOf(*m_document, id)->RenderStandardTab(flags, context(), tabId);
    }

private slots:
    void init()
    {
        m_document = LoadRecordFixture(QStringLiteral("overview.ged"));
        QVERIFY(m_document);
        // Every tab offered: the raw text leaves out the records whose
        // text tab is off.
        EditSettings(*m_document)->recordTabs.flags = 8191;
    }

    // Ids are compared exactly; the chart and table tabs and the overview
    // have renderers of their own.
    void otherIds_data()
    {
        QTest::addColumn<QString>("tabId");
        for (const char *id : {"", "overview", "pedigree", "famspouse", "events", "chronology", "Gallery",
                               "GEDCOMTEXT", "gedcomtext ", "nosuch"})
            QTest::newRow(id) << id;
    }
    void otherIds()
    {
        QFETCH(QString, tabId);
        QCOMPARE(tab(QStringLiteral("I1"), tabId, 0x111), QString());
        QCOMPARE(tab(QStringLiteral("N1"), tabId), QString());
    }

    // The record's own pictures, laid out as a grid.
    void gallery()
    {
        const CGedRec *adam = recordOf(*m_document, QStringLiteral("I1"));
        QCOMPARE(adam->Gallery().Size(), 2);
        const QString html = tab(QStringLiteral("I1"), QStringLiteral("gallery"));
        QCOMPARE(html, CmnHtmlDivEx({{QStringLiteral("id"), QStringLiteral("i-gallery")}},
                                    RenderGalleryGrid(adam->Gallery().Items(), m_document.get())));
    }

    // Each attachment tab lists its own kind only, as a table with the
    // places each is attached to; the record's collected set is left as it
    // was, so the page's footnotes and the other tabs still see everything.
    void attachmentTabs_data()
    {
        QTest::addColumn<QString>("tabId");
        QTest::addColumn<QString>("elementId");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("onBirth");
        QTest::newRow("notes") << "notestructures" << "i-rd-notes" << "Adam's own note"
                               << QStringList{"p. 3", "p. 9", "adam.jpg", "birth.jpg"} << "Born at home";
        QTest::newRow("citations") << "sourcecitations" << "i-rd-citations" << "p. 3"
                                   << QStringList{"Adam's own note", "Born at home", "adam.jpg", "birth.jpg"}
                                   << "p. 9";
        QTest::newRow("multimedia") << "multimedialinks" << "i-rd-multimedia" << "adam.jpg"
                                    << QStringList{"Adam's own note", "Born at home", "p. 3", "p. 9"}
                                    << "birth.jpg";
    }
    void attachmentTabs()
    {
        QFETCH(QString, tabId);
        QFETCH(QString, elementId);
        QFETCH(QString, shown);
        QFETCH(QStringList, hidden);
        QFETCH(QString, onBirth);
        const CGedRec *adam = recordOf(*m_document, QStringLiteral("I1"));
        const CGedMarkerSet &own = adam->AttachmentMarkers();
        const int before[] = {own.notes.entries.size(), own.citations.entries.size(), own.multimedia.entries.size()};
        QVERIFY(before[0] > 0 && before[1] > 0 && before[2] > 0);

        const QString html = tab(QStringLiteral("I1"), tabId);
        const PageText page(html);
        QCOMPARE(page.error, QString());
        const QList<int> roots = topLevel(page);
        QCOMPARE(roots.size(), 1);
        QCOMPARE(page[roots.first()].Attribute(QStringLiteral("id")), elementId);
        QVERIFY2(html.contains(shown), qPrintable(html));
        for (const QString &text : hidden)
            QVERIFY2(!html.contains(text), qPrintable(text));
        // Listed as a table, the first footnote numbered 1 in the kind's
        // style; one on the birth names the place it is attached to.
        QCOMPARE(page.ByClass(QStringLiteral("c-rd-table")).size(), 1);
        const QList<int> rows = page.Descendants(page.ByClass(QStringLiteral("c-rd-table")).first(), QStringLiteral("tr"));
        QCOMPARE(rows.size(), 2);
        QVERIFY2(html.contains(onBirth), qPrintable(html));
        QStringList places;
        for (int row : rows)
            places.append(page[row].text.section(QLatin1String("Attached To"), 1).trimmed());
        places.sort();
        QCOMPARE(places, (QStringList{QString(), QStringLiteral("Birth")}));

        QCOMPARE(own.notes.entries.size(), before[0]);
        QCOMPARE(own.citations.entries.size(), before[1]);
        QCOMPARE(own.multimedia.entries.size(), before[2]);
        // The same again: nothing was used up.
        QCOMPARE(tab(QStringLiteral("I1"), tabId), html);
    }

    // Records other than people have the tabs too: a note record's own
    // citation is listed on its citations tab; asked for a kind it has none
    // of, a tab is its empty div.
    void attachmentTabOfNoteRecord()
    {
        const QString html = tab(QStringLiteral("N2"), QStringLiteral("sourcecitations"));
        const PageText page(html);
        QCOMPARE(page.error, QString());
        QCOMPARE(page.ByClass(QStringLiteral("c-rd-table")).size(), 1);
        QVERIFY(html.contains(QLatin1String("Parish register")));
        QCOMPARE(tab(QStringLiteral("N2"), QStringLiteral("notestructures")),
                 QStringLiteral("<div id='i-rd-notes'></div> "));
    }

    // The raw lines of the record, and for a record with an id a link to
    // them within the whole file's text.
    void gedcomText_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("anchor"); // "" for no link
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("individual") << "I1" << "I1" << "0 @I1@ INDI";
        QTest::newRow("id that is no anchor") << "note-a" << "x-6e6f74652d61" << "0 @note-a@ NOTE";
        QTest::newRow("header") << "HEAD" << "" << "0 HEAD";
    }
    void gedcomText()
    {
        QFETCH(QString, id);
        QFETCH(QString, anchor);
        QFETCH(QString, firstLine);
        const PageText page(tab(id, QStringLiteral("gedcomtext")));
        QCOMPARE(page.error, QString());
        const QList<int> roots = topLevel(page);
        QCOMPARE(roots.size(), 1);
        QCOMPARE(page[roots.first()].Attribute(QStringLiteral("id")), QStringLiteral("i-rd-text"));
        const QList<int> parts = page.Children(roots.first());
        QCOMPARE(page[parts.first()].tag, QStringLiteral("p"));
        QCOMPARE(page[parts.first()].text, kTextIntroduction);
        QCOMPARE(page[parts.last()].tag, QStringLiteral("pre"));
        QVERIFY2(page[parts.last()].text.startsWith(firstLine), qPrintable(page[parts.last()].text.left(300)));
        if (anchor.isEmpty()) {
            QCOMPARE(parts.size(), 2);
            return;
        }
        QCOMPARE(parts.size(), 3);
        const PageElement &links = page[parts.at(1)];
        QCOMPARE(links.tag, QStringLiteral("div"));
        QCOMPARE(links.Attribute(QStringLiteral("class")), QStringLiteral("c-jb"));
        QCOMPARE(links.text.simplified(), QStringLiteral("Show Record Within Entire GEDCOM Text (may be slow)"));
        const QList<int> anchors = page.Descendants(parts.at(1), QStringLiteral("a"));
        QCOMPARE(anchors.size(), 1);
        QCOMPARE(page[anchors.first()].text, QStringLiteral("Show Record Within Entire GEDCOM Text"));
        QCOMPARE(page[anchors.first()].Attribute(QStringLiteral("href")),
                 QStringLiteral("myp://myp/GEDCOMTEXT#") + anchor);
        // The whole-file page has that anchor.
        const QString textPage = RenderPath(*m_document, QStringLiteral("/GEDCOMTEXT"));
        QVERIFY(textPage.contains(QStringLiteral("<span id='%1'>").arg(anchor)));
    }

    // The fields tab: a plain header, then the record's field rows under
    // labels that start with the record's tag, alternating row by row, with
    // no footnote marks whatever the flags.
    void gedcomFields_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tag");
        QTest::newRow("individual") << "I1" << "INDI";
        QTest::newRow("family") << "F1" << "FAM";
        QTest::newRow("source") << "S1" << "SOUR";
        QTest::newRow("header") << "HEAD" << "HEAD";
    }
    void gedcomFields()
    {
        QFETCH(QString, id);
        QFETCH(QString, tag);
        CGedMarkerSet markers;
        CGedRenderContext ctx = MakeContext(m_document.get(), 0, 0x111, QString(), &markers);
        const QString html = recordOf(*m_document, id)->RenderStandardTab(0x111, ctx, QStringLiteral("gedcomfields"));
        const PageText page(html);
        QCOMPARE(page.error, QString());
        const QList<int> roots = topLevel(page);
        QCOMPARE(roots.size(), 1);
        QCOMPARE(page[roots.first()].Attribute(QStringLiteral("id")), QStringLiteral("i-rd-fields"));
        const QList<int> tables = page.Children(roots.first(), QStringLiteral("table"));
        QCOMPARE(tables.size(), 1);
        QCOMPARE(page[tables.first()].Attribute(QStringLiteral("class")), QStringLiteral("c-rd-table"));
        const QList<int> rows = page.Children(tables.first(), QStringLiteral("tr"));
        QVERIFY(rows.size() >= 2);
        QVERIFY(html.contains(QLatin1String("<tr><th>Field</th> <th>Value</th> </tr> ")));
        for (int i = 1; i < rows.size(); ++i) {
            const QList<int> cells = page.Children(rows.at(i), QStringLiteral("td"));
            QVERIFY(!cells.isEmpty());
            const QString expectedClass = i % 2 ? QStringLiteral("c-rd-std") : QStringLiteral("c-rd-alt");
            for (int cell : cells)
                QCOMPARE(page[cell].Attribute(QStringLiteral("class")), expectedClass);
            QVERIFY2(page[cells.first()].text.startsWith(tag), qPrintable(page[cells.first()].text));
        }
        QVERIFY(!html.contains(QLatin1String("<sup")));
        QVERIFY(markers.notes.entries.isEmpty() && markers.citations.entries.isEmpty()
                && markers.multimedia.entries.isEmpty());
    }

    // The links tab: one numbered row per place that links here, a place
    // linking twice counted, or "None found.".
    void links_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("rows"); // empty: none found
        QTest::newRow("nobody links") << "I12" << QStringList();
        QTest::newRow("header") << "HEAD" << QStringList();
        QTest::newRow("linked twice from one place") << "N1" << QStringList{"Bachelor SINGLE, Note, Note Record (2)"};
        // The submission's pointer names a person, not a submitter: still a
        // link to this record.
        QTest::newRow("two families and a wrong pointer")
            << "I1" << QStringList{"Adam ROOT x Eve FIRST [Family], Husband Link",
                                   "Adam ROOT x Zillah SECOND [Family], Husband Link", "Submission, Submitter Link"};
    }
    void links()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, rows);
        const PageText page(tab(id, QStringLiteral("gedcomxrefs")));
        QCOMPARE(page.error, QString());
        const QList<int> roots = topLevel(page);
        QCOMPARE(roots.size(), 2);
        QCOMPARE(page[roots.first()].tag, QStringLiteral("p"));
        QCOMPARE(page[roots.first()].text, kLinksIntroduction);
        if (rows.isEmpty()) {
            QCOMPARE(page[roots.last()].tag, QStringLiteral("p"));
            QCOMPARE(page[roots.last()].text, QStringLiteral("None found."));
            return;
        }
        QCOMPARE(page[roots.last()].Attribute(QStringLiteral("id")), QStringLiteral("i-rd-xrefs"));
        const QList<int> trs = page.Descendants(roots.last(), QStringLiteral("tr"));
        QStringList got;
        for (int i = 0; i < trs.size(); ++i) {
            const QList<int> cells = page.Children(trs.at(i), QStringLiteral("td"));
            QCOMPARE(cells.size(), 2);
            const QString expectedClass = i % 2 ? QStringLiteral("c-rd-alt") : QStringLiteral("c-rd-std");
            QCOMPARE(page[cells.at(0)].Attribute(QStringLiteral("class")), expectedClass);
            QCOMPARE(page[cells.at(1)].Attribute(QStringLiteral("class")), expectedClass);
            QCOMPARE(page[cells.at(0)].text, QStringLiteral("%1.").arg(i + 1));
            got.append(page[cells.at(1)].text.simplified());
        }
        QCOMPARE(got, rows);
    }
};

RM_TEST(TestStandardTabs);
#include "tst_standardtabs.moc"
