// The structure walk and the attachment collection over the pages fixture:
// which notes, citations, multimedia links and cross-references a record or
// structure gives, in which order, under which path.
#include "gedcom/gedcitation.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gedindirec.h"
#include "model/gedsortpredicates.h"
#include "tests/model/gedtestdocument.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"
#include "tests/support/testsupport.h"

namespace {

// Each entry's path labels joined with ">", "; " between entries; a
// cross-reference entry adds "=" and the id it links to.
QString Paths(const CGedReferenceList &list, bool withIds = false)
{
    // Entries keep the order in which they were collected, so comparing the joined text also
    // checks the order of the walk.
    QStringList shown;
    for (const CGedReferenceEntry &entry : list.entries) {
        QStringList labels;
        for (const CGedPathElement &element : entry.path)
            labels << element.label;
        QString text = labels.join(QLatin1Char('>'));
        // The entry's structure is an untyped pointer. The cast holds just for the cross-reference
        // list, whose entries point at CGedXref objects, so the flag must stay false for the other
        // lists. A link without an id ends in a bare "=".
        if (withIds)
            text += QLatin1Char('=') + static_cast<const CGedXref *>(entry.structure)->id;
        shown << text;
    }
    return shown.join(QLatin1String("; "));
}

// Turns the list that a table row names into text. Any word other than the first three, such as
// "xrefs", selects the cross-references, which are shown with their ids.
QString Shown(const CGedMarkerSet &set, const QString &kind)
{
    if (kind == QLatin1String("notes"))
        return Paths(set.notes);
    if (kind == QLatin1String("citations"))
        return Paths(set.citations);
    if (kind == QLatin1String("multimedia"))
        return Paths(set.multimedia);
    return Paths(set.crossReferences, true);
}

// The record a locator names: "HEAD" or an id.
CGedRec *RecordOf(CGedDocument &document, const QString &id)
{
    return id == QLatin1String("HEAD") ? document.Header() : document.FindRecord(id, 0);
}

} // namespace

// Tests two ways of filling a CGedMarkerSet. WalkStructures() goes down through a whole record,
// and WalkAllRecords() does so for the file; CollectAttachments() adds just the notes, citations
// and multimedia that its flags ask for on one structure. An entry holds the path of labels
// leading to it and a pointer to the structure. Links are gathered by a walk when
// collectCrossReferences is set beforehand. Paths() and Shown() turn the lists into text for
// comparison.
class TestStructureWalk : public QObject
{
    Q_OBJECT

private:
    // The entries of a marker set point into this document's records, so a set must not be read
    // after the document has been replaced.
    std::unique_ptr<CGedDocument> m_document;

    // The first event of an individual with the tag.
    const CGedIndiEventDetail &Event(const QString &id, const QString &tag) const
    {
        const CGedIndiRec *person = RmTest::Indi(*m_document, id);
        for (const CGedIndiEventDetail &event : person->events)
            if (event.tag == tag)
                return event;
        // qFatal() ends the program, so the function needs no return value for an event that is
        // not found. The reference returned above points into the record and lives as long as it
        // does.
        qFatal("no %s on %s", qPrintable(tag), qPrintable(id));
    }

private slots:
    // With a fresh document for each row, a test can change the LDS setting or remove a phrase
    // without affecting the next one.
    void init() { m_document = RmTest::LoadPageFixture(QStringLiteral("core.ged")); }

    // A record walked from an empty path in cross-reference mode.
    void recordWalk_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("lds");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("paths");

