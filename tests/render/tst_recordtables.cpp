// The fact tables of people and families (events, attributes, LDS and
// chronology) and their key details tables, read back as rows of cells: the
// markup around them, the cells' classes and spans, the footnote marks after
// the kind word, and the rows of the key details in their order.
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "render/records/gedfieldrowsupport.h"
#include "tests/render/recordrowstestsupport.h"
#include "tests/support/pagetext.h"
#include "tests/support/settingsedit.h"

using namespace RmTest;
using namespace GedRefFlags;

namespace {

// The data rows carry these values as int and the tests cast them back with Table(table), so the
// enum can go through QFETCH without being registered as a metatype.
enum Table { Events, Attributes, Lds, Chronology, KeyDetails };

// Finds by dynamic_cast whether the record is a person or a family and calls that class's method
// for the wanted table. The record must be one of the two, because the family branch is taken
// whenever the cast to an individual gives null.
QString render(const CGedRec *record, Table table, quint32 refFlags, const CGedRenderContext &context)
{
    const auto *individual = dynamic_cast<const CGedIndiRec *>(record);
    const auto *family = dynamic_cast<const CGedFamRec *>(record);
    switch (table) {
    case Events:
        return individual ? individual->RenderEventsTable(refFlags, context) : family->RenderEventsTable(refFlags, context);
    case Attributes:
        // Attributes are asked of individuals only, so this case has no family branch; a data row
        // with a family id must not use this table.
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
    // A markup error becomes the only row. The comparison with the expected rows then fails and
    // prints the error text in their place.
    if (!page.error.isEmpty())
        return {page.error};
    QStringList rows;
    for (int tr : page.ByTag(QStringLiteral("tr"))) {
        QStringList cells;
        for (int cell : page[tr].children) {
            const PageElement &element = page[cell];
            // Simplifying turns each run of blanks and line breaks into one blank, so the way the
            // markup is wrapped has no influence on the expected texts.
            QString text = element.text.simplified();
            if (element.tag == QLatin1String("th"))
                text.prepend(QStringLiteral("th:"));
            // Only the two alternating classes leave a mark. A cell with another class, or with
            // none, reads as plain text, as the header cells do in "th:Date / th:Kind".
            const QString className = element.Attribute(QStringLiteral("class"));
            if (className == QLatin1String("c-rd-std"))
                text += QStringLiteral("{std}");
            else if (className == QLatin1String("c-rd-alt"))
                text += QStringLiteral("{alt}");
            // Marks come in a fixed order: class, row span, column span. A cell over three rows in
            // the second class reads "1870{alt}{r3}", a kind cell over the detail columns
            // "Christening{alt}{c3}".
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
        // Rows may differ in their number of cells. A row with one cell gets no separator and
        // reads just "Multimedia", while a label and its value read "Sex: Male".
        for (int cell : page[tr].children)
            cells.append(page[cell].text.simplified());
        rows.append(cells.join(QStringLiteral(": ")));
    }
    return rows;
}

// QCOMPARE returns only from this helper when it fails, not from the test that called it, so
// callers make this their last step.
void compareRows(const QStringList &actual, const QStringList &expected)
{
    // QCOMPARE reports only the first index at which two lists differ. The whole list is printed
    // first, one row per line and without quotes, so that a changed table can be seen at once.
    if (actual != expected)
        qWarning().noquote() << "actual:\n" << actual.join(QLatin1Char('\n'));
    QCOMPARE(actual, expected);
}

} // namespace

// Each test looks up a record of the one shared document, renders a table of it with a page
// context and compares the described rows. The document is loaded once in initTestCase and only
// read afterwards, so the order of the data rows does not matter.
class TestRecordTables : public QObject
{
    Q_OBJECT

    std::unique_ptr<CGedDocument> m_document;
    // The context is given a pointer to this set, so the set has to outlive the call that makes
    // the context. That is why it is a member and not a local of pageContext.
    CGedMarkerSet m_markers;

    // The record page's context: its marker set, footnotes for everything.
    CGedRenderContext pageContext(bool withMarkers)
    {
        // Every context starts with an empty set, so the marks of one data row do not depend on
        // the rows before it and the first mark can be expected as "i", as in "Birthi".
        m_markers = CGedMarkerSet();
        return MakeContext(m_document.get(), 0, NoteFootnotes | CitationFootnotes | MultimediaFootnotes, QString(),
                           withMarkers ? &m_markers : nullptr);
    }
    // The same lookup serves persons and families: with 0 as the type it finds "I1" as well as
    // "F1".
    const CGedRec *record(const QString &id) const { return m_document->FindRecord(id, 0); }

private slots:
    void initTestCase()
    {
        RM_REQUIRE_ROW_OPERATIONS();
        m_document = LoadRecordFixture(QStringLiteral("recordcontent.ged"));
        QVERIFY(m_document);
        // The ordinance and sealing rows, such as "LDS Baptism" for I1 and "LDS Spouse Sealing"
        // for F1, are expected with this setting on. The reset follows the change, so that nothing
        // derived under the earlier setting stays in use.
        EditSettings(*m_document)->miscSettings.enableLdsSpecifics = true;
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
        // QString compares a null and an empty string as equal, so this asks for no markup at all
        // but does not tell the two apart.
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
        // The table has four columns. Christening has no details, so its kind cell takes the two
        // detail columns as well, giving {c3}. Death has three details: its date and kind span
        // three rows, and the two rows after the first hold only a label and a value, still in the
        // class of the same fact.
        QTest::newRow("individual events") << "I1" << int(Events) << "c-rd-events" << QStringList{"th:Date / th:Kind / th:Details{c2}", "01/01/1800{std} / Birthi{std} / Place{std} / Leeds{std}", "05/01/1800{alt} / Christening{alt}{c3}", "1820{std} / Other Event{std} / Type{std} / Voyage{std}", "1870{alt}{r3} / Death{alt}{r3} / Place{alt} / York{alt}", "Agency{alt} / Parish{alt}", "Cause{alt} / Fever{alt}"};
        // A fact without a date keeps its empty date cell, which leaves only the marks "{alt}{r2}"
        // at the start of the row. The fact's own value takes both detail columns, and its type
        // follows as a second row.
        QTest::newRow("individual attributes") << "I1" << int(Attributes) << "c-rd-attrs" << QStringList{"th:Date / th:Kind / th:Details{c2}", "1830{std} / Occupationi{std} / Farmer{std}{c2}", "{alt}{r2} / Identity Number{alt}{r2} / 12345{alt}{c2}", "Type{alt} / Parish number{alt}", "{std}{r2} / Fact{std}{r2} / Tall{std}{c2}", "Type{std} / Height{std}"};
        QTest::newRow("individual ordinances") << "I1" << int(Lds) << "c-rd-lds" << QStringList{"th:Date / th:Kind / th:Details{c2}", "1900{std} / LDS Baptism{std} / Temple{std} / SLAKE{std}"};
        QTest::newRow("family events") << "F1" << int(Events) << "c-rd-events" << QStringList{"th:Date / th:Kind / th:Details{c2}", "1799{std} / Marriage{std}{c3}"};
        QTest::newRow("family sealings") << "F1" << int(Lds) << "c-rd-lds" << QStringList{"th:Date / th:Kind / th:Details{c2}", "1950{std} / LDS Spouse Sealing{std} / Temple{std} / LONDO{std}"};
        // Chronology has an origin column between kind and details, five columns in all, so here
        // it is the origin cell that spans three when there are no details.
        QTest::newRow("individual chronology") << "I10" << int(Chronology) << "c-rd-chron" << QStringList{"th:Date / th:Kind / th:Origin / th:Details{c2}", "1824{std} / Marriage{std} / Family Event As Child [Parents]{std}{c3}", "1825{alt} / Birth{alt} / Event{alt}{c3}"};
        QTest::newRow("family chronology") << "F4" << int(Chronology) << "c-rd-chron" << QStringList{"th:Date / th:Kind / th:Origin / th:Details{c2}", "1840{std} / Birth{std} / Child Event [Late CHILD]{std}{c3}", "1840{alt} / Child{alt} / This Family{alt} / Late CHILD b. 1840{alt}{c2}"};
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
        // The attributes are compared as an ordered list: an extra one, or the style before the
        // class, fails too.
        QCOMPARE(div.attributes,
                 (QVector<QPair<QString, QString>>{{"class", divClass}, {"style", "clear: both;"}}));
        // Without children, value(0) gives index 0, which is the div itself. Its class is not
        // "c-rd-table", so the test fails here instead of reading past the end of a list.
        QCOMPARE(page[div.children.value(0)].Attribute("class"), QStringLiteral("c-rd-table"));
        compareRows(describeRows(html), expected);
    }

    // The rows always use display words, whatever form the caller is in;
    // without a marker set no marks are made.
    void callerFlagsIgnored()
    {
        CGedRenderContext context = pageContext(false);
        // I1's attributes suit both checks below: two of its rows have a "Type" label, and its
        // occupation carries a mark as soon as a marker set is given.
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
        // The children list is nested markup whose texts run together without blanks. "b.
        // 18252.Child TWO" is the end of the first child, "b. 1825", followed by the second
        // child's counter "2.".
        QTest::newRow("individual, everything") << "I1" << uint(0) << true << QStringList{"Name: Adam ROOT", "Sex: Male", "Birth: 01/01/1800i, Leeds", "Death: 1870, York", "Parents: Father ROOT x Mother ROOT [Family]", "Spouse #1: Wife ROOT [Family]", "Spouse #2: Spouse Unknown [Family]", "Children: With Wife ROOT:1.Child ONE b. 18252.Child TWO b. 1827 (Adopted)3.Child THREE b. 1829With Spouse Unknown:1.Late CHILD b. 1840", "Submitter: Sam Submitter", "Association: Individual: Father ROOT [Details]", "Relation: Godfather", "Alias: Wife ROOT", "Ancestor Interest: Sam Submitter", "Descendant Interest: Sam Submitter", "Record File Number: 77", "Ancestral File Number: AF-1", "User Reference: Ref: R-1", "Type: Card", "Automated Record ID: 101", "Change Date: Date: 03/04/2002", "Restriction Notice: locked"};
        // With embedding flags the attachments become rows of their own at the end of the table,
        // and without a marker set the birth date loses the "i" it has in the row above.
        QTest::newRow("individual, attachments embedded")
            << "I1" << uint(NoteEmbedded | MultimediaEmbedded | CitationEmbedded) << false << QStringList{"Name: Adam ROOT", "Sex: Male", "Birth: 01/01/1800, Leeds", "Death: 1870, York", "Parents: Father ROOT x Mother ROOT [Family]", "Spouse #1: Wife ROOT [Family]", "Spouse #2: Spouse Unknown [Family]", "Children: With Wife ROOT:1.Child ONE b. 18252.Child TWO b. 1827 (Adopted)3.Child THREE b. 1829With Spouse Unknown:1.Late CHILD b. 1840", "Submitter: Sam Submitter", "Association: Individual: Father ROOT [Details]", "Relation: Godfather", "Alias: Wife ROOT", "Ancestor Interest: Sam Submitter", "Descendant Interest: Sam Submitter", "Record File Number: 77", "Ancestral File Number: AF-1", "User Reference: Ref: R-1", "Type: Card", "Automated Record ID: 101", "Change Date: Date: 03/04/2002", "Restriction Notice: locked", "Multimedia", "Note: Note: Adam's note", "Citation: Citation: Parish register", "Citation, Page: p. 3"};
        // This is the flag word that gives F1 its attachment rows below. I4 has nothing to attach
        // and no name, so the flags alone add no rows and only the sex is left.
        QTest::newRow("individual without data") << "I4" << uint(0x222) << true << QStringList{"Sex: Unknown"};
        QTest::newRow("christening dates and places the birth") << "I5" << uint(0) << true << QStringList{"Name: Christened ONLY", "Sex: Female", "Birth: 1810 (Christening), Bath (Christening)"};
        // Marks stand behind the value they belong to: "i, 1" after the date 1811 and "ii" after
        // the christening's place. The next row has the same text without them.
        QTest::newRow("birth date and place from two events") << "I6" << uint(0) << true << QStringList{"Name: Split BIRTH", "Sex: Unknown", "Birth: 1811i, 1, Wells (Christening)ii"};
        QTest::newRow("the same without a marker set") << "I6" << uint(0) << false << QStringList{"Name: Split BIRTH", "Sex: Unknown", "Birth: 1811, Wells (Christening)"};
        QTest::newRow("two parents' families") << "I12" << uint(0) << true << QStringList{"Name: Child THREE", "Sex: Unknown", "Birth: 1829", "Other Parents: Adam ROOT x Wife ROOT [Family]", "Birth Parents: Unknown x Unknown [Family]"};
        QTest::newRow("two marriages") << "I7" << uint(0) << true << QStringList{"Name: Father ROOT", "Sex: Male", "Spouse #1: Mother ROOT [Family]", "Spouse #2: Spouse Unknown [Family]", "Children: With Mother ROOT:1.Adam ROOT b. 01/01/1800 d. 1870With Spouse Unknown:1.Late CHILD b. 1840"};
        // The number of children is shown as the record gives it, not counted from the rows: it
        // says 2 while one child is listed. A single child's label has no number; F2 below, with
        // three, has "Child #1" to "Child #3".
        QTest::newRow("family, everything") << "F1" << uint(0x222) << true << QStringList{"Husband: Father ROOT", "Wife: Mother ROOT", "Child: Adam ROOT b. 01/01/1800 d. 1870", "Number of Children: 2", "Submitter: Sam Submitter", "User Reference: Ref: F-1", "Automated Record ID: 201", "Change Date: Date: 04/05/2003", "Restriction Notice: privacy", "Multimedia", "Note: Note: Family note", "Citation: Citation: Parish register"};
        QTest::newRow("family of three children") << "F2" << uint(0) << true << QStringList{"Husband: Adam ROOT b. 01/01/1800 d. 1870", "Wife: Wife ROOT", "Child #1: Child ONE b. 1825", "Child #2: Child TWO b. 1827", "Child #3: Child THREE b. 1829"};
        QTest::newRow("family without partners") << "F3" << uint(0) << true << QStringList{"Husband: Unknown", "Wife: Unknown", "Child: Child THREE b. 1829"};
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
        // The size is checked before at() is used, which must not be called past the end. Markup
        // that does not parse gives one row from describeRows and stops here as well.
        QVERIFY(rows.size() >= 3);
        QVERIFY2(rows.at(0).startsWith(QLatin1String("Husband{std}")), qPrintable(rows.at(0)));
        QVERIFY2(rows.at(1).startsWith(QLatin1String("Wife{alt}")), qPrintable(rows.at(1)));
        QVERIFY2(rows.at(2).startsWith(QLatin1String("Child #1{std}")), qPrintable(rows.at(2)));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included after it.
RM_TEST(TestRecordTables);
#include "tst_recordtables.moc"
