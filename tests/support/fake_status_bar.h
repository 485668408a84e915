#pragma once

#include <map>

#include "views/status_bar.h"

// StatusBar as plain data. The core's question for a panel's text needs an answer: the core or
// the test has set that panel first, or the test fails.
class FakeStatusBar final : public views::StatusBar {
public:
    std::map<views::Panel, QString> panels;

    // What the panel shows for the test: empty when never set.
    QString text(views::Panel panel) const;

    void setPanel(views::Panel panel, const QString& text) override { panels[panel] = text; }
    QString panelText(views::Panel panel) const override;
};
