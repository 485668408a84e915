#include "actions/device_index.h"

#include "actions/window_layout.h"
#include "devices/device_selection.h"
#include "views/twips_rect.h"
#include "views/window_places.h"

namespace actions {

void DUT_COLOR_CHANGE(Core& core) {
    devices::ShowSelectedSocket(core.selection, *core.services.views.index);
}

void frmIndex_Load(Core& core) { DUT_COLOR_CHANGE(core); }

void ShowDeviceIndex(Core& core) {
    views::WindowPlaces& places = *core.services.views.places;
    constexpr views::PlacedWindow kIndex = views::PlacedWindow::DeviceIndex;
    if (!places.isOpen(kIndex)) {
        places.open(kIndex);
        frmIndex_Load(core);
    }
    places.show(kIndex);
    views::TwipsRect place = places.place(kIndex);
    place.left = ReadPlaceValue(core, "IndLeft", 0);
    place.top = ReadPlaceValue(core, "IndTop", 0);
    places.setPlace(kIndex, place);
}

void mmuIndex_Click(Core& core) { ShowDeviceIndex(core); }

}  // namespace actions
