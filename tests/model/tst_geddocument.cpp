/*
 * Feeds short GEDCOM texts to a CGedDocument and checks what comes out: typed record members,
 * pointer lookup, media paths, cloning, derived data and settings. Most tests call load to get a
 * document, fetch a record from it by id through record, and use tags to compare the lines the
 * parser left over. Slots ending in _data supply the rows for the test of the same name. Documents
 * are not shared between tests, so their order does not matter. Tests that check pointers do so
 * before reading through them, because a failed load or lookup shows up there as null.
 */
#include "tests/support/testsupport.h"

#include "gedcom/gednode.h"
#include "gedcom/gedtags.h"
#include "model/geddocument.h"
#include "model/gedfamrec.h"
#include "model/gedgallery.h"
#include "model/gedheadrec.h"
#include "model/gedindex.h"
#include "model/gedindirec.h"
#include "model/gednoterec.h"
#include "model/gedobjerec.h"
#include "model/gedreporec.h"
#include "model/gedsourrec.h"
#include "model/gedsubmrec.h"
#include "model/gedsubnrec.h"
#include "settings/mainmenuitem.h"
#include "settings/report.h"

#include <QTemporaryDir>

#include <memory>

namespace {
// Wraps the records between a HEAD and a TRLR line, so the records argument must hold whole lines
// ending in a newline. The header lines land directly below "0 HEAD" and therefore start at level
// 1. The path only names the document, since the content comes from the byte array. A load error
// is just printed as a warning and the document is returned anyway, so the failure surfaces in the
// caller's checks. The caller owns the result.
std::unique_ptr<CGedDocument> load(const QByteArray &records, const QByteArray &header = QByteArray())
{
    std::unique_ptr<CGedDocument> document(new CGedDocument);
    const QString error =
        document->LoadData("0 HEAD\n" + header + records + "0 TRLR\n", QStringLiteral("/data/family.ged"), nullptr);
    if (!error.isEmpty())
        qWarning("load failed: %s", qPrintable(error));
    return document;
}

// Looks the id up with mask 0, which accepts a record of any type, and leaves the type check to
// dynamic_cast. Null therefore means either an unknown id or a record of another class, and
// callers check for it before using the pointer. The caller does not own the record and must not
// delete it.
template <class T>
T *record(const CGedDocument &document, const char *id)
{
    return dynamic_cast<T *>(document.FindRecord(QLatin1String(id), 0));
}

// Turns nodes into short text in list order: a HUSB line pointing to I2 becomes "HUSB @I2@", and a
// line without a value becomes its bare tag with no trailing space. Child lines are not shown, so
// a BLOB with a CONT below it still reads "BLOB".
QStringList tags(const CGedNodeList &nodes)
{
    QStringList result;
    for (const CGedNode *node : nodes)
        result << node->Tag() + (node->Value().isEmpty() ? QString() : QLatin1Char(' ') + node->Value());
    return result;
}
} // namespace

// Qt Test finds the private slots through the meta-object and runs them one by one. A slot ending
// in _data is not run as a test of its own; it fills the table that the slot with the same base
// name is then run over, once per row.
class TestGedDocument : public QObject
{
    Q_OBJECT

private slots:
    void familyMembers();
    void individualSexMarksFacts_data();
    void individualSexMarksFacts();
    void individualMembers();
    void noteRecord();
    void multimediaRecord();
    void sourceData();
    void submitterAndSubmission();
    void header();
    void findRecordMasks_data();
    void findRecordMasks();
    void pointersNameIdsOnly_data();
    void pointersNameIdsOnly();
    void cloneIsDeep();
    void titleAndElementIds();
    void imageFiles_data();
    void imageFiles();
    void mediaPaths();
    void resetDerivedData();
    void settingsReplacedWhole();
    void reportsAloneKeepWhatWasDerived();
    void cloneTakesTheSettingsWhole();
};

