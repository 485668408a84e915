#include <QCoreApplication>
#include <algorithm>

#include "common/error_status.h"
#include "link/commands.h"
#include "link/reply_wait.h"

namespace mireth::link {

namespace {

// Fuse, lock and calibration commands. The ";" and ":" commands pass an AVR serial-programming
// instruction through the board, 5 ms before each of its bytes.
constexpr Command kWriteFuseBitsF{.letter = 'f',
                                  .firstGap = Gap::Pause100ms,
                                  .timeLimit = 1,
                                  .checkCr = true,
                                  .label = "Write Fuse bit f"};
constexpr Command kWriteFuseBitsU{.letter = 'u',
                                  .firstGap = Gap::Pause100ms,
                                  .timeLimit = 1,
                                  .checkCr = true,
                                  .label = "Write Fuse bit u"};
constexpr Command kWriteFuseHighBits{.letter = ';',
                                     .firstGap = Gap::Sleep5ms,
                                     .laterGap = Gap::Sleep5ms,
                                     .timeLimit = 1,
                                     .checkCr = true,
                                     .label = "Write Fuse Hi bit ;"};
constexpr Command kWriteLockBits{.letter = 'l',
                                 .firstGap = Gap::Pause100ms,
                                 .timeLimit = 5,
                                 .checkCr = true,
                                 .label = "Write Lock bit l"};
constexpr Command kWriteLockBitsTiny26{
    .letter = ';',
    .firstGap = Gap::Sleep5ms,
    .laterGap = Gap::Sleep5ms,
    .timeLimit = 5,
    .checkCr = true,
    .label = "Write Lock bit Tiny26 ;",
    .wrongReply = QT_TRANSLATE_NOOP("link", "ｺﾐﾆｭｹｰｼｮﾝ失敗 : Write Lock bit Tiny26")};
constexpr Command kReadLockFuseBits{.letter = 'F',
                                    .timeLimit = 5,
                                    .label = "Read Lock & Fuse bit F",
                                    .replyTrace = "Read Lock & Fuse bit F : "};
constexpr Command kReadFuseBits{.letter = 'r', .timeLimit = 2, .label = "Read Fuse bit r"};
constexpr Command kReadFuseHighBits{.letter = ':',
                                    .firstGap = Gap::Sleep5ms,
                                    .laterGap = Gap::Sleep5ms,
                                    .timeLimit = 2,
                                    .label = "Read Fuse Hi bit :"};
constexpr Command kReadCalibrationBytes{
    .letter = 'o', .replyLength = 4, .timeLimit = 2, .label = "Read Calibration Byte o"};

// Instructions of the serial programming instruction set.
constexpr std::uint8_t kWriteFuseHigh[] = {0xAC, 0xA8, 0x00};
constexpr std::uint8_t kWriteLock[] = {0xAC, 0xE0, 0x00};
constexpr std::uint8_t kReadFuseHigh[] = {0x58, 0x08, 0x00};

}  // namespace

void WriteFuseBitsF(Core& core, std::uint8_t value, std::int16_t& status) {
    RunCommand(core, kWriteFuseBitsF, {value}, status);
}

void WriteFuseBitsU(Core& core, std::uint8_t value, std::int16_t& status) {
    RunCommand(core, kWriteFuseBitsU, {value}, status);
}

void WriteFuseHighBits(Core& core, std::uint8_t value, std::int16_t& status) {
    const auto& i = kWriteFuseHigh;
    RunCommand(core, kWriteFuseHighBits, {i[0], i[1], i[2], value}, status);
}

void WriteLockBits(Core& core, std::uint8_t value, std::int16_t& status) {
    RunCommand(core, kWriteLockBits, {value}, status);
}

void WriteLockBitsTiny26(Core& core, std::uint8_t value, std::int16_t& status) {
    const auto& i = kWriteLock;
    RunCommand(core, kWriteLockBitsTiny26, {i[0], i[1], i[2], value}, status);
}

void ReadLockFuseBits(Core& core, std::uint8_t& value, std::int16_t& status) {
    const ReplyOutcome outcome = ReplyWait(core, kReadLockFuseBits, {});
    if (outcome == ReplyOutcome::Received) {
        value = ReplyByte(core.session, 0);
        return;
    }
    // The time-out is traced only when panel 1 has nothing to show, so an earlier message stays.
    status = common::kStatusFailed;
    if (core.report.MessagePanelEmpty) CommandFailed(core, TimeOutText(kReadLockFuseBits), status);
}

void ReadFuseBits(Core& core, std::uint8_t& value, std::int16_t& status) {
    if (RunCommand(core, kReadFuseBits, {}, status)) value = ReplyByte(core.session, 0);
}

void ReadFuseHighBits(Core& core, std::uint8_t& value, std::int16_t& status) {
    const auto& i = kReadFuseHigh;
    if (RunCommand(core, kReadFuseHighBits, {i[0], i[1], i[2]}, status))
        value = ReplyByte(core.session, 0);
}

void ReadCalibrationBytes(Core& core, CalibrationArray& bytes, std::int16_t& status) {
    if (!RunCommand(core, kReadCalibrationBytes, {}, status)) return;
    const QByteArray& reply = core.session.ReplyBuffer;
    const auto count = std::min<qsizetype>(reply.size(), static_cast<qsizetype>(bytes.size()));
    std::copy_n(reply.begin(), count, bytes.begin());
}

}  // namespace mireth::link
