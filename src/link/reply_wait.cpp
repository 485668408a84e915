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

SerialPort* UsablePort(Session& session, const common::RunningOperation& operation) {
    SerialPort* port = session.Com.get();
    if (!port || !port->isOpen() || port->isBroken() || operation.ShutdownRequested) return nullptr;
    return port;
}

void Write(Session& session, const QByteArray& bytes) {
    if (SerialPort* port = session.Com.get()) port->write(bytes);
}

void Rest(common::Clock& clock, Gap gap) {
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
            common::Pause(clock, 0.1);
            break;
    }
}

}  // namespace

void SendCommand(Session& session, char letter) {
    if (SerialPort* port = session.Com.get()) port->discardInput();
    Write(session, QByteArray(1, letter));
}

void SendByte(Session& session, std::uint8_t value) { SendByteSequence(session, {value}); }

void SendByteSequence(Session& session, std::initializer_list<std::uint8_t> bytes) {
    QByteArray& buffer = session.SendBytes;
    buffer.resize(static_cast<qsizetype>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    Write(session, buffer);
}

bool WaitForReply(Session& session, const common::RunningOperation& operation, common::Clock& clock,
                  int minimumBytes, int timeLimitSeconds) {
    session.ReplyWaitStart = clock.now();
    const double start = session.ReplyWaitStart;
    const double limit = timeLimitSeconds;
    const double timeOut = common::FirstMomentPast(start, limit);
    while (SerialPort* port = UsablePort(session, operation)) {
        // Bytes first: a reply that is complete when we look is taken, however late.
        if (port->bytesWaiting() >= minimumBytes) {
            session.ReplyBuffer = port->readAll();
            return true;
        }
        if (clock.now() - start > limit) return false;
        port->waitForData(std::min(timeOut, clock.now() + kShutdownCheckSeconds));
    }
    return false;
}

ReplyOutcome ReplyWait(Core& core, const Command& command,
                       std::initializer_list<std::uint8_t> data) {
    SendCommand(core.session, command.letter);
    if (command.dataInOneWrite) {
        SendByteSequence(core.session, data);
    } else {
        Gap gap = command.firstGap;
        for (const std::uint8_t byte : data) {
            Rest(*core.services.clock, gap);
            SendByte(core.session, byte);
            gap = command.laterGap;
        }
    }
    if (!WaitForReply(core.session, core.operation, *core.services.clock, command.replyLength,
                      command.timeLimit))
        return ReplyOutcome::TimedOut;
    const std::uint8_t first = ReplyByte(core.session, 0);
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

std::uint8_t ReplyByte(const Session& session, int index) {
    return static_cast<std::uint8_t>(session.ReplyBuffer.at(index));
}

}  // namespace mireth::link
