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

namespace actions {

void Main(actions::Core& core) {
    views::WindowPlaces& places = *core.services.views.places;

    // A test may have pointed the program folder at a folder of its own.
    if (core.services.ProgramFolder.isEmpty())
        core.services.ProgramFolder = common::GetProgramFolder();
    DeleteTraceLog(core);

    actions::SetAboutInfo(core);
    actions::ShowSupportLine(core);

    places.open(views::PlacedWindow::Main);
    actions::frmMain_Load(core);
    // The caption carries the same version text as the About box's version line.
    places.setMainCaption(common::MainCaption());
    places.show(views::PlacedWindow::Main);

    image::ClearFlashImage(core.images);
    image::ClearEepromImage(core.images);
    core.images.FlashWords = 0;
    core.images.EepromBytes = 0;

    devices::FillDeviceList(*core.services.views.device);
    devices::SelectSavedDevice(core);
    devices::ApplyDeviceSelection(core);

    // The first run asks for the board's port; after that only the menus do, even if cancelled.
    if (ReadNumberSetting(core, common::kSettingsSection, kFirstRunKey, 0) == 0) {
        actions::ShowComDialog(core);
        WriteSetting(core, common::kSettingsSection, kFirstRunKey, QStringLiteral("1"));
    }
    actions::ShowDeviceIndex(core);
}

}  // namespace actions
