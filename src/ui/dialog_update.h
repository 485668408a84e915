#pragma once

#include <QDialog>
#include <QString>

#include "actions/core.h"
#include "ui/window_id.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace ui {

// The firmware update dialog: port and speed lists, the version read, the file choice, the update
// button, a progress bar, the instruction label that turns into the failure report, and a status
// line. Its logic lives in update/update_commands.
class Dialog_Update final : public QDialog {
    Q_OBJECT
public:
    static constexpr WindowId kWindowId = WindowId::Dialog_Update;

    Dialog_Update(actions::Core& core, QWidget* owner);

    // Escape closes the dialog through the same handler as its close box.
    void reject() override;

    QComboBox* portList() const { return portList_; }
    QComboBox* speedList() const { return speedList_; }
    QLineEdit* versionField() const { return versionField_; }
    QPlainTextEdit* fileField() const { return fileField_; }
    QProgressBar* progressBar() const { return progressBar_; }
    // Panel 1 of the status line.
    void setStatus(const QString& text);
    // Label3: the instructions, or a failure report in black on red.
    void setNote(const QString& text, bool failure);

    // CmdUpdate once a file is chosen, CmdVersion until an update starts; while a transfer runs
    // neither they nor the port list, CmdOpen and OKButton are usable.
    void allowUpdate(bool allowed);
    void allowVersionRead(bool allowed);
    void setTransferRunning(bool running);
    // Written across the progress bar; empty: the bar shows no text, as at first.
    void setTransferNote(const QString& note);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    actions::Core& core_;
    void buildPortLists();
    void buildButtonsAndFields();
    void buildStatusBar();
    void enableCommands();

    QComboBox* portList_ = nullptr;
    QComboBox* speedList_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QLabel* label3_ = nullptr;
    QPushButton* cmdVersion_ = nullptr;
    QLineEdit* versionField_ = nullptr;
    QPushButton* cmdOpen_ = nullptr;
    QPlainTextEdit* fileField_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* statusPanel_ = nullptr;
    bool updateAllowed_ = false;
    bool versionReadAllowed_ = true;
    bool transferRunning_ = false;
};

}  // namespace ui
