#include "cli/production_run.h"

#include <QDateTime>
#include <span>

#include "actions/main_commands.h"
#include "actions/run_as_operation.h"
#include "cli/board_report.h"
#include "cli/interrupt_watch.h"
#include "cli/options.h"
#include "cli/production_crc.h"
#include "cli/production_log.h"
#include "cli/production_numbers.h"
#include "cli/production_report.h"
#include "cli/run_setup.h"
#include "cli/socket_poll.h"
#include "cli/terminal.h"
#include "common/clock.h"
#include "common/error_status.h"
#include "common/hex_byte.h"
#include "common/trace.h"
#include "devices/catalogue.h"
#include "devices/signature_check.h"
#include "image/used_size.h"
#include "ops/board_connection.h"
#include "ops/check_device.h"

using namespace mireth;

namespace cli {

namespace {

// Between two looks at the socket the process sleeps in the event loop: a chip is seen within
// a fraction of a second of being seated, and the board is not kept busy.
constexpr double kPollIntervalSeconds = 0.25;

common::Outcome RunFailure(common::OutcomeKind kind, const QString& message,
                           const QString& file = {}) {
    return {.kind = kind, .message = message, .file = file};
}

// Why the run cannot start, before the board hears anything; empty when it can. The files are
// looked at last, the log being made when there is none.
QString WhyNotStart(const image::Images& images, const Options& o,
                    const devices::DeviceEntry& entry) {
    // A file cut short on a line boundary would program part of the program into every chip.
    if (const QString cut = UnendedFile(images, o); !cut.isEmpty()) return cut;
    if (!o.hexFile.isEmpty() && image::LastUsedFlashWord(images) < 0)
        return QStringLiteral("--hex ") + o.hexFile +
               QStringLiteral(": the file holds no program data for the chip");
    if (o.hexFile.isEmpty() && !o.serial && image::LastUsedEepromByte(images) < 0)
        return QStringLiteral("--eep ") + o.eepFile +
               QStringLiteral(": the file holds no data for the chip");
    if (o.serial) {
        if (QString why = SerialFieldOutsideEeprom(*o.serial, entry.eepromBytes); !why.isEmpty())
            return why;
        if (!o.counterFile.isEmpty())
            if (QString why = ProductionCounter(o.counterFile).check(o.serial->maximum());
                !why.isEmpty())
                return QStringLiteral("--counter ") + why;
    }
    if (!o.logFile.isEmpty())
        if (QString why = ProductionLog(o.logFile).check(); !why.isEmpty())
            return QStringLiteral("--log ") + why;
    return {};
}

QString SignatureText(const common::SignatureFacts& s) {
    return common::HexByteText(s.maker) + u':' + common::HexByteText(s.size) + u':' +
           common::HexByteText(s.part);
}

// Where a chip's run ended when it did not pass: the phase, and the address where one is known.
QString StopPlace(const common::Outcome& outcome) {
    if (outcome.ok() || outcome.phase == common::Phase::None) return {};
    QString place = QString::fromLatin1(common::PhaseToken(outcome.phase));
    if (outcome.address)
        place += QStringLiteral(" 0x") +
                 QStringLiteral("%1").arg(*outcome.address, 4, 16, QLatin1Char('0')).toUpper();
    return place;
}

class ProductionRun {
public:
    ProductionRun(actions::Core& core, const Options& o, const devices::DeviceEntry& entry,
                  Report& report, Terminal& terminal, const InterruptWatch& interrupt)
        : core_(core),
          o_(o),
          entry_(entry),
          report_(report),
          terminal_(terminal),
          interrupt_(interrupt),
          log_(o.logFile) {
        if (o.serial) serials_.emplace(*o.serial, o.counterFile);
    }

    ExitCode go() {
        common::Clock& clock = *core_.services.clock;
        const double start = clock.now();
        common::Outcome outcome = connect();
        if (outcome) outcome = watch();
        report_.elapsedSeconds = clock.now() - start;
        return finish(outcome);
    }

private:
    common::Outcome connect() {
        common::Outcome connected;
        actions::RunAsOperation(core_, [&] {
            common::TraceStartMarker(core_);
            connected = ops::StartConnection(core_);
        });
        terminal_.flushExcept(connected.ok() ? QString() : connected.message);
        return connected;
    }

    bool done() const { return interrupt_.fired() || (o_.count && counts_.good >= *o_.count); }

    // Until done: each new chip seen twice in a row (seated, not on its way in) is handled once,
    // then the socket must read empty before the next.
    common::Outcome watch() {
        common::Clock& clock = *core_.services.clock;
        bool armed = true;
        std::optional<common::SignatureFacts> last;
        while (!done()) {
            core_.session.FirstCommandFailure.clear();
            const std::optional<common::SignatureFacts> reading = PollSocket(core_);
            if (!reading)
                return {.kind = common::OutcomeKind::CommandFailed,
                        .message = QStringLiteral("the board stopped answering while the socket "
                                                  "was watched"),
                        .phase = common::Phase::SignatureCheck,
                        .failure = core_.session.FirstCommandFailure};
            const bool same = last && SameReading(*last, *reading);
            if (!same) TraceReading(core_, *reading);
            last = reading;
            const devices::SocketReading judged =
                devices::JudgeReading(*reading, &entry_, entry_.flashWords);
            if (judged == devices::SocketReading::Empty) {
                armed = true;
            } else if (armed && same && !interrupt_.fired()) {
                bool wasChip = true;
                if (common::Outcome handled = handle(judged, *reading, wasChip); !handled)
                    return handled;
                armed = !wasChip;
                continue;
            }
            clock.waitUntil(clock.now() + kPollIntervalSeconds);
        }
        return {};
    }

