#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "actions/file_commands.h"
#include "actions/start_arguments.h"
#include "actions/startup.h"
#include "common/settings.h"
#include "devices/catalogue.h"
#include "support/example_files.h"
#include "support/widget_fixture.h"

using namespace ui;

namespace {

// The program started with a file on its command line: the start-up, then the file.
class StartFile : public WidgetFixture<> {
protected:
    StartFile()
        : WidgetFixture({WindowId::frmMsg, WindowId::frmIndex, WindowId::frmAbout,
                         WindowId::frmProgram, WindowId::frmEEprom, WindowId::frmMain},
                        MainWindow::NotShown) {}

    void start(const QString& argument) {
        // Not the first run: no port dialog waits for an answer.
        common::WriteSetting(core, common::kSettingsSection, actions::kFirstRunKey,
                             QStringLiteral("1"));
        const actions::StartArguments arguments = actions::ReadStartArguments({argument});
        ASSERT_EQ(arguments.kind, actions::StartArguments::Kind::Run);
        actions::Main(core);
        actions::OpenNamedFile(core, arguments.file);
        QApplication::processEvents();
    }
    QString dump(WindowId window, const char* view) {
        auto* text = windowChild<QTextEdit>(window, view);
        return text ? text->toPlainText() : QStringLiteral("<no dump window>");
    }
};

TEST_F(StartFile, ACodeFileOpensWithItsDataFileInBothDumps) {
    ASSERT_NO_FATAL_FAILURE(start(ExampleFile(QStringLiteral("at90s2313_blink.hex"))));
    // The first words of the program and the first bytes of its EEPROM text, "Mireth".
    EXPECT_TRUE(dump(WindowId::frmProgram, "txtPrg").startsWith(QStringLiteral("0000: C00A C00F")))
        << dump(WindowId::frmProgram, "txtPrg").left(40).toStdString();
    EXPECT_TRUE(
        dump(WindowId::frmEEprom, "txtEEp").startsWith(QStringLiteral("0000: 4D 69 72 65 74 68")))
        << dump(WindowId::frmEEprom, "txtEEp").left(40).toStdString();
    EXPECT_EQ(windows.window(WindowId::frmEEprom)->windowTitle(),
              QStringLiteral("EEPROM : ") + ExampleFile(QStringLiteral("at90s2313_blink.eep")));
    EXPECT_EQ(windowChild<QLabel>(WindowId::frmMain, "sbStatusBarPanel1")->text(),
              QStringLiteral("ファイルをオープンしました。"));
}

TEST_F(StartFile, AMissingFileShowsTheOpenErrorAndTheWindowStaysUsable) {
    ASSERT_NO_FATAL_FAILURE(start(dir.filePath(QStringLiteral("missing.hex"))));
    ASSERT_TRUE(windows.isVisible(WindowId::frmMsg));
    EXPECT_TRUE(
        windowChild<QLabel>(WindowId::frmMsg, "txtMsg")
            ->text()
            .startsWith(QStringLiteral("指定されたファイルを開くことができませんでした。")));
    EXPECT_TRUE(windowChild<QLabel>(WindowId::frmMsg, "txtMsg")
                    ->text()
                    .endsWith(QStringLiteral("ファイルがありません")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(dump(WindowId::frmProgram, "txtPrg").startsWith(QStringLiteral("0000: FFFF")));

    QPushButton* ok = nullptr;
    for (auto* button : windows.window(WindowId::frmMsg)->findChildren<QPushButton*>())
        if (button->isVisible() && button->text() == QLatin1String("OK")) ok = button;
    ASSERT_NE(ok, nullptr);
    ok->click();
    QApplication::processEvents();
    EXPECT_FALSE(windows.isVisible(WindowId::frmMsg));

    // The main window answers the user: another device is chosen and the dumps follow it.
    QWidget* main = windows.window(WindowId::frmMain);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isEnabled());
    auto* devices = windowChild<QComboBox>(WindowId::frmMain, "Combo_device");
    ASSERT_NE(devices, nullptr);
    const int before = devices->currentIndex();
    // Down in the list, as the keyboard sends it, selects the next device.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(devices, &down);
    QApplication::processEvents();
    ASSERT_EQ(devices->currentIndex(), before + 1);
    ASSERT_NE(core.selection.SelectedDevice, nullptr);
    EXPECT_EQ(QString::fromUtf8(core.selection.SelectedDevice->listText), devices->currentText());
    EXPECT_EQ(core.images.FlashWords, core.selection.SelectedDevice->flashWords);
}

}  // namespace
