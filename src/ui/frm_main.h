#pragma once

#include <QList>
#include <QMainWindow>
#include <array>

#include "actions/core.h"
#include "ui/window_id.h"
#include "views/device_panel.h"
#include "views/status_bar.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QPushButton;
class QRadioButton;

namespace ui {

// The menus of the menu bar, in their order: mnuFile, mnuOption, mnuWindow, mnuHelp.
enum class MainMenu { File, Option, Window, Help };

// The command buttons at the top of Picture1, as AddCommandBar made them.
struct CommandBarControls {
    QList<QPushButton*> buttons;    // in tab order, Cmd_btn_open first
    QPushButton* reload = nullptr;  // Cmd_btn_reload
};

// The controls of Frame4 (the lock/fuse panel) and the memory-size labels of Frame1, as
// AddFusePanel made them.
struct FusePanelControls {
    QLabel* programSize = nullptr;   // Label3
    QLabel* eepromSize = nullptr;    // Label4
    QGroupBox* fuseFrame = nullptr;  // Frame2
    QGroupBox* lockFrame = nullptr;  // Frame3
    // By views::PanelList: the fuse lists Combo_FSTRT ... Combo_SUT, then Combo_LockBit.
    std::array<QComboBox*, static_cast<int>(views::PanelList::Lock) + 1> lists{};
    QLabel* calibration = nullptr;     // Lbl_READCALIB
    QPushButton* fuseRead = nullptr;   // cmdFuseRead
    QPushButton* fuseWrite = nullptr;  // cmdFuseWrite
};

// The controls of frmModify, as AddModifyFrame made them.
struct ModifyFrameControls {
    QGroupBox* frame = nullptr;
    QLineEdit* address = nullptr;     // txtAddress
    QLineEdit* data = nullptr;        // txtData
    QRadioButton* program = nullptr;  // OptionProgram
    QRadioButton* eeprom = nullptr;   // OptionEeprom
    QPushButton* read = nullptr;      // CmdRead
    QPushButton* write = nullptr;     // CmdWrite
};

// The main window: a multiple-document frame with the right-hand panel Picture1 (command bar,
// device selection, lock and fuse panel, buffer editing) and the status bar sbStatusBar.
class frmMain final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr WindowId kWindowId = WindowId::frmMain;

    explicit frmMain(actions::Core& core);

    // The core the window's commands work on.
    actions::Core& core() const { return core_; }
    QMdiArea* mdiArea() const { return mdi_; }
    QWidget* panel() const { return panel_; }
    QMenu* menu(MainMenu menu) const { return menus_[static_cast<int>(menu)]; }
    // mnuReLoad, the top-level item after the menus.
    QAction* reloadItem() const { return reloadItem_; }
    const CommandBarControls& commandBar() const { return commandBar_; }

    // Combo_device in Frame1.
    QComboBox* deviceList() const { return deviceList_; }
    const FusePanelControls& fusePanel() const { return fusePanel_; }
    QComboBox* panelList(views::PanelList list) const {
        return fusePanel_.lists[static_cast<int>(list)];
    }
    const ModifyFrameControls& modifyFrame() const { return modifyFrame_; }
    static constexpr std::size_t kStatusPanelCount = 5;
    // sbStatusBarPanel1..5; nullptr for a number the bar has no panel of.
    QLabel* statusPanel(views::Panel panel) const;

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
    std::array<QMenu*, static_cast<int>(MainMenu::Help) + 1> menus_{};
    QAction* reloadItem_ = nullptr;
    CommandBarControls commandBar_;
    QComboBox* deviceList_ = nullptr;
    std::array<QLabel*, kStatusPanelCount> statusPanels_{};
    FusePanelControls fusePanel_;
    ModifyFrameControls modifyFrame_;
};

}  // namespace ui
