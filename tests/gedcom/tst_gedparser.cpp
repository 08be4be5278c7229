/*
 * Feeds lists of GEDCOM lines to the parser and compares the resulting tree, flattened to text by
 * dumpTree, with the expected text. The parse helper reads the tree straight after the last line,
 * without finishing or decoding, so the grammar and continuation rows show what line parsing alone
 * builds. The corpus test goes through the whole chain of parsing, keeping raw values, decoding
 * and marking tags, and checks structural rules instead of exact content. Skipped lines are
 * counted on a CGedLineParser used directly with its own root. In each case parsing has to be
 * started or reset before the first line.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmncodecs.h"
#include "gedcom/gedlineparser.h"
#include "gedcom/gednode.h"
#include "gedcom/gedtags.h"
#include "model/geddocument.h"

#include <QDir>

namespace {
// One text line per node, depth first: level, tag, @xref@ when there is one,
// then each value line quoted with its CONC positions in braces.
void dumpTree(const CGedNode *node, int level, QStringList &out)
{
    // The node passed in is not printed itself, so a call with the root and level 0 shows the
    // records at level 0.
    for (const CGedNode *child : node->Children()) {
        QString line = QString::number(level) + QLatin1Char(' ') + child->Tag();
        if (!child->Xref().isEmpty())
            line += QStringLiteral(" @%1@").arg(child->Xref());
        // All value lines of a node share one text line: a note a continued by b and then joined
        // with c shows as "a" "bc"{1}.
        for (int i = 0; i < child->ValueLineCount(); ++i) {
            line += QStringLiteral(" \"%1\"").arg(child->ValueLine(i));
            const QVector<int> &joins = child->JoinPositions(i);
            // Braces appear only when there is a join, so a join at position 0, shown as {0}, can
            // be told from none.
            if (!joins.isEmpty()) {
                QStringList numbers;
                for (int position : joins)
                    numbers << QString::number(position);
                line += QLatin1Char('{') + numbers.join(QLatin1Char(',')) + QLatin1Char('}');
            }
        }
        out << line;
        dumpTree(child, level + 1, out);
    }
}

// The tree's invariants, checked on every node: a parsed line has a value
// line, join lists run parallel to the value lines, their positions never go
// back or past the end of the line, and the raw copy has as many lines.
void checkInvariants(const CGedNode *node, int depth, int *nodes)
{
    for (const CGedNode *child : node->Children()) {
        ++*nodes;
        // Levels have at most two digits and records count as depth 0, so 99 is the deepest a node
        // can be.
        QVERIFY(depth < 100);
        QVERIFY(!child->Tag().isEmpty());
        // A line without a value still has one value line, which is empty.
        QVERIFY(child->ValueLineCount() >= 1);
        QCOMPARE(child->RawValueLineCount(), child->ValueLineCount());
        for (int i = 0; i < child->ValueLineCount(); ++i) {
            const QVector<int> &joins = child->JoinPositions(i);
            // Only the number of joins has to match. The positions may differ, because decoding
            // can turn several bytes into one character.
            QCOMPARE(joins.size(), child->RawJoinPositions(i).size());
            int previous = 0;
            for (int position : joins) {
                // Equal positions are allowed, since an empty CONC in the middle gives 3,3. A
                // position may also equal the length of the line, as after an empty CONC at the
                // end.
                QVERIFY(position >= previous);
                QVERIFY(position <= child->ValueLine(i).size());
                previous = position;
            }
        }
        checkInvariants(child, depth + 1, nodes);
        // A failed check returns only from the function it stands in, so each level has to look
        // for a failure below it and stop as well.
        if (QTest::currentTestFailed())
            return;
    }
}

// Uses a fresh document for each call. Nothing is decoded, so the rows can hold real Unicode text
// rather than one character per byte.
QString parse(const QStringList &lines)
{
    CGedDocument document;
    document.ResetParseState();
    for (const QString &line : lines)
        document.ParseLine(line);
    QStringList out;
    dumpTree(document.RootNode(), 0, out);
    return out.join(QLatin1Char('\n'));
}
} // namespace

class TestGedParser : public QObject
{
    Q_OBJECT
private slots:
    void grammar_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("tree");
        // Lets a row be written with plain braces and literals; the expected tree is read as
        // UTF-8, which the row with NAÏVE needs.
        const auto rows = [](const char *name, QStringList lines, const char *tree) {
            QTest::newRow(name) << lines << QString::fromUtf8(tree);
        };
        rows("xref", {"0 @I1@ INDI"}, "0 INDI @I1@ \"\"");
        // An empty xref counts as none at all, and the line is still accepted.
        rows("empty xref", {"0 @@ INDI"}, "0 INDI \"\"");
        rows("xref with blanks", {"0 @I 1@ INDI"}, "0 INDI @I 1@ \"\"");
        // Blanks before the level are dropped, while those at the end of the value are kept by the
        // parser.
        rows("spacing kept", {"0 INDI", "  1 NAME John /Smith/  "}, "0 INDI \"\"\n1 NAME \"John /Smith/  \"");
        rows("second blank starts the value", {"0 INDI", "1 NAME  two"}, "0 INDI \"\"\n1 NAME \" two\"");
        rows("tabs", {"0\tINDI\tx"}, "0 INDI \"x\"");
        // The tag ends at the first character that cannot belong to it. In NAME/Smith/ no
        // delimiter follows, so the rest of the line does not become a value.
        rows("no value", {"0 INDI", "1 NAME", "1 NAME/Smith/", "1 SEX "},
             "0 INDI \"\"\n1 NAME \"\"\n1 NAME \"\"\n1 SEX \"\"");
        rows("tag upper-cased", {"0 INDI", "1 _uid abc", "1 birt"}, "0 INDI \"\"\n1 _UID \"abc\"\n1 BIRT \"\"");
        rows("tag in another script", {"0 naïve x"}, "0 NAÏVE \"x\"");
        // Pairs are replaced from left to right: of the three signs in a@@@b the first two become
        // one and the third stays. Single signs, as in a pointer, are left as they are.
        rows("at signs", {"0 NOTE 5 @@ 10", "0 NOTE a@@@b", "0 NOTE @@@@", "0 NOTE @I1@"},
             "0 NOTE \"5 @ 10\"\n0 NOTE \"a@@b\"\n0 NOTE \"@@\"\n0 NOTE \"@I1@\"");
        rows("two-digit level", {"0 INDI", "01 NAME x"}, "0 INDI \"\"\n1 NAME \"x\"");
        // The level is read by digit value, so an Arabic-Indic one counts as level 1.
        rows("digits of another script", {"0 INDI", "\u0661 NAME x"}, "0 INDI \"\"\n1 NAME \"x\"");
        // None of these lines becomes a node or changes INDI, and the level-1 line after them
        // still finds its parent.
        rows("malformed lines skipped",
             {"0 INDI", "100 NAME three digits", "1X NAME", "1", "1 ", "1 /x", "x 1 NAME", "", "   ", "1 SEX M"},
             "0 INDI \"\"\n1 SEX \"M\"");
        // Programs that indent their lines or line their fields up in
        // columns: a run of blanks or tabs is one delimiter; the value
        // still starts after one.
        rows("runs of blanks and tabs", {"0 INDI", "1  NAME two blanks", "  1 \t SEX  M", "0   @F1@ \t FAM"},
             "0 INDI \"\"\n1 NAME \"two blanks\"\n1 SEX \" M\"\n0 FAM @F1@ \"\"");
        // An xref needs its closing sign, a delimiter after it and then a tag; a line lacking one
        // of these is dropped whole.
        rows("malformed xrefs skipped", {"0 INDI", "0 @I1@INDI", "0 @I1 INDI", "0 @I1@", "0 @I1@ ", "0 FAM"},
             "0 INDI \"\"\n0 FAM \"\"");
        // The lines below a skipped record are its own, not the header's.
        rows("lines below a malformed line",
             {"0 HEAD", "1 GEDC", "2 VERS 5.5", "0 @I1 INDI", "1 NAME John", "2 GIVN John", "0 TRLR"},
             "0 HEAD \"\"\n1 GEDC \"\"\n2 VERS \"5.5\"\n0 TRLR \"\"");
        // A line may be at most one level deeper than the node above it. The level-3 line has no
        // level-2 parent, while the level-2 line after it fits under CHAR.
        rows("level jump skipped", {"0 HEAD", "1 CHAR ANSEL", "3 VERS 1", "2 VERS 2"},
             "0 HEAD \"\"\n1 CHAR \"ANSEL\"\n2 VERS \"2\"");
        // The second level-2 line is dropped too, because there is still no level-1 node to hold
        // it.
        rows("deeper lines after a jump", {"0 INDI", "2 NOTE a", "3 DATE b", "2 DATE c", "1 SEX M"},
             "0 INDI \"\"\n1 SEX \"M\"");
        rows("first line not level 0", {"1 NAME x", "0 HEAD"}, "0 HEAD \"\"");
        rows("back to level 0", {"0 INDI", "1 BIRT", "2 DATE 1900", "0 FAM", "1 HUSB @I1@"},
             "0 INDI \"\"\n1 BIRT \"\"\n2 DATE \"1900\"\n0 FAM \"\"\n1 HUSB \"@I1@\"");
    }
    void grammar()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, tree);
        QCOMPARE(parse(lines), tree);
    }

    void continuations_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("tree");
        const auto rows = [](const char *name, QStringList lines, const char *tree) {
            QTest::newRow(name) << lines << QString::fromUtf8(tree);
        };
        // The leading NOTE is dropped for want of a record above it. CONC then appends to the
        // current value line and notes the old length, 3, while CONT starts a new line.
        rows("conc then cont", {"1 NOTE x", "0 NOTE abc", "1 CONC def", "1 CONT ghi"},
             "0 NOTE \"abcdef\"{3} \"ghi\"");
        rows("conc into an empty value", {"0 NOTE", "1 CONC def"}, "0 NOTE \"def\"{0}");
        rows("empty conc in the middle", {"0 NOTE abc", "1 CONC", "1 CONC def"}, "0 NOTE \"abcdef\"{3,3}");
        // The join at 6 lies at the very end of the value, so an empty last piece is recorded by
        // the parser.
        rows("empty conc at the end", {"0 NOTE abc", "1 CONC def", "1 CONC "}, "0 NOTE \"abcdef\"{3,6}");
        rows("conc after cont", {"0 NOTE a", "1 CONT b", "1 CONC c"}, "0 NOTE \"a\" \"bc\"{1}");
        rows("conc keeps spaces", {"0 NOTE a ", "1 CONC  b"}, "0 NOTE \"a  b\"{2}");
        // CONC goes to the node created last whatever its level number says; here level 3
        // continues a level-1 note.
        rows("level of a continuation not checked", {"0 INDI", "1 NOTE a", "3 CONC b", "1 SEX M"},
             "0 INDI \"\"\n1 NOTE \"ab\"{1}\n1 SEX \"M\"");
        // By its level the CONT would belong to the NOTE, but DATE was created later and gets it.
        rows("continuation joins the node created last", {"0 INDI", "1 NOTE a", "2 DATE x", "2 CONT b"},
             "0 INDI \"\"\n1 NOTE \"a\"\n2 DATE \"x\" \"b\"");
        rows("cont of a record", {"0 @N1@ NOTE first", "1 CONT second"}, "0 NOTE @N1@ \"first\" \"second\"");
        rows("at signs in continuations", {"0 NOTE a", "1 CONT b@@c", "1 CONC @@"}, "0 NOTE \"a\" \"b@c@\"{3}");
        // Continuations are recognised from the tag as written, before it is upper-cased. The
        // lower-case one becomes an ordinary node, whose stored tag then reads CONT.
        rows("lower-case cont is a node", {"0 @N1@ NOTE text", "1 cont x"}, "0 NOTE @N1@ \"text\"\n1 CONT \"x\"");
        rows("level-0 continuation tags are nodes", {"0 CONT x", "0 CONC y"}, "0 CONT \"x\"\n0 CONC \"y\"");
        // Lines with nothing to continue are dropped rather than attached to
        // an unrelated node.
        rows("continuation before any node", {"1 CONT x", "1 CONC y", "0 HEAD"}, "0 HEAD \"\"");
        // Both continuations are one level below the skipped NOTE and go with it. Joining them to
        // HEAD would mix foreign text into its value.
        rows("continuations of a skipped line", {"0 HEAD a", "2 NOTE x", "3 CONT y", "3 CONC z", "1 CHAR ANSEL"},
             "0 HEAD \"a\"\n1 CHAR \"ANSEL\"");
        // The level 0 can still be read from the malformed line, so the CONT one level deeper
        // counts as its own.
        rows("continuations of a malformed line", {"0 NOTE a", "0X NOTE b", "1 CONT c"}, "0 NOTE \"a\"");
        // Only a skipped line's own continuations (one level deeper) go with
        // it; one at its level or above continues the node created last.
        rows("continuation above a skipped jump", {"0 @N1@ NOTE first line", "2 _BAD jump", "1 CONT second line"},
             "0 NOTE @N1@ \"first line\" \"second line\"");
        rows("continuation at a malformed line's level", {"0 NOTE a", "1 /BAD", "1 CONC b"}, "0 NOTE \"ab\"{1}");
        // The level-4 CONT belongs to the skipped level-3 line and is lost with it; the level-2
        // one lies above that line and continues DATE.
        rows("continuation below a skipped jump", {"0 NOTE a", "1 DATE x", "3 _BAD", "4 CONT c", "2 CONT b"},
             "0 NOTE \"a\"\n1 DATE \"x\" \"b\"");
        // Text without a level has no lines of its own to take along, so the CONT after it still
        // reaches the note.
        rows("stray text continues nothing", {"0 NOTE a", "wrapped text", "1 CONT b"}, "0 NOTE \"a\" \"b\"");
    }
    void continuations()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, tree);
        QCOMPARE(parse(lines), tree);
    }

    void corpus_data()
    {
        QTest::addColumn<QString>("path");
        const QString folder = RmTest::sharedPath(QStringLiteral("gedcom"));
        // Without the shared files the test is skipped rather than failed.
        if (folder.isEmpty())
            QSKIP("shared test data not found");
        // The empty name stands for the folder itself, so row names of its files begin with a
        // slash.
        for (const QString &sub : {QString(), QStringLiteral("malformed")}) {
            const QDir dir(folder + QLatin1Char('/') + sub);
            for (const QString &name : dir.entryList({QStringLiteral("*.ged"), QStringLiteral("*.GED")}, QDir::Files))
                QTest::newRow(qPrintable(sub + QLatin1Char('/') + name)) << dir.filePath(name);
        }
    }
    void corpus()
    {
        // Every file of the corpus, malformed ones included, read as 8-bit
        // lines and decoded with its declared character set.
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        CGedDocument document;
        document.ResetParseState();
        QByteArray bytes = file.readAll();
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3); // the loader's job: a byte-order mark is no part of the first line
        // Makes CR, LF and CR LF files split alike. A CR LF pair leaves an empty line between its
        // two breaks, which the loop passes over.
        bytes.replace('\r', '\n');
        for (const QByteArray &line : bytes.split('\n'))
            if (!line.isEmpty())
                document.ParseLine(QString::fromLatin1(line));
        document.FinishParsing();
        CGedNode *root = document.RootNode();
        // Must come before decoding: the invariants compare the raw copy with the decoded values
        // line by line.
        root->KeepRawValues();
        const CGedNode *head = root->FindChild(GedTag::HEAD);
        // Malformed files may lack the header or its CHAR line; both cases fall back to ASCII.
        const CGedNode *charset = head ? head->FindChild(GedTag::CHAR) : nullptr;
        // For a character set without a codec the values stay undecoded, and the invariants have
        // to hold all the same.
        if (QTextCodec *codec = CmnFindCodec(charset ? charset->Value().toLatin1() : QByteArray("ASCII")))
            root->DecodeValues(codec);
        root->MarkNonStandardTags(false);
        int nodes = 0;
        checkInvariants(root, 0, &nodes);
        // UTF-16 files hold no 8-bit line at all; every other file has a header.
        if (!path.contains(QLatin1String("16")) && !path.contains(QLatin1String("missing-header")))
            QVERIFY(head);
    }

    // Every line the grammar cannot place is counted, with the number of
    // the first, so the load can say so; blank lines are not lines lost.
    void skippedLinesCounted_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        // Line numbers start at 1, so a first of 0 means that nothing was skipped.
        QTest::newRow("none") << QStringList{"0 HEAD", "  1   CHAR ASCII", "0 TRLR"} << 0 << 0;
        QTest::newRow("blank lines and the DOS end mark") << QStringList{"0 HEAD", "   ", "\t", "\x1A"} << 0 << 0;
        QTest::newRow("stray text") << QStringList{"0 NOTE a", "wrapped text", "1 CONT b"} << 1 << 2;
        QTest::newRow("malformed line and those below it")
            << QStringList{"0 HEAD", "1X BAD", "2 VERS 1", "3 CONT x", "1 CHAR ASCII"} << 3 << 2;
        QTest::newRow("level jump") << QStringList{"0 HEAD", "1 GEDC", "3 VERS 1", "2 VERS 5.5"} << 1 << 3;
        QTest::newRow("continuation before any node") << QStringList{"1 CONT x", "1 CONC y", "0 HEAD"} << 2 << 1;
        // With a level the grammar refuses, the line is not taken as a continuation either.
        QTest::newRow("three-digit level") << QStringList{"0 NOTE a", "1 CONT b", "100 CONT c"} << 1 << 3;
    }
    void skippedLinesCounted()
    {
        QFETCH(QStringList, lines);
        // The parser fills a tree owned by the test. Declaring the root first keeps it alive until
        // the parser is gone.
        CGedNode root;
        CGedLineParser parser;
        parser.Start(&root);
        for (const QString &line : lines)
            parser.ParseLine(QStringView(line));
        parser.Finish();
        // QTEST compares with the named column of the current row, so these two columns need no
        // fetch of their own.
        QTEST(parser.SkippedLines(), "count");
        QTEST(parser.FirstSkippedLine(), "first");
    }

    void resetStartsAFreshTree()
    {
        CGedDocument document;
        document.ResetParseState();
        document.ParseLine(QStringLiteral("0 INDI"));
        document.ParseLine(QStringLiteral("1 NAME a"));
        // Resets in the middle of a record, without finishing first, so both the tree and the
        // parser's memory of open levels have to go.
        document.ResetParseState();
        // The old level-1 node must not be a parent any more.
        document.ParseLine(QStringLiteral("2 NAME b"));
        // NAME b was dropped and no node has been created since the reset, so this line has
        // nothing to continue.
        document.ParseLine(QStringLiteral("1 CONT c"));
        document.ParseLine(QStringLiteral("0 FAM"));
        QStringList out;
        dumpTree(document.RootNode(), 0, out);
        QCOMPARE(out, QStringList{QStringLiteral("0 FAM \"\"")});
    }

    void standardTagsShareOneString()
    {
        CGedDocument document;
        document.ResetParseState();
        document.ParseLine(QStringLiteral("0 INDI"));
        document.ParseLine(QStringLiteral("0 indi"));
        document.ParseLine(QStringLiteral("0 _CUSTOM"));
        document.ParseLine(QStringLiteral("0 _custom"));
        const CGedNodeList &nodes = document.RootNode()->Children();
        QCOMPARE(nodes.size(), 4);
        // Tests that both strings use the same data block, not just that their text is equal. The
        // lower-case tag must therefore be mapped to the stored upper-case string instead of
        // keeping its own.
        QVERIFY(nodes[0]->Tag().isSharedWith(nodes[1]->Tag()));
        // Tags outside the standard set share too, once the document has seen the first of them.
        QVERIFY(nodes[2]->Tag().isSharedWith(nodes[3]->Tag()));
        QCOMPARE(nodes[3]->Tag(), QStringLiteral("_CUSTOM"));
    }

    void deepestLevel()
    {
        CGedDocument document;
        document.ResetParseState();
        // Both places marked %1 get the same number, so level 5 gives "5 _L5 x".
        for (int level = 0; level <= 99; ++level)
            document.ParseLine(QStringLiteral("%1 _L%1 x").arg(level));
        // A second line at the deepest level has to become a sibling of the first, which the walk
        // below finds by taking the last child.
        document.ParseLine(QStringLiteral("99 _L99 y"));
        const CGedNode *node = document.RootNode();
        int depth = 0;
        while (!node->Children().isEmpty()) {
            node = node->Children().last();
            ++depth;
        }
        // Levels 0 to 99 make 100 steps down from the root, which is not counted itself.
        QCOMPARE(depth, 100);
        QCOMPARE(node->Value(), QStringLiteral("y"));
    }
};

RM_TEST(TestGedParser);
#include "tst_gedparser.moc"
