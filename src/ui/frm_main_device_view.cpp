#include "ui/frm_main_device_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/fuse_file_mark.h"
#include "ui/list_fill.h"
#include "ui/window_registry.h"

namespace {

using views::PanelCommand;
using views::PanelList;

const char* ListName(PanelList list) {
    switch (list) {
        case PanelList::Fstrt:
            return "Combo_FSTRT";
        case PanelList::Rcen:
            return "Combo_RCEN";
        case PanelList::Rstdisbl:
            return "Combo_RSTDISABL";
        case PanelList::Boden:
            return "Combo_BODEN";
        case PanelList::Bodlevel:
            return "Combo_BODLEVEL";
        case PanelList::Cksel:
            return "Combo_CKSEL";
        case PanelList::Eesave:
            return "Combo_EESAVE";
        case PanelList::Pllck:
            return "Combo_PLLCK";
        case PanelList::Ckopt:
            return "Combo_CKOPT";
        case PanelList::Sut:
            return "Combo_SUT";
        case PanelList::Lock:
            break;
    }
    return "Combo_LockBit";
}

const char* CommandName(PanelCommand command) {
    return command == PanelCommand::ReadLockFuse ? "cmdFuseRead" : "cmdFuseWrite";
}

// A refilled list shows no item until one is selected.
void Fill(QComboBox* list, const QStringList& items) {
    if (!list) return;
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

void SetText(QLabel* label, const QString& text) {
    if (label) label->setText(text);
}

void SetVisible(QWidget* widget, bool visible) {
    if (widget) widget->setVisible(visible);
}

void SetEnabled(QWidget* widget, bool enabled) {
    if (widget) widget->setEnabled(enabled);
}

}  // namespace

template <typename T>
T* DevicePanelWidgets::control(const char* name) const {
    return windows_.child<T>(kMainWindow, name);
}

void DevicePanelWidgets::setDeviceList(const QStringList& names) {
    Fill(control<QComboBox>("Combo_device"), Translated("devices", names));
}

void DevicePanelWidgets::showSelectedDevice(int index) {
    if (auto* list = control<QComboBox>("Combo_device")) list->setCurrentIndex(index);
}

void DevicePanelWidgets::showMemorySizes(const QString& program, const QString& eeprom) {
    SetText(control<QLabel>("Label3"), program);
    SetText(control<QLabel>("Label4"), eeprom);
}

void DevicePanelWidgets::setListItems(PanelList list, const QStringList& items) {
    MarkFileValues(control("Frame4"), {});
    Fill(control<QComboBox>(ListName(list)), Translated("devices", items));
}

void DevicePanelWidgets::selectListItem(PanelList list, int index) {
    MarkFileValues(control("Frame4"), {});
    if (auto* combo = control<QComboBox>(ListName(list))) combo->setCurrentIndex(index);
}

void DevicePanelWidgets::setListEnabled(PanelList list, bool enabled) {
    SetEnabled(control(ListName(list)), enabled);
}

void DevicePanelWidgets::setListVisible(PanelList list, bool visible) {
    SetVisible(control(ListName(list)), visible);
}

void DevicePanelWidgets::setCommandEnabled(PanelCommand command, bool enabled) {
    SetEnabled(control<QPushButton>(CommandName(command)), enabled);
}

void DevicePanelWidgets::showFileValues(const QString& fileName) {
    MarkFileValues(control("Frame4"), fileName);
}

void DevicePanelWidgets::showCalibration(const QString& text) {
    auto* label = control<QLabel>("Lbl_READCALIB");
    SetText(label, text);
    // The label's own name is all a screen reader says of it: the values go into its description.
    if (label) label->setAccessibleDescription(text);
}

void DevicePanelWidgets::setFuseFieldsVisible(bool visible) {
    SetVisible(control("Frame2"), visible);
}

void DevicePanelWidgets::setBufferEditingVisible(bool visible) {
    SetVisible(control("frmModify"), visible);
}
