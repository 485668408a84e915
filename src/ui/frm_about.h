#pragma once

#include <QDialog>
#include <QIcon>
#include <array>

#include "actions/core.h"
#include "ui/window_id.h"
#include "views/about_box.h"

class QLabel;

namespace ui {

// The program's own icon: the About box's picIcon and every window's icon.
QIcon ProgramIcon();

// The About box. Its logic lives in ui/help.
class frmAbout final : public QDialog {
    Q_OBJECT
public:
    static constexpr WindowId kWindowId = WindowId::frmAbout;

    frmAbout(actions::Core& core, QWidget* owner);

    // lblTitle, lblVersion, lblDescription or lblDisclaimer.
    QLabel* label(views::AboutLabel label) const { return labels_[static_cast<int>(label)]; }

public slots:
    // Escape and the close box close the box as 閉じる does.
    void reject() override;

private:
    actions::Core& core_;
    // By views::AboutLabel.
    std::array<QLabel*, static_cast<int>(views::AboutLabel::Disclaimer) + 1> labels_{};
};

}  // namespace ui
