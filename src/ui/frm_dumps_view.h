#pragma once

#include "views/dump_views.h"

class QTextEdit;
class QWidget;

namespace ui {

class WindowRegistry;

// DumpViews over the windows frmProgram (txtPrg) and frmEEprom (txtEEp).
class DumpViewsWidgets final : public views::DumpViews {
public:
    explicit DumpViewsWidgets(WindowRegistry& windows) : windows_(windows) {}

    void showDump(views::Memory memory, const QString& text) override;
    void setCaption(views::Memory memory, const QString& caption) override;
    void markLocation(views::Memory memory, std::int32_t address) override;

private:
    // The loaded window of that memory and its view, or nullptr for a closed one.
    QWidget* window(views::Memory memory) const;
    QTextEdit* view(views::Memory memory) const;

    WindowRegistry& windows_;
};

}  // namespace ui
