#include "app/main.h"

#include "app/program_folder.h"
#include "app/screen.h"
#include "app/state.h"
#include "app/trace.h"
#include "app/version.h"
#include "devices/device_selection.h"
#include "image/images.h"

namespace app {

void Main() {
    SharedState& s = state();
    Screen& screen = *s.screen;
    const QString mainWindow = QString::fromLatin1(kMainWindow);

    // A test may have pointed the program folder at a folder of its own.
    if (s.ProgramFolder.isEmpty()) s.ProgramFolder = GetProgramFolder();
    DeleteTraceLog();

    screen.load(mainWindow);
    screen.setText(mainWindow, QStringLiteral("Mireth ") + VersionText());
    screen.show(mainWindow);

    image::ClearFlashImage();
    image::ClearEepromImage();
    s.FlashWords = 0;
    s.EepromBytes = 0;

    devices::FillDeviceList();
    devices::SelectSavedDevice();
    devices::ApplyDeviceSelection();
}

}  // namespace app
