// Every structure reader over the records of real files written by other
// programs: nothing crashes, every line a record hands to a reader is taken,
// and the torture-test file reads to its known totals.
#include "gedcom/gedaddress.h"
#include "gedcom/gedchangedate.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedlinks.h"
#include "gedcom/gedname.h"
#include "gedcom/gednode.h"
#include "gedcom/gedtags.h"
#include "model/geddocument.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// Running sums over the records of one file; ReadRecord adds to them and they start at zero for
// each test run.
struct CTotals
{
    int names = 0, indiEvents = 0, attributes = 0, ordinances = 0, associations = 0, childLinks = 0,
        spouseLinks = 0, familyEvents = 0, sealings = 0, changeDates = 0, addresses = 0;
    QStringList facts; // a few values read, to show they came from the right lines
};

// Values are left undecoded, one character per byte, which is enough for checking tags, counts and
// plain ASCII texts.
void Parse(CGedDocument &document, const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    document.ResetParseState();
    // Splitting at either break character handles CR, LF and CR LF files alike; the empty piece
    // inside a CR LF pair is skipped.
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts))
        document.ParseLine(line);
    document.FinishParsing();
}

// What a record is left with must hold none of the tags its readers select.
void VerifyTaken(const QList<CGedNode *> &rest, const QList<const QStringList *> &lists)
{
    // Nodes may well be left over. Only a tag that one of the given lists claims is a failure, and
    // the message names it.
    for (const CGedNode *node : rest) {
        for (const QStringList *tags : lists)
            QVERIFY2(!tags->contains(node->Tag()), qPrintable(node->Tag()));
    }
}

// Assigns over an existing empty list and then compares by position, so the order has to survive
// as well as the count.
template <class T>
void CopyAndCompare(const TGedOwnedList<T> &list)
{
    TGedOwnedList<T> copy;
    copy = list;
    QCOMPARE(copy.count(), list.count());
    for (int i = 0; i < list.count(); ++i) {
        // Compares pointers: the copied list must refer to the same tree nodes, not to copies of
        // them.
        QCOMPARE(copy.nodeAt(i), list.nodeAt(i));
        QCOMPARE(copy.at(i).tag, list.at(i).tag);
    }
}

void ReadRecord(CGedNode *record, CTotals &totals)
{
    // A separate list of the children, from which the readers take what they understand, so the
    // record in the tree keeps all its lines.
    QList<CGedNode *> rest = record->Children();
    const QString &tag = record->Tag();
    if (tag == GedTag::INDI) {
        TGedOwnedList<CGedPersonalName> names;
        TGedOwnedList<CGedIndiEventDetail> events;
        TGedOwnedList<CGedIndiAttribute> attributes;
        TGedOwnedList<CGedLdsOrdinance> ordinances;
        TGedOwnedList<CGedAssociation> associations;
        TGedOwnedList<CGedChildFamilyLink> childLinks;
        TGedOwnedList<CGedSpouseFamilyLink> spouseLinks;
        names.ReadPersonalNames(rest);
        events.ReadIndiEvents(rest);
        attributes.ReadIndiAttributes(rest);
        ordinances.ReadLdsOrdinances(rest);
        associations.ReadAssociations(rest);
        childLinks.ReadChildFamilyLinks(rest);
        spouseLinks.ReadSpouseFamilyLinks(rest);
        // Runs after all seven readers, because a tag is only expected to be gone once its own
        // reader has had its turn.
        VerifyTaken(rest, {&InitPersonalNameTags(), &InitIndiEventTags(), &InitIndiAttributeTags(),
                           &InitLdsOrdinanceTags(), &InitAssociationTags(), &InitChildFamilyLinkTags(),
                           &InitSpouseFamilyLinkTags()});
        CopyAndCompare(names);
        CopyAndCompare(events);
        CopyAndCompare(attributes);
        CopyAndCompare(ordinances);
        totals.names += names.count();
        totals.indiEvents += events.count();
        totals.attributes += attributes.count();
        totals.ordinances += ordinances.count();
        totals.associations += associations.count();
        totals.childLinks += childLinks.count();
        totals.spouseLinks += spouseLinks.count();
        for (const CGedLdsOrdinance &ordinance : ordinances) {
            // The status is optional; an ordinance without one is counted but adds no fact.
            if (ordinance.status)
                totals.facts << ordinance.tag + QLatin1Char('=') + ordinance.status->value;
        }
    } else if (tag == GedTag::FAM) {
        TGedOwnedList<CGedFamEventDetail> events;
        TGedOwnedList<CGedLdsOrdinance> sealings;
        events.ReadFamilyEvents(rest);
        sealings.ReadLdsSealings(rest);
        VerifyTaken(rest, {&InitFamilyEventTags(), &InitLdsSealingTags()});
        CopyAndCompare(events);
        totals.familyEvents += events.count();
        totals.sealings += sealings.count();
        for (const CGedFamEventDetail &event : events) {
            // Builds the fact from a single marriage that has both ages, an address and a place.
            // Other events are still counted above.
            if (event.tag == GedTag::MARR && event.husbandAge && event.wifeAge && event.rare->address && event.place) {
                totals.facts << QStringLiteral("MARR at %1 (%2), ages %3 and %4")
                                    .arg(event.place->value.name, event.rare->address->addr->value.value(0),
                                         event.husbandAge->value.Format(), event.wifeAge->value.Format());
            }
        }
    } else if (tag == GedTag::REPO || tag == GedTag::SUBM) {
        // The constructor does the reading here, and all four contact tags must be gone from the
        // list afterwards.
        const CGedAddress address(rest);
        static const QStringList contactTags = {GedTag::PHON, GedTag::EMAIL, GedTag::FAX, GedTag::WWW};
        VerifyTaken(rest, {&contactTags});
        // A record counts once if it has an address or at least one phone number, however many of
        // them it holds.
        if (address.addr || !address.phoneValues.isEmpty())
            ++totals.addresses;
    }
    // Looked up on the record itself rather than in the remaining lines, and for every record
    // type, including those no branch above handles.
    if (CGedNode *chan = record->FindChild(GedTag::CHAN)) {
        const CGedChangeDateField field(chan);
        // A CHAN line from which no date could be read does not count.
        if (field.value.date)
            ++totals.changeDates;
    }
}

} // namespace

