/*
 * Drives the pages of the CSV, GEDCOM and web export dialogs as a user would and checks what ends
 * up in the settings records behind them. Most tests follow one path: fill a record, let a page or
 * a whole dialog load it into its controls, click or type, store, then compare the record with
 * what was expected. Slots ending in _data supply the rows for the test they are named after.
 * Whole dialogs are run with a callback that acts while the dialog is shown and returns its result
 * code, whereas single pages are driven directly with a Load and then a Store transfer. System
 * settings, the help text table and the message and file dialog hooks are shared by the whole
 * process, so they are set up and put back around each row.
 */
#include "tests/support/testsupport.h"

#include "export/exportcsvtabs.h"
#include "export/exportindividualstab.h"
#include "export/exporttab.h"
#include "export/exportwebtabs.h"
#include "foundation/cmndate.h"
#include "foundation/cmnwhatsthis.h"
#include "tests/export/exportdialogsupport.h"
#include "ui/cmnfiledialog.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextCodec>

using namespace RmTest;

namespace {

// The text is taken as Latin-1 and goes through the same GEDCOM parser that
// optionalDatesKeepTheStoredDate uses for its expected dates, so dates can be compared as parsed
// values.
CCmnDate gedcomDate(const char *text)
{
    CCmnDate date;
    date.ParseGedcomDate(QLatin1String(text));
    return date;
}

// Every record with a value other than its factory one in each field,
// including values no row of a combo box carries.
ExportRecords nonDefaultRecords()
{
    // Begins with factory values and overrides them field by field. A field added to one of these
    // records needs a line here too; otherwise untouchedRecordsStoreBackEqual compares a factory
    // value with itself and cannot notice a page that drops the field.
    ExportRecords r;
    CExportIndividuals &i = r.individuals;
    i.includetaggedonly = true;
    i.excludebornonorafter = true;
    i.excludebornonorafterdate = gedcomDate("15 MAR 1950");
    // Each birth-date pair is held with exactly one flag set: "unknown" off and "smart detection"
    // on, for excluding and again for privatizing.
    i.excludewhenbirthdateunknown = false;
    i.usesmartbirthdatedetectionwhenexcluding = true;
    i.donotexcludeifdeathknown = false;
    i.privatizebornonorafter = true;
    // A date without a day has to come back as it was, so showing it in a line edit and parsing it
    // again must not fill in the missing day.
    i.privatizebornonorafterdate = gedcomDate("FEB 1920"); // a month alone
    i.privatizewhenbirthdateunknown = false;
    i.usesmartbirthdatedetectionwhenprivatizing = true;
    i.donotprivatizeifdeathknown = false;
    // Both pairs stored ticked: loading clicks nothing, so both stay.
    i.privatizedescendants = true;
    i.excludedescendants = true;
    i.privatizespouses = true;
    i.excludespouses = true;
    // Methods are stored by row index, and 5 is the last of the six rows 0 to 5 that
    // privatizeMethodByRow walks through.
    i.privatizemethod = 5;

    CExportCSVFields &f = r.csvFields;
    // The list holds pointers into f, so each flag is flipped in place. Flipping instead of
    // assigning makes the value differ from the factory one whichever way that one is set.
    for (bool *flag : {&f.col_id, &f.col_name, &f.col_dob, &f.col_pob, &f.col_dod, &f.col_pod,
                       &f.col_famasspouse_spouseid, &f.col_famasspouse_spousename, &f.col_famasspouse_dom,
                       &f.col_famasspouse_pom, &f.col_children, &f.allspouses, &f.splitnames})
        *flag = !*flag;
    f.caseconversion_forenames = 0;
    f.caseconversion_surnames = 1;
    f.caseconversion_placenames = 7; // no such row

    CExportCSVFormat &c = r.csvFormat;
    // The date format and the codec have no row in their combo boxes, while CR does. One record
    // thus covers both paths: a value found in the list, and a value that has to survive although
    // nothing in the list can show it.
    c.dateformat = QStringLiteral("[[yyyy]]"); // not one of the input patterns
    c.lineending = QStringLiteral("CR");
    c.codec = QStringLiteral("NO-SUCH-CODEC");
    c.writebom = false;
    c.headerline = false;
    // An apostrophe with a semicolon matches neither the comma preset nor the tab preset that
    // fileTypePreset describes. With a preset pair here, one of the "csv" and "csvfile" forms
    // could swap it while loading and the comparison would fail.
    c.quote = QLatin1Char('\'');
    c.separator = QLatin1Char(';');
    c.escapeliteralquotes = true;

    CExportGEDCOMFields &g = r.gedcomFields;
    // With "all data" off, the choices below it are enabled in the dialog. The opposite case,
    // where they are disabled and must still be stored, belongs to allDataDisablesItsChoices.
    g.includealldata = false;
    g.includenotestructures = true;
    g.includesourcecitations = true;
    g.includemultimedialinks = true;
    g.includeevents = 2;
    g.caseconversion_forenames = 4;
    g.caseconversion_surnames = 3;
    g.caseconversion_placenames = 1;

    CExportGEDCOMFormat &gf = r.gedcomFormat;
    // PRESERVE is one of the fixed rows of the GEDCOM character set box, so the codec is found in
    // its list, whereas the line ending next to it is not.
    gf.codec = QStringLiteral("PRESERVE");
    gf.lineending = QStringLiteral("NEL"); // no such row
    gf.writebom = false;
    gf.withindentation = true;
    gf.exportunexpectedtags = true;
    gf.exportnonstandardtags = true;

    CExportWebFields &w = r.webFields;
    w.alldata = false;
    w.notestructures = true;
    w.sourcecitations = true;
    w.multimedialinks = true;
    w.events = 0;

    CExportWebOptions &o = r.webOptions;
    // The extension has to be one the options page accepts when it stores, because the untouched
    // round trip expects no message at all.
    o.extn = QStringLiteral(".html");
    o.lineending = QStringLiteral("CRLF");
    o.copylocalfiles = false;
    o.selfContained = true;
    o.includeScreenMenu = false;
    o.showtaggedrecords = false;
    o.title = QStringLiteral("Kestrel family");
    o.bodyAttributes = QStringLiteral("class='site'");
    // No test creates these files. Storing is expected to keep the paths without a message, which
    // webOptionsThatPass checks for the head file as well.
    o.headInsertFile = QStringLiteral("/nowhere/head.htm");
    o.bodyStartInsertFile = QStringLiteral("/nowhere/start.htm");
    o.bodyEndInsertFile = QStringLiteral("/nowhere/end.htm");
    o.indexContentInsertFile = QStringLiteral("/nowhere/index.txt");
    o.nonIndexContentInsertFile = QStringLiteral("/nowhere/other.txt");
    o.webexporteidtype = QStringLiteral("REFN"); // an unknown basis
    o.webexporteidtag = QStringLiteral("_UID");
    return r;
}

// Texts are returned in row order, so callers can cut the list by row number and compare it with a
// literal list.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int row = 0; row < box->count(); ++row)
        texts << box->itemText(row);
    return texts;
}

