/*
 * Checks the descriptor that holds a program's name, file types, paths and web site, and
 * CmnInitApplication, which installs a copy of it for the whole process. Tests of the setters work
 * on a local descriptor; others install one and read the result back through CmnGetAppDescriptor,
 * QCoreApplication, QSettings and the default date format. That state outlives a test, so cleanup
 * puts the starting descriptor back. The last test relies on the same call to make highlight and
 * date values known to QVariant, then streams them out and in.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmndate.h"
#include "foundation/cmnlocale.h"
#include "foundation/cmnhighlight.h"

#include <QDataStream>
#include <QUrl>

using Pairs = QList<QStringList>; // each: extension(s) ... , description last

class TestAppDescriptor : public QObject
{
    Q_OBJECT

    // The descriptor the process started with, installed again after every
    // test: the tests after these ones in the same process (the file-drop
    // and settings tests) read its file types and identity.
    CCmnAppDescriptor m_started;

private slots:
    void initTestCase() { m_started = CmnGetAppDescriptor(); }
    // Qt Test calls this after each data row as well as after each plain test. The locale override
    // goes first, because CmnInitApplication works out the default date format from the locale in
    // force.
    void cleanup()
    {
        CmnSetSystemLocaleOverride();
        CmnInitApplication(m_started);
    }

    // Extensions are stored in lower case, and filter entries are joined with ;; as Qt's file
    // dialogs expect. HTM and html under one description give one entry, (*.htm *.html), but two
    // extensions.
    void addFileType_data()
    {
        QTest::addColumn<Pairs>("calls");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("extensions");
        QTest::newRow("one") << Pairs{{"ged", "GEDCOM files"}} << "GEDCOM files (*.ged)" << QStringList{"ged"};
        QTest::newRow("two calls") << Pairs{{"ged", "GEDCOM files"}, {"txt", "Text files"}}
                                   << "GEDCOM files (*.ged);;Text files (*.txt)" << QStringList{"ged", "txt"};
        QTest::newRow("upper case") << Pairs{{"GED", "GEDCOM files"}} << "GEDCOM files (*.ged)" << QStringList{"ged"};
        QTest::newRow("list form") << Pairs{{"HTM", "html", "Web pages"}, {"ged", "GEDCOM files"}}
                                   << "Web pages (*.htm *.html);;GEDCOM files (*.ged)"
                                   << QStringList{"htm", "html", "ged"};
        QTest::newRow("no extension") << Pairs{{"Anything"}} << "Anything)" << QStringList{};
    }
    void addFileType()
    {
        QFETCH(Pairs, calls);
        CCmnAppDescriptor d;
        // Copied by value, since takeLast removes the description. What remains picks the
        // overload: one extension goes to the single form, two or none to the list form.
        for (QStringList call : calls) {
            const QString description = call.takeLast();
            if (call.size() == 1)
                d.AddFileType(call.first(), description);
            else
                d.AddFileType(call, description);
        }
        QTEST(d.fileFilter, "filter");
        QTEST(d.fileExtensions, "extensions");
    }

    void productNameAndPaths()
    {
        CCmnAppDescriptor d;
        // The outer spaces and the tab go but the inner space stays, so the name shown is My App.
        // Dropping that space too gives MyApp, used for the icon, and myapp in lower case.
        d.SetProductName(QStringLiteral("  My App \t"));
        QCOMPARE(d.displayName, QStringLiteral("My App"));
        QCOMPARE(d.ProductNameNoSpaces(), QStringLiteral("MyApp"));
        QCOMPARE(d.plainNameLower, QStringLiteral("myapp"));
        QCOMPARE(d.iconPath, QStringLiteral(":/MyApp-96x96.png"));

        d.shortCodeLower = QStringLiteral("rtm");
        QCOMPARE(d.ResourcePrefix(), QStringLiteral(":/rtm/"));
        QCOMPARE(d.ResourcePath(QStringLiteral("inbuiltsample/kestrel.ged")),
                 QStringLiteral(":/rtm/inbuiltsample/kestrel.ged"));
        // The same resources in another spelling: :/ is a path for QFile and the like, qrc:/ an
        // address for code that takes URLs.
        QCOMPARE(d.ResourceUrl(QStringLiteral("greyhatch.png")), QStringLiteral("qrc:/rtm/greyhatch.png"));
    }

    void webSite_data()
    {
        QTest::addColumn<QString>("presetSite"); // empty: not set
        QTest::addColumn<QString>("presetUrl");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("url");
        QTest::newRow("derived") << QString() << QString() << "www.example.org/my-appx"
                                 << "https://www.example.org/my-appx";
        QTest::newRow("url kept") << QString() << "https://mirror.example.net" << "www.example.org/my-appx"
                                  << "https://mirror.example.net";
        QTest::newRow("site set, url stays empty") << "shop.example.org" << QString() << "shop.example.org"
                                                   << QString();
    }
    void webSite()
    {
        QFETCH(QString, presetSite);
        QFETCH(QString, presetUrl);
        CCmnAppDescriptor d;
        d.makerDomain = QStringLiteral("example.org");
        d.SetProductName(QStringLiteral("My-App X"));
        d.webSite = presetSite;
        d.webSiteUrl = presetUrl;
        CmnInitApplication(d);
        QTEST(CmnGetAppDescriptor().webSite, "site");
        QTEST(CmnGetAppDescriptor().webSiteUrl, "url");
    }

    void setWebSite()
    {
        CCmnAppDescriptor d;
        d.SetWebSite(QStringLiteral("www.example.org/app"));
        QCOMPARE(d.webSiteUrl, QStringLiteral("https://www.example.org/app"));
        QCOMPARE(d.DownloadPageUrl(), QStringLiteral("https://www.example.org/app/download.html"));
        // The first call filled an empty address; this one finds it set and changes just the site.
        d.SetWebSite(QStringLiteral("elsewhere.example.org"));
        QCOMPARE(d.webSite, QStringLiteral("elsewhere.example.org"));
        QCOMPARE(d.webSiteUrl, QStringLiteral("https://www.example.org/app"));
    }

    // What counts is whether month or day comes first; the year's place and the separators are
    // ignored, so yyyy-MM-dd gives the month-first pattern with the year last. Brackets mark parts
    // that may be left out: [[dd/]mm/]yyyy stands for yyyy, mm/yyyy and dd/mm/yyyy. With neither
    // letter the day-first pattern is used.
    void dateFormatForShortFormat_data()
    {
        QTest::addColumn<QString>("shortFormat");
        QTest::addColumn<QString>("pattern");
        const QString monthFirst = QStringLiteral("[mm/[dd/]]yyyy");
        const QString dayFirst = QStringLiteral("[[dd/]mm/]yyyy");
        QTest::newRow("M/d/yy") << "M/d/yy" << monthFirst;
        QTest::newRow("dd.MM.yyyy") << "dd.MM.yyyy" << dayFirst;
        QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd" << monthFirst;
        QTest::newRow("lower-case month") << "yy/m/d" << monthFirst;
        QTest::newRow("no letters") << "yyyy" << dayFirst;
        QTest::newRow("empty") << "" << dayFirst;
    }
    void dateFormatForShortFormat()
    {
        QFETCH(QString, shortFormat);
        QTEST(CmnDateFormatForShortFormat(shortFormat), "pattern");
    }

    void initApplication_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "[mm/[dd/]]yyyy";
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "[[dd/]mm/]yyyy";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "[[dd/]mm/]yyyy";
    }
    void initApplication()
    {
        QFETCH(QLocale, locale);
        CmnSetSystemLocaleOverride(&locale);
        CCmnAppDescriptor d;
        d.shortCode = QStringLiteral("Rtm");
        d.shortCodeLower = QStringLiteral("rtm");
        d.SetProductName(QStringLiteral("Rootmere"));
        d.fullVersion = QStringLiteral("1.2.03");
        d.AddFileType(QStringLiteral("ged"), QStringLiteral("GEDCOM files"));
        CmnInitApplication(d);

        QTEST(CmnDefaultDateFormat, "pattern");
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Morvan Software Ltd"));
        // makerDomain is not set above, so this is the value a new descriptor starts with.
        QCOMPARE(QCoreApplication::organizationDomain(), d.makerDomain);
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Rootmere"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.2.03"));
        // The installed copy is the caller's, completed with the https site.
        const CCmnAppDescriptor &g = CmnGetAppDescriptor();
        QCOMPARE(g.fileFilter, d.fileFilter);
        QCOMPARE(g.webSiteUrl, "https://www." + d.makerDomain + "/rootmere");
        // The maker's domain names the settings store and the site the
        // program sends users to: a real host, not an empty or path-like text.
        const QUrl site(g.webSiteUrl);
        QVERIFY(site.isValid());
        QVERIFY(QCoreApplication::organizationDomain().contains(QLatin1Char('.')));
        QCOMPARE(site.host(), "www." + QCoreApplication::organizationDomain());
        // A QSettings made without arguments takes its names from QCoreApplication, so settings
        // opened before CmnInitApplication would go to another store.
        QCOMPARE(QSettings().organizationName(), QStringLiteral("Morvan Software Ltd"));
    }

    void metaTypesTravelInVariant()
    {
        CmnInitApplication(CCmnAppDescriptor());
        // A lookup by name finds a type only once it has been registered, and reading one back
        // inside a QVariant depends on that too.
        QVERIFY(QMetaType::type("CCmnHighlight") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("CCmnDate") != QMetaType::UnknownType);

        // Colours with distinct parts, one half transparent, and both flags on, so that a member
        // lost or swapped on the way shows in the comparison.
        CCmnHighlight h;
        h.textColor = QColor(10, 20, 30);
        h.hatchColor = QColor(200, 100, 0, 128);
        h.hatchStyle = Qt::Dense4Pattern;
        h.italic = true;
        h.underline = true;
        const CCmnDate date = CCmnDate().SetFromYMD(CCmnDate::Hebrew, 3, 7, 5700);
        QByteArray image;
        {
            QDataStream out(&image, QIODevice::WriteOnly);
            out << QVariant::fromValue(h) << QVariant::fromValue(CCmnHighlight()) << QVariant::fromValue(date);
        }
        QDataStream in(image);
        QVariant back, plain, dateBack;
        in >> back >> plain >> dateBack;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(dateBack.value<CCmnDate>(), date);
        QCOMPARE(back.userType(), qMetaTypeId<CCmnHighlight>());
        QCOMPARE(back.value<CCmnHighlight>(), h);
        QCOMPARE(plain.value<CCmnHighlight>(), CCmnHighlight());

        // A truncated image leaves the default value, not a half-read one.
        QByteArray raw;
        {
            QDataStream out(&raw, QIODevice::WriteOnly);
            out << h;
        }
        QDataStream cut(raw.left(raw.size() - 1));
        // Starts as the full value, not a default one: a failed read that left its target
        // untouched would otherwise pass.
        CCmnHighlight partial = h;
        cut >> partial;
        QVERIFY(cut.status() != QDataStream::Ok);
        QCOMPARE(partial, CCmnHighlight());
    }
};

RM_TEST(TestAppDescriptor);
#include "tst_appdescriptor.moc"
