// Events, addresses, change dates, recorded source events and chronology
// items as field rows, in display words and as tag paths.
#include "gedcom/gedevent.h"
#include "model/gedchronitem.h"
#include "model/gedfamrec.h"
#include "model/gedindirec.h"
#include "model/gedreporec.h"
#include "model/gedsourrec.h"
#include "render/records/gedfieldrowlists.h"
#include "render/records/gedfieldrowsupport.h"
#include "tests/render/recordrowstestsupport.h"
#include "tests/support/pagetext.h"
#include "tests/support/settingsedit.h"

using namespace RmTest;

namespace {

// Checks which rows an event, address, change date or chronology item gives, in what order and
// under which labels. One fixture is loaded once in initTestCase, and the slots only read from it.
// Most of them find an event by its tag, pass it through the eventRows helper and compare the
// result as text lines of the form label, bar, value. The same data is often run twice, in display
// words and as tag paths, because the two forms differ in what they show and not only in labels.
// Slots that concern links or line breaks look at the HTML instead.
const QString kPattern = QStringLiteral("[[d ]mmmm ]yyyy");

// An event as its list renders it: under its title, or its tag as a path.
template <class T>
CGedFieldRows eventRows(CGedDocument *document, const T &event, quint32 flags, quint32 refFlags = 0,
                        const CGedMarkerList &marks = CGedMarkerList())
{
    const QString title = document->phrases.Title(event.tag);
    // Bit 0x20 in the flags selects tag paths. Descend gets the tag or the title as the path
    // element, while the title is passed along in both cases, so BIRT gives labels such as
    // BIRT.AGE or Birth, Age.
    const CGedRenderContext context =
        MakeContext(document, flags, refFlags).Descend((flags & 0x20) ? event.tag : title, title);
    return event.BuildFieldRows(context, marks);
}

} // namespace

// Owns the document and keeps plain pointers to the records that the slots use. The pointers are
// borrowed from m_document and stay good only as long as it does.
class TestRecordEventRows : public QObject
{
    Q_OBJECT

    std::unique_ptr<CGedDocument> m_document;
    const CGedIndiRec *m_ann = nullptr;
    const CGedIndiRec *m_bob = nullptr;
    const CGedIndiRec *m_cy = nullptr;
    const CGedFamRec *m_family = nullptr;

private slots:
    void initTestCase()
    {
        RM_REQUIRE_ROW_OPERATIONS();
        m_document = LoadRecordFixture(QStringLiteral("events.ged"));
        QVERIFY(m_document);
        // The dates expected below depend on this pattern. Its bracketed parts drop out when the
        // date lacks them: a full date reads 2 February 2020, while one with a year alone reads
        // 1925.
        EditSettings(*m_document)->miscStyles.dateFormat = kPattern;
        m_ann = Record<CGedIndiRec>(*m_document, "I1");
        m_bob = Record<CGedIndiRec>(*m_document, "I2");
        m_cy = Record<CGedIndiRec>(*m_document, "I3");
        m_family = Record<CGedFamRec>(*m_document, "F1");
        // A failure here makes Qt Test skip the other slots, so they can use these pointers
        // without testing them again.
        QVERIFY(m_ann && m_bob && m_cy && m_family);
    }

    // The phrase of an event recorded only as "Y" or "N", by subject.
    void phrases_data()
    {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("tag");
        // Counts from 0 among the events with the same tag, in the order of the list.
        QTest::addColumn<int>("nth");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("a woman's DEAT Y") << "I1" << "DEAT" << 0
                                          << QStringList{"Death | She is dead but no details are known"};
        // The place already shows that the event took place, so the phrase gives way to the Place
        // row.
        QTest::newRow("DEAT Y with a PLAC has no phrase") << "I1" << "BURI" << 0
                                                          << QStringList{"Burial, Place | Leeds"};
        QTest::newRow("a DATE does not count") << "I1" << "CHR" << 0
                                               << QStringList{"Christening | She is known to have been christened"};
        // Unlike a Y, an N keeps its phrase beside the details: the denial comes first, then the
        // recorded place.
        QTest::newRow("a man's DEAT N, details or not")
            << "I2" << "DEAT" << 0 << QStringList{"Death | He is known to be alive", "Death, Place | York"};
        QTest::newRow("no sex") << "I3" << "DEAT" << 0
                                << QStringList{"Death | He/she is dead but no details are known"};
        // An event can give no rows at all. Callers must expect an empty result, as BIRT N does
        // here.
        QTest::newRow("N without a phrase says nothing") << "I3" << "BIRT" << 0 << QStringList();
        QTest::newRow("an individual's census speaks of one")
            << "I1" << "CENS" << 0
            << QStringList{"Census | She was recorded in a census but no further details are known"};
        QTest::newRow("EVEN Y has no phrase, its TYPE hidden") << "I1" << "EVEN" << 0 << QStringList();
    }

