#include "tests/support/testsupport.h"

#include "settings/report.h"
#include "tests/settings/settingsstore.h"

namespace {

// The thirty stored keys in the order a report is serialized.
const QStringList kKeys = {
    "id", "title", "autotitle", "includeonmenu", "type", "ordering", "ancestornumbering", "descendantnumbering",
    "othernumbering", "ngens", "narrativekind", "narrativeincludesspouseinfo", "narrativeincludesparentinfo",
    "narrativeincludesevents", "narrativeincludeschildsummary", "narrativeincludesfamilyrecordlinks",
    "narrativeincludesindividualrecordlinks", "singleparagraphnarrative", "includethumbnail", "thumbnailwidth",
    "includeschronology", "includesevents", "includesattributes", "includeldsordinances",
    "includefamilyasachildchart", "includefamiliesasaspousecharts", "includepedigreechart",
    "includedescendantchart", "includedetails", "footnoteskind"};

// A report whose every field differs from the factory value; the variant
// tells two such reports apart in every text and number.
CReport otherReport(int variant)
{
    const CReport f;
    CReport r;
    const QString v = QString::number(variant);
    r.subjectName = "Subject " + v;
    r.id = "I" + v;
    r.title = "Title " + v;
    r.autoTitle = !f.autoTitle;
    r.includeOnMenu = !f.includeOnMenu;
    r.type = f.type + variant;
    r.ordering = f.ordering + variant;
    r.ancestorNumbering = f.ancestorNumbering - variant;
    r.descendantNumbering = f.descendantNumbering + variant;
    r.otherNumbering = f.otherNumbering + variant;
    r.generations = f.generations + 10 * variant;
    r.narrativeKind = f.narrativeKind - variant;
    r.narrativeIncludesSpouseInfo = !f.narrativeIncludesSpouseInfo;
    r.narrativeIncludesParentInfo = !f.narrativeIncludesParentInfo;
    r.narrativeIncludesEvents = !f.narrativeIncludesEvents;
    r.narrativeIncludesChildSummary = !f.narrativeIncludesChildSummary;
    r.narrativeIncludesFamilyRecordLinks = !f.narrativeIncludesFamilyRecordLinks;
    r.narrativeIncludesIndividualRecordLinks = !f.narrativeIncludesIndividualRecordLinks;
    r.singleParagraphNarrative = !f.singleParagraphNarrative;
    r.includeThumbnail = !f.includeThumbnail;
    r.thumbnailWidth = f.thumbnailWidth + 0.25 * variant;
    r.includesChronology = !f.includesChronology;
    r.includesEvents = !f.includesEvents;
    r.includesAttributes = !f.includesAttributes;
    r.includeLdsOrdinances = !f.includeLdsOrdinances;
    r.includeFamilyAsAChildChart = !f.includeFamilyAsAChildChart;
    r.includeFamiliesAsASpouseCharts = !f.includeFamiliesAsASpouseCharts;
    r.includePedigreeChart = !f.includePedigreeChart;
    r.includeDescendantChart = !f.includeDescendantChart;
    r.includeDetails = !f.includeDetails;
    r.footnotesKind = f.footnotesKind - variant;
    return r;
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

    RmTest::IniStores m_stores;

    static void keys_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString &key : kKeys)
            QTest::newRow(qPrintable(key)) << key;
    }