void TestGedDocument::familyMembers()
{
    // The text mixes good and odd lines on purpose: a repeated HUSB, a WIFE that points to a note,
    // a CHIL without at signs and one whose record I3 is absent.
    const auto document = load("0 @F1@ FAM\n1 HUSB @I1@\n1 HUSB @I2@\n1 WIFE @N1@\n1 CHIL I5\n1 CHIL @I3@\n"
                               "1 MARR\n2 DATE 1900\n1 _CUSTOM x\n1 RIN 7\n1 CHAN\n2 DATE 1 JAN 2000\n"
                               "0 @I1@ INDI\n0 @N1@ NOTE n\n");
    const CGedFamRec *family = record<CGedFamRec>(*document, "F1");
    QVERIFY(family);
    QCOMPARE(family->husband->value.id, QStringLiteral("I1"));
    // Both CHIL lines give an entry, even the one that is no pointer and the one whose target does
    // not exist. Parsing a link does not depend on finding its record.
    QCOMPARE(family->children.size(), 2);
    // A value without at signs is no pointer and never resolves.
    QCOMPARE(family->children.at(0).value.id, QString());
    QCOMPARE(family->children.at(0).value.mask, 0u);
    QCOMPARE(family->children.at(1).value.id, QStringLiteral("I3"));
    QCOMPARE(family->events.size(), 1);
    QVERIFY(family->events.at(0).isFamilyEvent);
    QVERIFY(family->changeDate);
    QCOMPARE(family->recordId->value, QStringLiteral("7"));
    // The second HUSB and the custom line stay unparsed, in file order.
    QCOMPARE(tags(family->unparsed), (QStringList{"HUSB @I2@", "_CUSTOM x"}));
    // A husband link that names a note resolves to nothing.
    QVERIFY(!GedResolveXref(family->wife->value, document.get()));
    // The same id with mask 0 does resolve, which proves that N1 is in the document and that the
    // null result above does not come from a missing record.
    QVERIFY(GedResolveXref(CGedXref(QStringLiteral("N1"), 0), document.get()));
    // Compares addresses, not contents: resolving a link hands out the document's own record
    // object, not a copy.
    QCOMPARE(GedResolveXref(family->husband->value, document.get()), document->FindRecord(QStringLiteral("I1"), 0));
}

// Only M and F set a flag, and the letter's case does not matter. "U" and a missing SEX line both
// leave the two flags false, so code reading them cannot treat "not male" as female.
void TestGedDocument::individualSexMarksFacts_data()
{
    QTest::addColumn<QByteArray>("sex");
    QTest::addColumn<bool>("male");
    QTest::addColumn<bool>("female");

    QTest::newRow("lower-case m") << QByteArray("1 SEX m\n") << true << false;
    QTest::newRow("F") << QByteArray("1 SEX F\n") << false << true;
    QTest::newRow("U") << QByteArray("1 SEX U\n") << false << false;
    QTest::newRow("no SEX") << QByteArray() << false << false;
}

void TestGedDocument::individualSexMarksFacts()
{
    QFETCH(QByteArray, sex);
    QFETCH(bool, male);
    QFETCH(bool, female);
    // BIRT, OCCU and BAPL land in three different lists (events, attributes and LDS ordinances),
    // so one line of each kind is enough to cover them all.
    const auto document = load("0 @I1@ INDI\n" + sex + "1 BIRT\n1 OCCU Smith\n1 BAPL\n");
    const CGedIndiRec *person = record<CGedIndiRec>(*document, "I1");
    QVERIFY(person);
    QCOMPARE(person->events.size(), 1);
    QCOMPARE(person->attributes.size(), 1);
    QCOMPARE(person->ldsOrdinances.size(), 1);
    QVERIFY(person->attributes.at(0).isAttribute);
    // The explicit initializer_list type converts the three addresses to one common pointer type,
    // which lets a single loop check facts taken from different lists.
    for (const CGedEventDetail *fact : std::initializer_list<const CGedEventDetail *>{
             &person->events.at(0), &person->attributes.at(0), &person->ldsOrdinances.at(0)}) {
        QCOMPARE(fact->isSubjectMale, male);
        QCOMPARE(fact->isSubjectFemale, female);
    }
}

void TestGedDocument::individualMembers()
{
    // The text gives one line for most tags, two NAME lines because names may repeat, and two RESN
    // lines because a restriction may not.
    const auto document =
        load("0 @I1@ INDI\n1 NAME John /Smith/\n1 NAME Jack /Smith/\n1 FAMC @F1@\n1 FAMS @F2@\n1 ASSO @I2@\n"
             "2 RELA Godfather\n1 ALIA @I3@\n1 ANCI @U1@\n1 DESI @U1@\n1 SUBM @U1@\n1 RFN 12\n1 AFN 34\n"
             "1 REFN 56\n1 RESI\n1 NOTE x\n1 SOUR @S1@\n1 OBJE @O1@\n1 RESN locked\n1 RESN again\n");
    const CGedIndiRec *person = record<CGedIndiRec>(*document, "I1");
    QVERIFY(person);
    QCOMPARE(person->names.size(), 2);
    QCOMPARE(person->childFamilyLinks.size(), 1);
    QCOMPARE(person->spouseFamilyLinks.size(), 1);
    QCOMPARE(person->associations.size(), 1);
    QCOMPARE(person->aliases.size(), 1);
    // The mask follows from the tag of the line: ALIA expects an individual, ANCI a submitter.
    // Neither I3 nor U1 exists in this text, so the mask is set without looking at the target.
    QCOMPARE(person->aliases.at(0).value.mask, quint32(GedRecType::Indi));
    QCOMPARE(person->ancestorInterests.at(0).value.mask, quint32(GedRecType::Subm));
    QCOMPARE(person->descendantInterests.size(), 1);
    QCOMPARE(person->submitters.size(), 1);
    QCOMPARE(person->permanentRecordFileNumber->value, QStringLiteral("12"));
    QCOMPARE(person->ancestralFileNumber->value, QStringLiteral("34"));
    QCOMPARE(person->userReferences.size(), 1);
    QCOMPARE(person->attributes.size(), 1); // RESI is an attribute of a person
    QCOMPARE(person->notes.size(), 1);
    QCOMPARE(person->citations.size(), 1);
    QCOMPARE(person->multimediaLinks.size(), 1);
    // The first RESN fills the single member and the second stays in unparsed, so a repeated line
    // is neither merged nor lost.
    QCOMPARE(person->restriction->value, QStringLiteral("locked"));
    QCOMPARE(tags(person->unparsed), QStringList{"RESN again"});
}

