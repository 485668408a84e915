#include "support/fake_prompts.h"

#include <gtest/gtest.h>

using views::MessageAnswer;

views::MessageAnswer FakePrompts::messageBox(views::MessageIcon icon, views::MessageButtons buttons,
                                             const QString& caption, const QString& text) {
    boxes.push_back({icon, buttons, caption, text});
    if (buttons == views::MessageButtons::Ok) return views::MessageAnswer::Ok;
    if (boxAnswers.empty()) {
        ADD_FAILURE() << "unexpected question: " << qPrintable(text);
        return views::MessageAnswer::Cancel;
    }
    const views::MessageAnswer answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
}

QString FakePrompts::chooseFile(const views::FileDialogSetup& setup) {
    fileDialogs.push_back(setup);
    if (onFileDialog) onFileDialog();
    if (fileAnswers.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << qPrintable(setup.title);
        return {};
    }
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

bool FakePrompts::openExternal(const QString& urlOrPath) {
    opened.push_back(urlOrPath);
    return openResult;
}
