#pragma once

#include <QString>
#include <array>

#include "views/status_bar.h"

namespace cli {

// The main window's status panels, kept for the run's report: a terminal shows none of them (the
// trace log holds every message panel 1 was given).
class TerminalStatusBar final : public views::StatusBar {
public:

    void setPanel(views::Panel panel, const QString& text) override;
    QString panelText(views::Panel panel) const override;

private:
    std::array<QString, 5> texts_;
};

}  // namespace cli
