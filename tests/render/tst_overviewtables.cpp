// The overview tables of notes, multimedia objects, repositories, sources,
// submitters and submissions: their rows in order, which stand always and
// which by the record's reference flags, the values, the row classes; and
// the header's table of field rows.
#include "model/gedheadrec.h"
#include "tests/render/recordrowstestsupport.h"
#include "tests/support/pagetext.h"

using namespace RmTest;

namespace {

const CGedRec *recordOf(const CGedDocument &document, const QString &id)
{
    if (id == QLatin1String("HEAD"))
        return document.Header();
    return document.FindRecord(id, 0);
}

// One row of the table as its label column shows it: the label, the class
// of the label cell, and the rows the label spans.
struct CLabelRow
{
    QString label;
    QString cls;
    QList<int> rows;
};

// The table's rows grouped under their label cells: a label cell spanning
// n rows takes them with it.
QList<CLabelRow> labelRows(const PageText &page)
{
    QList<CLabelRow> result;
    const QList<int> rows = page.ByTag(QStringLiteral("tr"));
    for (int i = 0; i < rows.size();) {
        const QList<int> cells = page.Children(rows.at(i), QStringLiteral("td"));
        if (cells.isEmpty())
            return result;
        const PageElement &first = page[cells.first()];
        const int span = first.HasAttribute(QStringLiteral("rowspan")) ? int(first.AttributeNumber(QStringLiteral("rowspan"))) : 1;
        CLabelRow row{first.text, first.Attribute(QStringLiteral("class")), rows.mid(i, span)};
        result.append(row);
        i += qMax(span, 1);
    }
    return result;
}

QString labelsOf(const QList<CLabelRow> &rows)
{
    QStringList labels;
    for (const CLabelRow &row : rows)
        labels.append(row.label);
    return labels.join(QLatin1Char('|'));
}

} // namespace

class TestOverviewTables : public QObject
{
    Q_OBJECT

    std::unique_ptr<CGedDocument> m_document;

    QString overview(const QString &id, quint32 flags)
    {
        return recordOf(*m_document, id)->RenderOverview(flags, MakeContext(m_document.get(), 0));
    }

private slots:
    void init()
    {
        RM_REQUIRE_ROW_OPERATIONS();
        m_document = LoadRecordFixture(QStringLiteral("overview.ged"));
        QVERIFY(m_document);
    }

