#include "support/fake_screen.h"

namespace {
std::pair<QString, QString> splitName(const QString& control) {
    const qsizetype dot = control.indexOf(u'.');
    if (dot < 0) return {control, QString()};
    return {control.left(dot), control.mid(dot + 1)};
}
}  // namespace

FakeScreen::Control& FakeScreen::ctl(const QString& control) {
    const auto [window, name] = splitName(control);
    return windows_[window].controls[name];
}

const FakeScreen::Control* FakeScreen::find(const QString& control) const {
    const auto [window, name] = splitName(control);
    const auto w = windows_.find(window);
    if (w == windows_.end()) return nullptr;
    const auto c = w->second.controls.find(name);
    return c == w->second.controls.end() ? nullptr : &c->second;
}

FakeScreen::Control* FakeScreen::findMutable(const QString& control) {
    const auto [window, name] = splitName(control);
    const auto w = windows_.find(window);
    if (w == windows_.end()) return nullptr;
    return &w->second.controls[name];
}

void FakeScreen::load(const QString& window) {
    if (hasWindow(window)) return;
    windows_[window];
    if (const auto it = onLoad.find(window); it != onLoad.end()) it->second();
}

void FakeScreen::show(const QString& window) {
    load(window);
    windows_[window].visible = true;
}

void FakeScreen::showModal(const QString& window) {
    load(window);
    shownModal.push_back(window);
    windows_[window].visible = true;
    windows_[window].modal = true;
    if (const auto it = onShowModal.find(window); it != onShowModal.end()) it->second();
    // A modal window has been closed when showModal returns.
    windows_.erase(window);
}

void FakeScreen::hide(const QString& window) {
    if (hasWindow(window)) windows_[window].visible = false;
}

void FakeScreen::unload(const QString& window) { windows_.erase(window); }

bool FakeScreen::isVisible(const QString& window) const {
    const auto it = windows_.find(window);
    return it != windows_.end() && it->second.visible;
}

TwipsRect FakeScreen::geometry(const QString& window) const {
    const auto it = windows_.find(window);
    return it == windows_.end() ? TwipsRect{} : it->second.geometry;
}

void FakeScreen::setGeometry(const QString& window, const TwipsRect& rect) {
    if (hasWindow(window)) windows_[window].geometry = rect;
}

WindowState FakeScreen::windowState(const QString& window) const {
    const auto it = windows_.find(window);
    return it == windows_.end() ? WindowState::Normal : it->second.state;
}

void FakeScreen::setWindowState(const QString& window, WindowState state) {
    if (hasWindow(window)) windows_[window].state = state;
}

void FakeScreen::setText(const QString& control, const QString& text) {
    const auto [window, name] = splitName(control);
    if (!hasWindow(window)) return;
    if (name.isEmpty()) {
        windows_[window].caption = text;
        return;
    }
    Control& c = windows_[window].controls[name];
    if (!c.items.isEmpty() || c.editable) {
        c.index = static_cast<int>(c.items.indexOf(text));
        if (!c.editable) return;
    }
    c.text = text;
}

QString FakeScreen::text(const QString& control) const {
    const auto [window, name] = splitName(control);
    if (name.isEmpty()) {
        const auto it = windows_.find(window);
        return it == windows_.end() ? QString() : it->second.caption;
    }
    const Control* c = find(control);
    if (!c) return {};
    if (c->editable) return c->text;
    if (!c->items.isEmpty())
        return c->index >= 0 && c->index < c->items.size() ? c->items[c->index] : QString();
    return c->text;
}

void FakeScreen::setControlVisible(const QString& control, bool visible) {
    if (Control* c = findMutable(control)) c->visible = visible;
}

bool FakeScreen::isControlVisible(const QString& control) const {
    const Control* c = find(control);
    return c ? c->visible : hasWindow(splitName(control).first);
}

void FakeScreen::setEnabled(const QString& control, bool enabled) {
    if (Control* c = findMutable(control)) c->enabled = enabled;
}

bool FakeScreen::isEnabled(const QString& control) const {
    const Control* c = find(control);
    return c ? c->enabled : hasWindow(splitName(control).first);
}

void FakeScreen::setChecked(const QString& control, bool checked) {
    if (Control* c = findMutable(control)) c->checked = checked;
}

bool FakeScreen::isChecked(const QString& control) const {
    const Control* c = find(control);
    return c && c->checked;
}

void FakeScreen::setItems(const QString& list, const QStringList& items) {
    if (Control* c = findMutable(list)) {
        c->items = items;
        c->index = items.isEmpty() ? -1 : 0;
        if (c->editable) c->text = items.value(0);
    }
}

QStringList FakeScreen::items(const QString& list) const {
    const Control* c = find(list);
    return c ? c->items : QStringList();
}

void FakeScreen::setCurrentIndex(const QString& list, int index) {
    if (Control* c = findMutable(list)) {
        c->index = index >= 0 && index < c->items.size() ? index : -1;
        if (c->editable) c->text = c->items.value(c->index);
    }
}

int FakeScreen::currentIndex(const QString& list) const {
    const Control* c = find(list);
    return c ? c->index : -1;
}

void FakeScreen::setRange(const QString& bar, int minimum, int maximum) {
    if (Control* c = findMutable(bar)) {
        c->minimum = minimum;
        c->maximum = maximum;
    }
}

void FakeScreen::setValue(const QString& bar, int value) {
    if (Control* c = findMutable(bar)) c->value = value;
}

int FakeScreen::value(const QString& bar) const {
    const Control* c = find(bar);
    return c ? c->value : 0;
}

int FakeScreen::maximum(const QString& bar) const {
    const Control* c = find(bar);
    return c ? c->maximum : 0;
}

void FakeScreen::setColor(const QString& control, Rgb color) {
    if (Control* c = findMutable(control)) c->color = color;
}

Rgb FakeScreen::color(const QString& control) const {
    const Control* c = find(control);
    return c ? c->color : Rgb{};
}
