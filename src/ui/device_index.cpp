/*
 * Shows the device index window at its stored position, loading it and marking the selected socket
 * first if it is not loaded yet.
 */
#include "ui/device_index.h"

#include "app/screen.h"
#include "app/settings.h"
#include "app/state.h"
#include "devices/device_selection.h"

namespace ui {

namespace {
Screen& screen() { return *app::state().screen; }
}  // namespace

void DUT_COLOR_CHANGE() { devices::ShowSelectedSocket(); }

void frmIndex_Load() { DUT_COLOR_CHANGE(); }

void ShowDeviceIndex() {
    Screen& s = screen();
    if (!s.isLoaded(kIndexWindow)) {
        s.load(kIndexWindow);
        frmIndex_Load();
    }
    s.show(kIndexWindow);
    // Starting from the current geometry keeps the width and height; only left and top come from
    // the settings.
    TwipsRect place = s.geometry(kIndexWindow);
    place.left = static_cast<float>(
        app::ReadNumberSetting(app::kSettingsSection, QStringLiteral("IndLeft"), 0));
    place.top = static_cast<float>(
        app::ReadNumberSetting(app::kSettingsSection, QStringLiteral("IndTop"), 0));
    s.setGeometry(kIndexWindow, place);
}

void mmuIndex_Click() { ShowDeviceIndex(); }

}  // namespace ui
