#pragma once

#include "views/port_dialog.h"

class QComboBox;

namespace ui {

class WindowRegistry;
class frmCom;

// PortDialog over frmCom.
class PortDialogWidgets final : public views::PortDialog {
public:
    explicit PortDialogWidgets(WindowRegistry& windows) : windows_(windows) {}

    void open() override;
    bool isOpen() const override;
    void showModal() override;
    void hide() override;
    void close() override;
    views::TwipsRect place() const override;
    void setPlace(const views::TwipsRect& place) override;

    void setPortChoices(const QStringList& names) override;
    void setChosenPort(int number) override;
    int chosenPort() const override;

    void setDeviceChoices(const QStringList& entries) override;
    void setChosenDevice(const QString& entry) override;
    QString chosenDevice() const override;
    void setDeviceChoiceEnabled(bool enabled) override;

private:
    // The open dialog and its lists, or nullptr while the dialog is not open.
    const frmCom* dialog() const;
    QComboBox* portList() const;
    QComboBox* deviceList() const;

    WindowRegistry& windows_;
};

}  // namespace ui
