// A stop asked for while a word or byte loop runs: the loop ends at its next word as on a
// failure, the phase still leaves programming mode with "L", and no later loop sends a word.
#include "actions/main_commands.h"
#include "common/state.h"
#include "ops_fixture.h"

namespace {

struct Stop {
    const char* name;
    void (*command)();
    char letter;          // the loop's command at which the stop is asked for
    int count;            // ... after its count-th exchange
    const char* next;     // what the board gets next
    const char* failure;  // what the phase reports
};

class CancelRequest : public OpsFixture, public ::testing::WithParamInterface<Stop> {};

TEST_P(CancelRequest, EndsTheLoopAtTheNextWordAndLeavesProgrammingMode) {
    const Stop& stop = GetParam();
    selectDevice(kAt90s2313);
    loadExample(QStringLiteral("at90s2313_blink"));
    chip().flash = imageWords();
    chip().eeprom = imageBytes();
    std::size_t askedAt = 0;
    int seen = 0;
    board.onCommand = [&](const boardsim::ReceivedCommand& command) {
        if (command.bytes.startsWith(stop.letter) && ++seen == stop.count) {
            st().CancelRequested = true;
            askedAt = board.log().size();
        }
    };

    stop.command();

    ASSERT_GT(askedAt, 0u);
    const QByteArray after = board.letters().mid(static_cast<qsizetype>(askedAt));
    const QByteArray next(stop.next);
    EXPECT_TRUE(after.startsWith(next)) << after.constData();
    for (const char word : QByteArray("cCWDRd"))
        EXPECT_FALSE(after.mid(next.size()).contains(word)) << after.constData();
    EXPECT_TRUE(traceText().contains(QString::fromUtf8(stop.failure) + u'\t'));
    EXPECT_FALSE(st().OperationRunning);
}

INSTANTIATE_TEST_SUITE_P(Loops, CancelRequest,
                         ::testing::Values(Stop{"ProgramFlash", ui::Cmd_btn_program_Click, 'c', 10,
                                                "CL", "フラッシュプログラムメモリ プログラム失敗"},
                                           Stop{"ProgramEeprom", ui::Cmd_btn_program_Click, 'D', 3,
                                                "L", "ＥＥＰＲＯＭデータメモリ プログラム失敗"},
                                           Stop{"VerifyFlash", ui::Cmd_btn_verify_Click, 'R', 10,
                                                "LA", "フラッシュメモリ ベリファイ失敗"},
                                           Stop{"VerifyEeprom", ui::Cmd_btn_verify_Click, 'd', 3,
                                                "L", "ベリファイ　通信エラー"},
                                           Stop{"ReadFlash", ui::Cmd_btn_read_Click, 'R', 10, "L",
                                                "フラッシュプログラムメモリ 読出し失敗"},
                                           Stop{"ReadEeprom", ui::Cmd_btn_read_Click, 'd', 3, "L",
                                                "ＥＥＰＲＯＭデータメモリ 読出し失敗"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
