#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>

#include "link/core.h"

// The one exchange every board command follows: discard what was received, write the letter and
// its data bytes, wait for a reply of a known minimum length under a time limit, check the CR
// acknowledgement. Everything goes through the session's port, Com.
namespace mireth::link {

inline constexpr std::uint8_t kAcknowledge = 13;  // CR

// What a command does before a data byte.
enum class Gap : std::uint8_t {
    None,
    Sleep1ms,    // blocking sleep of the thread
    Sleep5ms,    // blocking sleep of the thread
    Pause100ms,  // yielding pause: the window stays live
};

// The fixed part of one command's exchange.
struct Command {
    char letter = 0;
    Gap firstGap = Gap::None;  // before the first data byte
    Gap laterGap = Gap::None;  // before each further data byte
    bool dataInOneWrite = false;
    int replyLength = 1;  // bytes that end the wait
    int timeLimit = 1;    // whole seconds; the wait fails once more than this has passed
    bool checkCr = false;
    const char* label = "";            // traced after the failure prefix on a time-out
    const char* wrongReply = nullptr;  // whole trace text of a wrong reply; nullptr: as a time-out
    const char* replyTrace = nullptr;  // traced followed by reply byte 0 whenever a reply arrives
};

enum class ReplyOutcome { Received, TimedOut, WrongReply };

// Discards every received byte waiting, then writes the letter as a one-character text.
void SendCommand(Session& session, char letter);
// Writes one data byte through SendBytes.
void SendByte(Session& session, std::uint8_t value);
// Writes data bytes together, in one write, through SendBytes.
void SendByteSequence(Session& session, std::initializer_list<std::uint8_t> bytes);

// Notes ReplyWaitStart, then waits until at least `minimumBytes` are waiting or more than
// `timeLimitSeconds` have passed. On success reads everything waiting into ReplyBuffer and
// returns true. Returns false at once when there is no usable port (closed, gone away) or the
// main window is closing (`operation` says so).
bool WaitForReply(Session& session, const common::RunningOperation& operation, common::Clock& clock,
                  int minimumBytes, int timeLimitSeconds);

// The exchange, without failure handling: sends the command with `data`, waits, traces the reply
// byte for the commands that do, checks the acknowledgement.
ReplyOutcome ReplyWait(Core& core, const Command& command,
                       std::initializer_list<std::uint8_t> data);

// "ｺﾐﾆｭｹｰｼｮﾝ失敗 : " + label.
QString TimeOutText(const Command& command);
// Sets the status to kStatusFailed (never back to kStatusOk) and traces `text` in status panel 1.
void CommandFailed(Core& core, const QString& text, std::int16_t& status);

// ReplyWait with the usual failure handling: a time-out traces TimeOutText, a wrong reply the
// command's wrong-reply text (the same unless the command words it differently).
ReplyOutcome CheckedReplyWait(Core& core, const Command& command,
                              std::initializer_list<std::uint8_t> data, std::int16_t& status);
// CheckedReplyWait, true when the reply was accepted; the caller then takes its outputs from
// ReplyBuffer.
bool RunCommand(Core& core, const Command& command, std::initializer_list<std::uint8_t> data,
                std::int16_t& status);
// Byte `index` of ReplyBuffer.
std::uint8_t ReplyByte(const Session& session, int index);

}  // namespace mireth::link
