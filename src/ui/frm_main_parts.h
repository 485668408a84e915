#pragma once

class frmMain;

// The parts of the main window each area adds, one call each in frmMain's constructor.
void AddFusePanel(frmMain& main);     // Frame4 lock/fuse panel, memory-size labels in Frame1
void AddCommandBar(frmMain& main);    // the eight command buttons at the top of Picture1
void AddCommandMenus(frmMain& main);  // PCバッファのクリア in Option, top-level mnuReLoad (before AddWindowsMenus)
void AddFileMenu(frmMain& main);      // the File menu's open and save items (before AddWindowsMenus)
void AddModifyFrame(frmMain& main);   // frmModify, the buffer-editing frame in Picture1
void AddWindowsMenus(frmMain& main);  // Window and Help menus, 終了, COMポート選択 (must run last)
void AddTabOrder(frmMain& main);      // Tab through Picture1 top to bottom (after every part)
