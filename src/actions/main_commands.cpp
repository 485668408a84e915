#include "actions/main_commands.h"

#include <cmath>

#include "actions/com_port.h"
#include "actions/file_commands.h"
#include "actions/file_watch.h"
#include "common/clock.h"
#include "common/error_status.h"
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
#include "ops/lock_fuse_write.h"
#include "ops/program_device.h"
#include "ops/read_device.h"
#include "ops/verify_device.h"

namespace ui {

namespace {

// Program and Read are timed from the monotonic clock, so a run across midnight still gives
// its true length.
void StartTiming(Core& core) {
    app::TraceLine(core, views::Panel::Elapsed, QString());
    core.operation.OperationStartTime = core.services.clock->now();
}

void ShowElapsedTime(Core& core) {
    const double elapsed =
        std::floor(core.services.clock->now() - core.operation.OperationStartTime);
    app::TraceLine(core, views::Panel::Elapsed,
                   QString::number(static_cast<long long>(elapsed)) + QStringLiteral("秒"));
}

void Program(Core& core) {
    app::TraceStartMarker(core);
    StartTiming(core);
    if (!ReloadChangedFiles(core)) return;
    // Checked before the board hears anything: data beyond the chip would be left out unseen.
    if (!ops::ImagesFitDevice(core, ops::kProgrammingStopped)) return;
    if (!link::ConnectProgrammer(core)) return;
    ops::CheckDevice(core);
    // On a mismatch CheckSignature has shown why; nothing is erased or written.
    if (!core.selection.SignatureMismatch) {
        // ProgramDevice runs after a failed erase too: its own device check and verify report.
        // An erase the user stopped has said so and left the chip as it was.
        ops::EraseDevice(core);
        if (!ops::StoppedByUser(core)) {
            core.operation.VerifyOnly = false;
            ops::ProgramDevice(core);
        }
    }
    ShowElapsedTime(core);
}

void Verify(Core& core) {
    app::TraceStartMarker(core);
    if (!ReloadChangedFiles(core)) return;
    // Data beyond the chip is never read back, so the verdict would not cover it.
    if (!ops::ImagesFitDevice(core, ops::kVerifyStopped)) return;
    if (!link::ConnectProgrammer(core)) return;
    core.operation.VerifyOnly = true;
    ops::VerifyDevice(core);
    app::TraceLine(core, views::Panel::Message, QStringLiteral("ベリファイ終了しました。"));
}

void Read(Core& core) {
    app::TraceStartMarker(core);
    StartTiming(core);
    if (!link::ConnectProgrammer(core)) return;
    ops::ReadDevice(core);
    if (core.operation.ErrorStatus == app::kStatusOk) {
        ops::cmdFuseRead_Click(core);
        if (core.operation.ErrorStatus == app::kStatusOk)
            app::TraceLine(
                core, views::Panel::Message,
                QStringLiteral(
                    "プログラム・データメモリ、Ｆｕｓｅ・Ｌｏｃｋビットのリード終了しました。"));
    }
    ShowElapsedTime(core);
}

void Erase(Core& core) {
    app::TraceStartMarker(core);
    if (!link::ConnectProgrammer(core)) return;
    // Shown for its display and messages only: a locked or unknown chip is erased all the same.
    devices::CheckSignature(core, core.selection.ChipFlashWords, core.operation.ErrorStatus);
    core.operation.ErrorStatus = app::kStatusOk;
    ops::EraseDevice(core);
    if (core.operation.ErrorStatus != app::kStatusOk) return;
    devices::ApplyDeviceSelection(core);
    app::TraceLine(core, views::Panel::Message, QStringLiteral("チップ イレース完了。"));
}

void Reload(Core& core) {
    core.images.ReloadRequested = true;
    mnuFileOpen_Click(core);
    core.images.ReloadRequested = false;
}

void ClearBuffers(Core& core) {
    image::ClearImagesAndDumps(core);
    devices::ApplyDeviceSelection(core);
    app::TraceLine(core, views::Panel::Message, QStringLiteral("バッファーをクリアしました。"));
}

}  // namespace

void Cmd_btn_program_Click(Core& core) {
    app::RunExclusive(core, [&core] { Program(core); });
}
void Cmd_btn_verify_Click(Core& core) {
    app::RunExclusive(core, [&core] { Verify(core); });
}
void Cmd_btn_read_Click(Core& core) {
    app::RunExclusive(core, [&core] { Read(core); });
}
void Cmd_btn_erase_Click(Core& core) {
    app::RunExclusive(core, [&core] { Erase(core); });
}
void Cmd_btn_open_Click(Core& core) {
    app::RunExclusive(core, [&core] { mnuFileOpen_Click(core); });
}
void Cmd_btn_save_Click(Core& core) {
    app::RunExclusive(core, [&core] { mnuFileSaveAs_Click(core); });
}
void Cmd_btn_reload_Click(Core& core) {
    app::RunExclusive(core, [&core] { Reload(core); });
}
// The same as the Option menu's COMポート選択.
void Cmd_btn_comselect_Click(Core& core) { mmuCominucation_Click(core); }
void cmdFuseRead_Click(Core& core) {
    app::RunExclusive(core, [&core] { ops::cmdFuseRead_Click(core); });
}
void cmdFuseWrite_Click(Core& core) {
    app::RunExclusive(core, [&core] { ops::cmdFuseWrite_Click(core); });
}
void mnuPC_buffer_clear_Click(Core& core) {
    app::RunExclusive(core, [&core] { ClearBuffers(core); });
}
void mnuReLoad_Click(Core& core) {
    app::RunExclusive(core, [&core] { Reload(core); });
}

void sbStatusBar_PanelClick(Core& core, views::Panel panel) {
    if (!core.services.views.status->panelText(panel).startsWith(QStringLiteral("COM"))) return;
    app::RunExclusive(core, [&core] { ShowComDialog(core); });
}

bool DeferCloseWhileBusy(Core& core) {
    if (!core.operation.OperationRunning) return false;
    core.operation.ShutdownRequested = true;
    return true;
}

}  // namespace ui
