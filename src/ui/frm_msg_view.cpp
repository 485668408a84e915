#include "ui/frm_msg_view.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "ui/frm_msg.h"
#include "ui/window_registry.h"

namespace {
const QString kWindow = QStringLiteral("frmMsg");

// Where a value of the bar's range puts the end of its fill, in pixels, and the percentage it
// shows.
std::pair<qint64, qint64> Drawn(const QProgressBar& bar, int value) {
    const qint64 span = std::max<qint64>(1, qint64(bar.maximum()) - bar.minimum());
    const qint64 done = qint64(value) - bar.minimum();
    return {done * bar.width() / span, done * 100 / span};
}

// The label breaks its lines at LF.
QString LabelText(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
}  // namespace

frmMsg& MessageDialogWidgets::dialog() {
    if (!windows_.isLoaded(kWindow)) {
        windows_.load(kWindow);
        // Every opening places it anew from where the main window stands now.
        const views::TwipsRect main = windows_.geometry(QStringLiteral("frmMain"));
        views::TwipsRect place = windows_.geometry(kWindow);
        place.left = main.left + 500;
        place.top = main.top + static_cast<float>(main.height) / 4.0f;
        windows_.setGeometry(kWindow, place);
        windows_.show(kWindow);
    }
    return *qobject_cast<frmMsg*>(windows_.window(kWindow));
}

void MessageDialogWidgets::show(views::MessageLayout layout, const QString& text) {
    frmMsg& d = dialog();
    const bool result = layout == views::MessageLayout::Result;
    d.Cmd_okm()->setVisible(result);
    d.showAbort(!result);
    if (result) d.ProgBar()->hide();
    d.txtMsg()->setText(LabelText(text));
    windows_.show(kWindow);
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
    if (auto* d = qobject_cast<frmMsg*>(windows_.window(kWindow))) d->showAbort(false);
}

void MessageDialogWidgets::focusOk() { dialog().Cmd_okm()->setFocus(Qt::OtherFocusReason); }

void MessageDialogWidgets::setProgress(int minimum, int value, int maximum) {
    QProgressBar* bar = dialog().ProgBar();
    // A long operation moves the bar a word at a time, and each new value costs the bar a style
    // query and often a repaint: a value that looks the same as the one shown is left out.
    const bool sameRange = bar->minimum() == minimum && bar->maximum() == maximum;
    if (sameRange && value != maximum && Drawn(*bar, value) == Drawn(*bar, bar->value())) return;
    // The range goes first: the bar refuses a value outside its current range.
    bar->setRange(minimum, maximum);
    bar->setValue(value);
}

void MessageDialogWidgets::setProgressVisible(bool visible) {
    dialog().ProgBar()->setVisible(visible);
}

void MessageDialogWidgets::close() { windows_.unload(kWindow); }
