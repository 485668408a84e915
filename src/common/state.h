#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "common/error_status.h"
#include "link/serial_port.h"
#include "update/update_dialog_state.h"
#include "views/views.h"

class Clock;

namespace devices {
struct DeviceEntry;

// The device the program works with: a row of the catalogue, or none before the first selection.
struct DeviceSelection {
    const DeviceEntry* entry = nullptr;
};
}  // namespace devices

// The program-wide variables, under their own names, and the seams in use. One instance lives
// for the run; tests reset it between cases.
struct SharedState {
    static constexpr int FlashImageSize = 65537;    // indexes 0..65536
    static constexpr int EepromImageSize = 2049;    // indexes 0..2048
    static constexpr int CalibrationByteCount = 9;  // indexes 0..8

    QString ProgramFolder;  // ends in one path separator
    std::int16_t ErrorStatus = app::kStatusOk;
    QByteArray ReplyBuffer;
    QByteArray SendBytes;
    double ReplyWaitStart = 0;
    QString StatusMessage;
    // Status panel 1 shows no text: the core last put an empty one there (it starts with its
    // caption).
    bool MessagePanelEmpty = false;
    QString FailureMessage;
    double FirmwareVersion = 0;
    QString FirmwareIdText;
    devices::DeviceSelection SelectedDevice;
    std::uint8_t DeviceCode = 0;
    std::int32_t FlashWords = 0;
    std::int32_t EepromBytes = 0;
    std::int16_t ChipFlashWords = 0;
    std::array<std::uint8_t, FlashImageSize> FlashImage{};
    std::array<std::uint8_t, EepromImageSize> EepromImage{};
    std::int32_t FlashDataWords = 0;
    std::int32_t EepromDataBytes = 0;
    std::uint8_t LockByte = 0;
    std::uint8_t FuseByte = 0;
    std::uint8_t LockFuseByte = 0;
    std::array<std::uint8_t, CalibrationByteCount> CalibrationBytes{};
    QString CodeFileName;
    QString DataFileName;
    QString CodeSaveFileName;
    QString DataSaveFileName;
    double OperationStartTime = 0;  // monotonic clock seconds
    bool VerifyOnly = false;
    bool SignatureMismatch = false;
    bool ReloadRequested = false;
    bool ReadRequested = false;
    // Set while the image holds less than the named file (a read that stopped, or not read at
    // all): saving over the loaded pair then asks for the target instead of replacing the file.
    bool CodeLoadPartial = false;
    bool DataLoadPartial = false;
    // What the firmware update dialog holds while it is open.
    update::UpdateDialogState updateDialog;
    // The verify report as written so far; it goes to disk when the report is closed.
    QString VerifyReportText;
    // The name the shared file dialog returned last; the pair dialogs start with it.
    QString FileDialogName;

    // Seams.
    views::Views views;
    Clock* clock = nullptr;
    std::function<std::unique_ptr<SerialPort>()> makePort;  // a new, closed port
    std::unique_ptr<SerialPort> Com;                        // the main window's port
    std::unique_ptr<SerialPort> MSComm100;                  // the update dialog's port
    // Settings file; empty means the per-user default location.
    QString SettingsFile;
    // Trace log; empty means "_debug_avr.txt" in the program folder.
    QString TraceFile;

    // One operation at a time: set while a device operation or a firmware transfer runs.
    bool OperationRunning = false;
    // Set when the main window is closed during an operation: waits end as failures.
    bool ShutdownRequested = false;
    // Set when the user presses 中止 during a device operation: its word and byte loops end at the
    // next word or byte, through the same leave-programming-mode step as a failure.
    bool CancelRequested = false;
};

namespace app {

SharedState& state();
// Discards the whole state and starts from a zeroed one (tests).
void resetState();

// Runs `work` as the one operation of its time; does nothing when another operation runs.
// Returns whether `work` ran.
bool RunExclusive(const std::function<void()>& work);

}  // namespace app
