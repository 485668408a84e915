#pragma once

#include <QDialog>
#include <QIcon>

#include "actions/core.h"

// The program's own icon: the About box's picIcon and every window's icon.
QIcon ProgramIcon();

// The About box. Its logic lives in ui/help.
class frmAbout final : public QDialog {
    Q_OBJECT
public:
    frmAbout(actions::Core& core, QWidget* owner);

public slots:
    // Escape and the close box close the box as 閉じる does.
    void reject() override;

private:
    actions::Core& core_;
};
