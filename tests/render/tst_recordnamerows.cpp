// Personal names, their pieces and variants, and places as field rows.
#include "gedcom/gedcasestyle.h"
#include "gedcom/gedevent.h"
#include "gedcom/gedname.h"
#include "model/gedindirec.h"
#include "render/records/gedfieldrowlists.h"
#include "render/records/gedfieldrowsupport.h"
#include "tests/render/recordrowstestsupport.h"
#include "tests/support/settingsedit.h"

using namespace RmTest;
using namespace GedRefFlags;

// The tests share one loaded document, and its settings are part of that shared state. A test that
// changes miscStyles has to put them back itself, since init() resets only the switch for full
// name structures.
class TestRecordNameRows : public QObject
{
    Q_OBJECT

    std::unique_ptr<CGedDocument> m_document;
    // The tests pick John's names by index: 0 has pieces and both variants, 1 is a bare value, 2
    // adds a phonetic value, and 3 has a romanized variant with a cited piece.
    const CGedIndiRec *m_john = nullptr;
    const CGedIndiRec *m_mary = nullptr;

    // Returns a reference into the fixture. It relies on Mary having a BIRT event with a place, as
    // neither step is checked.
    const CGedPlace &place() const { return ByTag(m_mary->events, "BIRT")->place->value; }

    // Renders one of John's names as text rows. The two last parameters run in opposite
    // directions: markers collects footnotes found while building, marks are footnotes the caller
    // already has for this name.
    QStringList nameRows(int index, quint32 flags, quint32 refFlags = 0, const QString &path = QString(),
                         CGedMarkerSet *markers = nullptr, const CGedMarkerList &marks = CGedMarkerList())
    {
        return TextRows(m_john->names.at(index).BuildFieldRows(
            MakeContext(m_document.get(), flags, refFlags, path, markers), marks));
    }

private slots:
    void initTestCase()
    {
        RM_REQUIRE_ROW_OPERATIONS();
        m_document = LoadRecordFixture(QStringLiteral("names.ged"));
        QVERIFY(m_document);
        m_john = Record<CGedIndiRec>(*m_document, "I1");
        m_mary = Record<CGedIndiRec>(*m_document, "I2");
        // The number of names is checked here because the tests go up to index 3 without checking
        // it again.
        QVERIFY(m_john && m_mary && m_john->names.size() == 4);
    }

    // Qt Test calls this before each test function and before each of its data rows, so a test may
    // switch the setting off and leave it so.
    void init()
    {
        EditSettings(*m_document)->miscSettings.displayFullPersonalNameStructures = true;
    }

