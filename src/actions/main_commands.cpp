#include "actions/main_commands.h"

#include <QCoreApplication>
#include <cmath>

#include "actions/com_port.h"
#include "actions/file_commands.h"
#include "actions/file_watch.h"
#include "actions/run_as_operation.h"
#include "common/clock.h"
#include "common/error_status.h"
#include "common/trace.h"
#include "devices/device_selection.h"
#include "devices/signature_check.h"
#include "image/dumps.h"
#include "ops/board_connection.h"
#include "ops/cancel.h"
#include "ops/check_device.h"
#include "ops/erase_device.h"
#include "ops/image_fit.h"
#include "ops/lock_fuse_read.h"
#include "ops/lock_fuse_write.h"
#include "ops/program_device.h"
#include "ops/read_device.h"
#include "ops/verify_device.h"

using namespace mireth;

namespace actions {

namespace {

// Program and Read are timed from the monotonic clock, so a run across midnight still gives
// its true length.
void StartTiming(Core& core) {
    common::TraceLine(core, views::Panel::Elapsed, QString());
    core.operation.OperationStartTime = core.services.clock->now();
}

void ShowElapsedTime(Core& core) {
    const double elapsed =
        std::floor(core.services.clock->now() - core.operation.OperationStartTime);
    common::TraceLine(
        core, views::Panel::Elapsed,
        QCoreApplication::translate("actions", "%1秒").arg(static_cast<long long>(elapsed)));
}

common::Outcome Program(Core& core) {
    common::TraceStartMarker(core);
    StartTiming(core);
    if (common::Outcome reloaded = ReloadChangedFiles(core); !reloaded) return reloaded;
    // Checked before the board hears anything: data beyond the chip would be left out unseen.
    if (common::Outcome fit = ops::ImagesFitDevice(core, ops::ProgrammingStoppedText()); !fit)
        return fit;
    if (common::Outcome connected = ops::StartConnection(core); !connected) return connected;
    common::Outcome outcome = ops::CheckDevice(core);
    // On a mismatch CheckSignature has shown why; nothing is erased or written.
    if (!core.selection.SignatureMismatch) {
        // ProgramDevice runs after a failed erase too: its own device check and verify report.
        // An erase the user stopped has said so and left the chip as it was.
        const common::Outcome erase = ops::EraseDevice(core);
        if (erase.kind == common::OutcomeKind::Stopped) {
            outcome = common::Followed(outcome, erase);
        } else {
            core.operation.VerifyOnly = false;
            const common::Outcome program = common::Followed(outcome, ops::ProgramDevice(core));
            // A failed erase is the outcome unless the program stopped or failed on its own.
            outcome = erase.ok() || !program.ok() ? program : common::Followed(program, erase);
        }
    }
    ShowElapsedTime(core);
    return outcome;
}

common::Outcome Verify(Core& core) {
    common::TraceStartMarker(core);
    if (common::Outcome reloaded = ReloadChangedFiles(core); !reloaded) return reloaded;
    // Data beyond the chip is never read back, so the verdict would not cover it.
    if (common::Outcome fit = ops::ImagesFitDevice(core, ops::VerifyStoppedText()); !fit)
        return fit;
    if (common::Outcome connected = ops::StartConnection(core); !connected) return connected;
    core.operation.VerifyOnly = true;
    common::Outcome outcome = ops::VerifyDevice(core);
    common::TraceLine(core, views::Panel::Message,
                      QCoreApplication::translate("actions", "ベリファイ終了しました。"));
    return outcome;
}

common::Outcome Read(Core& core) {
    common::TraceStartMarker(core);
    StartTiming(core);
    if (common::Outcome connected = ops::StartConnection(core); !connected) return connected;
    common::Outcome outcome = ops::ReadDevice(core);
    // The lock and fuse read follows whenever the EEPROM phase, the last one, went well; a failed
    // flash phase before it stays the outcome.
    if (core.operation.ErrorStatus == common::kStatusOk) {
        const common::Outcome fuses = ops::ReadLockAndFuses(core);
        if (outcome.ok()) outcome = common::Followed(outcome, fuses);
        if (fuses.ok()) {
            const QString done = QCoreApplication::translate(
                "actions",
                "プログラム・データメモリ、Ｆｕｓｅ・Ｌｏｃｋビットのリード終了しました。");
            if (outcome.ok()) outcome.message = done;
            common::TraceLine(core, views::Panel::Message, done);
        }
    }
    ShowElapsedTime(core);
    return outcome;
}

common::Outcome Erase(Core& core, EraseCheck erase) {
    common::TraceStartMarker(core);
    if (common::Outcome connected = ops::StartConnection(core); !connected) return connected;
    // Shown for its display and messages only: a locked or unknown chip is erased all the same,
    // unless the caller refuses a chip that is not the selected device.
    const common::Outcome check =
        devices::CheckSignature(core, core.selection.ChipFlashWords, core.operation.ErrorStatus);
    const bool wrongChip = check.kind == common::OutcomeKind::ChipMismatch ||
                           check.kind == common::OutcomeKind::ChipAbsent ||
                           check.kind == common::OutcomeKind::CommandFailed;
    if (erase == EraseCheck::RefuseWrongChip && wrongChip) return check;
    core.operation.ErrorStatus = common::kStatusOk;
    common::Outcome outcome = ops::EraseDevice(core);
    outcome.signature = check.signature;
    if (!outcome) return outcome;
    devices::ApplyDeviceSelection(core);
    outcome.message = QCoreApplication::translate("actions", "チップ イレース完了。");
    common::TraceLine(core, views::Panel::Message, outcome.message);
    return outcome;
}

// The outcome of `operation` run as the one operation of its time; nothing while another runs.
template <typename Operation>
std::optional<common::Outcome> Exclusive(Core& core, Operation operation) {
    std::optional<common::Outcome> outcome;
    actions::RunAsOperation(core, [&] { outcome = operation(core); });
    return outcome;
}

void Reload(Core& core) {
    core.images.ReloadRequested = true;
    mnuFileOpen_Click(core);
    core.images.ReloadRequested = false;
}

void ClearBuffers(Core& core) {
    image::ClearImagesAndDumps(core);
    devices::ApplyDeviceSelection(core);
    common::TraceLine(core, views::Panel::Message,
                      QCoreApplication::translate("actions", "バッファーをクリアしました。"));
}

}  // namespace

std::optional<common::Outcome> ProgramChip(Core& core) { return Exclusive(core, Program); }
std::optional<common::Outcome> VerifyChip(Core& core) { return Exclusive(core, Verify); }
std::optional<common::Outcome> ReadChip(Core& core) { return Exclusive(core, Read); }
std::optional<common::Outcome> EraseChip(Core& core, EraseCheck check) {
    return Exclusive(core, [check](Core& core) { return Erase(core, check); });
}
std::optional<common::Outcome> ReadChipLockAndFuses(Core& core) {
    return Exclusive(core, ops::ReadLockAndFuses);
}
std::optional<common::Outcome> WriteChipLockAndFuses(Core& core) {
    return Exclusive(core, ops::WriteLockAndFuses);
}

void Cmd_btn_program_Click(Core& core) { ProgramChip(core); }
void Cmd_btn_verify_Click(Core& core) { VerifyChip(core); }
void Cmd_btn_read_Click(Core& core) { ReadChip(core); }
void Cmd_btn_erase_Click(Core& core) { EraseChip(core, EraseCheck::ShowOnly); }
void Cmd_btn_open_Click(Core& core) {
    actions::RunAsOperation(core, [&core] { mnuFileOpen_Click(core); });
}
void Cmd_btn_save_Click(Core& core) {
    actions::RunAsOperation(core, [&core] { mnuFileSaveAs_Click(core); });
}
void Cmd_btn_reload_Click(Core& core) {
    actions::RunAsOperation(core, [&core] { Reload(core); });
}
// The same as the Option menu's COMポート選択.
void Cmd_btn_comselect_Click(Core& core) { mmuCominucation_Click(core); }
void cmdFuseRead_Click(Core& core) { ReadChipLockAndFuses(core); }
void cmdFuseWrite_Click(Core& core) { WriteChipLockAndFuses(core); }
void mnuPC_buffer_clear_Click(Core& core) {
    actions::RunAsOperation(core, [&core] { ClearBuffers(core); });
}
void mnuReLoad_Click(Core& core) {
    actions::RunAsOperation(core, [&core] { Reload(core); });
}

void sbStatusBar_PanelClick(Core& core, views::Panel panel) {
    if (!core.services.views.status->panelText(panel).startsWith(QStringLiteral("COM"))) return;
    actions::RunAsOperation(core, [&core] { ShowComDialog(core); });
}

bool DeferCloseWhileBusy(Core& core) {
    if (!core.operation.OperationRunning) return false;
    core.operation.ShutdownRequested = true;
    return true;
}

}  // namespace actions
