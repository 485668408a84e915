#include "support/fake_update_dialog.h"

#include <gtest/gtest.h>

using views::Transfer;

bool FakeUpdateDialog::isShown(const char* call) const {
    if (!opened) ADD_FAILURE() << "update dialog not open: " << call;
    return opened;
}

void FakeUpdateDialog::pickPort(int index) {
    if (index < 0 || index >= ports.size()) {
        ADD_FAILURE() << "no port list item " << index;
        return;
    }
    port = ports.at(index);
}

void FakeUpdateDialog::open() {
    if (opened) ADD_FAILURE() << "update dialog opened twice";
    // A fresh look; the counts and the user's script stay.
    FakeUpdateDialog fresh;
    fresh.openings = openings + 1;
    fresh.modalShowings = modalShowings;
    fresh.whileModal = std::move(whileModal);
    fresh.opened = true;
    *this = std::move(fresh);
}

void FakeUpdateDialog::showModal() {
    if (!isShown("showModal")) return;
    ++modalShowings;
    if (!whileModal) {
        ADD_FAILURE() << "update dialog shown modally without a script";
        return;
    }
    whileModal();
}

void FakeUpdateDialog::close() {
    if (!isShown("close")) return;
    if (transfer == Transfer::Running) ADD_FAILURE() << "update dialog closed during a transfer";
    opened = false;
}

void FakeUpdateDialog::showPorts(const QStringList& items, const QString& text) {
    if (!isShown("showPorts")) return;
    ports = items;
    port = text;
}

QString FakeUpdateDialog::portText() const { return isShown("portText") ? port : QString(); }

void FakeUpdateDialog::showSpeeds(const QStringList& items, const QString& text) {
    if (!isShown("showSpeeds")) return;
    speeds = items;
    speed = text;
}

QString FakeUpdateDialog::speedText() const { return isShown("speedText") ? speed : QString(); }

void FakeUpdateDialog::showFirmwareVersion(const QString& text) {
    if (isShown("showFirmwareVersion")) firmwareVersion = text;
}

void FakeUpdateDialog::showFile(const QString& path) {
    if (isShown("showFile")) file = path;
}

void FakeUpdateDialog::showStatus(const QString& text) {
    if (isShown("showStatus")) status = text;
}

void FakeUpdateDialog::showInstructions(const QString& text) {
    if (!isShown("showInstructions")) return;
    note = text;
    noteIsFailure = false;
}

void FakeUpdateDialog::showFailure(const QString& report) {
    if (!isShown("showFailure")) return;
    note = report;
    noteIsFailure = true;
}

void FakeUpdateDialog::showProgress(int minimum, int maximum, int value) {
    if (!isShown("showProgress")) return;
    progress.minimum = minimum;
    progress.maximum = maximum;
    setProgressValue(value);
    progress.shown = true;
}

void FakeUpdateDialog::setProgressValue(int value) {
    if (!isShown("setProgressValue")) return;
    // As the bar: a value outside its range is not taken.
    if (value >= progress.minimum && value <= progress.maximum) progress.value = value;
}

void FakeUpdateDialog::allowUpdate(bool allowed) {
    if (isShown("allowUpdate")) updateAllowed = allowed;
}

void FakeUpdateDialog::allowVersionRead(bool allowed) {
    if (isShown("allowVersionRead")) versionReadAllowed = allowed;
}

void FakeUpdateDialog::setTransfer(Transfer state) {
    if (!isShown("setTransfer")) return;
    if (state == transfer) ADD_FAILURE() << "transfer started or ended twice";
    transfer = state;
}

void FakeUpdateDialog::showTransferNote(const QString& note) {
    if (!isShown("showTransferNote")) return;
    if (transfer != Transfer::Running) ADD_FAILURE() << "a transfer note outside a transfer";
    transferNote = note;
    transferNotes.push_back(note);
}
