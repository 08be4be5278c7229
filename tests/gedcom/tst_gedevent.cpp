// Event details of individuals and families, attributes and LDS ordinances.
#include "gedcom/gedevent.h"
#include "gedcom/gednode.h"
#include "tests/gedcom/structuretree.h"
#include "tests/support/testsupport.h"

using RmTest::StructureTree;
using RmTest::TagsOf;

namespace {

// A dash marks a line that is absent, which keeps it apart from a line that is there with an empty
// value.
QString Text(const TGedOwnedPtr<CGedValue> &field)
{
    return field ? field->value : QStringLiteral("-");
}

QString AgeText(const TGedOwnedPtr<CGedAgeField> &field)
{
    return field ? field->value.Format() : QStringLiteral("-");
}

// Flattens an event into one string, so a single comparison covers all its details and a failure
// shows them side by side. The address and family parts appear just when the event has them; the
// other fields are always listed. At the end come the tags of the lines that no field took, so a
// line that is lost or read twice changes the result.
QString Describe(const CGedEventDetail &e)
{
    QStringList parts;
    parts << e.tag << QStringLiteral("value=") + e.value << QStringLiteral("type=") + Text(e.type);
    parts << QStringLiteral("date=") + (e.date ? e.date->value.ToText(0) : QStringLiteral("-"));
    parts << QStringLiteral("plac=") + (e.place ? e.place->value.name : QStringLiteral("-"));
    if (const CGedAddress *address = e.rare->address.data()) {
        parts << QStringLiteral("addr=") +
                     (address->addr ? address->addr->value.join(QLatin1Char('|')) : QStringLiteral("-")) +
                     QStringLiteral("/phon=") + address->phoneValues.join(QLatin1Char(','));
    }
    // familyLink is used without a check of its own, so it has to be set whenever familyNode is.
    // The row with FAMC lacking its at signs covers this: the link exists, with an empty id and a
    // mask of 0.
    if (e.rare->familyNode) {
        parts << QStringLiteral("famc=%1:%2 adop=%3 famcRest=%4")
                     .arg(e.rare->familyLink->value.id)
                     .arg(e.rare->familyLink->value.mask)
                     .arg(Text(e.rare->adoptedBy), TagsOf(e.rare->familyUnparsed));
    }
    parts << QStringLiteral("agnc=") + Text(e.rare->agency) << QStringLiteral("reli=") + Text(e.rare->religion)
          << QStringLiteral("caus=") + Text(e.rare->cause) << QStringLiteral("resn=") + Text(e.rare->restriction);
    parts << QStringLiteral("notes=%1 cit=%2 obje=%3")
                 .arg(e.notes.count())
                 .arg(e.citations.count())
                 .arg(e.multimediaLinks.count());
    parts << QStringLiteral("rest=") + TagsOf(e.unparsed);
    return parts.join(QLatin1Char(' '));
}

QString DescribeSpouse(CGedNode *node, const QList<CGedNode *> &rest, const TGedOwnedPtr<CGedAgeField> &age)
{
    // The test is on the node and not on the age, so a HUSB or WIFE line without an AGE still
    // appears, as [age=- rest=...].
    return node ? QStringLiteral("[age=%1 rest=%2]").arg(AgeText(age), TagsOf(rest)) : QStringLiteral("-");
}

// Tells three cases apart: no DATE line gives a dash, a DATE line that is not one exact day gives
// "(empty)", and anything else gives the day.
QString ExactText(const TGedOwnedPtr<CGedExactDateField> &field)
{
    if (!field)
        return QStringLiteral("-");
    return field->value.date.IsEmpty() ? QStringLiteral("(empty)")
                                       : field->value.Format(QStringLiteral("dd mmm yyyy"), 0);
}

// Four fixed places, with a dash for a flag that is off: an event read by a family shows F---, an
// attribute ---A.
QString Flags(const CGedEventDetail &e)
{
    return QStringLiteral("%1%2%3%4")
        .arg(e.isFamilyEvent ? "F" : "-", e.isSubjectMale ? "M" : "-", e.isSubjectFemale ? "W" : "-",
             e.isAttribute ? "A" : "-");
}

// The same node can be read by different detail classes, so each row names the reader it wants.
// The parts that a class adds to the common event details follow after the shared description.
QString DescribeKind(const QString &kind, CGedNode *node)
{
    if (kind == QLatin1String("event"))
        return Describe(CGedEventDetail(node));
    if (kind == QLatin1String("indi")) {
        const CGedIndiEventDetail e(node);
        return Describe(e) + QStringLiteral(" age=") + AgeText(e.age);
    }
    if (kind == QLatin1String("attr")) {
        const CGedIndiAttribute e(node);
        return Describe(e) + QStringLiteral(" age=") + AgeText(e.age) + QStringLiteral(" lines=") +
               e.valueLines.join(QLatin1Char('|'));
    }
    if (kind == QLatin1String("fam")) {
        const CGedFamEventDetail e(node);
        return Describe(e) + QStringLiteral(" husb=") + DescribeSpouse(e.husbandNode, e.husbandUnparsed, e.husbandAge) +
               QStringLiteral(" wife=") + DescribeSpouse(e.wifeNode, e.wifeUnparsed, e.wifeAge);
    }
    // Any kind not matched above ends up here, including the "lds" used in the rows.
    const CGedLdsOrdinance e(node);
    QString text = Describe(e) + QStringLiteral(" temp=") + Text(e.temple) + QStringLiteral(" stat=") + Text(e.status);
    if (e.statusNode) {
        text += QStringLiteral(" statDate=%1 statRest=%2").arg(ExactText(e.statusDate), TagsOf(e.statusUnparsed));
    }
    return text;
}

} // namespace

