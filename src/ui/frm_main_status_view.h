#pragma once

#include "views/status_bar.h"

class QtScreen;

// StatusBar over the main window's panels sbStatusBarPanel1..5.
class StatusBarWidgets final : public views::StatusBar {
public:
    explicit StatusBarWidgets(QtScreen& screen) : screen_(screen) {}

    void setPanel(views::Panel panel, const QString& text) override;
    QString panelText(views::Panel panel) const override;

private:
    QtScreen& screen_;
};
