// The fact tables of people and families (events, attributes, LDS and
// chronology) and their key details tables, read back as rows of cells: the
// markup around them, the cells' classes and spans, the footnote marks after
// the kind word, and the rows of the key details in their order.
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "render/records/gedfieldrowsupport.h"
#include "tests/render/recordrowstestsupport.h"
#include "tests/support/pagetext.h"

using namespace RmTest;
using namespace GedRefFlags;

namespace {

enum Table { Events, Attributes, Lds, Chronology, KeyDetails };

QString render(const CGedRec *record, Table table, quint32 refFlags, const CGedRenderContext &context)
{
    const auto *individual = dynamic_cast<const CGedIndiRec *>(record);
    const auto *family = dynamic_cast<const CGedFamRec *>(record);
    switch (table) {
    case Events:
        return individual ? individual->RenderEventsTable(refFlags, context) : family->RenderEventsTable(refFlags, context);
    case Attributes:
        return individual->RenderAttributesTable(refFlags, context);
    case Lds:
        return individual ? individual->RenderLdsOrdinancesTable(refFlags, context)
                          : family->RenderLdsSealingsTable(refFlags, context);
    case Chronology:
        return individual ? individual->RenderChronologyTable(refFlags, context)
                          : family->RenderChronologyTable(refFlags, context);
    case KeyDetails:
        return individual ? individual->RenderKeyDetails(refFlags, context) : family->RenderKeyDetails(refFlags, context);
    }
    return QString();
}

// One text per row: its cells joined by " / ", each its text, with "{std}"
// or "{alt}" for its class and "{rN}"/"{cN}" for a row or column span; "th:"
// before a header cell.
QStringList describeRows(const QString &html)
{
    const PageText page(html);
    if (!page.error.isEmpty())
        return {page.error};
    QStringList rows;
    for (int tr : page.ByTag(QStringLiteral("tr"))) {
        QStringList cells;
        for (int cell : page[tr].children) {
            const PageElement &element = page[cell];
            QString text = element.text.simplified();
            if (element.tag == QLatin1String("th"))
                text.prepend(QStringLiteral("th:"));
            const QString className = element.Attribute(QStringLiteral("class"));
            if (className == QLatin1String("c-rd-std"))
                text += QStringLiteral("{std}");
            else if (className == QLatin1String("c-rd-alt"))
                text += QStringLiteral("{alt}");
            if (element.HasAttribute(QStringLiteral("rowspan")))
                text += QStringLiteral("{r%1}").arg(element.Attribute(QStringLiteral("rowspan")));
            if (element.HasAttribute(QStringLiteral("colspan")))
                text += QStringLiteral("{c%1}").arg(element.Attribute(QStringLiteral("colspan")));
            cells.append(text);
        }
        rows.append(cells.join(QStringLiteral(" / ")));
    }
    return rows;
}

// The key details as "label: value" per row, classes and spans left out.
QStringList describeDetails(const QString &html)
{
    const PageText page(html);
    if (!page.error.isEmpty())
        return {page.error};
    QStringList rows;
    for (int tr : page.ByTag(QStringLiteral("tr"))) {
        QStringList cells;
        for (int cell : page[tr].children)
            cells.append(page[cell].text.simplified());
        rows.append(cells.join(QStringLiteral(": ")));
    }
    return rows;
}

void compareRows(const QStringList &actual, const QStringList &expected)
{
    if (actual != expected)
        qWarning().noquote() << "actual:\n" << actual.join(QLatin1Char('\n'));
    QCOMPARE(actual, expected);
}

} // namespace

class TestRecordTables : public QObject
{
    Q_OBJECT

    std::unique_ptr<CGedDocument> m_document;
    CGedMarkerSet m_markers;

    // The record page's context: its marker set, footnotes for everything.
    CGedRenderContext pageContext(bool withMarkers)
    {
        m_markers = CGedMarkerSet();
        return MakeContext(m_document.get(), 0, NoteFootnotes | CitationFootnotes | MultimediaFootnotes, QString(),
                           withMarkers ? &m_markers : nullptr);
    }
    const CGedRec *record(const QString &id) const { return m_document->FindRecord(id, 0); }

private slots:
    void initTestCase()
    {
        RM_REQUIRE_ROW_OPERATIONS();
        m_document = LoadRecordFixture(QStringLiteral("recordcontent.ged"));
        QVERIFY(m_document);
        m_document->miscSettings.enableLdsSpecifics = true;
        m_document->ResetDerivedData();
    }

