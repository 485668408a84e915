#include "ui/qt_prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "ui/window_registry.h"

namespace ui {

namespace {

using views::MessageAnswer;
using views::MessageButtons;
using views::MessageIcon;

QWidget* DialogParent(const WindowRegistry& windows) {
    QWidget* active = QApplication::activeModalWidget();
    return active ? active : windows.window(WindowId::frmMain);
}

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

}  // namespace

MessageAnswer PromptsWidgets::messageBox(MessageIcon icon, MessageButtons buttons,
                                         const QString& caption, const QString& text) {
    QMessageBox box(DialogParent(windows_));
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon(BoxIcon(icon));
    box.setStandardButtons(BoxButtons(buttons));
    switch (box.exec()) {
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        // Closed without an answer: a yes/no question counts as no.
        default:
            return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

QString PromptsWidgets::chooseFile(const views::FileDialogSetup& setup) {
    QFileDialog dialog(DialogParent(windows_), setup.title, setup.folder, setup.filter);
    // Qt's own dialog: the same on every desktop, and a path can be typed into it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(setup.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(setup.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !setup.confirmOverwrite);
    if (!setup.fileName.isEmpty()) dialog.selectFile(setup.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

bool PromptsWidgets::openExternal(const QString& urlOrPath) {
    const QUrl url = urlOrPath.contains(QStringLiteral("://")) ? QUrl(urlOrPath)
                                                               : QUrl::fromLocalFile(urlOrPath);
    return QDesktopServices::openUrl(url);
}

}  // namespace ui
