/*
 * Runs the open and program sequence with the language set to English in the settings. The window
 * titles and trace texts waited for are the English ones, so a program that came up in Japanese
 * would fail at the first wait. The chip contents are then compared with the example pair.
 */
#include <QSettings>

#include "desktop_case.h"
#include "program_texts.h"
#include "support/device_indexes.h"
#include "support/hex_bytes.h"

namespace e2e {
namespace {

using EnglishProgram = DesktopCase;

// The language kept in the settings: the windows and the program's own messages are English,
// the chip is programmed as in Japanese.
TEST_F(EnglishProgram, TheSettingsLanguageShowsEnglishAndTheExamplePairIsProgrammed) {
    startBoardWithChip(QStringLiteral("AT90S2313"));
    writeBoardSettings(kAt90s2313);
    {
        // Added to the settings just written, before the program starts. The block ends the
        // QSettings object's life, which flushes the key to disk.
        QSettings ini(dir.filePath(QStringLiteral("config/MirethV6/MirethV6.ini")),
                      QSettings::IniFormat);
        ini.setValue(QStringLiteral("Settings/Language"), QStringLiteral("en"));
    }
    startToIdle(QStringLiteral("^Device index$"));
    ASSERT_TRUE(openPair(ExampleFile(QStringLiteral("at90s2313_blink.hex")),
                         QStringLiteral("Open code & data files"), QStringLiteral("File opened.")));
    screenshot(QStringLiteral("opened-en"), mainWindow());

    ASSERT_TRUE(command(QStringLiteral("alt+p"), kVerifyOkEnglish, 40)) << traceLog().toStdString();
    EXPECT_FALSE(traceLog().contains(kVerifyOk));
    screenshot(QStringLiteral("programmed-en"), mainWindow());
    const SavedChip chip = savedChip(2048, 128);
    EXPECT_EQ(chip.flash, HexBytes(ExampleFile(QStringLiteral("at90s2313_blink.hex")), 2048));
    EXPECT_EQ(chip.eeprom, HexBytes(ExampleFile(QStringLiteral("at90s2313_blink.eep")), 128));
    // The language must still be there after the run, whatever the program has saved meanwhile.
    EXPECT_EQ(setting(QStringLiteral("Settings"), QStringLiteral("Language")),
              QStringLiteral("en"));
}

}  // namespace
}  // namespace e2e
