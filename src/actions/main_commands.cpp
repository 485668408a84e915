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
#include "ops/check_device.h"
#include "ops/erase_device.h"
#include "ops/image_fit.h"
#include "ops/lock_fuse_read.h"
#include "ops/program_device.h"
#include "ops/read_device.h"
#include "ops/verify_device.h"

namespace ui {

namespace {

ui::Core& st() { return app::state(); }

// Program and Read are timed from the monotonic clock, so a run across midnight still gives
// its true length.
void StartTiming() {
    app::TraceLine(app::state(), views::Panel::Elapsed, QString());
    st().operation.OperationStartTime = st().services.clock->now();
}

void ShowElapsedTime() {
    const double elapsed =
        std::floor(st().services.clock->now() - st().operation.OperationStartTime);
    app::TraceLine(app::state(), views::Panel::Elapsed,
                   QString::number(static_cast<long long>(elapsed)) + QStringLiteral("秒"));
}

void Program() {
    ui::Core& s = st();
    app::TraceStartMarker(app::state());
    StartTiming();
    // Checked before the board hears anything: data beyond the chip would be left out unseen.
    if (!ops::ImagesFitDevice(app::state(), ops::kProgrammingStopped)) return;
    if (!link::ConnectProgrammer(app::state())) return;
    ops::CheckDevice(app::state());
    // On a mismatch CheckSignature has shown why; nothing is erased or written.
    if (!s.selection.SignatureMismatch) {
        // ProgramDevice runs after a failed erase too: its own device check and verify report.
        ops::EraseDevice(app::state());
        s.operation.VerifyOnly = false;
        ops::ProgramDevice(app::state());
    }
    ShowElapsedTime();
}

void Verify() {
    app::TraceStartMarker(app::state());
    // Data beyond the chip is never read back, so the verdict would not cover it.
    if (!ops::ImagesFitDevice(app::state(), ops::kVerifyStopped)) return;
    if (!link::ConnectProgrammer(app::state())) return;
    st().operation.VerifyOnly = true;
    ops::VerifyDevice(app::state());
    app::TraceLine(app::state(), views::Panel::Message, QStringLiteral("ベリファイ終了しました。"));
}

void Read() {
    ui::Core& s = st();
    app::TraceStartMarker(app::state());
    StartTiming();
    if (!link::ConnectProgrammer(app::state())) return;
    ops::ReadDevice(app::state());
    if (s.operation.ErrorStatus == app::kStatusOk) {
        ops::cmdFuseRead_Click(app::state());
        if (s.operation.ErrorStatus == app::kStatusOk)
            app::TraceLine(
                app::state(), views::Panel::Message,
                QStringLiteral(
                    "プログラム・データメモリ、Ｆｕｓｅ・Ｌｏｃｋビットのリード終了しました。"));
    }
    ShowElapsedTime();
}

void Erase() {
    ui::Core& s = st();
    app::TraceStartMarker(app::state());
    if (!link::ConnectProgrammer(app::state())) return;
    // Shown for its display and messages only: a locked or unknown chip is erased all the same.
    devices::CheckSignature(app::state(), s.selection.ChipFlashWords, s.operation.ErrorStatus);
    s.operation.ErrorStatus = app::kStatusOk;
    ops::EraseDevice(app::state());
    if (s.operation.ErrorStatus != app::kStatusOk) return;
    devices::ApplyDeviceSelection(app::state());
    app::TraceLine(app::state(), views::Panel::Message, QStringLiteral("チップ イレース完了。"));
}

void Reload() {
    st().images.ReloadRequested = true;
    mnuFileOpen_Click();
    st().images.ReloadRequested = false;
}

void ClearBuffers() {
    image::ClearImagesAndDumps(app::state());
    devices::ApplyDeviceSelection(app::state());
    app::TraceLine(app::state(), views::Panel::Message,
                   QStringLiteral("バッファーをクリアしました。"));
}

}  // namespace

void Cmd_btn_program_Click() { app::RunExclusive(app::state(), Program); }
void Cmd_btn_verify_Click() { app::RunExclusive(app::state(), Verify); }
void Cmd_btn_read_Click() { app::RunExclusive(app::state(), Read); }
void Cmd_btn_erase_Click() { app::RunExclusive(app::state(), Erase); }
void Cmd_btn_open_Click() { app::RunExclusive(app::state(), mnuFileOpen_Click); }
void Cmd_btn_save_Click() { app::RunExclusive(app::state(), mnuFileSaveAs_Click); }
void Cmd_btn_reload_Click() { app::RunExclusive(app::state(), Reload); }
// The same as the Option menu's COMポート選択.
void Cmd_btn_comselect_Click() { mmuCominucation_Click(); }
void mnuPC_buffer_clear_Click() { app::RunExclusive(app::state(), ClearBuffers); }
void mnuReLoad_Click() { app::RunExclusive(app::state(), Reload); }

void sbStatusBar_PanelClick(views::Panel panel) {
    if (!st().services.views.status->panelText(panel).startsWith(QStringLiteral("COM"))) return;
    app::RunExclusive(app::state(), ShowComDialog);
}

bool DeferCloseWhileBusy() {
    ui::Core& s = st();
    if (!s.operation.OperationRunning) return false;
    s.operation.ShutdownRequested = true;
    return true;
}

}  // namespace ui
