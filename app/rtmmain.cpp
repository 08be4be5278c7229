/*
 * Runs the program from start to exit around one main window. RtmMain first puts in place what
 * comes before the application object: the descriptor, the panel table and the stores.
 * RtmRunMainWindow then loads the start-up groups, runs the window and stores the groups again.
 * The stores are process-wide, so loading and storing belong between RtmCreateStartupStores and
 * RtmDeleteStartupStores.
 */
#include "app/rtmmain.h"

#include "app/cmnrunapplication.h"
#include "app/mainmenuitempanel.h"
#include "app/mainwindow.h"
#include "app/reportpanel.h"
#include "app/rtmdescriptor.h"
#include "foundation/cmndialogflags.h"
#include "foundation/cmnsettingsaccessor.h"
#include "settings/settingspanels.h"
#include "settings/systemsettings.h"
#include "ui/cmnproxystyle.h"
#include "ui/cmnsystemsettings.h"

#include <QApplication>

#include <memory>

void RtmRegisterSettingsPanels()
{
    CSettingsPanelFactories factories;
    factories.mainMenuItem = [](CMainMenuItemStackElt &element, QBoxLayout *layout, QWidget *parent) -> CCmnPanel * {
        return new CMainMenuItemPanel(element.helpPage, &element.record, layout, parent);
    };
    // The report panel keeps this pointer and edits the element's own record in place, so the
    // element must outlive the panel.
    factories.report = [](CReportStackElt &element, QBoxLayout *layout, QWidget *parent) -> CCmnPanel * {
        return new CReportPanel(QStringLiteral("CReportsDialog.html"), &element.record, element.ldsSpecifics, layout,
                                parent);
    };
    SetSettingsPanelFactories(factories);
}

void RtmCreateStartupStores()
{
    CmnCreateSystemSettings();
    CmnCreatePreferenceHiddenSettings();
    CmnCreateFileSpecificHiddenSettings();
    CreateSystemSettings();
}

void RtmDeleteStartupStores()
{
    CmnFreeSystemSettings();
    CmnFreePreferenceHiddenSettings();
    CmnFreeFileSpecificHiddenSettings();
    DeleteSystemSettings();
}

void RtmSerializeStartupGroups(bool store)
{
    // One accessor, so one settings object: storing writes it out when it goes.
    const CCmnSettingsAccessor accessor(store);
    CmnSerializeSystemSettings(accessor.Child(QStringLiteral("cmnsystemsettings")));
    CmnSerializePreferenceHiddenSettings(accessor.Child(QStringLiteral("cmnpreferencehiddensettings")));
    CmnSerializeFileSpecificHiddenSettings(accessor.Child(QStringLiteral("cmnfilespecifichiddensettings")));
    SerializeSystemSettings(accessor.Child(QStringLiteral("systemsettings")));
}

int RtmRunMainWindow(QApplication &application, const QStringList &arguments)
{
    RtmSerializeStartupGroups(false);
    int result = 0;
    {
        // The inner block destroys the window before the groups are stored, so a setting changed
        // while the window is torn down is still saved.
        CMainWindow window;
        result = CmnRunApplication(application, &window, arguments);
    }
    RtmSerializeStartupGroups(true);
    return result;
}

int RtmMain(int &argc, char **argv)
{
    const CCmnAppDescriptor descriptor = RtmAppDescriptor();
    CmnInitApplication(descriptor);
    RtmRegisterSettingsPanels();
    RtmCreateStartupStores();
    CmnDefaultDialogFlags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint;

    // QApplication keeps a reference to argc, so the caller's variable must outlive it; that is
    // why RtmMain takes argc by reference.
    auto application = std::make_unique<QApplication>(argc, argv);
    // The application owns the style from here on.
    QApplication::setStyle(new CCmnProxyStyleEx(QApplication::style()));

    const int result = RtmRunMainWindow(*application, QCoreApplication::arguments());

    RtmDeleteStartupStores();
    application.reset();
    return result;
}
