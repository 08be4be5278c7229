/*
 * Builds the controls that several export pages share and exchanges the common data choice with
 * the settings. The combo boxes pair a translated text with a fixed one kept as the row's data.
 * The codec list is read from Qt's registry in one step and grouped in another that takes plain
 * pairs, so the grouping can run on any list. CExportDataChoice first places its rows on a page's
 * grid; the page then passes it the state of the all-data box and calls its Transfer.
 */
#include "export/exporttab.h"

#include "gedcom/gedansel.h"
#include "ui/cmncasestylecombo.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QGridLayout>
#include <QSet>
#include <QTextCodec>

CExportTab::CExportTab(const QString &helpPageName, QWidget *parent) : CCmnTab(parent, Qt::Vertical)
{
    m_helpPageName = helpPageName;
}

void CExportTab::SetWhatsThis(QWidget *widget, const QString &key)
{
    widget->setObjectName(key);
    CCmnTabOrDialogOrPanelOrPageMixin::SetWhatsThis(widget, key);
}

QStringList CExportTab::CharacterSetNames(bool gedcom)
{
    // The program's own codecs join the registry when first made; made here,
    // the list is the same before and after a file was opened. (A Qt built
    // with ICU lists the ICU sets alone.)
    CmnAnselCodec();
    CmnAsciiCodec();
    QList<QPair<int, QString>> codecs;
    for (const int mib : QTextCodec::availableMibs()) {
        if (const QTextCodec *codec = QTextCodec::codecForMib(mib))
            codecs.append(qMakePair(mib, QString::fromLatin1(codec->name())));
    }
    return GroupCharacterSets(gedcom, codecs);
}

// With gedcom true, the pairs (106, UTF-8), (4, ISO-8859-1), (17, Shift_JIS), (2252, windows-1252)
// and (2027, macintosh) give UTF-8, ISO-8859-1, macintosh, windows-1252: Shift_JIS passes no test
// and is dropped, while macintosh gets in by its number alone. With false, Shift_JIS stays and
// leads the third group.
QStringList CExportTab::GroupCharacterSets(bool gedcom, const QList<QPair<int, QString>> &codecs)
{
    // Qt lists some codecs under several MIBs (UTF-16, ISO-8859-6, GBK): a
    // name is offered once.
    QSet<QString> seen;
    QStringList unicode;
    QStringList iso;
    QStringList other;
    for (const auto &codec : codecs) {
        const QString &name = codec.second;
        if (seen.contains(name))
            continue;
        const QString upper = name.toUpper();
        if (upper.startsWith(QLatin1String("UTF-8")) || upper.startsWith(QLatin1String("UTF-16")))
            unicode.append(name);
        else if (upper.startsWith(QLatin1String("ISO-")))
            iso.append(name);
        else if (!gedcom || upper.startsWith(QLatin1String("WINDOWS-")) || codec.first == 2027 ||
                 upper == QLatin1String("APPLE ROMAN"))
            other.append(name);
        else
            continue;
        // Only accepted names are remembered, so a name turned down under one MIB can still be
        // taken when it comes again under 2027.
        seen.insert(name);
    }
    // The sort is case-sensitive, so capitals come before small letters: Shift_JIS before
    // macintosh.
    unicode.sort();
    iso.sort();
    other.sort();
    return unicode + iso + other;
}

CCmnComboBox *CExportTab::CreateCharacterSetComboBox(bool gedcom, QWidget *parent)
{
    auto *box = new CCmnComboBox(parent);
    box->addItem(tr("Automatic"), QStringLiteral("LOCALE"));
    if (gedcom) {
        box->addItem(tr("Preserve Input GEDCOM Character Set"), QStringLiteral("PRESERVE"));
        // The name ANSEL passes none of the GEDCOM tests in GroupCharacterSets, so the list below
        // would leave it out; it needs a row of its own.
        box->addItem(QStringLiteral("ANSEL"), QStringLiteral("ANSEL"));
    }
    for (const QString &name : CharacterSetNames(gedcom))
        box->addItem(name, name);
    return box;
}

