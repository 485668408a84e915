#pragma once

#include <map>
#include <vector>

#include "app/screen.h"

// The Screen seam as plain data. Windows and controls come into being when first touched (a
// window by load()/show()); message boxes and file dialogs answer from queues the test fills.
class FakeScreen final : public Screen {
public:
    struct Control {
        QString text;
        bool visible = true;
        bool enabled = true;
        bool checked = false;
        QStringList items;
        int index = -1;
        bool editable = false;  // a drop-down list whose text may be any text, not only an item
        int minimum = 0;
        int maximum = 100;
        int value = 0;
        Rgb color;
    };
    struct Window {
        bool visible = false;
        bool modal = false;
        TwipsRect geometry;
        WindowState state = WindowState::Normal;
        std::map<QString, Control> controls;
        QString caption;
    };

    // State of a loaded window; created on demand for tests that arrange one.
    Window& win(const QString& name) { return windows_[name]; }
    Control& ctl(const QString& control);
    bool hasWindow(const QString& name) const { return windows_.count(name) != 0; }

    // What happens when a window is loaded or shown modally (a test's stand-in for its dialog).
    std::map<QString, std::function<void()>> onLoad;
    std::map<QString, std::function<void()>> onShowModal;

    std::vector<QString> shownModal;  // showModal calls, in order

    bool isLoaded(const QString& window) const override { return hasWindow(window); }
    void load(const QString& window) override;
    void show(const QString& window) override;
    void showModal(const QString& window) override;
    void hide(const QString& window) override;
    void unload(const QString& window) override;
    bool isVisible(const QString& window) const override;
    TwipsRect geometry(const QString& window) const override;
    void setGeometry(const QString& window, const TwipsRect& rect) override;
    WindowState windowState(const QString& window) const override;
    void setWindowState(const QString& window, WindowState state) override;
    void activate(const QString& window) override { activated = window; }
    QString activated;

    void setText(const QString& control, const QString& text) override;
    QString text(const QString& control) const override;
    void setControlVisible(const QString& control, bool visible) override;
    bool isControlVisible(const QString& control) const override;
    void setEnabled(const QString& control, bool enabled) override;
    bool isEnabled(const QString& control) const override;
    void setChecked(const QString& control, bool checked) override;
    bool isChecked(const QString& control) const override;
    void setFocus(const QString& control) override { focus_ = control; }
    QString focusedControl() const override { return focus_; }

    void setItems(const QString& list, const QStringList& items) override;
    QStringList items(const QString& list) const override;
    void setCurrentIndex(const QString& list, int index) override;
    int currentIndex(const QString& list) const override;

    void setRange(const QString& bar, int minimum, int maximum) override;
    void setValue(const QString& bar, int value) override;
    int value(const QString& bar) const override;
    int maximum(const QString& bar) const override;

    void setColor(const QString& control, Rgb color) override;
    Rgb color(const QString& control) const override;

private:
    const Control* find(const QString& control) const;
    Control* findMutable(const QString& control);

    std::map<QString, Window> windows_;
    QString focus_;
};
