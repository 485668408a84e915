#include "ui/dialog_update_view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>

#include "ui/dialog_update.h"
#include "ui/list_fill.h"
#include "ui/window_registry.h"

namespace ui {

namespace {

// An editable list: its items, and any text in its field. Filling it is no pick of the user's.
void Fill(QComboBox* list, const QStringList& items, const QString& text) {
    RefillList(*list, items);
    const QSignalBlocker blocker(list);
    list->setEditText(text);
}

}  // namespace

Dialog_Update* UpdateDialogWidgets::dialog() const { return windows_.window<Dialog_Update>(); }

void UpdateDialogWidgets::open() { windows_.load(Dialog_Update::kWindowId); }

bool UpdateDialogWidgets::isOpen() const { return dialog() != nullptr; }

void UpdateDialogWidgets::showModal() { windows_.showModal(Dialog_Update::kWindowId); }

void UpdateDialogWidgets::close() { windows_.unload(Dialog_Update::kWindowId); }

void UpdateDialogWidgets::showPorts(const QStringList& items, const QString& text) {
    if (Dialog_Update* d = dialog()) Fill(d->portList(), items, text);
}

QString UpdateDialogWidgets::portText() const {
    const Dialog_Update* d = dialog();
    return d ? d->portList()->currentText() : QString();
}

void UpdateDialogWidgets::showSpeeds(const QStringList& items, const QString& text) {
    if (Dialog_Update* d = dialog()) Fill(d->speedList(), items, text);
}

QString UpdateDialogWidgets::speedText() const {
    const Dialog_Update* d = dialog();
    return d ? d->speedList()->currentText() : QString();
}

void UpdateDialogWidgets::showFirmwareVersion(const QString& text) {
    if (Dialog_Update* d = dialog()) d->versionField()->setText(text);
}

void UpdateDialogWidgets::showFile(const QString& path) {
    if (Dialog_Update* d = dialog()) d->fileField()->setPlainText(path);
}

void UpdateDialogWidgets::showStatus(const QString& text) {
    if (Dialog_Update* d = dialog()) d->setStatus(text);
}

void UpdateDialogWidgets::showInstructions(const QString& text) {
    if (Dialog_Update* d = dialog()) d->setNote(text, false);
}

void UpdateDialogWidgets::showFailure(const QString& report) {
    if (Dialog_Update* d = dialog()) d->setNote(report, true);
}

void UpdateDialogWidgets::showProgress(int minimum, int maximum, int value) {
    Dialog_Update* d = dialog();
    if (!d) return;
    QProgressBar* bar = d->progressBar();
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    bar->setVisible(true);
}

void UpdateDialogWidgets::setProgressValue(int value) {
    if (Dialog_Update* d = dialog()) d->progressBar()->setValue(value);
}

void UpdateDialogWidgets::allowUpdate(bool allowed) {
    if (Dialog_Update* d = dialog()) d->allowUpdate(allowed);
}

void UpdateDialogWidgets::allowVersionRead(bool allowed) {
    if (Dialog_Update* d = dialog()) d->allowVersionRead(allowed);
}

void UpdateDialogWidgets::setTransfer(views::Transfer transfer) {
    if (Dialog_Update* d = dialog()) d->setTransferRunning(transfer == views::Transfer::Running);
}

void UpdateDialogWidgets::showTransferNote(const QString& note) {
    if (Dialog_Update* d = dialog()) d->setTransferNote(note);
}

}  // namespace ui
