#include "actions/main_commands.h"

#include <cmath>

#include "actions/com_port.h"
#include "actions/file_commands.h"
#include "common/clock.h"
#include "common/error_status.h"
#include "common/state.h"
#include "common/trace.h"
#include "devices/device_selection.h"
#include "devices/signature_check.h"
#include "image/dumps.h"
#include "link/connect.h"
#include "ops/cancel.h"
#include "ops/check_device.h"
#include "ops/erase_device.h"
#include "ops/image_fit.h"
#include "ops/lock_fuse_read.h"
#include "ops/program_device.h"
#include "ops/read_device.h"
#include "ops/verify_device.h"

namespace ui {

namespace {

SharedState& st() { return app::state(); }

// Program and Read are timed from the monotonic clock, so a run across midnight still gives
// its true length.
void StartTiming() {
    app::TraceLine(views::Panel::Elapsed, QString());
    st().OperationStartTime = st().clock->now();
}

void ShowElapsedTime() {
    const double elapsed = std::floor(st().clock->now() - st().OperationStartTime);
    app::TraceLine(views::Panel::Elapsed,
                   QString::number(static_cast<long long>(elapsed)) + QStringLiteral("秒"));
}

void Program() {
    SharedState& s = st();
    app::TraceStartMarker();
    StartTiming();
    // Checked before the board hears anything: data beyond the chip would be left out unseen.
    if (!ops::ImagesFitDevice(ops::kProgrammingStopped)) return;
    if (!link::ConnectProgrammer()) return;
    ops::CheckDevice();
    // On a mismatch CheckSignature has shown why; nothing is erased or written.
    if (!s.SignatureMismatch) {
        // ProgramDevice runs after a failed erase too: its own device check and verify report.
        // An erase the user stopped has said so and left the chip as it was.
        ops::EraseDevice();
        if (!ops::StoppedByUser()) {
            s.VerifyOnly = false;
            ops::ProgramDevice();
        }
    }
    ShowElapsedTime();
}

void Verify() {
    app::TraceStartMarker();
    // Data beyond the chip is never read back, so the verdict would not cover it.
    if (!ops::ImagesFitDevice(ops::kVerifyStopped)) return;
    if (!link::ConnectProgrammer()) return;
    st().VerifyOnly = true;
    ops::VerifyDevice();
    app::TraceLine(views::Panel::Message, QStringLiteral("ベリファイ終了しました。"));
}

void Read() {
    SharedState& s = st();
    app::TraceStartMarker();
    StartTiming();
    if (!link::ConnectProgrammer()) return;
    ops::ReadDevice();
    if (s.ErrorStatus == app::kStatusOk) {
        ops::cmdFuseRead_Click();
        if (s.ErrorStatus == app::kStatusOk)
            app::TraceLine(
                views::Panel::Message,
                QStringLiteral(
                    "プログラム・データメモリ、Ｆｕｓｅ・Ｌｏｃｋビットのリード終了しました。"));
    }
    ShowElapsedTime();
}

void Erase() {
    SharedState& s = st();
    app::TraceStartMarker();
    if (!link::ConnectProgrammer()) return;
    // Shown for its display and messages only: a locked or unknown chip is erased all the same.
    devices::CheckSignature(s.ChipFlashWords, s.ErrorStatus);
    s.ErrorStatus = app::kStatusOk;
    ops::EraseDevice();
    if (s.ErrorStatus != app::kStatusOk) return;
    devices::ApplyDeviceSelection();
    app::TraceLine(views::Panel::Message, QStringLiteral("チップ イレース完了。"));
}

void Reload() {
    st().ReloadRequested = true;
    mnuFileOpen_Click();
    st().ReloadRequested = false;
}

void ClearBuffers() {
    image::ClearImagesAndDumps();
    devices::ApplyDeviceSelection();
    app::TraceLine(views::Panel::Message, QStringLiteral("バッファーをクリアしました。"));
}

}  // namespace

void Cmd_btn_program_Click() { app::RunExclusive(Program); }
void Cmd_btn_verify_Click() { app::RunExclusive(Verify); }
void Cmd_btn_read_Click() { app::RunExclusive(Read); }
void Cmd_btn_erase_Click() { app::RunExclusive(Erase); }
void Cmd_btn_open_Click() { app::RunExclusive(mnuFileOpen_Click); }
void Cmd_btn_save_Click() { app::RunExclusive(mnuFileSaveAs_Click); }
void Cmd_btn_reload_Click() { app::RunExclusive(Reload); }
// The same as the Option menu's COMポート選択.
void Cmd_btn_comselect_Click() { mmuCominucation_Click(); }
void mnuPC_buffer_clear_Click() { app::RunExclusive(ClearBuffers); }
void mnuReLoad_Click() { app::RunExclusive(Reload); }

void sbStatusBar_PanelClick(views::Panel panel) {
    if (!st().views.status->panelText(panel).startsWith(QStringLiteral("COM"))) return;
    app::RunExclusive(ShowComDialog);
}

bool DeferCloseWhileBusy() {
    SharedState& s = st();
    if (!s.OperationRunning) return false;
    s.ShutdownRequested = true;
    return true;
}

}  // namespace ui
