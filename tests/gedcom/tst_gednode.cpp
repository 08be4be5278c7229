/*
 * Checks the tree node that holds one GEDCOM line: its value lines, children, used marks, memory
 * and tag. AddValue builds the lines and records where CONC pieces were joined; KeepRawValues must
 * run before DecodeValues, because decoding replaces the text and the raw lines are then the
 * record of what was read. The describe helper prints either side in one format, so decoded and
 * raw lines can be compared. The tag number table is shared by the whole process, so after the
 * test that fills it new tags get no number.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmnasan.h"
#include "foundation/cmncodecs.h"
#include "gedcom/gednode.h"
#include "gedcom/gedtags.h"

#include <QTextCodec>

namespace {
using Joins = QVector<int>;

// A node's value lines with their join positions, as "text{p1,p2}" strings.
QStringList describe(const CGedNode &node, bool raw)
{
    QStringList out;
    const int count = raw ? node.RawValueLineCount() : node.ValueLineCount();
    for (int i = 0; i < count; ++i) {
        QString text = raw ? node.RawValueLine(i) : node.ValueLine(i);
        const Joins &joins = raw ? node.RawJoinPositions(i) : node.JoinPositions(i);
        // A line without joins is printed without braces, so a row also fails when a join position
        // turns up where none is expected.
        if (!joins.isEmpty()) {
            QStringList numbers;
            for (int position : joins)
                numbers << QString::number(position);
            text += QLatin1Char('{') + numbers.join(QLatin1Char(',')) + QLatin1Char('}');
        }
        out << text;
    }
    return out;
}

// The parent takes ownership and deletes the node with itself; the returned pointer is only for
// use while the parent lives.
CGedNode *child(CGedNode *parent, const QString &tag)
{
    auto *node = new CGedNode(tag, QString(), QString());
    parent->AddChild(node);
    return node;
}

// How many bytes of the node's memory AddressSanitizer would report a use of.
int poisonedBytes(const void *node)
{
    // Only addresses are handed on and the bytes are not read here, so this may be called for a
    // node that has been deleted. Counting each byte shows a node that is only partly marked.
    const auto *bytes = static_cast<const char *>(node);
    int count = 0;
    for (std::size_t i = 0; i < sizeof(CGedNode); ++i)
        count += CmnAsanIsPoisoned(bytes + i) ? 1 : 0;
    return count;
}
} // namespace

class TestGedNode : public QObject
{
    Q_OBJECT
private slots:
    void addValue_data()
    {
        // Pieces: "+text" joins (CONC), "text" starts a line (CONT).
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QStringList>("lines");
        // The constructor with a value opens a first line even if the value is empty, while the
        // one with only a tag leaves the node without lines. The parsed column chooses between
        // them.
        QTest::newRow("own value only") << true << QStringList{} << QStringList{""};
        QTest::newRow("no value line at all") << false << QStringList{} << QStringList{};
        QTest::newRow("cont lines") << true << QStringList{"a", "b"} << QStringList{"", "a", "b"};
        // Joining to a node without lines opens one, and the join is recorded at position 0.
        QTest::newRow("conc without a value line") << false << QStringList{"+def"} << QStringList{"def{0}"};
        QTest::newRow("cont first on a bare node") << false << QStringList{"a", "+b"} << QStringList{"ab{1}"};
        // The first line starts empty, so "ab" joins at 0 and the empty piece at 2, which is
        // recorded although it adds no text. "cd" opens a new line, where "e" joins at 2.
        QTest::newRow("joins per line") << true << QStringList{"+ab", "+", "cd", "+e", "f"}
                                        << QStringList{"ab{0,2}", "cde{2}", "f"};
    }
    void addValue()
    {
        QFETCH(bool, parsed);
        QFETCH(QStringList, pieces);
        QFETCH(QStringList, lines);
        std::unique_ptr<CGedNode> node(parsed ? new CGedNode(GedTag::NOTE, QString(), QString())
                                              : new CGedNode(GedTag::NOTE));
        for (const QString &piece : pieces) {
            const bool join = piece.startsWith(QLatin1Char('+'));
            node->AddValue(join ? piece.mid(1) : piece, join);
        }
        QCOMPARE(describe(*node, false), lines);
        // The list of lines and the line count are separate calls and must agree.
        QCOMPARE(node->ValueLines().size(), lines.size());
    }

    void valueIsTheTrimmedFirstLine_data()
    {
        // The first line as parsed, then pieces as in addValue; the value
        // must follow every change of the first line, whichever end gains or
        // loses white space.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("value");
        QTest::newRow("both ends") << "  Smith  " << QStringList{"more"} << "Smith";
        QTest::newRow("nothing to trim") << "Smith" << QStringList{" more "} << "Smith";
        QTest::newRow("tab at the end") << "Smith\t" << QStringList{} << "Smith";
        // The line becomes "John " but the value must stay "John", so white space added by a join
        // is trimmed too.
        QTest::newRow("conc adds a space") << "John" << QStringList{"+ "} << "John";
        // The space hidden by trimming becomes an inner space once Smith is joined. Joining to the
        // trimmed value instead of the line would give "JohnSmith".
        QTest::newRow("conc ends the space") << "John " << QStringList{"+Smith"} << "John Smith";
        // The join goes to the last line, "x", and must leave the value alone.
        QTest::newRow("conc after a cont") << "John" << QStringList{"x", "+ "} << "John";
        QTest::newRow("blank") << "   " << QStringList{} << "";
    }
    void valueIsTheTrimmedFirstLine()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, pieces);
        QFETCH(QString, value);
        CGedNode name(GedTag::NAME, QString(), first);
        for (const QString &piece : pieces) {
            const bool join = piece.startsWith(QLatin1Char('+'));
            name.AddValue(join ? piece.mid(1) : piece, join);
        }
        QCOMPARE(name.Value(), value);
        QCOMPARE(CGedNode().Value(), QString());
        // An index past the last line gives an empty string, so callers may ask for a line that is
        // not there.
        QCOMPARE(CGedNode(GedTag::NAME).ValueLine(3), QString());
    }

    void childLookups()
    {
        CGedNode root;
        CGedNode *birth1 = child(&root, GedTag::BIRT);
        CGedNode *note = child(&root, QStringLiteral("_NOTE"));
        CGedNode *death = child(&root, GedTag::DEAT);
        CGedNode *birth2 = child(&root, GedTag::BIRT);

        QCOMPARE(root.ChildrenWithTag(GedTag::BIRT), (CGedNodeList{birth1, birth2}));
        QCOMPARE(root.ChildrenWithTag(GedTag::NOTE), CGedNodeList{});
        QCOMPARE(root.FindChild(QStringLiteral("_NOTE")), note);
        // Tags are compared with case, so "birt" does not find BIRT.
        QCOMPARE(root.FindChild(QStringLiteral("birt")), nullptr);
        // The result follows the order of the children and not that of the tag list, which names
        // DEAT first.
        QCOMPARE(NodesWithTagIn(root.Children(), {GedTag::DEAT, GedTag::BIRT}),
                 (CGedNodeList{birth1, death, birth2}));

        // Only the first occurrence of each removed node goes; strangers are ignored.
        CGedNodeList list{birth1, death, birth1, note};
        CGedNode stranger;
        RemoveNodes(list, {birth1, &stranger, note});
        QCOMPARE(list, (CGedNodeList{death, birth1}));
        // The second birth1 entry is still in the list, since removing it once took out just one
        // occurrence.
        QCOMPARE(FindNodeByTag(list, GedTag::BIRT), birth1);
        QCOMPARE(FindNodeByTag(list, GedTag::NOTE), nullptr);
    }

    void setUsed()
    {
        CGedNode root;
        CGedNode *indi = child(&root, GedTag::INDI);
        CGedNode *birth = child(indi, GedTag::BIRT);
        CGedNode *date = child(birth, GedTag::DATE);
        // The second argument decides whether the mark also goes to all descendants; the next
        // calls use both settings.
        root.SetUsed(true, true);
        QVERIFY(root.IsUsed() && indi->IsUsed() && birth->IsUsed() && date->IsUsed());
        indi->SetUsed(false, false);
        QVERIFY(!indi->IsUsed() && birth->IsUsed());
        // The mark travels down only: clearing it at INDI clears the birth and its date but leaves
        // the root marked.
        indi->SetUsed(false, true);
        QVERIFY(!birth->IsUsed() && !date->IsUsed() && root.IsUsed());
    }

    void decodeValues_data()
    {
        // Raw bytes are given as Latin-1 text, one character per byte; "|"
        // separates CONC pieces, "\n" starts a CONT line.
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QStringList>("decoded");
        // The raw text is taken as a C string, so a row cannot contain a zero byte.
        const auto row = [](const char *name, const char *codec, const char *raw, QStringList decoded) {
            QTest::newRow(name) << QByteArray(codec) << QByteArray(raw) << decoded;
        };
        // In ANSEL the accent comes before its letter. The literal is split in two because a hex
        // escape takes in each hex digit that follows, and the "e" would become part of it.
        row("ansel plain", "ANSEL", "Jos\xE2""e", {"José"});
        // The accent and its letter lie in different pieces but form one character, so the join
        // moves in front of it, from raw position 1 to 0.
        row("ansel mark before a conc boundary", "ANSEL", "\xE2|e", {"é{0}"});
        // The raw joins are at 4 and 6. The first falls inside the accented letter and moves back
        // to 3; the second becomes 5 because two bytes turned into one character.
        row("ansel mark inside a line", "ANSEL", "abc\xE2|ex|y", {"abcéxy{3,5}"});
        row("ansel mark across an empty piece", "ANSEL", "a\xE2||e", {"aé{1,1}"});
        row("ansel two marks split", "ANSEL", "\xE1|\xE3""A", {"Ầ{0}"});
        // An accent with no letter after it in its line becomes a character of its own and must
        // not settle on the first letter of the next line.
        row("ansel mark at the end of a line", "ANSEL", "abc|\xE8\nnext", {"abc¨{3}", "next"});
        row("utf-8 split sequence", "UTF-8", "caf\xC3|\xA9 ok", {"café ok{3}"});
        // The decoded line ends in an em space that was three ordinary bytes before, so the value
        // has to be trimmed again after decoding.
        row("utf-8 space made by decoding", "UTF-8", "A\xE2\x80\x83", {"A\u2003"});
        row("utf-8 cont lines", "UTF-8", "J\xC3\xB8rgen\n\xC3\xA9t\xC3\xA9", {"Jørgen", "été"});
        row("ascii is latin-1", "ASCII", "Ren\xE9|e", {"Renée{4}"});
        row("windows-1252", "Windows-1252", "\x80 5", {"€ 5"});
        // Both bytes are plain ASCII, yet together they form one character here. Skipping lines of
        // pure ASCII would therefore be wrong for such a codec.
        row("codec that does not pass ascii through", "UTF-16LE", "ab", {"\u6261"});
        // Decoding that cannot be undone: the bytes as read must still be there.
        row("utf-8 invalid byte", "UTF-8", "ab\xFF", {"ab\uFFFD"});
        row("utf-8 invalid byte and a cont line", "UTF-8", "ab\xFF\nc\xC3\xA9", {"ab\uFFFD", "cé"});
        row("utf-8 id that is no utf-8", "UTF-8", "@I\xE9@", {"@I\uFFFDE9@"});
    }
    void decodeValues()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QByteArray, raw);
        QFETCH(QStringList, decoded);

        // The node sits two levels below the root, so the calls on the root must reach the whole
        // tree and not just its direct children.
        CGedNode root;
        CGedNode *parent = child(&root, GedTag::INDI);
        auto *node = new CGedNode(GedTag::NOTE);
        parent->AddChild(node);
        const QList<QByteArray> lines = raw.split('\n');
        for (const QByteArray &line : lines) {
            const QList<QByteArray> pieces = line.split('|');
            node->AddValue(QString::fromLatin1(pieces.first()), false);
            for (int i = 1; i < pieces.size(); ++i)
                node->AddValue(QString::fromLatin1(pieces.at(i)), true);
        }
        // Taken before decoding, this is what the raw lines must still show afterwards, join
        // positions included.
        const QStringList before = describe(*node, false);
        root.KeepRawValues();
        QTextCodec *textCodec = CmnFindCodec(codec);
        QVERIFY(textCodec);
        root.DecodeValues(textCodec);

        QCOMPARE(describe(*node, false), decoded);
        QCOMPARE(describe(*node, true), before);
        QCOMPARE(node->Value(), node->ValueLine(0).trimmed());
    }

    void deletedNodesArePoisoned_data()
    {
        QTest::addColumn<int>("children");
        QTest::addColumn<bool>("extra");
        QTest::newRow("lone line") << 0 << false;
        QTest::newRow("xref and CONT lines") << 0 << true;
        QTest::newRow("tree") << 3 << true;
    }
    // Nodes come from the pool's blocks, which the sanitizer sees as live heap
    // memory; only the pool's own marks let it catch a node used after its
    // delete. A node handed out again must be usable as a whole.
    void deletedNodesArePoisoned()
    {
        if (!CmnAsanActive)
            QSKIP("needs AddressSanitizer");
        QFETCH(int, children);
        QFETCH(bool, extra);
        auto *root = new CGedNode(GedTag::INDI, extra ? QStringLiteral("@I1@") : QString(), QStringLiteral("x"));
        if (extra)
            root->AddValue(QStringLiteral("second line"), false);
        // The addresses are kept as plain pointers because they are examined after the nodes are
        // gone. Each child adds a BIRT and a DATE, so three children make seven nodes with the
        // root.
        QVector<const void *> nodes{root};
        for (int i = 0; i < children; ++i) {
            CGedNode *middle = child(root, GedTag::BIRT);
            nodes << middle << child(middle, GedTag::DATE);
        }
        for (const void *node : qAsConst(nodes))
            QCOMPARE(poisonedBytes(node), 0);

        // Deleting the root deletes its descendants, so each node of the tree must then be marked
        // over its full size.
        delete root;
        for (const void *node : qAsConst(nodes))
            QCOMPARE(poisonedBytes(node), int(sizeof(CGedNode)));

        // The new nodes are all held until the end, so no two share a slot, and there are as many
        // as were deleted so that freed slots can come up again.
        std::vector<std::unique_ptr<CGedNode>> again;
        for (int i = 0; i < nodes.size(); ++i) {
            again.emplace_back(new CGedNode(GedTag::NOTE, QStringLiteral("@N1@"), QStringLiteral("y")));
            QCOMPARE(poisonedBytes(again.back().get()), 0);
        }
    }

    void rawLinesStayAsKept_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("joined");
        QTest::newRow("not decoded") << QByteArray() << QStringLiteral("abc") << QStringLiteral("abcdef");
        QTest::newRow("decoded, bytes made again from the text")
            << QByteArray("UTF-8") << QString::fromLatin1("caf\xC3\xA9") << QStringLiteral("cafédef");
        // The replacement character no longer tells which byte was read, so the raw line cannot be
        // made again from the decoded text.
        QTest::newRow("decoded with a loss") << QByteArray("UTF-8") << QString::fromLatin1("ab\xFF")
                                             << QStringLiteral("ab\uFFFDdef");
    }
    // The raw first line is kept as it was when KeepRawValues ran, even if
    // the value line changes afterwards.
    void rawLinesStayAsKept()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, raw);
        QFETCH(QString, joined);
        CGedNode node(GedTag::NOTE, QString(), raw);
        node.KeepRawValues();
        if (!codec.isEmpty())
            node.DecodeValues(CmnFindCodec(codec));
        // This join changes the first line after the raw copy was taken. The raw line must show
        // neither the added text nor a join position.
        node.AddValue(QStringLiteral("def"), true);
        QCOMPARE(node.ValueLine(0), joined);
        QCOMPARE(node.RawValueLine(0), raw);
        QCOMPARE(node.RawValueLineCount(), 1);
        QVERIFY(node.RawJoinPositions(0).isEmpty());
        // A second call replaces the kept lines with the current text, which by now includes
        // "def".
        node.KeepRawValues();
        QCOMPARE(node.RawValueLine(0), joined);
    }

    // Tags are numbers in a table of fixed size; a tag read once the table is
    // full is kept by its node and reads back the same.
    void tagsBeyondTheTable()
    {
        // This node gets its tag while the table still has room, to show later that filling the
        // table leaves earlier numbers valid.
        CGedNode first(QStringLiteral("_FIRST"));
        const quint16 number = GedTagNumber(QStringLiteral("_FIRST"));
        QCOMPARE(GedTagNumber(QStringLiteral("_FIRST")), number);
        QCOMPARE(GedTagName(number), QStringLiteral("_FIRST"));
        QCOMPARE(GedTagNumber(QString()), quint16(0));
        // The table already holds some tags, so this many new ones are sure to fill it, and the
        // last of them get no number.
        for (int i = 0; i < kGedTagUnnumbered; ++i)
            GedTagNumber(QStringLiteral("_T%1").arg(i));
        QCOMPARE(GedTagNumber(QStringLiteral("_LATE")), kGedTagUnnumbered);

        CGedNode late(QStringLiteral("_LATE"), QStringLiteral("X1"), QStringLiteral("value"));
        QCOMPARE(late.Tag(), QStringLiteral("_LATE"));
        QCOMPARE(late.Xref(), QStringLiteral("X1"));
        CGedTagTable table;
        quint16 parsed = 0;
        // Even a newly made table object cannot number this tag, as the numbers are used up for
        // the process. The tag still comes back in upper case.
        QCOMPARE(table.Intern(u"_later", &parsed), QStringLiteral("_LATER"));
        QCOMPARE(parsed, kGedTagUnnumbered);
        // The shared "unnumbered" value does not lead back to a name, so the node has to be given
        // the tag text along with it.
        QCOMPARE(CGedNode(QStringLiteral("_LATER"), parsed, QString(), QString()).Tag(), QStringLiteral("_LATER"));
        QCOMPARE(first.Tag(), QStringLiteral("_FIRST"));
        QCOMPARE(CGedNode(GedTag::BIRT).Tag(), GedTag::BIRT);
        // A low index is used because a tag added early in the loop got a real number, and only
        // such a number can be turned back into its name.
        const QString wanted = QStringLiteral("_T100");
        QCOMPARE(GedTagName(GedTagNumber(wanted)), wanted);
    }

    void decodingLeavesUnchangedLinesShared()
    {
        CGedNode node(GedTag::NAME, QString(), QStringLiteral("John /Smith/"));
        node.KeepRawValues();
        node.DecodeValues(CmnFindCodec("ANSEL"));
        // Plain ASCII text comes out of ANSEL unchanged, so the value line and the raw line must
        // use the same string buffer. Equal text in a second buffer would fail here, as it would
        // cost memory for each unchanged line.
        QVERIFY(node.ValueLine(0).isSharedWith(node.RawValueLine(0)));
    }
};

RM_TEST(TestGedNode);
#include "tst_gednode.moc"
