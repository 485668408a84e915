#include "ui/frm_main_status_view.h"

#include <QLabel>

#include "common/text_file.h"
#include "ui/frm_main.h"
#include "ui/window_registry.h"

namespace ui {

namespace {
// The text as given, CR LF included; the panel shows it on one line.
constexpr const char* kGivenTextProperty = "mirethGivenText";

QLabel* PanelLabel(const WindowRegistry& windows, views::Panel panel) {
    const auto* main = windows.window<frmMain>();
    return main ? main->statusPanel(panel) : nullptr;
}
}  // namespace

void StatusBarWidgets::setPanel(views::Panel panel, const QString& text) {
    QLabel* label = PanelLabel(windows_, panel);
    if (!label) return;
    label->setProperty(kGivenTextProperty, text);
    label->setText(QString(text).replace(common::kCrLf, QStringLiteral(" ")));
}

QString StatusBarWidgets::panelText(views::Panel panel) const {
    const QLabel* label = PanelLabel(windows_, panel);
    if (!label) return {};
    const QVariant given = label->property(kGivenTextProperty);
    // The property is invalid until setPanel first runs, and only then does the label's own text
    // count. An empty text that was set is still valid and comes back empty.
    return given.isValid() ? given.toString() : label->text();
}

}  // namespace ui
