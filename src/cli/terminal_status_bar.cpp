#include "cli/terminal_status_bar.h"

namespace cli {

namespace {
std::size_t Slot(views::Panel panel) { return static_cast<std::size_t>(panel) - 1; }
}  // namespace

void TerminalStatusBar::setPanel(views::Panel panel, const QString& text) {
    texts_[Slot(panel)] = text;
}

QString TerminalStatusBar::panelText(views::Panel panel) const { return texts_[Slot(panel)]; }

}  // namespace cli
