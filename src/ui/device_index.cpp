#include "ui/device_index.h"

#include "app/screen.h"
#include "app/settings.h"
#include "app/state.h"
#include "devices/catalogue.h"
#include "devices/panel_controls.h"
#include "views/window_places.h"

namespace ui {

namespace {

// Socket markers 1 to 5 of the device table, in that order.
constexpr const char* kMarkers[] = {"DUT_08", "DUT_20A", "DUT_20", "DUT_28", "DUT_40"};
constexpr Rgb kUnselected{128, 128, 128};
constexpr Rgb kSelected{192, 0, 0};
constexpr int kNameLength = 9;

Screen& screen() { return *app::state().screen; }

QString MarkerControl(const char* marker) { return kIndexWindow + u'.' + QLatin1String(marker); }

// The marker of the first table row whose list text begins with the same nine characters; 0 for
// none.
int MarkerOf(const QString& listText) {
    const QString name = listText.left(kNameLength);
    for (const devices::DeviceEntry& entry : devices::DeviceCatalogue)
        if (devices::ListText(entry).left(kNameLength) == name) return entry.socketMarker;
    return 0;
}

}  // namespace

void DUT_COLOR_CHANGE() {
    Screen& s = screen();
    for (const char* marker : kMarkers) s.setColor(MarkerControl(marker), kUnselected);
    const int marker = MarkerOf(s.text(devices::kComboDevice));
    if (marker >= 1 && marker <= static_cast<int>(std::size(kMarkers)))
        s.setColor(MarkerControl(kMarkers[marker - 1]), kSelected);
}

void frmIndex_Load() { DUT_COLOR_CHANGE(); }

void ShowDeviceIndex() {
    views::WindowPlaces& places = *app::state().views.places;
    constexpr views::PlacedWindow kIndex = views::PlacedWindow::DeviceIndex;
    if (!places.isOpen(kIndex)) {
        places.open(kIndex);
        frmIndex_Load();
    }
    places.show(kIndex);
    TwipsRect place = places.place(kIndex);
    place.left = static_cast<float>(
        app::ReadNumberSetting(app::kSettingsSection, QStringLiteral("IndLeft"), 0));
    place.top = static_cast<float>(
        app::ReadNumberSetting(app::kSettingsSection, QStringLiteral("IndTop"), 0));
    places.setPlace(kIndex, place);
}

void mmuIndex_Click() { ShowDeviceIndex(); }

}  // namespace ui