    void phrases()
    {
        QFETCH(QString, person);
        QFETCH(QString, tag);
        QFETCH(int, nth);
        QFETCH(QStringList, rows);
        const auto *individual = dynamic_cast<const CGedIndiRec *>(m_document->FindRecord(person, 0));
        const CGedIndiEventDetail *event = ByTag(individual->events, qPrintable(tag), nth);
        // ByTag is expected to return null when the tag isn't found, so a changed fixture fails
        // here and not in the dereference below.
        QVERIFY(event);
        QCOMPARE(TextRows(eventRows(m_document.get(), *event, kWords)), rows);
    }

    void familyPhrases()
    {
        // The subject follows from the event being a family's: they, and not he or she.
        QCOMPARE(TextRows(eventRows(m_document.get(), *ByTag(m_family->events, "DIV"), kWords)),
                 QStringList{"Divorce | They were not divorced"});
        // A spouse sealing is the couple's, though its list does not say so.
        QCOMPARE(TextRows(eventRows(m_document.get(), *ByTag(m_family->sealings, "SLGS"), kWords)),
                 QStringList{"LDS Spouse Sealing | They are known to have celebrated their LDS spouse sealing "
                             "but no further details are known"});
    }

    void attributeValueAsStored()
    {
        // For an attribute the text after the tag is a value, so a Y is shown as it stands and not
        // turned into a phrase.
        QCOMPARE(TextRows(eventRows(m_document.get(), *ByTag(m_ann->attributes, "OCCU"), kWords)),
                 QStringList{"Occupation | Y"});
        // Every line of a value continued over CONT lines.
        QCOMPARE(TextRows(eventRows(m_document.get(), *ByTag(m_ann->attributes, "OCCU", 1), kWords)),
                 QStringList{"Occupation | Weaver\nand dyer"});
        // The line break inside the value survives in tag form as well, and the second line does
        // not become a row of its own.
        QCOMPARE(TextRows(eventRows(m_document.get(), *ByTag(m_ann->attributes, "OCCU", 1), kTags)),
                 QStringList{"OCCU | Weaver\nand dyer"});
    }

