#pragma once

#include <QString>
#include <array>

#include "views/status_bar.h"

namespace cli {

// The main window's status panels, kept for the run's report: a terminal shows none of them (the
// trace log holds every message panel 1 was given).
class TerminalStatusBar final : public views::StatusBar {
public:
    // The first "ｺﾐﾆｭｹｰｼｮﾝ失敗 : " text of the run: the command the board failed first.
    const QString& firstCommFailure() const { return firstCommFailure_; }

    void setPanel(views::Panel panel, const QString& text) override;
    QString panelText(views::Panel panel) const override;

private:
    std::array<QString, 5> texts_;
    QString firstCommFailure_;
};

}  // namespace cli
