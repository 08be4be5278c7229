// Personal names with their pieces and variants, and places.
#include "gedcom/gedname.h"
#include "gedcom/gednode.h"
#include "gedcom/gedplace.h"
#include "tests/gedcom/structuretree.h"
#include "tests/support/testsupport.h"

using RmTest::StructureTree;
using RmTest::TagsOf;

namespace {

// A missing field reads as "-", while a field that is present with no text reads as an empty
// string, so the expected strings can tell the two apart.
QString Text(const TGedOwnedPtr<CGedValue> &field)
{
    return field ? field->value : QStringLiteral("-");
}

QString Describe(const CGedPersonalNamePieces &p)
{
    // The six texts are filled in one pass; each later arg call then takes the lowest marker left,
    // so citations land in %7 and notes in %8. A piece text holding its own "%1" would be hit by
    // those later calls, so keep such text out of the rows.
    return QStringLiteral("%1/%2/%3/%4/%5/%6 cit=%7 notes=%8")
        .arg(Text(p.prefix), Text(p.given), Text(p.nickname), Text(p.surnamePrefix), Text(p.surname),
             Text(p.suffix))
        .arg(p.citations.count())
        .arg(p.notes.count());
}

// A variant is spread over separate fields that must agree: with no node, a value, type or pieces
// object left behind makes the result "broken" and fails the row. The unparsed list is shown only
// when there is a node.
QString DescribeVariant(CGedNode *node, const TGedOwnedPtr<CGedValue> &value, const TGedOwnedPtr<CGedValue> &type,
                        const TGedOwnedPtr<CGedPersonalNamePieces> &pieces, const QList<CGedNode *> &rest)
{
    if (!node) {
        // No line, no pieces: absent, not empty.
        return value || type || pieces ? QStringLiteral("broken") : QStringLiteral("-");
    }
    // "no pieces" marks a variant line that has no pieces object at all, which differs from an
    // object whose pieces are all missing ("-/-/-/-/-/-").
    return QStringLiteral("[%1 type=%2 %3 rest=%4]")
        .arg(Text(value), Text(type), pieces ? Describe(*pieces) : QStringLiteral("no pieces"), TagsOf(rest));
}

QString Describe(const CGedPersonalName &n)
{
    return QStringLiteral("%1 value=%2 type=%3 pieces=%4 fone=%5 romn=%6 rest=%7")
        .arg(n.tag, n.value, Text(n.type), Describe(n.pieces),
             DescribeVariant(n.rare->phoneticNode, n.rare->phonetic, n.rare->phoneticType, n.rare->phoneticPieces,
                             n.rare->phoneticUnparsed),
             DescribeVariant(n.rare->romanizedNode, n.rare->romanized, n.rare->romanizedType,
                             n.rare->romanizedPieces, n.rare->romanizedUnparsed),
             TagsOf(n.unparsed));
}

QString Describe(const CGedPlace &p)
{
    // Values and types are parallel lists matched by index. A type list that is too short shows as
    // "?", while a FONE without TYPE must still have an empty entry, as in "tokio:"; without that
    // entry later types would slide to the wrong value.
    QStringList fone;
    for (int i = 0; i < p.rare->phoneticValues.size(); ++i)
        fone << p.rare->phoneticValues.at(i) + QLatin1Char(':') + p.rare->phoneticTypes.value(i, QStringLiteral("?"));
    QStringList romn;
    for (int i = 0; i < p.rare->romanizedValues.size(); ++i)
        romn << p.rare->romanizedValues.at(i) + QLatin1Char(':') + p.rare->romanizedTypes.value(i, QStringLiteral("?"));
    // The map field has three states: "-" without a MAP line, "[]" for a MAP with nothing left
    // over, and "[tags]" for its children that were not taken up.
    return QStringLiteral("%1 name=%2 form=%3 fone=%4 romn=%5 map=%6 lati=%7 long=%8 notes=%9 rest=%10")
        .arg(p.tag, p.name, Text(p.rare->form), fone.join(QLatin1Char(',')), romn.join(QLatin1Char(',')),
             p.rare->mapNode ? QStringLiteral("[%1]").arg(TagsOf(p.rare->mapUnparsed)) : QStringLiteral("-"),
             Text(p.rare->latitude), Text(p.rare->longitude))
        .arg(p.notes.count())
        .arg(TagsOf(p.unparsed));
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data". The rows
// compare whole Describe strings, so a change to a Describe format means changing the expected
// texts too.
class TestGedName : public QObject
{
    Q_OBJECT

private slots:
    void personalName_data()
    {
        QTest::addColumn<QString>("gedcom");
        QTest::addColumn<QString>("expected");

        // The first GIVN and the first TYPE win; their repeats stay in the rest list in file
        // order, beside the unknown _AKA. SOUR and NOTE are taken up as counts and so do not
        // appear there.
        QTest::newRow("all pieces, second GIVN stays")
            << "0 NAME Dr John \"Jo\" /van Smith/ Jr\n1 TYPE birth\n1 NPFX Dr\n1 GIVN John\n1 SURN Smith\n"
               "1 GIVN Jack\n1 NICK Jo\n1 SPFX van\n1 NSFX Jr\n1 SOUR @S1@\n1 NOTE n\n1 _AKA Johnny\n1 TYPE aka"
            << "NAME value=Dr John \"Jo\" /van Smith/ Jr type=birth pieces=Dr/John/Jo/van/Smith/Jr cit=1 notes=1 "
               "fone=- romn=- rest=GIVN,_AKA,TYPE";
        // Only one FONE is taken up, so the second goes to the rest of the name. The NOTE below
        // ROMN counts for that variant and leaves the name at notes=0, and _X stays with the FONE
        // it was read from.
        QTest::newRow("variants keep their own pieces")
            << "0 NAME Taro /Yamada/\n1 GIVN Taro\n1 FONE taro yamada\n2 TYPE kana\n2 GIVN taro\n2 SURN yamada\n"
               "2 _X y\n1 ROMN Taro Yamada\n2 TYPE romaji\n2 SURN Yamada\n2 NOTE r\n1 FONE second"
            << "NAME value=Taro /Yamada/ type=- pieces=-/Taro/-/-/-/- cit=0 notes=0 "
               "fone=[taro yamada type=kana -/taro/-/-/yamada/- cit=0 notes=0 rest=_X] "
               "romn=[Taro Yamada type=romaji -/-/-/-/Yamada/- cit=0 notes=1 rest=] rest=FONE";
        // The value is the trimmed first line; the CONT text shows up neither there nor in the
        // rest. A variant line without children still gets a pieces object.
        QTest::newRow("variant without children has empty pieces")
            << "0 NAME  Ann /Lee/ \n1 CONT more\n1 ROMN Ann Lee"
            << "NAME value=Ann /Lee/ type=- pieces=-/-/-/-/-/- cit=0 notes=0 fone=- "
               "romn=[Ann Lee type=- -/-/-/-/-/- cit=0 notes=0 rest=] rest=";
    }

    void personalName()
    {
        QFETCH(QString, gedcom);
        // The name keeps pointers into this tree, so the tree is declared first and destroyed
        // last.
        const auto node = StructureTree(gedcom);
        const CGedPersonalName name(node.get());
        QTEST(Describe(name), "expected");
        // This compares addresses, not text: the piece must point at the very GIVN line it was
        // read from, which is the first one when there are two. Without a GIVN both sides are
        // null.
        QCOMPARE(name.pieces.given ? name.pieces.given->node : nullptr, node->FindChild(QStringLiteral("GIVN")));
    }

    void setGivenAndSurname_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("value");

        // The value is built as given name, space, slash, surname, slash. The space and both
        // slashes stay when a part is empty, giving " /Smith/" and "Ann //".
        QTest::newRow("both") << "Ann" << "Smith" << "Ann /Smith/";
        QTest::newRow("no given name") << "" << "Smith" << " /Smith/";
        QTest::newRow("no surname") << "Ann" << "" << "Ann //";
        // A placeholder-like given name must not swallow the surname.
        QTest::newRow("percent signs are text") << "%2" << "%1" << "%2 /%1/";
    }

    void setGivenAndSurname()
    {
        QFETCH(QString, given);
        QFETCH(QString, surname);
        const auto node = StructureTree(QStringLiteral("0 NAME Jo /Doe/\n1 TYPE aka\n1 GIVN Jo\n1 NICK J\n"
                                                       "1 SURN Doe\n1 FONE jo\n2 GIVN jo"));
        CGedPersonalName name(node.get());
        // The cache is filled by hand with the old texts, so the checks below fail if the setter
        // leaves one of them in place. Style 2 is used because 0 is the state after a reset.
        name.Cache().sortKey = QStringLiteral("DOE JO");
        name.Cache().fullName.text = QStringLiteral("Jo Doe");
        name.Cache().fullName.style = 2;
        name.Cache().indexGivenText = QStringLiteral("Jo");

        name.SetGivenAndSurname(given, surname);
        QTEST(name.value, "value");
        // The new pieces come from no line, so nothing re-emits the old ones.
        QVERIFY(name.pieces.given && !name.pieces.given->node);
        QVERIFY(name.pieces.surname && !name.pieces.surname->node);
        // Setting an empty name still creates the piece: in the rows with an empty part it is
        // present and holds an empty text.
        QCOMPARE(name.pieces.given->value, given);
        QCOMPARE(name.pieces.surname->value, surname);
        // Only the given name and surname change. The nickname, the type and the pieces of the
        // FONE variant keep what was read.
        QCOMPARE(Text(name.pieces.nickname), QStringLiteral("J"));
        QCOMPARE(Text(name.type), QStringLiteral("aka"));
        QCOMPARE(Text(name.rare->phoneticPieces->given), QStringLiteral("jo"));
        QVERIFY(name.Cache().sortKey.isEmpty());
        QVERIFY(name.Cache().fullName.text.isEmpty());
        QCOMPARE(name.Cache().fullName.style, 0);
        QVERIFY(name.Cache().indexGivenText.isEmpty());
    }

    void copiedNameOutlivesOriginal()
    {
        const auto node = StructureTree(QStringLiteral("0 NAME A /B/\n1 GIVN A\n1 SOUR @S1@\n1 FONE a\n2 SURN b"));
        // The original lives on the heap so that it can be destroyed while both copies are still
        // in use.
        auto original = std::make_unique<CGedPersonalName>(node.get());
        original->Cache().sortKey = QStringLiteral("B A");
        CGedPersonalName copy(*original);
        CGedPersonalName assigned;
        assigned = *original;
        const QString before = Describe(*original);
        original.reset();
        // One copy comes from the copy constructor and the other from assignment, since either
        // could miss a field. The node check shows that copies point into the same tree, which
        // must therefore outlive them.
        for (const CGedPersonalName *name : {&copy, &assigned}) {
            QCOMPARE(Describe(*name), before);
            QCOMPARE(name->Cache().sortKey, QStringLiteral("B A"));
            QCOMPARE(name->rare->phoneticNode, node->FindChild(QStringLiteral("FONE")));
        }
        // Writing through Edit on one copy must not reach the other: the assigned name still reads
        // "b" from the SURN below FONE.
        copy.rare.Edit().phoneticPieces->SetGivenAndSurname(QStringLiteral("x"), QStringLiteral("y"));
        QCOMPARE(Text(assigned.rare->phoneticPieces->surname), QStringLiteral("b"));
    }

    void place_data()
    {
        QTest::addColumn<QString>("gedcom");
        QTest::addColumn<QString>("expected");

        // Unlike a name, a place takes up each FONE and ROMN line. Repeats of FORM and MAP go to
        // the rest of the place, but the second LATI stays with its MAP.
        QTest::newRow("everything")
            << "0 PLAC Tokyo, Japan\n1 FORM City, Country\n1 FONE toukyou\n2 TYPE kana\n2 _X x\n1 FONE tokio\n"
               "1 ROMN Tokyo\n2 TYPE romaji\n1 MAP\n2 LATI N35.6\n2 LONG E139.7\n2 _ZOOM 5\n2 LATI N1\n"
               "1 NOTE capital\n1 FORM second\n1 MAP"
            << "PLAC name=Tokyo, Japan form=City, Country fone=toukyou:kana,tokio: romn=Tokyo:romaji "
               "map=[_ZOOM,LATI] lati=N35.6 long=E139.7 notes=1 rest=FORM,MAP";
        // A position counts only below MAP, so these two lines are left over and both coordinates
        // stay missing.
        QTest::newRow("LATI outside MAP stays")
            << "0 PLAC Leeds\n1 LATI N53.8\n1 LONG W1.5"
            << "PLAC name=Leeds form=- fone= romn= map=- lati=- long=- notes=0 rest=LATI,LONG";
        QTest::newRow("MAP without position")
            << "0 PLAC Leeds\n1 MAP"
            << "PLAC name=Leeds form=- fone= romn= map=[] lati=- long=- notes=0 rest=";
        // The name is the first line alone, trimmed from "Leeds, " to "Leeds,", and the CONT line
        // does not count as left over.
        QTest::newRow("name over CONT lines")
            << "0 PLAC  Leeds, \n1 CONT Yorkshire"
            << "PLAC name=Leeds, form=- fone= romn= map=- lati=- long=- notes=0 rest=";
    }

    void place()
    {
        QFETCH(QString, gedcom);
        const auto node = StructureTree(gedcom);
        const CGedPlace place(node.get());
        QTEST(Describe(place), "expected");
        // The node lists must hold the same lines in the same order as the tree, repeats included.
        QCOMPARE(place.rare->phoneticNodes, node->ChildrenWithTag(QStringLiteral("FONE")));
        QCOMPARE(place.rare->romanizedNodes, node->ChildrenWithTag(QStringLiteral("ROMN")));
    }
};

RM_TEST(TestGedName);
#include "tst_gedname.moc"