    // The rows of each kind of record in their order; the record's own
    // notes, citations and pictures only where its flags embed them.
    void rows_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QString>("labels");
        QTest::newRow("bare note") << "N1" << 0x222u << "Text";
        QTest::newRow("note") << "N2" << 0x222u
                              << "Text|User Reference #1|User Reference #2|Automated Record ID|Change Date|Citation";
        QTest::newRow("note, citations as footnotes")
            << "N2" << 0x121u << "Text|User Reference #1|User Reference #2|Automated Record ID|Change Date";
        QTest::newRow("object") << "O1" << 0x222u << "Item|User Reference|Automated Record ID|Change Date|Note|Citation";
        QTest::newRow("object, nothing embedded") << "O1" << 0x0u << "Item|User Reference|Automated Record ID|Change Date";
        QTest::newRow("repository without address") << "R1" << 0x222u << "Name|Address";
        QTest::newRow("repository") << "R2" << 0x222u << "Name|Address|Automated Record ID|Note";
        QTest::newRow("source")
            << "S1" << 0x222u
            << "Source Event|Agency|Source Event Note|Originator|Title|Abbr|Publication Facts|Text|"
               "Repository Citation|User Reference|Automated Record ID|Change Date|Multimedia|Note";
        // The notes on the recorded events stand whatever the record's
        // flags say.
        QTest::newRow("source, nothing embedded")
            << "S1" << 0x0u
            << "Source Event|Agency|Source Event Note|Originator|Title|Abbr|Publication Facts|Text|"
               "Repository Citation|User Reference|Automated Record ID|Change Date";
        QTest::newRow("submitter") << "U1" << 0x222u
                                   << "Name|Address|Language #1|Language #2|Language #3|Record File Number|"
                                      "Automated Record ID";
        QTest::newRow("submitter with one language") << "U2" << 0x222u << "Name|Address|Language";
        QTest::newRow("submission") << "B1" << 0x222u
                                    << "Submitter|Family File|Temple|#Generations Ancestors|#Generations Descendants|"
                                       "Ordinance Process Flag|Automated Record ID";
    }
    void rows()
    {
        QFETCH(QString, id);
        QFETCH(quint32, flags);
        QFETCH(QString, labels);
        const PageText page(overview(id, flags));
        QCOMPARE(page.error, QString());
        QCOMPARE(page.elements.first().tag, QStringLiteral("div"));
        QCOMPARE(page.elements.first().Attribute(QStringLiteral("id")), QStringLiteral("i-rd-overview"));
        QCOMPARE(page.ByTag(QStringLiteral("table")).size() >= 1, true);
        QCOMPARE(page[page.ByTag(QStringLiteral("table")).first()].Attribute(QStringLiteral("class")),
                 QStringLiteral("c-rd-table"));
        QCOMPARE(labelsOf(labelRows(page)), labels);
    }

    // Simple rows: a label cell and a value cell spanning two columns; the
    // values as the file gives them.
    void values_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("valueHtml");
        QTest::newRow("note text on two lines") << "N1" << "Text" << "A note record<br/>with a second line";
        QTest::newRow("record id") << "N2" << "Automated Record ID" << "4711";
        QTest::newRow("title on two lines") << "S1" << "Title" << "Parish register<br/>of Leeds";
        QTest::newRow("abbreviation") << "S1" << "Abbr" << "Register";
        QTest::newRow("third language") << "U1" << "Language #3" << "Cornish";
        QTest::newRow("temple") << "B1" << "Temple" << "SLAKE";
        QTest::newRow("generations") << "B1" << "#Generations Descendants" << "2";
        QTest::newRow("submitter of a wrong type") << "B2" << "Submitter" << "[missing record @I1@]";
    }
    void values()
    {
        QFETCH(QString, id);
        QFETCH(QString, label);
        QFETCH(QString, valueHtml);
        const QString html = overview(id, 0);
        const QString row = QStringLiteral("<td class='c-rd-%1'><span class='c-l'>%2</span></td> <td class='c-rd-%1' "
                                           "colspan='2'>%3</td> ");
        QVERIFY2(html.contains(row.arg(QStringLiteral("std"), CmnHtmlEscape(label), valueHtml))
                     || html.contains(row.arg(QStringLiteral("alt"), CmnHtmlEscape(label), valueHtml)),
                 qPrintable(html));
    }

    // The submission's submitter is the submitter record's reference.
    void submitterReference()
    {
        const PageText page(overview(QStringLiteral("B1"), 0));
        const QList<int> anchors = page.ByTag(QStringLiteral("a"));
        QVERIFY(!anchors.isEmpty());
        QCOMPARE(page[anchors.first()].Attribute(QStringLiteral("href")), RecordPageHref(*m_document, QStringLiteral("U1")));
    }

    // A repository without address still has the address label, across
    // the three columns.
    void emptyAddress()
    {
        const PageText page(overview(QStringLiteral("R1"), 0));
        const QList<CLabelRow> rows = labelRows(page);
        QCOMPARE(rows.size(), 2);
        const QList<int> cells = page.Children(rows.at(1).rows.first(), QStringLiteral("td"));
        QCOMPARE(cells.size(), 1);
        QCOMPARE(page[cells.first()].AttributeNumber(QStringLiteral("colspan")), 3.0);
    }

    // Rows alternate from "c-rd-std"; a block's label cell takes the class
    // of its first row, and every row of one list item keeps one class.
    void rowClasses_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("repository") << "R2";
        QTest::newRow("note") << "N2";
        QTest::newRow("source") << "S1";
        QTest::newRow("submitter") << "U1";
    }
    void rowClasses()
    {
        QFETCH(QString, id);
        const PageText page(overview(id, 0x222));
        QString expected = QStringLiteral("c-rd-std");
        const auto next = [&] {
            const QString current = expected;
            expected = expected == QLatin1String("c-rd-std") ? QStringLiteral("c-rd-alt") : QStringLiteral("c-rd-std");
            return current;
        };
        const QStringList lists{"Item", "User Reference", "Source Event", "Source Event Note", "Repository Citation",
                                "Note", "Citation", "Multimedia"};
        const QList<CLabelRow> rows = labelRows(page);
        QVERIFY(rows.size() > 2);
        for (const CLabelRow &row : rows) {
            QCOMPARE(row.cls, expected);
            // An item of a list keeps one class over all its rows; a block
            // alternates row by row.
            const bool listItem = lists.contains(row.label.section(QStringLiteral(" #"), 0, 0));
            for (int i = 0; i < row.rows.size(); ++i) {
                for (int cell : page.Children(row.rows.at(i), QStringLiteral("td")))
                    QCOMPARE(page[cell].Attribute(QStringLiteral("class")), expected);
                if (!listItem)
                    next();
            }
            if (listItem)
                next();
        }
    }

    // The header (and any record without a table of its own) shows its
    // field rows, every row alternating.
    void header()
    {
        const PageText page(overview(QStringLiteral("HEAD"), 0));
        QCOMPARE(page.error, QString());
        QCOMPARE(page.elements.first().Attribute(QStringLiteral("id")), QStringLiteral("i-rd-overview"));
        const QList<int> tables = page.ByClass(QStringLiteral("c-rd-table"));
        QCOMPARE(tables.size(), 1);
        const QList<int> rows = page.Children(tables.first(), QStringLiteral("tr"));
        QVERIFY(!rows.isEmpty());
        for (int i = 0; i < rows.size(); ++i) {
            for (int cell : page.Children(rows.at(i), QStringLiteral("td")))
                QCOMPARE(page[cell].Attribute(QStringLiteral("class")), i % 2 ? QStringLiteral("c-rd-alt") : QStringLiteral("c-rd-std"));
        }
    }
};

RM_TEST(TestOverviewTables);
#include "tst_overviewtables.moc"
