#pragma once

#include <QDialog>

#include "actions/core.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The message and progress dialog: a label, a progress bar and a row of three buttons, any of
// which closes it; only the middle OK button is ever shown. MessageDialogWidgets places and
// arranges it; what it says comes from app/messages.
class frmMsg final : public QDialog {
    Q_OBJECT
public:
    frmMsg(ui::Core& core, QWidget* owner);

    QLabel* txtMsg() const { return txtMsg_; }
    QPushButton* Cmd_okm() const { return Cmd_okm_; }
    QProgressBar* ProgBar() const { return ProgBar_; }

private:
    ui::Core& core_;
    QLabel* txtMsg_ = nullptr;
    QPushButton* Cmd_okm_ = nullptr;
    QProgressBar* ProgBar_ = nullptr;
};