void TestGedDocument::noteRecord()
{
    // Covers how text lines are joined. CONT starts a new line and CONC extends the current one.
    // Blank lines at the start and end of the note should go, while those in the middle should
    // stay.
    const auto document = load("0 @N1@ NOTE\n1 CONT\n1 CONT first line   \n1 CONC  continued\n1 CONT\n"
                               "1 CONT second\n1 CONT  \n1 REFN 9\n1 RIN 3\n1 SOUR @S1@\n1 NOTE inner\n1 OBJE @O1@\n");
    const CGedNoteRec *note = record<CGedNoteRec>(*document, "N1");
    QVERIFY(note);
    // "first line" keeps its three trailing spaces, and CONC adds " continued" with the one space
    // left after the separator, which makes four spaces in the middle. The empty NOTE value, the
    // first CONT and the blank last CONT vanish, but the empty line before "second" remains.
    // Trimming a line before CONC is applied would break this result.
    QCOMPARE(note->text, (QStringList{"first line    continued", "", "second"}));
    QCOMPARE(note->userReferences.size(), 1);
    QCOMPARE(note->citations.size(), 1);
    // A note record takes citations but neither nested notes nor media links, so those two lines
    // are handed back unparsed.
    QCOMPARE(tags(note->unparsed), (QStringList{"NOTE inner", "OBJE @O1@"}));
}

void TestGedDocument::multimediaRecord()
{
    // O1 keeps FORM and TITL below each FILE line, while O2 has them directly below the record.
    // Only the first layout produces file entries.
    const auto document = load("0 @O1@ OBJE\n1 FILE photos/a.jpg\n2 FORM jpeg\n3 TYPE photo\n2 TITL Portrait\n"
                               "1 FILE b.png\n1 RIN 1\n"
                               "0 @O2@ OBJE\n1 FORM gif\n1 TITL Old layout\n1 BLOB\n2 CONT abc\n");
    const CGedObjeRec *newer = record<CGedObjeRec>(*document, "O1");
    QVERIFY(newer);
    QCOMPARE(newer->files.size(), 2);
    QCOMPARE(newer->fileNodes.size(), 2);
    // nodeAt gives the line an entry was read from, at the same index as the entry itself, so
    // files and fileNodes must stay in step.
    QCOMPARE(newer->files.nodeAt(0), newer->fileNodes.at(0));
    const CGedMultimediaFile &first = newer->files.at(0);
    QCOMPARE(*first.file, QStringLiteral("photos/a.jpg"));
    QCOMPARE(*first.format, QStringLiteral("jpeg"));
    QCOMPARE(*first.medium, QStringLiteral("photo"));
    QCOMPARE(*first.title, QStringLiteral("Portrait"));
    // b.png has no lines below it, and its format and title are unset rather than empty strings.
    // Code must test these members before dereferencing them.
    QVERIFY(!newer->files.at(1).format && !newer->files.at(1).title);
    QVERIFY(newer->unparsed.isEmpty());

    const CGedObjeRec *older = record<CGedObjeRec>(*document, "O2");
    QVERIFY(older);
    QVERIFY(older->files.isEmpty());
    // Without a FILE line there is no entry to attach FORM and TITL to, so they stay in unparsed
    // along with BLOB and nothing from the record is dropped.
    QCOMPARE(tags(older->unparsed), (QStringList{"FORM gif", "TITL Old layout", "BLOB"}));
}