// Data is read as strings, and a row without data gives an empty string. The result therefore has
// one entry for each row, and its indexes line up with those of itemTexts.
QStringList itemData(const QComboBox *box)
{
    QStringList data;
    for (int row = 0; row < box->count(); ++row)
        data << box->itemData(row).toString();
    return data;
}

// Runs of names in the same group must each be sorted; the names between
// the fixed rows and the end fall into the three groups in order.
int groupOf(const QString &name)
{
    // Comparing in upper case puts "utf-16le" in group 0 beside "UTF-16", and "iso-8859-2" in
    // group 1. "UTF-32" matches neither UTF prefix and falls into group 2 with the remaining
    // names.
    const QString upper = name.toUpper();
    if (upper.startsWith(QLatin1String("UTF-8")) || upper.startsWith(QLatin1String("UTF-16")))
        return 0;
    if (upper.startsWith(QLatin1String("ISO-")))
        return 1;
    return 2;
}

} // namespace

// QtTest finds the private slots by name: init and cleanup run around each data row, and a slot
// X_data fills the table from which X fetches its values. A fetched name and type must match a
// column that the _data slot added.
class TestExportTabs : public QObject
{
    Q_OBJECT

    CCmnSystemSettings m_saved;

private slots:
    // Runs before each data row, not once for the class, so a row cannot inherit changed settings
    // from the one before it. The help table is loaded here because cleanup empties it each time.
    void init()
    {
        m_saved = CmnGetSystemSettings();
        CmnLoadWhatsThisTable();
    }
    // Runs after a failed row too, so a check that returns early from a test still leaves the
    // shared state restored. Replacing the file chooser matters most: the one browseInsertFile
    // installs refers to local variables of that function and must not outlive it.
    void cleanup()
    {
        CmnSetSystemSettings(m_saved);
        CmnSetDialogAnswerer();
        CmnSetFileDialogChooser();
        CmnWhatsThisTable().clear();
    }

    // The two lists run in parallel: the text at a position is what the user sees, and the data at
    // the same position is what is stored. "Automatic", for example, stores LOCALE.
    void characterSetForms_data()
    {
        QTest::addColumn<bool>("gedcom");
        QTest::addColumn<QStringList>("fixedRows");
        QTest::addColumn<QStringList>("fixedData");
        QTest::newRow("GEDCOM") << true << QStringList{"Automatic", "Preserve Input GEDCOM Character Set", "ANSEL"}
                                << QStringList{"LOCALE", "PRESERVE", "ANSEL"};
        QTest::newRow("CSV") << false << QStringList{"Automatic"} << QStringList{"LOCALE"};
    }
    void characterSetForms()
    {
        QFETCH(bool, gedcom);
        QFETCH(QStringList, fixedRows);
        QFETCH(QStringList, fixedData);
        // The box is created without a parent, so no other object deletes it and the unique_ptr
        // has to own it.
        std::unique_ptr<CCmnComboBox> box(CExportTab::CreateCharacterSetComboBox(gedcom, nullptr));
        const QStringList texts = itemTexts(box.get());
        QCOMPARE(texts.mid(0, fixedRows.size()), fixedRows);
        QCOMPARE(itemData(box.get()).mid(0, fixedData.size()), fixedData);

        // Each codec row shows and stores the codec's own name, once.
        const QStringList names = texts.mid(fixedRows.size());
        QCOMPARE(itemData(box.get()).mid(fixedRows.size()), names);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        QCOMPARE(names, CExportTab::CharacterSetNames(gedcom));

        // Groups in order, each sorted as a string list sorts.
        int previousGroup = 0;
        // An empty previous marks the first name, which has nothing to be compared with.
        QString previous;
        for (const QString &name : names) {
            const int group = groupOf(name);
            // The group number may stay the same or rise along the list. A fall means that a name
            // sits behind a later group, for instance an ISO name after a Windows one.
            QVERIFY2(group >= previousGroup, qPrintable(name));
            // Sorting restarts at each change of group, so names are compared inside one group.
            // The comparison is strict, hence two equal neighbours fail as well as two in the
            // wrong order.
            if (group == previousGroup && !previous.isEmpty())
                QVERIFY2(previous < name, qPrintable(previous + QStringLiteral(" before ") + name));
            previousGroup = group;
            previous = name;
        }

        // Names the platform gives under several MIBs appear once; names it
        // spells in lower case keep their spelling.
        for (const char *name : {"UTF-16", "ISO-8859-6", "GBK"})
            QVERIFY2(names.count(QLatin1String(name)) <= 1, name);
        QVERIFY(names.contains(QStringLiteral("UTF-8")));
        QVERIFY(names.contains(QStringLiteral("windows-1252")));

        // Builds the names the platform really offers as a set, which merges a codec listed under
        // several MIB numbers into one entry. A number without a codec gives a null pointer and is
        // skipped.
        QSet<QString> platform;
        for (const int mib : QTextCodec::availableMibs())
            if (const QTextCodec *codec = QTextCodec::codecForMib(mib))
                platform.insert(QString::fromLatin1(codec->name()));
        // The codec is fetched by number and then compared under whatever name it reports, so the
        // test does not depend on how the platform spells that name.
        const QTextCodec *appleRoman = QTextCodec::codecForMib(2027);
        // The GEDCOM form offers a selection: UTF-8 and UTF-16 names, ISO names, Windows code
        // pages and the Apple Roman codec. The CSV form has to offer the platform's set exactly,
        // with nothing missing and nothing added.
        if (gedcom) {
            for (const char *absent : {"KOI8-R", "ASCII", "US-ASCII", "Shift_JIS", "UTF-32"})
                QVERIFY2(!names.contains(QLatin1String(absent)), absent);
            // The fixed row stands for the program's ANSEL codec.
            QCOMPARE(texts.count(QStringLiteral("ANSEL")), 1);
            QVERIFY(appleRoman && names.contains(QString::fromLatin1(appleRoman->name())));
            for (const QString &name : names)
                QVERIFY2(groupOf(name) < 2 || name.toUpper().startsWith(QLatin1String("WINDOWS-")) ||
                             name == QString::fromLatin1(appleRoman->name()),
                         qPrintable(name));
        } else {
            QCOMPARE(QSet<QString>(names.begin(), names.end()), platform);
        }
    }

