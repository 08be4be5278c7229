/*
 * Checks how the system settings and two stores of hidden settings are written to an INI file and
 * read back. Each test function, and each data row, gets a fresh file in one temporary directory
 * and starts with the global records freed. A test either stores one object and loads it into
 * another, or writes raw keys and loads those. A QSettings filled by hand is released before the
 * loading code opens the file.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmnsettingsaccessor.h"
#include "ui/cmnsystemsettings.h"

#include <QTemporaryDir>

using Answers = QMap<int, int>;
using Strings = QMap<QString, QString>;

class TestSystemSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;
    int m_count = 0;

    // Each call makes a new QSettings on the current file, so a check does not read through the
    // object that did the writing.
    std::shared_ptr<QSettings> open() const { return std::make_shared<QSettings>(m_file, QSettings::IniFormat); }
    // True gives an accessor that writes, false one that reads. Keys used through it end up below
    // the group, as in cmnsystemsettings/firsttimerun.
    CCmnSettingsAccessor group(bool store) const
    {
        return CCmnSettingsAccessor(store, open()).Child(QStringLiteral("cmnsystemsettings"));
    }

private slots:
    // The counter yields store1.ini, store2.ini and so on, so keys from an earlier test cannot
    // turn up. Freeing the globals does the same for records in memory; a test that needs them
    // calls the Create functions itself.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("store%1.ini").arg(++m_count));
        CmnFreeSystemSettings();
        CmnFreePreferenceHiddenSettings();
        CmnFreeFileSpecificHiddenSettings();
    }
    void cleanupTestCase()
    {
        CmnFreeSystemSettings();
        CmnFreePreferenceHiddenSettings();
        CmnFreeFileSpecificHiddenSettings();
    }

    void defaultDateFormatFollowsApplication()
    {
        const QString saved = CmnDefaultDateFormat;
        CmnDefaultDateFormat.clear();
        // With the application's default cleared, a new record falls back on one of two formats.
        // The assignment below picks the other one, so the final comparison cannot succeed through
        // the fallback.
        const QString fallback = CCmnSystemSettings().inputDateFormat;
        QVERIFY(fallback == QLatin1String("[mm/[dd/]]yyyy") || fallback == QLatin1String("[[dd/]mm/]yyyy"));
        // Whatever the application chose at start-up wins over the locale.
        CmnDefaultDateFormat = fallback.startsWith(QLatin1String("[mm")) ? QStringLiteral("[[dd/]mm/]yyyy")
                                                                         : QStringLiteral("[mm/[dd/]]yyyy");
        QCOMPARE(CCmnSystemSettings().inputDateFormat, CmnDefaultDateFormat);
        CmnDefaultDateFormat = saved;
    }

    void roundTrip()
    {
        CCmnSystemSettings value;
        value.inputDateFormat = QStringLiteral("[[dd/]mm/]yyyy");
        value.measurementUnits = 2;
        // Set in the order 103, 12, but the map sorts by prompt number, so the stored text starts
        // with 12. Answers are written in decimal: 0x4000 becomes 16384 and 0x400 becomes 1024.
        value.SetDontAskAgainResult(103, 0x400);
        value.SetDontAskAgainResult(12, 0x4000);
        value.firstRun = false;
        value.SetNamedString(CmnUpdateReminderKey(), QStringLiteral("2025/03/01"));
        // The semicolon would split a list of answers, but a named text has a key of its own and
        // must come back whole.
        value.SetNamedString(QStringLiteral("other"), QStringLiteral("a;b=c"));
        value.Serialize(group(true), CCmnSystemSettings());

        CCmnSystemSettings loaded;
        // Differs from the stored format, so a load that changed nothing would be noticed.
        loaded.inputDateFormat = QStringLiteral("[mm/[dd/]]yyyy");
        loaded.SetDontAskAgainResult(55, 1); // replaced, not merged
        loaded.Serialize(group(false), CCmnSystemSettings());
        QCOMPARE(loaded.inputDateFormat, value.inputDateFormat);
        QCOMPARE(loaded.measurementUnits, 2);
        QCOMPARE(loaded.rememberedAnswers, (Answers{{103, 0x400}, {12, 0x4000}}));
        QCOMPARE(loaded.firstRun, false);
        QCOMPARE(loaded.namedStrings, value.namedStrings);
        QCOMPARE(open()->value(QStringLiteral("cmnsystemsettings/dontaskagainresults")).toString(),
                 QStringLiteral("12,16384;103,1024"));
    }

    void storedTextsLoad_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<Answers>("expected");
        QTest::newRow("two answers") << "103,1024;12,16384" << Answers{{103, 1024}, {12, 16384}};
        // Neither piece has a comma, so both are skipped.
        QTest::newRow("no pairs") << "abc;5" << Answers{};
        // The prompt number is kept and the unreadable answer becomes 0.
        QTest::newRow("not a number") << "7,x" << Answers{{7, 0}};
        // Semicolons separate the entries: "1,2,3" has three pieces instead of two and is dropped,
        // the empty entries are ignored, and "4,5" is left as prompt 4 with answer 5.
        QTest::newRow("three pieces, empty parts") << "1,2,3;;4,5;" << Answers{{4, 5}};
        QTest::newRow("empty") << "" << Answers{};
    }
    void storedTextsLoad()
    {
        QFETCH(QString, answers);
        auto s = open();
        s->setValue(QStringLiteral("cmnsystemsettings/dontaskagainresults"), answers);
        s->setValue(QStringLiteral("cmnsystemsettings/inputdateformat"), QString());
        s->setValue(QStringLiteral("cmnsystemsettings/strings"), CmnUpdateReminderKey());
        s->setValue(QStringLiteral("cmnsystemsettings/string_updatereminder"), QStringLiteral("2025/06/30"));
        // Dropping the last reference destroys the QSettings, which writes its pending changes to
        // the file before group() opens it.
        s.reset();

        CCmnSystemSettings defaults;
        defaults.inputDateFormat = QStringLiteral("[mm/[dd/]]yyyy");
        CCmnSystemSettings loaded;
        loaded.SetNamedString(QStringLiteral("kept"), QStringLiteral("k"));
        loaded.Serialize(group(false), defaults);
        QTEST(loaded.rememberedAnswers, "expected");
        // An emptied date format is as good as missing.
        QCOMPARE(loaded.inputDateFormat, defaults.inputDateFormat);
        QCOMPARE(loaded.NamedString(CmnUpdateReminderKey()), QStringLiteral("2025/06/30"));
        QCOMPARE(loaded.NamedString(QStringLiteral("kept")), QStringLiteral("k"));
    }

    void firstRunIsStoredOff()
    {
        CmnCreateSystemSettings();
        QVERIFY(CmnGetSystemSettings().firstRun);
        CmnSerializeSystemSettings(group(false)); // nothing stored yet: still the first run
        QVERIFY(CmnGetSystemSettings().firstRun);
        // Storing also changes the record in memory: firstRun is false from here on, not just in
        // the file.
        CmnSerializeSystemSettings(group(true));
        QVERIFY(!CmnGetSystemSettings().firstRun);

        // Acts out the next program start: a new record begins with firstRun true, and only
        // loading the stored value turns it off.
        CmnFreeSystemSettings();
        CmnCreateSystemSettings();
        QVERIFY(CmnGetSystemSettings().firstRun);
        CmnSerializeSystemSettings(group(false));
        QVERIFY(!CmnGetSystemSettings().firstRun);
    }

    void anyStoreWritesFirstRunOff()
    {
        // A copy stored by the preferences dialog ends the first run as well.
        CCmnSystemSettings copy;
        QVERIFY(copy.firstRun);
        copy.Serialize(group(true), CCmnSystemSettings());
        QVERIFY(!copy.firstRun);
        QCOMPARE(open()->value(QStringLiteral("cmnsystemsettings/firsttimerun")).toBool(), false);
        CCmnSystemSettings loaded;
        loaded.Serialize(group(false), CCmnSystemSettings());
        QVERIFY(!loaded.firstRun);
    }

    // The names column is a comma-separated list, and each name leads to the key string_ plus that
    // name. For "a,b" with only string_a stored, a gets "1" and b an empty text. The "kept" entry
    // is set by the test before loading and appears in each expected result.
    void namedTextsLoad_data()
    {
        QTest::addColumn<QVariant>("names");
        QTest::addColumn<Strings>("stored");
        QTest::addColumn<Strings>("expected");
        QTest::newRow("update reminder")
            << QVariant(CmnUpdateReminderKey()) << Strings{{"string_updatereminder", "2025/06/30"}}
            << Strings{{"updatereminder", "2025/06/30"}, {"kept", "k"}};
        QTest::newRow("two names, one without its key")
            << QVariant("a,b") << Strings{{"string_a", "1"}} << Strings{{"a", "1"}, {"b", ""}, {"kept", "k"}};
        QTest::newRow("empty names: the one name \"\"")
            << QVariant("") << Strings{{"string_", "v"}} << Strings{{"", "v"}, {"kept", "k"}};
        // The invalid variant leaves the names key out of the file. The result is the same as for
        // a stored empty list: one empty name, here with an empty text.
        QTest::newRow("nothing stored") << QVariant() << Strings{} << Strings{{"", ""}, {"kept", "k"}};
        // The part before the comma counts as a name too, so ",x" yields the empty name and x.
        QTest::newRow("empty parts kept") << QVariant(",x") << Strings{{"string_x", "y"}}
                                          << Strings{{"", ""}, {"x", "y"}, {"kept", "k"}};
    }
    void namedTextsLoad()
    {
        QFETCH(QVariant, names);
        QFETCH(Strings, stored);
        auto s = open();
        // Tells a missing key from an empty one: QVariant() is not valid, whereas QVariant("") is
        // and gets written.
        if (names.isValid())
            s->setValue(QStringLiteral("cmnsystemsettings/strings"), names);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            s->setValue(QStringLiteral("cmnsystemsettings/") + it.key(), it.value());
        s.reset();

        CCmnSystemSettings loaded;
        loaded.SetNamedString(QStringLiteral("kept"), QStringLiteral("k")); // loading adds, never empties
        loaded.Serialize(group(false), CCmnSystemSettings());
        QTEST(loaded.namedStrings, "expected");
    }

    void dateFormatSettingText()
    {
        QCOMPARE(CmnDateFormatSettingText(), QStringLiteral("<b>Preferences</b> (on the <b>File</b> menu)"));
    }

    void hiddenStoresKeptVerbatim()
    {
        // Without their stores the serializers touch nothing.
        CmnSerializePreferenceHiddenSettings(CCmnSettingsAccessor(true, open()).Child("cmnpreferencehiddensettings"));
        CmnSerializeFileSpecificHiddenSettings(
            CCmnSettingsAccessor(true, open()).Child("cmnfilespecifichiddensettings"));
        // Both calls above were asked to store, yet with the stores freed in init() not even an
        // empty group may appear.
        QVERIFY(open()->allKeys().isEmpty());

        CmnCreatePreferenceHiddenSettings();
        CmnCreateFileSpecificHiddenSettings();
        QVERIFY(CmnPreferenceHiddenSettings()->isEmpty());
        CmnPreferenceHiddenSettings()->insert(QStringLiteral("splitter"), QByteArray(300, 's'));
        // The key is a path with slashes, which QSettings would treat as group separators in a key
        // of its own. It has to come back unchanged, together with the mixed value types below it.
        CmnFileSpecificHiddenSettings()->insert(QStringLiteral("/d/a.ged"),
                                                QHash<QString, QVariant>{{"zoom", 1.5}, {"tab", "notes"}});
        CmnCreatePreferenceHiddenSettings(); // an existing store is kept
        QCOMPARE(CmnPreferenceHiddenSettings()->size(), 1);
        // Copies are taken because the stores themselves are freed before the comparison at the
        // end.
        const auto preferences = *CmnPreferenceHiddenSettings();
        const auto perFile = *CmnFileSpecificHiddenSettings();
        {
            // The braces end the life of root and its QSettings, so the data is written out before
            // the file is opened again for loading.
            const CCmnSettingsAccessor root(true, open());
            CmnSerializePreferenceHiddenSettings(root.Child(QStringLiteral("cmnpreferencehiddensettings")));
            CmnSerializeFileSpecificHiddenSettings(root.Child(QStringLiteral("cmnfilespecifichiddensettings")));
        }
        CmnFreePreferenceHiddenSettings();
        CmnFreeFileSpecificHiddenSettings();
        QVERIFY(!CmnPreferenceHiddenSettings());
        QVERIFY(!CmnFileSpecificHiddenSettings());

        // Starts again with new stores, so what the last comparisons find can only have come from
        // the file.
        CmnCreatePreferenceHiddenSettings();
        CmnCreateFileSpecificHiddenSettings();
        const CCmnSettingsAccessor root(false, open());
        CmnSerializePreferenceHiddenSettings(root.Child(QStringLiteral("cmnpreferencehiddensettings")));
        CmnSerializeFileSpecificHiddenSettings(root.Child(QStringLiteral("cmnfilespecifichiddensettings")));
        QCOMPARE(*CmnPreferenceHiddenSettings(), preferences);
        QCOMPARE(*CmnFileSpecificHiddenSettings(), perFile);
    }
};

RM_TEST(TestSystemSettings);
#include "tst_systemsettings.moc"
