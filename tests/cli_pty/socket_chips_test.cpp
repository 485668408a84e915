// mireth-cli against a boardsim whose chips are changed while it runs: each chip keeps what was
// programmed into it, and a wrong, locked or missing chip is refused and left as it was.
#include "cli_process.h"
#include "support/boardsim_process.h"
#include "support/saved_chip.h"

namespace {

using SocketChips = CliProcess;

constexpr int kChipRejected = 4;

TEST_F(SocketChips, ChipAfterChipEachKeepsItsOwnMemory) {
    const Board& board = startBoardWithSocket({});
    const QString hex = ExampleFile(QStringLiteral("at90s2313_blink.hex"));
    const QString eep = ExampleFile(QStringLiteral("at90s2313_blink.eep"));
    const auto program = [&] {
        return run({QStringLiteral("program"), QStringLiteral("--port"), board.pty,
                    QStringLiteral("--device"), QStringLiteral("AT90S2313"),
                    QStringLiteral("--hex"), hex, QStringLiteral("--eep"), eep});
    };
    const auto chip = [&](const char* name, int flashBytes, int eepromBytes) {
        return ReadSavedChip(board.chipFolder + u'/' + QLatin1String(name), flashBytes,
                             eepromBytes);
    };

    struct Seating {
        const char* request;
        int code;
    };
    for (const Seating& s : {Seating{"one AT90S2313", 0}, Seating{"wrong AT90S8515", kChipRejected},
                             Seating{"locked AT90S2313 locked", kChipRejected},
                             Seating{"empty", kChipRejected}, Seating{"two AT90S2313", 0}}) {
        ASSERT_TRUE(SeatChip(board.chipFolder, QString::fromLatin1(s.request)));
        EXPECT_EQ(program().code, s.code) << s.request;
    }

    for (const char* name : {"one", "two"}) {
        EXPECT_EQ(chip(name, 2048, 128).flash, HexBytes(hex, 2048)) << name;
        EXPECT_EQ(chip(name, 2048, 128).eeprom, HexBytes(eep, 128)) << name;
    }
    EXPECT_EQ(chip("wrong", 8192, 512).flash, QByteArray(8192, '\xff'));
    EXPECT_EQ(chip("locked", 2048, 128).flash, QByteArray(2048, '\xff'));
    EXPECT_EQ(chip("locked", 2048, 128).values.value(QStringLiteral("lock")), "0xF9");
}

}  // namespace