    // The grouping over names a platform might give: tests by name on the
    // upper-case form, the Apple Roman set by its MIB, each name once.
    void characterSetGroups_data()
    {
        QTest::addColumn<bool>("gedcom");
        QTest::addColumn<QStringList>("expected");
        // Sorting goes by character code, so capitals come before small letters. In the first
        // group "UTF-16" precedes "UTF-8" because 1 sorts before 8, and "utf-16le" follows both.
        // In the last group "Windows-1250" stands before "mac-os-roman" for the same reason.
        QTest::newRow("GEDCOM") << true << QStringList{"UTF-16",       "UTF-8",        "utf-16le",
                                                       "ISO-8859-1",   "iso-8859-2",   "Apple Roman",
                                                       "Windows-1250", "mac-os-roman", "windows-1252"};
        // Four more names appear here than in the GEDCOM row: ANSEL, ASCII, KOI8-R and UTF-32. The
        // GEDCOM form has ANSEL as a fixed row instead and leaves out the other three.
        QTest::newRow("CSV") << false
                             << QStringList{"UTF-16",       "UTF-8",        "utf-16le",    "ISO-8859-1", "iso-8859-2",
                                            "ANSEL",        "ASCII",        "Apple Roman", "KOI8-R",     "UTF-32",
                                            "Windows-1250", "mac-os-roman", "windows-1252"};
    }
    void characterSetGroups()
    {
        QFETCH(bool, gedcom);
        // Fifteen entries in no useful order, with "UTF-8" and "UTF-16" each given under two
        // numbers, leave thirteen names for CSV and nine for GEDCOM. "mac-os-roman" is kept for
        // GEDCOM because of its number 2027, while "Apple Roman" carries another number and is
        // kept too.
        const QList<QPair<int, QString>> codecs{{2252, "windows-1252"}, {106, "UTF-8"},   {2084, "KOI8-R"},
                                                {4, "ISO-8859-1"},      {1015, "UTF-16"}, {1014, "utf-16le"},
                                                {2000, "ANSEL"},        {2001, "ASCII"},  {2027, "mac-os-roman"},
                                                {9999, "Apple Roman"},  {1017, "UTF-32"}, {5, "iso-8859-2"},
                                                {2250, "Windows-1250"}, {1013, "UTF-16"}, {1000, "UTF-8"}};
        QTEST(CExportTab::GroupCharacterSets(gedcom, codecs), "expected");
    }

    void lineEndingAndEventsRows_data()
    {
        QTest::addColumn<bool>("gedcom");
        QTest::addColumn<QStringList>("data");
        // The row order is part of the check, as the test body looks at rows 3 and 4 by number.
        // LOCALE is row 3 in both forms, and PRESERVE is added at the end for GEDCOM alone.
        QTest::newRow("CSV and web") << false << QStringList{"LF", "CR", "CRLF", "LOCALE"};
        QTest::newRow("GEDCOM") << true << QStringList{"LF", "CR", "CRLF", "LOCALE", "PRESERVE"};
    }
    void lineEndingAndEventsRows()
    {
        QFETCH(bool, gedcom);
        std::unique_ptr<CCmnComboBox> endings(CExportTab::CreateLineEndingComboBox(gedcom, nullptr));
        QTEST(itemData(endings.get()), "data");
        // The user reads "Automatic" while LOCALE is stored, the same pairing as in the character
        // set box.
        QCOMPARE(endings->itemText(3), QStringLiteral("Automatic"));
        if (gedcom)
            QCOMPARE(endings->itemText(4), QStringLiteral("Preserve Input GEDCOM Format"));
        std::unique_ptr<CCmnComboBox> events(CreateEventsComboBox(nullptr));
        QCOMPARE(itemTexts(events.get()), QStringList({"None", "Births, Deaths and Marriages", "All Events"}));
    }