    // Nothing to list gives no table at all, so the page can say "None".
    void emptyLists_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("table");
        QTest::newRow("no events") << "I4" << int(Events);
        QTest::newRow("no attributes") << "I2" << int(Attributes);
        QTest::newRow("no ordinances") << "I2" << int(Lds);
        QTest::newRow("no chronology") << "I4" << int(Chronology);
        QTest::newRow("family without events") << "F3" << int(Events);
        QTest::newRow("family without sealings") << "F2" << int(Lds);
    }
    void emptyLists()
    {
        QFETCH(QString, id);
        QFETCH(int, table);
        QCOMPARE(render(record(id), Table(table), 0, pageContext(true)), QString());
    }

    // Every table: its div and class, its header, one group of rows per
    // fact with the date and kind spanning the group, the classes
    // alternating fact by fact, marks only after the kind word.
    void tables_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("divClass");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("individual events") << "I1" << int(Events) << "c-rd-events" << QStringList{};
        QTest::newRow("individual attributes") << "I1" << int(Attributes) << "c-rd-attrs" << QStringList{};
        QTest::newRow("individual ordinances") << "I1" << int(Lds) << "c-rd-lds" << QStringList{};
        QTest::newRow("family events") << "F1" << int(Events) << "c-rd-events" << QStringList{};
        QTest::newRow("family sealings") << "F1" << int(Lds) << "c-rd-lds" << QStringList{};
        QTest::newRow("individual chronology") << "I10" << int(Chronology) << "c-rd-chron" << QStringList{};
        QTest::newRow("family chronology") << "F4" << int(Chronology) << "c-rd-chron" << QStringList{};
    }
    void tables()
    {
        QFETCH(QString, id);
        QFETCH(int, table);
        QFETCH(QString, divClass);
        QFETCH(QStringList, expected);
        const QString html = render(record(id), Table(table), 0, pageContext(true));
        const PageText page(html);
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        const PageElement &div = page[0];
        QCOMPARE(div.tag, QStringLiteral("div"));
        QCOMPARE(div.attributes,
                 (QVector<QPair<QString, QString>>{{"class", divClass}, {"style", "clear: both;"}}));
        QCOMPARE(page[div.children.value(0)].Attribute("class"), QStringLiteral("c-rd-table"));
        compareRows(describeRows(html), expected);
    }

    // The rows always use display words, whatever form the caller is in;
    // without a marker set no marks are made.
    void callerFlagsIgnored()
    {
        CGedRenderContext context = pageContext(false);
        const QString plain = render(record("I1"), Attributes, 0, context);
        context.flags = kTagsHtml | GedRenderFlags::AttachmentsOnly;
        QCOMPARE(render(record("I1"), Attributes, 0, context), plain);
        QVERIFY(plain.contains(QLatin1String(">Type<")));
        QVERIFY(!plain.contains(QLatin1String("c-fj")));
    }

    void keyDetails_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<uint>("refFlags");
        QTest::addColumn<bool>("withMarkers");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("individual, everything") << "I1" << uint(0) << true << QStringList{};
        QTest::newRow("individual, attachments embedded")
            << "I1" << uint(NoteEmbedded | MultimediaEmbedded | CitationEmbedded) << false << QStringList{};
        QTest::newRow("individual without data") << "I4" << uint(0x222) << true << QStringList{"Sex: Unknown"};
        QTest::newRow("christening dates and places the birth") << "I5" << uint(0) << true << QStringList{};
        QTest::newRow("birth date and place from two events") << "I6" << uint(0) << true << QStringList{};
        QTest::newRow("the same without a marker set") << "I6" << uint(0) << false << QStringList{};
        QTest::newRow("two parents' families") << "I12" << uint(0) << true << QStringList{};
        QTest::newRow("two marriages") << "I7" << uint(0) << true << QStringList{};
        QTest::newRow("family, everything") << "F1" << uint(0x222) << true << QStringList{};
        QTest::newRow("family of three children") << "F2" << uint(0) << true << QStringList{};
        QTest::newRow("family without partners") << "F3" << uint(0) << true << QStringList{};
    }
    void keyDetails()
    {
        QFETCH(QString, id);
        QFETCH(uint, refFlags);
        QFETCH(bool, withMarkers);
        QFETCH(QStringList, expected);
        const QString html = render(record(id), KeyDetails, refFlags, pageContext(withMarkers));
        const PageText page(html);
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QCOMPARE(page[0].attributes,
                 (QVector<QPair<QString, QString>>{{"class", "c-rd-keydetails"},
                                                   {"style", "float: left; margin-right: 2em; margin-bottom: 2em;"}}));
        compareRows(describeDetails(html), expected);
    }

    // The key details' rows alternate from the first, "c-rd-std".
    void keyDetailsClasses()
    {
        const QStringList rows = describeRows(render(record("F2"), KeyDetails, 0, pageContext(false)));
        QVERIFY(rows.size() >= 3);
        QVERIFY2(rows.at(0).startsWith(QLatin1String("Husband{std}")), qPrintable(rows.at(0)));
        QVERIFY2(rows.at(1).startsWith(QLatin1String("Wife{alt}")), qPrintable(rows.at(1)));
        QVERIFY2(rows.at(2).startsWith(QLatin1String("Child #1{std}")), qPrintable(rows.at(2)));
    }
};

RM_TEST(TestRecordTables);
#include "tst_recordtables.moc"
