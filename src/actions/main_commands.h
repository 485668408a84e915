#pragma once

#include <optional>

#include "actions/core.h"
#include "common/outcome.h"
#include "views/status_bar.h"

// The main window's command bar, the lock/fuse panel's read and write buttons, the buffer-clear
// and reload menu items and the status-bar click. Each runs as the one operation of its time:
// while another runs it is ignored.
namespace actions {

// The device commands, each run as the one operation of its time: the outcome, or nothing when
// another operation was running. The window's buttons and mireth-cli both run them.
std::optional<common::Outcome> ProgramChip(Core& core);
std::optional<common::Outcome> VerifyChip(Core& core);
std::optional<common::Outcome> ReadChip(Core& core);
// What the erase makes of the signature it reads first.
enum class EraseCheck {
    ShowOnly,         // the window: shown, and the chip is erased whatever it is
    RefuseWrongChip,  // a chip that is not the selected device, or none, is not erased
};
std::optional<common::Outcome> EraseChip(Core& core, EraseCheck check);
std::optional<common::Outcome> ReadChipLockAndFuses(Core& core);
std::optional<common::Outcome> WriteChipLockAndFuses(Core& core);

void Cmd_btn_program_Click(Core& core);
void Cmd_btn_verify_Click(Core& core);
void Cmd_btn_read_Click(Core& core);
void Cmd_btn_erase_Click(Core& core);
void Cmd_btn_open_Click(Core& core);
void Cmd_btn_save_Click(Core& core);
void Cmd_btn_reload_Click(Core& core);
void Cmd_btn_comselect_Click(Core& core);
void cmdFuseRead_Click(Core& core);
void cmdFuseWrite_Click(Core& core);
void mnuPC_buffer_clear_Click(Core& core);
void mnuReLoad_Click(Core& core);
// Only a panel whose text begins with "COM" (the port panel: "COM?", "COM3", ...) answers.
void sbStatusBar_PanelClick(Core& core, views::Panel panel);

// The user closes the main window. Returns true when an operation is running: its waits then
// fail at once so that it unwinds, and the caller closes again once it has ended.
bool DeferCloseWhileBusy(Core& core);

}  // namespace actions
