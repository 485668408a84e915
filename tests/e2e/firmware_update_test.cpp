#include <QFile>
#include <QThread>

#include "desktop_case.h"
#include "program_texts.h"
#include "support/device_indexes.h"
#include "support/hex_bytes.h"

namespace e2e {
namespace {

using FirmwareUpdate = DesktopCase;

// A button's centre in the update dialog, from its place in twips (15 twips a pixel at 96 dpi).
struct Button {
    int left, top, width, height;
    int x() const { return (left + width / 2) / 15; }
    int y() const { return (top + height / 2) / 15; }
};
constexpr Button kCmdVersion{90, 2115, 1185, 465};
constexpr Button kCmdOpen{90, 2655, 1185, 780};
constexpr Button kCmdUpdate{90, 3510, 1185, 780};

const QString kTitle = QStringLiteral("^ファームウエアアップデート$");

TEST_F(FirmwareUpdate, TheBoardReceivesTheWholeFileThroughTheHelpMenu) {
    const QString received = dir.filePath(QStringLiteral("received.hex"));
    startBoardWithChip(QStringLiteral("AT90S2313"), {QStringLiteral("--firmware-out"), received});
    writeBoardSettings(kAt90s2313);
    startToIdle();
    // ファームウエアのアップデート: the item after the first one of the Help menu.
    keys(QStringLiteral("alt+h Down Return"));
    const QString dialog = waitForWindow(kTitle);
    ASSERT_FALSE(dialog.isEmpty());

    // The port list takes the port number typed in it.
    focus(dialog);
    keys(QStringLiteral("ctrl+a"));
    type(QStringLiteral("1"));
    click(dialog, kCmdVersion.x(), kCmdVersion.y());
    QThread::msleep(1500);

    click(dialog, kCmdOpen.x(), kCmdOpen.y());
    const QString open = waitForWindow(QStringLiteral("^アップデータを開く$"));
    ASSERT_FALSE(open.isEmpty());
    const QString firmware = ExampleFile(QStringLiteral("at90s8515_wave.hex"));
    focus(open);
    type(firmware);
    keys(QStringLiteral("Return"));
    QThread::msleep(500);
    screenshot(QStringLiteral("chosen"), dialog);

    focus(dialog);
    click(dialog, kCmdUpdate.x(), kCmdUpdate.y());
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(received); }, 40))
        << "the board never received the end packet";
    // The completion message comes with the dialog's own title.
    EXPECT_TRUE(waitUntil([&] { return windows(kTitle).size() == 2; }, 10));
    screenshot(QStringLiteral("done"));
    EXPECT_EQ(HexBytes(received, 16384), HexBytes(firmware, 16384));
}

}  // namespace
}  // namespace e2e
