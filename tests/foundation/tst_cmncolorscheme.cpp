// The colour schemes and the record that holds the chosen one.
#include "tests/support/testsupport.h"

#include "foundation/cmncolorscheme.h"
#include "foundation/cmnsettingsaccessor.h"

#include <QTemporaryDir>

class TestColorScheme : public QObject
{
    Q_OBJECT
private slots:
    void idsAndNames()
    {
        // Both lists start with a stale entry, so the comparisons hold only if CmnColorSchemeIds
        // replaces what the caller's lists contained; appending would leave six entries in each.
        QStringList ids{QStringLiteral("stale")};
        QStringList names{QStringLiteral("stale")};
        CmnColorSchemeIds(&ids, &names);
        QCOMPARE(ids, (QStringList{"SEPIA", "DESERT", "SLATE", "HIGHCONTRAST", "GREY"}));
        // The two lists run in parallel, so index 3 pairs HIGHCONTRAST with "High Contrast". A
        // name can't be derived from its id: GREY is shown as "Black & White".
        QCOMPARE(names, (QStringList{"Sepia", "Desert", "Slate", "High Contrast", "Black & White"}));
        QCOMPARE(CmnDefaultColorScheme(), QStringLiteral("SEPIA"));
    }

    void colors_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("colors");
        const QStringList grey{"white", "black", "#888888", "#DDDDDD", "#F0F0F0", "#E8E8E8", "#DDDDDD", "#D0D0D0"};
        QTest::newRow("sepia") << "SEPIA"
                               << QStringList{"white", "#4C2626", "#BA7474", "#E4C6C6",
                                              "#FBF7F7", "#F3E5E5", "#E8CECE", "#DEB8B8"};
        QTest::newRow("desert") << "DESERT"
                                << QStringList{"white", "#4A402E", "#B09E7C", "#D5CCBB",
                                               "#F4F1EC", "#E6DFD2", "#D5CCBB", "#C6BAA2"};
        QTest::newRow("slate") << "SLATE"
                               << QStringList{"white", "#243740", "#4F798D", "#AAC4D0",
                                              "#EBF3F5", "#D0E3E8", "#AAC4D0", "#91B3C3"};
        QTest::newRow("high contrast") << "HIGHCONTRAST"
                                       << QStringList{"white", "black", "#888888", "white",
                                                      "white", "#eeeeee", "yellow", "red"};
        QTest::newRow("grey") << "GREY" << grey;
        // In this row and the next two no id matches, and the grey colours come back, not those of
        // SEPIA, although that is the default id. Matching is case-sensitive, so "sepia" counts as
        // unknown.
        QTest::newRow("empty") << "" << grey;
        QTest::newRow("unknown") << "PURPLE" << grey;
        QTest::newRow("lower case") << "sepia" << grey;
    }
    void colors()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, colors);
        QCOMPARE(CmnColorSchemeColors(id), colors);
    }

    void isScheme_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("scheme");
        for (const char *id : {"SEPIA", "DESERT", "SLATE", "HIGHCONTRAST", "GREY"})
            QTest::newRow(id) << id << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("lower case") << "grey" << false;
        // Ids are compared exactly, with no trimming, and the display name is no substitute for
        // the id.
        QTest::newRow("trailing blank") << "SEPIA " << false;
        QTest::newRow("display name") << "Sepia" << false;
        QTest::newRow("unknown") << "PURPLE" << false;
    }
    void isScheme()
    {
        QFETCH(QString, id);
        QFETCH(bool, scheme);
        QCOMPARE(CmnIsColorScheme(id), scheme);
    }

    // Stored under "id"; a missing key gives the defaults record's id, a
    // stored unknown id comes back as it was.
    void serialize_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("scheme") << "SLATE" << "SLATE";
        QTest::newRow("unknown id kept") << "PURPLE" << "PURPLE";
        QTest::newRow("empty kept") << "" << "";
    }
    void serialize()
    {
        QFETCH(QString, stored);
        QFETCH(QString, loaded);
        // Each row gets its own directory and so an empty ini file; a key stored by an earlier row
        // can't satisfy a later one.
        QTemporaryDir dir;
        auto settings = std::make_shared<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        CCmnColorScheme scheme;
        scheme.id = stored;
        // With true as its first argument the accessor makes Serialize store, with false it makes
        // it load. The group name becomes the key's prefix, which gives "colourscheme/id".
        scheme.Serialize(CCmnSettingsAccessor(true, QStringLiteral("colourscheme"), settings), CCmnColorScheme());
        QCOMPARE(settings->value(QStringLiteral("colourscheme/id")).toString(), stored);
        CCmnColorScheme back;
        // The target starts with an id that no row stores, so a load that left the field alone
        // would fail.
        back.id = QStringLiteral("DESERT");
        back.Serialize(CCmnSettingsAccessor(false, QStringLiteral("colourscheme"), settings), CCmnColorScheme());
        QCOMPARE(back.id, loaded);
    }

    void missingKeyTakesDefaults()
    {
        QTemporaryDir dir;
        auto settings = std::make_shared<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
        CCmnColorScheme defaults;
        // Nothing was written to this file, so the id has to come from the record passed in. GREY
        // differs from CmnDefaultColorScheme(), so falling back to SEPIA instead would show up.
        defaults.id = QStringLiteral("GREY");
        CCmnColorScheme scheme;
        scheme.Serialize(CCmnSettingsAccessor(false, QStringLiteral("colourscheme"), settings), defaults);
        QCOMPARE(scheme.id, QStringLiteral("GREY"));
    }
};

RM_TEST(TestColorScheme);
#include "tst_cmncolorscheme.moc"
