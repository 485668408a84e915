// mireth-cli's erase refuses the wrong chip and the empty socket before "e", unless forced; a
// protected chip is erased, which is how it is recovered.
#include "cli_process.h"
#include "support/boardsim_process.h"

namespace {

struct EraseCase {
    const char* name;
    QStringList board;  // boardsim's switches
    bool force;
    int code;
    bool erased;           // "e" reached the board
    const char* status;    // the JSON report's
    const char* stderrHas;  // part of stderr; empty: anything
};

class EraseGuard : public CliProcess, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(EraseGuard, ErasesOnlyWhatItMay) {
    const EraseCase& c = GetParam();
    const Board& board = startBoard(c.board);
    QStringList arguments{QStringLiteral("erase"), QStringLiteral("--port"), board.pty,
                          QStringLiteral("--device"), QStringLiteral("AT90S2313")};
    if (c.force) arguments << QStringLiteral("--force");
    const Run text = run(arguments);
    EXPECT_EQ(text.code, c.code) << text.err.toStdString();
    EXPECT_TRUE(text.err.contains(QString::fromUtf8(c.stderrHas))) << text.err.toStdString();
    EXPECT_EQ(TranscriptLetters(board.transcript).contains('e'), c.erased);
    const Run json = run(arguments + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(json.code, c.code);
    EXPECT_EQ(json.json()[QStringLiteral("status")].toString(), QString::fromLatin1(c.status));
}

const QStringList kWrongChip{QStringLiteral("--device"), QStringLiteral("AT90S8515")};

INSTANTIATE_TEST_SUITE_P(
    Table, EraseGuard,
    ::testing::Values(
        EraseCase{"WrongChip", kWrongChip, false, 4, false, "chip-mismatch",
                  "デバイス選択と、ソケット上のデバイスが一致しません。"},
        EraseCase{"EmptySocket",
                  {QStringLiteral("--device"), QStringLiteral("empty")},
                  false, 4, false, "chip-absent",
                  "デバイスがソケットに正しくセットされていません。"},
        EraseCase{"WrongChipForced", kWrongChip, true, 0, true, "ok", "チップ イレース中"},
        EraseCase{"ProtectedChip",
                  {QStringLiteral("--device"), QStringLiteral("AT90S2313"),
                   QStringLiteral("--locked")},
                  false, 0, true, "ok", "warning: the chip read as protected; the erase has cleared"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
