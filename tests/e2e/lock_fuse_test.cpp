#include "desktop_case.h"
#include "program_texts.h"
#include "support/device_indexes.h"

namespace e2e {
namespace {

// Centres of the lock and fuse panel's controls in the main window at its first-start size
// (11300 × 7900 twips), in pixels at 96 dpi.
struct Point {
    int x, y;
};
constexpr Point kComboSUT{538, 225};
constexpr Point kComboCKSEL{693, 246};
constexpr Point kComboLockBit{613, 350};
constexpr Point kFuseRead{664, 380};
constexpr Point kFuseWrite{664, 402};

const QString kWriteDone = QStringLiteral("Lock/Fuse bit ライトが完了しました。");
const QString kReadDone = QStringLiteral("Lock/Fuse bit リードが完了しました。");

class LockAndFuse : public DesktopCase {
protected:
    // Opens a list with the mouse, moves its highlight with the keys and takes the entry.
    void choose(const QString& main, Point list, const QString& moves) {
        const qsizetype shown = programWindows().size();
        click(main, list.x, list.y);
        ASSERT_TRUE(waitUntil([&] { return programWindows().size() > shown; }, 5))
            << "the list did not open";
        keys(moves + QStringLiteral(" Return"));
    }
    bool press(const QString& main, Point button, const QString& traced) {
        const qsizetype from = traceLog().size();
        click(main, button.x, button.y);
        return waitForTrace(traced, 20, from);
    }
};

TEST_F(LockAndFuse, WrittenBitsReachTheChipAndAReadShowsThemAgain) {
    startBoardWithChip(QStringLiteral("ATtiny26L"));
    writeBoardSettings(kAttiny26l);
    QString main = startToIdle();

    // From the factory settings (SUT 10, CKSEL 0001, no protection): SUT 00, CKSEL 0100 and
    // write protection, so the low fuse becomes 0xC4 and the lock bits 0xFE.
    choose(main, kComboSUT, QStringLiteral("Up Up"));
    choose(main, kComboCKSEL, QStringLiteral("Down Down Down"));
    choose(main, kComboLockBit, QStringLiteral("Up"));
    ASSERT_TRUE(press(main, kFuseWrite, kWriteDone)) << traceLog().toStdString();
    SavedChip chip = savedChip(2048, 128);
    EXPECT_EQ(chip.values.value(QStringLiteral("fuse")), QStringLiteral("0xC4"));
    EXPECT_EQ(chip.values.value(QStringLiteral("fusehigh")), QStringLiteral("0xF7"));
    EXPECT_EQ(chip.values.value(QStringLiteral("lock")), QStringLiteral("0xFE"));

    // A fresh start shows the factory settings again; the read brings the chip's back.
    keys(QStringLiteral("alt+f x"));
    ASSERT_TRUE(program.waitForFinished(10000));
    main = startToIdle();
    ASSERT_TRUE(press(main, kFuseRead, kReadDone)) << traceLog().toStdString();
    EXPECT_TRUE(traceLog().contains(QStringLiteral("<< Read Calibration Byte >>")));
    screenshot(QStringLiteral("read"), main);

    // Writing what the lists now show leaves the chip as it is.
    ASSERT_TRUE(press(main, kFuseWrite, kWriteDone)) << traceLog().toStdString();
    chip = savedChip(2048, 128);
    EXPECT_EQ(chip.values.value(QStringLiteral("fuse")), QStringLiteral("0xC4"));
    EXPECT_EQ(chip.values.value(QStringLiteral("fusehigh")), QStringLiteral("0xF7"));
}

}  // namespace
}  // namespace e2e
