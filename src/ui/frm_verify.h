#pragma once

#include <QWidget>

#include "actions/core.h"
#include "ui/verify_report_view.h"
#include "ui/window_id.h"

namespace ui {

class frmMain;

// The verify window: the report "avrvfy.txt" in a fixed-pitch view that fills the window, its
// differences rows to pick.
class frmVerify final : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId kWindowId = WindowId::frmVerify;

    explicit frmVerify(actions::Core& core, QWidget* parent = nullptr);

    VerifyReportView* rtVerify() const { return rtVerify_; }
    // Back to the width it opened with, the report's width, keeping its place and height.
    void restoreReportWidth();

private:
    VerifyReportView* rtVerify_ = nullptr;
};

// A new verify window, a child window of the main window's frame when there is one.
QWidget* NewVerifyWindow(actions::Core& core, const frmMain* main);

}  // namespace ui
