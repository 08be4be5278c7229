/*
 * Checks how GEDCOM substructures such as citations, links and notes are read from a node tree,
 * how their lists are copied, and which signature text they yield. Lines pass through Tree into a
 * real CGedDocument, the structure under test is built from the top node, and the helpers flatten
 * the result into one string to compare with the expected one. A slot whose name ends in _data
 * fills a table, and Qt Test runs the slot of the same name once per row. The structures refer to
 * nodes owned by the document, so a Tree must stay in scope while they are in use.
 */
#include "tests/support/testsupport.h"

#include "gedcom/gedcitation.h"
#include "gedcom/gednode.h"
#include "model/geddocument.h"

#include <memory>

namespace {

// Parses GEDCOM lines; `Top` is the first level-0 line. The document owns the
// tree, so it lives as long as the structures read from it.
struct Tree
{
    explicit Tree(const QStringList &lines)
    {
        document.ResetParseState();
        // Feed order matters: the level number of a line places it beneath lines already parsed.
        for (const QString &line : lines)
            document.ParseLine(line);
    }
    // Needs at least one level-0 line, since first() may not be called on an empty list. The node
    // belongs to the document, so the caller must not delete it.
    CGedNode *Top() const { return document.RootNode()->Children().first(); }
    CGedDocument document;
};

// Gives "TAG:value" pairs in list order. An empty list gives an empty string, and a node without a
// value keeps its colon, so DATA followed by EVEN BIRT reads "DATA:,EVEN:BIRT".
QString Tags(const QList<CGedNode *> &nodes)
{
    QStringList tags;
    for (const CGedNode *node : nodes)
        tags << node->Tag() + QLatin1Char(':') + node->Value();
    return tags.join(QLatin1Char(','));
}

// A dash means that the line was absent, while a line present without a value prints as nothing.
// That is how "even=-/" differs from "even=/" in the rows below.
QString Opt(const TGedOwnedPtr<CGedValue> &value)
{
    return value ? value->value : QStringLiteral("-");
}

QString Opt(const TGedOwnedPtr<QString> &value)
{
    return value ? *value : QStringLiteral("-");
}

// The brackets tell an empty list, "[]", from an absent one, "-". The bars make blank lines
// visible: "[a||b]" is three lines with an empty one in the middle.
QString Lines(const QStringList &lines)
{
    return QLatin1Char('[') + lines.join(QLatin1Char('|')) + QLatin1Char(']');
}

QString Lines(const TGedOwnedPtr<CGedLinesValue> &value)
{
    return value ? Lines(value->value) : QStringLiteral("-");
}

// Everything a citation read, as one comparable line.
QString Dump(const CGedSourceCitation &c)
{
    QStringList parts;
    parts << QStringLiteral("xref=") + c.xref.id + QLatin1Char('/') + QString::number(c.xref.mask);
    parts << QStringLiteral("page=") + Opt(c.page);
    // The rare part is dereferenced without a null test, here and below, so it must be readable
    // even for a citation that has none of these details.
    parts << QStringLiteral("even=") + Opt(c.rare->event) + QLatin1Char('/') + Tags(c.rare->eventUnparsed);
    parts << QStringLiteral("role=") + Opt(c.rare->role);
    // Shows just whether a DATA line was kept; its date and text follow as separate parts, and
    // children it did not use come after the slash.
    parts << QStringLiteral("data=") + (c.rare->data ? QStringLiteral("held") : QStringLiteral("-")) + QLatin1Char('/')
            + Tags(c.rare->dataUnparsed);
    // The date is printed from its parsed form, not from the raw line, so "5 MAR 1900" comes out
    // as "5 Mar 1900".
    parts << QStringLiteral("date=") + (c.rare->dataDate ? c.rare->dataDate->value.ToText(1) : QStringLiteral("-"));
    parts << QStringLiteral("dtext=") + Lines(c.rare->dataText);
    parts << QStringLiteral("desc=") + (c.rare->description ? Lines(*c.rare->description) : QStringLiteral("-"));
    parts << QStringLiteral("text=") + Lines(c.rare->text);
    // Links and notes are merely counted here, so a row cannot notice a change in their content.
    parts << QStringLiteral("obje=") + QString::number(c.multimediaLinks.count());
    parts << QStringLiteral("notes=") + QString::number(c.notes.count());
    parts << QStringLiteral("quay=") + Opt(c.quality);
    parts << QStringLiteral("unparsed=") + Tags(c.unparsed);
    return parts.join(QLatin1Char(' '));
}

QString Dump(const CGedMultimediaLink &link)
{
    // One entry per file in the order file/format/medium/title, with a dash for a missing part. A
    // link without files ends right after "files=".
    QStringList files;
    for (const CGedMultimediaFile &f : link.files)
        files << Opt(f.file) + QLatin1Char('/') + Opt(f.format) + QLatin1Char('/') + Opt(f.medium)
                + QLatin1Char('/') + Opt(f.title);
    return QStringLiteral("xref=") + link.xref.id + QStringLiteral(" files=") + files.join(QLatin1Char(','));
}

} // namespace

