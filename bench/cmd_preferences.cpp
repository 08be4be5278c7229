// rootmere-bench preferences FILE|:sample: the main window, offscreen, opens
// FILE (":sample" the compiled-in sample) on its first individual's page and
// runs File > Preferences... with OK pressed on the untouched dialog.
// open_seconds: from the command to the dialog built and loaded;
// apply_seconds: from OK to the copies taken back, the document given them
// and the page on display shown again; page_seconds: that page's first
// request after opening, for comparison; changed_fields: stored settings
// keys that differ afterwards (0 expected). The window works on a settings store
// of its own in a temporary folder.
#include "bench/benchsupport.h"

#include "app/mainwindow.h"
#include "app/mywebview.h"
#include "foundation/cmnsettingsaccessor.h"
#include "gedcom/gedvalues.h"
#include "model/geddocument.h"
#include "model/gedmodelhelpers.h"
#include "model/gedrec.h"
#include "pages/gedpageaddress.h"
#include "settings/systemsettings.h"
#include "ui/cmndialog.h"
#include "ui/cmnmessagebox.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnupdatecheck.h"

#include <QJsonObject>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QWebView>

#include <cstdio>
#include <memory>

namespace {

// Every settings key the Preferences can reach, as the store would hold it.
QMap<QString, QString> storedSettings(CMainWindow &window, const QString &path)
{
    auto store = std::make_shared<QSettings>(path, QSettings::IniFormat);
    store->clear();
    {
        const CCmnSettingsAccessor accessor(true, store);
        CProgramSettings copy = window.ProgramSettings();
        copy.Serialize(accessor);
        CCmnSystemSettings cmn = CmnGetSystemSettings();
        cmn.Serialize(accessor.Child(QStringLiteral("cmnsystemsettings")), CCmnSystemSettings());
        store->setValue(QStringLiteral("systemsettings/persisttags"), GetSystemSettings()->persistTags);
    }
    QMap<QString, QString> values;
    for (const QString &key : store->allKeys())
        values.insert(key, store->value(key).toString());
    return values;
}

int runPreferences(const QStringList &args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: rootmere-bench preferences FILE|:sample\n");
        return 2;
    }
    // Load warnings are answered as a user would, with OK.
    QTemporaryDir settingsDir;
    if (!RmBench::IsolateWindowRun(settingsDir))
        return 2;

    const QString file = args.first();
    QJsonObject result;
    result.insert(QStringLiteral("command"), QStringLiteral("preferences"));
    result.insert(QStringLiteral("file"), file);

    CMainWindow window;
    RmBench::WaitForLoad(window.WebView(), 60);
    const bool sample = file == QLatin1String(":sample");
    const bool opened = sample ? (window.OpenSampleAction()->trigger(), window.Document() != nullptr)
                               : window.OpenFile(file, 0);
    bool ok = opened && RmBench::WaitForLoad(window.WebView(), 600);
    QString person;
    double pageSeconds = -1;
    if (ok) {
        for (const CGedRec *record : window.Document()->Records()) {
            if (record->Type() == GedRecType::Indi) {
                person = record->Xref();
                break;
            }
        }
        const double pageStart = RmBench::nowSeconds();
        window.ShowPage(QStringLiteral("REC") + EncodePageParams(MakePageParams(QStringLiteral("id"), person)));
        ok = !person.isEmpty() && RmBench::WaitForLoad(window.WebView(), 600);
        pageSeconds = RmBench::nowSeconds() - pageStart;
    }

    double openSeconds = -1;
    double applySeconds = -1;
    int changed = -1;
    if (ok) {
        const QMap<QString, QString> before = storedSettings(window, settingsDir.filePath(QStringLiteral("before.ini")));
        double okPressed = 0;
        const double start = RmBench::nowSeconds();
        CmnSetDialogAnswerer([&](QDialog &) {
            openSeconds = RmBench::nowSeconds() - start;
            okPressed = RmBench::nowSeconds();
            return int(QDialog::Accepted);
        });
        // The refreshed page may arrive before the command returns.
        bool refreshed = false;
        const QMetaObject::Connection watch = QObject::connect(window.WebView(), &QWebView::loadFinished,
                                                               [&refreshed](bool) { refreshed = true; });
        window.PreferencesAction()->trigger();
        if (!refreshed)
            refreshed = RmBench::WaitForLoad(window.WebView(), 600);
        applySeconds = RmBench::nowSeconds() - okPressed;
        QObject::disconnect(watch);
        CmnSetDialogAnswerer();
        ok = refreshed;

        const QMap<QString, QString> after = storedSettings(window, settingsDir.filePath(QStringLiteral("after.ini")));
        QStringList keys = before.keys() + after.keys();
        keys.removeDuplicates();
        changed = 0;
        for (const QString &key : keys) {
            if (before.value(key, QStringLiteral("\x01")) != after.value(key, QStringLiteral("\x01")))
                ++changed;
        }
    }
    CmnSetMessageBoxAnswerer();

    result.insert(QStringLiteral("ok"), ok);
    result.insert(QStringLiteral("id"), person);
    result.insert(QStringLiteral("page_seconds"), pageSeconds);
    result.insert(QStringLiteral("open_seconds"), openSeconds);
    result.insert(QStringLiteral("apply_seconds"), applySeconds);
    result.insert(QStringLiteral("changed_fields"), changed);
    result.insert(QStringLiteral("peak_rss_kb"), double(RmBench::peakRssKb()));
    RmBench::printJson(result);
    return ok && changed == 0 ? 0 : 1;
}

} // namespace

RM_BENCH_COMMAND("preferences",
                 "preferences FILE|:sample       the main window on a person's page runs Preferences with OK "
                 "untouched; open, apply seconds and changed fields",
                 runPreferences);
