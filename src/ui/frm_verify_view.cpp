#include "ui/frm_verify_view.h"

#include <QTextEdit>

#include "ui/frm_verify.h"
#include "ui/qt_screen.h"

namespace {
const QString kVerifyWindow = QStringLiteral("frmVerify");
}  // namespace

void VerifyViewWidgets::showReport(const QString& report) {
    screen_.load(kVerifyWindow);
    auto* window = qobject_cast<frmVerify*>(screen_.window(kVerifyWindow));
    if (!window) return;
    window->rtVerify()->setPlainText(report);
    screen_.show(kVerifyWindow);
    window->restoreReportWidth();
}