class TestGedStructures : public QObject
{
    Q_OBJECT
private slots:
    void xref_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("mask");
        QTest::newRow("pointer") << "@S1@" << "S1" << 16;
        QTest::newRow("blanks around") << "  @S1@  " << "S1" << 16;
        QTest::newRow("at start only") << "@S1" << "" << 0;
        QTest::newRow("at end only") << "S1@" << "" << 0;
        // Starts and ends with an at sign, yet there is no id between them, so it does not count
        // as a pointer.
        QTest::newRow("two at signs alone") << "@@" << "" << 0;
        QTest::newRow("one at sign") << "@" << "" << 0;
        QTest::newRow("text after") << "@S1@ extra" << "" << 0;
        QTest::newRow("empty") << "" << "" << 0;
    }

    void xref()
    {
        QFETCH(QString, value);
        QFETCH(QString, id);
        QFETCH(int, mask);
        // Starts from stale values, so a Parse that returned early on bad input without resetting
        // both fields would fail the malformed rows.
        CGedXref xref(QStringLiteral("OLD"), 99);
        // The second argument becomes the mask when the value is a pointer; otherwise the mask has
        // to end up as 0.
        xref.Parse(value, 16);
        QCOMPARE(xref.id, id);
        QCOMPARE(int(xref.mask), mask);
    }

    void citation_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("dump");

        // The first PAGE wins and the second lands in unparsed. The CONT below PAGE is neither
        // added to the page nor reported. In the data text, trailing blanks go, the blank line in
        // the middle stays and the one at the end is dropped.
        QTest::newRow("pointer, all details")
            << QStringList{"0 SOUR @S1@", "1 PAGE p. 12", "2 CONT continued", "1 EVEN BIRT", "2 ROLE CHIL",
                           "1 DATA", "2 DATE 5 MAR 1900", "2 TEXT line one  ", "3 CONT ", "3 CONT line two",
                           "3 CONT ", "1 QUAY 3", "1 PAGE second"}
            << "xref=S1/16 page=p. 12 even=BIRT/ role=CHIL data=held/ date=5 Mar 1900"
               " dtext=[line one||line two] desc=- text=- obje=0 notes=0 quay=3 unparsed=PAGE:second";
        // In a pointer citation TEXT counts under DATA and ROLE under EVEN. Directly below SOUR
        // both stay unparsed, while NOTE and OBJE are taken.
        QTest::newRow("pointer, text directly under it stays")
            << QStringList{"0 SOUR @S1@", "1 TEXT stray", "1 ROLE CHIL", "1 NOTE a note", "1 OBJE @M1@"}
            << "xref=S1/16 page=- even=-/ role=- data=-/ date=- dtext=- desc=- text=- obje=1 notes=1 quay=-"
               " unparsed=TEXT:stray,ROLE:CHIL";
        // Leftovers are kept at the level where they occur: the second DATE with the data, the
        // second ROLE with the event, and nothing in the citation's own list. EVEN has no value,
        // hence "even=" without a dash.
        QTest::newRow("pointer, second date under data stays")
            << QStringList{"0 SOUR @S1@", "1 DATA", "2 DATE 1900", "2 DATE 1910", "1 EVEN", "2 ROLE HUSB",
                           "2 ROLE WIFE"}
            << "xref=S1/16 page=- even=/ROLE:WIFE role=HUSB data=held/DATE:1910 date=1900 dtext=- desc=-"
               " text=- obje=0 notes=0 quay=- unparsed=";
        // Without a pointer, the value and its CONT lines form the description. CONC joins with no
        // added space: "Baptised" plus " here" works because the second blank after CONC belongs
        // to the value. PAGE is not read in this form, but QUAY is.
        QTest::newRow("inline over CONT lines")
            << QStringList{"0 SOUR Parish register", "1 CONT of St Mary  ", "1 TEXT Baptised", "2 CONC  here",
                           "1 PAGE 4", "1 QUAY 1"}
            << "xref=/0 page=- even=-/ role=- data=-/ date=- dtext=- desc=[Parish register|of St Mary]"
               " text=[Baptised here] obje=0 notes=0 quay=1 unparsed=PAGE:4";
        // An empty SOUR value adds no leading blank line, so the result is "[first|second]" and
        // not "[|first|second]".
        QTest::newRow("inline, empty first line")
            << QStringList{"0 SOUR", "1 CONT first", "1 CONT second"}
            << "xref=/0 page=- even=-/ role=- data=-/ date=- dtext=- desc=[first|second] text=- obje=0 notes=0"
               " quay=- unparsed=";
        // Lacking its closing at sign, "@S1" becomes description text, and DATA and EVEN stay
        // unparsed as details of the pointer form.
        QTest::newRow("malformed pointer is inline")
            << QStringList{"0 SOUR @S1", "1 DATA", "1 EVEN BIRT"}
            << "xref=/0 page=- even=-/ role=- data=-/ date=- dtext=- desc=[@S1] text=- obje=0 notes=0 quay=-"
               " unparsed=DATA:,EVEN:BIRT";
    }

    void citation()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, dump);
        Tree tree(lines);
        QCOMPARE(Dump(CGedSourceCitation(tree.Top())), dump);
    }

    void repositoryCitation()
    {
        // Covers repeated call numbers, a second medium for one of them, and custom lines at two
        // levels.
        Tree tree({"0 REPO @R1@", "1 CALN 123", "2 MEDI Book", "2 MEDI Film", "2 _X custom", "1 NOTE on shelf",
                   "1 CALN  456 ", "1 _Y other"});
        const CGedRepositoryCitation repo(tree.Top());
        QCOMPARE(repo.xref.id, QStringLiteral("R1"));
        QCOMPARE(int(repo.xref.mask), 64);
        QCOMPARE(repo.callNumbers, (QStringList{"123", "456"}));
        // Media run parallel to callNumbers: the first MEDI wins and a call number without one
        // adds an empty string, so that index 1 still means "456" in both lists.
        QCOMPARE(repo.callNumberMedia, (QStringList{"Book", ""}));
        QCOMPARE(repo.callNumberNodes.size(), 2);
        QCOMPARE(repo.callNumberNodes.at(1)->Value(), QStringLiteral("456"));
        QCOMPARE(repo.notes.count(), 1);
        // Lists direct children of REPO alone; "Film" and "_X" below the first CALN do not show up
        // here.
        QCOMPARE(Tags(repo.unparsed), QStringLiteral("_Y:other"));
    }

    void sourceDataEvent()
    {
        Tree tree({"0 EVEN BIRT, DEAT", "1 DATE FROM 1820 TO 1850", "1 DATE 1900", "1 PLAC Kent, England",
                   "2 FORM County"});
        const CGedSourceDataEvent event(tree.Top());
        // The event list stays one string; it is not split at the comma.
        QCOMPARE(event.events, QStringLiteral("BIRT, DEAT"));
        QCOMPARE(event.date->value.kind, int(CGedDateValue::FromTo));
        QCOMPARE(event.place->value, QStringLiteral("Kent, England"));
        // The first DATE is used and the second is left over. FORM, one level deeper under PLAC,
        // is not reported.
        QCOMPARE(Tags(event.unparsed), QStringLiteral("DATE:1900"));
    }

    void multimediaLink_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("dump");

        // A pointer link reads no files, even when a FILE line stands below it.
        QTest::newRow("pointer with stray file") << QStringList{"0 OBJE @M1@", "1 FILE stray.jpg"}
                                                 << "xref=M1 files=";
        QTest::newRow("older layout") << QStringList{"0 OBJE", "1 FORM jpeg", "1 FILE photo.jpg", "1 TITL Wedding"}
                                      << "xref= files=photo.jpg/jpeg/-/Wedding";
        // In the older layout one FORM serves one file, so the second FILE is passed over. The
        // blanks around "bmp" are trimmed.
        QTest::newRow("older layout, medium under form")
            << QStringList{"0 OBJE", "1 FORM  bmp ", "2 MEDI photo", "1 FILE a.bmp", "1 FILE b.bmp"}
            << "xref= files=a.bmp/bmp/photo/-";
        // Here each FILE carries its own FORM and medium, while the TITL directly under OBJE is
        // copied to both entries.
        QTest::newRow("newer layout, two files")
            << QStringList{"0 OBJE", "1 FILE a.jpg", "2 FORM jpg", "1 FILE b.png", "2 FORM png", "3 MEDI photo",
                           "1 TITL Family"}
            << "xref= files=a.jpg/jpg/-/Family,b.png/png/photo/Family";
        QTest::newRow("newer layout, file without form") << QStringList{"0 OBJE", "1 FILE a.jpg"}
                                                         << "xref= files=a.jpg/-/-/-";
        // A title alone creates no file entry, so "Lost" does not appear in the result.
        QTest::newRow("neither form nor file") << QStringList{"0 OBJE", "1 TITL Lost"} << "xref= files=";
        // A FORM directly under OBJE selects the older layout wherever it stands: a.jpg gets "gif"
        // instead of its own "jpg", and b.gif is dropped.
        QTest::newRow("form under obje wins")
            << QStringList{"0 OBJE", "1 FILE a.jpg", "2 FORM jpg", "1 FORM gif", "1 FILE b.gif"}
            << "xref= files=a.jpg/gif/-/-";
    }

    void multimediaLink()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, dump);
        Tree tree(lines);
        const CGedMultimediaLink link(tree.Top());
        QCOMPARE(Dump(link), dump);
        QCOMPARE(link.tag, QStringLiteral("OBJE"));
        // A link claims nothing: every line below it stays in the tree.
        int levelOne = 0;
        // Deeper lines are left out of the count, because they are children of the level-1 nodes
        // and not of OBJE.
        for (const QString &line : lines)
            levelOne += line.startsWith(QLatin1String("1 ")) ? 1 : 0;
        QCOMPARE(tree.Top()->Children().size(), levelOne);
    }

    void noteStructure_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("text");
        QTest::newRow("pointer") << QStringList{"0 NOTE @N1@", "1 CONT ignored"} << "N1" << QStringList();
        // The empty CONT opens a line that CONC then fills with "b". A CONC nested under its CONT
        // also joins, giving "cd", and the blank last line is dropped.
        QTest::newRow("continued text")
            << QStringList{"0 NOTE", "1 CONT a  ", "1 CONT", "1 CONC b", "1 CONT c", "2 CONC d", "1 CONT  "}
            << "" << QStringList{"a", "b", "cd"};
        QTest::newRow("empty line kept between") << QStringList{"0 NOTE", "1 CONT a  ", "1 CONT", "1 CONT b",
                                                                "1 CONT"}
                                                 << "" << QStringList{"a", "", "b"};
        QTest::newRow("malformed pointer is text") << QStringList{"0 NOTE @N1"} << "" << QStringList{"@N1"};
    }

    void noteStructure()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, id);
        QFETCH(QStringList, text);
        Tree tree(lines);
        const CGedNoteStructure note(tree.Top());
        QCOMPARE(note.xref.id, id);
        QCOMPARE(note.lines, text);
    }

    void userReference()
    {
        // The value is trimmed to "42", and the first of the two TYPE lines wins.
        Tree tree({"0 REFN 42 ", "1 TYPE first", "1 TYPE second"});
        const CGedUserReference ref(tree.Top());
        QCOMPARE(ref.value, QStringLiteral("42"));
        QCOMPARE(ref.type->value, QStringLiteral("first"));
        QCOMPARE(Tags(ref.unparsed), QStringLiteral("TYPE:second"));
    }

    void listBuilderKeepsOrderAndLeavesOthers()
    {
        Tree tree({"0 INDI", "1 NOTE first", "1 _CUSTOM x", "1 NOTE second", "1 SOUR @S1@"});
        // A separate list of the children: the builders take nodes out of this list, while the
        // tree keeps its own.
        QList<CGedNode *> owner = tree.Top()->Children();
        TGedOwnedList<CGedNoteStructure> notes;
        notes.ReadNoteStructures(owner);
        QCOMPARE(notes.count(), 2);
        QCOMPARE(notes.at(0).lines, QStringList{"first"});
        QCOMPARE(notes.at(1).lines, QStringList{"second"});
        // Child 2 is the second NOTE, after the first NOTE and _CUSTOM. The index still holds
        // because the tree was not changed.
        QCOMPARE(notes.nodeAt(1), tree.Top()->Children().at(2));
        QCOMPARE(Tags(owner), QStringLiteral("_CUSTOM:x,SOUR:@S1@"));
        // A builder appends; it never empties its target.
        TGedOwnedList<CGedSourceCitation> citations;
        // The second call finds no SOUR left in owner, so the count is 1 and not 2.
        citations.ReadSourceCitations(owner).ReadSourceCitations(owner);
        QCOMPARE(citations.count(), 1);
        notes.ReadNoteStructures(owner);
        QCOMPARE(notes.count(), 2);
    }

    void copiesAreDeepAndNameTheSameLines()
    {
        Tree tree({"0 INDI", "1 SOUR @S1@", "2 PAGE 1", "1 SOUR inline", "2 NOTE n"});
        QList<CGedNode *> owner = tree.Top()->Children();
        // Allocated on the heap so that it can be destroyed before the copies are examined.
        auto *source = new TGedOwnedList<CGedSourceCitation>;
        source->ReadSourceCitations(owner);
        // Taken as text now, since the source is gone by the time the copies are compared.
        const QString before = Dump(source->at(0)) + Dump(source->at(1));

        TGedOwnedList<CGedSourceCitation> copy(*source);
        TGedOwnedList<CGedSourceCitation> assigned;
        assigned.ReadSourceCitations(owner); // nothing left; stays empty
        assigned = *source;
        QVERIFY(&copy.at(0) != &source->at(0));
        delete source;

        for (const TGedOwnedList<CGedSourceCitation> *list : {&copy, &assigned}) {
            QCOMPARE(list->count(), 2);
            QCOMPARE(Dump(list->at(0)) + Dump(list->at(1)), before);
            // Copying duplicates the structures but not the nodes, which stay with the document;
            // both copies name the same line.
            QCOMPARE(list->nodeAt(0), tree.Top()->Children().at(0));
            // The same holds one level down: the note inside the second citation points at "2 NOTE
            // n".
            QCOMPARE(list->at(1).notes.nodeAt(0), tree.Top()->Children().at(1)->Children().at(0));
        }
    }

    void selfAssignmentKeepsValues()
    {
        Tree tree({"0 SOUR @S1@", "1 PAGE 7", "1 NOTE n"});
        CGedSourceCitation citation(tree.Top());
        TGedOwnedList<CGedNoteStructure> &notes = citation.notes;
        // Assigns the object to itself without the plain form that compilers warn about. An
        // assignment that freed its old items before copying would lose the note.
        notes = *&notes;
        QCOMPARE(notes.count(), 1);
        QCOMPARE(notes.at(0).lines, QStringList{"n"});
        TGedOwnedPtr<CGedValue> &page = citation.page;
        page = *&page;
        QCOMPARE(page->value, QStringLiteral("7"));
        TGedOwnedPtr<CGedValue> empty;
        // Assigning an empty pointer clears the target instead of leaving the old value.
        page = empty;
        QVERIFY(page.isNull());
    }

    void signatures_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("signature");
        // Field order is id, page, event, role, date, data text, description, text, quality, then
        // the number of links and the number of notes. Each field ends in a semicolon even when
        // empty, so positions stay fixed.
        QTest::newRow("pointer citation")
            << QStringList{"0 SOUR @S1@", "1 PAGE 12", "1 EVEN BIRT", "2 ROLE MOTH", "1 DATA", "2 DATE ABT 1900",
                           "2 TEXT a,", "3 CONT b", "1 QUAY 2"}
            << "S1;12;BIRT;MOTH;About 1900;a,\nb;;;2;0;0;";
        // Each count is followed by that many signatures. The embedded object's own signature
        // "=a.jpg;jpg;;;" has its semicolons escaped when nested, so they cannot pass for field
        // ends of the citation.
        QTest::newRow("inline citation with two links and a note")
            << QStringList{"0 SOUR Register", "1 CONT page 4", "1 TEXT copy", "1 OBJE @M1@", "1 OBJE",
                           "2 FILE a.jpg", "2 FORM jpg", "1 NOTE @N1@"}
            << ";;;;;;Register\npage 4;copy;;2;@M1@;=a.jpg\\;jpg\\;\\;\\;;1;@N1@;";
        // The backslash is escaped as well as the semicolon: the page p;1\2 is written as p\;1\\2.
        QTest::newRow("separators in a field are escaped")
            << QStringList{"0 SOUR @S1@", "1 PAGE p;1\\2"} << "S1;p\\;1\\\\2;;;;;;;;0;0;";
        // Nine empty fields and two zero counts, so even an empty citation has a signature that is
        // not empty.
        QTest::newRow("empty citation") << QStringList{"0 SOUR"} << ";;;;;;;;;0;0;";
    }

    void signatures()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, signature);
        Tree tree(lines);
        QCOMPARE(CGedSourceCitation(tree.Top()).Signature(), signature);
    }

    void multimediaSignatures()
    {
        Tree tree({"0 OBJE", "1 FILE a.jpg", "2 FORM jpg", "1 FILE b.png", "1 TITL T"});
        const CGedMultimediaLink link(tree.Top());
        QCOMPARE(link.files.at(0).Signature(), QStringLiteral("a.jpg;jpg;;T;"));
        // The equals sign marks embedded content and the files follow one after another. For
        // b.png, format and medium are empty but the shared title is there.
        QCOMPARE(link.Signature(), QStringLiteral("=a.jpg;jpg;;T;b.png;;;T;"));
        Tree pointer({"0 OBJE @M7@", "1 FILE x"});
        QCOMPARE(CGedMultimediaLink(pointer.Top()).Signature(), QStringLiteral("@M7@"));
        Tree noFiles({"0 OBJE", "1 TITL Only a title"});
        // Without files the result is empty, not a lone equals sign.
        QCOMPARE(CGedMultimediaLink(noFiles.Top()).Signature(), QString());
        Tree note({"0 NOTE first,,", "1 CONT", "1 CONT second"});
        // The blank line shows as two line breaks in a row, and trailing commas are kept.
        QCOMPARE(CGedNoteStructure(note.Top()).Signature(), QStringLiteral("=first,,\n\nsecond"));
        Tree notePointer({"0 NOTE @N1@"});
        QCOMPARE(CGedNoteStructure(notePointer.Top()).Signature(), QStringLiteral("@N1@"));
    }

    // Two attachments share a signature (and so one footnote) exactly when
    // they are equal.
    void signaturesTellAttachmentsApart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<bool>("same");
        // The keys are "=N1" and "@N1@"; the leading equals sign keeps them apart.
        QTest::newRow("inline note text names a note record")
            << "NOTE" << QStringList{"0 NOTE N1"} << QStringList{"0 NOTE @N1@"} << false;
        QTest::newRow("line break against a comma")
            << "NOTE" << QStringList{"0 NOTE a", "1 CONT b"} << QStringList{"0 NOTE a, b"} << false;
        QTest::newRow("line break against a blank line")
            << "NOTE" << QStringList{"0 NOTE a", "1 CONT b"} << QStringList{"0 NOTE a", "1 CONT", "1 CONT b"}
            << false;
        // CONC is a mere split of one line, so both notes give "=abcd".
        QTest::newRow("note split by CONC")
            << "NOTE" << QStringList{"0 NOTE ab", "1 CONC cd"} << QStringList{"0 NOTE abcd"} << true;
        QTest::newRow("semicolon shifts the next field")
            << "SOUR" << QStringList{"0 SOUR @S1@", "1 PAGE 1;2"} << QStringList{"0 SOUR @S1@", "1 PAGE 1", "1 EVEN 2"}
            << false;
        // The counts differ as well as the ids: "2;@M1@;@M2@;" against "1;@M1M2@;".
        QTest::newRow("two linked objects or one")
            << "SOUR" << QStringList{"0 SOUR @S1@", "1 OBJE @M1@", "1 OBJE @M2@"}
            << QStringList{"0 SOUR @S1@", "1 OBJE @M1M2@"} << false;
        QTest::newRow("a note text that looks like a field run")
            << "SOUR" << QStringList{"0 SOUR @S1@", "1 NOTE x", "1 NOTE y"} << QStringList{"0 SOUR @S1@", "1 NOTE x;=y"}
            << false;
        QTest::newRow("identical citations")
            << "SOUR" << QStringList{"0 SOUR @S1@", "1 PAGE 4", "1 QUAY 3", "1 NOTE n"}
            << QStringList{"0 SOUR @S1@", "1 PAGE 4", "1 QUAY 3", "1 NOTE n"} << true;
        QTest::newRow("file name holding the form")
            << "OBJE" << QStringList{"0 OBJE", "1 FILE a;jpg"} << QStringList{"0 OBJE", "1 FILE a", "2 FORM jpg"}
            << false;
        // Unescaped, both would read "=a;;;;b;;;;", as a file has four fields and each ends in a
        // semicolon.
        QTest::newRow("one file or two")
            << "OBJE" << QStringList{"0 OBJE", "1 FILE a;;;;b"} << QStringList{"0 OBJE", "1 FILE a", "1 FILE b"}
            << false;
        QTest::newRow("embedded file named like a pointer")
            << "OBJE" << QStringList{"0 OBJE", "1 FILE @M1@"} << QStringList{"0 OBJE @M1@"} << false;
        QTest::newRow("identical embedded objects")
            << "OBJE" << QStringList{"0 OBJE", "1 FILE a.jpg", "2 FORM jpg"}
            << QStringList{"0 OBJE", "1 FILE a.jpg", "2 FORM jpg"} << true;
    }

    void signaturesTellAttachmentsApart()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(bool, same);
        // Two separate documents, so equal keys must come from equal content and not from shared
        // nodes.
        Tree a(first);
        Tree b(second);
        QString keyA;
        QString keyB;
        if (kind == QLatin1String("NOTE")) {
            keyA = CGedNoteStructure(a.Top()).Signature();
            keyB = CGedNoteStructure(b.Top()).Signature();
        } else if (kind == QLatin1String("SOUR")) {
            keyA = CGedSourceCitation(a.Top()).Signature();
            keyB = CGedSourceCitation(b.Top()).Signature();
        } else {
            keyA = CGedMultimediaLink(a.Top()).Signature();
            keyB = CGedMultimediaLink(b.Top()).Signature();
        }
        // Two empty keys would compare equal without proving anything, so a row must not use an
        // object that has no signature, such as a link without files.
        QVERIFY(!keyA.isEmpty());
        QCOMPARE(keyA == keyB, same);
    }
};

// Q_OBJECT in a .cpp file needs the moc output included below, or the class's meta-object code is
// missing at link time.
RM_TEST(TestGedStructures);
#include "tst_gedstructures.moc"
