// One line of descent 100,000 generations deep, each person the only child
// of the one before: everything that follows parents or children walks it
// without running out of call stack. The file loads; the deepest, the
// shallowest and a middle person's pages show every tab; the home page and
// the summary table show; ancestors and descendants reports of both ends
// show (a stored "ngens" of 200000 read as the highest the dialog offers);
// the birth estimate, tagging, record-tab choices and the export's
// descendant marks reach the far end of the line.
#include "foundation/cmnsettingsaccessor.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "pages/gedpageaddress.h"
#include "settings/report.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <limits>
#include <memory>

namespace {

constexpr int kGenerations = 100000;
constexpr int kBirthYear = 1000; // of the first person, the only date in the file
// An estimate from a father's birth: so many years later, so many more
// years uncertain.
constexpr int kFatherSpan = 75;
constexpr int kFatherUncertainty = 63;

QString personId(int generation)
{
    return QStringLiteral("I%1").arg(generation);
}

QString personName(int generation)
{
    return QStringLiteral("Person%1 LINE").arg(generation);
}

// I1 born in the year 1000, each I(n + 1) the only child of I(n) in F(n).
QByteArray deepLine(int generations)
{
    QByteArray text;
    text.reserve(generations * 110);
    text += "0 HEAD\n1 SOUR DEEPLINE\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
    for (int i = 1; i <= generations; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "0 @I" + n + "@ INDI\n1 NAME Person" + n + " /Line/\n1 SEX M\n";
        if (i == 1)
            text += "1 BIRT\n2 DATE 1 JAN " + QByteArray::number(kBirthYear) + "\n";
        if (i > 1)
            text += "1 FAMC @F" + QByteArray::number(i - 1) + "@\n";
        if (i < generations)
            text += "1 FAMS @F" + n + "@\n";
    }
    for (int i = 1; i < generations; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "0 @F" + n + "@ FAM\n1 HUSB @I" + n + "@\n1 CHIL @I" + QByteArray::number(i + 1) + "@\n";
    }
    text += "0 TRLR\n";
    return text;
}

// A report read from the settings store as the program reads a saved one.
CReport storedReport(const QString &folder, const QByteArray &keys)
{
    const QString path = folder + QStringLiteral("/report.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write("[r]\n" + keys) != keys.size() + 4)
        qWarning("cannot write %s", qPrintable(path));
    file.close();
    CReport report;
    report.Serialize(CCmnSettingsAccessor(false, std::make_shared<QSettings>(path, QSettings::IniFormat)).Child(
                         QStringLiteral("r")),
                     CReport());
    return report;
}

} // namespace

class TestDeepLine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<CGedDocument> m_document;

    CGedIndiRec *Person(int generation) const
    {
        return dynamic_cast<CGedIndiRec *>(m_document->FindRecord(personId(generation), GedRecType::Indi));
    }

    QString Page(const QString &path) const
    {
        bool isPage = false;
        const QString html = RmTest::RenderPath(*m_document, path, &isPage);
        if (!isPage)
            qWarning("%s is no page", qPrintable(path));
        return html;
    }

    QString RecordPath(int generation, const QString &tab = QString()) const
    {
        CmnHtmlAttributes params{{QStringLiteral("id"), personId(generation)}};
        if (!tab.isEmpty())
            params.append({QStringLiteral("tab"), tab});
        return QStringLiteral("/REC") + EncodePageParams(params);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString path = m_folder.filePath(QStringLiteral("deepline.ged"));
        QFile file(path);
        const QByteArray text = deepLine(kGenerations);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        file.close();

        m_document = std::make_unique<CGedDocument>();
        QString warnings;
        QCOMPARE(m_document->Load(path, 0, &warnings), QString());
        QCOMPARE(warnings, QString());
        // Every tab offered, LDS ones too.
        RmTest::EditSettings(*m_document)->recordTabs.flags = 8191;
        RmTest::EditSettings(*m_document)->miscSettings.enableLdsSpecifics = true;
    }

