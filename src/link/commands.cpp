#include "link/commands.h"

#include <QCoreApplication>

#include "common/error_status.h"
#include "common/messages.h"
#include "common/trace.h"
#include "link/reply_wait.h"
#include "views/message_dialog.h"

namespace mireth::link {

namespace {

// Mode, device, address, erase and memory commands: letter, pacing, reply length, time limit,
// acknowledgement, failure label, reply trace.
constexpr Command kAvrExtend{.letter = 'A',
                             .timeLimit = 1,
                             .checkCr = true,
                             .label = "A_AvrExtend command A",
                             .replyTrace = "A_AvrExtend command A : "};
constexpr Command kSelectDevice{.letter = 'T',
                                .dataInOneWrite = true,
                                .timeLimit = 2,
                                .checkCr = true,
                                .label = "Select device command T"};
constexpr Command kEnterProgrammingMode{
    .letter = 'P',
    .timeLimit = 1,
    .checkCr = true,
    .label = "Enter programming Mode P",
    .wrongReply = QT_TRANSLATE_NOOP("link", "返答ﾃﾞｰﾀﾐｽ : Enter programming Mode P"),
    .replyTrace = "Enter programming Mode P : "};
constexpr Command kLeaveProgrammingMode{.letter = 'L',
                                        .timeLimit = 1,
                                        .checkCr = true,
                                        .label = "Leave programming Mode L",
                                        .replyTrace = "Leave programming Mode L : "};
constexpr Command kSelectAddress{
    .letter = 'a', .timeLimit = 5, .checkCr = true, .label = "Address Select A"};
constexpr Command kChipErase{
    .letter = 'e', .timeLimit = 1, .checkCr = true, .label = "Chip Erase e"};
constexpr Command kReadProgramWord{
    .letter = 'R', .replyLength = 2, .timeLimit = 5, .label = "Read Program Memory R"};
constexpr Command kWriteLowByte{
    .letter = 'c', .timeLimit = 5, .checkCr = true, .label = "Low byte Write Program Memory c"};
constexpr Command kWriteHighByte{
    .letter = 'C', .timeLimit = 5, .checkCr = true, .label = "Hi byte Write Program Memory C"};
constexpr Command kWriteProgramWordTiny26{.letter = 'W',
                                          .firstGap = Gap::Sleep1ms,
                                          .timeLimit = 5,
                                          .checkCr = true,
                                          .label = "Write Program Memory Tiny26 W"};
constexpr Command kReadDataByte{.letter = 'd', .timeLimit = 5, .label = "Read Data Memory d"};
constexpr Command kWriteDataByte{
    .letter = 'D', .timeLimit = 5, .checkCr = true, .label = "Write Data Memory D"};

constexpr Command Untraced(Command command) {
    command.replyTrace = nullptr;
    return command;
}

void LeaveProgrammingModeWith(Core& core, const Command& command, std::int16_t& status) {
    // The board needs a moment after leaving programming mode, whatever it answered.
    if (CheckedReplyWait(core, command, {}, status) != ReplyOutcome::TimedOut)
        common::Pause(*core.services.clock, 0.1);
}

// The device refused or did not answer: `dialog` shows why, with its OK button.
void ReportSelectDeviceFailure(Core& core, views::MessageDialog& dialog, ReplyOutcome outcome,
                               std::int16_t& status) {
    core.report.StatusMessage = TimeOutText(kSelectDevice);
    if (core.session.FirstCommandFailure.isEmpty())
        core.session.FirstCommandFailure = core.report.StatusMessage;
    if (outcome == ReplyOutcome::WrongReply)
        core.report.StatusMessage +=
            QStringLiteral(" \r\n") +
            QCoreApplication::translate("link",
                                        "プログラマは、選択したマイコンを認識できませんでした。");
    common::TraceLine(core, views::Panel::Message, core.report.StatusMessage);
    dialog.setText(core.report.StatusMessage);
    dialog.showOk();
    status = common::kStatusFailed;
}

}  // namespace

void AvrExtend(Core& core, std::int16_t& status) { RunCommand(core, kAvrExtend, {}, status); }

void SelectDevice(Core& core, views::MessageDialog& dialog, std::uint8_t code,
                  std::int16_t& status) {
    common::TraceLine(
        core, views::Panel::Message,
        QCoreApplication::translate("link", "ｺﾏﾝﾄﾞ送信 : Select device command T , 0x") +
            QString::number(code, 16).toUpper());
    const ReplyOutcome outcome = ReplyWait(core, kSelectDevice, {code, 0x00});
    if (outcome != ReplyOutcome::Received) ReportSelectDeviceFailure(core, dialog, outcome, status);
}

void EnterProgrammingMode(Core& core, std::int16_t& status) {
    RunCommand(core, kEnterProgrammingMode, {}, status);
}

void LeaveProgrammingMode(Core& core, std::int16_t& status) {
    LeaveProgrammingModeWith(core, kLeaveProgrammingMode, status);
}

void AvrExtendQuietly(Core& core, std::int16_t& status) {
    RunCommand(core, Untraced(kAvrExtend), {}, status);
}

void EnterProgrammingModeQuietly(Core& core, std::int16_t& status) {
    RunCommand(core, Untraced(kEnterProgrammingMode), {}, status);
}

void LeaveProgrammingModeQuietly(Core& core, std::int16_t& status) {
    LeaveProgrammingModeWith(core, Untraced(kLeaveProgrammingMode), status);
}

void SelectAddress(Core& core, std::int32_t address, std::int16_t& status) {
    const auto high = static_cast<std::uint8_t>(address / 256);
    const auto low = static_cast<std::uint8_t>(address % 256);
    RunCommand(core, kSelectAddress, {high, low}, status);
}

void ChipErase(Core& core, std::int16_t& status) { RunCommand(core, kChipErase, {}, status); }

void ReadProgramWord(Core& core, std::uint8_t& high, std::uint8_t& low, std::int16_t& status) {
    if (!RunCommand(core, kReadProgramWord, {}, status)) return;
    high = ReplyByte(core.session, 0);
    low = ReplyByte(core.session, 1);
}

void WriteProgramWord(Core& core, std::uint8_t high, std::uint8_t low, std::int16_t& status) {
    // A silent board gets no high byte.
    if (CheckedReplyWait(core, kWriteLowByte, {low}, status) == ReplyOutcome::TimedOut) return;
    RunCommand(core, kWriteHighByte, {high}, status);
}

void WriteProgramWordTiny26(Core& core, std::uint8_t high, std::uint8_t low, std::int16_t& status) {
    RunCommand(core, kWriteProgramWordTiny26, {low, high}, status);
}

void ReadDataByte(Core& core, std::uint8_t& value, std::int16_t& status) {
    if (RunCommand(core, kReadDataByte, {}, status)) value = ReplyByte(core.session, 0);
}

void WriteDataByte(Core& core, std::uint8_t value, std::int16_t& status) {
    RunCommand(core, kWriteDataByte, {value}, status);
}

}  // namespace mireth::link
