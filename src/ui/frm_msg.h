#pragma once

#include <QDialog>

// The message and progress dialog: a label, a progress bar and a row of three buttons, any of
// which closes it. Its logic lives in app/messages.
class frmMsg final : public QDialog {
    Q_OBJECT
public:
    explicit frmMsg(QWidget* owner);
};