    void cleanupTestCase() { m_document.reset(); }

    void theWholeLineLoads()
    {
        int individuals = 0;
        int families = 0;
        for (const CGedRec *record : m_document->Records()) {
            individuals += record->Type() == GedRecType::Indi;
            families += record->Type() == GedRecType::Fam;
        }
        QCOMPARE(individuals, kGenerations);
        QCOMPARE(families, kGenerations - 1);
        CGedIndiRec *deepest = Person(kGenerations);
        QVERIFY(deepest);
        const CGedFamRec *parents = deepest->ComputeParentFamilies();
        QVERIFY(parents);
        QCOMPARE(parents->Husband(), Person(kGenerations - 1));
    }

    // The estimate of the deepest person comes down the whole line from the
    // one date of the file, each generation adding a father's span.
    void birthEstimatesFollowTheWholeLine()
    {
        const CGedBirthEstimate &deepest = Person(kGenerations)->ComputeBirthEstimate();
        QVERIFY(deepest.IsSet());
        QCOMPARE(deepest.uncertainty, kFatherUncertainty * (kGenerations - 1));
        // The second person's children give nothing all the way down; her
        // father's birth does.
        const CGedIndiRec *second = Person(2);
        QCOMPARE(second->ComputeBirthEstimate().uncertainty, kFatherUncertainty);
        QCOMPARE(second->EstimatedBirthDate().LastYear(CCmnDate::Gregorian), kBirthYear + kFatherSpan);
        QCOMPARE(Person(3)->EstimatedBirthDate().LastYear(CCmnDate::Gregorian), kBirthYear + 2 * kFatherSpan);
        QCOMPARE(Person(1)->EstimatedBirthDate().LastYear(CCmnDate::Gregorian), kBirthYear);
    }

    // Every tab of the person's page shows, headed by the person, and the
    // record's data reach the overview and the tabs with content.
    void everyTabShows_data()
    {
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("overviewShows");
        QTest::addColumn<QStringList>("withContent");
        QTest::newRow("shallowest") << 1 << QString::number(kBirthYear)
                                    << QStringList{"chronology", "famspouse", "descchart", "events"};
        QTest::newRow("middle") << kGenerations / 2 << personName(kGenerations / 2 - 1)
                                << QStringList{"famchild", "famspouse", "pedigree", "descchart"};
        QTest::newRow("deepest") << kGenerations << personName(kGenerations - 1)
                                 << QStringList{"famchild", "pedigree"};
    }
    void everyTabShows()
    {
        QFETCH(int, generation);
        QFETCH(QString, overviewShows);
        QFETCH(QStringList, withContent);
        const QString overview = Page(RecordPath(generation));
        QVERIFY(overview.contains(personName(generation)));
        QVERIFY2(overview.contains(overviewShows), qPrintable(overviewShows));
        const QStringList links = RmTest::InProgramLinks(overview);
        for (const QString &tab : withContent) {
            const QString path = RecordPath(generation, tab);
            QVERIFY2(links.contains(QStringLiteral("myp://myp") + path), qPrintable(path));
        }

        const QStringList tabs{"overview",       "chronology",      "famchild",        "famspouse",
                               "pedigree",       "descchart",       "events",          "attributes",
                               "ldsindividualordinances", "gallery", "multimedialinks", "sourcecitations",
                               "notestructures", "gedcomtext",      "gedcomfields",    "gedcomxrefs"};
        for (const QString &tab : tabs) {
            const QString path = RecordPath(generation, tab);
            const QString html = Page(path);
            QVERIFY2(html.contains(personName(generation)), qPrintable(path));
            QVERIFY2(!html.contains(QLatin1String("INTERNAL ERROR")), qPrintable(path));
        }
        const QString text = Page(RecordPath(generation, QStringLiteral("gedcomtext")));
        QVERIFY(text.contains(QStringLiteral("@%1@ INDI").arg(personId(generation))));
    }

