/*
 * Puts a verify result on screen, first the report text and then the rows to pick from it.
 */
#include "ui/frm_verify_view.h"

#include "ui/frm_verify.h"
#include "ui/window_registry.h"

namespace {
const QString kVerifyWindow = QStringLiteral("frmVerify");
}  // namespace

void VerifyViewWidgets::showReport(const QString& report) {
    windows_.load(kVerifyWindow);
    auto* window = qobject_cast<frmVerify*>(windows_.window(kVerifyWindow));
    if (!window) return;
    window->rtVerify()->setPlainText(report);
    windows_.show(kVerifyWindow);
    // Runs on each report, so a window the user has resized returns to the report's width.
    window->restoreReportWidth();
}

void VerifyViewWidgets::showRows(const std::vector<views::VerifyRow>& rows,
                                 const QString& summary) {
    // Nothing is loaded here: without an open window the rows are dropped, so showReport has to
    // come first.
    if (auto* window = qobject_cast<frmVerify*>(windows_.window(kVerifyWindow)))
        window->rtVerify()->setRows(rows, summary);
}