void TestGedDocument::sourceData()
{
    const auto document = load("0 @S1@ SOUR\n1 DATA\n1 TITL  The\n2 CONT  Book  \n1 ABBR Bk\n1 TITL second\n"
                               "0 @S2@ SOUR\n1 DATA\n2 EVEN BIRT\n2 AGNC Office\n2 NOTE n\n2 _X y\n1 REPO @R1@\n"
                               "0 @S3@ SOUR\n1 AUTH Me\n"
                               "0 @R1@ REPO\n1 NAME Archive\n1 ADDR Street 1\n2 CITY Town\n1 PHON 123\n1 PHON 456\n");
    const CGedSourRec *empty = record<CGedSourRec>(*document, "S1");
    // dataNotes tells two cases apart: an empty list means that a DATA line exists but holds no
    // notes, and null means that there is no DATA line, as in S3 below. Code must check the
    // pointer before the size.
    QVERIFY(empty && empty->dataNotes);
    QVERIFY(empty->dataNotes->isEmpty());
    // One space after the tag is the separator and any further one belongs to the value, so "TITL
    // The" gives " The". The spaces after "Book" are removed.
    QCOMPARE(empty->title->value, (QStringList{" The", " Book"}));
    QCOMPARE(tags(empty->unparsed), QStringList{"TITL second"});

    const CGedSourRec *full = record<CGedSourRec>(*document, "S2");
    QVERIFY(full && full->dataNotes);
    QCOMPARE(full->dataNotes->size(), 1);
    QCOMPARE(full->recordedEvents.size(), 1);
    QCOMPARE(full->agency->value, QStringLiteral("Office"));
    // Unknown lines below DATA go to a list of their own, which keeps them apart from the
    // leftovers of the record itself.
    QCOMPARE(tags(full->dataUnparsed), QStringList{"_X y"});
    QCOMPARE(full->repositoryCitations.size(), 1);

    const CGedSourRec *noData = record<CGedSourRec>(*document, "S3");
    QVERIFY(noData && !noData->dataNotes && !noData->dataNode);
    QCOMPARE(noData->originator->value, QStringList{"Me"});

    const CGedRepoRec *repository = record<CGedRepoRec>(*document, "R1");
    QVERIFY(repository);
    QCOMPARE(repository->name->value, QStringLiteral("Archive"));
    QCOMPARE(repository->address.city->value, QStringLiteral("Town"));
    // PHON stands beside ADDR at level 1, not below it, yet the numbers are collected in the
    // address, in file order.
    QCOMPARE(repository->address.phoneValues, (QStringList{"123", "456"}));
    QVERIFY(repository->unparsed.isEmpty());
}

void TestGedDocument::submitterAndSubmission()
{
    const auto document = load("0 @U1@ SUBM\n1 NAME Ann\n1 LANG English\n1 LANG\n1 LANG   Welsh  \n1 RFN 5\n"
                               "1 EMAIL a@b\n"
                               "0 @U2@ SUBN\n1 SUBM @U1@\n1 FAMF f\n1 TEMP SLAKE\n1 ANCE 3\n1 DESC 2\n1 ORDI yes\n"
                               "1 SUBM @U3@\n");
    const CGedSubmRec *submitter = record<CGedSubmRec>(*document, "U1");
    QVERIFY(submitter);
    // The LANG line without a value adds no language, and "  Welsh  " is trimmed at both ends.
    QCOMPARE(submitter->languages, (QStringList{"English", "Welsh"}));
    // All three LANG lines keep their node, including the empty one. The two lists therefore
    // differ in length, and an index into one does not fit the other: "Welsh" is language 1 but
    // node 2.
    QCOMPARE(submitter->languageNodes.size(), 3);
    QCOMPARE(submitter->address.emailValues, QStringList{"a@b"});
    QVERIFY(submitter->unparsed.isEmpty());

    const CGedSubnRec *submission = record<CGedSubnRec>(*document, "U2");
    QVERIFY(submission);
    QCOMPARE(submission->submitter->value.id, QStringLiteral("U1"));
    QCOMPARE(submission->submitter->value.mask, quint32(GedRecType::Subm));
    QCOMPARE(submission->templeCode->value, QStringLiteral("SLAKE"));
    QCOMPARE(submission->ordinanceProcessFlag->value, QStringLiteral("yes"));
    // A submission holds one submitter, so U1 from the first SUBM line is kept and the later one
    // is left over, even though other lines stand between them.
    QCOMPARE(tags(submission->unparsed), QStringList{"SUBM @U3@"});
}

