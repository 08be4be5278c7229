/*
 * Drives the export dialogs as a user would. A dialog is made by its form name or directly,
 * runExportDialog shows it and hands it to a callback, and the callback works on the widgets and
 * returns the result the dialog should end with. The tests then look at the dialog's records, the
 * messages caught, the help pages asked for or the pictures taken. Settings, the dialog answerer
 * and the help table are shared by the whole program, so they are put back after each test.
 */
#include "tests/support/testsupport.h"

#include "foundation/cmndate.h"
#include "foundation/cmnwhatsthis.h"
#include "tests/export/exportdialogsupport.h"
#include "ui/cmnhelplocation.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnwidgets.h"

#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>

using namespace RmTest;

namespace {

// Catches the help pages the dialogs open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Called by its name, which is passed as text to setUrlHandler, so it must stay a slot called
    // open; a new name would compile and fail at run time.
    void open(const QUrl &url) { urls << url; }
};

// Returns the titles with their '&' shortcut marks, which the GEDCOM dialog has and the others
// lack.
QStringList tabTitles(const CCmnTabDialog &dialog)
{
    QStringList titles;
    for (int i = 0; i < dialog.TabWidget()->count(); ++i)
        titles << dialog.TabWidget()->tabText(i);
    return titles;
}

// A bad entry, as a user makes it on the shown dialog.
void makeBadEntry(QDialog &d, const QString &entry)
{
    // Finds a line edit by its key. The type matters as much as the key, since ExportEID names
    // both a combo box and a line edit.
    const auto line = [&d](const char *key) { return exportWidget<QLineEdit>(&d, key); };
    if (entry == QLatin1String("exclude date empty")) {
        // The group is switched on first, because Qt disables the contents of an unchecked group
        // box and its date would not be in use.
        exportWidget<QGroupBox>(&d, "ExcludeBornOnOrAfter")->setChecked(true);
        line("ExcludeBornOnOrAfter")->clear();
    } else if (entry == QLatin1String("privatize date malformed")) {
        exportWidget<QGroupBox>(&d, "PrivatizeBornOnOrAfter")->setChecked(true);
        line("PrivatizeBornOnOrAfter")->setText(QStringLiteral("31/31/19x"));
    } else if (entry.startsWith(QLatin1String("separator "))) {
        // The ten characters cut off are the word and its blank. Bars serve to make blanks visible
        // in the table, so "extension |  |" types two blanks; a bar itself cannot be typed this
        // way.
        line("Separator")->setText(entry.mid(10).remove(QLatin1Char('|')));
    } else if (entry.startsWith(QLatin1String("extension "))) {
        line("Extension")->setText(entry.mid(10).remove(QLatin1Char('|')));
    } else if (entry == QLatin1String("tag basis without tag")) {
        exportWidget<QComboBox>(&d, "ExportEID")->setCurrentIndex(2);
        // Two blanks and not an empty text: the entry must be refused with the message for an
        // empty box, so blanks have to count as nothing.
        line("ExportEID")->setText(QStringLiteral("  "));
    } else {
        // Stops the run on a misspelt entry, which would otherwise leave the dialog valid and the
        // failure hard to explain.
        qFatal("unknown entry %s", qPrintable(entry));
    }
}

const char kExtensionMessage[] =
    "<p>File extension required.</p><p>You should probably enter <b>.htm</b> or <b>.html</b> here.</p>";

} // namespace

class TestExportDialogs : public QObject
{
    Q_OBJECT

    CCmnSystemSettings m_saved;

private slots:
    // Runs before each test and each data row. The settings are copied by value, because a test
    // may change them through the reference CmnGetSystemSettings returns.
    void init()
    {
        m_saved = CmnGetSystemSettings();
        CmnLoadWhatsThisTable();
    }
    // Runs after a failed test too, so a check that returned early cannot leave its settings or
    // answerer to the next one.
    void cleanup()
    {
        CmnSetSystemSettings(m_saved);
        CmnSetDialogAnswerer();
        CmnWhatsThisTable().clear();
    }

