// rootmere-bench prefs-panels [--pictures DIR]: the preference panels and
// tabs, how long each takes to build (shown offscreen) and to load its
// factory record and store it back untouched, and whether the record came
// back unchanged. With --pictures, a picture of each loaded panel is saved in
// DIR as the panel's name with ".png".
#include "bench/benchsupport.h"

#include "foundation/cmnsettingsaccessor.h"
#include "foundation/cmnwhatsthis.h"
#include "prefs/chartsettingspanels.h"
#include "prefs/chronsettingspanels.h"
#include "prefs/miscsettingstab.h"
#include "prefs/miscstylespanels.h"
#include "prefs/refsstylespanel.h"
#include "prefs/systemsettingstab.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgets.h"

#include <QBoxLayout>
#include <QDir>
#include <QJsonObject>
#include <QPixmap>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// A store file of its own for each record.
QString newStorePath(const QTemporaryDir &dir)
{
    // The counter is shared by every caller, so within a run no two records get the same file: the
    // first is 1.ini, the next 2.ini. QSettings objects opened on one path share their keys, so a
    // reused name would mix an earlier record's keys into a later form.
    static int count = 0;
    return dir.filePath(QStringLiteral("%1.ini").arg(++count));
}

// The record as its settings group holds it, key by key.
template <class Record>
QVariantMap storedForm(const QTemporaryDir &dir, Record record)
{
    auto settings = std::make_shared<QSettings>(newStorePath(dir), QSettings::IniFormat);
    {
        CCmnSettingsAccessor accessor(true, settings);
        // The record was taken by value, so Serialize works on a copy and the caller's record
        // stays as it was.
        record.Serialize(accessor.Child(QStringLiteral("g")), Record());
    }
    QVariantMap form;
    // Inside the group, key names lose their prefix: "g/a/b" is listed and read as "a/b". Reading
    // goes through the same QSettings object that was written, so nothing has to reach the disk
    // first.
    settings->beginGroup(QStringLiteral("g"));
    for (const QString &key : settings->allKeys())
        form.insert(key, settings->value(key));
    return form;
}

// Prints one JSON object per panel or tab. A record that came back changed is reported here as
// unchanged false, and the run goes on to the next panel.
void report(const char *panel, double buildSeconds, double transferSeconds, bool unchanged)
{
    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("prefs-panels"));
    result.insert(QStringLiteral("panel"), QLatin1String(panel));
    result.insert(QStringLiteral("build_seconds"), buildSeconds);
    result.insert(QStringLiteral("transfer_seconds"), transferSeconds);
    result.insert(QStringLiteral("unchanged"), unchanged);
    RmBench::printJson(result);
}

// Where pictures of the loaded panels go; empty for none.
QString &pictureFolder()
{
    // Returned by reference, so runPrefsPanels sets the folder by assigning to the call, and
    // savePicture reads the same string.
    static QString folder;
    return folder;
}

void savePicture(QWidget *widget, const char *name)
{
    if (pictureFolder().isEmpty())
        return;
    widget->adjustSize();
    QString file = QString::fromLatin1(name);
    // Panel names may hold a space: "CRefsStylesPanel notes" is saved as
    // CRefsStylesPanel_notes.png.
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    widget->grab().save(QDir(pictureFolder()).filePath(file + QStringLiteral(".png")));
}

// Runs the transfer twice, first to fill the controls from the record, then to write them back.
// When loading returns false the store pass is skipped and the result is false.
bool loadAndStore(const std::function<bool(CCmnTransferContext &)> &transfer)
{
    CCmnTransferContext load(CCmnTransferContext::Load);
    CCmnTransferContext store(CCmnTransferContext::Store);
    return transfer(load) && transfer(store);
}

// A panel over a factory record on a widget of its own, as a settings stack
// holds it.
template <class Record, class Make>
void measurePanel(const QTemporaryDir &dir, const char *name, Make make, Record record = Record())
{
    // Taken before the panel exists, so a change made while building it counts as well as one made
    // by the transfer. It also comes before the clock starts, which keeps the store file out of
    // build_seconds.
    const QVariantMap before = storedForm(dir, record);
    double start = RmBench::nowSeconds();
    // The panel is given the address of the record parameter. The host is a local, so it is
    // destroyed before that parameter is.
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    CCmnPanel *panel = make(&record, layout, &host);
    host.show();
    const double buildSeconds = RmBench::nowSeconds() - start;
    start = RmBench::nowSeconds();
    const bool passed = loadAndStore([panel](CCmnTransferContext &context) { return panel->Transfer(context); });
    const double transferSeconds = RmBench::nowSeconds() - start;
    // A transfer that stops early may leave the record untouched, and the comparison alone would
    // then pass, so both must hold. The second storedForm runs after transferSeconds is taken and
    // is not timed.
    report(name, buildSeconds, transferSeconds, passed && storedForm(dir, record) == before);
    savePicture(&host, name);
}

// A preferences tab, built as its dialog builds it.
template <class Make>
void measureTab(const char *name, Make make, const std::function<bool()> &unchanged)
{
    double start = RmBench::nowSeconds();
    // The tab edits records that belong to the caller, which is why the comparison arrives as a
    // callback. The tab is deleted on return, before those records go.
    std::unique_ptr<CCmnTab> tab(make());
    tab->CreateControls();
    tab->show();
    const double buildSeconds = RmBench::nowSeconds() - start;
    start = RmBench::nowSeconds();
    const bool passed = loadAndStore([&tab](CCmnTransferContext &context) { return tab->Transfer(context); });
    const double transferSeconds = RmBench::nowSeconds() - start;
    report(name, buildSeconds, transferSeconds, passed && unchanged());
    savePicture(tab.get(), name);
}

