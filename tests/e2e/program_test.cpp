#include <QRegularExpression>

#include "desktop_case.h"
#include "program_texts.h"
#include "support/device_indexes.h"
#include "support/hex_bytes.h"

namespace e2e {
namespace {

using Program = DesktopCase;

TEST_F(Program, WritesTheExamplePairIntoTheChipAndVerifiesIt) {
    startBoardWithChip(QStringLiteral("AT90S2313"));
    writeBoardSettings(kAt90s2313);
    startToIdle();
    ASSERT_TRUE(openPair(ExampleFile(QStringLiteral("at90s2313_blink.hex"))));
    screenshot(QStringLiteral("opened"), mainWindow());

    ASSERT_TRUE(command(QStringLiteral("alt+p"), kVerifyOk, 40)) << traceLog().toStdString();
    // Panel 5 shows the whole seconds the command took.
    EXPECT_TRUE(waitUntil(
        [&] { return traceLog().contains(QRegularExpression(QStringLiteral("(^|\\n)\\d+秒\\t"))); },
        5));
    screenshot(QStringLiteral("programmed"), mainWindow());

    const SavedChip chip = savedChip(2048, 128);
    EXPECT_EQ(chip.flash, HexBytes(ExampleFile(QStringLiteral("at90s2313_blink.hex")), 2048));
    EXPECT_EQ(chip.eeprom, HexBytes(ExampleFile(QStringLiteral("at90s2313_blink.eep")), 128));
}

}  // namespace
}  // namespace e2e