void TestGedDocument::header()
{
    // VERS appears below SOUR, GEDC and CHAR with the values 2.0, 5.5 and 1, and FORM below GEDC
    // and PLAC. The parent line must decide which member a value reaches, or these would overwrite
    // each other.
    const auto document = load("", "1 SOUR APP\n2 VERS 2.0\n2 NAME Product\n2 CORP Maker\n3 ADDR Road 1\n"
                                   "3 PHON 99\n2 DATA Data\n3 DATE 5 JAN 1999\n3 COPR Mine\n2 _EXTRA x\n"
                                   "1 DEST ANY\n1 DATE ABT 1999\n2 TIME 10:11:12\n1 SUBM @U1@\n1 FILE f.ged\n"
                                   "1 COPR c\n1 GEDC\n2 VERS 5.5\n2 FORM LINEAGE-LINKED\n1 CHAR ANSEL\n2 VERS 1\n"
                                   "1 LANG English\n1 PLAC\n2 FORM City, County\n1 NOTE a\n2 CONT b\n1 DEST again\n");
    const CGedHeadRec *head = document->Header();
    QVERIFY(head);
    QCOMPARE(head->Type(), GedRecType::Head);
    QCOMPARE(head->sourceSystem->value, QStringLiteral("APP"));
    QCOMPARE(head->sourceVersion->value, QStringLiteral("2.0"));
    // The business name comes from the CORP line; "Product" from the NAME line next to it must not
    // end up here.
    QCOMPARE(head->businessName->value, QStringLiteral("Maker"));
    QVERIFY(head->businessAddress && head->businessAddress->addr);
    QCOMPARE(head->businessAddress->phoneValues, QStringList{"99"});
    QVERIFY(!head->sourceDataDate->value.date.IsEmpty());
    QCOMPARE(head->sourceDataCopyright->value, QStringList{"Mine"});
    QCOMPARE(tags(head->sourceSystemUnparsed), QStringList{"_EXTRA x"});
    // Not exactly one day: no transmission date, but the line is kept.
    QVERIFY(head->transmissionDate && head->transmissionDate->value.date.IsEmpty());
    // The time is kept even though the date above it came out empty, so a present time does not
    // imply a usable date.
    QVERIFY(head->transmissionTime);
    QCOMPARE(head->submitter->value.mask, quint32(GedRecType::Subm));
    QCOMPARE(head->gedcomVersion->value, QStringLiteral("5.5"));
    QCOMPARE(head->gedcomForm->value, QStringLiteral("LINEAGE-LINKED"));
    QCOMPARE(head->characterSetVersion->value, QStringLiteral("1"));
    QCOMPARE(head->placeForm->value, QStringLiteral("City, County"));
    QCOMPARE(head->note->value, (QStringList{"a", "b"}));
    QCOMPARE(tags(head->unparsed), QStringList{"DEST again"});
    // The header is reached through Header only, and loops over Records do not meet it. The
    // const_cast just matches the element type that contains expects; nothing is changed through
    // it.
    QVERIFY(!document->Records().contains(const_cast<CGedHeadRec *>(head)));
}

// A mask of 0 accepts any type, and several types can be joined with a bitwise or. An individual
// is thus found by Fam | Indi but not by Fam alone. An empty id finds nothing, even with mask 0.
void TestGedDocument::findRecordMasks_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("found");

    QTest::newRow("any type") << "I1" << 0 << true;
    QTest::newRow("family mask") << "I1" << int(GedRecType::Fam) << false;
    QTest::newRow("family or individual") << "I1" << (GedRecType::Fam | GedRecType::Indi) << true;
    QTest::newRow("unknown id") << "I9" << 0 << false;
    QTest::newRow("empty id") << "" << 0 << false;
    QTest::newRow("key of a record without id") << "?1" << int(GedRecType::Note) << true;
}

void TestGedDocument::findRecordMasks()
{
    QFETCH(QString, id);
    QFETCH(int, mask);
    QFETCH(bool, found);
    // The note has no id, so it is filed under the made-up key "?1" that the last row looks up.
    const auto document = load("0 @I1@ INDI\n0 NOTE text\n");
    QCOMPARE(document->FindRecord(id, mask) != nullptr, found);
}

// A record without an id is filed under a made-up key that pages use; a
// pointer written in the file ("@?1@") must not reach it, while a record
// whose real id looks like such a key still answers to it.
void TestGedDocument::pointersNameIdsOnly_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("isKey");
    QTest::addColumn<bool>("resolves");

    // The two flags come apart only in this row: the key finds a record through FindRecord, but a
    // pointer with the same text resolves to nothing.
    QTest::newRow("made-up key") << "?1" << true << false;
    QTest::newRow("real id like a made-up key") << "?7" << true << true;
    QTest::newRow("plain id") << "I1" << true << true;
    // Only one record here lacks an id, so "?1" is the only made-up key and "?2" is unknown to
    // both lookups.
    QTest::newRow("unknown") << "?2" << false << false;
}

void TestGedDocument::pointersNameIdsOnly()
{
    QFETCH(QString, id);
    QFETCH(bool, isKey);
    QFETCH(bool, resolves);
    const auto document = load("0 @I1@ INDI\n1 NOTE @?1@\n0 NOTE loose text\n0 @?7@ NOTE with an id\n");
    QCOMPARE(document->FindRecord(id, 0) != nullptr, isKey);
    QCOMPARE(GedResolveXref(CGedXref(id, 0), document.get()) != nullptr, resolves);
    // The individual's note pointer names no record of the file.
    const auto *person = record<CGedIndiRec>(*document, "I1");
    QVERIFY(person);
    // The pointer line is still parsed into a note entry. It is only the later resolve step that
    // yields null, so pages must expect entries without a record behind them.
    QCOMPARE(person->notes.size(), 1);
    QVERIFY(!GedResolveXref(person->notes.at(0).xref, document.get()));
}

