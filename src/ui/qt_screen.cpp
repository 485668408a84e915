#include "ui/qt_screen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTextEdit>

#include "ui/twips.h"

namespace {
// "frmMain.Combo_device" -> ("frmMain", "Combo_device")
std::pair<QString, QString> splitName(const QString& control) {
    const qsizetype dot = control.indexOf(u'.');
    if (dot < 0) return {control, QString()};
    return {control.left(dot), control.mid(dot + 1)};
}

// A place that lies on no screen at all (a monitor removed since the last run) moves to the
// top left of the primary screen, keeping its size.
QRect OnSomeScreen(QRect place) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(place)) return place;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        place.moveTopLeft(primary->availableGeometry().topLeft());
    return place;
}

constexpr const char* kTextProperty = "mirethText";
// The place given to a top-level window while hidden, given again once it is shown.
constexpr const char* kPendingPlaceProperty = "mirethPendingPlace";

// Left and top place the outer frame; width and height include it. A hidden window does not
// know its frame yet, so its place is given again when it is shown: otherwise the stored size
// would grow by the frame at every run.
void PlaceWindow(QWidget* frame, const QRect& px) {
    const QSize extra = frame->frameGeometry().size() - frame->geometry().size();
    frame->move(px.topLeft());
    frame->resize((px.size() - extra).expandedTo(QSize(1, 1)));
    frame->setProperty(kPendingPlaceProperty, frame->isVisible() ? QVariant() : QVariant(px));
}
}  // namespace

void QtScreen::registerWindow(const QString& name, Factory factory) {
    factories_[name] = std::move(factory);
}

QWidget* QtScreen::window(const QString& name) const {
    const auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second.data();
}

bool QtScreen::isLoaded(const QString& name) const { return window(name) != nullptr; }

void QtScreen::load(const QString& name) {
    if (isLoaded(name)) return;
    const auto it = factories_.find(name);
    if (it == factories_.end()) return;
    QWidget* w = it->second(*this);
    w->setObjectName(name);
    windows_[name] = w;
}

void QtScreen::show(const QString& name) {
    load(name);
    QWidget* frame = frameOf(name);
    if (!frame) return;
    frame->show();
    if (QWidget* w = window(name); w && w != frame) w->show();
    if (const QVariant pending = frame->property(kPendingPlaceProperty); pending.isValid())
        PlaceWindow(frame, pending.toRect());
}

void QtScreen::showModal(const QString& name) {
    load(name);
    QWidget* w = window(name);
    if (!w) return;
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
        dialog->exec();
        return;
    }
    QPointer<QWidget> guard(w);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop loop;
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    while (guard && guard->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void QtScreen::hide(const QString& name) {
    if (QWidget* frame = frameOf(name)) frame->hide();
}

void QtScreen::unload(const QString& name) {
    QWidget* frame = frameOf(name);
    windows_.erase(name);
    if (!frame) return;
    // Deleted later: the request may come from a signal of the window's own button.
    frame->hide();
    frame->deleteLater();
}

bool QtScreen::isVisible(const QString& name) const {
    const QWidget* frame = frameOf(name);
    return frame && frame->isVisible();
}

TwipsRect QtScreen::geometry(const QString& name) const {
    const QWidget* frame = frameOf(name);
    if (!frame) return {};
    if (frame->isWindow()) return twips::fromPixels(frame->frameGeometry());
    return twips::fromPixels(frame->geometry());
}

void QtScreen::setGeometry(const QString& name, const TwipsRect& rect) {
    QWidget* frame = frameOf(name);
    if (!frame) return;
    const QRect px = twips::toPixels(rect);
    if (frame->isWindow()) {
        PlaceWindow(frame, OnSomeScreen(px));
    } else {
        frame->setGeometry(px);
    }
}

WindowState QtScreen::windowState(const QString& name) const {
    const QWidget* frame = frameOf(name);
    if (!frame) return WindowState::Normal;
    if (frame->isMinimized()) return WindowState::Minimized;
    if (frame->isMaximized()) return WindowState::Maximized;
    return WindowState::Normal;
}

void QtScreen::setWindowState(const QString& name, WindowState state) {
    QWidget* frame = frameOf(name);
    if (!frame) return;
    switch (state) {
        case WindowState::Normal:
            frame->showNormal();
            break;
        case WindowState::Minimized:
            frame->showMinimized();
            break;
        case WindowState::Maximized:
            frame->showMaximized();
            break;
    }
}

void QtScreen::activate(const QString& name) {
    QWidget* frame = frameOf(name);
    if (!frame) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    frame->raise();
    frame->activateWindow();
}

void QtScreen::setText(const QString& control, const QString& text) {
    if (QAction* a = action(control)) {
        a->setText(text);
        return;
    }
    QWidget* w = widget(control);
    if (!w) return;
    if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        if (splitName(control).second.isEmpty()) {
            w->setWindowTitle(text);
            return;
        }
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // The label keeps the text as given; it shows CR LF as a line break.
        label->setProperty(kTextProperty, text);
        const QString shown = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        label->setText(shown);
        // A label's own name (what it stands for) is all a screen reader says of it: what it
        // shows goes into its description.
        if (!label->accessibleName().isEmpty()) label->setAccessibleDescription(shown);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(text);
    else if (auto* line = qobject_cast<QLineEdit*>(w))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        rich->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    }
}