    void titlesAndPages_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("classes");
        QTest::newRow("csv") << "csv"
                             << "Export Text/CSV" << QStringList{"Individuals", "Fields", "Format"}
                             << QStringList{"CExportIndividualsTab", "CExportCSVFieldsTab", "CExportCSVFormatTab"};
        QTest::newRow("gedcom") << "gedcom"
                                << "Export GEDCOM" << QStringList{"&Individuals", "&Fields", "For&mat"}
                                << QStringList{"CExportIndividualsTab", "CExportGEDCOMFieldsTab",
                                               "CExportGEDCOMFormatTab"};
        QTest::newRow("web") << "web"
                             << "Export Web" << QStringList{"Individuals", "Data", "Options"}
                             << QStringList{"CExportIndividualsTab", "CExportWebFieldsTab", "CExportWebOptionsTab"};
        // The web page form must look just like the web form: same title, same pages.
        QTest::newRow("webpage") << "webpage"
                                 << "Export Web" << QStringList{"Individuals", "Data", "Options"}
                                 << QStringList{"CExportIndividualsTab", "CExportWebFieldsTab", "CExportWebOptionsTab"};
    }
    void titlesAndPages()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, classes);
        CGedDocument document;
        auto dialog = makeExportDialog(form, &document);
        // QTEST compares with the column of that name in the current row, so title and tabs need
        // no QFETCH.
        QTEST(dialog->windowTitle(), "title");
        QTEST(tabTitles(*dialog), "tabs");
        QStringList pageClasses;
        for (const auto &page : dialog->Pages())
            pageClasses << QString::fromLatin1(page.first->metaObject()->className());
        QCOMPARE(pageClasses, classes);
        QStringList buttons;
        // Stays -1 if the callback is not run, which the check for page 0 would then show.
        int current = -1;
        runExportDialog(*dialog, [&](CCmnTabDialog &d) {
            current = d.TabWidget()->currentIndex();
            for (QAbstractButton *button : d.ButtonBox()->buttons())
                buttons << QString::number(d.ButtonBox()->standardButton(button), 16);
            return int(QDialog::Rejected);
        });
        QCOMPARE(current, 0);
        // The order of the buttons in the box depends on the platform's layout, so both lists are
        // sorted and only the set is compared.
        buttons.sort();
        QStringList expected{QString::number(QDialogButtonBox::Ok, 16), QString::number(QDialogButtonBox::Cancel, 16),
                             QString::number(QDialogButtonBox::Help, 16)};
        expected.sort();
        QCOMPARE(buttons, expected);
    }

    // Help opens the page of the tab in front.
    void helpOpensTheCurrentPage()
    {
        UrlCatcher catcher;
        // Takes file addresses away from the desktop, so no browser opens during the test and the
        // catcher records them in order.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        CGedDocument document;
        CExportGEDCOMDialog dialog(&document);
        runExportDialog(dialog, [&](CCmnTabDialog &d) {
            // The order differs from that of the tabs, so the pages cannot match by simply
            // counting up; each help page must come from the tab in front.
            for (int index : {0, 2, 1}) {
                d.TabWidget()->setCurrentIndex(index);
                d.ButtonBox()->button(QDialogButtonBox::Help)->click();
            }
            return int(QDialog::Rejected);
        });
        // The handler must be taken off before the catcher goes out of scope, and before the first
        // check, which may return early.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QStringList pages;
        // Only the file name is compared, as the folder depends on where the help is installed.
        for (const QUrl &url : qAsConst(catcher.urls))
            pages << url.fileName();
        QCOMPARE(pages, QStringList({"CExportIndividualsTab.html", "CExportGEDCOMFormatTab.html",
                                     "CExportGEDCOMFieldsTab.html"}));
    }

    // Cancel runs no store pass: edits on every page are dropped.
    void cancelKeepsTheRecords_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : {"csv", "gedcom", "web", "webpage"})
            QTest::newRow(form) << form;
    }
    void cancelKeepsTheRecords()
    {
        QFETCH(QString, form);
        CGedDocument document;
        auto dialog = makeExportDialog(form, &document);
        // Holds records as they are when newly made. Read again after Cancel, the dialog's records
        // must still equal them.
        const ExportRecords before;
        QCOMPARE(runExportDialog(*dialog,
                                 [](CCmnTabDialog &d) {
                                     // Each box is flipped, whatever its state, and each list
                                     // below goes to its last entry, so edits are waiting on all
                                     // pages when the dialog is cancelled.
                                     for (QCheckBox *box : d.findChildren<QCheckBox *>())
                                         box->setChecked(!box->isChecked());
                                     for (QComboBox *box : d.findChildren<QComboBox *>())
                                         box->setCurrentIndex(box->count() - 1);
                                     return int(QDialog::Rejected);
                                 }),
                 int(QDialog::Rejected));
        QVERIFY(before.ReadFrom(dialog.get()) == before);
    }

    // A bad entry is refused where it was typed: one message, its page in
    // front, its box focused, and the dialog stays open.
    void badEntryIsRefusedWhereTyped_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message"); // a leading "^" matches the start only
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focused");
        // The date message goes on with an example that the row does not spell out, so the '^'
        // limits the comparison to its start.
        const QString dateMessage = QStringLiteral("^<p>Please enter a correctly formatted date, e.g. '");
        const QString single = QStringLiteral("<p>A single character is required here</p>");
        const QString empty = QStringLiteral("<p>This box may not be empty</p>");
        QTest::newRow("exclusion date empty") << "gedcom"
                                              << "exclude date empty" << dateMessage << 0 << "ExcludeBornOnOrAfter";
        QTest::newRow("privatizing date malformed")
            << "web"
            << "privatize date malformed" << dateMessage << 0 << "PrivatizeBornOnOrAfter";
        QTest::newRow("separator empty") << "csv"
                                         << "separator " << single << 2 << "Separator";
        QTest::newRow("separator two characters") << "csvfile"
                                                  << "separator ;;" << single << 2 << "Separator";
        // Two characters, a backslash and an n, not a line break; it is refused for its length
        // like ";;" above.
        QTest::newRow("separator \\n") << "csv"
                                       << "separator \\n"
                                       << single << 2 << "Separator";
        QTest::newRow("extension without dot") << "web"
                                               << "extension htm" << kExtensionMessage << 2 << "Extension";
        // Starts with a dot as it should, but holds slashes that would lead the files out of their
        // folder.
        QTest::newRow("extension leaving the folder") << "webpage"
                                                      << "extension ./../x" << kExtensionMessage << 2 << "Extension";
        QTest::newRow("extension with a blank") << "web"
                                                << "extension .h tm" << kExtensionMessage << 2 << "Extension";
        // Eleven letters after the dot, twelve characters in all.
        QTest::newRow("extension too long") << "web"
                                            << "extension .abcdefghijk" << kExtensionMessage << 2 << "Extension";
        QTest::newRow("extension a dot alone") << "web"
                                               << "extension ." << kExtensionMessage << 2 << "Extension";
        // Nothing at all, like blanks alone in the next row, gets the message for an empty box and
        // not the one that suggests an extension.
        QTest::newRow("extension empty") << "web"
                                         << "extension " << empty << 2 << "Extension";
        QTest::newRow("extension blanks") << "webpage"
                                          << "extension |  |" << empty << 2 << "Extension";
        QTest::newRow("tag basis without tag") << "web"
                                               << "tag basis without tag" << empty << 2 << "ExportEID";
    }
    void badEntryIsRefusedWhereTyped()
    {
        QFETCH(QString, form);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        QFETCH(int, page);
        QFETCH(QString, focused);
        CGedDocument document;
        auto dialog = makeExportDialog(form, &document);
        ExportMessages messages;
        int shownPage = -1;
        QString focusKey;
        QString focusClass;
        bool selected = false;
        QCOMPARE(runExportDialog(*dialog,
                                 [&](CCmnTabDialog &d) {
                                     // An edit on another page, which the failure must not lose.
                                     d.TabWidget()->setCurrentIndex(1);
                                     // Page 1 is in front when OK is pressed and no bad entry is
                                     // on it, so the dialog has to change pages by itself. The
                                     // extra edit goes to the page that is neither in front nor at
                                     // fault: 2 when the fault is on 0, otherwise 0.
                                     const int otherPage = page == 0 ? 2 : 0;
                                     QCheckBox *other =
                                         d.Pages().at(otherPage).first->findChildren<QCheckBox *>().last();
                                     other->setChecked(!other->isChecked());
                                     const bool otherState = other->isChecked();
                                     makeBadEntry(d, entry);
                                     // Presses OK with the bad entry in place. What the refusal
                                     // left behind is read at once, while the dialog is still
                                     // open.
                                     d.accept();
                                     shownPage = d.TabWidget()->currentIndex();
                                     // Asks the dialog for its own focus widget, which is set even
                                     // when the window is not the active one, as in a test run
                                     // without a desktop.
                                     if (QWidget *focus = d.focusWidget()) {
                                         focusKey = focus->objectName();
                                         focusClass = QString::fromLatin1(focus->metaObject()->className());
                                         // The text should be selected so that typing replaces it.
                                         // An empty box has nothing to select and counts as well.
                                         if (auto *edit = qobject_cast<QLineEdit *>(focus))
                                             selected = edit->text().isEmpty() || edit->selectedText() == edit->text();
                                     }
                                     // The callback has to return a number, so QCOMPARE cannot be
                                     // used in it. The lost edit is carried out in focusKey, whose
                                     // comparison then fails with this text.
                                     if (other->isChecked() != otherState)
                                         focusKey = QStringLiteral("the other page lost its edit");
                                     // OK was pressed above: the user gives up.
                                     return int(QDialog::Rejected);
                                 }),
                 int(QDialog::Rejected));
        // One message also means that checking stopped at the first bad entry.
        QCOMPARE(messages.texts.size(), 1);
        if (message.startsWith(QLatin1Char('^')))
            QVERIFY2(messages.texts.first().startsWith(message.mid(1)), qPrintable(messages.texts.first()));
        else
            QCOMPARE(messages.texts.first(), message);
        QCOMPARE(shownPage, page);
        QCOMPARE(focusKey, focused);
        // ExportEID is the key of a combo box too, so the class makes sure that the focus is in
        // the line edit.
        QCOMPARE(focusClass, QStringLiteral("CCmnLineEdit"));
        QVERIFY(selected);
    }

    // After a refused OK the user mends the entry and presses OK again:
    // every edit made before, on every page, arrives.
    void mendedEntryKeepsEveryEdit()
    {
        CGedDocument document;
        CExportCSVDialog dialog(&document, false);
        ExportMessages messages;
        QCOMPARE(runExportDialog(dialog,
                                 [&](CCmnTabDialog &d) {
                                     exportWidget<QGroupBox>(&d, "ExcludeBornOnOrAfter")->setChecked(true);
                                     exportWidget<QCheckBox>(&d, "POD")->setChecked(true);
                                     exportWidget<QComboBox>(&d, "LineEndings")->setCurrentIndex(2);
                                     // The bad entry comes last, after edits on all three pages,
                                     // so the refused OK has something to lose on each of them.
                                     exportWidget<QLineEdit>(&d, "Separator")->setText(QStringLiteral("ab"));
                                     d.accept();
                                     // If the two characters were accepted after all, the run ends
                                     // as rejected and the comparison around it fails.
                                     if (d.result() == QDialog::Accepted)
                                         return int(QDialog::Rejected);
                                     exportWidget<QLineEdit>(&d, "Separator")->setText(QStringLiteral("|"));
                                     // Ends the dialog with OK a second time, now with a single
                                     // character in the box.
                                     return int(QDialog::Accepted);
                                 }),
                 int(QDialog::Accepted));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(dialog.m_individuals.excludebornonorafter);
        // Only the box was ticked; the date beside it was not typed, so it must come back from the
        // line edit equal to its default.
        QVERIFY(dialog.m_individuals.excludebornonorafterdate == CExportIndividuals().excludebornonorafterdate);
        QVERIFY(dialog.m_fields.col_pod);
        QCOMPARE(dialog.m_format.lineending, QStringLiteral("CRLF"));
        QCOMPARE(dialog.m_format.separator, QChar('|'));
    }

    // A date typed in the user's input format is read in it.
    void datesFollowTheInputFormat_data()
    {
        QTest::addColumn<QString>("inputFormat");
        QTest::addColumn<QString>("typed");
        QTest::newRow("day first") << "[[dd/]mm/]yyyy"
                                   << "07/03/1955";
        QTest::newRow("month first") << "[mm/[dd/]]yyyy"
                                     << "03/07/1955";
    }
    void datesFollowTheInputFormat()
    {
        QFETCH(QString, inputFormat);
        QFETCH(QString, typed);
        // Written straight into the shared settings, and before the dialog is made, so that it
        // shows and reads dates in this format. cleanup restores the old one.
        CmnGetSystemSettings().inputDateFormat = inputFormat;
        CGedDocument document;
        CExportGEDCOMDialog dialog(&document);
        // Set on the record before the dialog is shown, so the date is in use and its entry is
        // read on OK.
        dialog.m_individuals.privatizebornonorafter = true;
        QString shown;
        QCOMPARE(runExportDialog(dialog,
                                 [&](CCmnTabDialog &d) {
                                     shown = exportWidget<QLineEdit>(&d, "PrivatizeBornOnOrAfter")->text();
                                     exportWidget<QLineEdit>(&d, "PrivatizeBornOnOrAfter")->setText(typed);
                                     return int(QDialog::Accepted);
                                 }),
                 int(QDialog::Accepted));
        // The other direction: the default date must have been shown in the user's format before
        // anything was typed.
        QCOMPARE(shown, CExportIndividuals().privatizebornonorafterdate.Format(inputFormat, CCmnDate::Gregorian));
        CCmnDate expected;
        // Both rows mean 7 March 1955. The GEDCOM form names the month, so the expected date does
        // not depend on the input format under test; 07/03 read month first would be 3 July.
        expected.ParseGedcomDate(QStringLiteral("7 MAR 1955"));
        QVERIFY(dialog.m_individuals.privatizebornonorafterdate == expected);
    }

    // Every page of the three dialogs as a user sees it, written as pictures
    // for a person to look at; checked here for labels shown whole.
    void screenshotsOfEveryPage()
    {
        // The folder can be set from outside; otherwise the pictures go to a fixed folder in the
        // temporary directory, where a later run replaces them.
        const QString folder = qEnvironmentVariableIsSet("ROOTMERE_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("ROOTMERE_SCREENSHOT_DIR")
                                   : QDir::temp().filePath(QStringLiteral("rootmere-export-dialogs"));
        QVERIFY(QDir().mkpath(folder));
        CGedDocument document;
        document.tagSet.insert(QStringLiteral("I1"), true);
        int written = 0;
        QStringList clipped;
        for (const char *form : {"csv", "gedcom", "web", "webpage"}) {
            auto dialog = makeExportDialog(QLatin1String(form), &document);
            runExportDialog(*dialog, [&](CCmnTabDialog &d) {
                // Gives the dialog the size it asks for, so a label found too narrow is a matter
                // of the layout and not of a window someone made small.
                d.adjustSize();
                for (int index = 0; index < d.TabWidget()->count(); ++index) {
                    // The page has to be in front both for the picture and for the check below,
                    // which skips widgets that are not visible.
                    d.TabWidget()->setCurrentIndex(index);
                    QWidget *page = d.TabWidget()->widget(index);
                    const QImage image = d.grab().toImage();
                    const QString name = QStringLiteral("%1-%2.png").arg(QLatin1String(form)).arg(index + 1);
                    if (!image.isNull() && image.save(QDir(folder).filePath(name)))
                        ++written;
                    for (QWidget *widget : page->findChildren<QWidget *>()) {
                        if (!widget->isVisible())
                            continue;
                        // Only labels, buttons and lists are measured; they show fixed texts that
                        // have to fit, while a line edit can scroll.
                        if (!qobject_cast<QLabel *>(widget) && !qobject_cast<QAbstractButton *>(widget) &&
                            !qobject_cast<QComboBox *>(widget))
                            continue;
                        // A widget narrower than its minimum size hint cannot show its text whole.
                        // The picture's name is noted with it, so the page is easy to find.
                        if (widget->width() < widget->minimumSizeHint().width())
                            clipped << name + QStringLiteral(": ") + widget->objectName() +
                                           QString::fromLatin1(widget->metaObject()->className());
                    }
                }
                return int(QDialog::Rejected);
            });
        }
        // Four forms with three pages each; a picture that is empty or cannot be saved is not
        // counted.
        QCOMPARE(written, 12);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    }
};

// Both classes with Q_OBJECT, the catcher and the test, are declared in this source, so the moc
// output is included after them.
RM_TEST(TestExportDialogs);
#include "tst_exportdialogs.moc"
