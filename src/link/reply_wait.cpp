#include "link/reply_wait.h"

#include <algorithm>

#include "common/clock.h"
#include "common/error_status.h"
#include "common/hex_byte.h"
#include "common/messages.h"
#include "common/state.h"
#include "common/time_limit.h"
#include "common/trace.h"

namespace mireth::link {

namespace {

// The longest stretch one wait sleeps in the event loop before looking at the shutdown request
// again, so that closing the main window ends a silent wait promptly.
constexpr double kShutdownCheckSeconds = 0.25;

SerialPort* UsablePort() {
    ui::Core& s = app::state();
    SerialPort* port = s.session.Com.get();
    if (!port || !port->isOpen() || port->isBroken() || s.operation.ShutdownRequested)
        return nullptr;
    return port;
}

void Write(const QByteArray& bytes) {
    if (SerialPort* port = app::state().session.Com.get()) port->write(bytes);
}

void Rest(Gap gap) {
    Clock& clock = *app::state().services.clock;
    switch (gap) {
        case Gap::None:
            break;
        case Gap::Sleep1ms:
            clock.sleepMs(1);
            break;
        case Gap::Sleep5ms:
            clock.sleepMs(5);
            break;
        case Gap::Pause100ms:
            app::Pause(app::state(), 0.1);
            break;
    }
}

}  // namespace

void SendCommand(char letter) {
    if (SerialPort* port = app::state().session.Com.get()) port->discardInput();
    Write(QByteArray(1, letter));
}

void SendByte(std::uint8_t value) { SendByteSequence({value}); }

void SendByteSequence(std::initializer_list<std::uint8_t> bytes) {
    QByteArray& buffer = app::state().session.SendBytes;
    buffer.resize(static_cast<qsizetype>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    Write(buffer);
}

bool WaitForReply(int minimumBytes, int timeLimitSeconds) {
    ui::Core& s = app::state();
    Clock& clock = *s.services.clock;
    s.session.ReplyWaitStart = clock.now();
    const double start = s.session.ReplyWaitStart;
    const double limit = timeLimitSeconds;
    const double timeOut = app::FirstMomentPast(start, limit);
    while (SerialPort* port = UsablePort()) {
        // Bytes first: a reply that is complete when we look is taken, however late.
        if (port->bytesWaiting() >= minimumBytes) {
            s.session.ReplyBuffer = port->readAll();
            return true;
        }
        if (clock.now() - start > limit) return false;
        port->waitForData(std::min(timeOut, clock.now() + kShutdownCheckSeconds));
    }
    return false;
}

ReplyOutcome ReplyWait(const Command& command, std::initializer_list<std::uint8_t> data) {
    SendCommand(command.letter);
    if (command.dataInOneWrite) {
        SendByteSequence(data);
    } else {
        Gap gap = command.firstGap;
        for (const std::uint8_t byte : data) {
            Rest(gap);
            SendByte(byte);
            gap = command.laterGap;
        }
    }
    if (!WaitForReply(command.replyLength, command.timeLimit)) return ReplyOutcome::TimedOut;
    const std::uint8_t first = ReplyByte(0);
    if (command.replyTrace)
        app::TraceLine(app::state(), views::Panel::Message,
                       QString::fromUtf8(command.replyTrace) + app::HexByteText(first));
    if (command.checkCr && first != kAcknowledge) return ReplyOutcome::WrongReply;
    return ReplyOutcome::Received;
}

QString TimeOutText(const Command& command) {
    return app::kCommFailurePrefix + QString::fromUtf8(command.label);
}

void CommandFailed(const QString& text, std::int16_t& status) {
    status = app::kStatusFailed;
    app::TraceLine(app::state(), views::Panel::Message, text);
}

ReplyOutcome CheckedReplyWait(const Command& command, std::initializer_list<std::uint8_t> data,
                              std::int16_t& status) {
    const ReplyOutcome outcome = ReplyWait(command, data);
    switch (outcome) {
        case ReplyOutcome::Received:
            break;
        case ReplyOutcome::TimedOut:
            CommandFailed(TimeOutText(command), status);
            break;
        case ReplyOutcome::WrongReply:
            CommandFailed(
                command.wrongReply ? QString::fromUtf8(command.wrongReply) : TimeOutText(command),
                status);
            break;
    }
    return outcome;
}

bool RunCommand(const Command& command, std::initializer_list<std::uint8_t> data,
                std::int16_t& status) {
    return CheckedReplyWait(command, data, status) == ReplyOutcome::Received;
}

std::uint8_t ReplyByte(int index) {
    return static_cast<std::uint8_t>(app::state().session.ReplyBuffer.at(index));
}

}  // namespace mireth::link
