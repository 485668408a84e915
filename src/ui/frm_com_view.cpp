#include "ui/frm_com_view.h"

#include <QComboBox>

#include "ui/frm_com.h"
#include "ui/list_fill.h"
#include "ui/window_registry.h"

namespace ui {

const frmCom* PortDialogWidgets::dialog() const { return windows_.window<frmCom>(); }

QComboBox* PortDialogWidgets::portList() const {
    const frmCom* d = dialog();
    return d ? d->portList() : nullptr;
}

QComboBox* PortDialogWidgets::deviceList() const {
    const frmCom* d = dialog();
    return d ? d->deviceList() : nullptr;
}

void PortDialogWidgets::open() { windows_.load(frmCom::kWindowId); }

bool PortDialogWidgets::isOpen() const { return windows_.isLoaded(frmCom::kWindowId); }

void PortDialogWidgets::showModal() { windows_.showModal(frmCom::kWindowId); }

void PortDialogWidgets::hide() { windows_.hide(frmCom::kWindowId); }

void PortDialogWidgets::close() { windows_.unload(frmCom::kWindowId); }

views::TwipsRect PortDialogWidgets::place() const { return windows_.geometry(frmCom::kWindowId); }

void PortDialogWidgets::setPlace(const views::TwipsRect& place) {
    windows_.setGeometry(frmCom::kWindowId, place);
}

void PortDialogWidgets::setPortChoices(const QStringList& names) {
    if (QComboBox* ports = portList()) RefillList(*ports, names);
}

void PortDialogWidgets::setChosenPort(int number) {
    if (QComboBox* ports = portList()) ports->setCurrentIndex(number);
}

int PortDialogWidgets::chosenPort() const {
    const QComboBox* ports = portList();
    return ports ? ports->currentIndex() : -1;
}

void PortDialogWidgets::setDeviceChoices(const QStringList& entries) {
    if (QComboBox* devices = deviceList()) RefillList(*devices, entries);
}

void PortDialogWidgets::setChosenDevice(const QString& entry) {
    if (QComboBox* devices = deviceList()) devices->setEditText(entry);
}

QString PortDialogWidgets::chosenDevice() const {
    const QComboBox* devices = deviceList();
    return devices ? devices->currentText() : QString();
}

void PortDialogWidgets::setDeviceChoiceEnabled(bool enabled) {
    if (QComboBox* devices = deviceList()) devices->setEnabled(enabled);
}

}  // namespace ui
