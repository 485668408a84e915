#pragma once

#include "views/prompts.h"

namespace ui {

class WindowRegistry;

// Message boxes and file dialogs of Qt, over the window that is in front.
class PromptsWidgets final : public views::Prompts {
public:
    explicit PromptsWidgets(WindowRegistry& windows) : windows_(windows) {}

    views::MessageAnswer messageBox(views::MessageIcon icon, views::MessageButtons buttons,
                                    const QString& caption, const QString& text) override;
    QString chooseFile(const views::FileDialogSetup& setup) override;
    bool openExternal(const QString& urlOrPath) override;

private:
    WindowRegistry& windows_;
};

}  // namespace ui
