// Addresses, change dates and the links of an individual record.
#include "gedcom/gedaddress.h"
#include "gedcom/gedchangedate.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gednode.h"
#include "tests/gedcom/structuretree.h"
#include "tests/support/testsupport.h"

using RmTest::StructureTree;
using RmTest::TagsOf;

namespace {

// A missing field shows as "-", so the rows can tell it from a field that is present with an empty
// value, which shows as nothing.
QString Text(const TGedOwnedPtr<CGedValue> &field)
{
    return field ? field->value : QStringLiteral("-");
}

// Flattens the parsed address and what it left behind into one line, so a single comparison covers
// every field at once. The order of the parts must match the expected strings in address_data().
QString Describe(const CGedAddress &a, const QList<CGedNode *> &ownerRest)
{
    QStringList parts;
    // The ADDR value is a list of lines, joined with "|", so an empty line inside it stays
    // visible: "12 High St||Leeds" is three lines with a blank one in the middle.
    parts << QStringLiteral("addr=") + (a.addr ? a.addr->value.join(QLatin1Char('|')) : QStringLiteral("-"));
    parts << QStringLiteral("adr1=") + Text(a.adr1) << QStringLiteral("adr2=") + Text(a.adr2)
          << QStringLiteral("adr3=") + Text(a.adr3) << QStringLiteral("city=") + Text(a.city)
          << QStringLiteral("stae=") + Text(a.state) << QStringLiteral("post=") + Text(a.postalCode)
          << QStringLiteral("ctry=") + Text(a.country);
    // Contact values are lists, not single fields, so having none shows as "phon=" with nothing
    // after it rather than as "-".
    parts << QStringLiteral("phon=") + a.phoneValues.join(QLatin1Char(','))
          << QStringLiteral("email=") + a.emailValues.join(QLatin1Char(','))
          << QStringLiteral("fax=") + a.faxValues.join(QLatin1Char(','))
          << QStringLiteral("www=") + a.wwwValues.join(QLatin1Char(','));
    // Two separate leftovers: addrRest holds the children of ADDR that were not read, rest the
    // owner's own children that were not read.
    parts << QStringLiteral("addrRest=") + TagsOf(a.addrUnparsed) << QStringLiteral("rest=") + TagsOf(ownerRest);
    return parts.join(QLatin1Char(' '));
}

// Each value must come from the node beside it.
void VerifyParallel(const QStringList &values, const QList<CGedNode *> &nodes, const QString &tag)
{
    // The sizes are compared first because the loop indexes both lists by the same number. A
    // failed comparison leaves this helper only; the calling test carries on but still counts as
    // failed.
    QCOMPARE(nodes.size(), values.size());
    for (int i = 0; i < nodes.size(); ++i) {
        QCOMPARE(nodes.at(i)->Tag(), tag);
        // The values are expected without outer blanks, so the node has to give the same text:
        // "PHON  555-3 " must read as "555-3" on both sides.
        QCOMPARE(nodes.at(i)->Value(), values.at(i));
    }
}

// Joins the parsed date and the text of its line with "@", so one string shows both. A line that
// holds no exact date still appears: "ABT 2004" gives "(empty)@ABT 2004", while a missing DATE
// gives "-".
QString ExactText(const TGedOwnedPtr<CGedExactDateField> &field)
{
    if (!field)
        return QStringLiteral("-");
    QString text = field->value.date.IsEmpty() ? QStringLiteral("(empty)")
                                               : field->value.Format(QStringLiteral("dd mmm yyyy"), 0);
    return text + QLatin1Char('@') + field->node->Value();
}

} // namespace

