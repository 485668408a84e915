#include "support/fake_status_bar.h"

#include <gtest/gtest.h>

QString FakeStatusBar::text(views::Panel panel) const {
    const auto it = panels.find(panel);
    return it == panels.end() ? QString() : it->second;
}

QString FakeStatusBar::panelText(views::Panel panel) const {
    const auto it = panels.find(panel);
    if (it != panels.end()) return it->second;
    ADD_FAILURE() << "text of status panel " << static_cast<int>(panel) << " asked, never set";
    return {};
}