void TestGedDocument::cloneIsDeep()
{
    const auto document = load("0 @I1@ INDI\n1 NAME A /B/\n1 BIRT\n2 DATE 1900\n1 _X y\n");
    CGedIndiRec *person = record<CGedIndiRec>(*document, "I1");
    QVERIFY(person);
    person->exportMark = true;
    person->privatize = true;
    CRecordTabsSettings tabs;
    tabs.flags = 3;
    QVERIFY(person->SetRecordTabs(tabs));
    // SetRecordTabs reports whether anything changed: the first call returns true, and repeating
    // it with equal settings returns false.
    QVERIFY(!person->SetRecordTabs(tabs));

    std::unique_ptr<CGedRec> copy(person->Clone());
    auto *copied = dynamic_cast<CGedIndiRec *>(copy.get());
    QVERIFY(copied);
    // A cloned record starts without a document, so whoever places it in one has to set the link.
    QCOMPARE(copied->document, nullptr);
    // The parsed members are copied, but the node is not: both records point to the same line of
    // the source tree, and so do the entries of names and unparsed compared below.
    QCOMPARE(copied->node, person->node);
    QVERIFY(copied->exportMark && copied->privatize);
    QCOMPARE(copied->recordTabs, tabs);
    // Different addresses show that the name entries are separate objects, so editing one in the
    // copy leaves the original alone.
    QVERIFY(&copied->names.at(0) != &person->names.at(0));
    QCOMPARE(copied->names.nodeAt(0), person->names.nodeAt(0));
    QCOMPARE(copied->unparsed, person->unparsed);
    document.get()->ResetDerivedData(); // the copy must not depend on the original
    QCOMPARE(copied->events.size(), 1);
}

void TestGedDocument::titleAndElementIds()
{
    // The title is chosen in steps: the file path at first, then the title that was set, and the
    // web title only while webExport is on. Filling webExportOptions.title alone changes nothing.
    CGedDocument document;
    QCOMPARE(document.LoadData("0 HEAD\n0 TRLR\n", QStringLiteral("/data/family.ged"), nullptr), QString());
    QCOMPARE(document.Title(), QStringLiteral("/data/family.ged"));
    document.SetTitle(QStringLiteral("Sample"));
    QCOMPARE(document.Title(), QStringLiteral("Sample"));
    document.webExportOptions.title = QStringLiteral("Web");
    QCOMPARE(document.Title(), QStringLiteral("Sample"));
    document.webExport = true;
    QCOMPARE(document.Title(), QStringLiteral("Web"));

    QCOMPARE(document.NextElementId(), QStringLiteral("np1"));
    QCOMPARE(document.NextElementId(), QStringLiteral("np2"));
    // Ids are counted up before use, so a counter of 0 gives "np1" next. Since the count restarts,
    // ids are unique within one page but repeat across pages.
    document.elementIdCounter = 0; // a new page
    QCOMPARE(document.NextElementId(), QStringLiteral("np1"));
    QVERIFY(!document.HasTaggedRecords());
    document.tagSet.insert(QStringLiteral("I1"), true);
    QVERIFY(document.HasTaggedRecords());
}

// The extension counts only when no form is given, and case is ignored in both. In "form decides",
// bmp is not an accepted form, and the .jpg ending does not rescue it. A name such as ".png" has
// no extension, because its only dot is the leading one.
void TestGedDocument::imageFiles_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("image");

    QTest::newRow("extension any case") << "" << "a/b.Jpeg" << true;
    QTest::newRow("tiff") << "" << "scan.TIFF" << true;
    QTest::newRow("only a leading dot") << "" << ".png" << false;
    QTest::newRow("no dot") << "" << "picture" << false;
    QTest::newRow("form decides") << "bmp" << "a.jpg" << false;
    QTest::newRow("form any case") << "gIf" << "a.bin" << true;
    QTest::newRow("dot in a folder") << "" << "photos.d/readme" << false;
}

void TestGedDocument::imageFiles()
{
    QFETCH(QString, form);
    QFETCH(QString, path);
    // QTEST compares the result with the "image" column of the current row, which is why that
    // column needs no QFETCH.
    QTEST(IsImageFile(form, path), "image");
}