// Each test is driven by rows from the function of the same name ending in _data. It parses a
// small tree, describes the result as text and compares that with the row, including the tags
// nobody read, so a structure that silently drops or wrongly takes a line fails.
class TestGedAddress : public QObject
{
    Q_OBJECT

private slots:
    void address_data()
    {
        QTest::addColumn<QString>("gedcom");
        QTest::addColumn<QString>("expected");

        // StructureTree joins the CONT line to the ADDR value, so Springfield shows up as the
        // second address line and not as an unread child. NAME and _MAIL are left over at their
        // own levels.
        QTest::newRow("full address beside contact lines")
            << "0 REPO\n1 NAME Archive\n1 ADDR 1 Main St\n2 CONT Springfield\n2 ADR1 1 Main St\n2 ADR2 Suite 4\n"
               "2 ADR3 East\n2 CITY Springfield\n2 STAE IL\n2 POST 62701\n2 CTRY USA\n2 _MAIL box\n"
               "1 PHON 555-1\n1 EMAIL a@b.org\n1 FAX 555-2\n1 WWW www.b.org\n1 PHON  555-3 "
            << "addr=1 Main St|Springfield adr1=1 Main St adr2=Suite 4 adr3=East city=Springfield stae=IL "
               "post=62701 ctry=USA phon=555-1,555-3 email=a@b.org fax=555-2 www=www.b.org addrRest=_MAIL rest=NAME";
        QTest::newRow("phones without ADDR")
            << "0 REPO\n1 PHON 1\n1 PHON 2\n1 PHON 3"
            << "addr=- adr1=- adr2=- adr3=- city=- stae=- post=- ctry=- phon=1,2,3 email= fax= www= addrRest= rest=";
        // ADR1 and CITY count only below an ADDR line. Directly under the owner they stay in its
        // unread list.
        QTest::newRow("ADR1 under the owner is not read")
            << "0 SUBM\n1 ADR1 1 Main St\n1 CITY Leeds"
            << "addr=- adr1=- adr2=- adr3=- city=- stae=- post=- ctry=- phon= email= fax= www= addrRest= "
               "rest=ADR1,CITY";
        // The first of a repeated tag wins and the later ones remain unread, at either level.
        QTest::newRow("second ADDR and second ADR1 stay")
            << "0 REPO\n1 ADDR first\n2 ADR1 one\n2 ADR1 two\n1 ADDR second"
            << "addr=first adr1=one adr2=- adr3=- city=- stae=- post=- ctry=- phon= email= fax= www= "
               "addrRest=ADR1 rest=ADDR";
        // Empty lines at both ends are dropped and trailing blanks are cut, but the empty line
        // between two filled ones is kept.
        QTest::newRow("address on CONT lines only")
            << "0 REPO\n1 ADDR\n2 CONT 12 High St  \n2 CONT \n2 CONT Leeds\n2 CONT   "
            << "addr=12 High St||Leeds adr1=- adr2=- adr3=- city=- stae=- post=- ctry=- phon= email= fax= www= "
               "addrRest= rest=";
    }

    void address()
    {
        QFETCH(QString, gedcom);
        QFETCH(QString, expected);
        const auto owner = StructureTree(gedcom);
        // A separate list of the children: the constructor takes out what it reads, so afterwards
        // the list holds only the leftovers. The tree itself keeps its nodes, which is why
        // FindChild below still finds ADDR.
        QList<CGedNode *> nodes = owner->Children();
        const CGedAddress address(nodes);
        QCOMPARE(Describe(address, nodes), expected);
        if (address.addr)
            QCOMPARE(address.addr->node, owner->FindChild(QStringLiteral("ADDR")));
        VerifyParallel(address.phoneValues, address.phoneNodes, QStringLiteral("PHON"));
        VerifyParallel(address.emailValues, address.emailNodes, QStringLiteral("EMAIL"));
        VerifyParallel(address.faxValues, address.faxNodes, QStringLiteral("FAX"));
        VerifyParallel(address.wwwValues, address.wwwNodes, QStringLiteral("WWW"));
    }

    void changeDate_data()
    {
        QTest::addColumn<QString>("gedcom");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("dateRest");
        QTest::addColumn<int>("notes");

        QTest::newRow("day and time") << "0 CHAN\n1 DATE 12 MAR 2004\n2 TIME 10:20\n1 NOTE checked"
                                      << "12 Mar 2004@12 MAR 2004"
                                      << "10:20" << "" << "" << 1;
        // TIME is read only below DATE. Beside it, it is left unread and the change has no time.
        QTest::newRow("TIME beside DATE is not read") << "0 CHAN\n1 DATE 12 MAR 2004\n1 TIME 10:20"
                                                      << "12 Mar 2004@12 MAR 2004"
                                                      << "-" << "TIME" << "" << 0;
        // Only an exact date fills the value, yet the field and its line survive, and the TIME
        // below is still read.
        QTest::newRow("approximate date keeps its line") << "0 CHAN\n1 DATE ABT 2004\n2 TIME 10:20"
                                                         << "(empty)@ABT 2004"
                                                         << "10:20" << "" << "" << 0;
        // The second DATE is left under the CHAN line and the second TIME under the first DATE,
        // hence the two separate leftover columns. Output is padded: 1:02 becomes 01:02.
        QTest::newRow("second DATE and TIME stay") << "0 CHAN\n1 DATE 1 JAN 2000\n2 TIME 1:02\n2 TIME 3:04\n"
                                                      "1 DATE 2 JAN 2000\n1 _USER me"
                                                   << "01 Jan 2000@1 JAN 2000"
                                                   << "01:02" << "DATE,_USER" << "TIME" << 0;
        // A note with its own text and a pointer to a note record both count, giving 2.
        QTest::newRow("no DATE") << "0 CHAN\n1 NOTE a\n1 NOTE @N1@" << "-"
                                 << "-" << "" << "" << 2;
    }

