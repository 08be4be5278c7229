// Addresses typed by hand: a number parameter at the edge of the int range
// ("col", "nav", "report", "galleryitem", "chartnav") is read without
// overflow and clamped or ignored as its page says; the test build's
// undefined-behaviour checks stop the test at the first overflow.
#include "tests/support/testsupport.h"

#include "model/geddocument.h"
#include "tests/support/pagesupport.h"

class TestHandTypedAddresses : public QObject
{
    Q_OBJECT
private slots:
    void edges_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("key");
        const QStringList pages{QStringLiteral("INDISUMMARY-ALL"), QStringLiteral("INDISUMMARY-WITHISSUE"),
                                QStringLiteral("STRING-NAME"),     QStringLiteral("STRING-ALLPLACES"),
                                QStringLiteral("DATE-BIRTH"),      QStringLiteral("DATE-ALL"),
                                QStringLiteral("REPORT"),          QStringLiteral("GALLERYITEM")};
        for (const QString &page : pages) {
            for (const char *key : {"col", "rev", "taggedonly", "nav", "report", "galleryitem"})
                QTest::newRow(qPrintable(page + QLatin1Char(' ') + QLatin1String(key)))
                    << page << QString::fromLatin1(key);
        }
        QTest::newRow("family chart") << "REC_bid_I3_tab_famspouse" << "chartnav";
        QTest::newRow("pedigree") << "REC_bid_I3_tab_pedigree" << "chartnav";
    }
    void edges()
    {
        QFETCH(QString, page);
        QFETCH(QString, key);
        auto document = std::make_unique<CGedDocument>();
        QCOMPARE(document->Load(RmTest::dataPath(QStringLiteral("family4gen.ged")), 0, nullptr), QString());
        const QStringList values{QStringLiteral("2147483647"), QStringLiteral("-2147483648"),
                                 QStringLiteral("2147483648"), QStringLiteral("99999999999999999999"),
                                 QStringLiteral("s2147483647e2147483647"), QStringLiteral("y2147483647"),
                                 QStringLiteral("c-2147483648"), QStringLiteral("s-1")};
        for (const QString &value : values) {
            // Keys are sorted in a page string: "id" and "tab" stand apart.
            QString path = QLatin1Char('/') + page;
            if (page.startsWith(QLatin1String("REC_")))
                path = QStringLiteral("/REC_b%1_%2_id_I3_tab_%3_")
                           .arg(key, value, page.section(QLatin1Char('_'), 4, 4));
            else
                path += QStringLiteral("_b%1_%2_").arg(key, value);
            bool isPage = false;
            const QString html = RmTest::RenderPath(*document, path, &isPage);
            QVERIFY2(isPage, qPrintable(path));
            QVERIFY2(html.contains(QLatin1String("</html>")), qPrintable(path));
        }
    }
};

RM_TEST(TestHandTypedAddresses);
#include "tst_handtypedaddresses.moc"
