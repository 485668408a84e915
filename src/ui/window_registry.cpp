#include "ui/window_registry.h"

#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "ui/twips.h"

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

void WindowRegistry::registerWindow(const QString& name, Factory factory) {
    factories_[name] = std::move(factory);
}

QWidget* WindowRegistry::window(const QString& name) const {
    const auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second.data();
}

bool WindowRegistry::isLoaded(const QString& name) const { return window(name) != nullptr; }

void WindowRegistry::load(const QString& name) {
    if (isLoaded(name)) return;
    const auto it = factories_.find(name);
    if (it == factories_.end()) return;
    QWidget* w = it->second(*this);
    w->setObjectName(name);
    windows_[name] = w;
}

void WindowRegistry::show(const QString& name) {
    load(name);
    QWidget* frame = frameOf(name);
    if (!frame) return;
    frame->show();
    if (QWidget* w = window(name); w && w != frame) w->show();
    if (const QVariant pending = frame->property(kPendingPlaceProperty); pending.isValid())
        PlaceWindow(frame, pending.toRect());
}

void WindowRegistry::showModal(const QString& name) {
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

void WindowRegistry::hide(const QString& name) {
    if (QWidget* frame = frameOf(name)) frame->hide();
}

void WindowRegistry::unload(const QString& name) {
    QWidget* frame = frameOf(name);
    windows_.erase(name);
    if (!frame) return;
    // Deleted later: the request may come from a signal of the window's own button.
    frame->hide();
    frame->deleteLater();
}

bool WindowRegistry::isVisible(const QString& name) const {
    const QWidget* frame = frameOf(name);
    return frame && frame->isVisible();
}

views::TwipsRect WindowRegistry::geometry(const QString& name) const {
    const QWidget* frame = frameOf(name);
    if (!frame) return {};
    if (frame->isWindow()) return twips::fromPixels(frame->frameGeometry());
    return twips::fromPixels(frame->geometry());
}

void WindowRegistry::setGeometry(const QString& name, const views::TwipsRect& rect) {
    QWidget* frame = frameOf(name);
    if (!frame) return;
    const QRect px = twips::toPixels(rect);
    if (frame->isWindow()) {
        PlaceWindow(frame, OnSomeScreen(px));
    } else {
        frame->setGeometry(px);
    }
}

views::WindowState WindowRegistry::windowState(const QString& name) const {
    const QWidget* frame = frameOf(name);
    if (!frame) return views::WindowState::Normal;
    if (frame->isMinimized()) return views::WindowState::Minimized;
    if (frame->isMaximized()) return views::WindowState::Maximized;
    return views::WindowState::Normal;
}

void WindowRegistry::restore(const QString& name) {
    if (QWidget* frame = frameOf(name)) frame->showNormal();
}

void WindowRegistry::bringForward(const QString& name) {
    QWidget* frame = frameOf(name);
    if (!frame) return;
    if (frame->isMinimized()) frame->showNormal();
    show(name);
    frame->raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea()) {
        sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        frame->activateWindow();
    }
}

QWidget* WindowRegistry::frameOf(const QString& name) const {
    QWidget* w = window(name);
    if (!w) return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
    return w;
}