    // Programs the chip, or logs it as failed when it is not the device; `wasChip` false when the
    // socket turned out to hold no chip after all. Not Ok only when the run cannot go on.
    common::Outcome handle(devices::SocketReading judged, const common::SignatureFacts& reading,
                           bool& wasChip) {
        common::Clock& clock = *core_.services.clock;
        const double start = clock.now();
        ChipResult chip;
        ProductionRecord& record = chip.record;
        common::Outcome outcome;
        if (judged == devices::SocketReading::Selected) {
            if (common::Outcome prepared = prepare(record); !prepared) return prepared;
            outcome = actions::ProgramChip(core_).value_or(common::Outcome{});
        } else {
            // The device check says why, in the trace log and on the terminal.
            actions::RunAsOperation(core_, [&] {
                core_.operation.ErrorStatus = common::kStatusOk;
                outcome = ops::CheckDevice(core_);
            });
            wasChip = !outcome.ok() && outcome.kind != common::OutcomeKind::ChipAbsent;
            if (!wasChip) return {};
        }
        (outcome.ok() ? counts_.good : counts_.failed)++;
        chip.number = counts_.total();
        const common::SignatureFacts& signature = outcome.signature.value_or(reading);
        record.time = QDateTime::currentDateTimeUtc();
        record.port = report_.portDevice;
        record.firmwareVersion = core_.session.FirmwareVersion;
        record.signature = SignatureText(signature);
        record.chip = signature.device;
        record.status = QString::fromLatin1(common::StatusToken(outcome.kind));
        record.stoppedAt = StopPlace(outcome);
        record.seconds = clock.now() - start;
        chip.report = chipReport(outcome, record.seconds);
        QString logError;
        const bool logged = o_.logFile.isEmpty() || log_.append(record, logError);
        print(chip);
        if (!logged) return RunFailure(common::OutcomeKind::SaveFailed, logError, o_.logFile);
        return {};
    }

    // The chip's serial number written into the EEPROM image, and the CRCs of what goes in.
    common::Outcome prepare(ProductionRecord& record) {
        image::Images& images = core_.images;
        if (serials_) {
            QString why;
            record.serial = serials_->claim(why);
            if (!record.serial)
                return RunFailure(common::OutcomeKind::SaveFailed, why, o_.counterFile);
            WriteSerial(*o_.serial, *record.serial, std::span(images.EepromImage));
        }
        record.flashCrc32 = FlashCrc32(images, image::UsedFlashWords(images));
        record.eepromCrc32 = EepromCrc32(images, image::UsedEepromBytes(images));
        return {};
    }

    Report chipReport(const common::Outcome& outcome, double seconds) const {
        Report chip;
        chip.command = report_.command;
        chip.device = report_.device;
        chip.port = report_.port;
        chip.portDevice = report_.portDevice;
        chip.comPort = report_.comPort;
        chip.traceFile = report_.traceFile;
        chip.outcome = outcome;
        chip.elapsedSeconds = seconds;
        FillBoardReport(core_, chip, entry_, interrupt_);
        return chip;
    }

    void print(const ChipResult& chip) {
        // What the program said about the chip comes before its line.
        terminal_.flush();
        if (terminal_.jsonMode()) {
            terminal_.json(ChipLineJson(chip, counts_));
            return;
        }
        terminal_.result(ChipLineText(chip, counts_));
        if (!chip.report.error.isEmpty()) terminal_.failure(chip.report.error);
    }

    ExitCode finish(const common::Outcome& outcome) {
        terminal_.flush();
        report_.firmwareVersion = core_.session.FirmwareVersion;
        report_.firmwareId = core_.session.FirmwareIdText;
        report_.outcome = outcome;
        if (outcome.ok() && interrupt_.fired())
            report_.outcome = {.kind = common::OutcomeKind::Stopped,
                               .message = QStringLiteral("stopped by ") + interrupt_.cause()};
        const ExitCode failed = ExitCodeOf(outcome);
        report_.exitCode = failed != ExitCode::Success ? failed
                           : counts_.failed > 0        ? ExitCode::Failed
                                                       : ExitCode::Success;
        if (!outcome.ok()) {
            QStringList lines;
            for (const QString& line : {outcome.message, outcome.failure, outcome.reason})
                if (!line.isEmpty()) lines << TerminalLines(line);
            report_.error = lines.join(u'\n');
        } else if (counts_.failed > 0) {
            report_.error =
                QStringLiteral("%1 of %2 chips failed").arg(counts_.failed).arg(counts_.total());
        }
        if (terminal_.jsonMode()) {
            terminal_.json(SummaryJson(report_, counts_));
            return report_.exitCode;
        }
        terminal_.result(SummaryText(counts_));
        if (!outcome.ok()) {
            terminal_.failure(report_.error);
            terminal_.note(QStringLiteral("trace log: ") + report_.traceFile);
        }
        return report_.exitCode;
    }

    actions::Core& core_;
    const Options& o_;
    const devices::DeviceEntry& entry_;
    Report& report_;
    Terminal& terminal_;
    const InterruptWatch& interrupt_;
    ProductionLog log_;
    std::optional<SerialNumbers> serials_;
    ProductionCounts counts_;
};

}  // namespace

ExitCode RunProduction(actions::Core& core, const Options& options,
                       const devices::DeviceEntry& entry, Report& report, Terminal& terminal,
                       const InterruptWatch& interrupt) {
    if (const QString why = WhyNotStart(core.images, options, entry); !why.isEmpty()) {
        report.exitCode = ExitCode::Usage;
        report.error = why;
        report.usageError = true;
        PrintReport(report, terminal);
        return ExitCode::Usage;
    }
    return ProductionRun(core, options, entry, report, terminal, interrupt).go();
}

}  // namespace cli
