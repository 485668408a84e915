#include "ui/frm_main_device_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/frm_main.h"
#include "ui/fuse_file_mark.h"
#include "ui/list_fill.h"
#include "ui/window_registry.h"

namespace ui {

namespace {

using views::PanelCommand;
using views::PanelList;

// A refilled list shows no item until one is selected.
void Fill(QComboBox* list, const QStringList& items) {
    RefillList(*list, items);
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(-1);
}

// Device names and list items are data (the command line matches them): only what the window
// shows is translated.
QStringList Translated(const char* context, const QStringList& items) {
    QStringList shown;
    for (const QString& item : items)
        shown << QCoreApplication::translate(context, item.toUtf8().constData());
    return shown;
}

}  // namespace

const frmMain* DevicePanelWidgets::main() const { return windows_.window<frmMain>(); }

void DevicePanelWidgets::setDeviceList(const QStringList& names) {
    if (const frmMain* m = main()) Fill(m->deviceList(), Translated("devices", names));
}

void DevicePanelWidgets::showSelectedDevice(int index) {
    if (const frmMain* m = main()) m->deviceList()->setCurrentIndex(index);
}

void DevicePanelWidgets::showMemorySizes(const QString& program, const QString& eeprom) {
    const frmMain* m = main();
    if (!m) return;
    m->fusePanel().programSize->setText(program);
    m->fusePanel().eepromSize->setText(eeprom);
}

void DevicePanelWidgets::setListItems(PanelList list, const QStringList& items) {
    const frmMain* m = main();
    if (!m) return;
    MarkFileValues(m->fusePanel(), {});
    Fill(m->panelList(list), Translated("devices", items));
}

void DevicePanelWidgets::selectListItem(PanelList list, int index) {
    const frmMain* m = main();
    if (!m) return;
    MarkFileValues(m->fusePanel(), {});
    m->panelList(list)->setCurrentIndex(index);
}

void DevicePanelWidgets::setListEnabled(PanelList list, bool enabled) {
    if (const frmMain* m = main()) m->panelList(list)->setEnabled(enabled);
}

void DevicePanelWidgets::setListVisible(PanelList list, bool visible) {
    if (const frmMain* m = main()) m->panelList(list)->setVisible(visible);
}

void DevicePanelWidgets::setCommandEnabled(PanelCommand command, bool enabled) {
    const frmMain* m = main();
    if (!m) return;
    const FusePanelControls& panel = m->fusePanel();
    (command == PanelCommand::ReadLockFuse ? panel.fuseRead : panel.fuseWrite)->setEnabled(enabled);
}

void DevicePanelWidgets::showFileValues(const QString& fileName) {
    if (const frmMain* m = main()) MarkFileValues(m->fusePanel(), fileName);
}

void DevicePanelWidgets::showCalibration(const QString& text) {
    const frmMain* m = main();
    if (!m) return;
    QLabel* label = m->fusePanel().calibration;
    label->setText(text);
    // The label's own name is all a screen reader says of it: the values go into its description.
    label->setAccessibleDescription(text);
}

void DevicePanelWidgets::setFuseFieldsVisible(bool visible) {
    if (const frmMain* m = main()) m->fusePanel().fuseFrame->setVisible(visible);
}

void DevicePanelWidgets::setBufferEditingVisible(bool visible) {
    if (const frmMain* m = main()) m->modifyFrame().frame->setVisible(visible);
}

}  // namespace ui
