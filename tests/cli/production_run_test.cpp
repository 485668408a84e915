// The production loop on the simulated board and the test clock: chips come and go while it
// watches, and every wait between two looks at the socket is the clock's.
#include "cli/production_run.h"

#include <QFile>
#include <cstdio>

#include "boardsim/chip_kinds.h"
#include "cli/interrupt_watch.h"
#include "cli/options.h"
#include "cli/report.h"
#include "cli/run_setup.h"
#include "cli/terminal.h"
#include "cli/terminal_views.h"
#include "devices/catalogue.h"
#include "support/board_fixture.h"
#include "support/device_indexes.h"

namespace {

constexpr std::uint8_t kAt90s2313Code = 0x20;
constexpr std::uint8_t kAt90s8515Code = 0x38;

// What the hand at the socket does, step by step, once the run has looked `after` more times
// since the previous step.
struct Step {
    int after;
    std::optional<std::uint8_t> seat;  // none: take the chip out
    bool unplug = false;               // instead: the adapter is pulled out
    bool locked = false;               // the seated chip has both lock bits programmed
};

class ProductionLoop : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        cli::SelectChosenDevice(core, kAt90s2313);
        // A few words and bytes: the chip's run is short, its words and bytes countable.
        for (int i = 0; i < 8; ++i) core.images.FlashImage[static_cast<std::size_t>(i)] = 0x11;
        core.images.EepromImage[3] = 0x42;
        board.emptySocket();
        options.command = cli::Command::Production;
        options.hexFile = folder() + QStringLiteral("code.hex");
        options.serial = cli::SerialField{.address = 0x10, .bytes = 2, .start = 40, .step = 2};
        options.logFile = folder() + QStringLiteral("run.jsonl");
        report.command = cli::Command::Production;
        report.portDevice = QStringLiteral("/dev/ttyUSB0");
    }

    // Runs production while `steps` are taken, one after another.
    cli::ExitCode run(const std::vector<Step>& steps) {
        std::size_t next = 0;
        int looksAtStep = 0;
        clock.onYield = [&] {
            const int looks = looks_();
            if (looks != seenLooks_) {
                lookTimes.push_back(clock.now());
                seenLooks_ = looks;
            }
            if (next >= steps.size() || looks - looksAtStep < steps[next].after) return;
            if (steps[next].unplug)
                port().breakLine();
            else if (steps[next].seat)
                board.seatChip(Seated(*steps[next].seat, steps[next].locked));
            else
                static_cast<void>(board.takeChip());
            looksAtStep = looks;
            ++next;
        };
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        cli::Terminal terminal(true, false, out, err, false);
        const cli::InterruptWatch interrupt([] {});
        const cli::ExitCode code = RunProduction(
            core, options, *devices::CatalogueEntry(kAt90s2313), report, terminal, interrupt);
        clock.onYield = nullptr;
        printed = Read(out);
        Read(err);
        return code;
    }

    static boardsim::Chip Seated(std::uint8_t code, bool locked) {
        boardsim::Chip chip(*boardsim::FindChipKind(code));
        if (locked) chip.protect();
        return chip;
    }

    static QString Read(std::FILE* file) {
        std::rewind(file);
        QByteArray bytes;
        char buffer[4096];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, static_cast<qsizetype>(count));
        std::fclose(file);
        return QString::fromUtf8(bytes);
    }

    QByteArray letters() const { return board.letters(); }

    cli::Options options;
    cli::Report report;
    QString printed;
    std::vector<double> lookTimes;  // when each look at the socket was seen

private:
    int looks_() const { return static_cast<int>(board.letters().count('s')); }
    int seenLooks_ = 0;
};

