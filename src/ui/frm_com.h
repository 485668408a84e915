#pragma once

#include <QDialog>

#include "actions/core.h"

// The COM port selection dialog. Its logic lives in ui/com_port.
class frmCom final : public QDialog {
    Q_OBJECT
public:
    frmCom(actions::Core& core, QWidget* owner);

public slots:
    // Escape and the close box cancel, as the CANCEL button does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    actions::Core& core_;
};
