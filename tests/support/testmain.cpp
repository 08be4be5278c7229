// One main for every test executable. It isolates the process from the user's
// desktop (offscreen platform, C.UTF-8, throw-away settings and data folders)
// before Qt starts, then runs the registered test classes.
#include "tests/support/testsupport.h"

#include "app/rtmdescriptor.h"
#include "app/rtmmain.h"
#include "ui/cmnsystemsettings.h"
#include "ui/cmnupdatecheck.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");

    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder for the test settings\n");
        return 2;
    }
    for (const char *var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME"}) {
        const QString dir = home.path() + QLatin1Char('/') + QString::fromLatin1(var).toLower();
        QDir().mkpath(dir);
        qputenv(var, dir.toLocal8Bit());
    }
    QStandardPaths::setTestModeEnabled(true);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, home.path() + QStringLiteral("/settings-user"));
        QSettings::setPath(format, QSettings::SystemScope, home.path() + QStringLiteral("/settings-system"));
    }

    // As the program does: its identity is installed before the application exists.
    CmnInitApplication(RtmAppDescriptor());
    RtmRegisterSettingsPanels();
    QApplication app(argc, argv);
    // No test reaches the maker's site: the update check stays off unless a
    // test names a local address itself.
    CmnGetSystemSettings().SetNamedString(CmnUpdateInfoAddressKey(), QString());

    // "tst_x NAME [qtest options]" runs the one class registered from NAME.cpp;
    // without a name every registered class runs.
    QStringList args = app.arguments();
    QString only;
    if (args.size() > 1 && !args.at(1).startsWith(QLatin1Char('-'))) {
        only = args.takeAt(1);
        if (!RmTest::registry().count(only)) {
            std::fprintf(stderr, "no test named %s\n", qPrintable(only));
            return 2;
        }
    }

    int failures = 0;
    for (const auto &entry : RmTest::registry()) {
        if (!only.isEmpty() && entry.first != only)
            continue;
        QObject *test = entry.second();
        failures += QTest::qExec(test, args);
        delete test;
    }
    return failures == 0 ? 0 : 1;
}
