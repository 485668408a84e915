#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "app/screen.h"

class QAction;

// The property through which the screen gives a control its colour (setColor); drawn controls
// paint with it.
inline constexpr const char* kScreenColorProperty = "mirethColor";

// The Screen seam over the real widgets. Windows are made by registered factories when they are
// first loaded; controls are found by object name inside their window.
class QtScreen final : public Screen {
public:
    using Factory = std::function<QWidget*(QtScreen&)>;

    void registerWindow(const QString& name, Factory factory);
    // The loaded window of that name, or nullptr.
    QWidget* window(const QString& name) const;

    bool isLoaded(const QString& window) const override;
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
    void activate(const QString& window) override;

    void setText(const QString& control, const QString& text) override;
    QString text(const QString& control) const override;
    void setControlVisible(const QString& control, bool visible) override;
    bool isControlVisible(const QString& control) const override;
    void setEnabled(const QString& control, bool enabled) override;
    bool isEnabled(const QString& control) const override;
    void setChecked(const QString& control, bool checked) override;
    bool isChecked(const QString& control) const override;
    void setFocus(const QString& control) override;
    QString focusedControl() const override;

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
    QWidget* widget(const QString& control) const;
    QAction* action(const QString& control) const;
    // The widget that carries a window's frame: the MDI sub-window for a child window.
    QWidget* frameOf(const QString& window) const;

    std::map<QString, Factory> factories_;
    std::map<QString, QPointer<QWidget>> windows_;
};
