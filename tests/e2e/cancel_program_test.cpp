#include <QRegularExpression>

#include "long_program_case.h"
#include "program_texts.h"
#include "support/hex_bytes.h"

namespace e2e {
namespace {

using CancelProgram = LongProgramCase;

const QString kMessageDialog = QStringLiteral("^Mireth$");
const QString kCancelTaken = QStringLiteral("中止を受け付けました。");
const QString kFlashStopped = QStringLiteral("ユーザーが中止しました（フラッシュ プログラム中）。");

TEST_F(CancelProgram, EscapeInTheMessageDialogStopsTheFlashPhaseAndTheNextProgramSucceeds) {
    ASSERT_NO_FATAL_FAILURE(startProgramming());
    const QByteArray program = HexBytes(codeFile, 8192);
    focus(waitForWindow(kMessageDialog));
    keys(QStringLiteral("Escape"));
    ASSERT_TRUE(waitForTrace(kFlashStopped, 10, from)) << traceLog().mid(from).toStdString();
    screenshot(QStringLiteral("cancelled"));
    const QString run = traceLog().mid(from);
    EXPECT_LT(run.indexOf(kCancelTaken), run.indexOf(kFlashStopped));
    EXPECT_FALSE(run.contains(QStringLiteral("ＥＥＰＲＯＭデータメモリ プログラム中")));
    EXPECT_FALSE(run.contains(QStringLiteral("ベリファイ")));

    // The chip the board saved on the flash phase's "L": the words before the one named, and
    // nothing from it on.
    const QRegularExpressionMatch stoppedAt =
        QRegularExpression(QStringLiteral("アドレス\\(word\\) = ([0-9A-F]{4}) から先は"))
            .match(run);
    ASSERT_TRUE(stoppedAt.hasMatch()) << run.toStdString();
    const int words = stoppedAt.captured(1).toInt(nullptr, 16);
    EXPECT_GT(words, 0);
    EXPECT_LT(words, program.size() / 2);
    const SavedChip partial = savedChip(8192, 512);
    EXPECT_EQ(partial.flash.left(2 * words), program.left(2 * words));
    EXPECT_EQ(partial.flash.mid(2 * words), QByteArray(8192 - 2 * words, '\xFF'));
    EXPECT_EQ(partial.eeprom, QByteArray(512, '\xFF')) << "erased, and nothing written";

    const qsizetype again = traceLog().size();
    ASSERT_TRUE(command(QStringLiteral("alt+p"), kVerifyOk, 40))
        << traceLog().mid(again).toStdString();
    const SavedChip programmed = savedChip(8192, 512);
    EXPECT_EQ(programmed.flash, program);
    EXPECT_EQ(programmed.eeprom, HexBytes(dataFile, 512));
}

}  // namespace
}  // namespace e2e
