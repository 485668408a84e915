#include "update/file_load.h"

#include <QFileInfo>
#include <array>
#include <cmath>

#include "common/clock.h"
#include "common/trace.h"
#include "link/serial_port.h"
#include "update/update_dialog_state.h"
#include "update/update_file.h"
#include "update/update_port.h"
#include "update/update_status.h"
#include "update/update_texts.h"
#include "views/prompts.h"
#include "views/update_dialog.h"

namespace update {

namespace {

constexpr char kEntry = 'U';
constexpr int kEntryPauseMs = 1000;
constexpr double kEchoLimitSeconds = 2;
constexpr std::uint8_t kEndByte = 0xFF;
// The loader takes words below its own code and the words just under the top of its memory.
constexpr std::uint16_t kLoaderStart = 0x1F00;
constexpr std::uint16_t kTopFirst = 0x1FE0;
constexpr std::uint16_t kTopLast = 0x1FFE;
constexpr int kProgressMax = 7936;

bool InAddressWindow(std::uint16_t word) {
    return word < kLoaderStart || (word >= kTopFirst && word <= kTopLast);
}

// Upper-case hexadecimal digits without leading zeros.
QString Hex(unsigned value) { return QString::number(value, 16).toUpper(); }

void WritePacket(Core& core, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    std::array<std::uint8_t, 4>& packet = core.updateDialog.UpdatePacket;
    packet = {b0, b1, b2, b3};
    UpdatePort(core).write(QByteArray(reinterpret_cast<const char*>(packet.data()), packet.size()));
}

enum class WordOutcome { Accepted, TimedOut, Failed };

// One word packet and its echo: the first reply byte must be the sum of the four packet bytes.
WordOutcome SendWord(Core& core, const UpdateWord& word) {
    mireth::link::SerialPort& port = UpdatePort(core);
    const auto addressHigh = static_cast<std::uint8_t>(word.address >> 8);
    const auto addressLow = static_cast<std::uint8_t>(word.address & 0xFF);
    port.discardInput();
    WritePacket(core, addressHigh, addressLow, word.high, word.low);
    switch (WaitForBytes(port, core.operation, *core.services.clock, 1, kEchoLimitSeconds)) {
        case WaitOutcome::Arrived:
            break;
        case WaitOutcome::TimedOut:
            return WordOutcome::TimedOut;
        case WaitOutcome::PortFault:
            return WordOutcome::Failed;
    }
    QByteArray& reply = core.updateDialog.UpdateReply;
    reply = port.readAll();
    const auto expected =
        static_cast<std::uint8_t>(addressHigh + addressLow + word.high + word.low);
    if (reply.isEmpty() || static_cast<std::uint8_t>(reply.at(0)) != expected)
        return WordOutcome::Failed;
    return WordOutcome::Accepted;
}

void SendEndPacket(Core& core) {
    UpdatePort(core).discardInput();
    WritePacket(core, kEndByte, kEndByte, kEndByte, kEndByte);
}

common::Outcome ReportComplete(Core& core, double start) {
    const auto seconds = static_cast<long long>(std::floor(core.services.clock->now() - start));
    const QString status =
        common::Translated("update", kUpdateComplete) + QString::number(seconds) + kSeconds;
    msgCmt(dialogView(core.services.views), status);
    core.services.views.prompts->messageBox(
        views::MessageIcon::Information, views::MessageButtons::Ok,
        common::Translated("update", kUpdateTitle),
        BoxText(common::Translated("update", kUpdateCompleteBox)));
    return {.message = status, .phase = common::Phase::FirmwareUpdate};
}

common::Outcome ReportTimeout(Core& core, const UpdateWord& word) {
    const QString status = common::Translated("update", kTimeoutStatus) + Hex(word.address) +
                           kTimeoutData + Hex(word.high) + Hex(word.low);
    msgCmt(dialogView(core.services.views), status);
    core.services.views.prompts->messageBox(
        views::MessageIcon::Information, views::MessageButtons::Ok,
        common::Translated("update", kUpdateTitle),
        BoxText(common::Translated("update", kUpdateFailedBox)));
    msgProgressBar(dialogView(core.services.views), *core.services.clock, image::ProgressBar::Off,
                   0, 0, 0);
    return {.kind = common::OutcomeKind::CommandFailed,
            .message = status,
            .phase = common::Phase::FirmwareUpdate,
            .address = word.address};
}

// The reply byte the report names; "--" while the dialog has read none.
QString ReplyByteText(const UpdateDialogState& dialog) {
    const QByteArray& reply = dialog.UpdateReply;
    return reply.isEmpty() ? QStringLiteral("--") : Hex(static_cast<std::uint8_t>(reply.at(0)));
}

common::Outcome ReportFailure(Core& core) {
    const QString report = FailureReportText(ReplyByteText(core.updateDialog));
    const QString failed = common::Translated("update", kUpdateFailed);
    views::UpdateDialog& dialog = dialogView(core.services.views);
    dialog.showFailure(report);
    msgCmt(dialog, failed);
    return {.kind = common::OutcomeKind::CommandFailed,
            .message = failed,
            .phase = common::Phase::FirmwareUpdate,
            .reason = report};
}

// Nothing has gone to the board, so the report says why the file is unusable instead of
// warning that the board may not restart. The trace log names the whole path.
common::Outcome ReportRefusal(Core& core, const QString& path, const image::HexReadResult& read) {
    views::UpdateDialog& dialog = dialogView(core.services.views);
    dialog.showFailure(RefusalReportText(QFileInfo(path).fileName(), read.line, read.reason));
    common::AppendTrace(core, RefusalReportText(path, read.line, read.reason));
    const QString refused = common::Translated("update", kFileRefused);
    msgCmt(dialog, refused);
    return {.kind = common::OutcomeKind::FileRefused,
            .message = refused,
            .file = path,
            .line = read.line,
            .reason = read.reason};
}

}  // namespace

common::Outcome File_Load(Core& core, const QString& path) {
    const double start = core.services.clock->now();
    // The board leaves its own firmware on "U": check the whole file before saying it.
    std::vector<UpdateWord> words;
    if (const image::HexReadResult read = ReadUpdateFile(path, words); !read.complete)
        return ReportRefusal(core, path, read);
    mireth::link::SerialPort& port = UpdatePort(core);
    port.discardInput();
    port.write(QByteArray(1, kEntry));
    core.services.clock->sleepMs(kEntryPauseMs);
    for (const UpdateWord& word : words) {
        core.services.clock->yieldOnce();
        if (InAddressWindow(word.address)) {
            switch (SendWord(core, word)) {
                case WordOutcome::Accepted:
                    break;
                case WordOutcome::TimedOut:
                    return ReportTimeout(core, word);
                case WordOutcome::Failed:
                    return ReportFailure(core);
            }
        }
        msgProgressBar(dialogView(core.services.views), *core.services.clock,
                       image::ProgressBar::On, 0, kProgressMax, word.address);
    }
    SendEndPacket(core);
    // The board has not taken the end packet from a port that went away.
    if (port.isBroken()) return ReportFailure(core);
    return ReportComplete(core, start);
}

}  // namespace update
