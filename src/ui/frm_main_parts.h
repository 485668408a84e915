#pragma once

#include "ui/frm_main.h"

namespace ui {

// The parts of the main window each area adds, one call each in frmMain's constructor.

// Frame4 lock/fuse panel, memory-size labels in Frame1.
FusePanelControls AddFusePanel(frmMain& main);
// The eight command buttons at the top of Picture1.
CommandBarControls AddCommandBar(frmMain& main);
// PCバッファのクリア in Option, top-level mnuReLoad (before AddWindowsMenus), which it returns.
QAction* AddCommandMenus(frmMain& main);
// 書込み前に自動再ロード in Option (after AddCommandMenus); the reload command marked while a
// loaded file has changed on disk.
void AddFileWatch(frmMain& main);
// The File menu's open and save items (before AddWindowsMenus).
void AddFileMenu(frmMain& main);
// frmModify, the buffer-editing frame in Picture1.
ModifyFrameControls AddModifyFrame(frmMain& main);
// ファイル → 最近使ったファイル (after AddFileMenu), and files dropped on the window opened.
void AddRecentFiles(frmMain& main);
// Window and Help menus, 終了, COMポート選択 (must run last).
void AddWindowsMenus(frmMain& main);
// オプション → 言語: automatic, Japanese or English, kept in the settings (after AddWindowsMenus).
void AddLanguageMenu(frmMain& main);
// Tab through Picture1 top to bottom (after every part).
void AddTabOrder(frmMain& main);

}  // namespace ui