void TestGedDocument::mediaPaths()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("photos")));
    // Opening for writing is enough to create the files; they stay empty because only their
    // existence matters to the path search.
    for (const char *name : {"a.jpg", "photos/b.jpg"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // family.ged is never written to disk. Its path only fixes the folder that relative media
    // paths start from.
    const QString gedcom = dir.filePath(QStringLiteral("family.ged"));
    CGedDocument document;
    QCOMPARE(document.LoadData("0 HEAD\n0 TRLR\n", gedcom, nullptr), QString());
    const QString folder = dir.path() + QLatin1Char('/');
    QCOMPARE(document.Folder(), folder);

    // The search tries trailing parts of a foreign path inside the document's folder.
    // D:\old\photos\b.jpg is found as photos/b.jpg, although there is no b.jpg in the folder
    // itself. A relative path such as c.jpg is joined to the folder even when no such file exists,
    // so a result does not prove that the file is there.
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("photos\\b.jpg"), folder + "photos/b.jpg"},
        {QStringLiteral("c.jpg"), folder + "c.jpg"},
        // Absolute paths from another machine: found beside the file.
        {QStringLiteral("C:\\Users\\me\\Pictures\\a.jpg"), folder + "a.jpg"},
        {QStringLiteral("D:\\old\\photos\\b.jpg"), folder + "photos/b.jpg"},
        {QStringLiteral("/home/someone/else/a.jpg"), folder + "a.jpg"},
        // Nowhere to be found: the path as written, with "/" only.
        {QStringLiteral("C:\\nowhere\\z.jpg"), QStringLiteral("C:/nowhere/z.jpg")},
        // An existing absolute path stays as it is.
        {folder + "a.jpg", folder + "a.jpg"},
    };
    for (const auto &item : cases)
        QCOMPARE(document.ResolveMediaPath(item.first), item.second);
}

void TestGedDocument::resetDerivedData()
{
    const auto document = load("0 @I1@ INDI\n0 @F1@ FAM\n");
    // The caches are filled by hand with placeholder objects, so the test sees the reset itself
    // and does not depend on how the indexes are built.
    document->nameIndex.reset(new CGedStringIndex(QStringLiteral("STRING-NAME"), 4, CIndexOptions(), QString()));
    document->marriageDateIndex.reset(new CGedDateIndex(QStringLiteral("DATE-MARRIAGE"), 10, CIndexOptions(), QString()));
    document->referenceList.reset(new CGedReferenceList);
    document->summaryLists[4].reset(new QList<CGedIndiRec *>);
    document->notesPage = {QStringLiteral("<p>body</p>"), 7, true};
    document->gallery->Items().append(CGedGalleryItem());
    CGedRec *person = document->FindRecord(QStringLiteral("I1"), 0);
    person->galleryBuilt = person->markersBuilt = true;
    person->gallery.Items().append(CGedGalleryItem());

    document->ResetDerivedData();
    QVERIFY(!document->nameIndex && !document->marriageDateIndex && !document->referenceList);
    QVERIFY(!document->summaryLists[4]);
    QVERIFY(!document->notesPage.built && document->notesPage.body.isEmpty());
    // The reset clears the page body and its built flag but leaves the count at 7, so the count
    // must not be used as a sign that the page is ready.
    QCOMPARE(document->notesPage.count, 7);
    // The gallery object stays and only its items go, unlike the indexes, which become null. Code
    // may go on using the gallery pointer after a reset.
    QVERIFY(document->gallery);
    QVERIFY(document->gallery->IsEmpty());
    // Records carry caches of their own, so the reset has to visit them as well; a flag left at
    // true would stop a gallery or marker set from being built again.
    QVERIFY(!person->galleryBuilt && !person->markersBuilt && person->gallery.IsEmpty());
    QCOMPARE(document->FindRecord(QStringLiteral("I1"), 0), person); // the records stay
}

