/*
 * Holds the one panel-maker table that the setter and getter share.
 */
#include "settings/settingspanels.h"

namespace {

CSettingsPanelFactories &table()
{
    // Built on first use, with both pointers null.
    static CSettingsPanelFactories factories;
    return factories;
}

} // namespace

void SetSettingsPanelFactories(const CSettingsPanelFactories &factories)
{
    table() = factories;
}

const CSettingsPanelFactories &SettingsPanelFactories()
{
    return table();
}
