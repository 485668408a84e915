#pragma once

#include "views/device_panel.h"

namespace ui {

class WindowRegistry;
class frmMain;

// DevicePanel over the main window's device selection, lock/fuse panel and buffer-editing frame.
// Does nothing, and reads no selection, while the main window is not loaded.
class DevicePanelWidgets final : public views::DevicePanel {
public:
    explicit DevicePanelWidgets(WindowRegistry& windows) : windows_(windows) {}

    void setDeviceList(const QStringList& names) override;
    void showSelectedDevice(int index) override;
    void showMemorySizes(const QString& program, const QString& eeprom) override;

    void setListItems(views::PanelList list, const QStringList& items) override;
    void selectListItem(views::PanelList list, int index) override;
    void setListEnabled(views::PanelList list, bool enabled) override;
    void setListVisible(views::PanelList list, bool visible) override;

    void setCommandEnabled(views::PanelCommand command, bool enabled) override;
    void showFileValues(const QString& fileName) override;
    void showCalibration(const QString& text) override;
    void setFuseFieldsVisible(bool visible) override;
    void setBufferEditingVisible(bool visible) override;

private:
    // The main window, or nullptr while it is not loaded.
    const frmMain* main() const;

    WindowRegistry& windows_;
};

}  // namespace ui