    // Every key a built page sets has its text, and every exchanged control
    // has a key: keys made at run time escape the source scan.
    void everyKeyHasItsText_data()
    {
        // The expected number is a sum with one term for each page. The first 16 is the
        // individuals page that all four dialogs share; the 16 after it for CSV is thirteen flags
        // and three case conversions. The web options page has 20 keyed controls as a single page
        // and 19 for a whole site, which lacks the "Self contained" box. Adding a keyed control
        // means raising the matching term.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("keyedWidgets");
        QTest::newRow("csv") << "csv" << 16 + 16 + 9;
        QTest::newRow("gedcom") << "gedcom" << 16 + 8 + 6;
        QTest::newRow("web") << "web" << 16 + 5 + 19;
        QTest::newRow("webpage") << "webpage" << 16 + 5 + 20;
    }
    void everyKeyHasItsText()
    {
        QFETCH(QString, form);
        CGedDocument document;
        auto dialog = makeExportDialog(form, &document);
        Qt::WindowFlags flags;
        // The window flags are read inside the callback, while the dialog is up. Rejecting it ends
        // the run without accepting any settings.
        runExportDialog(*dialog, [&](CCmnTabDialog &shown) {
            flags = shown.windowFlags();
            return int(QDialog::Rejected);
        });
        // Without this flag the window has no "?" button, and the help texts checked below could
        // not be reached through it.
        QVERIFY(flags.testFlag(Qt::WindowContextHelpButtonHint));
        int keyed = 0;
        for (const auto &page : dialog->Pages()) {
            // The help page of a tab is named after its class, so renaming a tab class also
            // requires renaming its page in the help table.
            const QString helpPage = QString::fromLatin1(page.first->metaObject()->className()) + ".html";
            QCOMPARE(page.first->m_helpPageName, helpPage);
            QVERIFY(page.first->HasHelp());
            // The search goes through all levels below the page. Widgets without an object name
            // carry no key, and names beginning with "qt_" belong to helper widgets that Qt
            // creates inside its own controls.
            for (QWidget *widget : page.first->findChildren<QWidget *>()) {
                if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                // Widgets are counted, not distinct keys. A group box and the line edit inside it
                // may share one key, as "ExcludeBornOnOrAfter" does, and both are counted.
                ++keyed;
                // Two things are needed for help to appear: the table must hold a text for this
                // page and key, and the widget must have been given a text. Each is checked by
                // itself, so a failure tells which half is absent.
                QVERIFY2(!CmnWhatsThisText(helpPage, widget->objectName()).isEmpty(),
                         qPrintable(helpPage + ':' + widget->objectName()));
                QVERIFY2(!widget->whatsThis().isEmpty(), qPrintable(widget->objectName()));
            }
            // Every check box, line edit, combo box and radio button is keyed.
            for (QWidget *widget : page.first->findChildren<QWidget *>()) {
                // QAbstractButton covers push buttons, check boxes and radio buttons alike, so a
                // browse button needs a key too.
                if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget) ||
                    qobject_cast<QComboBox *>(widget)) {
                    // An editable combo box contains a line edit that Qt makes itself. The combo
                    // box carries the key, so its inner edit is passed over.
                    if (qobject_cast<QLineEdit *>(widget) && qobject_cast<QComboBox *>(widget->parentWidget()))
                        continue;
                    QVERIFY2(!widget->objectName().isEmpty(), widget->metaObject()->className());
                }
            }
        }
        // The total catches what the loops above cannot see, such as a group box that lost its
        // name or a control that is no longer created.
        QTEST(keyed, "keyedWidgets");
    }

    // D30: a record of non-default values loads and, untouched, goes back
    // equal, values no row carries included.
    void untouchedRecordsStoreBackEqual_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("tagged");
        // Five forms times two tag states give ten rows. Without tags the "tagged only" box is
        // disabled, and its stored tick must still come back from the disabled control.
        for (const char *form : {"csv", "csvfile", "gedcom", "web", "webpage"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 without tags").arg(form))) << form << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 with tags").arg(form))) << form << true;
        }
    }
    void untouchedRecordsStoreBackEqual()
    {
        QFETCH(QString, form);
        QFETCH(bool, tagged);
        CGedDocument document;
        // A single tagged record is enough to make the document count as tagged.
        if (tagged)
            document.tagSet.insert(QStringLiteral("I1"), true);
        const ExportRecords records = nonDefaultRecords();
        auto dialog = makeExportDialog(form, &document);
        // The records must be in the dialog before it runs, since its pages show what the dialog
        // holds at that point.
        records.WriteInto(dialog.get());
        // Has to exist before the dialog runs in order to gather the messages raised meanwhile. An
        // empty list afterwards shows that no page objected to the odd values.
        ExportMessages messages;
        QCOMPARE(runExportDialog(*dialog, [](CCmnTabDialog &) { return int(QDialog::Accepted); }),
                 int(QDialog::Accepted));
        QCOMPARE(messages.texts, QStringList());
        const ExportRecords stored = records.ReadFrom(dialog.get());
        // The records are compared one at a time so that a failure names the record that changed.
        QVERIFY(stored.individuals == records.individuals);
        QVERIFY(stored.csvFields == records.csvFields);
        QVERIFY(stored.csvFormat == records.csvFormat);
        QVERIFY(stored.gedcomFields == records.gedcomFields);
        QVERIFY(stored.gedcomFormat == records.gedcomFormat);
        QVERIFY(stored.webFields == records.webFields);
        QVERIFY(stored.webOptions == records.webOptions);
    }

    // The factory records pass through every dialog unchanged too.
    void factoryRecordsStoreBackEqual_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : {"csv", "gedcom", "web", "webpage"})
            QTest::newRow(form) << form;
    }
    void factoryRecordsStoreBackEqual()
    {
        QFETCH(QString, form);
        CGedDocument document;
        auto dialog = makeExportDialog(form, &document);
        // Nothing is written into the dialog beforehand, so this also fails when a dialog starts
        // out with values other than the factory ones.
        const ExportRecords factory;
        QCOMPARE(runExportDialog(*dialog, [](CCmnTabDialog &) { return int(QDialog::Accepted); }),
                 int(QDialog::Accepted));
        QVERIFY(factory.ReadFrom(dialog.get()) == factory);
    }

    // Each box of a pair clears its partner on a click, whatever its own new
    // state; loading clicks nothing.
    void pairedBoxesClearTheirPartner_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<bool>("clickedBefore");
        QTest::addColumn<bool>("clickedAfter");
        const QList<QPair<const char *, const char *>> pairs{
            {"ExcludeWhenBirthDateUnknown", "UseSmartBirthDateDetectionWhenExcluding"},
            {"PrivatizeWhenBirthDateUnknown", "UseSmartBirthDateDetectionWhenPrivatizing"},
            {"WhenPrivatizingAlsoPrivatizeDescendants", "WhenPrivatizingAlsoExcludeDescendants"},
            {"WhenPrivatizingAlsoPrivatizeSpouses", "WhenPrivatizingAlsoExcludeSpouses"}};
        for (const auto &pair : pairs) {
            // Both directions of each pair are tried, and each with the clicked box ticked and
            // unticked beforehand: four pairs, two directions and two states make sixteen rows.
            for (int way = 0; way < 2; ++way) {
                const char *clicked = way ? pair.second : pair.first;
                const char *partner = way ? pair.first : pair.second;
                QTest::newRow(qPrintable(QStringLiteral("%1 ticked").arg(clicked)))
                    << clicked << partner << false << true;
                QTest::newRow(qPrintable(QStringLiteral("%1 unticked").arg(clicked)))
                    << clicked << partner << true << false;
            }
        }
    }
    void pairedBoxesClearTheirPartner()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, partner);
        QFETCH(bool, clickedBefore);
        QFETCH(bool, clickedAfter);
        CExportIndividuals settings;
        // A group box that is unticked disables what it contains, and click() does nothing on a
        // disabled button. Both groups are therefore ticked before the boxes inside them are
        // clicked.
        settings.excludebornonorafter = true;
        settings.privatizebornonorafter = true;
        settings.privatizedescendants = settings.excludedescendants = true;
        settings.privatizespouses = settings.excludespouses = true;
        CGedDocument document;
        CExportIndividualsTab tab(true, &settings, &document);
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(tab.Transfer(load));
        tab.show();
        auto *clickedBox = exportWidget<QCheckBox>(&tab, clicked);
        auto *partnerBox = exportWidget<QCheckBox>(&tab, partner);
        // The birth-date pairs arrive exclusive from loading: set up here.
        clickedBox->setChecked(clickedBefore);
        // setChecked does not emit the clicked signal, so both boxes of a pair can be ticked here
        // without one clearing the other.
        partnerBox->setChecked(true);
        // Toggles the box and emits clicked, as a mouse would. When both boxes were ticked, the
        // clicked one goes off and its partner must go off too, which leaves neither set.
        clickedBox->click();
        QCOMPARE(clickedBox->isChecked(), clickedAfter);
        QCOMPARE(partnerBox->isChecked(), false);
    }

    void loadingShowsBothBoxesOfAStoredPair()
    {
        CExportIndividuals settings;
        settings.privatizebornonorafter = true;
        // All four flags are set, a state that clicking cannot produce because each click clears
        // the partner. It can reach the page through a stored record.
        settings.privatizedescendants = settings.excludedescendants = true;
        settings.privatizespouses = settings.excludespouses = true;
        CGedDocument document;
        CExportIndividualsTab tab(true, &settings, &document);
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(tab.Transfer(load));
        for (const char *key : {"WhenPrivatizingAlsoPrivatizeDescendants", "WhenPrivatizingAlsoExcludeDescendants",
                                "WhenPrivatizingAlsoPrivatizeSpouses", "WhenPrivatizingAlsoExcludeSpouses"})
            QVERIFY2(exportWidget<QCheckBox>(&tab, key)->isChecked(), key);
        // Unticking one clears the other as well.
        exportWidget<QCheckBox>(&tab, "WhenPrivatizingAlsoExcludeDescendants")->click();
        // Storing after the single click shows that each pair is handled by itself: both
        // descendant flags are now false, while both spouse flags keep their stored true.
        CCmnTransferContext store(CCmnTransferContext::Store);
        QVERIFY(tab.Transfer(store));
        QVERIFY(!settings.privatizedescendants && !settings.excludedescendants);
        QVERIFY(settings.privatizespouses && settings.excludespouses);
    }

    void taggedOnlyEnabling_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("tagged");
        QTest::addColumn<bool>("enabled");
        // In these three forms the box is enabled exactly when the document has tags. The
        // single-page form keeps it disabled in both cases.
        for (const char *form : {"csv", "gedcom", "web"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 with tags").arg(form))) << form << true << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 without tags").arg(form))) << form << false << false;
        }
        QTest::newRow("webpage with tags") << "webpage" << true << false;
        QTest::newRow("webpage without tags") << "webpage" << false << false;
    }
    void taggedOnlyEnabling()
    {
        QFETCH(QString, form);
        QFETCH(bool, tagged);
        CGedDocument document;
        if (tagged)
            document.tagSet.insert(QStringLiteral("I7"), true);
        auto dialog = makeExportDialog(form, &document);
        ExportRecords records;
        // The flag is set in every row, so the test can also see that a disabled box still shows
        // the stored tick.
        records.individuals.includetaggedonly = true;
        records.WriteInto(dialog.get());
        // Both variables start at values that let a row fail if the callback is not run. For the
        // single-page form with tags, "enabled" would already match, and "shown" being false is
        // what catches it.
        bool enabled = !tagged;
        bool shown = false;
        runExportDialog(*dialog, [&](CCmnTabDialog &d) {
            auto *box = exportWidget<QCheckBox>(&d, "TaggedOnly");
            enabled = box->isEnabled();
            shown = box->isChecked();
            return int(QDialog::Rejected);
        });
        QTEST(enabled, "enabled");
        QVERIFY(shown);
    }

    // While all data is ticked the four choices cannot be changed, yet their
    // values go back as loaded; unticking brings them back.
    void allDataDisablesItsChoices_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("allData");
        QTest::newRow("gedcom all data") << "gedcom" << true;
        QTest::newRow("gedcom chosen data") << "gedcom" << false;
        QTest::newRow("web all data") << "web" << true;
        QTest::newRow("web chosen data") << "webpage" << false;
    }
    void allDataDisablesItsChoices()
    {
        QFETCH(QString, form);
        QFETCH(bool, allData);
        CGedDocument document;
        auto dialog = makeExportDialog(form, &document);
        ExportRecords records;
        // The GEDCOM and web records get the same values, so one test body serves whichever of
        // them the dialog uses.
        records.gedcomFields.includealldata = records.webFields.alldata = allData;
        records.gedcomFields.includenotestructures = records.webFields.notestructures = true;
        records.gedcomFields.includeevents = records.webFields.events = 2;
        records.WriteInto(dialog.get());
        QStringList enabledAtLoad;
        QStringList enabledAfterToggle;
        const QStringList keys{"IncludeNoteStructures", "IncludeSourceCitations", "IncludeMultimediaLinks",
                               "IncludeEvents"};
        // Returns the keys of the enabled controls in the order of the list above, so the result
        // can be compared directly with the full list or with an empty one.
        const auto enabledKeys = [&](QDialog &d) {
            QStringList enabled;
            for (const QString &key : keys)
                if (d.findChild<QWidget *>(key)->isEnabled())
                    enabled << key;
            // The events label follows its combo box.
            auto *events = exportWidget<QComboBox>(&d, "IncludeEvents");
            // A label that is out of step with its combo box adds an extra entry. That entry is in
            // neither expected list, so the comparison fails and its text says why.
            for (QLabel *label : d.findChildren<QLabel *>())
                if (label->buddy() == events && label->isEnabled() != events->isEnabled())
                    enabled << QStringLiteral("label differs");
            return enabled;
        };
        QCOMPARE(runExportDialog(*dialog,
                                 [&](CCmnTabDialog &d) {
                                     enabledAtLoad = enabledKeys(d);
                                     auto *all = exportWidget<QCheckBox>(&d, "IncludeAllData");
                                     // The first click flips "all data", and with it the state of
                                     // the four choices. The second click puts it back, so
                                     // accepting the dialog should store the value that was
                                     // loaded.
                                     all->click();
                                     enabledAfterToggle = enabledKeys(d);
                                     all->click();
                                     return int(QDialog::Accepted);
                                 }),
                 int(QDialog::Accepted));
        // With "all data" ticked no choice is enabled at load and all four are after the click.
        // With it unticked the two results are the other way round.
        QCOMPARE(enabledAtLoad, allData ? QStringList() : keys);
        QCOMPARE(enabledAfterToggle, allData ? keys : QStringList());
        const ExportRecords stored = records.ReadFrom(dialog.get());
        // In the "all data" rows the note flag and the event choice are stored from disabled
        // controls, and they must still hold the values set above.
        QVERIFY(stored.gedcomFields == records.gedcomFields);
        QVERIFY(stored.webFields == records.webFields);
    }

    // Unticked group boxes leave their dates alone, whatever was typed; a
    // ticked one stores the date typed.
    void optionalDatesKeepTheStoredDate_data()
    {
        QTest::addColumn<bool>("excludeTicked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // GEDCOM text of the date after OK
        // The typed text decides more than the tick does. Empty or malformed text leaves the
        // earlier date of 1 JAN 1980 in place, whereas a well-formed "1961" is stored even while
        // the group is unticked, as the third row expects.
        QTest::newRow("unticked, empty") << false << ""
                                         << "1 JAN 1980";
        QTest::newRow("unticked, malformed") << false << "99/99/abcd"
                                             << "1 JAN 1980";
        QTest::newRow("unticked, a date") << false << "1961"
                                          << "1961";
        QTest::newRow("ticked, a date") << true << "1961"
                                        << "1961";
    }
    void optionalDatesKeepTheStoredDate()
    {
        QFETCH(bool, excludeTicked);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        CExportIndividuals settings;
        CGedDocument document;
        CExportIndividualsTab tab(true, &settings, &document);
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(tab.Transfer(load));
        // The group box and the line edit share one key, and the widget type in the template
        // argument tells them apart. setText works on a disabled edit, so text can be put in while
        // the group is unticked.
        exportWidget<QGroupBox>(&tab, "ExcludeBornOnOrAfter")->setChecked(excludeTicked);
        exportWidget<QLineEdit>(&tab, "ExcludeBornOnOrAfter")->setText(typed);
        ExportMessages messages;
        CCmnTransferContext store(CCmnTransferContext::Store);
        // Storing must succeed without a message even for "99/99/abcd", because that text sits in
        // an unticked group.
        QVERIFY(tab.Transfer(store));
        QCOMPARE(messages.texts, QStringList());
        // The expected text is parsed and the dates are compared, so the spelling of the date
        // plays no part in the result.
        CCmnDate expected;
        expected.ParseGedcomDate(stored);
        QVERIFY2(settings.excludebornonorafterdate == expected, qPrintable(stored));
        QCOMPARE(settings.excludebornonorafter, excludeTicked);
    }

    // The privatized-name row is stored as its index.
    void privatizeMethodByRow()
    {
        CExportIndividuals settings;
        CGedDocument document;
        CExportIndividualsTab tab(true, &settings, &document);
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(tab.Transfer(load));
        auto *method = exportWidget<QComboBox>(&tab, "PrivatizeMethod");
        QCOMPARE(itemData(method),
                 QStringList({"SURNAME", "SURNAMEFIRSTINITIAL", "SURNAMEALLINITIALS", "SURNAMEFIRSTFORENAME",
                              "SURNAMEFIRSTFORENAMEANDINITIALS", "SURNAMEALLFORENAMES"}));
        // The number stored is the row and not the data string: row 3, whose data is
        // SURNAMEFIRSTFORENAME, stores 3. Reordering the rows would therefore change the meaning
        // of settings already saved.
        for (int row = 0; row < 6; ++row) {
            method->setCurrentIndex(row);
            CCmnTransferContext store(CCmnTransferContext::Store);
            QVERIFY(tab.Transfer(store));
            QCOMPARE(settings.privatizemethod, row);
        }
    }

    void separatorAndQuote_data()
    {
        QTest::addColumn<QString>("separatorText");
        QTest::addColumn<QString>("quoteText");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QChar>("quote");
        QTest::addColumn<QString>("separatorShownAgain");
        // The typed text is two characters, a backslash and a "t", and the stored separator is one
        // tab character. It has to be shown as those two characters again, since a real tab in a
        // line edit could not be told from blanks.
        QTest::newRow("\\t is a tab") << "\\t"
                                      << "\"" << QChar('\t') << QChar('"') << "\\t";
        // A blank is a valid separator and is kept as typed. The quotation character is treated
        // differently: a blank there is trimmed to nothing and stored as a null QChar, which
        // stands for no quoting character.
        QTest::newRow("a blank separator") << " "
                                           << "'" << QChar(' ') << QChar('\'') << " ";
        QTest::newRow("empty quote") << ";"
                                     << "" << QChar(';') << QChar() << ";";
        QTest::newRow("blank quote is trimmed away") << ","
                                                     << " " << QChar(',') << QChar() << ",";
    }
    void separatorAndQuote()
    {
        QFETCH(QString, separatorText);
        QFETCH(QString, quoteText);
        CExportCSVFormat format;
        CExportCSVFormatTab tab(&format, false);
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(tab.Transfer(load));
        exportWidget<QLineEdit>(&tab, "Separator")->setText(separatorText);
        exportWidget<QLineEdit>(&tab, "Quotationcharacter")->setText(quoteText);
        CCmnTransferContext store(CCmnTransferContext::Store);
        QVERIFY(tab.Transfer(store));
        QTEST(format.separator, "separator");
        QTEST(format.quote, "quote");

        // A second page loads the format that the first one stored, so the shown text comes from
        // the record and not from what was typed before.
        CExportCSVFormatTab again(&format, false);
        CCmnTransferContext reload(CCmnTransferContext::Load);
        QVERIFY(again.Transfer(reload));
        QTEST(exportWidget<QLineEdit>(&again, "Separator")->text(), "separatorShownAgain");
    }

    // A stored pair still at the other file type's preset gives way to this
    // file type's; the user's own pair stays.
    void fileTypePreset_data()
    {
        QTest::addColumn<bool>("csvFile");
        QTest::addColumn<QChar>("storedSeparator");
        QTest::addColumn<QChar>("storedQuote");
        QTest::addColumn<QString>("shownSeparator");
        QTest::addColumn<QString>("shownQuote");
        // The .csv preset is a comma with a double quote, and the .txt preset is a tab without a
        // quote. Separator and quote must both match the other type's preset before the pair is
        // replaced, which is why a quoted tab and an unquoted comma stay.
        QTest::newRow(".csv over the tab preset") << true << QChar('\t') << QChar() << ","
                                                  << "\"";
        QTest::newRow(".txt over the comma preset") << false << QChar(',') << QChar('"') << "\\t"
                                                    << "";
        QTest::newRow(".csv keeps its own preset") << true << QChar(',') << QChar('"') << ","
                                                   << "\"";
        QTest::newRow(".txt keeps its own preset") << false << QChar('\t') << QChar() << "\\t"
                                                   << "";
        QTest::newRow(".csv keeps a semicolon") << true << QChar(';') << QChar() << ";"
                                                << "";
        QTest::newRow(".txt keeps a semicolon") << false << QChar(';') << QChar('"') << ";"
                                                << "\"";
        QTest::newRow(".csv keeps a quoted tab") << true << QChar('\t') << QChar('"') << "\\t"
                                                 << "\"";
        QTest::newRow(".txt keeps an unquoted comma") << false << QChar(',') << QChar() << ","
                                                      << "";
    }
    void fileTypePreset()
    {
        QFETCH(bool, csvFile);
        QFETCH(QChar, storedSeparator);
        QFETCH(QChar, storedQuote);
        CGedDocument document;
        CExportCSVDialog dialog(&document, csvFile);
        // The format is set before the run because the choice between the stored pair and the
        // preset has to show up in the controls while the dialog is open.
        dialog.m_format.separator = storedSeparator;
        dialog.m_format.quote = storedQuote;
        QString separator;
        QString quote;
        QCOMPARE(runExportDialog(dialog,
                                 [&](CCmnTabDialog &d) {
                                     separator = exportWidget<QLineEdit>(&d, "Separator")->text();
                                     quote = exportWidget<QLineEdit>(&d, "Quotationcharacter")->text();
                                     return int(QDialog::Accepted);
                                 }),
                 int(QDialog::Accepted));
        QTEST(separator, "shownSeparator");
        QTEST(quote, "shownQuote");
        // Converts the shown text back into the character it stands for, so the stored format is
        // held against what the user saw. Taking the first character needs a separator that is not
        // empty, which holds for all rows of the table.
        QCOMPARE(dialog.m_format.separator, separator == QLatin1String("\\t") ? QChar('\t') : separator.at(0));
        QCOMPARE(dialog.m_format.quote, quote.isEmpty() ? QChar() : quote.at(0));
    }

    void literalQuotesRadioPair_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QString>("checked");
        QTest::newRow("doubling") << false << "Doubling up";
        QTest::newRow("escaping") << true << "Escaping with \\";
    }
    void literalQuotesRadioPair()
    {
        QFETCH(bool, escape);
        CExportCSVFormat format;
        format.escapeliteralquotes = escape;
        CExportCSVFormatTab tab(&format, false);
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(tab.Transfer(load));
        QStringList checkedNow;
        // Both radio buttons carry the same object name, so they are fetched as a list and told
        // apart by their texts.
        QList<QRadioButton *> radios = tab.findChildren<QRadioButton *>(QStringLiteral("Literalquotes"));
        QCOMPARE(radios.size(), 2);
        // Gathers the texts of all checked buttons, with the "&" shortcut marks removed. Comparing
        // with a list of one entry fails if neither or both are checked.
        for (QRadioButton *radio : radios)
            if (radio->isChecked())
                checkedNow << radio->text().remove(QLatin1Char('&'));
        QFETCH(QString, checked);
        QCOMPARE(checkedNow, QStringList{checked});
        // The other button flips the field.
        (radios.first()->isChecked() ? radios.last() : radios.first())->click();
        // By now the button that was unchecked has been clicked, so the stored flag must be the
        // opposite of the loaded one.
        CCmnTransferContext store(CCmnTransferContext::Store);
        QVERIFY(tab.Transfer(store));
        QCOMPARE(format.escapeliteralquotes, !escape);
    }

    void webOptionsThatPass_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("basisRow");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("storedExtension");
        QTest::addColumn<QString>("storedBasis");
        QTest::addColumn<QString>("storedTag");
        // Blanks around the extension are removed before it is stored, and so are those around the
        // tag in a later row.
        QTest::newRow("blanks around .html") << " .html " << 0 << ""
                                             << ".html"
                                             << "NONE"
                                             << "";
        // A dot followed by ten characters is accepted and stored whole.
        QTest::newRow("ten characters") << ".abcdefgh12" << 0 << ""
                                        << ".abcdefgh12"
                                        << "NONE"
                                        << "";
        QTest::newRow("record id, no tag") << ".htm" << 1 << ""
                                           << ".htm"
                                           << "XREFID"
                                           << "";
        // A tag typed while the basis is the record id is not thrown away. It is stored although
        // the chosen basis does not use it, so it is there again when the user switches back to a
        // tag.
        QTest::newRow("record id keeps a tag") << ".htm" << 1 << " _UID "
                                               << ".htm"
                                               << "XREFID"
                                               << "_UID";
        QTest::newRow("tag basis with its tag") << ".htm" << 2 << "REFN"
                                                << ".htm"
                                                << "TAG"
                                                << "REFN";
    }
    void webOptionsThatPass()
    {
        QFETCH(QString, extension);
        QFETCH(int, basisRow);
        QFETCH(QString, tag);
        CExportWebOptions options;
        options.headInsertFile = QStringLiteral("/no/such/folder/head.htm"); // need not exist
        CExportWebOptionsTab tab(false, &options);
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(tab.Transfer(load));
        exportWidget<QLineEdit>(&tab, "Extension")->setText(extension);
        // Basis rows 0, 1 and 2 store NONE, XREFID and TAG. The combo box and the tag edit share
        // the key "ExportEID", so the widget type picks the right one.
        exportWidget<QComboBox>(&tab, "ExportEID")->setCurrentIndex(basisRow);
        exportWidget<QLineEdit>(&tab, "ExportEID")->setText(tag);
        ExportMessages messages;
        CCmnTransferContext store(CCmnTransferContext::Store);
        QVERIFY(tab.Transfer(store));
        QCOMPARE(messages.texts, QStringList());
        QTEST(options.extn, "storedExtension");
        QTEST(options.webexporteidtype, "storedBasis");
        QTEST(options.webexporteidtag, "storedTag");
        QCOMPARE(options.headInsertFile, QStringLiteral("/no/such/folder/head.htm"));
    }

    void browseInsertFile_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        // Each of the five keys gets two rows. An empty answer from the chooser stands for a
        // cancelled dialog, and the edit must then keep its old text exactly, including the blanks
        // at both ends.
        for (const char *key : {"HeadInsertFile", "BodyStartInsertFile", "BodyEndInsertFile", "IndexContentInsertFile",
                                "NonIndexContentInsertFile"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 chosen").arg(key))) << key << "/site/parts/piece.htm"
                                                                            << "/site/parts/piece.htm";
            QTest::newRow(qPrintable(QStringLiteral("%1 cancelled").arg(key))) << key << ""
                                                                               << " /old/piece.txt ";
        }
    }
    void browseInsertFile()
    {
        QFETCH(QString, key);
        QFETCH(QString, answer);
        CExportWebOptions options;
        // No Load transfer is made, so the edits of the other insert files are still empty. The
        // loop at the end of this test relies on that.
        CExportWebOptionsTab tab(false, &options);
        QList<CmnFileDialogRequest> requests;
        // Takes the place of the file dialog, so no window waits for input. It records each
        // request and gives the answer from the data row.
        CmnSetFileDialogChooser([&](const CmnFileDialogRequest &request) {
            requests << request;
            return answer;
        });
        auto *edit = exportWidget<QLineEdit>(&tab, key);
        edit->setText(QStringLiteral(" /old/piece.txt "));
        // The browse button has the same key as its edit, which is how the right button is found
        // for each insert file.
        exportWidget<QPushButton>(&tab, key)->click();
        QCOMPARE(requests.size(), 1);
        QVERIFY(!requests.first().save);
        QCOMPARE(requests.first().parent, static_cast<QWidget *>(&tab));
        QCOMPARE(requests.first().caption, QStringLiteral("Web Page Insert File"));
        // The old path is handed over with its surrounding blanks removed, although the edit
        // itself still shows them.
        QCOMPARE(requests.first().folder, QStringLiteral("/old/piece.txt"));
        QCOMPARE(requests.first().filter, QStringLiteral("HTML files (*.htm *.html);;Text files (*.txt)"));
        QTEST(edit->text(), "shown");
        // Every other insert file is untouched.
        for (QLineEdit *other : tab.findChildren<QLineEdit *>())
            if (other != edit && other->objectName().endsWith(QLatin1String("InsertFile")))
                QCOMPARE(other->text(), QString());
    }

    // The tag box stays enabled whatever the basis; the single-page form
    // alone offers "Self contained".
    void webOptionsControls_data()
    {
        QTest::addColumn<bool>("singlePage");
        QTest::addColumn<QStringList>("boxes");
        // Check boxes are found in the order in which they were added to the page, so these lists
        // fix the order as well as the texts.
        QTest::newRow("whole site") << false
                                    << QStringList{"Copy local image files to web export directory",
                                                   "Include quick links bar", "Show tagged records"};
        QTest::newRow("single page") << true
                                     << QStringList{"Copy local image files to web export directory", "Self contained",
                                                    "Include quick links bar", "Show tagged records"};
    }
    void webOptionsControls()
    {
        QFETCH(bool, singlePage);
        CExportWebOptions options;
        // Set to true so that the last check can tell an untouched field from one that was stored
        // as unticked.
        options.selfContained = true;
        CExportWebOptionsTab tab(singlePage, &options);
        QStringList boxes;
        for (QCheckBox *box : tab.findChildren<QCheckBox *>())
            boxes << box->text().remove(QLatin1Char('&'));
        QTEST(boxes, "boxes");
        CCmnTransferContext load(CCmnTransferContext::Load);
        QVERIFY(tab.Transfer(load));
        auto *basis = exportWidget<QComboBox>(&tab, "ExportEID");
        QCOMPARE(itemTexts(basis), QStringList({"Auto Generated", "GEDCOM Record ID", "GEDCOM Tag:"}));
        QCOMPARE(itemData(basis), QStringList({"NONE", "XREFID", "TAG"}));
        for (int row = 0; row < 3; ++row) {
            basis->setCurrentIndex(row);
            QVERIFY(exportWidget<QLineEdit>(&tab, "ExportEID")->isEnabled());
        }
        // The loop ends on row 2, the tag basis, while no tag has been typed. Row 0 needs no tag,
        // so the store further down is not held up by it.
        basis->setCurrentIndex(0);
        // Labels that name HTML tags show them as typed.
        QStringList tagLabels;
        // Each entry is the number of the label's text format followed by its text. A label whose
        // format is left to Qt's detection may treat "<head>" as markup and hide it, so plain text
        // must be set.
        for (QLabel *label : tab.findChildren<QLabel *>())
            if (label->text().contains(QLatin1Char('<')))
                tagLabels << QString::number(label->textFormat()) + label->text().remove(QLatin1Char('&'));
        // The count is checked first, because the loop after it would pass over an empty list
        // without testing anything.
        QCOMPARE(tagLabels.size(), 7);
        for (const QString &label : qAsConst(tagLabels))
            QVERIFY2(label.startsWith(QString::number(Qt::PlainText)), qPrintable(label));
        // Unticked on the page: the whole-site export leaves the field alone.
        for (QCheckBox *box : tab.findChildren<QCheckBox *>())
            box->setChecked(false);
        CCmnTransferContext store(CCmnTransferContext::Store);
        QVERIFY(tab.Transfer(store));
        // The single page has the "Self contained" box, so unticking it stores false. The
        // whole-site page has no such box and the field stays true, which makes the expected value
        // the opposite of singlePage in both rows.
        QCOMPARE(options.selfContained, !singlePage);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after the class
// definition. Without it the code for the signals and slots is not compiled in and linking fails.
RM_TEST(TestExportTabs);
#include "tst_exporttabs.moc"
