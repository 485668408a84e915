#pragma once

#include <QDialog>

class QLabel;

// The firmware update dialog: port and speed lists, the version read, the file choice, the update
// button, a progress bar, the instruction label that turns into the failure report, and a status
// line. Its logic lives in update/update_commands.
class Dialog_Update final : public QDialog {
    Q_OBJECT
public:
    explicit Dialog_Update(QWidget* owner);

    // Escape closes the dialog through the same handler as its close box.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPortLists();
    void buildButtonsAndFields();
    void buildStatusBar();
    void showColorAsBackground();

    QLabel* label3_ = nullptr;
};
