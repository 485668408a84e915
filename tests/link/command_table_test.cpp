// Every single-exchange command of the board, driven from one table: the bytes and their
// grouping on the wire, the pacing, the reply length, the time limit, the acknowledgement, the
// traces and the outputs.
#include <array>
#include <functional>

#include "common/error_status.h"
#include "common/trace.h"
#include "link/commands.h"
#include "link_fixture.h"

using namespace mireth;

namespace {

constexpr std::uint8_t kUnset = 0x55;

struct Outputs {
    std::uint8_t high = kUnset;
    std::uint8_t low = kUnset;
    std::uint8_t value = kUnset;
    std::array<std::uint8_t, 9> calibration{kUnset, kUnset, kUnset, kUnset, kUnset,
                                            kUnset, kUnset, kUnset, kUnset};
    bool operator==(const Outputs&) const = default;
};

struct Row {
    const char* name;
    std::function<void(link::Core&, Outputs&, std::int16_t&)> run;
    std::vector<QByteArray> writes;  // one entry per write call
    std::vector<double> gaps;        // seconds before each write after the first
    int replyLength;
    int timeLimit;
    bool checksCr;
    QString timeOutTrace;
    QString wrongReplyTrace;                 // empty: the command does not check the reply
    QString replyTrace;                      // traced with reply byte 0; empty: none
    QByteArray reply;                        // a good reply
    std::function<void(Outputs&)> expected;  // what a good reply leaves in the outputs
};

const QString kFail = QStringLiteral("ｺﾐﾆｭｹｰｼｮﾝ失敗 : ");
const QByteArray kCr = Bytes({13});

void NoOutputs(Outputs&) {}

// One command per row, as the command tables read.
// clang-format off
std::vector<Row> Rows() {
    return {
        {"AvrExtend", [](link::Core& core, Outputs&, std::int16_t& s) { link::AvrExtend(core, s); }, {"A"}, {}, 1, 1,
         true, kFail + "A_AvrExtend command A", kFail + "A_AvrExtend command A",
         "A_AvrExtend command A : ", kCr, NoOutputs},
        {"EnterProgrammingMode", [](link::Core& core, Outputs&, std::int16_t& s) { link::EnterProgrammingMode(core, s); },
         {"P"}, {}, 1, 1, true, kFail + "Enter programming Mode P",
         QStringLiteral("返答ﾃﾞｰﾀﾐｽ : Enter programming Mode P"), "Enter programming Mode P : ",
         kCr, NoOutputs},
        {"LeaveProgrammingMode", [](link::Core& core, Outputs&, std::int16_t& s) { link::LeaveProgrammingMode(core, s); },
         {"L"}, {}, 1, 1, true, kFail + "Leave programming Mode L",
         kFail + "Leave programming Mode L", "Leave programming Mode L : ", kCr, NoOutputs},
        {"SelectAddress", [](link::Core& core, Outputs&, std::int16_t& s) { link::SelectAddress(core, 0x123, s); },
         {"a", Bytes({0x01}), Bytes({0x23})}, {0, 0}, 1, 5, true, kFail + "Address Select A",
         kFail + "Address Select A", {}, kCr, NoOutputs},
        {"ChipErase", [](link::Core& core, Outputs&, std::int16_t& s) { link::ChipErase(core, s); }, {"e"}, {}, 1, 1,
         true, kFail + "Chip Erase e", kFail + "Chip Erase e", {}, kCr, NoOutputs},
        {"ReadProgramWord",
         [](link::Core& core, Outputs& o, std::int16_t& s) { link::ReadProgramWord(core, o.high, o.low, s); }, {"R"}, {},
         2, 5, false, kFail + "Read Program Memory R", {}, {}, Bytes({0x12, 0x34}),
         [](Outputs& o) {
             o.high = 0x12;
             o.low = 0x34;
         }},
        {"WriteProgramWordTiny26",
         [](link::Core& core, Outputs&, std::int16_t& s) { link::WriteProgramWordTiny26(core, 0x12, 0x34, s); },
         {"W", Bytes({0x34}), Bytes({0x12})}, {0.001, 0}, 1, 5, true,
         kFail + "Write Program Memory Tiny26 W", kFail + "Write Program Memory Tiny26 W", {},
         kCr, NoOutputs},
        {"ReadDataByte", [](link::Core& core, Outputs& o, std::int16_t& s) { link::ReadDataByte(core, o.value, s); },
         {"d"}, {}, 1, 5, false, kFail + "Read Data Memory d", {}, {}, Bytes({0xA7}),
         [](Outputs& o) { o.value = 0xA7; }},
        {"WriteDataByte", [](link::Core& core, Outputs&, std::int16_t& s) { link::WriteDataByte(core, 0xA7, s); },
         {"D", Bytes({0xA7})}, {0}, 1, 5, true, kFail + "Write Data Memory D",
         kFail + "Write Data Memory D", {}, kCr, NoOutputs},
        {"WriteFuseBitsF", [](link::Core& core, Outputs&, std::int16_t& s) { link::WriteFuseBitsF(core, 0xDF, s); },
         {"f", Bytes({0xDF})}, {0.1}, 1, 1, true, kFail + "Write Fuse bit f",
         kFail + "Write Fuse bit f", {}, kCr, NoOutputs},
        {"WriteFuseBitsU", [](link::Core& core, Outputs&, std::int16_t& s) { link::WriteFuseBitsU(core, 0xDF, s); },
         {"u", Bytes({0xDF})}, {0.1}, 1, 1, true, kFail + "Write Fuse bit u",
         kFail + "Write Fuse bit u", {}, kCr, NoOutputs},
        {"WriteFuseHighBits", [](link::Core& core, Outputs&, std::int16_t& s) { link::WriteFuseHighBits(core, 0xF1, s); },
         {";", Bytes({0xAC}), Bytes({0xA8}), Bytes({0x00}), Bytes({0xF1})},
         {0.005, 0.005, 0.005, 0.005}, 1, 1, true, kFail + "Write Fuse Hi bit ;",
         kFail + "Write Fuse Hi bit ;", {}, kCr, NoOutputs},
        {"WriteLockBits", [](link::Core& core, Outputs&, std::int16_t& s) { link::WriteLockBits(core, 0xFC, s); },
         {"l", Bytes({0xFC})}, {0.1}, 1, 5, true, kFail + "Write Lock bit l",
         kFail + "Write Lock bit l", {}, kCr, NoOutputs},
        {"WriteLockBitsTiny26",
         [](link::Core& core, Outputs&, std::int16_t& s) { link::WriteLockBitsTiny26(core, 0xFC, s); },
         {";", Bytes({0xAC}), Bytes({0xE0}), Bytes({0x00}), Bytes({0xFC})},
         {0.005, 0.005, 0.005, 0.005}, 1, 5, true, kFail + "Write Lock bit Tiny26 ;",
         kFail + "Write Lock bit Tiny26", {}, kCr, NoOutputs},
        {"ReadLockFuseBits", [](link::Core& core, Outputs& o, std::int16_t& s) { link::ReadLockFuseBits(core, o.value, s); },
         {"F"}, {}, 1, 5, false, kFail + "Read Lock & Fuse bit F", {},
         "Read Lock & Fuse bit F : ", Bytes({0xFF}), [](Outputs& o) { o.value = 0xFF; }},
        {"ReadFuseBits", [](link::Core& core, Outputs& o, std::int16_t& s) { link::ReadFuseBits(core, o.value, s); },
         {"r"}, {}, 1, 2, false, kFail + "Read Fuse bit r", {}, {}, Bytes({0x9F}),
         [](Outputs& o) { o.value = 0x9F; }},
        {"ReadFuseHighBits",
         [](link::Core& core, Outputs& o, std::int16_t& s) { link::ReadFuseHighBits(core, o.value, s); },
         {":", Bytes({0x58}), Bytes({0x08}), Bytes({0x00})}, {0.005, 0.005, 0.005}, 1, 2, false,
         kFail + "Read Fuse Hi bit :", {}, {}, Bytes({0xF7}), [](Outputs& o) { o.value = 0xF7; }},
        {"ReadCalibrationBytes",
         [](link::Core& core, Outputs& o, std::int16_t& s) { link::ReadCalibrationBytes(core, o.calibration, s); }, {"o"},
         {}, 4, 2, false, kFail + "Read Calibration Byte o", {}, {},
         Bytes({0x9A, 0x9B, 0x9C, 0x9D}),
         [](Outputs& o) {
             o.calibration[0] = 0x9A;
             o.calibration[1] = 0x9B;
             o.calibration[2] = 0x9C;
             o.calibration[3] = 0x9D;
         }},
    };
}
// clang-format on

class CommandTable : public LinkFixture {
protected:
    // Runs `row` once against a fresh port that answers `reply` `delay` seconds after the
    // command's last byte (nothing when `reply` is empty). Returns the outputs.
    Outputs run(const Row& row, const QByteArray& reply, double delay, std::int16_t& status) {
        installPort();
        common::DeleteTraceLog(core);
        common::ShowInPanel(core, views::Panel::Message, QString());
        if (!reply.isEmpty()) answerAfterWrite(static_cast<int>(row.writes.size()), reply, delay);
        Outputs outputs;
        row.run(core, outputs, status);
        return outputs;
    }