int runPrefsPanels(const QStringList &args)
{
    // The option counts only with exactly one folder after it; "--pictures" alone falls to the
    // branch below and ends the run with 2.
    if (args.size() == 2 && args.first() == QLatin1String("--pictures")) {
        pictureFolder() = args.at(1);
        QDir().mkpath(pictureFolder());
    } else if (!args.isEmpty()) {
        return 2;
    }
    // Done ahead of the first measurement, so loading the table is not counted against a panel.
    CmnLoadWhatsThisTable();
    // The program's window is on screen before its preferences open, so
    // Qt's one-time set-up of a first shown widget (style, fonts) is paid
    // here rather than counted against the first panel.
    {
        QWidget first;
        auto *layout = new QVBoxLayout(&first);
        layout->addWidget(new CCmnLabel(QStringLiteral("Rootmere")));
        layout->addWidget(new CCmnComboBox);
        layout->addWidget(new CCmnDoubleSpinBox);
        first.show();
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    // The record type is named explicitly, and the record itself is left to the default argument,
    // a freshly constructed one.
    measurePanel<CDescChartSettings>(dir, "CDescChartSettingsPanel", [](auto *record, auto *layout, auto *host) {
        return new CDescChartSettingsPanel(QStringLiteral("CStylePreferencesTab_DescChartSettingsPanel.html"), record,
                                           layout, host);
    });
    measurePanel<CFamilyChartSettings>(dir, "CFamilyChartSettingsPanel", [](auto *record, auto *layout, auto *host) {
        return new CFamilyChartSettingsPanel(QStringLiteral("CStylePreferencesTab_FamilyChartSettingsPanel.html"),
                                             record, layout, host);
    });
    measurePanel<CPedChartSettings>(dir, "CPedChartSettingsPanel", [](auto *record, auto *layout, auto *host) {
        return new CPedChartSettingsPanel(QStringLiteral("CStylePreferencesTab_PedChartSettingsPanel.html"), record,
                                          layout, host);
    });
    measurePanel<CIndiChronSettings>(dir, "CIndiChronSettingsPanel", [](auto *record, auto *layout, auto *host) {
        // The flag comes from a default CMiscSettings, in keeping with the factory record shown.
        return new CIndiChronSettingsPanel(QStringLiteral("CStylePreferencesTab_IndiChronSettingsPanel.html"), record,
                                           CMiscSettings().enableLdsSpecifics,
                                           layout, host);
    });
    measurePanel<CFamChronSettings>(dir, "CFamChronSettingsPanel", [](auto *record, auto *layout, auto *host) {
        return new CFamChronSettingsPanel(QStringLiteral("CStylePreferencesTab_FamChronSettingsPanel.html"), record,
                                          CMiscSettings().enableLdsSpecifics,
                                          layout, host);
    });
    // Both arrays are indexed by kind, so a further kind needs an entry in each, in the same
    // position, and a higher loop bound.
    const char *const refsNames[] = {"CRefsStylesPanel notes", "CRefsStylesPanel multimedia",
                                     "CRefsStylesPanel citations"};
    const char *const refsPages[] = {"CStylePreferencesTab_NotesPanel.html",
                                     "CStylePreferencesTab_MultimediaPanel.html",
                                     "CStylePreferencesTab_CitationsPanel.html"};
    for (int kind = 0; kind < 3; ++kind) {
        CRefsStyles styles;
        // The defaults depend on the kind, so this record is prepared here and handed over as the
        // last argument instead of the plain default.
        styles.SetKindDefaults(kind);
        measurePanel<CRefsStyles>(
            dir, refsNames[kind],
            [&](auto *record, auto *layout, auto *host) {
                return new CRefsStylesPanel(QLatin1String(refsPages[kind]), record, kind, layout, host);
            },
            styles);
    }
    measurePanel<CMiscStyles>(dir, "CMiscStylesPanel", [](auto *record, auto *layout, auto *host) {
        return new CMiscStylesPanel(QStringLiteral("CStylePreferencesTab_GeneralSettingsPanel.html"), record, layout,
                                    host);
    });
    measurePanel<CMiscColors>(dir, "CMiscColorsPanel", [](auto *record, auto *layout, auto *host) {
        return new CMiscColorsPanel(QStringLiteral("CStylePreferencesTab_LinkColorsPanel.html"), record, layout, host);
    });

    CMiscSettings misc;
    // Must be taken before measureTab, since the tab writes straight into misc.
    const QVariantMap miscBefore = storedForm(dir, misc);
    measureTab(
        "CMiscSettingsTab", [&misc] { return new CMiscSettingsTab(&misc); },
        [&] { return storedForm(dir, misc) == miscBefore; });

    CSystemSettings system;
    CCmnSystemSettings cmnSystem;
    const CSystemSettings systemBefore = system;
    const QVariantMap cmnBefore = storedForm(dir, cmnSystem);
    // This tab edits two records. The first is compared by persistTags alone, the second by its
    // whole stored form, so another field of CSystemSettings would need its own comparison here.
    measureTab(
        "CSystemSettingsTab", [&] { return new CSystemSettingsTab(&system, &cmnSystem); },
        [&] { return system.persistTags == systemBefore.persistTags && storedForm(dir, cmnSystem) == cmnBefore; });
    // Reached whatever the panels reported: the exit code tells that the run completed, the
    // unchanged fields tell how each record fared.
    return 0;
}

} // namespace

RM_BENCH_COMMAND("prefs-panels",
                 "prefs-panels [--pictures DIR]: build each preference panel offscreen, load its factory record and "
                 "store it untouched",
                 runPrefsPanels);
