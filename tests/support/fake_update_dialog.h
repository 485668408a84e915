#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "views/update_dialog.h"

// UpdateDialog as plain data. Each opening starts from the dialog's first look. A call to a
// dialog that is not open, a second opening, a modal showing the test has not scripted, closing
// while a transfer runs and starting or ending a transfer twice fail the test.
class FakeUpdateDialog final : public views::UpdateDialog {
public:
    struct Progress {
        int minimum = 0;
        int maximum = 100;
        int value = 0;
        bool shown = true;
    };

    bool opened = false;
    int openings = 0;
    int modalShowings = 0;
    // What the user does while the dialog is shown modally; it must close the dialog to end the
    // showing as the real one would.
    std::function<void()> whileModal;

    QStringList ports;
    QString port;  // the port list's text, as shown or as the user typed it
    QStringList speeds;
    QString speed;
    QString firmwareVersion;
    QString file;
    QString status;
    QString note;                // the instructions or the failure report
    bool noteIsFailure = false;  // the note shows on red
    Progress progress;
    bool updateAllowed = false;
    bool versionReadAllowed = true;
    views::Transfer transfer = views::Transfer::Idle;
    QString transferNote;
    std::vector<QString> transferNotes;  // showTransferNote calls, in order

    // The user picks item `index` of the port list.
    void pickPort(int index);

    void open() override;
    bool isOpen() const override { return opened; }
    void showModal() override;
    void close() override;
    void showPorts(const QStringList& items, const QString& text) override;
    QString portText() const override;
    void showSpeeds(const QStringList& items, const QString& text) override;
    QString speedText() const override;
    void showFirmwareVersion(const QString& text) override;
    void showFile(const QString& path) override;
    void showStatus(const QString& text) override;
    void showInstructions(const QString& text) override;
    void showFailure(const QString& report) override;
    void showProgress(int minimum, int maximum, int value) override;
    void setProgressValue(int value) override;
    void allowUpdate(bool allowed) override;
    void allowVersionRead(bool allowed) override;
    void setTransfer(views::Transfer transfer) override;
    void showTransferNote(const QString& note) override;

private:
    // False, failing the test, when the dialog is not open.
    bool isShown(const char* call) const;
};
