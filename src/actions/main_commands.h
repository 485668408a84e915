#pragma once

#include "views/status_bar.h"

// The main window's command bar, the buffer-clear and reload menu items and the status-bar
// click. Each runs as the one operation of its time: while another runs it is ignored.
namespace ui {

void Cmd_btn_program_Click();
void Cmd_btn_verify_Click();
void Cmd_btn_read_Click();
void Cmd_btn_erase_Click();
void Cmd_btn_open_Click();
void Cmd_btn_save_Click();
void Cmd_btn_reload_Click();
void Cmd_btn_comselect_Click();
void mnuPC_buffer_clear_Click();
void mnuReLoad_Click();
// Only a panel whose text begins with "COM" (the port panel: "COM?", "COM3", ...) answers.
void sbStatusBar_PanelClick(views::Panel panel);

// The user closes the main window. Returns true when an operation is running: its waits then
// fail at once so that it unwinds, and the caller closes again once it has ended.
bool DeferCloseWhileBusy();

}  // namespace ui