class TestGedEvent : public QObject
{
    Q_OBJECT

private slots:
    void eventDetail_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("gedcom");
        QTest::addColumn<QString>("expected");

        QTest::newRow("birth Y alone")
            << "indi" << "0 BIRT Y"
            << "BIRT value=Y type=- date=- plac=- agnc=- reli=- caus=- resn=- notes=0 cit=0 obje=0 rest= age=-";
        // For a detail that may occur once, the first line wins. The second TYPE and the second
        // DATE are not dropped but stay among the unparsed lines.
        QTest::newRow("EVEN with two TYPE and two DATE")
            << "event" << "0 EVEN Graduated\n1 TYPE Degree\n1 DATE 1 JAN 1900\n1 TYPE Other\n1 DATE 2 FEB 1901"
            << "EVEN value=Graduated type=Degree date=1 Jan 1900 plac=- agnc=- reli=- caus=- resn=- notes=0 cit=0 "
               "obje=0 rest=TYPE,DATE";
        // NOTE, SOUR and OBJE are collected into lists, so both notes count, whereas the second
        // PLAC is left over like the custom tag. FORM belongs to the place line and so does not
        // show up in the event's own rest.
        QTest::newRow("every detail line")
            << "event"
            << "0 DEAT\n1 DATE ABT 1900\n1 PLAC London\n2 FORM City\n1 AGNC Police\n1 RELI Catholic\n1 CAUS Fever\n"
               "1 RESN privacy\n1 NOTE n\n1 SOUR @S1@\n1 OBJE @M1@\n1 NOTE @N1@\n1 _GRAVE x\n1 PLAC Paris"
            << "DEAT value= type=- date=About 1900 plac=London agnc=Police reli=Catholic caus=Fever resn=privacy "
               "notes=2 cit=1 obje=1 rest=_GRAVE,PLAC";
        // PHON is a part of the address here. With no ADDR to hold it, it remains unparsed; in the
        // next row it is taken even though it stands before the ADDR line.
        QTest::newRow("PHON without ADDR stays")
            << "event" << "0 GRAD\n1 PHON 555\n1 EMAIL a@b.org"
            << "GRAD value= type=- date=- plac=- agnc=- reli=- caus=- resn=- notes=0 cit=0 obje=0 rest=PHON,EMAIL";
        QTest::newRow("ADDR takes PHON with it")
            << "event" << "0 GRAD\n1 PHON 555\n1 ADDR 1 Main St\n2 CITY Leeds\n1 ADR1 stray"
            << "GRAD value= type=- date=- plac=- addr=1 Main St/phon=555 agnc=- reli=- caus=- resn=- notes=0 cit=0 "
               "obje=0 rest=ADR1";
        // ADOP is read one level below FAMC. A second one there goes to the rest of the FAMC line,
        // while an ADOP directly under the event, and a second FAMC, go to the rest of the event.
        QTest::newRow("adoption family")
            << "indi" << "0 ADOP\n1 FAMC @F1@\n2 ADOP BOTH\n2 _X x\n2 ADOP WIFE\n1 ADOP HUSB\n1 FAMC @F2@"
            << "ADOP value= type=- date=- plac=- famc=F1:2 adop=BOTH famcRest=_X,ADOP agnc=- reli=- caus=- resn=- "
               "notes=0 cit=0 obje=0 rest=ADOP,FAMC age=-";
        // The line counts as read although no id could be taken from it, so FAMC is missing from
        // rest.
        QTest::newRow("birth FAMC written without at signs")
            << "indi" << "0 BIRT\n1 FAMC F1"
            << "BIRT value= type=- date=- plac=- famc=:0 adop=- famcRest= agnc=- reli=- caus=- resn=- notes=0 cit=0 "
               "obje=0 rest= age=-";
        // For an individual the AGE stands directly under the event. The HUSB line is left whole
        // in rest, and its 25y must not be mistaken for the person's age.
        QTest::newRow("individual AGE, HUSB not read")
            << "indi" << "0 BIRT\n1 AGE 3y 2m\n1 HUSB\n2 AGE 25y\n1 AGE 4y"
            << "BIRT value= type=- date=- plac=- agnc=- reli=- caus=- resn=- notes=0 cit=0 obje=0 rest=HUSB,AGE "
               "age=3y 2m";
        // The reverse of the row above: a family event takes ages from below HUSB and WIFE, and an
        // AGE directly under it stays unparsed. A second HUSB line is left over as well.
        QTest::newRow("family ages under HUSB and WIFE")
            << "fam" << "0 MARR\n1 HUSB\n2 AGE 25y\n2 AGE 26y\n1 WIFE\n2 _X x\n1 AGE 30y\n1 HUSB"
            << "MARR value= type=- date=- plac=- agnc=- reli=- caus=- resn=- notes=0 cit=0 obje=0 rest=AGE,HUSB "
               "husb=[age=25y rest=AGE] wife=[age=- rest=_X]";
        // The value is trimmed on both sides, but valueLines keeps leading blanks and cuts
        // trailing ones, hence the blank before Carpenter. The empty last CONT line is dropped,
        // and no CONT is left in rest.
        QTest::newRow("attribute over CONT lines")
            << "attr" << "0 OCCU  Carpenter \n1 CONT and joiner  \n1 CONT \n1 DATE 1881"
            << "OCCU value=Carpenter type=- date=1881 plac=- agnc=- reli=- caus=- resn=- notes=0 cit=0 obje=0 rest= "
               "age=- lines= Carpenter|and joiner";
        // The DATE under STAT is the date of the status and must not replace the date of the
        // ordinance, one level higher.
        QTest::newRow("LDS status date")
            << "lds" << "0 BAPL\n1 DATE 5 MAY 1985\n1 TEMP SLAKE\n1 STAT COMPLETED\n2 DATE 1 JAN 1990\n2 _X x\n"
                        "2 DATE 2 JAN 1990\n1 STAT BIC"
            << "BAPL value= type=- date=5 May 1985 plac=- agnc=- reli=- caus=- resn=- notes=0 cit=0 obje=0 rest=STAT "
               "temp=SLAKE stat=COMPLETED statDate=01 Jan 1990 statRest=_X,DATE";
        // ABT 1990 is not one exact day, so the status date is present but empty. Its line is
        // still taken, which leaves statRest empty.
        QTest::newRow("LDS status date not one day")
            << "lds" << "0 SLGS\n1 STAT DNS\n2 DATE ABT 1990\n1 FAMC @F1@"
            << "SLGS value= type=- date=- plac=- famc=F1:2 adop=- famcRest= agnc=- reli=- caus=- resn=- notes=0 "
               "cit=0 obje=0 rest= temp=- stat=DNS statDate=(empty) statRest=";
        QTest::newRow("LDS without STAT")
            << "lds" << "0 ENDL\n1 TEMP LOGAN"
            << "ENDL value= type=- date=- plac=- agnc=- reli=- caus=- resn=- notes=0 cit=0 obje=0 rest= "
               "temp=LOGAN stat=-";
    }

    void eventDetail()
    {
        QFETCH(QString, kind);
        QFETCH(QString, gedcom);
        // The tree has to outlive the details read from it, because they keep pointers to its
        // nodes.
        const auto node = StructureTree(gedcom);
        QTEST(DescribeKind(kind, node.get()), "expected");
    }

    // The same tag is a different structure depending on who reads it: RESI
    // is an attribute of a person and an event of a family.
    void listsSelectByTag_data()
    {
        QTest::addColumn<QString>("gedcom");
        QTest::addColumn<QString>("expected");

        // MARR and SLGS belong to a family, so an individual leaves them in rest together with
        // NAME and the custom tag. Inside each list the order of the lines in the record is kept.
        QTest::newRow("individual")
            << "0 INDI\n1 NAME A\n1 BIRT\n1 RESI\n1 OCCU x\n1 EVEN y\n1 MARR\n1 BAPL\n1 CENS\n1 SLGS\n1 _CUSTOM\n"
               "1 SLGC"
            << "events=BIRT:----,EVEN:----,CENS:---- attrs=RESI:---A,OCCU:---A lds=BAPL:----,SLGC:---- "
               "rest=NAME,MARR,SLGS,_CUSTOM";
        QTest::newRow("family")
            << "0 FAM\n1 HUSB @I1@\n1 RESI\n1 MARR\n1 BIRT\n1 CENS\n1 SLGS\n1 BAPL\n1 EVEN x"
            << "famEvents=RESI:F---,MARR:F---,CENS:F---,EVEN:F--- sealings=SLGS:---- rest=HUSB,BIRT,BAPL";
    }

    void listsSelectByTag()
    {
        QFETCH(QString, gedcom);
        const auto record = StructureTree(gedcom);
        // Each reader below removes the nodes it takes from this list, so what remains at the end
        // is what none of them wanted.
        QList<CGedNode *> nodes = record->Children();
        auto list = [](const auto &elements) {
            QStringList texts;
            for (int i = 0; i < elements.count(); ++i) {
                texts << elements.at(i).tag + QLatin1Char(':') + Flags(elements.at(i));
                // Elements and nodes are reached by the same index and must stay in step. A
                // mismatch adds text that no row expects, so the comparison fails.
                if (elements.nodeAt(i)->Tag() != elements.at(i).tag)
                    texts << QStringLiteral("(wrong node)");
            }
            return texts.join(QLatin1Char(','));
        };
        QString text;
        if (record->Tag() == QLatin1String("INDI")) {
            // An individual reads its events, attributes and ordinances in this order.
            TGedOwnedList<CGedIndiEventDetail> events;
            TGedOwnedList<CGedIndiAttribute> attributes;
            TGedOwnedList<CGedLdsOrdinance> ordinances;
            events.ReadIndiEvents(nodes);
            attributes.ReadIndiAttributes(nodes);
            ordinances.ReadLdsOrdinances(nodes);
            text = QStringLiteral("events=%1 attrs=%2 lds=%3").arg(list(events), list(attributes), list(ordinances));
        } else {
            TGedOwnedList<CGedFamEventDetail> events;
            TGedOwnedList<CGedLdsOrdinance> sealings;
            events.ReadFamilyEvents(nodes);
            sealings.ReadLdsSealings(nodes);
            text = QStringLiteral("famEvents=%1 sealings=%2").arg(list(events), list(sealings));
        }
        text += QStringLiteral(" rest=") + TagsOf(nodes);
        QTEST(text, "expected");
    }

    // Exports copy events whole and then change or drop the originals.
    void copiesAreIndependent()
    {
        // The event holds details at several depths, such as the LATI below MAP below PLAC, so a
        // copy that duplicates just the outer level can be caught.
        const auto node = StructureTree(QStringLiteral(
            "0 MARR\n1 DATE 1 JUN 1900\n1 PLAC Leeds\n2 MAP\n3 LATI N53\n1 ADDR Church St\n1 PHON 5\n"
            "1 FAMC @F1@\n2 ADOP BOTH\n1 HUSB\n2 AGE 25y\n1 SOUR @S1@\n2 PAGE 4\n1 NOTE n\n1 OBJE @M1@"));
        // Made on the heap so that it can be destroyed while its copies live on.
        auto original = std::make_unique<CGedFamEventDetail>(node.get());
        original->isFamilyEvent = true;
        original->isSubjectFemale = true;
        const QString before = Describe(*original) + Flags(*original) + AgeText(original->husbandAge);

        TGedOwnedList<CGedFamEventDetail> list;
        list.append(new CGedFamEventDetail(*original), node.get());
        TGedOwnedList<CGedFamEventDetail> assigned;
        assigned = list;
        CGedFamEventDetail copy(*original);
        // The original and the source list go before anything is compared, so a copy that still
        // leaned on their storage could not pass for an independent one.
        original.reset();
        list.clear();

        // The cast gives both entries the same pointer type, which the braced list needs for its
        // element type to be deduced.
        for (const CGedFamEventDetail *event : {static_cast<const CGedFamEventDetail *>(&copy), &assigned.at(0)}) {
            QCOMPARE(Describe(*event) + Flags(*event) + AgeText(event->husbandAge), before);
            // The details are copied but the tree is not: a copy still points to the very nodes
            // its original was read from.
            QCOMPARE(event->place->node, node->FindChild(QStringLiteral("PLAC")));
            QCOMPARE(Text(event->place->value.rare->latitude), QStringLiteral("N53"));
            QCOMPARE(event->husbandNode, node->FindChild(QStringLiteral("HUSB")));
        }
        QCOMPARE(assigned.nodeAt(0), node.get());
        copy.place->value.name = QStringLiteral("York");
        // The rare details are read through -> and changed through Edit(). Whatever two copies
        // share until then, emptying the phone list of one must leave the other with its "5".
        copy.rare.Edit().address->phoneValues.clear();
        QCOMPARE(assigned.at(0).place->value.name, QStringLiteral("Leeds"));
        QCOMPARE(assigned.at(0).rare->address->phoneValues, QStringList{QStringLiteral("5")});
    }
};

RM_TEST(TestGedEvent);
#include "tst_gedevent.moc"
