#pragma once

#include <QMainWindow>

#include "actions/core.h"

class QMdiArea;
class QMenu;

// The main window: a multiple-document frame with the right-hand panel Picture1 (command bar,
// device selection, lock and fuse panel, buffer editing) and the status bar sbStatusBar.
class frmMain final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(actions::Core& core);

    // The core the window's commands work on.
    actions::Core& core() const { return core_; }
    QMdiArea* mdiArea() const { return mdi_; }
    QWidget* panel() const { return panel_; }
    // The menus of the menu bar, in their order: mnuFile, mnuOption, mnuWindow, mnuHelp; the
    // top-level item mnuReLoad follows them.
    QMenu* menu(const char* name) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanel();
    void buildDeviceFrame();
    void buildStatusBar();
    void buildMenuBar();

    actions::Core& core_;
    QMdiArea* mdi_ = nullptr;
    QWidget* panel_ = nullptr;
};
