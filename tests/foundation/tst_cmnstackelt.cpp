#include "tests/support/testsupport.h"

#include "foundation/cmnsettingsaccessor.h"
#include "foundation/cmnstackelt.h"

#include <QTemporaryDir>

namespace {

// A small settings record: one text and one number.
struct Note
{
    QString text;
    int number = 0;

    void Serialize(const CCmnSettingsAccessor &accessor, const Note &defaults)
    {
        accessor.SerializeString(QStringLiteral("text"), &text, defaults.text);
        accessor.SerializeInt(QStringLiteral("number"), &number, defaults.number);
    }
};

class NotePanel;
class NoteElt : public CCmnStdStackElt<Note, NotePanel>
{
public:
    NoteElt(const QString &theKey, const QString &text, int number, int theOrderIndex = -1)
        : CCmnStdStackElt(theKey.toUpper(), Note{text, number})
    {
        key = theKey;
        orderIndex = theOrderIndex;
    }
    CCmnStackElt *Clone() const override { return new NoteElt(*this); }
    CCmnPanel *CreatePanel(QBoxLayout *, QWidget *) override { return nullptr; }
};

// Another record kind, to give a namesake of the wrong kind.
struct Flag
{
    bool on = false;
    void Serialize(const CCmnSettingsAccessor &accessor, const Flag &defaults)
    {
        accessor.SerializeBool(QStringLiteral("on"), &on, defaults.on);
    }
};
class FlagElt : public CCmnStdStackElt<Flag, NotePanel>
{
public:
    explicit FlagElt(const QString &theKey) : CCmnStdStackElt(theKey, Flag{true}) { key = theKey; }
    CCmnStackElt *Clone() const override { return new FlagElt(*this); }
    CCmnPanel *CreatePanel(QBoxLayout *, QWidget *) override { return nullptr; }
};

const Note &noteOf(const CCmnStackElt *element)
{
    return static_cast<const NoteElt *>(element)->record;
}

QStringList keysOf(const CCmnStackEltList &list)
{
    QStringList keys;
    for (const CCmnStackElt *element : list.elements)
        keys << element->key;
    return keys;
}

QList<int> indexesOf(const CCmnStackEltList &list)
{
    QList<int> indexes;
    for (const CCmnStackElt *element : list.elements)
        indexes << element->orderIndex;
    return indexes;
}

// Elements "a", "b", "c" with texts "A1", "B1", "C1", appended in that order.
void fillDefaults(CCmnStackEltList *list)
{
    list->Append(new NoteElt("a", "A1", 1));
    list->Append(new NoteElt("b", "B1", 2));
    list->Append(new NoteElt("c", "C1", 3));
}

} // namespace

