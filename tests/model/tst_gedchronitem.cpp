// Chronology rows: their kind and origin texts, and copies.
#include "gedcom/gedevent.h"
#include "model/gedchronitem.h"
#include "model/geddocument.h"
#include "model/gedindirec.h"
#include "tests/support/testsupport.h"

#include <memory>

// Checks the two texts a chronology row shows, what kind of entry it is and where it comes from,
// and that copying a row carries over a date already worked out. Rows exist in a family and an
// individual form, and the same structure can read differently in each. texts_data() describes a
// row in plain strings, texts() builds the matching item from them, and the records it refers to
// come from one document loaded before the first test.
class TestGedChronItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void texts_data();
    void texts();
    void copyKeepsComputedDate();

private:
    // Shared by the tests and filled once in initTestCase(). Items keep plain pointers to its
    // records, so it has to outlive them.
    CGedDocument m_document;
};

void TestGedChronItem::initTestCase()
{
    // An empty text means the load succeeded. If it fails, Qt skips the tests that follow, which
    // would otherwise look up records that are not there.
    const QString error = m_document.LoadData("0 HEAD\n1 CHAR UTF-8\n"
                                              "0 @SON@ INDI\n1 SEX M\n"
                                              "0 @DAU@ INDI\n1 SEX f\n"
                                              "0 @UNK@ INDI\n1 SEX U\n"
                                              "0 TRLR\n",
                                              QStringLiteral("chron.ged"), nullptr);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestGedChronItem::texts_data()
{
    QTest::addColumn<QString>("itemClass");  // "indi" or "fam"
    QTest::addColumn<QString>("pointer");    // event, attribute, famevent, lds, individual
    QTest::addColumn<QString>("tag");        // of the structure, or the individual's id
    QTest::addColumn<QString>("relative");   // "", "spouse" or "child"
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("origin");

    QTest::newRow("family: husband's birth")
        << "fam" << "event" << "BIRT" << "spouse" << "John Smith" << "Spouse Event John Smith" << "Birth";
    // A marriage is the family's own, so the kind is plain "Event"; in an individual's chronology
    // a family event is named "Family Event", as the divorce row below shows. The caption follows
    // after a blank, and an empty caption leaves no blank behind.
    QTest::newRow("family: own marriage") << "fam" << "famevent" << "MARR" << "" << "1850" << "Event 1850"
                                          << "Marriage";
    QTest::newRow("family: own sealing") << "fam" << "lds" << "SLGS" << "" << "" << "LDS Spouse Sealing"
                                         << "LDS Spouse Sealing";
    QTest::newRow("family: child's attribute")
        << "fam" << "attribute" << "OCCU" << "child" << "" << "Child Attribute" << "Occupation";
    QTest::newRow("family: child's ordinance")
        << "fam" << "lds" << "BAPL" << "child" << "" << "Child LDS Individual Ordinance" << "LDS Baptism";
    // texts() sets SON as the relative in this row too, yet the origin is "Daughter": that word
    // follows the sex of the individual the item was made from, not of the relative.
    QTest::newRow("family: a child as a whole")
        << "fam" << "individual" << "DAU" << "child" << "Ann" << "Child Ann" << "Daughter";

    QTest::newRow("individual: own event") << "indi" << "event" << "DEAT" << "" << "" << "Event" << "Death";
    QTest::newRow("individual: family event")
        << "indi" << "famevent" << "DIV" << "" << "" << "Family Event" << "Divorce";
    QTest::newRow("individual: own ordinance")
        << "indi" << "lds" << "ENDL" << "" << "x" << "LDS Individual Ordinance x" << "LDS Endowment";
    QTest::newRow("individual: spouse's death")
        << "indi" << "event" << "DEAT" << "spouse" << "" << "Spouse Event" << "Death";
    QTest::newRow("individual: son") << "indi" << "individual" << "SON" << "child" << "Tom" << "Child Tom" << "Son";
    QTest::newRow("individual: child of unknown sex")
        << "indi" << "individual" << "UNK" << "child" << "" << "Child" << "Child";
    // The two fallbacks differ: a tag the program has no name for reads "Unknown", while EVEN has
    // a name of its own.
    QTest::newRow("user-defined tag") << "indi" << "event" << "_MILT" << "" << "" << "Event" << "Unknown";
    QTest::newRow("attribute with the EVEN tag")
        << "indi" << "attribute" << "EVEN" << "" << "" << "Attribute" << "Other Event";
}

void TestGedChronItem::texts()
{
    QFETCH(QString, itemClass);
    QFETCH(QString, pointer);
    QFETCH(QString, tag);
    QFETCH(QString, relative);
    QFETCH(QString, caption);
    QFETCH(QString, kind);
    QFETCH(QString, origin);

    CGedIndiEventDetail event;
    CGedIndiAttribute attribute;
    CGedFamEventDetail familyEvent;
    CGedLdsOrdinance lds;
    // The four structures get the same tag, though the item will point at just one of them. They
    // are declared before the item because it keeps their address and must be gone before they
    // are.
    event.tag = attribute.tag = familyEvent.tag = lds.tag = tag;
    const auto *relativeRecord = static_cast<const CGedIndiRec *>(m_document.FindRecord(QStringLiteral("SON"), 4));

    // The argument is a null pointer that serves only to carry the item class into the template;
    // it is overwritten before it is used. Returning the base class pointer gives both calls below
    // one type, which the conditional expression needs.
    const auto make = [&](auto *item) {
        using Item = std::remove_pointer_t<decltype(item)>;
        if (pointer == QLatin1String("event"))
            item = new Item(&event, caption);
        else if (pointer == QLatin1String("attribute"))
            item = new Item(&attribute, caption);
        else if (pointer == QLatin1String("famevent"))
            item = new Item(&familyEvent, caption);
        else if (pointer == QLatin1String("lds"))
            item = new Item(&lds, caption);
        else
            item = new Item(static_cast<const CGedIndiRec *>(m_document.FindRecord(tag, 4)), caption);
        if (!relative.isEmpty()) {
            // The relative's own name never shows up in the expected texts: "John Smith" comes
            // from the caption. What matters is that a relative is set and whether it is marked as
            // spouse.
            item->relative = relativeRecord;
            item->relativeIsSpouse = relative == QLatin1String("spouse");
        }
        return std::unique_ptr<CGedChronItem>(item);
    };
    const std::unique_ptr<CGedChronItem> item = itemClass == QLatin1String("fam")
                                                    ? make(static_cast<CGedFamChronItem *>(nullptr))
                                                    : make(static_cast<CGedIndiChronItem *>(nullptr));
    QCOMPARE(item->KindText(&m_document), kind);
    QCOMPARE(item->OriginText(&m_document), origin);
}

void TestGedChronItem::copyKeepsComputedDate()
{
    CGedIndiEventDetail event;
    event.tag = QStringLiteral("BIRT");
    CGedIndiChronItem item(&event, QStringLiteral("caption"));
    QVERIFY(!item.dateComputed);
    QCOMPARE(item.date.kind, int(CGedDateValue::Empty));
    // Filled in by hand to stand for a date worked out earlier; a copy that started again from the
    // event would come out Empty, as the event has no date.
    item.dateComputed = true;
    item.date.Parse(QStringLiteral("BET 1800 AND 1810"));
    item.relative = static_cast<const CGedIndiRec *>(m_document.FindRecord(QStringLiteral("DAU"), 4));

    CGedIndiChronItem copy(item);
    QVERIFY(copy.dateComputed);
    QCOMPARE(copy.date.kind, int(CGedDateValue::Between));
    QCOMPARE(copy.date.first, item.date.first);
    QCOMPARE(copy.date.second, item.date.second);
    // The copy points at the same event and does not duplicate it, so the event must outlive both
    // items.
    QCOMPARE(copy.event, &event);
    QCOMPARE(copy.relative, item.relative);
    // A relative not marked as spouse reads as "Child". For an event neither text needs the
    // document, so null will do here.
    QCOMPARE(copy.KindText(nullptr), QString("Child Event caption"));

    // The cast picks the constructor for individuals, which a bare nullptr could not do among the
    // overloads. Starting from another kind of item shows that assignment replaces the source
    // pointer too: the origin becomes "Birth".
    CGedIndiChronItem assigned(static_cast<const CGedIndiRec *>(nullptr), QString());
    assigned = item;
    QCOMPARE(assigned.date.second, item.date.second);
    QCOMPARE(assigned.caption, QString("caption"));
    QCOMPARE(assigned.OriginText(nullptr), QString("Birth"));
}

RM_TEST(TestGedChronItem);
#include "tst_gedchronitem.moc"
