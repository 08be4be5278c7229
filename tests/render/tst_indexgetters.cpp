// The document's eight indexes as the main-menu items ask for them: which
// ids give one, the cache slot each fills, the caption of the entries
// without a surname, the style a name gives, and rebuilding after a reset.
#include "model/gedindexpage.h"
#include "tests/render/indexpagesupport.h"
#include "tests/support/settingsedit.h"

namespace {
// The index of an id, whichever kind it is; null for none.
CGedIndex *indexOf(CGedDocument &document, const CMainMenuItem &item)
{
    // DateIndex is asked first because it gives null for an id that names no date index; the same
    // item then goes to StringIndex. An id that names neither kind ends as null, so callers check
    // the result before using it.
    if (CGedDateIndex *index = document.DateIndex(item))
        return index;
    return document.StringIndex(item);
}

// Which of the document's slots hold an index, as a text.
QString filledSlots(const CGedDocument &document)
{
    QStringList filled;
    // The cache slots are read directly, not through the getters, since asking a getter would
    // build the index and fill the slot being tested. The order of this table is the order of the
    // names in the result.
    const QPair<const char *, bool> all[] = {
        {"birth", bool(document.birthDateIndex)},       {"death", bool(document.deathDateIndex)},
        {"marriage", bool(document.marriageDateIndex)}, {"alldates", bool(document.allDatesIndex)},
        {"name", bool(document.nameIndex)},             {"birthplace", bool(document.birthPlaceIndex)},
        {"marriageplace", bool(document.marriagePlaceIndex)}, {"allplaces", bool(document.allPlacesIndex)}};
    for (const auto &slot : all)
        if (slot.second)
            filled << QLatin1String(slot.first);
    return filled.join(QLatin1Char(','));
}

// The keys are sorted, so a test compares what an index holds and not the order in which its
// buckets were built. A bucket without a key gives the text of its date instead, as in "1838" for
// a marriage year.
QStringList keysOf(const CGedIndex *index)
{
    QStringList keys;
    for (const CGedIndexBucket *bucket : index->buckets)
        keys << (bucket->key.isEmpty() ? bucket->date.ToText(1) : bucket->key);
    keys.sort();
    return keys;
}
} // namespace

