#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "ui/window_id.h"
#include "views/twips_rect.h"
#include "views/window_places.h"

namespace ui {

// The program's windows. Each is made by its registered factory when first loaded and lives
// until unloaded; a loaded window carries its name (WindowName) as its object name. Places are
// in twips and stand for the outer frame; a child window's frame is its MDI sub-window.
class WindowRegistry {
public:
    using Factory = std::function<QWidget*(WindowRegistry&)>;

    void registerWindow(WindowId id, Factory factory);
    // The loaded window, or nullptr.
    QWidget* window(WindowId id) const;
    // The loaded window of the class W (which names its WindowId as W::kWindowId), or nullptr.
    template <typename W>
    W* window() const {
        return qobject_cast<W*>(window(W::kWindowId));
    }

    bool isLoaded(WindowId id) const;
    void load(WindowId id);  // made hidden
    void show(WindowId id);  // modeless; loads first when needed
    // Modal; returns when the window has been closed.
    void showModal(WindowId id);
    void hide(WindowId id);
    void unload(WindowId id);
    bool isVisible(WindowId id) const;
    views::TwipsRect geometry(WindowId id) const;
    void setGeometry(WindowId id, const views::TwipsRect& rect);
    views::WindowState windowState(WindowId id) const;
    // Back from minimised or maximised.
    void restore(WindowId id);
    // Shown (back from minimised) in front of the others, and active.
    void bringForward(WindowId id);

private:
    QWidget* frameOf(WindowId id) const;

    std::map<WindowId, Factory> factories_;
    std::map<WindowId, QPointer<QWidget>> windows_;
};

}  // namespace ui