    double lastWriteAt() { return port().writes().back().at; }

    static Outputs Expected(const Row& row) {
        Outputs o;
        row.expected(o);
        return o;
    }
};

TEST_F(CommandTable, GoodReplyIsTakenWithTheExactBytesAndPacing) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        std::int16_t status = common::kStatusOk;
        const Outputs outputs = run(row, row.reply, 0, status);
        EXPECT_EQ(status, common::kStatusOk);
        EXPECT_EQ(outputs, Expected(row));
        EXPECT_EQ(port().discards(), 1);
        ASSERT_EQ(port().writes().size(), row.writes.size());
        for (std::size_t i = 0; i < row.writes.size(); ++i) {
            EXPECT_EQ(port().writes()[i].bytes.toHex(), row.writes[i].toHex()) << "write " << i;
            if (i > 0) {
                EXPECT_NEAR(port().writes()[i].at - port().writes()[i - 1].at, row.gaps[i - 1],
                            1e-9)
                    << "before write " << i;
            }
        }
        if (!row.replyTrace.isEmpty()) {
            const QString first = QString::fromLatin1(row.reply.left(1).toHex().toUpper());
            EXPECT_TRUE(traced().contains(row.replyTrace + first));
        }
        EXPECT_FALSE(traceText().contains(kFail));
    }
}