CCmnComboBox *CExportTab::CreateLineEndingComboBox(bool gedcom, QWidget *parent)
{
    auto *box = new CCmnComboBox(parent);
    box->addItem(tr("Linefeed (LF)"), QStringLiteral("LF"));
    box->addItem(tr("Carriage Return (CR)"), QStringLiteral("CR"));
    box->addItem(tr("Carriage Return, Linefeed (CR+LF)"), QStringLiteral("CRLF"));
    box->addItem(tr("Automatic"), QStringLiteral("LOCALE"));
    if (gedcom)
        box->addItem(tr("Preserve Input GEDCOM Format"), QStringLiteral("PRESERVE"));
    return box;
}

CCmnLabel *CExportTab::AddLabelledRow(QGridLayout *grid, int row, const QString &text, QWidget *control)
{
    // Neither the label nor the control needs a parent here: both get one once the grid is part of
    // a page's layout.
    auto *label = new CCmnLabel(text);
    label->setBuddy(control);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    return label;
}

CCmnComboBox *CExportTab::AddCaseStyleRow(QGridLayout *grid, int row, const QString &text, const QString &key)
{
    CCmnComboBox *box = CreateCaseStyleComboBox(nullptr);
    SetWhatsThis(box, key);
    AddLabelledRow(grid, row, text, box);
    return box;
}

// Transfer exchanges the row number, not the data text: 0 none, 1 births, deaths and marriages, 2
// all. A row moved or put in between would change what a stored number means.
CCmnComboBox *CreateEventsComboBox(QWidget *parent)
{
    auto *box = new CCmnComboBox(parent);
    box->addItem(CExportTab::tr("None"), QStringLiteral("NONE"));
    box->addItem(CExportTab::tr("Births, Deaths and Marriages"), QStringLiteral("BMD"));
    box->addItem(CExportTab::tr("All Events"), QStringLiteral("ALL"));
    return box;
}

CExportDataChoice::CExportDataChoice(CExportTab *tab, QGridLayout *grid)
    : allData(new CCmnCheckBox(CExportTab::tr("Include all available data for each individual"))),
      notes(new CCmnCheckBox(CExportTab::tr("Include notes"))),
      citations(new CCmnCheckBox(CExportTab::tr("Include citations"))),
      multimedia(new CCmnCheckBox(CExportTab::tr("Include multimedia"))), events(CreateEventsComboBox(nullptr))
{
    tab->SetWhatsThis(allData, QStringLiteral("IncludeAllData"));
    tab->SetWhatsThis(notes, QStringLiteral("IncludeNoteStructures"));
    tab->SetWhatsThis(citations, QStringLiteral("IncludeSourceCitations"));
    tab->SetWhatsThis(multimedia, QStringLiteral("IncludeMultimediaLinks"));
    tab->SetWhatsThis(events, QStringLiteral("IncludeEvents"));
    grid->addWidget(allData, 0, 0, 1, 2);
    grid->addWidget(notes, 1, 0, 1, 2);
    grid->addWidget(citations, 2, 0, 1, 2);
    grid->addWidget(multimedia, 3, 0, 1, 2);
    // eventsLabel has no value before this line and EnableByAllData uses it, so a page may connect
    // the all-data box only after this constructor is done.
    eventsLabel = CExportTab::AddLabelledRow(grid, 4, CExportTab::tr("Include events:"), events);
}

void CExportDataChoice::EnableByAllData(int state)
{
    // A new box is unticked and the other controls are enabled, so the two agree before the first
    // signal arrives.
    const bool enable = state != Qt::Checked;
    for (QWidget *widget :
         {static_cast<QWidget *>(notes), static_cast<QWidget *>(citations), static_cast<QWidget *>(multimedia),
          static_cast<QWidget *>(eventsLabel), static_cast<QWidget *>(events)})
        widget->setEnabled(enable);
}

bool CExportDataChoice::Transfer(CCmnTransferContext &context, bool &all, bool &noteStructures, bool &sourceCitations,
                                 bool &multimediaLinks, int &eventsChoice)
{
    // Disabled boxes still exchange their values: unticking all data later
    // brings back the choice the user made before.
    context.TransferCheckBox(all, allData);
    context.TransferCheckBox(noteStructures, notes);
    context.TransferCheckBox(sourceCitations, citations);
    context.TransferCheckBox(multimediaLinks, multimedia);
    return context.TransferComboBox(eventsChoice, events);
}