namespace {

// A snapshot with a value other than the factory one in every part.
CGedDocumentSettings changedSettings()
{
    CGedDocumentSettings settings;
    settings.recordTabs.flags = 9;
    // The cast is valid only while entry 2 of the default menu is a CMainMenuItemStackElt. A
    // reordered default menu needs a new index here and in holdsEveryChange.
    static_cast<CMainMenuItemStackElt *>(settings.mainMenuItems.at(2))->record.enabled = false;
    settings.colorScheme.id = QStringLiteral("DESERT");
    settings.miscColors.linkActive = QColor(Qt::blue);
    settings.miscStyles.galleryColumns = 2;
    settings.noteRefsStyles.footnoteNumbering = CRefsStyles::ROMANUPPER;
    settings.multimediaRefsStyles.footnoteNumbering = CRefsStyles::ARABIC;
    settings.citationRefsStyles.footnoteNumbering = CRefsStyles::ALPHABETICUPPER;
    settings.miscSettings.lifeSpanInRecordNames = 4;
    settings.indiChronSettings.includesChildren = false;
    settings.famChronSettings.includesChildren = false;
    settings.familyChartSettings.maxSingleRowChildren = 2;
    settings.descChartSettings.maxGens = 7;
    settings.pedChartSettings.extraCss = QStringLiteral("color:red;");
    CReport report;
    report.title = QStringLiteral("Mine");
    // Puts one report in place of the whole list, which is why holdsEveryChange expects exactly
    // one.
    ReplaceReportList(&settings.reports, {report});
    settings.captions.found = QStringLiteral("%1 here");
    settings.isBuiltInSample = true;
    return settings;
}

// Whether a snapshot holds every change changedSettings makes.
bool holdsEveryChange(const CGedDocumentSettings &settings)
{
    // The dynamic_cast gives null when the entry is of another type, and the condition below tests
    // item before reading its record. A field added to changedSettings needs its own term in that
    // condition, or losing it would go unnoticed.
    const auto *item = dynamic_cast<const CMainMenuItemStackElt *>(settings.mainMenuItems.at(2));
    const QList<CReport> reports = ReportsOf(settings.reports);
    return settings.recordTabs.flags == 9 && settings.mainMenuItems.size() == 22 && item && !item->record.enabled
           && settings.colorScheme.id == QLatin1String("DESERT") && settings.miscColors.linkActive == QColor(Qt::blue)
           && settings.miscStyles.galleryColumns == 2
           && settings.noteRefsStyles.footnoteNumbering == CRefsStyles::ROMANUPPER
           && settings.multimediaRefsStyles.footnoteNumbering == CRefsStyles::ARABIC
           && settings.citationRefsStyles.footnoteNumbering == CRefsStyles::ALPHABETICUPPER
           && settings.miscSettings.lifeSpanInRecordNames == 4 && !settings.indiChronSettings.includesChildren
           && !settings.famChronSettings.includesChildren && settings.familyChartSettings.maxSingleRowChildren == 2
           && settings.descChartSettings.maxGens == 7
           && settings.pedChartSettings.extraCss == QLatin1String("color:red;") && reports.size() == 1
           && reports.first().title == QLatin1String("Mine") && settings.captions.found == QLatin1String("%1 here")
           && settings.isBuiltInSample;
}

} // namespace

// A new snapshot replaces the old one whole, and what was derived from the
// old one goes, once.
void TestGedDocument::settingsReplacedWhole()
{
    const auto document = load("0 @I1@ INDI\n1 NAME Ann /Lee/\n0 @F1@ FAM\n1 HUSB @I1@\n");
    // Makes sure the default settings do not already pass, as the check after SetSettings would
    // otherwise prove nothing.
    QVERIFY(!holdsEveryChange(document->Settings()));
    // Called for its side effect: it builds referenceList, giving SetSettings something derived to
    // throw away.
    document->CrossReferences();
    QVERIFY(document->referenceList);
    CGedRec *person = document->FindRecord(QStringLiteral("I1"), 0);
    person->markersBuilt = true;

    document->SetSettings(changedSettings());
    QVERIFY(holdsEveryChange(document->Settings()));
    QVERIFY(!document->referenceList);
    QVERIFY(!person->markersBuilt);
}

// The reports alone change nothing derived: no page cache depends on them.
void TestGedDocument::reportsAloneKeepWhatWasDerived()
{
    const auto document = load("0 @I1@ INDI\n");
    document->CrossReferences();
    CReport first;
    first.title = QStringLiteral("One");
    CReport second;
    second.title = QStringLiteral("Two");
    document->SetReports({first, second});
    // The list built before SetReports is still there, whereas SetSettings would have dropped it.
    QVERIFY(document->referenceList);
    const CCmnStackEltList &reports = document->Settings().reports;
    QCOMPARE(reports.size(), 2);
    // Name and key come from the position in the list, so the second report becomes "Report 2"
    // with key "002". Its title is stored apart from both and comes back unchanged through
    // ReportsOf.
    QCOMPARE(reports.at(1)->name, QStringLiteral("Report 2"));
    QCOMPARE(reports.at(1)->key, QStringLiteral("002"));
    QCOMPARE(ReportsOf(reports).at(1).title, QStringLiteral("Two"));
}

// An export's copy holds the whole snapshot, lists cloned, and stays as it
// is when the original's changes.
void TestGedDocument::cloneTakesTheSettingsWhole()
{
    const auto document = load("0 @I1@ INDI\n");
    document->SetSettings(changedSettings());
    std::unique_ptr<CGedDocument> copy(document->Clone());
    QVERIFY(holdsEveryChange(copy->Settings()));
    // The lists hold pointers, so equal contents are not enough: differing addresses show that the
    // elements were cloned and are not shared by the two documents.
    QVERIFY(copy->Settings().mainMenuItems.at(0) != document->Settings().mainMenuItems.at(0));
    QVERIFY(copy->Settings().reports.at(0) != document->Settings().reports.at(0));
    // Puts default settings into the original after cloning. Had the copy shared its snapshot or
    // list elements, the last check would see the change.
    document->SetSettings(CGedDocumentSettings());
    QVERIFY(holdsEveryChange(copy->Settings()));
}

// The class with Q_OBJECT is defined in this .cpp file, so the generated moc code must be included
// here, after the class. Without that line the meta-object would be undefined at link time.
RM_TEST(TestGedDocument);
#include "tst_geddocument.moc"
