#include "actions/window_layout.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <array>
#include <cmath>
#include <limits>

#include "actions/device_index.h"
#include "common/settings.h"
#include "image/dumps.h"
#include "link/main_port.h"
#include "ops/verify_report.h"
#include "views/window_places.h"

using namespace mireth;

namespace actions {

namespace {

using views::PlacedWindow;
using views::TwipsRect;

// A window whose left, top, width and height persist under four keys, in twips.
struct StoredPlace {
    PlacedWindow window;
    std::array<const char*, 4> keys;
    TwipsRect fallback;
};

constexpr StoredPlace kMainPlace{PlacedWindow::Main,
                                 {"MainLeft", "MainTop", "MainWidth", "MainHeight"},
                                 {100, 100, 11300, 7900}};
constexpr StoredPlace kProgramPlace{PlacedWindow::ProgramDump,
                                    {"PgmLeft", "PgmTop", "PgmWidth", "PgmHeight"},
                                    {50, 50, 5400, 4000}};
constexpr StoredPlace kEepromPlace{PlacedWindow::EepromDump,
                                   {"EEpLeft", "EEpTop", "EEpWidth", "EEpHeight"},
                                   {50, 4100, 5400, 2000}};

// The Window menu puts the dump windows here; the stored places stay as they are.
constexpr TwipsRect kProgramFixedPlace{50, 50, 6900, 4000};
constexpr TwipsRect kEepromFixedPlace{50, 4100, 6900, 2000};

const QString kTemporaryFiles[] = {image::kFlashDumpFile, image::kEepromDumpFile,
                                   ops::kVerifyReportFile};

views::WindowPlaces& places(Core& core) { return *core.services.views.places; }
QString name(const char* text) { return QString::fromLatin1(text); }

}  // namespace

// Stored values are single-precision numbers; one beyond a single-precision number (edited by
// hand: its conversion would be undefined) gives the default.
float ReadPlaceValue(const common::Core& core, const char* key, double fallback) {
    const double value =
        common::ReadNumberSetting(core, common::kSettingsSection, name(key), fallback);
    const bool fits = std::fabs(value) <= std::numeric_limits<float>::max();
    return static_cast<float>(fits ? value : fallback);
}

namespace {

void WritePlaceValue(Core& core, const char* key, double value) {
    common::WriteSetting(core, common::kSettingsSection, name(key),
                         QString::number(static_cast<float>(value), 'g', 7));
}

// A size that is not positive (edited by hand) would leave no window to see: it gives the default.
float ReadSizeValue(Core& core, const char* key, double fallback) {
    const float value = ReadPlaceValue(core, key, fallback);
    return value > 0 ? value : static_cast<float>(fallback);
}

TwipsRect ReadPlace(Core& core, const StoredPlace& place) {
    return {ReadPlaceValue(core, place.keys[0], place.fallback.left),
            ReadPlaceValue(core, place.keys[1], place.fallback.top),
            ReadSizeValue(core, place.keys[2], place.fallback.width),
            ReadSizeValue(core, place.keys[3], place.fallback.height)};
}

void RestorePlace(Core& core, const StoredPlace& place) {
    places(core).setPlace(place.window, ReadPlace(core, place));
}

void ShowAndRestorePlace(Core& core, const StoredPlace& place) {
    places(core).show(place.window);
    RestorePlace(core, place);
}

// A window that is not open keeps the place stored last.
void StorePlace(Core& core, const StoredPlace& place) {
    if (!places(core).isOpen(place.window)) return;
    const TwipsRect r = places(core).place(place.window);
    WritePlaceValue(core, place.keys[0], r.left);
    WritePlaceValue(core, place.keys[1], r.top);
    WritePlaceValue(core, place.keys[2], r.width);
    WritePlaceValue(core, place.keys[3], r.height);
}

void StoreIndexPlace(Core& core) {
    if (!places(core).isOpen(PlacedWindow::DeviceIndex)) return;
    const TwipsRect r = places(core).place(PlacedWindow::DeviceIndex);
    WritePlaceValue(core, "IndLeft", r.left);
    WritePlaceValue(core, "IndTop", r.top);
}

bool MainWindowMinimized(Core& core) {
    return places(core).state(PlacedWindow::Main) == views::WindowState::Minimized;
}

void DeleteTemporaryFiles(Core& core) {
    for (const QString& file : kTemporaryFiles) QFile::remove(core.services.ProgramFolder + file);
}

void EndProgram(Core& core) {
    places(core).closeAll();
    // Only a running event loop can be left; outside one there is nothing more to end.
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void PutAtFixedPlace(Core& core, PlacedWindow window, const TwipsRect& place) {
    views::WindowPlaces& p = places(core);
    if (p.isOpen(window) && p.state(window) == views::WindowState::Minimized) p.restore(window);
    p.show(window);
    p.setPlace(window, place);
}

}  // namespace

void frmMain_Load(Core& core) {
    RestorePlace(core, kMainPlace);
    ShowAndRestorePlace(core, kProgramPlace);
    ShowAndRestorePlace(core, kEepromPlace);
}

void frmMain_QueryUnload(Core& core) {
    if (MainWindowMinimized(core)) return;
    StorePlace(core, kProgramPlace);
    StorePlace(core, kEepromPlace);
}

void frmMain_Unload(Core& core) {
    DeleteTemporaryFiles(core);
    if (!MainWindowMinimized(core)) {
        StoreIndexPlace(core);
        StorePlace(core, kMainPlace);
    }
    link::CloseMainPort(core.session);
    EndProgram(core);
}

void mmudeviceIndex_Click(Core& core) { ShowDeviceIndex(core); }

// A window the user closed comes back new and empty: it is given the current dump.
void mmuOpenProgramWindow_Click(Core& core) {
    PutAtFixedPlace(core, PlacedWindow::ProgramDump, kProgramFixedPlace);
    image::ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
}

void mmuOpenEEpromWindow_Click(Core& core) {
    PutAtFixedPlace(core, PlacedWindow::EepromDump, kEepromFixedPlace);
    image::ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);
}

}  // namespace actions
