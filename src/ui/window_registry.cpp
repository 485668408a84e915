#include "ui/window_registry.h"

#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "ui/twips.h"

namespace ui {

namespace {
// A place that lies on no screen at all (a monitor removed since the last run) moves to the
// top left of the primary screen, keeping its size.
QRect OnSomeScreen(QRect place) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(place)) return place;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        place.moveTopLeft(primary->availableGeometry().topLeft());
    return place;
}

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

void WindowRegistry::registerWindow(WindowId id, Factory factory) {
    factories_[id] = std::move(factory);
}

QWidget* WindowRegistry::window(WindowId id) const {
    const auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second.data();
}

bool WindowRegistry::isLoaded(WindowId id) const { return window(id) != nullptr; }

void WindowRegistry::load(WindowId id) {
    if (isLoaded(id)) return;
    const auto it = factories_.find(id);
    if (it == factories_.end()) return;
    QWidget* w = it->second(*this);
    w->setObjectName(WindowName(id));
    windows_[id] = w;
}

void WindowRegistry::show(WindowId id) {
    load(id);
    QWidget* frame = frameOf(id);
    if (!frame) return;
    frame->show();
    if (QWidget* w = window(id); w && w != frame) w->show();
    if (const QVariant pending = frame->property(kPendingPlaceProperty); pending.isValid())
        PlaceWindow(frame, pending.toRect());
}

void WindowRegistry::showModal(WindowId id) {
    load(id);
    QWidget* w = window(id);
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

void WindowRegistry::hide(WindowId id) {
    if (QWidget* frame = frameOf(id)) frame->hide();
}

void WindowRegistry::unload(WindowId id) {
    QWidget* frame = frameOf(id);
    windows_.erase(id);
    if (!frame) return;
    // Deleted later: the request may come from a signal of the window's own button.
    frame->hide();
    frame->deleteLater();
}

bool WindowRegistry::isVisible(WindowId id) const {
    const QWidget* frame = frameOf(id);
    return frame && frame->isVisible();
}

views::TwipsRect WindowRegistry::geometry(WindowId id) const {
    const QWidget* frame = frameOf(id);
    if (!frame) return {};
    if (frame->isWindow()) return twips::fromPixels(frame->frameGeometry());
    return twips::fromPixels(frame->geometry());
}

void WindowRegistry::setGeometry(WindowId id, const views::TwipsRect& rect) {
    QWidget* frame = frameOf(id);
    if (!frame) return;
    const QRect px = twips::toPixels(rect);
    if (frame->isWindow()) {
        PlaceWindow(frame, OnSomeScreen(px));
    } else {
        frame->setGeometry(px);
    }
}

views::WindowState WindowRegistry::windowState(WindowId id) const {
    const QWidget* frame = frameOf(id);
    if (!frame) return views::WindowState::Normal;
    if (frame->isMinimized()) return views::WindowState::Minimized;
    if (frame->isMaximized()) return views::WindowState::Maximized;
    return views::WindowState::Normal;
}

void WindowRegistry::restore(WindowId id) {
    if (QWidget* frame = frameOf(id)) frame->showNormal();
}

void WindowRegistry::bringForward(WindowId id) {
    QWidget* frame = frameOf(id);
    if (!frame) return;
    if (frame->isMinimized()) frame->showNormal();
    show(id);
    frame->raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea()) {
        sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        frame->activateWindow();
    }
}

QWidget* WindowRegistry::frameOf(WindowId id) const {
    QWidget* w = window(id);
    if (!w) return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
    return w;
}

}  // namespace ui
