// The exit code a run on the board ends with, from what the program's state tells afterwards.
#include "cli/outcome.h"

#include <gtest/gtest.h>

namespace {

using cli::BoardFacts;
using cli::ExitCode;

// The facts of a run that reached its board, used as the base to which the table adds one or two
// flags.
BoardFacts Connected() {
    BoardFacts f;
    f.connected = true;
    f.identified = true;
    return f;
}

struct Case {
    const char* name;
    BoardFacts facts;
    ExitCode code;
};

class BoardRun : public ::testing::TestWithParam<Case> {};

TEST_P(BoardRun, ExitCode) { EXPECT_EQ(cli::JudgeBoardRun(GetParam().facts), GetParam().code); }

// Sets one flag, named by a pointer to member, in a copy of the facts. Calls can therefore be
// nested to set several, as the WrongChip row does.
BoardFacts With(BoardFacts f, bool BoardFacts::*flag) {
    f.*flag = true;
    return f;
}

BoardFacts PortFailed() {
    BoardFacts f;
    f.portError = QStringLiteral("/dev/ttyUSB0 : Permission denied");
    return f;
}

// The rows fix which fact wins when several hold: a rejected chip and an interruption each outrank
// a plain failure. A board that was identified but not connected counts as Failed; with neither
// fact the result is NoBoard, with or without a port error.
INSTANTIATE_TEST_SUITE_P(
    Table, BoardRun,
    ::testing::Values(
        Case{"Success", Connected(), ExitCode::Success},
        Case{"NoBoardAnswered", BoardFacts{}, ExitCode::NoBoard},
        Case{"PortDidNotOpen", PortFailed(), ExitCode::NoBoard},
        Case{"BoardRefusedTheFirmwareOrDevice", With(BoardFacts{}, &BoardFacts::identified),
             ExitCode::Failed},
        Case{"WrongChip", With(With(Connected(), &BoardFacts::chipRejected), &BoardFacts::failed),
             ExitCode::ChipRejected},
        Case{"CommandFailed", With(Connected(), &BoardFacts::failed), ExitCode::Failed},
        Case{"Differences", With(Connected(), &BoardFacts::differences), ExitCode::Failed},
        Case{"InterruptedWins",
             With(With(Connected(), &BoardFacts::failed), &BoardFacts::interrupted),
             ExitCode::Interrupted}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateRun, NoVersionNoUpdate) {
    // The facts build up step by step: no version means no board, a version without completion is
    // a failure, and completion is success. The interruption is set last and overrides even a
    // complete update.
    cli::UpdateFacts facts;
    EXPECT_EQ(cli::JudgeUpdateRun(facts), ExitCode::NoBoard);
    facts.versionRead = true;
    EXPECT_EQ(cli::JudgeUpdateRun(facts), ExitCode::Failed);
    facts.complete = true;
    EXPECT_EQ(cli::JudgeUpdateRun(facts), ExitCode::Success);
    facts.interrupted = true;
    EXPECT_EQ(cli::JudgeUpdateRun(facts), ExitCode::Interrupted);
}

}  // namespace
