#include "ui/frm_verify_view.h"

#include "ui/frm_verify.h"
#include "ui/window_registry.h"

namespace ui {

void VerifyViewWidgets::showReport(const QString& report) {
    windows_.load(frmVerify::kWindowId);
    auto* window = windows_.window<frmVerify>();
    if (!window) return;
    window->rtVerify()->setPlainText(report);
    windows_.show(frmVerify::kWindowId);
    window->restoreReportWidth();
}

void VerifyViewWidgets::showRows(const std::vector<views::VerifyRow>& rows,
                                 const QString& summary) {
    if (auto* window = windows_.window<frmVerify>()) window->rtVerify()->setRows(rows, summary);
}

}  // namespace ui
