#include "ui/frm_msg_view.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cstdlib>

#include "common/clock.h"
#include "common/text_file.h"
#include "ui/frm_msg.h"
#include "ui/window_registry.h"

namespace ui {

namespace {
constexpr qint64 kLargeStepParts = 8;  // a step of an eighth of the range or more is large

// Whether the bar, in the range it has, should take `value` now: a large step at once, a smaller
// one once the bar has stood still for the move interval, and only if the bar would repaint for
// it, which it does once its fill has moved by more than a chunk's width (its text, which would
// change sooner, is hidden). A value it does not draw still costs it a style query and a change
// notification.
bool WorthShowing(const QProgressBar& bar, int value, bool barMovedLately) {
    const qint64 span = std::max<qint64>(1, qint64(bar.maximum()) - bar.minimum());
    const qint64 step = std::abs(qint64(value) - bar.value());
    if (step * kLargeStepParts >= span) return true;
    if (barMovedLately) return false;
    const int chunk = bar.style()->pixelMetric(QStyle::PM_ProgressBarChunkWidth, nullptr, &bar);
    return step * bar.width() > chunk * span;
}

// The label breaks its lines at LF.
QString LabelText(const QString& text) {
    return QString(text).replace(common::kCrLf, QStringLiteral("\n"));
}
}  // namespace

frmMsg& MessageDialogWidgets::dialog() {
    // Looked up once: the progress bar asks for the dialog at every word of a long operation.
    if (auto* open = windows_.window<frmMsg>()) return *open;
    windows_.load(frmMsg::kWindowId);
    // Every opening places it anew from where the main window stands now.
    const views::TwipsRect main = windows_.geometry(WindowId::frmMain);
    views::TwipsRect place = windows_.geometry(frmMsg::kWindowId);
    place.left = main.left + 500;
    place.top = main.top + static_cast<float>(main.height) / 4.0f;
    windows_.setGeometry(frmMsg::kWindowId, place);
    windows_.show(frmMsg::kWindowId);
    return *windows_.window<frmMsg>();
}

bool MessageDialogWidgets::barMovedLately() const {
    return barMovedAt_ && clock_.now() - *barMovedAt_ <= kBarMoveIntervalSeconds;
}

void MessageDialogWidgets::show(views::MessageLayout layout, const QString& text) {
    frmMsg& d = dialog();
    const bool result = layout == views::MessageLayout::Result;
    d.Cmd_okm()->setVisible(result);
    d.showAbort(!result);
    if (result) d.ProgBar()->hide();
    d.txtMsg()->setText(LabelText(text));
    windows_.show(frmMsg::kWindowId);
    if (result) d.Cmd_okm()->setFocus(Qt::OtherFocusReason);
}

void MessageDialogWidgets::setText(const QString& text) {
    dialog().txtMsg()->setText(LabelText(text));
}

void MessageDialogWidgets::showOk() {
    frmMsg& d = dialog();
    d.showAbort(false);
    d.Cmd_okm()->show();
}

void MessageDialogWidgets::withdrawCancel() {
    if (auto* d = windows_.window<frmMsg>()) d->showAbort(false);
}

void MessageDialogWidgets::focusOk() { dialog().Cmd_okm()->setFocus(Qt::OtherFocusReason); }

void MessageDialogWidgets::setProgress(int minimum, int value, int maximum) {
    QProgressBar* bar = dialog().ProgBar();
    // A new range, the first value in a bar that holds none and the last value always go in.
    const bool sameRange = bar->minimum() == minimum && bar->maximum() == maximum;
    const bool holdsValue = bar->value() >= bar->minimum();
    if (sameRange && holdsValue && value != maximum && !WorthShowing(*bar, value, barMovedLately()))
        return;
    // The range goes first: the bar refuses a value outside its current range.
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    barMovedAt_ = clock_.now();
}

void MessageDialogWidgets::setProgressVisible(bool visible) {
    dialog().ProgBar()->setVisible(visible);
}

void MessageDialogWidgets::close() { windows_.unload(frmMsg::kWindowId); }

}  // namespace ui
