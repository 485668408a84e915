#include "actions/window_layout.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <array>

#include "actions/device_index.h"
#include "common/settings.h"
#include "common/state.h"
#include "image/dumps.h"
#include "ops/verify_report.h"
#include "views/window_places.h"

namespace ui {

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

views::WindowPlaces& places() { return *app::state().services.views.places; }
QString name(const char* text) { return QString::fromLatin1(text); }

// Stored values are single-precision numbers; one that is absent or not a number gives the default.
float ReadPlaceValue(const char* key, double fallback) {
    return static_cast<float>(
        app::ReadNumberSetting(app::state(), app::kSettingsSection, name(key), fallback));
}

void WritePlaceValue(const char* key, double value) {
    app::WriteSetting(app::state(), app::kSettingsSection, name(key),
                      QString::number(static_cast<float>(value), 'g', 7));
}

// A size that is not positive (edited by hand) would leave no window to see: it gives the default.
float ReadSizeValue(const char* key, double fallback) {
    const float value = ReadPlaceValue(key, fallback);
    return value > 0 ? value : static_cast<float>(fallback);
}

TwipsRect ReadPlace(const StoredPlace& place) {
    return {ReadPlaceValue(place.keys[0], place.fallback.left),
            ReadPlaceValue(place.keys[1], place.fallback.top),
            ReadSizeValue(place.keys[2], place.fallback.width),
            ReadSizeValue(place.keys[3], place.fallback.height)};
}

void RestorePlace(const StoredPlace& place) { places().setPlace(place.window, ReadPlace(place)); }

void ShowAndRestorePlace(const StoredPlace& place) {
    places().show(place.window);
    RestorePlace(place);
}

// A window that is not open keeps the place stored last.
void StorePlace(const StoredPlace& place) {
    if (!places().isOpen(place.window)) return;
    const TwipsRect r = places().place(place.window);
    WritePlaceValue(place.keys[0], r.left);
    WritePlaceValue(place.keys[1], r.top);
    WritePlaceValue(place.keys[2], r.width);
    WritePlaceValue(place.keys[3], r.height);
}

void StoreIndexPlace() {
    if (!places().isOpen(PlacedWindow::DeviceIndex)) return;
    const TwipsRect r = places().place(PlacedWindow::DeviceIndex);
    WritePlaceValue("IndLeft", r.left);
    WritePlaceValue("IndTop", r.top);
}

bool MainWindowMinimized() {
    return places().state(PlacedWindow::Main) == views::WindowState::Minimized;
}

void DeleteTemporaryFiles() {
    for (const QString& file : kTemporaryFiles)
        QFile::remove(app::state().services.ProgramFolder + file);
}

void ClosePort() {
    SerialPort* port = app::state().session.Com.get();
    if (port && port->isOpen()) port->close();
}

void EndProgram() {
    places().closeAll();
    // Only a running event loop can be left; outside one there is nothing more to end.
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void PutAtFixedPlace(PlacedWindow window, const TwipsRect& place) {
    views::WindowPlaces& p = places();
    if (p.isOpen(window) && p.state(window) == views::WindowState::Minimized) p.restore(window);
    p.show(window);
    p.setPlace(window, place);
}

}  // namespace

void frmMain_Load() {
    RestorePlace(kMainPlace);
    ShowAndRestorePlace(kProgramPlace);
    ShowAndRestorePlace(kEepromPlace);
}

void frmMain_QueryUnload() {
    if (MainWindowMinimized()) return;
    StorePlace(kProgramPlace);
    StorePlace(kEepromPlace);
}

void frmMain_Unload() {
    DeleteTemporaryFiles();
    if (!MainWindowMinimized()) {
        StoreIndexPlace();
        StorePlace(kMainPlace);
    }
    ClosePort();
    EndProgram();
}

void mmudeviceIndex_Click() { ShowDeviceIndex(); }

// A window the user closed comes back new and empty: it is given the current dump.
void mmuOpenProgramWindow_Click() {
    PutAtFixedPlace(PlacedWindow::ProgramDump, kProgramFixedPlace);
    image::ShowFlashDump(app::state());
}

void mmuOpenEEpromWindow_Click() {
    PutAtFixedPlace(PlacedWindow::EepromDump, kEepromFixedPlace);
    image::ShowEepromDump(app::state());
}

}  // namespace ui
