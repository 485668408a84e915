#include "link/reply_wait.h"

#include <QCoreApplication>
#include <algorithm>

#include "common/clock.h"
#include "common/error_status.h"
#include "common/hex_byte.h"
#include "common/messages.h"
#include "common/time_limit.h"
#include "common/trace.h"

namespace mireth::link {

namespace {

// The longest stretch one wait sleeps in the event loop before looking at the shutdown request
// again, so that closing the main window ends a silent wait promptly.
constexpr double kShutdownCheckSeconds = 0.25;

SerialPort* UsablePort(Core& core) {
    SerialPort* port = core.session.Com.get();
    if (!port || !port->isOpen() || port->isBroken() || core.operation.ShutdownRequested)
        return nullptr;
    return port;
}

void Write(Core& core, const QByteArray& bytes) {
    if (SerialPort* port = core.session.Com.get()) port->write(bytes);
}

void Rest(Core& core, Gap gap) {
    Clock& clock = *core.services.clock;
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
            common::Pause(*core.services.clock, 0.1);
            break;
    }
}

}  // namespace

void SendCommand(Core& core, char letter) {
    if (SerialPort* port = core.session.Com.get()) port->discardInput();
    Write(core, QByteArray(1, letter));
}

void SendByte(Core& core, std::uint8_t value) { SendByteSequence(core, {value}); }

void SendByteSequence(Core& core, std::initializer_list<std::uint8_t> bytes) {
    QByteArray& buffer = core.session.SendBytes;
    buffer.resize(static_cast<qsizetype>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    Write(core, buffer);
}

bool WaitForReply(Core& core, int minimumBytes, int timeLimitSeconds) {
    Clock& clock = *core.services.clock;
    core.session.ReplyWaitStart = clock.now();
    const double start = core.session.ReplyWaitStart;
    const double limit = timeLimitSeconds;
    const double timeOut = common::FirstMomentPast(start, limit);
    while (SerialPort* port = UsablePort(core)) {
        // Bytes first: a reply that is complete when we look is taken, however late.
        if (port->bytesWaiting() >= minimumBytes) {
            core.session.ReplyBuffer = port->readAll();
            return true;
        }
        if (clock.now() - start > limit) return false;
        port->waitForData(std::min(timeOut, clock.now() + kShutdownCheckSeconds));
    }
    return false;
}

ReplyOutcome ReplyWait(Core& core, const Command& command,
                       std::initializer_list<std::uint8_t> data) {
    SendCommand(core, command.letter);
    if (command.dataInOneWrite) {
        SendByteSequence(core, data);
    } else {
        Gap gap = command.firstGap;
        for (const std::uint8_t byte : data) {
            Rest(core, gap);
            SendByte(core, byte);
            gap = command.laterGap;
        }
    }
    if (!WaitForReply(core, command.replyLength, command.timeLimit)) return ReplyOutcome::TimedOut;
    const std::uint8_t first = ReplyByte(core, 0);
    if (command.replyTrace)
        common::TraceLine(core, views::Panel::Message,
                          QString::fromUtf8(command.replyTrace) + common::HexByteText(first));
    if (command.checkCr && first != kAcknowledge) return ReplyOutcome::WrongReply;
    return ReplyOutcome::Received;
}

QString TimeOutText(const Command& command) {
    return common::CommFailurePrefix() + QString::fromUtf8(command.label);
}

void CommandFailed(Core& core, const QString& text, std::int16_t& status) {
    status = common::kStatusFailed;
    if (core.session.FirstCommandFailure.isEmpty()) core.session.FirstCommandFailure = text;
    common::TraceLine(core, views::Panel::Message, text);
}

ReplyOutcome CheckedReplyWait(Core& core, const Command& command,
                              std::initializer_list<std::uint8_t> data, std::int16_t& status) {
    const ReplyOutcome outcome = ReplyWait(core, command, data);
    switch (outcome) {
        case ReplyOutcome::Received:
            break;
        case ReplyOutcome::TimedOut:
            CommandFailed(core, TimeOutText(command), status);
            break;
        case ReplyOutcome::WrongReply:
            CommandFailed(core,
                          command.wrongReply
                              ? QCoreApplication::translate("link", command.wrongReply)
                              : TimeOutText(command),
                          status);
            break;
    }
    return outcome;
}

bool RunCommand(Core& core, const Command& command, std::initializer_list<std::uint8_t> data,
                std::int16_t& status) {
    return CheckedReplyWait(core, command, data, status) == ReplyOutcome::Received;
}

std::uint8_t ReplyByte(Core& core, int index) {
    return static_cast<std::uint8_t>(core.session.ReplyBuffer.at(index));
}

}  // namespace mireth::link