    void fullName_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint32>("refFlags");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("rows");
        // The full name is made from the NAME value, not from the pieces: it says SMITH while the
        // surname piece says BERG. With no reference flags, the notes and citations of the name
        // give no rows.
        QTest::newRow("display words")
            << quint32(kWords) << quint32(0) << ""
            << QStringList{"Full Name | John SMITH JR.",
                           "Name Type | birth",
                           "Prefix | Dr.",
                           "Forename | john",
                           "Nickname | Jack",
                           "Surname Prefix | van",
                           "Surname | BERG",
                           "Suffix | jr.",
                           "Phonetic Name | Jon SMIT",
                           "Phonetic Name, Name Type | kana",
                           "Phonetic Name, Forename | Jon",
                           "Romanized Name | Dzhon SMIT",
                           "Romanized Name, Name Type | pinyin"};
        // Notes before citations in display words.
        QTest::newRow("display words, notes and citations embedded")
            << quint32(kWords) << quint32(NoteEmbedded | CitationEmbedded) << ""
            << QStringList{"Full Name | John SMITH JR.",
                           "Name Type | birth",
                           "Prefix | Dr.",
                           "Forename | john",
                           "Nickname | Jack",
                           "Surname Prefix | van",
                           "Surname | BERG",
                           "Suffix | jr.",
                           "Note | A piece note",
                           "Citation | Register",
                           "Phonetic Name | Jon SMIT",
                           "Phonetic Name, Name Type | kana",
                           "Phonetic Name, Forename | Jon",
                           "Phonetic Name, Note | Phonetic note",
                           "Romanized Name | Dzhon SMIT",
                           "Romanized Name, Name Type | pinyin"};
        // Values as stored; citations before notes.
        QTest::newRow("tag paths")
            << quint32(kTags) << quint32(0) << "NAME"
            << QStringList{"NAME | John /Smith/ Jr.",
                           "NAME.TYPE | birth",
                           "NAME.NPFX | Dr.",
                           "NAME.GIVN | john",
                           "NAME.NICK | Jack",
                           "NAME.SPFX | van",
                           "NAME.SURN | berg",
                           "NAME.NSFX | jr.",
                           "NAME.SOUR | S1",
                           "NAME.NOTE | A piece note",
                           "NAME.FONE | Jon /Smit/",
                           "NAME.FONE.TYPE | kana",
                           "NAME.FONE.GIVN | Jon",
                           "NAME.FONE.NOTE | Phonetic note",
                           "NAME.ROMN | Dzhon /Smit/",
                           "NAME.ROMN.TYPE | pinyin"};
        // Only the note of the name's own pieces remains. The phonetic variant's note disappears
        // together with its variant, and the citation is missing because CitationEmbedded is not
        // set.
        QTest::newRow("attachments only, notes embedded")
            << quint32(kWords | GedRenderFlags::AttachmentsOnly) << quint32(NoteEmbedded) << ""
            << QStringList{"Note | A piece note"};
    }

    void fullName()
    {
        QFETCH(quint32, flags);
        QFETCH(quint32, refFlags);
        QFETCH(QString, path);
        QFETCH(QStringList, rows);
        // The complete lists are compared, so the order of the rows and the absence of further
        // ones are tested along with the texts.
        QCOMPARE(nameRows(0, flags, refFlags, path), rows);
    }

    void pieceWordsFollowSettings()
    {
        EditSettings(*m_document)->miscStyles.forenameSingular = QStringLiteral("Given Name");
        // The word for surname is also used inside a longer label: "Surname Prefix" becomes
        // "Family Name Prefix".
        EditSettings(*m_document)->miscStyles.surnameSingular = QStringLiteral("Family Name");
        // The forename style reaches two rows, the piece (john to JOHN) and the forename part of
        // the full name (John to JOHN).
        EditSettings(*m_document)->miscStyles.forenameCaseConversion = GedCaseStyle::Upper;
        const QStringList rows = nameRows(0, kWords);
        // The styles go back to their defaults before the checks, not after them. A failing
        // QVERIFY leaves the function at once, and the changed styles would then carry over into
        // later tests.
        EditSettings(*m_document)->miscStyles = CMiscStyles();
        QVERIFY(rows.contains("Given Name | JOHN"));
        QVERIFY(rows.contains("Family Name Prefix | van"));
        QVERIFY(rows.contains("Family Name | BERG"));
        QVERIFY(rows.contains("Full Name | JOHN SMITH JR."));
    }

    void valueOnly_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("rows");
        // The label "Full Name" is needed only to tell the value from other rows. Name 1 has no
        // others and stands alone, while name 2 has a phonetic row and so gets labels on both.
        QTest::newRow("only a value: no label") << 1 << QStringList{"Plain NAME"};
        QTest::newRow("a FONE value holds more") << 2 << QStringList{"Full Name | Variant ONLY", "Phonetic Name | Vari ONLI"};
    }

    void valueOnly()
    {
        QFETCH(int, index);
        QFETCH(QStringList, rows);
        QCOMPARE(nameRows(index, kWords), rows);
    }

    // Mary's name has a note, but a note does not count as a further part of the name, so the
    // value keeps its form without a label.
    void notesDoNotMakeMore()
    {
        QCOMPARE(TextRows(m_mary->names.at(0).BuildFieldRows(MakeContext(m_document.get(), kWords), CGedMarkerList())),
                 QStringList{"Mary JONES"});
        // Attachments only, notes embedded: only the note.
        QCOMPARE(TextRows(m_mary->names.at(0).BuildFieldRows(
                     MakeContext(m_document.get(), kWords | GedRenderFlags::AttachmentsOnly, NoteEmbedded),
                     CGedMarkerList())),
                 QStringList{"Note | On a name with no pieces"});
    }

    // Pieces present only in a variant count; pieces with nothing do not.
    void variantPiecesHoldMore()
    {
        // The changes are made on a local copy, since m_mary points to a const record.
        CGedPersonalName name = m_mary->names.at(0);
        // A pieces object exists now but holds no piece, and the output must stay the same as
        // without it.
        name.rare.Edit().phoneticPieces.reset(new CGedPersonalNamePieces);
        QCOMPARE(TextRows(name.BuildFieldRows(MakeContext(m_document.get(), kWords), CGedMarkerList())),
                 QStringList{"Mary JONES"});
        // One piece is enough to switch to labelled rows. As the variant has no value of its own,
        // there is no plain "Phonetic Name" row, and the piece's label has to name the variant.
        name.rare.Edit().phoneticPieces->given.reset(new CGedValue(QStringLiteral("Meri"), nullptr));
        QCOMPARE(TextRows(name.BuildFieldRows(MakeContext(m_document.get(), kWords), CGedMarkerList())),
                 (QStringList{"Full Name | Mary JONES", "Phonetic Name, Forename | Meri"}));
    }

    // The marks of a variant's pieces are the variant's: its first row
    // takes them, else its first piece row (citations are numbered in lower
    // roman numerals by default).
    void variantMarks_data()
    {
        QTest::addColumn<bool>("withValue");
        QTest::addColumn<QStringList>("rows");
        // The romanized row has no text besides its mark here, yet it still comes before the piece
        // row and takes the mark from it.
        QTest::newRow("value row takes them")
            << true << QStringList{"Full Name | Pieces VARIANT", "Romanized Name | [i]", "Romanized Name, Surname | VARIANT"};
        QTest::newRow("first piece row takes them")
            << false << QStringList{"Full Name | Pieces VARIANT", "Romanized Name, Surname | VARIANT [i]"};
    }

    void variantMarks()
    {
        QFETCH(bool, withValue);
        QFETCH(QStringList, rows);
        CGedPersonalName name = m_john->names.at(3);
        // This removes only the romanized value. The pieces and their citation stay, so the mark
        // has to move to the surname row.
        if (!withValue)
            name.rare.Edit().romanized.reset();
        CGedMarkerSet markers;
        QCOMPARE(TextRows(name.BuildFieldRows(MakeContext(m_document.get(), kWords, CitationFootnotes, QString(), &markers),
                                              CGedMarkerList())),
                 rows);
        // The citation is collected once, whichever row shows its mark.
        QCOMPARE(markers.citations.entries.size(), 1);
        // The path names the variant and not the piece: "Surname" does not appear in it, even when
        // the mark sits on the surname row.
        QCOMPARE(JoinPathElements(markers.citations.entries.first().path, false).label,
                 QStringLiteral("Romanized Name,Citation"));
    }

    void oneRowWhenFullStructuresOff()
    {
        EditSettings(*m_document)->miscSettings.displayFullPersonalNameStructures = false;
        const QStringList rows = nameRows(0, kWords, NoteEmbedded | CitationEmbedded);
        // The expected text is taken from FullName() itself, so this tests that the name is
        // reduced to that single row. The note and citation get no rows although both are set to
        // be embedded.
        QCOMPARE(rows, QStringList{m_john->names.at(0).FullName(0, 2)});
        // With the setting off the embedded note is not shown either, so nothing is left for
        // attachments only. Marks given by the caller still appear, as the next check shows with
        // n00000004 becoming [4].
        QCOMPARE(nameRows(0, kWords | GedRenderFlags::AttachmentsOnly, NoteEmbedded), QStringList());
        QCOMPARE(nameRows(0, kWords | GedRenderFlags::AttachmentsOnly, NoteEmbedded, QString(), nullptr,
                          Marks({"n00000004"})),
                 QStringList{"See Footnote [4]"});
    }

    void nameMarksOnFirstRow()
    {
        const QStringList rows = nameRows(0, kWords, 0, QString(), nullptr, Marks({"c00000001", "n00000002"}));
        // Both marks share one pair of brackets, and their numbers come from the ids: c00000001
        // gives 1 and n00000002 gives 2.
        QCOMPARE(rows.first(), QStringLiteral("Full Name | John SMITH JR. [1, 2]"));
        // Counting the brackets over all rows proves that no later row repeats the marks.
        QCOMPARE(rows.join('\n').count('['), 1);
    }

    void placeRows_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint32>("refFlags");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("rows");
        // The expected value is computed with the same style function, so these cases test which
        // style a place gets by default and not what that style does to the text.
        const QString styled =
            ApplyCaseStyle(GedCaseStyle::SmartPlace, QStringLiteral("leeds ,, yorkshire , england."));
        // Without a path, "Place" labels the value only, and the rows below have short labels. A
        // variant's type follows in parentheses, as in "Rīzu (kana)", and Lidz, which has none,
        // goes without them.
        QTest::newRow("top of a table")
            << quint32(kWords) << quint32(NoteEmbedded) << ""
            << QStringList{"Place | " + styled,         "Form | Town, County, Country", "Phonetic | Rīzu (kana)",
                           "Phonetic | Lidz",           "Romanized | Leeds (pinyin)",   "Latitude | N53.8",
                           "Longitude | W1.5",          "Note | Place note"};
        // The path already ends in "Place", so the value row uses it as it is, and the further
        // rows add their own word to it.
        QTest::newRow("under a path") << quint32(kWords) << quint32(0) << "Birth, Place"
                                      << QStringList{"Birth, Place | " + styled,
                                                     "Birth, Place, Form | Town, County, Country",
                                                     "Birth, Place, Phonetic | Rīzu (kana)",
                                                     "Birth, Place, Phonetic | Lidz",
                                                     "Birth, Place, Romanized | Leeds (pinyin)",
                                                     "Birth, Place, Latitude | N53.8",
                                                     "Birth, Place, Longitude | W1.5"};
        // Tag style differs in several ways: the value is left as stored, TYPE has its own row
        // even when empty, MAP is a step of the path, and the note is listed with no reference
        // flag set.
        QTest::newRow("tag paths") << quint32(kTags) << quint32(0) << "BIRT.PLAC"
                                   << QStringList{"BIRT.PLAC | leeds ,, yorkshire , england.",
                                                  "BIRT.PLAC.FORM | Town, County, Country",
                                                  "BIRT.PLAC.FONE | Rīzu",
                                                  "BIRT.PLAC.FONE.TYPE | kana",
                                                  "BIRT.PLAC.FONE | Lidz",
                                                  "BIRT.PLAC.FONE.TYPE | ",
                                                  "BIRT.PLAC.ROMN | Leeds",
                                                  "BIRT.PLAC.ROMN.TYPE | pinyin",
                                                  "BIRT.PLAC.MAP.LATI | N53.8",
                                                  "BIRT.PLAC.MAP.LONG | W1.5",
                                                  "BIRT.PLAC.NOTE | Place note"};
        QTest::newRow("attachments only, notes embedded")
            << quint32(kWords | GedRenderFlags::AttachmentsOnly) << quint32(NoteEmbedded) << ""
            << QStringList{"Note | Place note"};
        // In display words the note depends on NoteEmbedded. Without it, and with no marks from
        // the caller, the result is an empty list and not a row with an empty value.
        QTest::newRow("attachments only, notes not embedded")
            << quint32(kWords | GedRenderFlags::AttachmentsOnly) << quint32(0) << "" << QStringList();
    }

    void placeRows()
    {
        QFETCH(quint32, flags);
        QFETCH(quint32, refFlags);
        QFETCH(QString, path);
        QFETCH(QStringList, rows);
        QCOMPARE(TextRows(place().BuildFieldRows(MakeContext(m_document.get(), flags, refFlags, path), CGedMarkerList())),
                 rows);
    }

    void placeNameStyle()
    {
        EditSettings(*m_document)->miscStyles.placeNameCaseConversion = GedCaseStyle::Upper;
        const QStringList rows =
            TextRows(place().BuildFieldRows(MakeContext(m_document.get(), kWords), CGedMarkerList()));
        // The rows are already built, so the defaults can return before the comparison, which
        // would leave the function early on a failure.
        EditSettings(*m_document)->miscStyles = CMiscStyles();
        // Upper case changes the letters alone. The blanks, the empty part between the two commas
        // and the final full stop stay as stored.
        QCOMPARE(rows.first(), QStringLiteral("Place | LEEDS ,, YORKSHIRE , ENGLAND."));
    }

    // The event hands its place to the place rows under "Place".
    void placeUnderEvent()
    {
        CGedMarkerSet markers;
        // The event is rendered directly and not through an event list, so the test itself has to
        // descend to "Birth". The context it gets back still fills the same marker set.
        const CGedRenderContext context =
            MakeContext(m_document.get(), kWords, NoteFootnotes, QString(), &markers).Descend("Birth", "Birth");
        const QStringList rows = TextRows(ByTag(m_mary->events, "BIRT")->BuildFieldRows(context, CGedMarkerList()));
        // Only the label is compared, up to the bar and including the blank before it, because the
        // place text after it depends on the case style.
        QCOMPARE(rows.first().left(rows.first().indexOf('|')), QStringLiteral("Birth, Place "));
        QVERIFY(rows.first().endsWith("[1]"));
        // The path has one element for each level passed: the event from Descend(), the place
        // added by the event, and the note added by the place.
        QCOMPARE(JoinPathElements(markers.notes.entries.first().path, false).label, QStringLiteral("Birth,Place,Note"));
    }
};

RM_TEST(TestRecordNameRows);
#include "tst_recordnamerows.moc"
