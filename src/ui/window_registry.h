#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

#include "views/twips_rect.h"
#include "views/window_places.h"

// The main window's name: the other windows are owned by it and placed from it.
inline const QString kMainWindow = QStringLiteral("frmMain");

// The program's windows by name ("frmMain", "frmMsg", ...). Each is made by its registered
// factory when first loaded and lives until unloaded. Places are in twips and stand for the
// outer frame; a child window's frame is its MDI sub-window.
class WindowRegistry {
public:
    using Factory = std::function<QWidget*(WindowRegistry&)>;

    void registerWindow(const QString& name, Factory factory);
    // The loaded window of that name, or nullptr.
    QWidget* window(const QString& name) const;
    // The control of that object name inside the loaded window, or nullptr.
    template <typename T = QWidget>
    T* child(const QString& window, const char* name) const {
        QWidget* w = this->window(window);
        return w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
    }

    bool isLoaded(const QString& name) const;
    void load(const QString& name);  // made hidden
    void show(const QString& name);  // modeless; loads first when needed
    // Modal; returns when the window has been closed.
    void showModal(const QString& name);
    void hide(const QString& name);
    void unload(const QString& name);
    bool isVisible(const QString& name) const;
    views::TwipsRect geometry(const QString& name) const;
    void setGeometry(const QString& name, const views::TwipsRect& rect);
    views::WindowState windowState(const QString& name) const;
    // Back from minimised or maximised.
    void restore(const QString& name);
    // Shown (back from minimised) in front of the others, and active.
    void bringForward(const QString& name);

private:
    QWidget* frameOf(const QString& name) const;

    std::map<QString, Factory> factories_;
    std::map<QString, QPointer<QWidget>> windows_;
};