TEST_F(CommandTable, SilenceFailsJustAfterTheTimeLimitAndLeavesOutputsAlone) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        std::int16_t status = common::kStatusOk;
        const Outputs outputs = run(row, {}, 0, status);
        const double waited = clock.now() - lastWriteAt();
        EXPECT_EQ(status, common::kStatusFailed);
        EXPECT_EQ(outputs, Outputs{});
        EXPECT_GT(waited, row.timeLimit);
        EXPECT_LT(waited, row.timeLimit + 0.3);
        EXPECT_EQ(views.status.text(views::Panel::Message), row.timeOutTrace);
        EXPECT_EQ(traced().count(row.timeOutTrace), 1);
        EXPECT_EQ(port().writes().size(), row.writes.size()) << "never re-sent";
    }
}

TEST_F(CommandTable, ReplyAtTheLimitIsTakenAndJustAfterItIsNot) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        std::int16_t status = common::kStatusOk;
        EXPECT_EQ(run(row, row.reply, row.timeLimit, status), Expected(row));
        EXPECT_EQ(status, common::kStatusOk);
        EXPECT_EQ(run(row, row.reply, row.timeLimit + 0.001, status), Outputs{});
        EXPECT_EQ(status, common::kStatusFailed);
    }
}

TEST_F(CommandTable, ShortReplyIsATimeOut) {
    for (const Row& row : Rows()) {
        if (row.replyLength == 1) continue;
        SCOPED_TRACE(row.name);
        std::int16_t status = common::kStatusOk;
        EXPECT_EQ(run(row, row.reply.left(row.replyLength - 1), 0, status), Outputs{});
        EXPECT_EQ(status, common::kStatusFailed);
        EXPECT_EQ(views.status.text(views::Panel::Message), row.timeOutTrace);
    }
}

TEST_F(CommandTable, QuestionMarkForCrIsAWrongReplyWithoutRetry) {
    for (const Row& row : Rows()) {
        if (!row.checksCr) continue;
        SCOPED_TRACE(row.name);
        std::int16_t status = common::kStatusOk;
        run(row, QByteArray("?"), 0.01, status);
        EXPECT_EQ(status, common::kStatusFailed);
        EXPECT_TRUE(traced().contains(row.wrongReplyTrace));
        if (!row.replyTrace.isEmpty()) {
            EXPECT_TRUE(traced().contains(row.replyTrace + "3F"));
        }
        EXPECT_EQ(port().writes().size(), row.writes.size());
        EXPECT_LT(clock.now() - lastWriteAt(), 0.2) << "ends at once, no second byte awaited";
    }
}

TEST_F(CommandTable, LongerReplyIsReadWholeAndOnlyItsFirstBytesUsed) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        std::int16_t status = common::kStatusOk;
        const QByteArray longer = row.reply + Bytes({0x3F, 0x0D, 0x00, 0x11, 0x22, 0x33});
        const Outputs outputs = run(row, longer, 0, status);
        EXPECT_EQ(status, common::kStatusOk);
        EXPECT_EQ(core.session.ReplyBuffer.toHex(), longer.toHex());
        if (row.writes.front() != "o") {
            EXPECT_EQ(outputs, Expected(row));
        }
    }
}

TEST_F(CommandTable, StaleByteIsDiscardedAndDoesNotCountTowardTheReply) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        installPort();
        port().deliver(row.reply);  // left over from an earlier exchange
        std::int16_t status = common::kStatusOk;
        Outputs outputs;
        row.run(core, outputs, status);
        EXPECT_EQ(status, common::kStatusFailed);
        EXPECT_EQ(outputs, Outputs{});
    }
}

TEST_F(CommandTable, FailureStatusIsNeverCleared) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        std::int16_t status = common::kStatusFailed;
        EXPECT_EQ(run(row, row.reply, 0, status), Expected(row));
        EXPECT_EQ(status, common::kStatusFailed);
    }
}

}  // namespace
