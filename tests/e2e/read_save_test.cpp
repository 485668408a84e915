#include <QFile>

#include "desktop_case.h"
#include "program_texts.h"
#include "support/device_indexes.h"
#include "support/hex_bytes.h"

namespace e2e {
namespace {

using ReadThenSave = DesktopCase;

TEST_F(ReadThenSave, TheSavedPairHoldsWhatTheChipHolds) {
    // A chip that already holds the example pair.
    const QString code = ExampleFile(QStringLiteral("at90s8515_wave.hex"));
    const QString data = ExampleFile(QStringLiteral("at90s8515_wave.eep"));
    ASSERT_TRUE(QFile::copy(code, chipFolder + QStringLiteral("/flash.hex")));
    ASSERT_TRUE(QFile::copy(data, chipFolder + QStringLiteral("/eeprom.eep")));
    startBoardWithChip(QStringLiteral("AT90S8515"));
    writeBoardSettings(kAt90s8515);
    startToIdle();
    // The buffers hold something else until the clear: the read must replace all of it.
    ASSERT_TRUE(openPair(ExampleFile(QStringLiteral("at90s2313_blink.hex"))));

    // PCバッファのクリア, the first item of the option menu.
    ASSERT_TRUE(command(QStringLiteral("alt+t Return"), kBufferCleared, 10));
    ASSERT_TRUE(command(QStringLiteral("alt+r"), kReadDone, 50)) << traceLog().toStdString();
    screenshot(QStringLiteral("read"), mainWindow());

    const QString saved = dir.filePath(QStringLiteral("saved.hex"));
    keys(QStringLiteral("alt+s"));
    const QString dialog = waitForWindow(QStringLiteral("コードファイル ＆ データファイルの保存"));
    ASSERT_FALSE(dialog.isEmpty());
    focus(dialog);
    type(saved);
    keys(QStringLiteral("Return"));
    const QString eep = dir.filePath(QStringLiteral("saved.eep"));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(saved) && QFile::exists(eep); }, 10));

    const SavedChip chip = savedChip(8192, 512);
    EXPECT_EQ(chip.flash, HexBytes(code, 8192));
    EXPECT_EQ(HexBytes(saved, 8192), chip.flash);
    EXPECT_EQ(HexBytes(eep, 512), chip.eeprom);
}

}  // namespace
}  // namespace e2e
