// Tagging individuals singly and through ancestor and descendant walks.
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "tests/support/testsupport.h"

#include <QFile>

namespace {
// QVERIFY2 leaves by a bare return when it fails, so this has to be a void function that fills a
// document the caller owns. Warnings are collected but not checked: loading counts as failed only
// if the file cannot be opened or LoadData returns an error text.
void loadFixture(CGedDocument &document, const QString &name)
{
    QFile file(RmTest::dataPath(QStringLiteral("model/") + name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QString warnings;
    const QString error = document.LoadData(file.readAll(), file.fileName(), &warnings);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Wraps the records in a header declaring UTF-8 and a trailer, so a test spells out only the part
// it is about. The last record line must end in a newline too, because the trailer is appended
// directly after it.
void loadText(CGedDocument &document, const QByteArray &records)
{
    const QString error = document.LoadData("0 HEAD\n1 CHAR UTF-8\n" + records + "0 TRLR\n",
                                            QStringLiteral("inline.ged"), nullptr);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}
} // namespace

// The walk tests check two results: how many tags a call changed and which ids are tagged
// afterwards. Each test function loads a document of its own, so no tags carry over from one test
// or data row to the next.
class TestGedTagging : public QObject
{
    Q_OBJECT

private slots:
    void walks_data();
    void walks();
    void singleTags();
    void taggedIdsInTextOrder();
    void onlyIndividualsAreTaggable();
    void loopEndsAfterGenerations();
    void pedigreeCollapse_data();
    void pedigreeCollapse();
    void shallowerMeetingWalksOn();
};

void TestGedTagging::walks_data()
{
    QTest::addColumn<QString>("walk");  // "indi-anc", "indi-desc", "fam-anc", "fam-desc"
    QTest::addColumn<QString>("start"); // an individual or family id
    QTest::addColumn<int>("generations");
    QTest::addColumn<bool>("withRelatives");
    QTest::addColumn<bool>("state");
    QTest::addColumn<QStringList>("tagged");   // tagged before the walk
    // Individuals whose tag changed, not individuals met: a walk over people already in the wanted
    // state gives 0.
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected"); // tagged after the walk

    const QStringList none;
    QTest::newRow("parents") << "indi-anc" << "ME" << 1 << false << true << none << 2
                             << QStringList{"FA", "MO"};
    QTest::newRow("parents again counts nothing")
        << "indi-anc" << "ME" << 1 << false << true << QStringList{"FA", "MO"} << 0 << QStringList{"FA", "MO"};
    // The six are both parents and the others in their families. ME is among them as a child of
    // those parents, although the walk starts there.
    QTest::newRow("parents with their families")
        << "indi-anc" << "ME" << 1 << true << true << none << 6
        << QStringList{"FA", "HS", "ME", "MO", "SI", "ST"};
    QTest::newRow("grandparents") << "indi-anc" << "ME" << 2 << false << true << none << 6
                                  << QStringList{"FA", "M1", "M2", "MO", "P1", "P2"};
    // With zero generations an individual's walk takes no step, so even withRelatives adds no one.
    // A family's descendant walk behaves differently, see its row for zero below.
    QTest::newRow("no generations") << "indi-anc" << "ME" << 0 << true << true << none << 0 << none;
    // Only FA counts: MO had no tag to lose, and ME and P1 lie outside one generation of parents,
    // so they keep theirs.
    QTest::newRow("untag parents") << "indi-anc" << "ME" << 1 << false << false
                                   << QStringList{"FA", "ME", "P1"} << 1 << QStringList{"ME", "P1"};

    QTest::newRow("children") << "indi-desc" << "ME" << 1 << false << true << none << 2
                              << QStringList{"C1", "C2"};
    // C1, C2 and the partner SP, then CS and GC a generation further down, make five. The start
    // itself stays untagged.
    QTest::newRow("children and partners, two generations")
        << "indi-desc" << "ME" << 2 << true << true << none << 5 << QStringList{"C1", "C2", "CS", "GC", "SP"};
    // ME keeps its tag because the start is not its own descendant, and C2 had none, which leaves
    // C1 and GC to count.
    QTest::newRow("untag partly tagged descendants")
        << "indi-desc" << "ME" << 3 << false << false << QStringList{"C1", "GC", "ME"} << 2 << QStringList{"ME"};
    QTest::newRow("grandfather's descendants, several families")
        << "indi-desc" << "FA" << 2 << false << true << none << 5 << QStringList{"C1", "C2", "HS", "ME", "SI"};

    // From a family the partners are already the first generation, so their parents need a limit
    // of two, as the next row shows.
    QTest::newRow("family: partners") << "fam-anc" << "F2" << 1 << false << true << none << 2
                                      << QStringList{"FA", "MO"};
    QTest::newRow("family: partners and their parents")
        << "fam-anc" << "F2" << 2 << false << true << none << 6 << QStringList{"FA", "M1", "M2", "MO", "P1", "P2"};
    // SP is not tagged here although relatives are asked for, unlike in the walk from ME above.
    QTest::newRow("family: children only, no partners at one generation")
        << "fam-desc" << "F4" << 1 << true << true << none << 2 << QStringList{"C1", "C2"};
    // Zero gives the same result as one: the family's own children are tagged either way, and only
    // a limit of two adds CS and GC.
    QTest::newRow("family: children even at no generations")
        << "fam-desc" << "F4" << 0 << true << true << none << 2 << QStringList{"C1", "C2"};
    QTest::newRow("family: children's partners at two generations")
        << "fam-desc" << "F4" << 2 << true << true << none << 4 << QStringList{"C1", "C2", "CS", "GC"};
}

void TestGedTagging::walks()
{
    QFETCH(QString, walk);
    QFETCH(QString, start);
    QFETCH(int, generations);
    QFETCH(bool, withRelatives);
    QFETCH(bool, state);
    QFETCH(QStringList, tagged);
    QFETCH(int, count);
    QFETCH(QStringList, expected);

    CGedDocument document;
    loadFixture(document, QStringLiteral("tagging.ged"));
    for (const QString &id : tagged)
        document.FindRecord(id, 4)->SetTagged(true);

    int changed = -1;
    // The prefix picks the record class and the suffix the direction. static_cast checks nothing
    // at run time, so the start id must name an individual for the "indi" walks and a family for
    // the others; QVERIFY catches only a null pointer.
    if (walk.startsWith(QLatin1String("indi"))) {
        auto *individual = static_cast<CGedIndiRec *>(document.FindRecord(start, 4));
        QVERIFY(individual);
        changed = walk.endsWith(QLatin1String("anc")) ? individual->TagAncestors(generations, withRelatives, state)
                                                      : individual->TagDescendants(generations, withRelatives, state);
    } else {
        auto *family = static_cast<CGedFamRec *>(document.FindRecord(start, 2));
        QVERIFY(family);
        changed = walk.endsWith(QLatin1String("anc")) ? family->TagAncestors(generations, withRelatives, state)
                                                      : family->TagDescendants(generations, withRelatives, state);
    }
    QCOMPARE(changed, count);
    // Lists compare element by element, so a row must give its expected ids in the text order
    // TaggedRecordIds uses, not in the order of the walk.
    QCOMPARE(document.TaggedRecordIds(), expected);
}

void TestGedTagging::singleTags()
{
    CGedDocument document;
    loadFixture(document, QStringLiteral("tagging.ged"));
    CGedRec *me = document.FindRecord(QStringLiteral("ME"), 4);
    QVERIFY(me->IsTaggable());
    QVERIFY(!document.HasTaggedRecords());

    me->SetTagged(false); // untagging an untagged person changes nothing
    QVERIFY(!document.HasTaggedRecords());
    me->SetTagged(true);
    // Tagging twice must leave one entry in tagSet, so a single untagging further down is enough
    // to empty it.
    me->SetTagged(true);
    QVERIFY(me->IsTagged());
    QCOMPARE(document.tagSet.size(), 1);
    QVERIFY(!document.FindRecord(QStringLiteral("SI"), 4)->IsTagged());

    me->SetTagged(false);
    QVERIFY(!me->IsTagged());
    QVERIFY(document.tagSet.isEmpty());

    // Two tags are set so that UntagAll has to clear more than one record.
    document.FindRecord(QStringLiteral("SI"), 4)->SetTagged(true);
    me->SetTagged(true);
    document.UntagAll();
    QVERIFY(!document.HasTaggedRecords());
    QVERIFY(!me->IsTagged());
}

void TestGedTagging::taggedIdsInTextOrder()
{
    CGedDocument document;
    loadText(document, "0 @I1@ INDI\n0 @I2@ INDI\n0 @I10@ INDI\n");
    // Tagged in the reverse of file order, so neither the order of tagging (I10, I2, I1) nor that
    // of the file (I1, I2, I10) can pass for the expected one.
    for (const char *id : {"I10", "I2", "I1"})
        document.FindRecord(QString::fromLatin1(id), 0)->SetTagged(true);
    // Ids compare as text, not by number, which puts I10 before I2. The extra parentheses keep the
    // commas in the braces from splitting the macro's arguments.
    QCOMPARE(document.TaggedRecordIds(), (QStringList{"I1", "I10", "I2"}));
}

void TestGedTagging::onlyIndividualsAreTaggable()
{
    CGedDocument document;
    loadFixture(document, QStringLiteral("tagging.ged"));
    for (const char *id : {"F1", "S1"}) {
        CGedRec *record = document.FindRecord(QString::fromLatin1(id), 0);
        QVERIFY2(record, id);
        QVERIFY(!record->IsTaggable());
        // On a record that is not taggable the call must do nothing, so callers need not test
        // IsTaggable first.
        record->SetTagged(true);
        QVERIFY(!record->IsTagged());
    }
    QVERIFY(!document.HasTaggedRecords());
}

// I1 is the father of his own father. Without the depth guard the number of
// paths grows exponentially with the generations asked for.
void TestGedTagging::loopEndsAfterGenerations()
{
    CGedDocument document;
    loadFixture(document, QStringLiteral("owngrandfather.ged"));
    auto *loop = static_cast<CGedIndiRec *>(document.FindRecord(QStringLiteral("I1"), 4));
    QVERIFY(loop);

    // The calls build on each other's tags. This one tags I2 and I3; the next meets them again and
    // counts only I1 and I4.
    QCOMPARE(loop->TagAncestors(1, false, true), 2);
    QCOMPARE(document.TaggedRecordIds(), (QStringList{"I2", "I3"}));
    // Two generations reach the person himself, through his father.
    QCOMPARE(loop->TagAncestors(2, false, true), 2);
    QCOMPARE(document.TaggedRecordIds(), (QStringList{"I1", "I2", "I3", "I4"}));
    // Clears the four tags set so far, and the descendant walk then sets the same four from the
    // other direction. A limit of 5000 is practical only if the walk does not follow every path
    // round the loop.
    QCOMPARE(loop->TagAncestors(5000, true, false), 4);
    QCOMPARE(loop->TagDescendants(5000, true, true), 4);
    QCOMPARE(document.TaggedRecordIds(), (QStringList{"I1", "I2", "I3", "I4"}));
}

void TestGedTagging::pedigreeCollapse_data()
{
    QTest::addColumn<QString>("walk");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("generations");
    QTest::addColumn<bool>("withRelatives");
    QTest::addColumn<int>("count");

    // Sixty generations of one couple each: two ancestors (descendants) per
    // generation, 2^g paths to them.
    QTest::newRow("ancestors of the last son") << "anc" << "M59" << 100 << false << 118;
    // Ten generations of two people each, far fewer than the number of paths leading to them.
    QTest::newRow("ancestors, limited") << "anc" << "M59" << 10 << false << 20;
    // The 59 couples above M59 give 118; their families add the two of the last generation, M59
    // included.
    QTest::newRow("ancestors with families") << "anc" << "M59" << 100 << true << 120;
    // Fifty-nine later generations of two give 118, and M0's partner makes 119. M0 is not counted.
    QTest::newRow("descendants of the first father") << "desc" << "M0" << 100 << true << 119;
    // Three generations of two, plus M0's partner.
    QTest::newRow("descendants, limited") << "desc" << "M0" << 3 << true << 7;
}

void TestGedTagging::pedigreeCollapse()
{
    QFETCH(QString, walk);
    QFETCH(QString, start);
    QFETCH(int, generations);
    QFETCH(bool, withRelatives);
    QFETCH(int, count);

    CGedDocument document;
    loadFixture(document, QStringLiteral("collapse.ged"));
    auto *individual = static_cast<CGedIndiRec *>(document.FindRecord(start, 4));
    QVERIFY(individual);
    const int changed = walk == QLatin1String("anc") ? individual->TagAncestors(generations, withRelatives, true)
                                                     : individual->TagDescendants(generations, withRelatives, true);
    QCOMPARE(changed, count);
    // Nothing was tagged before, so the number of changes must equal the number of tags.
    QCOMPARE(document.TaggedRecordIds().size(), count);
}

// AN is ME's great-grandfather through his father and his grandfather
// through his mother. The walk meets him first at the greater depth, where
// his parents are out of reach; meeting him again one generation nearer must
// still take in his father AF.
void TestGedTagging::shallowerMeetingWalksOn()
{
    CGedDocument document;
    loadText(document, "0 @ME@ INDI\n1 FAMC @F1@\n0 @F1@ FAM\n1 HUSB @FA@\n1 WIFE @MO@\n1 CHIL @ME@\n"
                       "0 @FA@ INDI\n1 FAMC @F2@\n0 @F2@ FAM\n1 HUSB @GF@\n1 CHIL @FA@\n"
                       "0 @GF@ INDI\n1 FAMC @F3@\n0 @F3@ FAM\n1 HUSB @AN@\n1 CHIL @GF@\n1 CHIL @MO@\n"
                       "0 @MO@ INDI\n1 FAMC @F3@\n"
                       "0 @AN@ INDI\n1 FAMC @F4@\n0 @F4@ FAM\n1 HUSB @AF@\n1 CHIL @AN@\n0 @AF@ INDI\n");
    auto *me = static_cast<CGedIndiRec *>(document.FindRecord(QStringLiteral("ME"), 4));
    QVERIFY(me);
    // Through FA and GF the walk reaches AN at generation 3, the limit. Through MO it reaches AN
    // at generation 2, leaving one step for AF. A walk that skipped everyone already met would
    // return 4 and miss AF; AN still counts once.
    QCOMPARE(me->TagAncestors(3, false, true), 5);
    QCOMPARE(document.TaggedRecordIds(), (QStringList{"AF", "AN", "FA", "GF", "MO"}));
}

RM_TEST(TestGedTagging);
#include "tst_gedtagging.moc"