    void homePageAndSummaryTableShow()
    {
        const QString home = Page(QStringLiteral("/index"));
        QVERIFY(home.contains(QStringLiteral("INDISUMMARY-ALL")));
        const QString summary = Page(QStringLiteral("/INDISUMMARY-ALL"));
        // A row of each, the forenames linked to the person's page.
        for (const int generation : {1, kGenerations / 2, kGenerations}) {
            const QString cell = QStringLiteral("REC_bid_I%1_'>Person%1<").arg(generation);
            QVERIFY2(summary.contains(cell), qPrintable(cell));
        }
        QVERIFY(summary.count(QStringLiteral("REC_bid_I")) >= kGenerations);
    }

    // Ancestors and descendants reports of both ends. The stored count of
    // 200000 generations reads as 99: an ancestors report over the whole
    // line would number its deepest person with some 30,000 digits.
    void reportsShow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("generation");
        QTest::addColumn<int>("listed");
        QTest::newRow("ancestors of the deepest") << int(CReport::Ancestors) << kGenerations << 99;
        QTest::newRow("ancestors and children of the deepest")
            << int(CReport::AncestorsWithChildren) << kGenerations << 99;
        QTest::newRow("descendants of the deepest") << int(CReport::Descendants) << kGenerations << 1;
        QTest::newRow("ancestors of the shallowest") << int(CReport::Ancestors) << 1 << 1;
        QTest::newRow("descendants of the shallowest") << int(CReport::Descendants) << 1 << 99;
    }
    void reportsShow()
    {
        QFETCH(int, type);
        QFETCH(int, generation);
        QFETCH(int, listed);
        CReport report = storedReport(m_folder.path(), QStringLiteral("type=%1\nid=%2\nngens=200000\ntitle=Deep\n")
                                                           .arg(type)
                                                           .arg(personId(generation))
                                                           .toLatin1());
        QCOMPARE(report.generations, 99);
        m_document->SetReports({report});
        const QString page = Page(QStringLiteral("/REPORT_breport_0_"));
        QVERIFY(page.contains(personName(generation)));
        const int last = type == CReport::Descendants ? generation + listed - 1 : generation - listed + 1;
        QVERIFY2(page.contains(personName(last)), qPrintable(personName(last)));
        if (listed > 1) {
            QVERIFY(page.contains(QStringLiteral("Generation %1").arg(listed)));
            QVERIFY(!page.contains(QStringLiteral("Generation %1").arg(listed + 1)));
        }
    }

    // Tagging, the record-tab choices of a line and the export's marks walk
    // the whole line, however many generations they are asked for.
    void walksReachTheFarEnd()
    {
        const int all = std::numeric_limits<int>::max();
        m_document->UntagAll();
        QCOMPARE(Person(1)->TagDescendants(all, false, true), kGenerations - 1);
        QVERIFY(Person(kGenerations)->IsTagged());
        QVERIFY(!Person(1)->IsTagged());
        // All but the shallowest are tagged already.
        QCOMPARE(Person(kGenerations)->TagAncestors(all, false, true), 1);
        QCOMPARE(m_document->TaggedRecordIds().size(), kGenerations);
        m_document->UntagAll();

        // Every ancestor with the family and the child in it: every record.
        CRecordTabsSettings first;
        first.flags = 1;
        QCOMPARE(Person(kGenerations)->SetAncestorRecordTabs(all, true, first), kGenerations + kGenerations - 1);
        QVERIFY(Person(1)->recordTabs == first);
        // Every family and every descendant.
        CRecordTabsSettings second;
        second.flags = 2;
        QCOMPARE(Person(1)->SetDescendantRecordTabs(all, false, second), 2 * (kGenerations - 1));
        QVERIFY(Person(kGenerations)->recordTabs == second);
        QVERIFY(Person(1)->recordTabs == first);

        Person(1)->MarkDescendants();
        QVERIFY(Person(kGenerations)->privatize);
        QVERIFY(!Person(1)->privatize);
    }
};

RM_TEST(TestDeepLine);
#include "tst_deepline.moc"