private slots:
    void initTestCase() { QVERIFY(m_stores.IsValid()); }

    // Every field comes back as stored; the subject's name is neither
    // stored nor loaded, and only the thirty keys are written.
    void storeAndLoadKeepEveryField()
    {
        const CReport report = otherReport(1);
        const QString file = m_stores.New();
        RmTest::IniStores::Store(file, "filesettings/0/reports/001", report);

        const QMap<QString, QString> raw = RmTest::IniStores::Raw(file, "filesettings/0/reports/001");
        QStringList sorted = kKeys;
        sorted.sort();
        QCOMPARE(raw.keys(), sorted);
        QCOMPARE(raw.value("id"), QStringLiteral("I1"));
        QCOMPARE(raw.value("ngens"), QStringLiteral("14"));
        QCOMPARE(raw.value("autotitle"), QStringLiteral("false"));

        CReport start;
        start.subjectName = "Left over";
        CReport loaded = RmTest::IniStores::Load(file, "filesettings/0/reports/001", CReport(), start);
        QCOMPARE(loaded.subjectName, QStringLiteral("Left over"));
        loaded.subjectName = report.subjectName;
        QVERIFY(loaded == report);
    }

    // A report at its factory values still writes all thirty keys.
    void factoryReportWritesEveryKey()
    {
        const QString file = m_stores.New();
        RmTest::IniStores::Store(file, "r", CReport());
        const QMap<QString, QString> raw = RmTest::IniStores::Raw(file, "r");
        QCOMPARE(raw.size(), kKeys.size());
        QCOMPARE(raw.value("title"), QString());
        QCOMPARE(raw.value("type"), QStringLiteral("2"));
        QCOMPARE(raw.value("thumbnailwidth"), QStringLiteral("10"));
        QCOMPARE(raw.value("footnoteskind"), QStringLiteral("2"));
    }

    // A stored "ngens" the report dialog could not show reads as the nearer
    // bound: an ancestors report over 200000 generations of a deep line
    // would not fit in memory.
    void storedGenerationsReadWithinTheBounds_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("loaded");
        QTest::newRow("far above") << QByteArray("200000") << int(CReport::MaxGenerations);
        QTest::newRow("one above") << QByteArray("100") << 99;
        QTest::newRow("highest") << QByteArray("99") << 99;
        QTest::newRow("inside") << QByteArray("37") << 37;
        QTest::newRow("lowest") << QByteArray("1") << 1;
        QTest::newRow("zero") << QByteArray("0") << 1;
        QTest::newRow("negative") << QByteArray("-4") << int(CReport::MinGenerations);
    }
    void storedGenerationsReadWithinTheBounds()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, loaded);
        const QString file = m_stores.WithText("[r]\nngens=" + stored + "\ntitle=Deep\n");
        const CReport report = RmTest::IniStores::Load(file, "r", CReport());
        QCOMPARE(report.generations, loaded);
        QCOMPARE(report.title, QStringLiteral("Deep"));
    }

    // A key the group lacks takes the defaults record's value.
    void missingKeyTakesTheDefaultsRecord_data() { keys_data(); }
    void missingKeyTakesTheDefaultsRecord()
    {
        QFETCH(QString, key);
        m_stores.VerifyMissingKeyTakesDefault(key, otherReport(1), otherReport(2));
    }

    // A slot with no keys at all loads the defaults record: with the factory
    // one, a report with an empty title.
    void emptyGroupLoadsTheDefaults()
    {
        const QString file = m_stores.WithText("[reports]\n001\\_eltindex=0\n");
        const CReport loaded = RmTest::IniStores::Load(file, "reports/001", CReport(), otherReport(3));
        QVERIFY(loaded.title.isEmpty());
        CReport expected;
        expected.subjectName = otherReport(3).subjectName;
        QVERIFY(loaded == expected);
    }

    // Texts stored empty stay empty whatever the defaults say.
    void storedEmptyTextStaysEmpty()
    {
        const QString file = m_stores.WithText("[r]\nid=\ntitle=\n");
        const CReport loaded = RmTest::IniStores::Load(file, "r", otherReport(1));
        QCOMPARE(loaded.id, QString());
        QCOMPARE(loaded.title, QString());
        QCOMPARE(loaded.generations, otherReport(1).generations);
    }

    // The picture width keeps its fraction, written by the program or by hand.
    void thumbnailWidthKeepsItsFraction()
    {
        CReport report;
        report.thumbnailWidth = 10.5;
        const QString file = m_stores.New();
        RmTest::IniStores::Store(file, "r", report);
        QCOMPARE(RmTest::IniStores::Load(file, "r", CReport()).thumbnailWidth, 10.5);

        const QString typed = m_stores.WithText("[r]\nthumbnailwidth=0.1\n");
        QCOMPARE(RmTest::IniStores::Load(typed, "r", CReport()).thumbnailWidth, 0.1);
    }

    // In a report list each element loads against its namesake's report.
    void elementLoadsAgainstItsDefaultElement()
    {
        CCmnStackEltList defaults;
        for (int n = 1; n <= 3; ++n) {
            CReport report;
            report.title = QStringLiteral("Default %1").arg(n);
            report.generations = n;
            auto *element = new CReportStackElt(QStringLiteral("Report %1").arg(n), report);
            element->key = QStringLiteral("00%1").arg(n);
            defaults.Append(element);
        }
        CCmnStackEltList live(defaults);
        for (CCmnStackElt *element : live.elements)
            static_cast<CReportStackElt *>(element)->record = CReport();

        const QString file = m_stores.WithText("[reports]\n001\\_eltindex=2\n001\\title=Mine\n"
                                               "002\\_eltindex=0\n003\\_eltindex=1\n003\\ngens=12\n");
        live.Serialize(RmTest::IniStores::Accessor(false, file, "reports"), defaults);
        QStringList keys;
        for (const CCmnStackElt *element : live.elements)
            keys << element->key;
        QCOMPARE(keys, (QStringList{"002", "003", "001"}));
        const auto report = [&](int i) { return static_cast<CReportStackElt *>(live.at(i))->record; };
        QCOMPARE(report(0).title, QStringLiteral("Default 2"));
        QCOMPARE(report(0).generations, 2);
        QCOMPARE(report(1).title, QStringLiteral("Default 3"));
        QCOMPARE(report(1).generations, 12);
        QCOMPARE(report(2).title, QStringLiteral("Mine"));
        QCOMPARE(report(2).generations, 1);
    }

    // A clone carries list text, key, order index and the whole report,
    // the subject's name included, and lives on its own.
    void cloneCopiesEverything()
    {
        CReportStackElt element("Report 4", otherReport(1));
        element.key = "004";
        element.orderIndex = 3;
        std::unique_ptr<CCmnStackElt> clone(element.Clone());
        auto *copy = dynamic_cast<CReportStackElt *>(clone.get());
        QVERIFY(copy);
        QCOMPARE(copy->name, QStringLiteral("Report 4"));
        QCOMPARE(copy->key, QStringLiteral("004"));
        QCOMPARE(copy->orderIndex, 3);
        QVERIFY(copy->record == otherReport(1));
        copy->record.title = "Changed";
        QCOMPARE(element.record.title, QStringLiteral("Title 1"));
    }
};

RM_TEST(TestReport);
#include "tst_report.moc"