TEST_F(ProductionLoop, EachSeatedChipIsProgrammedOnceWhateverItsStay) {
    options.count = 2;
    // The first chip stays seated for many looks after its run; only the empty socket lets the
    // next one in.
    const cli::ExitCode code = run({{3, kAt90s2313Code}, {20, std::nullopt}, {2, kAt90s2313Code}});
    EXPECT_EQ(code, cli::ExitCode::Success);
    EXPECT_EQ(letters().count('e'), 2);
    EXPECT_TRUE(printed.contains(QStringLiteral("chip 1: ok  serial 40")));
    EXPECT_TRUE(printed.contains(QStringLiteral("chip 2: ok  serial 42")));
    EXPECT_TRUE(printed.endsWith(QStringLiteral("production: 2 good, 0 failed, 2 total\n")))
        << printed.toStdString();
    // The serial number went into the second chip's EEPROM, low byte first, beside the image's.
    const boardsim::Chip* chip = board.socketChip();
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->eeprom[0x10], 42);
    EXPECT_EQ(chip->eeprom[0x11], 0);
    EXPECT_EQ(chip->eeprom[3], 0x42);
}

TEST_F(ProductionLoop, BetweenLooksTheRunWaitsOnTheClock) {
    options.count = 1;
    run({{12, kAt90s2313Code}});
    ASSERT_GE(lookTimes.size(), 12u);
    // Idle looks at an empty socket: at least the poll interval apart, never back to back.
    for (std::size_t i = 1; i < 10; ++i) EXPECT_GE(lookTimes[i] - lookTimes[i - 1], 0.25) << i;
}

TEST_F(ProductionLoop, AWrongOrLockedChipIsLoggedFailedAndLeftAsItIs) {
    options.count = 1;
    const cli::ExitCode code = run({{2, kAt90s8515Code},
                                    {4, std::nullopt},
                                    {2, kAt90s2313Code, false, true},
                                    {4, std::nullopt},
                                    {2, kAt90s2313Code}});
    EXPECT_EQ(code, cli::ExitCode::Failed);
    // Only the right chip was erased and written, and only it took a number.
    EXPECT_EQ(letters().count('e'), 1);
    EXPECT_TRUE(printed.contains(QStringLiteral("chip 1: chip-mismatch at signature-check")))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("chip 2: chip-locked at signature-check")))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("chip 3: ok  serial 40")));
    QFile log(options.logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    ASSERT_EQ(lines.size(), 4);  // three lines and the end of the last
    for (int i : {0, 1}) {
        EXPECT_TRUE(lines[i].contains("\"serial\":null")) << lines[i].constData();
        EXPECT_TRUE(lines[i].contains("\"flashCrc32\":null")) << lines[i].constData();
    }
    EXPECT_TRUE(lines[2].contains("\"serial\":40"));
}

TEST_F(ProductionLoop, WhenTheNumbersRunOutTheNextChipIsLeftUntouched) {
    options.serial = cli::SerialField{.address = 0x10, .bytes = 1, .start = 254, .step = 1};
    // Each chip's run reads the signature twice itself: the chip stays well beyond that.
    const cli::ExitCode code = run({{2, kAt90s2313Code},
                                    {10, std::nullopt},
                                    {2, kAt90s2313Code},
                                    {10, std::nullopt},
                                    {2, kAt90s2313Code}});
    EXPECT_EQ(code, cli::ExitCode::Failed);
    EXPECT_EQ(letters().count('e'), 2);
    EXPECT_TRUE(printed.contains(QStringLiteral("chip 2: ok  serial 255")))
        << printed.toStdString();
    EXPECT_TRUE(report.error.contains(QStringLiteral("the serial numbers have run out")))
        << report.error.toStdString();
    const boardsim::Chip* third = board.socketChip();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->eeprom[3], 0xFF);
}

TEST_F(ProductionLoop, ABoardThatStopsAnsweringEndsTheRunWithWhy) {
    const cli::ExitCode code = run({{3, std::nullopt, true}});
    EXPECT_EQ(code, cli::ExitCode::Failed);
    EXPECT_EQ(report.outcome.kind, common::OutcomeKind::CommandFailed);
    EXPECT_EQ(report.exitCode, cli::ExitCode::Failed);
    EXPECT_TRUE(report.error.contains(QStringLiteral("the board stopped answering")))
        << report.error.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("production: 0 good, 0 failed, 0 total")));
}

}  // namespace
