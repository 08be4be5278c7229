// Record titles of every record class in every title style.
#include "gedcom/gedcasestyle.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedheadrec.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsourrec.h"
#include "model/gedsubmrec.h"
#include "model/gedsubnrec.h"
#include "tests/support/pagesupport.h"
#include "tests/support/settingsedit.h"
#include "tests/support/testsupport.h"

// Checks the text that Title() gives for the record classes across the style numbers, including
// numbers outside 0 to 5. Before each row Qt Test calls init(), which loads the fixture again into
// m_document and pins the settings that shape names. A slot ending in _data fills a table, and the
// slot of the same name runs once per row, reading the columns by name. Record() turns a row's id
// into a record of the current document. Tests may change settings or record members freely,
// because the next init() replaces the whole document.
class TestRecordTitles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CGedDocument> m_document;

    CGedRec *Record(const QString &id) const
    {
        // The header is reached through its own accessor, so "HEAD" is a word of these tests and
        // is not passed to FindRecord().
        return id == QLatin1String("HEAD") ? m_document->Header() : m_document->FindRecord(id, 0);
    }

private slots:
    void init()
    {
        m_document = RmTest::LoadPageFixture(QStringLiteral("core.ged"));
        // With no case conversion the names stay as the fixture spells them, and life-span style 1
        // shows both years. The titles expected in titles_data() rest on these three settings.
        RmTest::EditSettings(*m_document)->miscStyles.forenameCaseConversion = GedCaseStyle::None;
        RmTest::EditSettings(*m_document)->miscStyles.surnameCaseConversion = GedCaseStyle::None;
        RmTest::EditSettings(*m_document)->miscSettings.lifeSpanInRecordNames = 1;
        // The reset comes after the last setting, so nothing derived under the former settings
        // reaches the test.
        m_document->ResetDerivedData();
    }

    void titles_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");

        // Styles 0 and 1 give the name with the life span, in natural and in index order; 2 and 3
        // give the same two forms without years. Style 4 gives the word for the page and 5 the id.
        // For a person, numbers outside that range act as 0.
        QTest::newRow("person, name and life span") << "I1" << 0 << "Arthur Hale 1900-1970";
        QTest::newRow("person, index name and life span") << "I1" << 1 << "Hale, Arthur 1900-1970";
        QTest::newRow("person, name") << "I1" << 2 << "Arthur Hale";
        QTest::newRow("person, index name") << "I1" << 3 << "Hale, Arthur";
        QTest::newRow("person, kind") << "I1" << 4 << "Details";
        QTest::newRow("person, id") << "I1" << 5 << "I1";
        QTest::newRow("person, unknown style as 0") << "I1" << 6 << "Arthur Hale 1900-1970";
        QTest::newRow("person, negative style as 0") << "I1" << -1 << "Arthur Hale 1900-1970";
        QTest::newRow("person without dates: no trailing blank") << "I3" << 0 << "Clara Stone";
        QTest::newRow("person without dates, index form") << "I3" << 1 << "Stone, Clara";
        // A missing surname is shown as "?" in the index form, so the part before the comma is not
        // left empty.
        QTest::newRow("person without surname") << "I8" << 1 << "?, Hannah";

        // Partners appear without years in every style. I1 alone gives "Arthur Hale 1900-1970" at
        // style 0, but inside F1 he is just "Arthur Hale", so styles 0 and 2 agree here, and so do
        // 1 and 3.
        QTest::newRow("family") << "F1" << 0 << "Arthur Hale x Beatrice Marsh";
        QTest::newRow("family, index form") << "F1" << 1 << "Hale, Arthur x Marsh, Beatrice";
        QTest::newRow("family, partners without life spans") << "F1" << 2 << "Arthur Hale x Beatrice Marsh";
        QTest::newRow("family, index form 3") << "F1" << 3 << "Hale, Arthur x Marsh, Beatrice";
        QTest::newRow("family, kind") << "F1" << 4 << "Family";
        QTest::newRow("family, id") << "F1" << 5 << "F1";
        QTest::newRow("family, unknown style") << "F1" << 9 << "Arthur Hale x Beatrice Marsh";
        QTest::newRow("family without partners") << "F4" << 0 << "Unknown x Unknown";
        QTest::newRow("family without partners, index form") << "F4" << 1 << "Unknown x Unknown";

        QTest::newRow("note, CONC and CONT lines") << "N1" << 0 << "\"Remembered in the parish magazine...\"";
        QTest::newRow("note, kind") << "N1" << 4 << "Note Record";
        QTest::newRow("note, id") << "N1" << 5 << "N1";
        // Here an unknown style gives the record's kind, as it does for multimedia and repository
        // records below. Persons and families fall back to style 0 instead.
        QTest::newRow("note, unknown style") << "N1" << 6 << "Note Record";
        // The first file name is quoted, and the "+" after the closing quote says that more files
        // follow. With a single file there is no "+", as contentEdgeCases_data() shows.
        QTest::newRow("multimedia, three files") << "M1" << 2 << "\"photos/arthur.jpg\"+";
        QTest::newRow("multimedia, kind") << "M1" << 4 << "Multimedia Record";
        QTest::newRow("multimedia, unknown style") << "M1" << -1 << "Multimedia Record";
        QTest::newRow("source, two title lines") << "S1" << 1 << "\"Parish register of...\"";
        QTest::newRow("source, kind") << "S1" << 4 << "Source Record";
        QTest::newRow("source, id") << "S1" << 5 << "S1";
        QTest::newRow("repository") << "R1" << 3 << "County Archive";
        QTest::newRow("repository, kind") << "R1" << 4 << "Repository";
        QTest::newRow("repository, unknown style") << "R1" << 7 << "Repository";
        QTest::newRow("submitter") << "U1" << 0 << "Ivy Archer";
        QTest::newRow("submitter, kind") << "U1" << 4 << "Submitter";
        QTest::newRow("submission") << "SN1" << 0 << "Hale family";
        QTest::newRow("submission, kind") << "SN1" << 4 << "Submission";
        QTest::newRow("submission, id") << "SN1" << 5 << "SN1";
        QTest::newRow("header") << "HEAD" << 0 << "Header";
        QTest::newRow("header, kind") << "HEAD" << 4 << "Header";
        QTest::newRow("header, id") << "HEAD" << 5 << "Header";
    }

    void titles()
    {
        QFETCH(QString, id);
        QFETCH(int, style);
        QFETCH(QString, title);
        const CGedRec *record = Record(id);
        // QVERIFY leaves the function on failure, so an id that finds no record fails the row
        // before the pointer is used.
        QVERIFY(record);
        QCOMPARE(record->Title(style), title);
    }

    // The names follow the document's letter-case styles and the life span
    // its "includelifespaninrecordnames" style.
    void individualsFollowTheSettings_data()
    {
        QTest::addColumn<int>("forenames");
        QTest::addColumn<int>("surname");
        QTest::addColumn<int>("lifeSpan");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("indexTitle");
        QTest::newRow("upper surname, no life span")
            << GedCaseStyle::None << GedCaseStyle::Upper << 0 << "Arthur HALE" << "HALE, Arthur";
        QTest::newRow("upper forenames, years")
            << GedCaseStyle::Upper << GedCaseStyle::None << 1 << "ARTHUR Hale 1900-1970" << "Hale, ARTHUR 1900-1970";
        // Forenames and surname are converted separately, and both title forms use the converted
        // parts. Life-span style 1 shows both years, 3 the birth year and 4 the death year, while
        // 0 and the unlisted 9 show none.
        QTest::newRow("lower case, birth year")
            << GedCaseStyle::Lower << GedCaseStyle::Lower << 3 << "arthur hale 1900" << "hale, arthur 1900";
        QTest::newRow("death year") << GedCaseStyle::None << GedCaseStyle::None << 4 << "Arthur Hale 1970"
                                    << "Hale, Arthur 1970";
        QTest::newRow("unknown life-span style") << GedCaseStyle::None << GedCaseStyle::None << 9 << "Arthur Hale"
                                                 << "Hale, Arthur";
    }

    void individualsFollowTheSettings()
    {
        QFETCH(int, forenames);
        QFETCH(int, surname);
        QFETCH(int, lifeSpan);
        QFETCH(QString, title);
        QFETCH(QString, indexTitle);
        RmTest::EditSettings(*m_document)->miscStyles.forenameCaseConversion = forenames;
        RmTest::EditSettings(*m_document)->miscStyles.surnameCaseConversion = surname;
        RmTest::EditSettings(*m_document)->miscSettings.lifeSpanInRecordNames = lifeSpan;
        // init() has already reset once under its own settings, so the values just changed need a
        // reset of their own before a title is read.
        m_document->ResetDerivedData();
        QCOMPARE(Record("I1")->Title(0), title);
        QCOMPARE(Record("I1")->Title(1), indexTitle);
        // The expected family title is built from I1's. Taking words 0 to 1 turns "ARTHUR Hale
        // 1900-1970" into "ARTHUR Hale", which drops the years that a family title leaves out.
        // This relies on I1 having one forename and one surname.
        QCOMPARE(Record("F2")->Title(0), title.section(QLatin1Char(' '), 0, 1) + QStringLiteral(" x ")
                                             + Record("I3")->Title(2));
    }

    // Texts held by the records themselves, beyond what the fixture shows.
    void contentEdgeCases_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("title");
        QTest::newRow("note without lines") << "N1" << QStringList() << "Note Record";
        // Blank lines still count as text for a note, so the result is an empty pair of quotes. An
        // empty list gives the kind, and so does a blank NAME of a repository further down.
        QTest::newRow("note of blank lines") << "N1" << QStringList{"   ", "", " "} << "\"\"";
        QTest::newRow("note, blank lines around the text") << "N1" << QStringList{"", "  Only this  ", " "}
                                                           << "\"Only this\"";
        // Ten words are kept, and the dots replace the eleventh inside the quotes.
        QTest::newRow("note, eleven words")
            << "N1" << QStringList{"one two three four five six seven eight nine ten eleven"}
            << "\"one two three four five six seven eight nine ten...\"";
        QTest::newRow("source without TITL lines") << "S1" << QStringList() << "Source Record";
        // A single word of 90 letters never reaches the word limit, so this row tests the length
        // limit alone: 80 letters, three dots and two quotes.
        QTest::newRow("source, long title cut at 80 characters")
            << "S1" << QStringList{QString(90, QLatin1Char('x'))} << "\"" + QString(80, QLatin1Char('x')) + "...\"";
        QTest::newRow("repository without NAME") << "R1" << QStringList() << "Repository";
        QTest::newRow("repository, blank NAME") << "R1" << QStringList{"  "} << "Repository";
        QTest::newRow("submitter without NAME") << "U1" << QStringList() << "Submitter";
        QTest::newRow("submission without FAMF") << "SN1" << QStringList() << "Submission";
        QTest::newRow("multimedia without files") << "M1" << QStringList() << "Multimedia Record";
        QTest::newRow("multimedia, one file") << "M1" << QStringList{"a b.jpg"} << "\"a b.jpg\"";
    }

    void contentEdgeCases()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, lines);
        QFETCH(QString, title);
        CGedRec *record = Record(id);
        auto optionalValue = [&lines](TGedOwnedPtr<CGedValue> &value) {
            // A null pointer stands for a missing tag, which differs from a tag with a blank
            // value. These members hold one line, so the rest of the list is ignored.
            value.reset(lines.isEmpty() ? nullptr : new CGedValue(lines.first(), nullptr));
        };
        // The classes keep their title text in different members, so the class decides where the
        // lines go. No reset follows the change, which means that Title() has to read the member's
        // present content.
        if (auto *note = dynamic_cast<CGedNoteRec *>(record)) {
            note->text = lines;
        } else if (auto *source = dynamic_cast<CGedSourRec *>(record)) {
            source->title.reset(lines.isEmpty() ? nullptr : new CGedLinesValue(lines, nullptr));
        } else if (auto *repository = dynamic_cast<CGedRepoRec *>(record)) {
            optionalValue(repository->name);
        } else if (auto *submitter = dynamic_cast<CGedSubmRec *>(record)) {
            optionalValue(submitter->name);
        } else if (auto *submission = dynamic_cast<CGedSubnRec *>(record)) {
            optionalValue(submission->familyFileName);
        } else if (auto *object = dynamic_cast<CGedObjeRec *>(record)) {
            // The fixture's M1 already has files, and without the clearing the row's files would
            // be added after them.
            object->files.clear();
            for (const QString &line : lines) {
                auto *file = new CGedMultimediaFile;
                file->SetFile(line);
                object->files.append(file, nullptr);
            }
        }
        QCOMPARE(record->Title(0), title);
    }
};

RM_TEST(TestRecordTitles);
#include "tst_recordtitles.moc"
