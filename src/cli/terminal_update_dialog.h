#pragma once

#include <QString>
#include <QStringList>

#include "views/update_dialog.h"

namespace cli {

class Terminal;

// The firmware update dialog on a terminal. Its port list holds the port number the run's
// settings give; the status line is printed as it changes, the last one left for the run's
// report; the progress bar is the terminal's.
class TerminalUpdateDialog final : public views::UpdateDialog {
public:
    explicit TerminalUpdateDialog(Terminal& terminal) : terminal_(terminal) {}


    void open() override { open_ = true; }
    bool isOpen() const override { return open_; }
    void showModal() override {}
    void close() override;

    void showPorts(const QStringList&, const QString& text) override { portText_ = text; }
    QString portText() const override { return open_ ? portText_ : QString(); }
    void showSpeeds(const QStringList&, const QString& text) override { speedText_ = text; }
    QString speedText() const override { return open_ ? speedText_ : QString(); }

    void showFirmwareVersion(const QString&) override {}
    void showFile(const QString&) override {}
    void showStatus(const QString& text) override;
    void showInstructions(const QString&) override {}
    void showFailure(const QString& report) override;

    void showProgress(int minimum, int maximum, int value) override;
    void setProgressValue(int value) override;

    void allowUpdate(bool) override {}
    void allowVersionRead(bool) override {}
    void setTransfer(views::Transfer transfer) override { transfer_ = transfer; }
    // The file is going to the board's loader: it cannot be stopped now.
    bool transferring() const { return transfer_ == views::Transfer::Running; }
    // The terminal says it when Ctrl+C is pressed during the transfer.
    void showTransferNote(const QString&) override {}

private:
    Terminal& terminal_;
    int ticket_ = 0;  // the terminal's ticket for the status this dialog holds there
    bool open_ = false;
    views::Transfer transfer_ = views::Transfer::Idle;
    QString portText_;
    QString speedText_;
    int minimum_ = 0;
    int maximum_ = 100;
};

}  // namespace cli
