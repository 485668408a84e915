#pragma once

#include <QDialog>

#include "actions/core.h"
#include "ui/window_id.h"

class QComboBox;

namespace ui {

// The COM port selection dialog. Its logic lives in ui/com_port.
class frmCom final : public QDialog {
    Q_OBJECT
public:
    static constexpr WindowId kWindowId = WindowId::frmCom;

    frmCom(actions::Core& core, QWidget* owner);

    // Combo_com: the COM numbers.
    QComboBox* portList() const { return portList_; }
    // Combo_path: the device of the chosen number; nullptr where numbers name no device path.
    QComboBox* deviceList() const { return deviceList_; }

public slots:
    // Escape and the close box cancel, as the CANCEL button does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    actions::Core& core_;
    QComboBox* portList_ = nullptr;
    QComboBox* deviceList_ = nullptr;
};

}  // namespace ui
