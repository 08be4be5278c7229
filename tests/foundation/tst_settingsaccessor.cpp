/*
 * Round-trips values through the settings accessor and compares what lands in the store, raw keys
 * included, with what loads back. A typical test calls pass() to store and again to load; each
 * pass builds its own accessor on a newly opened QSettings, so the store is the link between them.
 * init() gives every test and data row its own INI file in a temporary folder. Tests that write to
 * the application's default store remove their keys themselves. A default application descriptor
 * is installed before the first test and the earlier one put back after the last.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnappdescriptor.h"
#include "foundation/cmndate.h"
#include "foundation/cmnsettingsaccessor.h"
#include "foundation/cmnhighlight.h"

#include <QTemporaryDir>

#include <climits>
#include <functional>

namespace {

// A settings record of every scalar type, serialized the way real records are.
struct Scalars {
    // The members without an initializer start as a null character, an empty text, an invalid
    // colour and an invalid size, so a default-made record is well defined too.
    bool flag = false;
    int number = 0;
    unsigned int unsignedNumber = 0;
    double real = 0;
    QChar character;
    QString text;
    QColor color;
    QSizeF size;

    // One list of calls serves both directions: the accessor decides whether a member is written
    // to its key or filled from it, and d supplies the value for a key that is absent. All keys
    // share the accessor's prefix, so each name must be unique here.
    void Serialize(const CCmnSettingsAccessor &a, const Scalars &d)
    {
        a.SerializeBool(QStringLiteral("flag"), &flag, d.flag);
        a.SerializeInt(QStringLiteral("number"), &number, d.number);
        a.SerializeUInt(QStringLiteral("unsignednumber"), &unsignedNumber, d.unsignedNumber);
        a.SerializeDouble(QStringLiteral("real"), &real, d.real);
        a.SerializeChar(QStringLiteral("character"), &character, d.character);
        a.SerializeString(QStringLiteral("text"), &text, d.text);
        a.SerializeColor(QStringLiteral("color"), &color, d.color);
        a.SerializeSizeF(QStringLiteral("size"), &size, d.size);
    }
    // The double is compared exactly, so its stored text has to keep full precision. A member
    // added to the record must be added here as well, or a failed round trip of it goes unnoticed.
    bool operator==(const Scalars &o) const
    {
        return flag == o.flag && number == o.number && unsignedNumber == o.unsignedNumber && real == o.real
            && character == o.character && text == o.text && color == o.color && size == o.size;
    }
};

using Bytes = CCmnSettingsAccessor::ByteArrayHash;
using Variants = CCmnSettingsAccessor::VariantHash;
using Nested = CCmnSettingsAccessor::HashOfHashes;

} // namespace

// This has to stand at global scope, outside the unnamed namespace, and before the first use of
// Scalars as a test data column or in QFETCH.
Q_DECLARE_METATYPE(Scalars)

class TestSettingsAccessor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the running test's INI file. init() sets it before each test function and each data
    // row.
    QString m_file;
    // Grows for the whole run and is not reset, so a file name is not used twice in the folder.
    int m_count = 0;
    // The descriptor in force before this suite, kept so that cleanupTestCase() can restore it.
    CCmnAppDescriptor m_started;

    // Each call makes a new QSettings on the current file. It writes its pending changes when the
    // last shared pointer to it goes, which for a call such as open()->setValue() is the end of
    // the statement.
    std::shared_ptr<QSettings> open() const
    {
        return std::make_shared<QSettings>(m_file, QSettings::IniFormat);
    }
    // One pass in a direction over a fresh QSettings, written out at the end.
    void pass(bool store, const QString &prefix, const std::function<void(const CCmnSettingsAccessor &)> &body)
    {
        // The accessor lives just for this scope, so its hold on the store ends with the call and
        // a following raw() or pass() starts from the finished result.
        CCmnSettingsAccessor accessor(store, prefix, open());
        body(accessor);
    }
    // Reads past the accessor, by full key, to check the stored form itself. An absent key gives
    // an invalid variant.
    QVariant raw(const QString &key) const { return open()->value(key); }
    // Lists the keys directly in the group, without those of nested groups, sorted so that a test
    // can compare them with a fixed list.
    QStringList rawKeys(const QString &group) const
    {
        auto s = open();
        s->beginGroup(group);
        QStringList keys = s->childKeys();
        keys.sort();
        return keys;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The descriptor has to be fetched before the next statement replaces it.
        m_started = CmnGetAppDescriptor();
        CmnInitApplication(CCmnAppDescriptor()); // meta types for the variant hashes
    }
    // The tests after these ones in the same process read the program's
    // file types and identity.
    void cleanupTestCase() { CmnInitApplication(m_started); }
    void init()
    {
        // A fresh file per test, so no test sees another's keys.
        m_file = m_dir.filePath(QStringLiteral("store%1.ini").arg(++m_count));
    }

    void scalarsRoundTrip_data()
    {
        QTest::addColumn<Scalars>("value");
        Scalars a;
        a.flag = true;
        a.number = -42;
        a.unsignedNumber = 7;
        a.real = 0.15;
        // A semicolon begins a comment in an INI file, so it survives only if the value is quoted
        // or escaped.
        a.character = QLatin1Char(';');
        a.text = QStringLiteral("plain");
        a.color = QColor(255, 0, 0);
        a.size = QSizeF(25, 3);
        QTest::newRow("ordinary") << a;
        Scalars b;
        b.flag = false;
        // The integer limits catch a conversion through a narrower or differently signed type:
        // UINT_MAX, for one, does not fit in an int.
        b.number = INT_MIN;
        b.unsignedNumber = UINT_MAX;
        b.real = -1.0e300;
        b.character = QChar(0x00e9);
        // In an INI value a leading @ marks an encoded type, a comma separates list items and a
        // quote delimits text. The newline and the non-ASCII characters need escaping or encoding
        // too.
        b.text = QStringLiteral("@at, comma = \"quoted\"\n\x00e9\x4e2d/x");
        b.color = QColor(1, 2, 3);
        b.size = QSizeF(0.1, -2.5);
        QTest::newRow("extremes") << b;
    }
    void scalarsRoundTrip()
    {
        QFETCH(Scalars, value);
        // In both rows every default differs from the stored value, the flag by negation and the
        // members not set here by staying zero or null. A load that wrongly falls back to a
        // default therefore fails the comparison.
        Scalars defaults;
        defaults.flag = !value.flag;
        defaults.number = 99;
        defaults.text = QStringLiteral("default");
        defaults.color = Qt::green;
        defaults.size = QSizeF(1, 1);

        pass(true, QStringLiteral("g/sub"), [&](const CCmnSettingsAccessor &a) { value.Serialize(a, defaults); });
        // Starting from the defaults means that a member the load leaves untouched also shows up
        // as a difference.
        Scalars loaded = defaults;
        pass(false, QStringLiteral("g/sub"), [&](const CCmnSettingsAccessor &a) { loaded.Serialize(a, defaults); });
        QCOMPARE(loaded, value);

        // Another group holds nothing: every member takes its default.
        Scalars fresh = value;
        // Here the target starts as the stored value, so the comparison passes only if each member
        // is really overwritten with its default.
        pass(false, QStringLiteral("g/other"), [&](const CCmnSettingsAccessor &a) { fresh.Serialize(a, defaults); });
        QCOMPARE(fresh, defaults);
    }

    void dateRoundTrip_data()
    {
        QTest::addColumn<CCmnDate>("date");
        QTest::addColumn<QString>("text");
        QTest::addColumn<CCmnDate>("expected");
        // A zero day stands for the whole month, and a zero day and month for the whole year: (0,
        // 3, 1900) is March 1900 and (0, 0, 1890) is the year 1890.
        auto gregorian = [](int d, int m, int y) { return CCmnDate().SetFromYMD(CCmnDate::Gregorian, d, m, y); };
        auto run = [](int first, int last) {
            // Builds a date that covers a run of days. The first word is the first day number; the
            // second holds the last day number, with the calendar in its top four bits.
            return CCmnDate::FromWords(quint32(first), quint32(last) | (quint32(CCmnDate::Gregorian) << 28));
        };
        // Runs lose detail on the way through text. 20 Jan to 10 Feb 1900 is written as "Jan 1900"
        // and loads as all of January, while 1 Jan 1890 to 15 Jun 1900 is written as "1890" and
        // loads as that whole year.
        const int jan20 = CmnGregorianToDayNumber(1900, 1, 20);
        const int feb10 = CmnGregorianToDayNumber(1900, 2, 10);
        QTest::newRow("exact day") << gregorian(15, 1, 1900) << "15 Jan 1900" << gregorian(15, 1, 1900);
        QTest::newRow("whole month") << gregorian(0, 3, 1900) << "Mar 1900" << gregorian(0, 3, 1900);
        // A run is stored as it is shown: by its first day.
        QTest::newRow("short run") << run(jan20, feb10) << "Jan 1900" << gregorian(0, 1, 1900);
        QTest::newRow("long run") << run(CmnGregorianToDayNumber(1890, 1, 1), CmnGregorianToDayNumber(1900, 6, 15))
                                  << "1890" << gregorian(0, 0, 1890);
        // 1 Jan 1700 in the Julian calendar is 11 Jan 1700 in the Gregorian one.
        QTest::newRow("other calendar") << CCmnDate().SetFromYMD(CCmnDate::Julian, 1, 1, 1700) << "11 Jan 1700"
                                        << gregorian(11, 1, 1700);
        // An empty date is a value in its own right: it is stored as empty text and must load as
        // empty, not as the default.
        QTest::newRow("empty") << CCmnDate() << "" << CCmnDate();
    }
    void dateRoundTrip()
    {
        QFETCH(CCmnDate, date);
        // No row uses this date, so finding it after the load would mean that the stored key was
        // missed.
        const CCmnDate defaultDate = CCmnDate().SetFromYMD(CCmnDate::Gregorian, 2, 2, 2002);
        pass(true, QStringLiteral("g"), [&](const CCmnSettingsAccessor &a) {
            // In the "empty" row the date equals the default given here, yet the key still has to
            // be written; were it skipped, the load below would give 2 Feb 2002.
            a.SerializeDate(QStringLiteral("d"), &date, CCmnDate());
        });
        QTEST(raw(QStringLiteral("g/d")).toString(), "text");
        CCmnDate loaded = defaultDate;
        pass(false, QStringLiteral("g"), [&](const CCmnSettingsAccessor &a) {
            a.SerializeDate(QStringLiteral("d"), &loaded, defaultDate);
        });
        QTEST(loaded, "expected");

        // Absent: the default, as its Gregorian text would read back.
        CCmnDate absent;
        pass(false, QStringLiteral("g"), [&](const CCmnSettingsAccessor &a) {
            a.SerializeDate(QStringLiteral("absent"), &absent, date);
        });
        // The default passes through the same text form as a stored date, so in the "short run"
        // row a default of 20 Jan to 10 Feb comes back as the whole of January.
        QTEST(absent, "expected");
    }

    // Checks the keys and text in the file itself. A round trip alone would still pass if storing
    // and loading changed their format together, although existing settings could then no longer
    // be read.
    void storedForms()
    {
        QColor translucent(0x12, 0xab, 0xcd, 128);
        QColor red(Qt::red);
        QColor unset;
        QSizeF interior(25, 3);
        pass(true, QStringLiteral("g"), [&](const CCmnSettingsAccessor &a) {
            a.SerializeColor(QStringLiteral("red"), &red, QColor());
            a.SerializeColor(QStringLiteral("translucent"), &translucent, QColor());
            a.SerializeColor(QStringLiteral("unset"), &unset, Qt::blue);
            a.SerializeSizeF(QStringLiteral("interior"), &interior, QSizeF());
        });
        QCOMPARE(raw(QStringLiteral("g/red")).toString(), QStringLiteral("#ff0000"));
        // The alpha of 128 is not part of the stored text, so a translucent colour loses its
        // transparency in the store.
        QCOMPARE(raw(QStringLiteral("g/translucent")).toString(), QStringLiteral("#12abcd"));
        // A size takes two keys below its own name, one for each dimension.
        QCOMPARE(raw(QStringLiteral("g/interior/width")).toDouble(), 25.0);
        QCOMPARE(raw(QStringLiteral("g/interior/height")).toDouble(), 3.0);

        // An unset colour stays unset rather than coming back black.
        QColor back = Qt::yellow;
        // Yellow as the start and blue as the default are both valid colours, so an invalid result
        // can only have come from the stored entry.
        pass(false, QStringLiteral("g"), [&](const CCmnSettingsAccessor &a) {
            a.SerializeColor(QStringLiteral("unset"), &back, Qt::blue);
        });
        QVERIFY(!back.isValid());
    }

    void colorLoad_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: key absent
        QTest::addColumn<QColor>("defaultColor");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("hex") << QVariant("#ff8000") << QColor(Qt::blue) << QColor(255, 128, 0);
        QTest::newRow("upper-case hex") << QVariant("#FF8000") << QColor(Qt::blue) << QColor(255, 128, 0);
        // The default answers for an absent key alone. Text that names no colour gives an invalid
        // colour, even though a valid default is at hand.
        QTest::newRow("no colour") << QVariant("nonsense") << QColor(Qt::blue) << QColor();
        QTest::newRow("absent") << QVariant() << QColor(Qt::blue) << QColor(Qt::blue);
        QTest::newRow("absent, unset default") << QVariant() << QColor() << QColor();
    }
    void colorLoad()
    {
        QFETCH(QVariant, stored);
        QFETCH(QColor, defaultColor);
        // Setting an invalid variant would still create the key, so the absent rows must skip the
        // call altogether.
        if (stored.isValid())
            open()->setValue(QStringLiteral("c"), stored);
        // No row expects magenta, so a load that leaves its target alone is noticed.
        QColor color = Qt::magenta;
        pass(false, QString(), [&](const CCmnSettingsAccessor &a) {
            a.SerializeColor(QStringLiteral("c"), &color, defaultColor);
        });
        QTEST(color, "expected");
    }

    void stringLoad_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: key absent
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent") << QVariant() << 0 << "dflt";
        // Stored empty text counts as a value and beats the default. With EmptyIsMissing, in the
        // next row, the same entry is treated as absent and gives "dflt".
        QTest::newRow("empty") << QVariant(QString("")) << 0 << "";
        QTest::newRow("empty counts as missing")
            << QVariant(QString("")) << int(CCmnSettingsAccessor::EmptyIsMissing) << "dflt";
        QTest::newRow("set, flag on") << QVariant("x") << int(CCmnSettingsAccessor::EmptyIsMissing) << "x";
    }
    void stringLoad()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, flags);
        if (stored.isValid())
            open()->setValue(QStringLiteral("s"), stored);
        // No row expects this text, so it shows whether the load has assigned anything.
        QString text = QStringLiteral("before");
        pass(false, QString(), [&](const CCmnSettingsAccessor &a) {
            a.SerializeString(QStringLiteral("s"), &text, QStringLiteral("dflt"), flags);
        });
        QTEST(text, "expected");
    }

    void unconvertibleGivesZeroNotDefault()
    {
        // The key exists, so the default of 9 does not apply, and "abc" converts to 0. The start
        // value of 5 tells that result apart from an untouched target.
        open()->setValue(QStringLiteral("n"), QStringLiteral("abc"));
        int number = 5;
        double real = 5;
        pass(false, QString(), [&](const CCmnSettingsAccessor &a) {
            a.SerializeInt(QStringLiteral("n"), &number, 9);
            a.SerializeDouble(QStringLiteral("n"), &real, 9);
        });
        QCOMPARE(number, 0);
        QCOMPARE(real, 0.0);
    }

    void childrenAndKeys()
    {
        const CCmnSettingsAccessor root(false, open());
        // Key() puts a slash after the prefix even when the prefix is empty, hence "/x". Child()
        // adds no such leading slash: two steps down from the root the prefix is "a/b", not
        // "/a/b".
        QCOMPARE(root.Key(QStringLiteral("x")), QStringLiteral("/x"));
        const CCmnSettingsAccessor child = root.Child(QStringLiteral("a")).Child(QStringLiteral("b"));
        QCOMPARE(child.Prefix(), QStringLiteral("a/b"));
        QCOMPARE(child.Key(QStringLiteral("c")), QStringLiteral("a/b/c"));
        QVERIFY(child.IsLoading());
        // Parent and child work on the very same QSettings object, so a write through one is seen
        // by the other without a sync.
        QVERIFY(&child.Settings() == &root.Settings());
        // A child also takes over the direction of its parent.
        QVERIFY(CCmnSettingsAccessor(true, QStringLiteral("p")).Child(QStringLiteral("q")).IsStoring());
    }

    void defaultStoreIsWrittenByLastHolder()
    {
        // This test writes to the default store, not to m_file, so a value left by an interrupted
        // run has to go first.
        QSettings().remove(QStringLiteral("lasting"));
        // Declared outside the block so that the child outlives the root it was made from.
        std::unique_ptr<CCmnSettingsAccessor> child;
        {
            CCmnSettingsAccessor root(true); // the application's own store
            child.reset(new CCmnSettingsAccessor(root.Child(QStringLiteral("lasting"))));
        }
        int value = 31;
        // The root is gone by now, so this write works only if the child itself keeps the store
        // open.
        child->SerializeInt(QStringLiteral("v"), &value, 0);
        // Dropping the last holder completes the write before the store is opened again below.
        child.reset();
        QSettings reread;
        // A QSettings made without arguments takes its identity from the application, so this
        // confirms that both sides mean the same store.
        QCOMPARE(reread.organizationName(), QStringLiteral("Morvan Software Ltd"));
        QCOMPARE(reread.value(QStringLiteral("lasting/v")).toInt(), 31);
        reread.remove(QStringLiteral("lasting"));
    }

    // An array of up to 256 bytes stays one value, and a longer one is cut into parts of 256 with
    // the rest in the last. So 257 gives 256 and 1, 600 gives 256, 256 and 88, and 512 gives two
    // full parts with no empty third.
    void byteArrayParts_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("parts"); // empty: stored plainly
        QTest::newRow("empty") << 0 << QList<int>{};
        QTest::newRow("256") << 256 << QList<int>{};
        QTest::newRow("257") << 257 << QList<int>{256, 1};
        QTest::newRow("512") << 512 << QList<int>{256, 256};
        QTest::newRow("600") << 600 << QList<int>{256, 256, 88};
    }
    void byteArrayParts()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, parts);
        QByteArray bytes;
        // i * 7 alone repeats every 256 bytes as a char, which would make all full parts equal and
        // hide a wrong order. Adding i / 256 shifts each part: byte 0 is 0, but byte 256 is 1.
        for (int i = 0; i < length; ++i)
            bytes.append(char(i * 7 + i / 256)); // every part differs from its neighbours
        // The explicit length is needed because the literal begins with a zero byte, where a plain
        // C string would end.
        Bytes hash{{QStringLiteral("abc"), bytes}, {QStringLiteral("small"), QByteArray("\0\xff", 2)}};
        pass(true, QStringLiteral("g"), [&](const CCmnSettingsAccessor &a) {
            a.SerializeByteArrayHash(QStringLiteral("data"), &hash, Bytes());
        });

        // An array that fits in one value is stored under its own name, without a count key.
        if (parts.isEmpty()) {
            QCOMPARE(rawKeys(QStringLiteral("g/data")), (QStringList{"abc", "small"}));
        } else {
            // The _mpv key holds the number of parts, and the parts are numbered from 1. For 600
            // bytes the count is 3 and abc_mpv_3 holds the last 88.
            QCOMPARE(raw(QStringLiteral("g/data/abc_mpv")).toInt(), parts.size());
            for (int i = 0; i < parts.size(); ++i)
                QCOMPARE(raw(QStringLiteral("g/data/abc_mpv_%1").arg(i + 1)).toByteArray().size(), parts.at(i));
        }
        Bytes loaded;
        pass(false, QStringLiteral("g"), [&](const CCmnSettingsAccessor &a) {
            // The group exists, so nothing of this default may be mixed into the result.
            a.SerializeByteArrayHash(QStringLiteral("data"), &loaded, Bytes{{"dflt", "x"}});
        });
        QCOMPARE(loaded, hash);
    }

    void byteArrayStoreDropsStaleEntries()
    {
        // With 700 bytes "keep" takes three parts, one more than the 300 bytes stored under the
        // same key later.
        Bytes first{{"big", QByteArray(600, 'a')}, {"keep", QByteArray(700, 'k')}, {"plain", "p"}};
        pass(true, QString(), [&](const CCmnSettingsAccessor &a) {
            a.SerializeByteArrayHash(QStringLiteral("data"), &first, Bytes());
        });
        // A part without its count key belongs to no entry, and the next store has to clear it
        // away too.
        open()->setValue(QStringLiteral("data/orphan_mpv_1"), QByteArray("lost"));

        Bytes second{{"keep", QByteArray(300, 'K')}, {"new", "n"}};
        pass(true, QString(), [&](const CCmnSettingsAccessor &a) {
            a.SerializeByteArrayHash(QStringLiteral("data"), &second, Bytes());
        });
        // Storing replaces the whole group: "big", "plain" and the orphan are gone, and so is
        // keep_mpv_3, as 300 bytes need just two parts.
        QCOMPARE(rawKeys(QStringLiteral("data")), (QStringList{"keep_mpv", "keep_mpv_1", "keep_mpv_2", "new"}));
        Bytes loaded{{"unstored", "u"}};
        pass(false, QString(), [&](const CCmnSettingsAccessor &a) {
            a.SerializeByteArrayHash(QStringLiteral("data"), &loaded, Bytes());
        });
        // Loading replaces entries of the same key and keeps the rest.
        QCOMPARE(loaded, (Bytes{{"keep", QByteArray(300, 'K')}, {"new", "n"}, {"unstored", "u"}}));
    }

    // Feeds the loader counts that do not match the parts present. It has to return what can be
    // read, without failing and without an entry for the count keys.
    void byteArrayLoadDamaged()
    {
        auto s = open();
        // The count claims INT_MAX parts where one exists, so the load must neither reserve space
        // nor spend time in proportion to it.
        s->setValue(QStringLiteral("g/data/huge_mpv"), INT_MAX);
        s->setValue(QStringLiteral("g/data/huge_mpv_1"), QByteArray("one"));
        s->setValue(QStringLiteral("g/data/gap_mpv"), 3);
        s->setValue(QStringLiteral("g/data/gap_mpv_1"), QByteArray("A"));
        // Part 2 is missing, and the parts on either side of it are joined, which gives "AC".
        s->setValue(QStringLiteral("g/data/gap_mpv_3"), QByteArray("C"));
        // Releases the store, and so writes the damaged entries, before the load opens it again.
        s.reset();
        Bytes loaded;
        pass(false, QStringLiteral("g"), [&](const CCmnSettingsAccessor &a) {
            a.SerializeByteArrayHash(QStringLiteral("data"), &loaded, Bytes());
        });
        QCOMPARE(loaded, (Bytes{{"huge", "one"}, {"gap", "AC"}}));
    }

    void missingGroupGivesDefault_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::newRow("root") << QString();
        QTest::newRow("nested prefix") << QStringLiteral("outer/inner");
    }
    void missingGroupGivesDefault()
    {
        QFETCH(QString, prefix);
        // A sibling group with a similar name must not count as the group.
        const QString base = prefix.isEmpty() ? QString() : prefix + QLatin1Char('/');
        // This group differs from the wanted one just in the case of its first letter.
        open()->setValue(base + QStringLiteral("Data/x"), 1);
        open()->setValue(base + QStringLiteral("data"), 1); // a key, not a group

        const Variants variantDefault{{"v", 1}};
        const Bytes bytesDefault{{"b", "2"}};
        const Nested nestedDefault{{"n", Variants{{"i", 3}}}};
        // The targets start with an entry that no default has. When the group is missing the
        // default replaces the target as a whole, unlike a load from an existing group, which
        // merges byte-array and variant entries into it.
        Variants variants{{"old", 0}};
        Bytes bytes{{"old", "0"}};
        Nested nested{{"old", Variants()}};
        // All three kinds can share one name here because loading writes nothing to the store.
        pass(false, prefix, [&](const CCmnSettingsAccessor &a) {
            a.SerializeVariantHash(QStringLiteral("data"), &variants, variantDefault);
            a.SerializeByteArrayHash(QStringLiteral("data"), &bytes, bytesDefault);
            a.SerializeHashOfHashes(QStringLiteral("data"), &nested, nestedDefault);
        });
        QCOMPARE(variants, variantDefault);
        QCOMPARE(bytes, bytesDefault);
        QCOMPARE(nested, nestedDefault);
    }

    void variantHash()
    {
        // A type of the program's own inside a variant can be stored only once its meta type is
        // registered, which initTestCase() sees to.
        CCmnHighlight highlight;
        highlight.textColor = QColor(1, 2, 3);
        highlight.bold = true;
        // The text "a, b" and the two-item list stand side by side because INI files separate list
        // items with commas; the two must not be confused.
        Variants first{{"int", 5},
                       {"text", QStringLiteral("a, b")},
                       {"list", QStringList{"x", "y"}},
                       {"bytes", QByteArray("\0\1", 2)},
                       {"real", 0.15},
                       {"highlight", QVariant::fromValue(highlight)},
                       {"stale", true}};
        pass(true, QStringLiteral("p"), [&](const CCmnSettingsAccessor &a) {
            a.SerializeVariantHash(QStringLiteral("data"), &first, Variants());
        });
        // The second store has one key fewer, which shows that storing removes entries no longer
        // in the hash.
        Variants second = first;
        second.remove(QStringLiteral("stale"));
        pass(true, QStringLiteral("p"), [&](const CCmnSettingsAccessor &a) {
            a.SerializeVariantHash(QStringLiteral("data"), &second, Variants());
        });

        // "unstored" has to survive the load and "int" has to change from 0 to 5.
        Variants loaded{{"unstored", 1}, {"int", 0}};
        pass(false, QStringLiteral("p"), [&](const CCmnSettingsAccessor &a) {
            a.SerializeVariantHash(QStringLiteral("data"), &loaded, Variants());
        });
        QVERIFY(!loaded.contains(QStringLiteral("stale")));
        // Six entries were stored and "unstored" adds one, which makes seven; "int" was in the
        // target already and is not counted twice.
        QCOMPARE(loaded.size(), second.size() + 1);
        QCOMPARE(loaded.value(QStringLiteral("unstored")).toInt(), 1);
        // The values are compared after conversion, since an INI file keeps numbers as text and a
        // variant's own type need not survive.
        QCOMPARE(loaded.value(QStringLiteral("int")).toInt(), 5);
        QCOMPARE(loaded.value(QStringLiteral("text")).toString(), QStringLiteral("a, b"));
        QCOMPARE(loaded.value(QStringLiteral("list")).toStringList(), (QStringList{"x", "y"}));
        QCOMPARE(loaded.value(QStringLiteral("bytes")).toByteArray(), QByteArray("\0\1", 2));
        QCOMPARE(loaded.value(QStringLiteral("real")).toDouble(), 0.15);
        QCOMPARE(loaded.value(QStringLiteral("highlight")).value<CCmnHighlight>(), highlight);
    }

    void hashOfHashes()
    {
        // The values alone come to at least 560 characters, so the serialized inner hash is well
        // past the 256 bytes at which byte arrays are split.
        Variants big;
        for (int i = 0; i < 40; ++i)
            big.insert(QStringLiteral("k%1").arg(i), QStringLiteral("value number %1").arg(i));
        // Outer keys are free text: slashes and the multi-part marker are safe.
        Nested value{{QStringLiteral("C:/Data/Royal Family.ged"), big},
                     {QStringLiteral("\x00e9t\x00e9_mpv"), Variants{{"n", 1}}},
                     {QStringLiteral("empty inner"), Variants()}};
        pass(true, QString(), [&](const CCmnSettingsAccessor &a) {
            a.SerializeHashOfHashes(QStringLiteral("data"), &value, Nested());
        });
        // The stored key is the outer key's UTF-8 bytes in hex: an acute e becomes c3a9, t becomes
        // 74 and _mpv becomes 5f6d7076. Hex digits can contain neither a slash nor the marker, so
        // no outer key can be mistaken for a group or a part.
        const QString hexKey = QString::fromLatin1(QStringLiteral("\x00e9t\x00e9_mpv").toUtf8().toHex());
        QCOMPARE(hexKey, QStringLiteral("c3a974c3a95f6d7076"));
        QVERIFY(rawKeys(QStringLiteral("data")).contains(hexKey));

        // Byte-array and variant hashes would keep this entry on loading; here it has to
        // disappear.
        Nested loaded{{"unstored", Variants()}};
        pass(false, QString(), [&](const CCmnSettingsAccessor &a) {
            a.SerializeHashOfHashes(QStringLiteral("data"), &loaded, Nested());
        });
        QCOMPARE(loaded, value); // replaced as a whole

        // A damaged image gives an empty inner hash; the other entries survive.
        open()->setValue(QStringLiteral("data/") + hexKey, QByteArray("\0\0\0\x09garbage", 11));
        // The target still holds the intact inner hash from the load above, so finding it empty
        // afterwards proves that the damaged entry replaced it.
        pass(false, QString(), [&](const CCmnSettingsAccessor &a) {
            a.SerializeHashOfHashes(QStringLiteral("data"), &loaded, Nested());
        });
        QCOMPARE(loaded.value(QStringLiteral("\x00e9t\x00e9_mpv")), Variants());
        QCOMPARE(loaded.value(QStringLiteral("C:/Data/Royal Family.ged")), big);
    }

    void perFileSettingsKey_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QList<int>>("numbers");
        // A path gets the next free number when it is first seen and the same number on later
        // visits.
        QTest::newRow("first seen order") << QStringList{"/d/one.ged", "/d/two.ged", "/d/one.ged"}
                                          << QList<int>{0, 1, 0};
        // These paths would collide if awkward characters were replaced by a common one, so the
        // number must come from the full path.
        QTest::newRow("alike after sanitising") << QStringList{"/d/a b.ged", "/d/a_b.ged", "/d/a-b.ged"}
                                                << QList<int>{0, 1, 2};
        QTest::newRow("case matters") << QStringList{"/d/Smith.ged", "/d/smith.ged"} << QList<int>{0, 1};
        // Paths are cleaned before they are compared: "/d/x/../a.ged" and "/d//./a.ged" both
        // become "/d/a.ged" and share number 0.
        QTest::newRow("one file spelt two ways") << QStringList{"/d/x/../a.ged", "/d//./a.ged", "/d/a.ged"}
                                                 << QList<int>{0, 0, 0};
        // Each path occurs twice, so the second look-up has to find it again after quotes, commas,
        // @, semicolons and equals signs have been through the stored list.
        QTest::newRow("awkward characters") << QStringList{"/d/o'brien, \"x\".ged", "/d/@at;semi=eq.ged",
                                                           "/d/o'brien, \"x\".ged", "/d/@at;semi=eq.ged"}
                                            << QList<int>{0, 1, 0, 1};
    }
    void perFileSettingsKey()
    {
        QFETCH(QStringList, paths);
        QFETCH(QList<int>, numbers);
        // The numbering uses the application's default store, so the lists are cleared before the
        // test, to start at 0, and again after it.
        QSettings().remove(QStringLiteral("filesettingslist"));
        QSettings().remove(QStringLiteral("otherlist"));
        for (int i = 0; i < paths.size(); ++i)
            QCOMPARE(CmnFileSettingsGroup(paths.at(i)), QStringLiteral("filesettings/%1").arg(numbers.at(i)));
        // Another prefix numbers its documents on its own.
        QCOMPARE(CmnPerFileSettingsKey(QStringLiteral("other"), paths.last()), QStringLiteral("other/0"));
        // The list is kept in the store, so the numbers hold in the next run.
        const QStringList list = QSettings().value(QStringLiteral("filesettingslist")).toStringList();
        // Numbers are handed out without gaps, so the list is one longer than the highest: 0, 1, 0
        // leaves two entries.
        QCOMPARE(list.size(), *std::max_element(numbers.begin(), numbers.end()) + 1);
        // A document's number is its index in the list, which holds cleaned paths. Reordering the
        // list or removing an entry would give documents the settings of others.
        QCOMPARE(list.indexOf(QDir::cleanPath(paths.last())), numbers.last());
        QSettings().remove(QStringLiteral("filesettingslist"));
        QSettings().remove(QStringLiteral("otherlist"));
    }
};

RM_TEST(TestSettingsAccessor);
#include "tst_settingsaccessor.moc"