    void changeDate()
    {
        QFETCH(QString, gedcom);
        const auto chan = StructureTree(gedcom);
        const CGedChangeDate change(chan.get());
        QCOMPARE(change.tag, QStringLiteral("CHAN"));
        QTEST(ExactText(change.date), "date");
        QTEST(change.time ? change.time->value.Format() : QStringLiteral("-"), "time");
        QTEST(TagsOf(change.unparsed), "rest");
        QTEST(TagsOf(change.dateUnparsed), "dateRest");
        QTEST(change.notes.count(), "notes");

        // A record keeps the change date with its CHAN line.
        const CGedChangeDateField field(chan.get());
        QCOMPARE(field.node, chan.get());
        QCOMPARE(ExactText(field.value.date), ExactText(change.date));
    }

    void links_data()
    {
        QTest::addColumn<QString>("gedcom");
        QTest::addColumn<QString>("expected");

        // The mask tells which kind of record the pointer leads to: 4 for an association, 2 for
        // both family links, and 0 when there is no usable pointer.
        QTest::newRow("association") << "0 ASSO @I1@\n1 TYPE FAM\n1 RELA Godfather\n1 SOUR @S1@\n1 NOTE kind\n"
                                        "1 RELA Witness"
                                     << "ASSO id=I1 mask=4 rela=Godfather cit=1 notes=1 rest=TYPE,RELA";
        QTest::newRow("association pointer with blanks") << "0 ASSO  @I2@ "
                                                         << "ASSO id=I2 mask=4 rela=- cit=0 notes=0 rest=";
        // Without a pointer the id is empty, but the lines below are still read.
        QTest::newRow("association without pointer") << "0 ASSO John\n1 RELA Friend"
                                                     << "ASSO id= mask=0 rela=Friend cit=0 notes=0 rest=";
        QTest::newRow("child link") << "0 FAMC @F1@\n1 PEDI birth\n1 STAT proven\n1 PEDI adopted\n1 NOTE n"
                                    << "FAMC id=F1 mask=2 pedi=birth stat=proven notes=1 rest=PEDI";
        QTest::newRow("child link, unclosed pointer") << "0 FAMC @F1"
                                                      << "FAMC id= mask=0 pedi=- stat=- notes=0 rest=";
        // SOUR is left unread here, while an association reads it as a citation.
        QTest::newRow("spouse link") << "0 FAMS @F2@\n1 NOTE @N1@\n1 _MARNM Smith\n1 SOUR @S1@"
                                     << "FAMS id=F2 mask=2 notes=1 rest=_MARNM,SOUR";
        QTest::newRow("spouse link, at signs alone") << "0 FAMS @@" << "FAMS id= mask=0 notes=0 rest=";
    }

    void links()
    {
        QFETCH(QString, gedcom);
        const auto node = StructureTree(gedcom);
        QString text;
        // Assigns the text rather than adding to it, so it must run before the parts specific to
        // each link are appended.
        auto head = [&](const QString &tag, const CGedXref &xref) {
            text = tag + QStringLiteral(" id=") + xref.id + QStringLiteral(" mask=") + QString::number(xref.mask);
        };
        // The tag of the top node picks the class to test; whatever is neither ASSO nor FAMC is
        // read as a spouse link.
        if (node->Tag() == QLatin1String("ASSO")) {
            const CGedAssociation asso(node.get());
            head(asso.tag, asso.xref);
            text += QStringLiteral(" rela=%1 cit=%2 notes=%3 rest=%4")
                        .arg(Text(asso.relation))
                        .arg(asso.citations.count())
                        .arg(asso.notes.count())
                        .arg(TagsOf(asso.unparsed));
        } else if (node->Tag() == QLatin1String("FAMC")) {
            CGedChildFamilyLink link;
            link.SetFromNode(node.get());
            head(link.tag, link.xref);
            text += QStringLiteral(" pedi=%1 stat=%2 notes=%3 rest=%4")
                        .arg(Text(link.pedigree), Text(link.status))
                        .arg(link.notes.count())
                        .arg(TagsOf(link.unparsed));
        } else {
            CGedSpouseFamilyLink link;
            link.SetFromNode(node.get());
            head(link.tag, link.xref);
            text += QStringLiteral(" notes=%1 rest=%2").arg(link.notes.count()).arg(TagsOf(link.unparsed));
        }
        QTEST(text, "expected");
    }
};

RM_TEST(TestGedAddress);
#include "tst_gedaddress.moc"
