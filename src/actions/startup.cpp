#include "actions/startup.h"

#include "actions/com_port.h"
#include "actions/device_index.h"
#include "actions/help.h"
#include "actions/window_layout.h"
#include "common/program_folder.h"
#include "common/settings.h"
#include "common/trace.h"
#include "common/version.h"
#include "devices/device_selection.h"
#include "image/images.h"
#include "views/window_places.h"

namespace app {

void Main(ui::Core& core) {
    views::WindowPlaces& places = *core.services.views.places;

    // A test may have pointed the program folder at a folder of its own.
    if (core.services.ProgramFolder.isEmpty()) core.services.ProgramFolder = GetProgramFolder();
    DeleteTraceLog(core);

    ui::SetAboutInfo(core);
    ui::ShowSupportLine(core);

    places.open(views::PlacedWindow::Main);
    ui::frmMain_Load(core);
    // The caption carries the same version text as the About box's version line.
    places.setMainCaption(MainCaption());
    places.show(views::PlacedWindow::Main);

    image::ClearFlashImage(core);
    image::ClearEepromImage(core);
    core.images.FlashWords = 0;
    core.images.EepromBytes = 0;

    devices::FillDeviceList(core);
    devices::SelectSavedDevice(core);
    devices::ApplyDeviceSelection(core);

    // The first run asks for the board's port; after that only the menus do, even if cancelled.
    if (ReadNumberSetting(core, kSettingsSection, kFirstRunKey, 0) == 0) {
        ui::ShowComDialog(core);
        WriteSetting(core, kSettingsSection, kFirstRunKey, QStringLiteral("1"));
    }
    ui::ShowDeviceIndex(core);
}

}  // namespace app
