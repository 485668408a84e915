#include "ui/frm_verify.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "ui/frm_dump_view.h"
#include "ui/twips.h"

namespace ui {

namespace {
constexpr double kInitialWidth = 5600;
constexpr double kInitialHeight = 3600;

// In the bottom right corner of the frame's work area, over the shorter EEPROM window rather
// than the program-memory one, and wholly inside the area whatever the main window's size: the
// area's own placement put it partly beyond the right edge.
void PlaceInside(QMdiSubWindow* frame, const QSize& area) {
    const QSize size(twips::toPixelsX(kInitialWidth),
                     std::min(twips::toPixelsY(kInitialHeight), area.height()));
    frame->setGeometry(std::max(0, area.width() - size.width()),
                       std::max(0, area.height() - size.height()), size.width(), size.height());
}
}  // namespace

frmVerify::frmVerify(actions::Core& core, QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Verify Window"));
    rtVerify_ = new VerifyReportView(core, this);
    AddDumpView(this, QStringLiteral("rtVerify"), rtVerify_);
    resize(twips::toPixels(0, 0, kInitialWidth, kInitialHeight).size());
}

void frmVerify::restoreReportWidth() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* frame = sub ? static_cast<QWidget*>(sub) : this;
    // The width includes a top-level window's frame.
    const int frameWidth = frame->frameGeometry().width() - frame->width();
    frame->resize(std::max(1, twips::toPixelsX(kInitialWidth) - frameWidth), frame->height());
}

QWidget* NewVerifyWindow(actions::Core& core, const frmMain* main) {
    QWidget* window = AddDumpWindowToMain(new frmVerify(core), main);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        frame && frame->mdiArea())
        PlaceInside(frame, frame->mdiArea()->viewport()->size());
    return window;
}

}  // namespace ui
