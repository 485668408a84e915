#include "actions/startup.h"

#include "actions/com_port.h"
#include "actions/device_index.h"
#include "actions/help.h"
#include "actions/window_layout.h"
#include "common/program_folder.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/trace.h"
#include "common/version.h"
#include "devices/device_selection.h"
#include "image/images.h"
#include "views/window_places.h"

namespace app {

void Main() {
    ui::Core& s = state();
    views::WindowPlaces& places = *s.services.views.places;

    // A test may have pointed the program folder at a folder of its own.
    if (s.services.ProgramFolder.isEmpty()) s.services.ProgramFolder = GetProgramFolder();
    DeleteTraceLog(app::state());

    ui::SetAboutInfo();
    ui::ShowSupportLine();

    places.open(views::PlacedWindow::Main);
    ui::frmMain_Load();
    // The caption carries the same version text as the About box's version line.
    places.setMainCaption(MainCaption());
    places.show(views::PlacedWindow::Main);

    image::ClearFlashImage(app::state());
    image::ClearEepromImage(app::state());
    s.images.FlashWords = 0;
    s.images.EepromBytes = 0;

    devices::FillDeviceList(app::state());
    devices::SelectSavedDevice(app::state());
    devices::ApplyDeviceSelection(app::state());

    // The first run asks for the board's port; after that only the menus do, even if cancelled.
    const QString firstRunKey = QStringLiteral("Index_Com_Flag");
    if (ReadNumberSetting(app::state(), kSettingsSection, firstRunKey, 0) == 0) {
        ui::ShowComDialog();
        WriteSetting(app::state(), kSettingsSection, firstRunKey, QStringLiteral("1"));
    }
    ui::ShowDeviceIndex();
}

}  // namespace app
