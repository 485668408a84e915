#pragma once

#include <QString>
#include <QStringList>

namespace views {

// Whether a firmware transfer holds the dialog: while it runs the user can pick no other port,
// choose no other file, start no second update and not close the dialog.
enum class Transfer { Idle, Running };

// The firmware update dialog: the port and speed lists, the version read, the file choice, the
// update command, the instructions that turn into a failure report, a progress bar and a status
// line. A dialog that is not open shows nothing and reads as empty.
class UpdateDialog {
public:
    virtual ~UpdateDialog() = default;

    // Creates the dialog afresh, not yet shown: every opening starts from its first look, with
    // the update not yet possible and the version read possible.
    virtual void open() = 0;
    virtual bool isOpen() const = 0;
    // Modal; returns when the dialog has been closed.
    virtual void showModal() = 0;
    virtual void close() = 0;

    // The port list: its items and its text. The user may type any text into it.
    virtual void showPorts(const QStringList& items, const QString& text) = 0;
    virtual QString portText() const = 0;
    // The speed list: its items and its text. The line speed is fixed, so the user cannot change
    // it.
    virtual void showSpeeds(const QStringList& items, const QString& text) = 0;
    virtual QString speedText() const = 0;

    // The firmware version text the board gave.
    virtual void showFirmwareVersion(const QString& text) = 0;
    // The full path of the chosen update file.
    virtual void showFile(const QString& path) = 0;
    // The status line.
    virtual void showStatus(const QString& text) = 0;
    // What the user is to do next, in the dialog's own colours.
    virtual void showInstructions(const QString& text) = 0;
    // A report in place of the instructions, on red, until the dialog is closed.
    virtual void showFailure(const QString& report) = 0;

    // The progress bar over `minimum` to `maximum` at `value`, shown.
    virtual void showProgress(int minimum, int maximum, int value) = 0;
    // The progress bar at `value` in its present range; a value outside the range is not taken.
    virtual void setProgressValue(int value) = 0;

    // Whether the update command can be given (a file has been chosen).
    virtual void allowUpdate(bool allowed) = 0;
    // Whether the version can be read (no update has started since the dialog opened).
    virtual void allowVersionRead(bool allowed) = 0;
    virtual void setTransfer(Transfer transfer) = 0;
    // While a transfer runs: a note on the progress bar that it cannot be stopped; empty: none.
    virtual void showTransferNote(const QString& note) = 0;
};

}  // namespace views
