#include "support/fake_port_dialog.h"

#include <gtest/gtest.h>

bool FakePortDialog::expectOpen(const char* call) const {
    if (!opened) ADD_FAILURE() << call << " on the port dialog, which is not open";
    return opened;
}

// Each opening is a new dialog with empty lists.
void FakePortDialog::open() {
    if (opened) ADD_FAILURE() << "the port dialog is opened while it is open";
    opened = true;
    visible = false;
    portChoices.clear();
    port = -1;
    deviceChoices.clear();
    device.clear();
    deviceEnabled = true;
}

void FakePortDialog::showModal() {
    if (!expectOpen("showModal")) return;
    ++showings;
    visible = true;
    if (!whileShown) {
        ADD_FAILURE() << "the port dialog is shown and the test does not answer it";
        return;
    }
    whileShown();
}

void FakePortDialog::hide() {
    if (expectOpen("hide")) visible = false;
}

void FakePortDialog::close() {
    if (expectOpen("close")) {
        opened = false;
        visible = false;
    }
}

views::TwipsRect FakePortDialog::place() const {
    return expectOpen("place") ? frame : views::TwipsRect{};
}

void FakePortDialog::setPlace(const views::TwipsRect& place) {
    if (expectOpen("setPlace")) frame = place;
}

void FakePortDialog::setPortChoices(const QStringList& names) {
    if (!expectOpen("setPortChoices")) return;
    portChoices = names;
    port = names.isEmpty() ? -1 : 0;
}

void FakePortDialog::setChosenPort(int number) {
    if (!expectOpen("setChosenPort")) return;
    const bool offered = number >= 0 && number < portChoices.size();
    if (!offered)
        ADD_FAILURE() << "port " << number << " is not among the " << portChoices.size()
                      << " offered";
    port = offered ? number : -1;
}

int FakePortDialog::chosenPort() const { return expectOpen("chosenPort") ? port : -1; }

void FakePortDialog::setDeviceChoices(const QStringList& entries) {
    if (!expectOpen("setDeviceChoices")) return;
    deviceChoices = entries;
    device = entries.value(0);
}

void FakePortDialog::setChosenDevice(const QString& entry) {
    if (expectOpen("setChosenDevice")) device = entry;
}

QString FakePortDialog::chosenDevice() const {
    return expectOpen("chosenDevice") ? device : QString();
}

void FakePortDialog::setDeviceChoiceEnabled(bool enabled) {
    if (expectOpen("setDeviceChoiceEnabled")) deviceEnabled = enabled;
}
