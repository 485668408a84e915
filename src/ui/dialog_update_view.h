#pragma once

#include "views/update_dialog.h"

namespace ui {

class Dialog_Update;
class WindowRegistry;

// UpdateDialog over the Dialog_Update window, which the window registry creates and destroys.
class UpdateDialogWidgets final : public views::UpdateDialog {
public:
    explicit UpdateDialogWidgets(WindowRegistry& windows) : windows_(windows) {}

    void open() override;
    bool isOpen() const override;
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
    // The open dialog, or nullptr.
    Dialog_Update* dialog() const;

    WindowRegistry& windows_;
};

}  // namespace ui
