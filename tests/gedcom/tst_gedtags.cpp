/*
 * Checks which nodes of a parsed tree are marked as non-standard, and that the string pools hand
 * out one shared string for equal text. The marking tests flatten the tree into a list of tags,
 * one after loading a whole file and one after feeding single lines and marking explicitly. The
 * pool tests compare shared storage rather than just text, since equal strings could still be
 * separate copies.
 */
#include "tests/support/testsupport.h"

#include "gedcom/gednode.h"
#include "gedcom/gedstringpool.h"
#include "gedcom/gedtags.h"
#include "model/geddocument.h"

namespace {
// "TAG*" for a non-standard node, "TAG" otherwise, depth first.
void collectMarks(const CGedNode *node, QStringList &out)
{
    // Starts at the children, so the node passed in is not listed itself.
    for (const CGedNode *child : node->Children()) {
        out << child->Tag() + (child->IsNonStandard() ? QStringLiteral("*") : QString());
        collectMarks(child, out);
    }
}
} // namespace

class TestGedTags : public QObject
{
    Q_OBJECT
private slots:
    // The torture-test file uses every GEDCOM 5.5 tag but LEGA, and one tag of
    // its own: that line is the only one an export of standard lines drops.
    void tortureFileMarksOnlyItsOwnTag()
    {
        RM_SHARED_FILE(path, QStringLiteral("gedcom/TGC55CLF.ged"));
        CGedDocument document;
        // Load returns an error text; an empty one means success.
        QCOMPARE(document.Load(path, 0, nullptr), QString());
        QStringList marks;
        collectMarks(document.RootNode(), marks);
        // No marking call is made here, so the marks must come from Load itself.
        QCOMPARE(marks.filter(QStringLiteral("*")), QStringList{QStringLiteral("_HME*")});
    }

    void markNonStandardTags_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("marks");
        // A mark passes down: DATE is a standard tag, but below _UID it is marked, while the DATE
        // below BIRT is not.
        QTest::newRow("user tag and its children")
            << QStringList{"0 @I1@ INDI", "1 _UID 1234", "2 DATE 1 JAN 2000", "1 BIRT", "2 DATE 1900"}
            << QStringList{"INDI", "_UID*", "DATE*", "BIRT", "DATE"};
        QTest::newRow("5.5.1 tags")
            << QStringList{"0 @I1@ INDI", "1 EMAIL a@b", "1 PHON 1", "1 BIRT", "2 PLAC X", "3 MAP", "4 LATI N1", "4 LONG E1"}
            << QStringList{"INDI", "EMAIL*", "PHON", "BIRT", "PLAC", "MAP*", "LATI*", "LONG*"};
        // A mark does not pass up: ADR3 is marked while its parent ADDR stays plain.
        QTest::newRow("the other 5.5.1 tags")
            << QStringList{"0 @I1@ INDI", "1 NAME a", "2 FONE b", "2 ROMN c", "1 FACT d", "1 RESI", "2 ADDR e",
                           "3 ADR3 f", "2 FAX 2", "2 WWW g"}
            << QStringList{"INDI", "NAME", "FONE*", "ROMN*", "FACT*", "RESI", "ADDR", "ADR3*", "FAX*", "WWW*"};
        QTest::newRow("the 5.5 tag the torture file leaves out") << QStringList{"0 INDI", "1 LEGA x"}
                                                                  << QStringList{"INDI", "LEGA"};
        // The tag is stored in upper case, so "birt" is recognised as BIRT.
        QTest::newRow("lower case standard tag") << QStringList{"0 INDI", "1 birt"} << QStringList{"INDI", "BIRT"};
        // The mark of a user record ends with that record; the TRLR after it is plain again.
        QTest::newRow("user record") << QStringList{"0 _PLAC x", "1 NAME y", "0 TRLR"}
                                     << QStringList{"_PLAC*", "NAME*", "TRLR"};
    }
    void markNonStandardTags()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, marks);
        CGedDocument document;
        document.ResetParseState();
        for (const QString &line : lines)
            document.ParseLine(line);
        CGedNode *root = document.RootNode();
        root->MarkNonStandardTags(false);
        // The pass starts at the root, which must stay unmarked itself.
        QVERIFY(!root->IsNonStandard());
        QStringList found;
        collectMarks(root, found);
        QCOMPARE(found, marks);
    }

    void stringPool()
    {
        // Enough strings to make the table grow several times; each must
        // still come back as the very string stored first.
        CGedStringPool pool;
        // Keeps the strings from the first round, to test later ones for shared storage.
        QVector<QString> first;
        for (int i = 0; i < 3000; ++i) {
            // Reserving halfway rebuilds a filled table; a smaller request
            // changes nothing.
            if (i == 1500) {
                pool.Reserve(20000);
                pool.Reserve(10);
            }
            first.append(pool.Intern(QStringLiteral("value %1").arg(i)));
        }
        for (int i = 0; i < 3000; ++i) {
            const QString again = pool.Intern(QStringLiteral("value %1").arg(i));
            QCOMPARE(again, QStringLiteral("value %1").arg(i));
            QVERIFY(again.isSharedWith(first.at(i)));
        }
        // The second round of 3000 calls must have added no entries.
        QCOMPARE(pool.Count(), 3000);
        QVERIFY(pool.Intern(QStringView()).isNull());
        // A pool folds no case by default, so "Value 1" is a different string from "value 1".
        QVERIFY(pool.Intern(u"Value 1") != first.at(1));

        CGedStringPool upper(true);
        const QString tag = upper.Intern(u"_uid");
        QCOMPARE(tag, QStringLiteral("_UID"));
        QVERIFY(upper.Intern(u"_UId").isSharedWith(tag));
    }

    void tagTable()
    {
        CGedTagTable table;
        // Standard tags come back as the GedTag constants themselves, whatever the case of the
        // input.
        QVERIFY(table.Intern(u"birt").isSharedWith(GedTag::BIRT));
        QVERIFY(table.Intern(u"BIRT").isSharedWith(GedTag::BIRT));
        // Upper-casing has to cover letters outside ASCII too.
        QCOMPARE(table.Intern(u"naïve"), QStringLiteral("NAÏVE"));
        const QString custom = table.Intern(u"_custom");
        table.Clear();
        // The test still holds the old string, so its storage cannot be reused; a new "_CUSTOM"
        // must therefore be a separate one.
        QVERIFY(!table.Intern(u"_CUSTOM").isSharedWith(custom));
        // Clearing drops custom tags, but the standard ones still resolve to their constants.
        QVERIFY(table.Intern(u"Note").isSharedWith(GedTag::NOTE));
    }
};

RM_TEST(TestGedTags);
#include "tst_gedtags.moc"
