#pragma once

#include "views/status_bar.h"

namespace ui {

class WindowRegistry;

// StatusBar over the main window's panels sbStatusBarPanel1..5.
class StatusBarWidgets final : public views::StatusBar {
public:
    explicit StatusBarWidgets(WindowRegistry& windows) : windows_(windows) {}

    void setPanel(views::Panel panel, const QString& text) override;
    QString panelText(views::Panel panel) const override;

private:
    WindowRegistry& windows_;
};

}  // namespace ui