QString QtScreen::text(const QString& control) const {
    if (QAction* a = action(control)) return a->text();
    QWidget* w = widget(control);
    if (!w) return {};
    if (splitName(control).second.isEmpty()) return w->windowTitle();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QVariant given = label->property(kTextProperty);
        return given.isValid() ? given.toString() : label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(w)) return rich->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    return {};
}

void QtScreen::setControlVisible(const QString& control, bool visible) {
    if (QAction* a = action(control))
        a->setVisible(visible);
    else if (QWidget* w = widget(control))
        w->setVisible(visible);
}

bool QtScreen::isControlVisible(const QString& control) const {
    if (QAction* a = action(control)) return a->isVisible();
    const QWidget* w = widget(control);
    return w && !w->isHidden();
}

void QtScreen::setEnabled(const QString& control, bool enabled) {
    if (QAction* a = action(control))
        a->setEnabled(enabled);
    else if (QWidget* w = widget(control))
        w->setEnabled(enabled);
}

bool QtScreen::isEnabled(const QString& control) const {
    if (QAction* a = action(control)) return a->isEnabled();
    const QWidget* w = widget(control);
    return w && w->isEnabled();
}

void QtScreen::setChecked(const QString& control, bool checked) {
    if (QAction* a = action(control))
        a->setChecked(checked);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget(control)))
        button->setChecked(checked);
}

bool QtScreen::isChecked(const QString& control) const {
    if (QAction* a = action(control)) return a->isChecked();
    const auto* button = qobject_cast<QAbstractButton*>(widget(control));
    return button && button->isChecked();
}

void QtScreen::setFocus(const QString& control) {
    if (QWidget* w = widget(control)) w->setFocus(Qt::OtherFocusReason);
}

QString QtScreen::focusedControl() const {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) return {};
    const QWidget* top = focus->window();
    for (const auto& [name, w] : windows_)
        if (w && (w == top || w->isAncestorOf(focus))) return name + u'.' + focus->objectName();
    return focus->objectName();
}

void QtScreen::setItems(const QString& list, const QStringList& items) {
    auto* combo = qobject_cast<QComboBox*>(widget(list));
    if (!combo) return;
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
}

QStringList QtScreen::items(const QString& list) const {
    auto* combo = qobject_cast<QComboBox*>(widget(list));
    QStringList result;
    if (combo)
        for (int i = 0; i < combo->count(); ++i) result << combo->itemText(i);
    return result;
}

void QtScreen::setCurrentIndex(const QString& list, int index) {
    if (auto* combo = qobject_cast<QComboBox*>(widget(list))) combo->setCurrentIndex(index);
}

int QtScreen::currentIndex(const QString& list) const {
    auto* combo = qobject_cast<QComboBox*>(widget(list));
    return combo ? combo->currentIndex() : -1;
}

void QtScreen::setRange(const QString& bar, int minimum, int maximum) {
    if (auto* p = qobject_cast<QProgressBar*>(widget(bar))) p->setRange(minimum, maximum);
}

void QtScreen::setValue(const QString& bar, int value) {
    if (auto* p = qobject_cast<QProgressBar*>(widget(bar))) p->setValue(value);
}

int QtScreen::value(const QString& bar) const {
    auto* p = qobject_cast<QProgressBar*>(widget(bar));
    return p ? p->value() : 0;
}

int QtScreen::maximum(const QString& bar) const {
    auto* p = qobject_cast<QProgressBar*>(widget(bar));
    return p ? p->maximum() : 0;
}

void QtScreen::setColor(const QString& control, Rgb color) {
    QWidget* w = widget(control);
    if (!w) return;
    const QColor c(color.r, color.g, color.b);
    w->setProperty(kScreenColorProperty, c);
    if (qobject_cast<QLabel*>(w)) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::WindowText, c);
        w->setPalette(palette);
    }
    w->update();
}

Rgb QtScreen::color(const QString& control) const {
    const QWidget* w = widget(control);
    if (!w) return {};
    const QColor c = w->property(kScreenColorProperty).value<QColor>();
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

QWidget* QtScreen::widget(const QString& control) const {
    const auto [windowName, controlName] = splitName(control);
    QWidget* w = window(windowName);
    if (!w || controlName.isEmpty()) return w;
    return w->findChild<QWidget*>(controlName);
}

QAction* QtScreen::action(const QString& control) const {
    const auto [windowName, controlName] = splitName(control);
    QWidget* w = window(windowName);
    if (!w || controlName.isEmpty()) return nullptr;
    return w->findChild<QAction*>(controlName);
}

QWidget* QtScreen::frameOf(const QString& name) const {
    QWidget* w = window(name);
    if (!w) return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
    return w;
}