    void everyDetail_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QStringList>("rows");
        // The event also has a TYPE, a DATE, a note, a citation and a picture, as the tag form
        // below shows. In display words none of them gets a row here, so all seven rows are other
        // details.
        QTest::newRow("display words") << quint32(kWords)
                                       << QStringList{"Birth, Address | 12 High St.",
                                                      "Birth, Address, City | Leeds",
                                                      "Birth, Agency | Registrar",
                                                      "Birth, Religion | Quaker",
                                                      "Birth, Cause | Nature",
                                                      "Birth, Restriction Notice | privacy",
                                                      "Birth, Age | 0d"};
        // Here the attachments appear as rows of their own, although eventRows passes no reference
        // flags. AGE comes last in both forms, after the rows of the general event details.
        QTest::newRow("tag paths") << quint32(kTags)
                                   << QStringList{"BIRT.TYPE | BIRT",
                                                  "BIRT.DATE | Between 1 January 1900 and 31 December 1901",
                                                  "BIRT.ADDR | 12 High St.",
                                                  "BIRT.ADDR.CITY | Leeds",
                                                  "BIRT.AGNC | Registrar",
                                                  "BIRT.RELI | Quaker",
                                                  "BIRT.CAUS | Nature",
                                                  "BIRT.RESN | privacy",
                                                  "BIRT.NOTE | Born at home",
                                                  "BIRT.SOUR | S1",
                                                  "BIRT.OBJE | M1",
                                                  "BIRT.AGE | 0d"};
    }

    void everyDetail()
    {
        QFETCH(quint32, flags);
        QFETCH(QStringList, rows);
        QCOMPARE(TextRows(eventRows(m_document.get(), *ByTag(m_ann->events, "BIRT"), flags)), rows);
    }

    // TYPE shows in display words only when asked and when it says more
    // than the tag.
    void typeRow()
    {
        // The TYPE of this birth is BIRT, the same as its tag, so it adds nothing and gets no row
        // even with the flag set.
        const CGedIndiEventDetail *birth = ByTag(m_ann->events, "BIRT");
        QVERIFY(!TextRows(eventRows(m_document.get(), *birth, kWords | GedRenderFlags::EventType))
                     .join('\n')
                     .contains("Type"));
        // EVEN says nothing about the kind of event, so its TYPE, Voyage, is worth a row once the
        // flag asks for it.
        QCOMPARE(TextRows(eventRows(m_document.get(), *ByTag(m_ann->events, "EVEN"), kWords | GedRenderFlags::EventType)),
                 QStringList{"Other Event, Type | Voyage"});
    }

    void adoption_data()
    {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("by the wife") << "I1" << QStringList{"Adoption, Adoptive Parents | F1", "Adoption, Adopted By | Wife"};
        // A value that isn't recognised is not dropped: it is shown as unknown, with the stored
        // text in quotes.
        QTest::newRow("by another") << "I2"
                                    << QStringList{"Adoption, Adoptive Parents | F1",
                                                   "Adoption, Adopted By | Unknown ('stranger')"};
    }

    void adoption()
    {
        QFETCH(QString, person);
        QFETCH(QStringList, rows);
        const auto *individual = dynamic_cast<const CGedIndiRec *>(m_document->FindRecord(person, 0));
        QCOMPARE(TextRows(eventRows(m_document.get(), *ByTag(individual->events, "ADOP"), kWords)), rows);
    }

    // The family's reference links to the partners' and the family's pages.
    void adoptiveParentsLink()
    {
        const CGedFieldRows rows = eventRows(m_document.get(), *ByTag(m_ann->events, "ADOP"), kWordsHtml);
        // One row for the family and one for who adopted. The links are looked for in the first.
        QCOMPARE(rows.tableRows.size(), 2);
        PageText page(rows.tableRows.at(0));
        QCOMPARE(page.error, QString());
        // The partners' references, then the family's kind link.
        QStringList hrefs;
        for (int anchor : page.ByTag("a"))
            hrefs.append(page[anchor].Attribute("href"));
        // The order is part of the test: I2, then I1, then F1, each compared with the address of
        // that record's own page.
        QCOMPARE(hrefs, (QStringList{RecordPageHref(*m_document, "I2"), RecordPageHref(*m_document, "I1"),
                                     RecordPageHref(*m_document, "F1")}));
    }

    void ldsOrdinance_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QStringList>("rows");
        // The date of the status is labelled Change Date directly under the ordinance.
        QTest::newRow("display words") << quint32(kWords)
                                       << QStringList{"LDS Baptism, Temple | LONDO",
                                                      "LDS Baptism, Date Status | COMPLETED",
                                                      "LDS Baptism, Change Date | 1 January 1950"};
        // In tag form the same date sits one level deeper, as BAPL.STAT.DATE, because the path
        // follows the nesting of the record.
        QTest::newRow("tag paths") << quint32(kTags)
                                   << QStringList{"BAPL.TEMP | LONDO", "BAPL.STAT | COMPLETED",
                                                  "BAPL.STAT.DATE | 1 January 1950"};
    }

    void ldsOrdinance()
    {
        QFETCH(quint32, flags);
        QFETCH(QStringList, rows);
        QCOMPARE(TextRows(eventRows(m_document.get(), *ByTag(m_ann->ldsOrdinances, "BAPL"), flags)), rows);
    }

    // The rows after the event's own carry the event's marks again.
    void familyEventAgesRepeatMarks_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QStringList>("rows");
        // The date has no row in display words, so the mark needs a row to stand on: the event's
        // title with See Footnote. The husband's age repeats the mark and the wife's does not.
        QTest::newRow("display words") << quint32(kWords)
                                       << QStringList{"Marriage | See Footnote [1]",
                                                      "Marriage, Age of Husband | 25y 3m [1]",
                                                      "Marriage, Age of Wife | 23y"};
        // With tags the DATE row exists and takes the mark, so no See Footnote row is made. The
        // husband's age repeats it as before.
        QTest::newRow("tag paths") << quint32(kTags)
                                   << QStringList{"MARR.DATE | About 1925 [1]", "MARR.HUSB.AGE | 25y 3m [1]",
                                                  "MARR.WIFE.AGE | 23y"};
    }

    void familyEventAgesRepeatMarks()
    {
        QFETCH(quint32, flags);
        QFETCH(QStringList, rows);
        // The zero is the default for the reference flags, written out only to reach the marks
        // parameter after it.
        QCOMPARE(TextRows(eventRows(m_document.get(), *ByTag(m_family->events, "MARR"), flags, 0,
                                    Marks({"c00000001"}))),
                 rows);
    }

    // The address rows are the address's own: the event's first own row
    // after them takes the marks, and AGE repeats them.
    void individualAgeRepeatsMarks()
    {
        const QStringList rows =
            TextRows(eventRows(m_document.get(), *ByTag(m_ann->events, "BIRT"), kWords, 0, Marks({"c00000001"})));
        // The filter drops the rows without a mark. Address and City come earlier in the birth but
        // are not in the result, so the first marked row is Agency, and Age follows as the second.
        QCOMPARE(rows.filter("[1]"), (QStringList{"Birth, Agency | Registrar [1]", "Birth, Age | 0d [1]"}));
    }

    void address_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("rows");
        // The rows after the address lines are the same at the top and under a path, so they are
        // listed once and reused. Phone appears twice because each number gets its own row.
        const QStringList tail{"Addr1 | Flat 2", "Addr2 | Block B", "Addr3 | Wing C", "City | Leeds", "State | Yorks",
                               "Zip | LS1", "Country | England", "Phone | 123", "Phone | 456", "Email | a@b.c",
                               "Fax | 789", "WWW | example.org"};
        // With an empty path the first row needs a label of its own, Postal Address, and the
        // others stand without a prefix.
        QTest::newRow("top of a table") << quint32(kWords) << "" << (QStringList{"Postal Address | Line one\nLine two"} + tail);
        QStringList under{"Repository, Address | Line one\nLine two"};
        // Under a path, each part is appended to it after a comma: City becomes Repository,
        // Address, City. The address lines themselves take the path alone.
        for (const QString &row : tail)
            under.append("Repository, Address, " + row);
        QTest::newRow("under a path") << quint32(kWords) << "Repository, Address" << under;
        // Only the parts of the address proper go under ADDR. Phone, email, fax and web stand
        // beside it at the same level, which the display labels do not show.
        QTest::newRow("tag paths")
            << quint32(kTags) << ""
            << QStringList{"ADDR | Line one\nLine two", "ADDR.ADR1 | Flat 2", "ADDR.ADR2 | Block B",
                           "ADDR.ADR3 | Wing C", "ADDR.CITY | Leeds", "ADDR.STAE | Yorks", "ADDR.POST | LS1",
                           "ADDR.CTRY | England", "PHON | 123", "PHON | 456", "EMAIL | a@b.c", "FAX | 789",
                           "WWW | example.org"};
    }

    void address()
    {
        QFETCH(quint32, flags);
        QFETCH(QString, path);
        QFETCH(QStringList, rows);
        const auto *repository = Record<CGedRepoRec>(*m_document, "R1");
        QVERIFY(repository);
        QCOMPARE(TextRows(repository->address.BuildFieldRows(MakeContext(m_document.get(), flags, 0, path),
                                                             CGedMarkerList())),
                 rows);
    }

    void addressLinesInline()
    {
        const auto *repository = Record<CGedRepoRec>(*m_document, "R1");
        const CGedFieldRows rows =
            repository->address.BuildFieldRows(MakeContext(m_document.get(), kInline | 0x80), CGedMarkerList());
        // An inline item runs on as prose, so the break between the two lines becomes a space.
        QCOMPARE(rows.inlineItems.first(), QStringLiteral("Line one Line two"));
    }

    // A table cell keeps the value's line breaks.
    void addressLinesInTable()
    {
        const auto *repository = Record<CGedRepoRec>(*m_document, "R1");
        const CGedFieldRows rows =
            repository->address.BuildFieldRows(MakeContext(m_document.get(), kWordsHtml), CGedMarkerList());
        // Checks the whole cell, so a break that was escaped, or turned into a space as in the
        // inline form, would fail.
        QVERIFY(rows.tableRows.first().contains("<td>Line one<br/>Line two</td>"));
    }

    void changeDate_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint32>("refFlags");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("display words") << quint32(kWords) << quint32(0)
                                       << QStringList{"Changed, Date | 2 February 2020", "Changed, Time | 13:45:07.50"};
        // The note needs NoteEmbedded to show in display words; the row above has the same data
        // without the flag and gives only date and time.
        QTest::newRow("display words, notes embedded")
            << quint32(kWords) << quint32(GedRefFlags::NoteEmbedded)
            << QStringList{"Changed, Date | 2 February 2020", "Changed, Time | 13:45:07.50",
                           "Changed, Note | Checked"};
        // Tag paths list the note with no reference flag set. The time goes under DATE, as
        // CHAN.DATE.TIME.
        QTest::newRow("tag paths") << quint32(kTags) << quint32(0)
                                   << QStringList{"CHAN.DATE | 2 February 2020", "CHAN.DATE.TIME | 13:45:07.50",
                                                  "CHAN.NOTE | Checked"};
    }

    void changeDate()
    {
        QFETCH(quint32, flags);
        QFETCH(quint32, refFlags);
        QFETCH(QStringList, rows);
        CGedFieldRows built;
        // Only the path label changes with the form. The title passed after it remains the same
        // words in both.
        const QString label = (flags & 0x20) ? QStringLiteral("CHAN") : QStringLiteral("Changed");
        // The rows are added to the list passed in rather than returned, so it starts out empty
        // here.
        MakeContext(m_document.get(), flags, refFlags)
            .BuildChangeDateRows(built, m_ann->changeDate->value, label, QStringLiteral("Changed"));
        QCOMPARE(TextRows(built), rows);
    }

    // A change date's note, as a footnote, marks the first row.
    void changeDateNoteMarks()
    {
        CGedMarkerSet markers;
        CGedFieldRows built;
        // A footnote needs somewhere to go: without the marker set in the context there would be
        // no entry to examine afterwards.
        MakeContext(m_document.get(), kWords, GedRefFlags::NoteFootnotes, QString(), &markers)
            .BuildChangeDateRows(built, m_ann->changeDate->value, QStringLiteral("Changed"), QStringLiteral("Changed"));
        // The mark stands on the date alone and is not repeated on the time, unlike the ages of an
        // event.
        QCOMPARE(TextRows(built), (QStringList{"Changed, Date | 2 February 2020 [1]", "Changed, Time | 13:45:07.50"}));
        QCOMPARE(markers.notes.entries.size(), 1);
        // The entry remembers where the note hangs, Changed and then Note, so its path can be
        // shown with the footnote. This join puts no space after the comma.
        QCOMPARE(JoinPathElements(markers.notes.entries.first().path, false).label, QStringLiteral("Changed,Note"));
    }

    void recordedEvents_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QStringList>("rows");
        // The list of event tags is one value and is not translated: BIRT, DEAT stays as stored
        // even in display words.
        QTest::newRow("display words") << quint32(kWords)
                                       << QStringList{"Events | BIRT, DEAT", "Date Period | From 1800 To 1900",
                                                      "Place | Leeds"};
        // In tag form the first row has no label, and an empty row closes the event. Both are
        // expected.
        QTest::newRow("tag paths") << quint32(kTags)
                                   << QStringList{"BIRT, DEAT", "DATE | From 1800 To 1900", "PLAC | Leeds", ""};
    }

    void recordedEvents()
    {
        QFETCH(quint32, flags);
        QFETCH(QStringList, rows);
        const auto *source = Record<CGedSourRec>(*m_document, "S1");
        QVERIFY(source);
        QCOMPARE(TextRows(BuildSourceDataEventListRows(source->recordedEvents, MakeContext(m_document.get(), flags))),
                 rows);
    }

    void chronologyItems()
    {
        CGedIndiChronItem voyage(ByTag(m_ann->events, "EVEN"), QString());
        // As a chronology item the event shows its TYPE without the EventType flag that typeRow
        // has to add.
        QCOMPARE(TextRows(voyage.BuildFieldRows(MakeContext(m_document.get(), kWords), CGedMarkerList())),
                 QStringList{"Type | Voyage"});

        // An item can also stand for a person, here a child in a parent's chronology. It gives a
        // single row that links to the child's page.
        CGedIndiChronItem child(m_bob, QStringLiteral("Child"));
        const CGedFieldRows rows =
            child.BuildFieldRows(MakeContext(m_document.get(), kWordsHtml), Marks({"c00000002"}));
        QCOMPARE(rows.tableRows.size(), 1);
        PageText page(rows.tableRows.first());
        QCOMPARE(page.error, QString());
        QCOMPARE(page[page.ByTag("a").first()].Attribute("href"), RecordPageHref(*m_document, "I2"));
        QVERIFY(rows.tableRows.first().contains("c-fj-s"));

        // The cast is needed because a bare nullptr would fit more than one constructor, since
        // items are also made from records.
        CGedIndiChronItem nothing(static_cast<const CGedIndiEventDetail *>(nullptr), QString());
        // An item without an event has no rows of its own, yet its mark must not be lost, so a See
        // Footnote row carries it. The key c00000003 reads as [3].
        QCOMPARE(TextRows(nothing.BuildFieldRows(MakeContext(m_document.get(), kWords), Marks({"c00000003"}))),
                 QStringList{"See Footnote [3]"});
    }
};

RM_TEST(TestRecordEventRows);
#include "tst_recordeventrows.moc"