class TestCmnStackElt : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_count = 0;

    QString newStore() { return m_dir.filePath(QStringLiteral("stack%1.ini").arg(++m_count)); }
    static std::shared_ptr<QSettings> open(const QString &file)
    {
        return std::make_shared<QSettings>(file, QSettings::IniFormat);
    }
    static void serialize(bool store, const QString &file, CCmnStackEltList *list, const CCmnStackEltList &defaults)
    {
        list->Serialize(CCmnSettingsAccessor(store, open(file)).Child(QStringLiteral("stack")), defaults);
    }
    static void writeIni(const QString &file, const QByteArray &text)
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // An element not placed yet takes the list's size; a placed one keeps
    // its index.
    void appendPlacesUnplacedElements_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("expected");
        QTest::newRow("unplaced") << -1 << 3;
        QTest::newRow("placed beyond the end") << 7 << 7;
        QTest::newRow("placed at zero") << 0 << 0;
        QTest::newRow("other negative") << -2 << -2;
    }
    void appendPlacesUnplacedElements()
    {
        QFETCH(int, given);
        QFETCH(int, expected);
        CCmnStackEltList list;
        fillDefaults(&list);
        list.Append(new NoteElt("d", "D", 4, given));
        QCOMPARE(indexesOf(list), (QList<int>{0, 1, 2, expected}));
        QCOMPARE(list.at(3)->key, QStringLiteral("d"));
    }

    // A copy holds clones: changing or dropping it leaves the original as it
    // was. The flag and the current index come along; elements already in
    // the target stay in front.
    void copyFromClonesEveryElement()
    {
        CCmnStackEltList original;
        fillDefaults(&original);
        original.reorderable = true;
        original.currentIndex = 2;

        CCmnStackEltList copy;
        copy.Append(new NoteElt("z", "Z", 9));
        copy.CopyFrom(original);
        QCOMPARE(keysOf(copy), (QStringList{"z", "a", "b", "c"}));
        QCOMPARE(indexesOf(copy), (QList<int>{0, 0, 1, 2}));
        QVERIFY(copy.reorderable);
        QCOMPARE(copy.currentIndex, 2);
        QCOMPARE(copy.at(1)->name, QStringLiteral("A"));
        QVERIFY(copy.at(1) != original.at(0));

        static_cast<NoteElt *>(copy.at(1))->record.text = QStringLiteral("changed");
        copy.DeleteAll();
        QVERIFY(copy.isEmpty());
        QVERIFY(copy.reorderable);
        QCOMPARE(copy.currentIndex, 2);
        QCOMPARE(noteOf(original.at(0)).text, QStringLiteral("A1"));

        CCmnStackEltList assigned;
        assigned = original;
        static_cast<NoteElt *>(assigned.at(2))->record.number = 99;
        QCOMPARE(noteOf(original.at(2)).number, 3);
        QCOMPARE(assigned.currentIndex, 2);
    }

    // Stored "_eltindex" values put the list in their order on a load.
    void loadOrdersByStoredIndex_data()
    {
        QTest::addColumn<QList<int>>("stored"); // for a, b, c
        QTest::addColumn<QStringList>("order");
        QTest::newRow("2 0 1") << QList<int>{2, 0, 1} << QStringList{"b", "c", "a"};
        QTest::newRow("reversed") << QList<int>{2, 1, 0} << QStringList{"c", "b", "a"};
        QTest::newRow("as listed") << QList<int>{0, 1, 2} << QStringList{"a", "b", "c"};
        // Equal indexes keep the order the list had.
        QTest::newRow("ties") << QList<int>{1, 0, 1} << QStringList{"b", "a", "c"};
        QTest::newRow("negative and large") << QList<int>{50, -3, 7} << QStringList{"b", "c", "a"};
    }
    void loadOrdersByStoredIndex()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QStringList, order);
        const QString file = newStore();
        writeIni(file, QStringLiteral("[stack]\na\\_eltindex=%1\nb\\_eltindex=%2\nc\\_eltindex=%3\n"
                                      "b\\text=stored B\n")
                           .arg(stored[0])
                           .arg(stored[1])
                           .arg(stored[2])
                           .toUtf8());
        CCmnStackEltList defaults;
        fillDefaults(&defaults);
        CCmnStackEltList live(defaults);
        serialize(false, file, &live, defaults);
        QCOMPARE(keysOf(live), order);
        const CCmnStackElt *b = live.FindByKey(QStringLiteral("b"));
        QCOMPARE(noteOf(b).text, QStringLiteral("stored B"));
        QCOMPARE(noteOf(b).number, 2);
        QCOMPARE(b->orderIndex, stored[1]);
    }

    // A store writes each element's index and keys and leaves the list's
    // order alone.
    void storeNeverReorders()
    {
        CCmnStackEltList defaults;
        fillDefaults(&defaults);
        CCmnStackEltList live(defaults);
        live.at(0)->orderIndex = 2;
        live.at(1)->orderIndex = 0;
        live.at(2)->orderIndex = 1;
        const QString file = newStore();
        serialize(true, file, &live, defaults);
        QCOMPARE(keysOf(live), (QStringList{"a", "b", "c"}));

        auto settings = open(file);
        QCOMPARE(settings->value("stack/a/_eltindex").toInt(), 2);
        QCOMPARE(settings->value("stack/b/_eltindex").toInt(), 0);
        QCOMPARE(settings->value("stack/c/_eltindex").toInt(), 1);
        QCOMPARE(settings->value("stack/c/text").toString(), QStringLiteral("C1"));
        QCOMPARE(settings->value("stack/c/number").toInt(), 3);

        // Loaded back into the factory order, the stored order returns.
        CCmnStackEltList again(defaults);
        serialize(false, file, &again, defaults);
        QCOMPARE(keysOf(again), (QStringList{"b", "c", "a"}));
    }

    // Without a stored index an element takes its namesake's; a namesake not
    // placed counts back from the end of the defaults.
    void missingIndexTakesTheDefaultElements_data()
    {
        QTest::addColumn<QList<int>>("defaultIndexes"); // of the defaults a, b, c
        QTest::addColumn<QList<int>>("loaded");         // of a, b, c after the load
        QTest::newRow("placed") << QList<int>{0, 1, 2} << QList<int>{0, 1, 2};
        QTest::newRow("placed elsewhere") << QList<int>{5, 3, 4} << QList<int>{5, 3, 4};
        QTest::newRow("none placed") << QList<int>{-1, -1, -1} << QList<int>{-3, -2, -1};
        QTest::newRow("last unplaced") << QList<int>{0, 1, -1} << QList<int>{0, 1, -1};
        QTest::newRow("first unplaced") << QList<int>{-1, 1, 2} << QList<int>{-3, 1, 2};
    }
    void missingIndexTakesTheDefaultElements()
    {
        QFETCH(QList<int>, defaultIndexes);
        QFETCH(QList<int>, loaded);
        CCmnStackEltList defaults;
        fillDefaults(&defaults);
        for (int i = 0; i < 3; ++i)
            defaults.at(i)->orderIndex = defaultIndexes[i];
        CCmnStackEltList live;
        live.Append(new NoteElt("a", "", 0, 40));
        live.Append(new NoteElt("b", "", 0, 41));
        live.Append(new NoteElt("c", "", 0, 42));
        serialize(false, newStore(), &live, defaults);
        QHash<QString, int> byKey;
        for (const CCmnStackElt *element : live.elements)
            byKey.insert(element->key, element->orderIndex);
        QCOMPARE((QList<int>{byKey["a"], byKey["b"], byKey["c"]}), loaded);
        // Missing record keys come from the namesake too.
        QCOMPARE(noteOf(live.FindByKey("c")).text, QStringLiteral("C1"));
    }

    // An element whose key the defaults lack keeps its values on a load and
    // writes nothing on a store; stored groups that no element names are
    // ignored.
    void elementWithoutNamesakeIsLeftAlone()
    {
        CCmnStackEltList defaults;
        fillDefaults(&defaults);
        CCmnStackEltList live(defaults);
        live.Append(new NoteElt("x", "mine", 8, 1));

        const QString file = newStore();
        writeIni(file, "[stack]\nx\\_eltindex=0\nx\\text=stored\ny\\_eltindex=0\ny\\text=ghost\n");
        serialize(false, file, &live, defaults);
        QCOMPARE(live.size(), 4);
        const CCmnStackElt *x = live.FindByKey("x");
        QCOMPARE(noteOf(x).text, QStringLiteral("mine"));
        QCOMPARE(x->orderIndex, 1);
        QVERIFY(!live.FindByKey("y"));

        const QString out = newStore();
        serialize(true, out, &live, defaults);
        auto settings = open(out);
        settings->beginGroup("stack");
        QStringList groups = settings->childGroups();
        groups.sort();
        QCOMPARE(groups, (QStringList{"a", "b", "c"}));
    }

    // A namesake of another record kind gives no defaults: the record's own
    // factory values fill the missing keys.
    void namesakeOfAnotherKindGivesFactoryValues()
    {
        CCmnStackEltList defaults;
        defaults.Append(new FlagElt("a"));
        CCmnStackEltList live;
        live.Append(new NoteElt("a", "before", 5));
        serialize(false, newStore(), &live, defaults);
        QCOMPARE(noteOf(live.at(0)).text, QString());
        QCOMPARE(noteOf(live.at(0)).number, 0);
    }
};

RM_TEST(TestCmnStackElt);
#include "tst_cmnstackelt.moc"