// Most tests load a document of their own, row by row, because a getter leaves its index behind in
// the document. A shared document would carry filled slots from one row into the next and upset
// the checks of what was built.
class TestIndexGetters : public QObject
{
    Q_OBJECT

private slots:
    // An empty kind means that both getters must give null, and an empty slot that nothing may
    // have been cached. The slot text is compared with the whole result of filledSlots, so a
    // second index built by the way fails the row too.
    void pageIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("kind"); // "date", "string" or none
        QTest::addColumn<QString>("slot");
        QTest::newRow("births") << "DATE-BIRTH" << "date" << "birth";
        QTest::newRow("deaths") << "DATE-DEATH" << "date" << "death";
        QTest::newRow("marriages") << "DATE-MARRIAGE" << "date" << "marriage";
        QTest::newRow("all dates") << "DATE-ALL" << "date" << "alldates";
        QTest::newRow("names") << "STRING-NAME" << "string" << "name";
        QTest::newRow("birth places") << "STRING-BIRTHPLACE" << "string" << "birthplace";
        QTest::newRow("marriage places") << "STRING-MARRIAGEPLACE" << "string" << "marriageplace";
        QTest::newRow("all places") << "STRING-ALLPLACES" << "string" << "allplaces";
        // The rows from here on are near misses: an id must match in full and in letter case.
        // "STRING-NAMES" is one letter too long and "date-birth" differs in case alone, yet
        // neither gives an index.
        QTest::newRow("unknown date id") << "DATE-BURIAL" << "" << "";
        QTest::newRow("unknown string id") << "STRING-NAMES" << "" << "";
        QTest::newRow("letter case") << "date-birth" << "" << "";
        QTest::newRow("summary") << "INDISUMMARY-ALL" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }
    void pageIds()
    {
        QFETCH(QString, id);
        QFETCH(QString, kind);
        QFETCH(QString, slot);
        auto document = RmTest::LoadDataFile(QStringLiteral("family4gen.ged"));
        QVERIFY(document);
        const CMainMenuItem item = RmTest::IndexItem(id, QString());
        // Both getters get the same item on purpose. For "DATE-BIRTH" the date getter builds its
        // index and the string getter has to give null without filling a slot, which leaves just
        // "birth".
        CGedDateIndex *date = document->DateIndex(item);
        CGedStringIndex *text = document->StringIndex(item);
        QCOMPARE(bool(date), kind == QLatin1String("date"));
        QCOMPARE(bool(text), kind == QLatin1String("string"));
        // Nothing is built for an id that names no index.
        QCOMPARE(filledSlots(*document), slot);
        // The cast gives both branches of the conditional the common base type; two pointers to
        // different derived classes would not compile there. With neither index the pointer is
        // null and the checks inside are skipped.
        if (CGedIndex *index = date ? static_cast<CGedIndex *>(date) : text) {
            QCOMPARE(index->pageId, id);
            QVERIFY(index->total > 0);
        }
    }

    void oneSlotPerId()
    {
        auto document = RmTest::LoadDataFile(QStringLiteral("family4gen.ged"));
        QVERIFY(document);
        // Two items with one id but different styles and titles show which of them shaped the
        // index: 8 and "Deaths" if the first did, 30 and "Died" if the second did.
        CMainMenuItem first = RmTest::IndexItem(QStringLiteral("DATE-DEATH"), RmTest::StyleName(8), QStringLiteral("Deaths"));
        CMainMenuItem second = RmTest::IndexItem(QStringLiteral("DATE-DEATH"), RmTest::StyleName(30), QStringLiteral("Died"));
        CGedDateIndex *index = document->DateIndex(first);
        QVERIFY(index);
        QCOMPARE(document->deathDateIndex.get(), index);
        // The second item shares the object built for the first.
        QCOMPARE(document->DateIndex(second), index);
        // Asking with the second item has not altered the index: title and style are still those
        // of the item that caused it to be built.
        QCOMPARE(index->title, QStringLiteral("Deaths"));
        QCOMPARE(index->styleNumber, 8);
        QCOMPARE(index->page->title, QStringLiteral("Deaths"));
        // An item whose id changes uses the slot of its new id.
        second.id = QStringLiteral("DATE-BIRTH");
        CGedDateIndex *births = document->DateIndex(second);
        QVERIFY(births && births != index);
        QCOMPARE(document->birthDateIndex.get(), births);
        QCOMPARE(births->title, QStringLiteral("Died"));
        QCOMPARE(births->styleNumber, 30);
        // Births were built after deaths but come first here, because filledSlots goes by its own
        // table. Both slots are filled, so the change of id did not drop the older index.
        QCOMPARE(filledSlots(*document), QStringLiteral("birth,death"));
    }

    void captions_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("caption");
        // Only the name index has a caption for entries without a value; the place and date rows
        // expect an empty one. The caption is made from the surname word of the settings, as the
        // reset test below shows by changing that word.
        QTest::newRow("names") << "STRING-NAME" << "No Surname";
        QTest::newRow("birth places") << "STRING-BIRTHPLACE" << "";
        QTest::newRow("marriage places") << "STRING-MARRIAGEPLACE" << "";
        QTest::newRow("all places") << "STRING-ALLPLACES" << "";
        QTest::newRow("births") << "DATE-BIRTH" << "";
    }
    void captions()
    {
        QFETCH(QString, id);
        QFETCH(QString, caption);
        auto document = RmTest::LoadDataFile(QStringLiteral("names_places.ged"));
        QVERIFY(document);
        CGedIndex *index = indexOf(*document, RmTest::IndexItem(id, QString()));
        QVERIFY(index);
        QCOMPARE(index->caption, caption);
    }

    void resetRebuildsWithCurrentSettings()
    {
        auto document = RmTest::LoadDataFile(QStringLiteral("names_places.ged"));
        QVERIFY(document);
        CMainMenuItem item = RmTest::IndexItem(QStringLiteral("STRING-NAME"), RmTest::StyleName(4), QStringLiteral("Names"));
        // This pointer is owned by the document and is good only until the settings are edited
        // further down. After that it must not be dereferenced, and the test goes on with the
        // newly built index.
        CGedStringIndex *before = document->StringIndex(item);
        QVERIFY(before);
        QCOMPARE(before->caption, QStringLiteral("No Surname"));
        QVERIFY(RmTest::RenderIndex(*document, item, QStringLiteral("s0")).contains(QStringLiteral("No Surname")));

        // The index once built is kept for a changed style and title; a new
        // settings snapshot (here a changed surname word) drops it, and the
        // index built again shows all three.
        item.indexOptions.styleName = RmTest::StyleName(7);
        item.title = QStringLiteral("Family names");
        QCOMPARE(document->StringIndex(item), before);
        QCOMPARE(before->caption, QStringLiteral("No Surname"));
        // The new word holds "&" and "%2" on purpose. The ampersand has to be escaped in the page
        // and come back whole when the markup is read, and "%2" has to survive as plain text and
        // not be taken for a place marker.
        RmTest::EditSettings(*document)->miscStyles.surnameSingular = QStringLiteral("Family & Name %2");
        QVERIFY(!document->nameIndex);
        CGedStringIndex *after = document->StringIndex(item);
        QVERIFY(after);
        QCOMPARE(after->caption, QStringLiteral("No Family & Name %2"));
        QCOMPARE(after->styleNumber, 7);
        const QString page = RmTest::RenderIndex(*document, item, QStringLiteral("s0"));
        const auto root = RmTest::ParseMarkup(page);
        QVERIFY(root);
        QCOMPARE(RmTest::HeadingText(*root), QStringLiteral("Family names · No Family & Name %2"));
    }

    // A name that fits no style of the index's own kind falls back to 6 for a string index and to
    // 40 for a date index. Matching minds letter case: "datesinglelevel" gives 40, while
    // "DATESINGLELEVEL" gives 8.
    void styleNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("styleName");
        QTest::addColumn<int>("number");
        QTest::newRow("string style") << "STRING-ALLPLACES" << "STRINGTRIPLELEVEL" << 7;
        QTest::newRow("first string style") << "STRING-NAME" << "STRINGSINGLELEVEL" << 0;
        QTest::newRow("unknown string style") << "STRING-NAME" << "STRINGQUADLEVEL" << 6;
        QTest::newRow("empty string style") << "STRING-NAME" << "" << 6;
        QTest::newRow("date style for a string index") << "STRING-NAME" << "DATESINGLELEVEL" << 6;
        QTest::newRow("date style") << "DATE-ALL" << "DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADEANDYEAR" << 41;
        QTest::newRow("first date style") << "DATE-BIRTH" << "DATESINGLELEVEL" << 8;
        QTest::newRow("unknown date style") << "DATE-BIRTH" << "datesinglelevel" << 40;
        QTest::newRow("string style for a date index") << "DATE-BIRTH" << "STRINGSINGLELEVEL" << 40;
    }
    void styleNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, styleName);
        QFETCH(int, number);
        auto document = RmTest::LoadDataFile(QStringLiteral("dates.ged"));
        QVERIFY(document);
        CGedIndex *index = indexOf(*document, RmTest::IndexItem(id, styleName));
        QVERIFY(index);
        // The number is checked on the index and again on its page model, which hold it
        // separately. The page pointer has a different type in each index class, so the id prefix
        // decides which cast is valid.
        QCOMPARE(index->styleNumber, number);
        // The page model keeps the name as given.
        const CGedIndexPage *page = index->pageId.startsWith(QLatin1String("DATE-"))
                                        ? static_cast<const CGedIndexPage *>(static_cast<CGedDateIndex *>(index)->page)
                                        : static_cast<CGedStringIndex *>(index)->page;
        QCOMPARE(page->styleNumber, number);
        QCOMPARE(page->styleName, styleName);
    }

    // The total counts entries, not keys. The three marriage places have 4, 3 and 3 levels, which
    // makes 10, and two partners each give 20. There are only nine keys because "England" is
    // shared by two of the places. Three marriage dates with two partners each give 6.
    void whatEachIndexHolds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("total");
        // Each partner of a family under every level of its place.
        QTest::newRow("marriage places: families only")
            << "STRING-MARRIAGEPLACE"
            << QStringList{"<Old> Town & \"Quay\", O'Hara's Hill, Cork, Ireland", "Cork, Ireland", "England",
                           "Ireland", "Kent, England", "Leeds, Yorkshire, England", "O'Hara's Hill, Cork, Ireland",
                           "Yorkshire, England", "[unknown], Kent, England"}
            << 20;
        QTest::newRow("marriage dates") << "DATE-MARRIAGE" << QStringList{"1838", "1870", "1885"} << 6;
    }
    void whatEachIndexHolds()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, keys);
        QFETCH(int, total);
        auto document = RmTest::LoadDataFile(QStringLiteral("names_places.ged"));
        QVERIFY(document);
        // This has to come before the index is asked for: the keys are made from the place names
        // as the settings convert them, and a later edit would drop an index already built.
        RmTest::EditSettings(*document)->miscStyles.placeNameCaseConversion = 0; // places as written
        const CGedIndex *index = indexOf(*document, RmTest::IndexItem(id, QString()));
        QVERIFY(index);
        QCOMPARE(keysOf(index), keys);
        QCOMPARE(index->total, total);
    }

    void targetsLinkToTheirRecords()
    {
        auto document = RmTest::LoadDataFile(QStringLiteral("family4gen.ged"));
        QVERIFY(document);
        const CMainMenuItem item = RmTest::IndexItem(QStringLiteral("DATE-MARRIAGE"), RmTest::StyleName(8));
        const auto root = RmTest::ParseMarkup(RmTest::RenderIndex(*document, item));
        QVERIFY(root);
        // The first marriage: each partner's entry names the partner and the family.
        const QList<RmTest::CMarkupNode *> targets = root->FindByClass(QStringLiteral("c-ic-mti"));
        QVERIFY(targets.size() >= 2);
        QStringList ids;
        // The links are gathered in reading order, so the comparison below fixes their order too:
        // the person the entry is for, then the spouse, then the family record.
        for (const RmTest::CMarkupNode *link : targets.first()->FindByTag(QStringLiteral("a"))) {
            const RmTest::CPageLink address = RmTest::LinkOf(link);
            QCOMPARE(address.pageId, QStringLiteral("REC"));
            ids << address.Param(QStringLiteral("id"));
        }
        QCOMPARE(ids, (QStringList{"I1", "I2", "F1"}));
        QVERIFY2(targets.first()->Text().startsWith(QStringLiteral("CARTER, William, 1801-1870, spouse")),
                 qPrintable(targets.first()->Text()));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code that Qt's moc generates for it
// has to be included after the class, as the next line does.
RM_TEST(TestIndexGetters);
#include "tst_indexgetters.moc"
