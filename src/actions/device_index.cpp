#include "actions/device_index.h"

#include "common/settings.h"
#include "common/state.h"
#include "devices/device_selection.h"
#include "views/twips_rect.h"
#include "views/window_places.h"

namespace ui {

void DUT_COLOR_CHANGE() { devices::ShowSelectedSocket(app::state()); }

void frmIndex_Load() { DUT_COLOR_CHANGE(); }

void ShowDeviceIndex() {
    views::WindowPlaces& places = *app::state().services.views.places;
    constexpr views::PlacedWindow kIndex = views::PlacedWindow::DeviceIndex;
    if (!places.isOpen(kIndex)) {
        places.open(kIndex);
        frmIndex_Load();
    }
    places.show(kIndex);
    views::TwipsRect place = places.place(kIndex);
    place.left = static_cast<float>(
        app::ReadNumberSetting(app::state(), app::kSettingsSection, QStringLiteral("IndLeft"), 0));
    place.top = static_cast<float>(
        app::ReadNumberSetting(app::state(), app::kSettingsSection, QStringLiteral("IndTop"), 0));
    places.setPlace(kIndex, place);
}

void mmuIndex_Click() { ShowDeviceIndex(); }

}  // namespace ui
