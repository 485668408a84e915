#pragma once

#include <QString>
#include <QStringList>

namespace views {

// The lists of the lock/fuse panel: one per fuse field, and the lock list.
enum class PanelList {
    Fstrt,
    Rcen,
    Rstdisbl,
    Boden,
    Bodlevel,
    Cksel,
    Eesave,
    Pllck,
    Ckopt,
    Sut,
    Lock
};
// The panel's two commands.
enum class PanelCommand { ReadLockFuse, WriteLockFuse };

// The main window's device panel: the device list, the memory sizes, the lock and fuse lists, the
// two lock/fuse commands, the calibration text and the buffer-editing frame. Filling a list
// selects no item. Selecting by program runs no handler: the core runs it itself where a selection
// must behave like a user pick.
class DevicePanel {
public:
    virtual ~DevicePanel() = default;

    // The device list's entries, in catalogue order, and the one it shows (-1: none).
    virtual void setDeviceList(const QStringList& names) = 0;
    virtual void showSelectedDevice(int index) = 0;
    virtual void showMemorySizes(const QString& program, const QString& eeprom) = 0;

    virtual void setListItems(PanelList list, const QStringList& items) = 0;
    virtual void selectListItem(PanelList list, int index) = 0;
    virtual void setListEnabled(PanelList list, bool enabled) = 0;
    virtual void setListVisible(PanelList list, bool visible) = 0;

    virtual void setCommandEnabled(PanelCommand command, bool enabled) = 0;
    // Marks the fuse and lock lists as showing the values of the file `fileName` (not yet
    // written); the mark goes once the lists are filled or chosen from again.
    virtual void showFileValues(const QString& fileName) = 0;
    virtual void showCalibration(const QString& text) = 0;
    // The frame of the fuse lists; hidden while they are refilled.
    virtual void setFuseFieldsVisible(bool visible) = 0;
    virtual void setBufferEditingVisible(bool visible) = 0;
};

}  // namespace views
