#pragma once

#include <QDialog>

#include "actions/core.h"
#include "ui/window_id.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace ui {

// The message and progress dialog: a label, a progress bar and a row of three buttons, any of
// which closes it; only the middle OK button is ever shown. While a device operation runs,
// 中止 (Cmd_abort) stands at the right end of the row, beside a shorter bar, and asks the
// operation to stop. MessageDialogWidgets places and arranges it; what it says comes from
// app/messages.
class frmMsg final : public QDialog {
    Q_OBJECT
public:
    static constexpr WindowId kWindowId = WindowId::frmMsg;

    frmMsg(actions::Core& core, QWidget* owner);

    QLabel* txtMsg() const { return txtMsg_; }
    QPushButton* Cmd_okm() const { return Cmd_okm_; }
    QProgressBar* ProgBar() const { return ProgBar_; }
    // Shows or hides 中止, the bar giving it room.
    void showAbort(bool shown);

    // Escape and the close box press 中止 while it shows; otherwise they close the dialog as
    // before.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    actions::Core& core_;
    QLabel* txtMsg_ = nullptr;
    QPushButton* Cmd_okm_ = nullptr;
    QPushButton* Cmd_abort_ = nullptr;
    QProgressBar* ProgBar_ = nullptr;
};

}  // namespace ui