class TestGedStructureFiles : public QObject
{
    Q_OBJECT

private slots:
    // Makes one row per file, named after its subfolder and file name, so a failure points at the
    // file. Sorting by name keeps the order of the rows steady.
    void everyFileReads_data()
    {
        QTest::addColumn<QString>("path");
        RM_SHARED_FILE(folder, "gedcom");
        for (const QString &sub : {QString(), QStringLiteral("malformed")}) {
            const QDir dir(folder + QLatin1Char('/') + sub);
            for (const QFileInfo &info : dir.entryInfoList({QStringLiteral("*.ged"), QStringLiteral("*.GED")},
                                                           QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(sub + QLatin1Char('/') + info.fileName())) << info.filePath();
        }
    }

    void everyFileReads()
    {
        QFETCH(QString, path);
        CGedDocument document;
        Parse(document, path);
        // The totals are not compared here; the checks made inside ReadRecord are what counts.
        CTotals totals;
        for (CGedNode *record : document.RootNode()->Children()) {
            ReadRecord(record, totals);
            // A check that fails in a helper only leaves that helper, so the loop has to stop by
            // itself.
            if (QTest::currentTestFailed())
                return;
        }
    }

    void tortureTestTotals()
    {
        RM_SHARED_FILE(path, "gedcom/TGC551.ged");
        CGedDocument document;
        Parse(document, path);
        CTotals totals;
        for (CGedNode *record : document.RootNode()->Children())
            ReadRecord(record, totals);
        // Each total sums over all records of the file, so a reader that misses a line or takes
        // one twice changes its number.
        QCOMPARE(totals.names, 15);
        QCOMPARE(totals.indiEvents, 46);
        QCOMPARE(totals.attributes, 14);
        QCOMPARE(totals.ordinances, 4);
        QCOMPARE(totals.associations, 2);
        QCOMPARE(totals.childLinks, 10);
        QCOMPARE(totals.spouseLinks, 11);
        QCOMPARE(totals.familyEvents, 11);
        QCOMPARE(totals.sealings, 1);
        // These two are lower bounds, so further change dates or addresses would not fail the
        // test.
        QVERIFY(totals.changeDates >= 22);
        QVERIFY(totals.addresses >= 1);
        // Place name, first address line and both ages come from one event, so this text appears
        // only if all four were read from the same marriage. On failure the facts found are
        // listed.
        QVERIFY2(totals.facts.contains(QStringLiteral("MARR at The place (A Church), ages 42y and 42y 6m")),
                 qPrintable(totals.facts.join(QLatin1Char('\n'))));
    }
};

RM_TEST(TestGedStructureFiles);
#include "tst_gedstructurefiles.moc"
