#pragma once

#include <QStringList>
#include <functional>

#include "views/port_dialog.h"

// PortDialog as plain data. `whileShown` stands for the user while the dialog is shown modally:
// showing it without one, or any call but open() while it is not open, fails the test.
class FakePortDialog final : public views::PortDialog {
public:
    bool opened = false;
    bool visible = false;
    int showings = 0;
    std::function<void()> whileShown;
    // Where the dialog stands; its size is the window system's, kept from one opening to the next.
    views::TwipsRect frame{0, 0, 5745, 1875};

    QStringList portChoices;
    int port = -1;  // the chosen index
    QStringList deviceChoices;
    QString device;  // the device list's text, as chosen or typed
    bool deviceEnabled = true;

    void open() override;
    bool isOpen() const override { return opened; }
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
    // Whether the dialog is open; fails the test for `call` when it is not.
    bool expectOpen(const char* call) const;
};
