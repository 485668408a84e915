#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "views/prompts.h"

// Message boxes and file dialogs answered from queues the test fills. A question the test did not
// answer fails the test: a box with only OK needs no answer; any other box, and every file dialog,
// takes the next queued answer.
class FakePrompts final : public views::Prompts {
public:
    struct ShownBox {
        views::MessageIcon icon;
        views::MessageButtons buttons;
        QString caption;
        QString text;
    };

    std::deque<views::MessageAnswer> boxAnswers;
    std::vector<ShownBox> boxes;
    std::deque<QString> fileAnswers;  // an empty path is a cancelled dialog
    std::vector<views::FileDialogSetup> fileDialogs;
    std::function<void()> onFileDialog;  // runs as a file dialog comes up
    std::vector<QString> opened;         // openExternal calls
    bool openResult = true;

    views::MessageAnswer messageBox(views::MessageIcon icon, views::MessageButtons buttons,
                                    const QString& caption, const QString& text) override;
    QString chooseFile(const views::FileDialogSetup& setup) override;
    bool openExternal(const QString& urlOrPath) override;
};
