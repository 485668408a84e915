#include "ui/frm_com_view.h"

#include <QComboBox>

#include "ui/list_fill.h"
#include "ui/window_registry.h"

namespace {
const QString kComWindow = QStringLiteral("frmCom");
constexpr const char* kPortList = "Combo_com";
// Only where port numbers stand for device paths.
constexpr const char* kDeviceList = "Combo_path";
}  // namespace

QComboBox* PortDialogWidgets::list(const char* name) const {
    return windows_.child<QComboBox>(kComWindow, name);
}

void PortDialogWidgets::open() { windows_.load(kComWindow); }

bool PortDialogWidgets::isOpen() const { return windows_.isLoaded(kComWindow); }

void PortDialogWidgets::showModal() { windows_.showModal(kComWindow); }

void PortDialogWidgets::hide() { windows_.hide(kComWindow); }

void PortDialogWidgets::close() { windows_.unload(kComWindow); }

views::TwipsRect PortDialogWidgets::place() const { return windows_.geometry(kComWindow); }

void PortDialogWidgets::setPlace(const views::TwipsRect& place) {
    windows_.setGeometry(kComWindow, place);
}

void PortDialogWidgets::setPortChoices(const QStringList& names) {
    if (QComboBox* ports = list(kPortList)) RefillList(*ports, names);
}

void PortDialogWidgets::setChosenPort(int number) {
    if (QComboBox* ports = list(kPortList)) ports->setCurrentIndex(number);
}

int PortDialogWidgets::chosenPort() const {
    const QComboBox* ports = list(kPortList);
    return ports ? ports->currentIndex() : -1;
}

void PortDialogWidgets::setDeviceChoices(const QStringList& entries) {
    if (QComboBox* devices = list(kDeviceList)) RefillList(*devices, entries);
}

void PortDialogWidgets::setChosenDevice(const QString& entry) {
    if (QComboBox* devices = list(kDeviceList)) devices->setEditText(entry);
}

QString PortDialogWidgets::chosenDevice() const {
    const QComboBox* devices = list(kDeviceList);
    return devices ? devices->currentText() : QString();
}

void PortDialogWidgets::setDeviceChoiceEnabled(bool enabled) {
    if (QComboBox* devices = list(kDeviceList)) devices->setEnabled(enabled);
}