        // The walk finishes one structure before going on: the note of the birth's place, then
        // that of its citation, then the birth's own two notes. The first label is the event's
        // title, such as "Birth", and not the general "Event".
        QTest::newRow("notes of a person, events relabelled")
            << "I1" << false << "notes"
            << "Birth>Place>Note; Birth>Citation>Note; Birth>Note; Birth>Note; Death>Note; Change Date>Note";
        // The ordinance takes its place between the death and the change date; the other entries
        // are the same as in the row above.
        QTest::newRow("an LDS ordinance only with LDS data on")
            << "I1" << true << "notes"
            << "Birth>Place>Note; Birth>Citation>Note; Birth>Note; Birth>Note; Death>Note; LDS Baptism>Note; "
               "Change Date>Note";
        QTest::newRow("citation of a birth") << "I1" << false << "citations" << "Birth>Citation";
        // A note that points to no record gives a link with an empty id, while the one on the
        // death names N1. Within the citation, the note comes before the source. The nine links
        // here are the nine that disabledSetCollectsOnlyLinks() counts.
        QTest::newRow("links of a person with two families")
            << "I1" << false << "xrefs"
            << "Birth>Place>Note>Note Record=; Birth>Citation>Note>Note Record=; Birth>Citation>Source Record=S1; "
               "Birth>Note>Note Record=; Birth>Note>Note Record=; "
               "Death>Note>Note Record=N1; Spouse To Family Link>Family Link=F1; "
               "Spouse To Family Link>Family Link=F2; Change Date>Note>Note Record=";
        // The phonetic and romanized variants form a level of their own in the path, so two
        // citations on one name can be told apart.
        QTest::newRow("citations on the name's variants")
            << "I4" << false << "citations" << "Name>Phonetic>Citation; Name>Romanized>Citation";
        QTest::newRow("note of an association") << "I4" << false << "notes" << "Association>Note";
        QTest::newRow("embedded object without a file") << "I4" << false << "multimedia" << "Multimedia";
        QTest::newRow("links of a child, including the family of its birth")
            << "I4" << false << "xrefs"
            << "Multimedia>Multimedia Record=; Name>Phonetic>Citation>Source Record=S1; "
               "Name>Romanized>Citation>Source Record=S1; Birth>Family Link=F1; "
               "Child To Family Link>Family Link=F1; Spouse To Family Link>Family Link=F3; "
               "Association>Individual Link=I1; Association>Note>Note Record=";
        // A link is recorded from the pointer's id and does not need its target: N9 is missing,
        // yet the entry is there, and linksToARecord() finds it under that id.
        QTest::newRow("a pointer to a missing record is still a link")
            << "I8" << false << "xrefs" << "Note>Note Record=N9; Child To Family Link>Family Link=F4";
        QTest::newRow("a note on the record itself") << "I8" << false << "notes" << "Note";
        QTest::newRow("record attachments: multimedia, note, citation")
            << "I7" << false << "xrefs"
            << "Note>Note Record=; Multimedia>Multimedia Record=M1; Citation>Source Record=S1; "
               "Child To Family Link>Family Link=F3";
        QTest::newRow("adopted child's family link")
            << "I5" << false << "xrefs" << "Child To Family Link>Family Link=F2";
        QTest::newRow("family links") << "F1" << false << "xrefs"
                                      << "Husband Link=I1; Wife Link=I2; Child Link=I4";
        // The expected text is empty because F1's one note sits on its sealing, which the walk
        // passes over while LDS data is off. The next row turns the setting on and gets that note.
        QTest::newRow("a sealing only with LDS data off: nothing") << "F1" << false << "notes" << "";
        QTest::newRow("a sealing with LDS data on") << "F1" << true << "notes" << "LDS Spouse Sealing>Note";
        QTest::newRow("family without partners") << "F4" << false << "xrefs" << "Child Link=I8";
        QTest::newRow("header") << "HEAD" << false << "xrefs" << "Submitter Link=U1; Submission Link=SN1";
        QTest::newRow("note record") << "N1" << false << "xrefs" << "Citation>Source Record=S1";
        QTest::newRow("multimedia record") << "M1" << false << "notes" << "Note";
        QTest::newRow("repository") << "R1" << false << "notes" << "Note";
        QTest::newRow("source notes: repository citation first")
            << "S1" << false << "notes" << "Source Repository Citation>Note; Note";
        // In a repository citation the link to the repository comes before the note's link, the
        // reverse of a person's source citation, where the note comes first.
        QTest::newRow("source links")
            << "S1" << false << "xrefs"
            << "Source Repository Citation>Source Repository Link=R1; Source Repository Citation>Note>Note Record=; "
               "Note>Note Record=; Multimedia>Multimedia Record=M1";
        QTest::newRow("source multimedia") << "S1" << false << "multimedia" << "Multimedia";
        QTest::newRow("submitter") << "U1" << false << "notes" << "Note";
        QTest::newRow("submission") << "SN1" << false << "xrefs" << "Submitter Link=U1";
    }

    void recordWalk()
    {
        QFETCH(QString, id);
        QFETCH(bool, lds);
        QFETCH(QString, kind);
        QFETCH(QString, paths);
        RmTest::EditSettings(*m_document)->miscSettings.enableLdsSpecifics = lds;
        // The walk depends on the LDS setting, so the reset has to come between changing the
        // setting and walking.
        m_document->ResetDerivedData();
        const CGedRec *record = RecordOf(*m_document, id);
        QVERIFY(record);
        CGedMarkerSet set;
        // The mode is switched on for every row, so rows about notes or citations also show that
        // gathering links leaves those lists unchanged.
        set.collectCrossReferences = true;
        record->WalkStructures(CGedPath(), set);
        QCOMPARE(Shown(set, kind), paths);
    }

    void pathIsExtendedNotReplaced()
    {
        CGedPath path;
        AppendPathElement(path, QStringLiteral("I2 title"));
        CGedMarkerSet set;
        RecordOf(*m_document, QStringLiteral("I2"))->WalkStructures(path, set);
        // The given element stays in front, and the walk's own labels follow it. The size check
        // after this shows that the caller's path was not lengthened in the process.
        QCOMPARE(Paths(set.notes), QStringLiteral("I2 title>Burial>Note"));
        QCOMPARE(path.size(), 1);
    }

    void noteOnABirthIsAttachedToTheBirth()
    {
        CGedMarkerSet set;
        RecordOf(*m_document, QStringLiteral("I1"))->WalkStructures(CGedPath(), set);
        // A note written in place is grouped under "=" and its text. A note record is grouped
        // under its id between "@" signs, as in sharedNoteRecordOverTheFile().
        const QList<int> *group = set.notes.FindByKey(QStringLiteral("=Born at home"));
        QVERIFY(group);
        // Section 2 is the third entry. The notes of the birth's place and citation come first, so
        // this is the first note on the birth itself.
        QCOMPARE(Paths(set.notes).section(QLatin1String("; "), 2, 2), QStringLiteral("Birth>Note"));
        // Passing true leaves out the last element of the path, so "Birth>Note" is reported as
        // attached to "Birth". linksToARecord() passes false and keeps the last element.
        const CGedPath attachedTo = set.notes.AttachedToLabels(*group, true);
        QCOMPARE(attachedTo.size(), 1);
        QCOMPARE(attachedTo.first().text, QStringLiteral("Birth"));
        QCOMPARE(attachedTo.first().count, 1);
    }

    void eventWithoutTitleKeepsItsLabel()
    {
        // Event labels are taken from these phrases by tag. Without the entry for BIRT the birth
        // is labelled "Event", while the death keeps its own title.
        m_document->phrases.titles.remove(QStringLiteral("BIRT"));
        CGedMarkerSet set;
        RecordOf(*m_document, QStringLiteral("I1"))->WalkStructures(CGedPath(), set);
        QCOMPARE(Paths(set.citations), QStringLiteral("Event>Citation"));
        QVERIFY(Paths(set.notes).contains(QLatin1String("Death>Note")));
    }

    void withoutCrossReferenceModeNoLinks()
    {
        CGedMarkerSet set;
        RecordOf(*m_document, QStringLiteral("I4"))->WalkStructures(CGedPath(), set);
        // The mode is off in a new set. I4 has many links, as recordWalk_data() shows, but none is
        // collected, while its two citations still are.
        QVERIFY(set.crossReferences.entries.isEmpty());
        QCOMPARE(set.citations.entries.size(), 2);
    }

    void disabledSetCollectsOnlyLinks()
    {
        CGedMarkerSet set;
        // Disabling silences the three attachment lists but not the cross-references, which have
        // their own switch. All nine links of I1 are still found.
        set.enabled = false;
        set.collectCrossReferences = true;
        RecordOf(*m_document, QStringLiteral("I1"))->WalkStructures(CGedPath(), set);
        QVERIFY(set.notes.entries.isEmpty() && set.citations.entries.isEmpty() && set.multimedia.entries.isEmpty());
        QCOMPARE(set.crossReferences.entries.size(), 9);
    }

    // The entries point at the structures of the records, not at copies.
    void entriesPointIntoTheRecords()
    {
        CGedMarkerSet set;
        RecordOf(*m_document, QStringLiteral("I1"))->WalkStructures(CGedPath(), set);
        // The addresses are compared, not the contents, so an equal copy of the citation would
        // fail here.
        QCOMPARE(set.citations.entries.first().structure,
                 static_cast<const void *>(&Event(QStringLiteral("I1"), QStringLiteral("BIRT")).citations.at(0)));
    }

    // A note record met on a death and on a burial is one group whose
    // "Attached To" lists both events.
    void sharedNoteRecordOverTheFile()
    {
        CGedMarkerSet set;
        m_document->WalkAllRecords(set);
        // The group lists positions of entries, one for each place where the note is used: the
        // death of I1 and the burial of I2.
        const QList<int> *group = set.notes.FindByKey(QStringLiteral("@N1@"));
        QVERIFY(group);
        QCOMPARE(group->size(), 2);
        const CGedPath labels = set.notes.AttachedToLabels(*group, true);
        QCOMPARE(labels.size(), 2);
        // In a walk over the file the record's index title is the first element. The labels are
        // joined with commas, so this one reads "Hale, Arthur 1900-1970,Death" under the
        // default-independent use of Title(1).
        QCOMPARE(labels.at(0).label, RecordOf(*m_document, QStringLiteral("I1"))->Title(1) + QStringLiteral(",Death"));
        QCOMPARE(labels.at(1).label, RecordOf(*m_document, QStringLiteral("I2"))->Title(1) + QStringLiteral(",Burial"));
    }

    void wholeFileOrder()
    {
        CGedMarkerSet set;
        set.collectCrossReferences = true;
        m_document->WalkAllRecords(set);
        QStringList visited;
        // Keeping the first appearance of each title gives the order in which records were walked.
        // It works because every record expected below has at least one link and a title of its
        // own.
        for (const CGedReferenceEntry &entry : set.crossReferences.entries)
            if (!visited.contains(entry.path.first().label))
                visited << entry.path.first().label;
        QStringList expected;
        // Individuals do not come in id order. The order agrees with their index names: Hale (I1)
        // before Marsh (I2) before Stone (I3), and I8, who has no surname, last. The header leads,
        // and families and the other records follow.
        for (const char *id : {"HEAD", "I1", "I4", "I5", "I7", "I6", "I2", "I3", "I8", "F1", "F2", "F3", "F4", "N1",
                               "M1", "R1", "S1", "U1", "SN1"})
            expected << RecordOf(*m_document, QLatin1String(id))->Title(1);
        QCOMPARE(visited, expected);
        QCOMPARE(set.crossReferences.entries.first().path.first().text, QStringLiteral("Header"));
    }

    // Each record's element names it by its index title and shows its
    // reference; the header's links to the header page.
    void wholeFileElements()
    {
        CGedMarkerSet set;
        set.collectCrossReferences = true;
        m_document->WalkAllRecords(set);
        QHash<QString, CGedPathElement> first;
        // insert() replaces an earlier value, so the hash ends up with the first path element of
        // the last entry under each title.
        for (const CGedReferenceEntry &entry : set.crossReferences.entries)
            first.insert(entry.path.first().label, entry.path.first());
        const CGedPathElement header = first.value(QStringLiteral("Header"));
        QCOMPARE(header.text, QStringLiteral("Header"));
        QCOMPARE(header.html, QStringLiteral("<a href='myp://myp/GEDCOMHEADER'>Header</a>"));
        for (const char *id : {"I1", "F1", "F4", "S1"}) {
            const CGedRec *record = RecordOf(*m_document, QLatin1String(id));
            const CGedPathElement element = first.value(record->Title(1));
            QCOMPARE(element.text, record->Title(1));
            // The expected HTML comes from the record's own rendering, so this checks that the
            // walk uses the same reference and not any particular wording. The family check after
            // the loop compares fixed text.
            QCOMPARE(element.html, record->RenderReference(0, 0x40, QString(), QString(), CmnHtmlAttributes(),
                                                           CmnHtmlAttributes()));
            QCOMPARE(element.count, 1);
        }
        QVERIFY(first.value(RecordOf(*m_document, QStringLiteral("F1"))->Title(1)).html.endsWith(
            QLatin1String(">Family</a>]")));
    }

    void crossReferencesBuiltOncePerReset()
    {
        const CGedReferenceList *first = &m_document->CrossReferences();
        // Equal addresses show that the second call returns the stored list and does not build
        // another.
        QCOMPARE(&m_document->CrossReferences(), first);
        QVERIFY(m_document->referenceList);
        m_document->ResetDerivedData();
        // The reset drops the stored list, so the pointer in "first" must not be used from here
        // on. The next call builds the list again.
        QVERIFY(!m_document->referenceList);
        QVERIFY(m_document->CrossReferences().FindByKey(QStringLiteral("F1")));
    }

    // What the Links tab of a record shows: who links to it, where.
    void linksToARecord_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("links");
        // One record can link to another more than once. I4 names F1 as the family of the birth
        // and again as a child, and both appear.
        QTest::newRow("family of a birth")
            << "F1"
            << QStringList{"I1|Spouse To Family Link|Family Link", "I2|Spouse To Family Link|Family Link",
                           "I4|Birth|Family Link", "I4|Child To Family Link|Family Link"};
        QTest::newRow("person linked by families and an association")
            << "I1" << QStringList{"I4|Association|Individual Link", "F1|Husband Link", "F2|Husband Link"};
        QTest::newRow("note record") << "N1" << QStringList{"I1|Death|Note|Note Record", "I2|Burial|Note|Note Record"};
        QTest::newRow("submitter, from the header too")
            << "U1" << QStringList{"HEAD|Submitter Link", "SN1|Submitter Link"};
        QTest::newRow("missing record") << "N9" << QStringList{"I8|Note|Note Record"};
    }

    void linksToARecord()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, links);
        const CGedReferenceList &references = m_document->CrossReferences();
        const QList<int> *group = references.FindByKey(id);
        QVERIFY(group);
        QStringList expected;
        for (const QString &link : links) {
            QStringList labels = link.split(QLatin1Char('|'));
            // A row names the linking record by id, but the labels carry its index title, so the
            // first part is exchanged. "I1|Death|Note|Note Record" then becomes the title of I1
            // followed by ",Death,Note,Note Record".
            labels[0] = RecordOf(*m_document, labels.at(0))->Title(1);
            expected << labels.join(QLatin1Char(','));
        }
        expected.sort(); // the labels come sorted by their text
        QStringList shown;
        for (const CGedPathElement &element : references.AttachedToLabels(*group, false))
            shown << element.label;
        QCOMPARE(shown, expected);
        // Notes without a record give links with an empty id. They must not form a group, or they
        // would appear as links to a record without an id.
        QVERIFY(!references.FindByKey(QString()));
    }

    // The record's own marker set is derived data: the reset that follows a
    // change of the LDS setting drops it, and the next walk follows the new
    // setting.
    void ownMarkerSetFollowsTheLdsSetting()
    {
        CGedRec *person = RecordOf(*m_document, QStringLiteral("I1"));
        auto ownSet = [person]() -> const CGedMarkerSet & {
            // The flag makes the walk run once per reset, so repeated calls do not walk into the
            // same set again. The set is reached through the person at each call, because a reset
            // may change what is behind the pointer.
            if (!person->markersBuilt) {
                person->WalkStructures(CGedPath(), *person->attachmentMarkers);
                person->markersBuilt = true;
            }
            return *person->attachmentMarkers;
        };
        const QString ldsNote = QStringLiteral("LDS Baptism>Note");
        QVERIFY(!Paths(ownSet().notes).contains(ldsNote));

        RmTest::EditSettings(*m_document)->miscSettings.enableLdsSpecifics = true;
        m_document->ResetDerivedData();
        QVERIFY(!person->markersBuilt);
        QVERIFY(Paths(ownSet().notes).contains(ldsNote));

        RmTest::EditSettings(*m_document)->miscSettings.enableLdsSpecifics = false;
        m_document->ResetDerivedData();
        QVERIFY(!Paths(ownSet().notes).contains(ldsNote));
        // Six is the number of notes that recordWalk_data() lists for I1 without LDS data. A
        // larger number would mean that entries of an earlier walk had stayed in the set.
        QCOMPARE(ownSet().notes.entries.size(), 6);
    }

    // ---- Attachment collection ---------------------------------------------

    // What one structure or record adds under the path ["P"].
    void collection_data()
    {
        // The first column names a record by id, or a structure in it by tags after dots:
        // "I1.BIRT.PLAC" is the place of I1's birth. In the flags, 0x1 asks for notes, 0x10 for
        // multimedia and 0x100 for citations. 0x800 lets a citation add what its source record
        // holds.
        QTest::addColumn<QString>("what");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("citations");
        QTest::addColumn<QString>("multimedia");

        QTest::newRow("no flags") << "I1.BIRT" << 0u << "" << "" << "";
        QTest::newRow("event, notes and citations")
            << "I1.BIRT" << 0x101u << "P>Note; P>Note" << "P>Citation" << "";
        QTest::newRow("event, notes only") << "I1.BIRT" << 0x1u << "P>Note; P>Note" << "" << "";
        // 0x911 sets all four of these bits, yet the event gives its own two notes and one
        // citation. A walk would also bring in the notes of the place and of the citation.
        QTest::newRow("never descends into the place or the citation")
            << "I1.BIRT" << 0x911u << "P>Note; P>Note" << "P>Citation" << "";
        QTest::newRow("place") << "I1.BIRT.PLAC" << 0x1u << "P>Note" << "" << "";
        QTest::newRow("citation alone") << "I1.BIRT.SOUR" << 0x111u << "P>Note" << "" << "";
        // One note is the citation's own and the other belongs to the source record S1. Without
        // 0x800, in the row above, the first is found alone.
        QTest::newRow("citation with the source record's notes")
            << "I1.BIRT.SOUR" << 0x801u << "P>Note; P>Note" << "" << "";
        QTest::newRow("citation with the source record's multimedia")
            << "I1.BIRT.SOUR" << 0x810u << "" << "" << "P>Multimedia";
        QTest::newRow("change date") << "I1.CHAN" << 0x1u << "P>Note" << "" << "";
        // I4's citations sit on the phonetic and romanized variants of the name. Collecting from
        // the name does not go down to them, so nothing is added.
        QTest::newRow("name: its pieces") << "I4.NAME" << 0x101u << "" << "" << "";
        QTest::newRow("association") << "I4.ASSO" << 0x101u << "P>Note" << "" << "";
        QTest::newRow("individual record") << "I7" << 0x111u << "P>Note" << "P>Citation" << "P>Multimedia";
        QTest::newRow("individual record, citations only") << "I7" << 0x100u << "" << "P>Citation" << "";
        QTest::newRow("note record") << "N1" << 0x111u << "" << "P>Citation" << "";
        QTest::newRow("multimedia record") << "M1" << 0x111u << "P>Note" << "" << "";
        QTest::newRow("source record") << "S1" << 0x111u << "P>Note" << "" << "P>Multimedia";
        // 0xFFF sets the twelve lowest bits, so nothing is held back by the flags. F1's sealing
        // has a note, but it is not attached to the record itself.
        QTest::newRow("family record without attachments") << "F1" << 0xFFFu << "" << "" << "";
        QTest::newRow("header: nothing") << "HEAD" << 0xFFFu << "" << "" << "";
        // A submitter's own notes are marked as a person's are.
        QTest::newRow("submitter") << "U1" << 0xFFFu << "P>Note" << "" << "";
    }

    void collection()
    {
        QFETCH(QString, what);
        QFETCH(uint, flags);
        QFETCH(QString, notes);
        QFETCH(QString, citations);
        QFETCH(QString, multimedia);

        CGedPath path;
        AppendPathElement(path, QStringLiteral("P"));
        CGedMarkerSet set;
        // The mode is on so that the last check means something: collecting attachments adds no
        // links even when a walk into the same set would.
        set.collectCrossReferences = true;
        CGedDocument *document = m_document.get();
        const QStringList parts = what.split(QLatin1Char('.'));
        if (parts.size() == 1) {
            // A record is called without the document, while the structures in the branches below
            // are given it as their first argument.
            RecordOf(*document, what)->CollectAttachments(path, set, flags);
        } else if (parts.at(1) == QLatin1String("NAME")) {
            RmTest::Indi(*document, parts.at(0))->names.at(0).CollectAttachments(document, path, set, flags);
        } else if (parts.at(1) == QLatin1String("ASSO")) {
            RmTest::Indi(*document, parts.at(0))->associations.at(0).CollectAttachments(document, path, set, flags);
        } else if (parts.at(1) == QLatin1String("CHAN")) {
            RmTest::Indi(*document, parts.at(0))->changeDate->value.CollectAttachments(document, path, set, flags);
        } else {
            // The remaining forms start from an event: two parts mean the event itself, "PLAC" as
            // the third its place, and any other third part its first citation.
            const CGedIndiEventDetail &event = Event(parts.at(0), parts.at(1));
            if (parts.size() == 2)
                event.CollectAttachments(document, path, set, flags);
            else if (parts.at(2) == QLatin1String("PLAC"))
                event.place->value.CollectAttachments(document, path, set, flags);
            else
                event.citations.at(0).CollectAttachments(document, path, set, flags);
        }
        QCOMPARE(Paths(set.notes), notes);
        QCOMPARE(Paths(set.citations), citations);
        QCOMPARE(Paths(set.multimedia), multimedia);
        QVERIFY(set.crossReferences.entries.isEmpty());
    }

    void collectionOfNamePieces()
    {
        auto document = RmTest::DocumentOfLines(
            "0 @I1@ INDI;1 NAME A /B/;2 SURN B;2 NOTE on the name;2 SOUR @S1@;2 FONE A /B/;3 NOTE phonetic");
        CGedPath path;
        AppendPathElement(path, QStringLiteral("Name"));
        CGedMarkerSet set;
        RmTest::Indi(*document, QStringLiteral("I1"))->names.at(0).CollectAttachments(document.get(), path, set, 0x101);
        // The note and citation at level 2 belong to the name. The note at level 3 hangs on the
        // phonetic variant and is left out, so there is one note, not two.
        QCOMPARE(Paths(set.notes), QStringLiteral("Name>Note"));
        QCOMPARE(Paths(set.citations), QStringLiteral("Name>Citation"));
    }

    void citedRecordOnlyOfTheAcceptedType_data()
    {
        QTest::addColumn<QString>("citation");
        QTest::addColumn<int>("notes");
        // Two notes are the citation's own plus the source's. In the other rows the id leads to no
        // source record, so the citation's own note is the single one.
        QTest::newRow("source record") << "1 SOUR @S1@" << 2;
        QTest::newRow("a note record is no source") << "1 SOUR @N1@" << 1;
        QTest::newRow("unknown id") << "1 SOUR @S9@" << 1;
        QTest::newRow("inline citation") << "1 SOUR A register" << 1;
    }

    void citedRecordOnlyOfTheAcceptedType()
    {
        QFETCH(QString, citation);
        QFETCH(int, notes);
        auto document = RmTest::DocumentOfLines(
            "0 @I1@ INDI;" + citation + ";2 NOTE own;0 @S1@ SOUR;1 NOTE of the source;0 @N1@ NOTE text;1 SOUR @S1@");
        const CGedSourceCitation &cited = RmTest::Indi(*document, QStringLiteral("I1"))->citations.at(0);
        CGedMarkerSet set;
        cited.CollectAttachments(document.get(), CGedPath(), set, 0x901);
        QCOMPARE(set.notes.entries.size(), notes);
        // 0x100 is part of 0x901, so the list is not empty for want of the flag: a citation does
        // not add itself, and N1's own citation is not followed.
        QVERIFY(set.citations.entries.isEmpty());
    }

    void disabledSetCollectsNothing()
    {
        CGedMarkerSet set;
        set.enabled = false;
        // I7 has a note, a citation and a multimedia link of its own, as collection_data() shows.
        // Finding nothing is therefore the effect of the disabled set, not of an empty record.
        RecordOf(*m_document, QStringLiteral("I7"))->CollectAttachments(CGedPath(), set, 0xFFF);
        Event(QStringLiteral("I1"), QStringLiteral("BIRT")).citations.at(0).CollectAttachments(m_document.get(),
                                                                                                CGedPath(), set, 0xFFF);
        QVERIFY(set.notes.entries.isEmpty() && set.citations.entries.isEmpty() && set.multimedia.entries.isEmpty());
    }
};

RM_TEST(TestStructureWalk);
#include "tst_structurewalk.moc"
