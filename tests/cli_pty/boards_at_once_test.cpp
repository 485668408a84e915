// Several boards on one machine are several mireth-cli processes; Ctrl+C ends a long run the
// safe way.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <csignal>

#include "cli_process.h"
#include "link/device_lock.h"
#include "support/boardsim_process.h"
#include "support/saved_chip.h"

namespace {

using BoardsAtOnce = CliProcess;

// One board with its chip, the example to program and the sizes to compare. The sizes are in
// bytes, as Bytes() expects: 2048 bytes are 1024 flash words.
struct Target {
    const char* device;
    const char* example;
    int flashBytes;
    int eepromBytes;
    const char* selectTrace;  // the select-device trace with the device's code
};

TEST_F(BoardsAtOnce, TwoRunsOnTwoBoardsEachProgramTheirOwnChip) {
    const Target targets[] = {
        {"AT90S2313", "at90s2313_blink", 2048, 128, "Select device command T , 0x20"},
        {"ATtiny26L", "attiny26_pwm", 2048, 128, "Select device command T , 0x59"},
    };
    std::vector<const Board*> boards;
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const Target& t : targets) {
        const Board& board = startBoard({QStringLiteral("--device"), QString::fromLatin1(t.device),
                                         QStringLiteral("--baud"), QStringLiteral("57600")});
        boards.push_back(&board);
        const QString example = ExampleFile(QString::fromLatin1(t.example));
        runs.push_back(start({QStringLiteral("program"), QStringLiteral("--port"), board.pty,
                              QStringLiteral("--device"), QString::fromLatin1(t.device),
                              QStringLiteral("--hex"), example + QStringLiteral(".hex"),
                              QStringLiteral("--eep"), example + QStringLiteral(".eep"),
                              QStringLiteral("--json")}));
    }
    QStringList traces;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Target& t = targets[i];
        const Run result = finish(*runs[i]);
        ASSERT_EQ(result.code, 0) << t.device << ": " << result.err.toStdString();
        const QString example = ExampleFile(QString::fromLatin1(t.example));
        const SavedChip chip = ReadSavedChip(boards[i]->chipFolder, t.flashBytes, t.eepromBytes);
        EXPECT_EQ(chip.flash, HexBytes(example + QStringLiteral(".hex"), t.flashBytes));
        EXPECT_EQ(chip.eeprom, HexBytes(example + QStringLiteral(".eep"), t.eepromBytes));
        // Each run keeps a trace log of its own, of its own board.
        const QString trace = result.json()[QStringLiteral("traceFile")].toString();
        QFile log(trace);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << trace.toStdString();
        EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QString::fromLatin1(t.selectTrace)));
        traces << trace;
    }
    EXPECT_NE(traces[0], traces[1]);
}

// The window holds its board under the name the settings give it (here a by-id style link);
// mireth-cli, given the device itself, sees the same lock and names the holder.
TEST_F(BoardsAtOnce, ABoardHeldUnderAnotherNameIsRefusedNamingTheHolder) {
    const Board& board = startBoard({QStringLiteral("--device"), QStringLiteral("AT90S2313")});
    const QString byId = file(QStringLiteral("usb-board-if00-port0"));
    ASSERT_TRUE(QFile::link(board.pty, byId));
    mireth::link::DeviceLock held;
    QString error;
    ASSERT_TRUE(held.take(byId, error)) << error.toStdString();

    const Run refused = run({QStringLiteral("detect"), QStringLiteral("--port"), board.pty,
                             QStringLiteral("--device"), QStringLiteral("AT90S2313")});
    EXPECT_EQ(refused.code, 3) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(
        QStringLiteral("in use by Mireth, process %1").arg(QCoreApplication::applicationPid())))
        << refused.err.toStdString();
    EXPECT_TRUE(TranscriptLetters(board.transcript).isEmpty());

    held.release();
    EXPECT_EQ(run({QStringLiteral("detect"), QStringLiteral("--port"), board.pty,
                   QStringLiteral("--device"), QStringLiteral("AT90S2313")})
                  .code,
              0);
}


// Collects `process`'s stderr in `err` until `done()` holds, the process ends or 30 s pass.
template <typename Done>
void FollowUntil(QProcess& process, QByteArray& err, const Done& done) {
    const QDeadlineTimer deadline(30000);
    while (!done() && !deadline.hasExpired() && process.state() == QProcess::Running) {
        process.waitForReadyRead(20);
        err += process.readAllStandardError();
    }
}

// The text of `process`'s stderr once it contains `text`; what came so far when it does not.
QString WaitForErr(QProcess& process, const QString& text, QByteArray& err) {
    FollowUntil(process, err, [&] { return QString::fromUtf8(err).contains(text); });
    return QString::fromUtf8(err);
}

// Ctrl+C, and the signals a service manager or a closed terminal send, stop a run alike.
struct Stop {
    int signal;
    int code;
    const char* named;  // how the report names what stopped the run
};

class StopSignal : public CliProcess, public ::testing::WithParamInterface<Stop> {};

TEST_P(StopSignal, EndsTheProgrammingAtTheNextWordAndTheChipLeavesProgrammingMode) {
    const Board& board = startBoard({QStringLiteral("--device"), QStringLiteral("AT90S8515"),
                                     QStringLiteral("--baud"), QStringLiteral("57600")});
    const QString example = ExampleFile(QStringLiteral("at90s8515_wave"));
    const QStringList program{QStringLiteral("program"),
                              QStringLiteral("--port"),
                              board.pty,
                              QStringLiteral("--device"),
                              QStringLiteral("AT90S8515"),
                              QStringLiteral("--hex"),
                              example + QStringLiteral(".hex"),
                              QStringLiteral("--eep"),
                              example + QStringLiteral(".eep")};
    std::unique_ptr<QProcess> running = start(program);
    QByteArray err;
    ASSERT_TRUE(WaitForErr(*running, QStringLiteral("フラッシュプログラムメモリ プログラム中"), err)
                    .contains(QStringLiteral("プログラム中")));
    // Well into the flash words: the board has taken a few of them, each ending with "C".
    constexpr qsizetype kWordsBeforeCtrlC = 32;
    const auto wordsTaken = [&] { return TranscriptLetters(board.transcript).count('C'); };
    FollowUntil(*running, err, [&] { return wordsTaken() >= kWordsBeforeCtrlC; });
    ASSERT_GE(wordsTaken(), kWordsBeforeCtrlC) << QString::fromUtf8(err).toStdString();
    ::kill(static_cast<pid_t>(running->processId()), GetParam().signal);
    const Run stopped = finish(*running);
    EXPECT_EQ(stopped.code, GetParam().code) << (QString::fromUtf8(err) + stopped.err).toStdString();
    EXPECT_TRUE(stopped.err.contains(QStringLiteral("stopped by ") +
                                     QString::fromLatin1(GetParam().named)))
        << stopped.err.toStdString();
    // The stop report names where the flash was left.
    EXPECT_TRUE(stopped.err.contains(QStringLiteral("ユーザーが中止しました（フラッシュ プログラム中）。")))
        << stopped.err.toStdString();

    // The flash loop stopped after a whole word: its high byte, then "L".
    const QByteArray letters = TranscriptLetters(board.transcript);
    const qsizetype lastWord = letters.lastIndexOf('C');
    ASSERT_GT(lastWord, 0);
    EXPECT_EQ(letters.at(lastWord - 1), 'c');
    EXPECT_EQ(letters.mid(lastWord + 1, 1), QByteArray("L")) << letters.right(20).constData();
    EXPECT_LT(letters.count('c'), 4096);

    // The board and the chip are fine: the next run programs the whole example.
    const Run again = run(program + QStringList{QStringLiteral("--quiet")});
    EXPECT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_EQ(ReadSavedChip(board.chipFolder, 8192, 0).flash,
              HexBytes(example + QStringLiteral(".hex"), 8192));
}

using UpdateInterrupt = CliProcess;

// Once the file goes to the loader it cannot be stopped: Ctrl+C says so, the update goes on, and
// the run ends with the update's own result.
TEST_F(UpdateInterrupt, CtrlCDuringTheTransferLetsItFinishAndSaysSo) {
    const QString received = file(QStringLiteral("received.hex"));
    const Board& board = startBoard({QStringLiteral("--firmware-out"), received,
                                     QStringLiteral("--baud"), QStringLiteral("57600")});
    std::unique_ptr<QProcess> running =
        start({QStringLiteral("firmware-update"), QStringLiteral("--port"), board.pty,
               QStringLiteral("--hex"), ExampleFile(QStringLiteral("at90s8515_wave.hex"))});
    // Well into the file: the loader has taken a few hundred of its packets.
    constexpr qsizetype kPacketsBeforeCtrlC = 300;
    QByteArray err;
    const auto taken = [&] { return TranscriptLetters(board.transcript).size(); };
    FollowUntil(*running, err, [&] { return taken() >= kPacketsBeforeCtrlC; });
    ASSERT_GE(taken(), kPacketsBeforeCtrlC) << QString::fromUtf8(err).toStdString();
    ::kill(static_cast<pid_t>(running->processId()), SIGINT);
    const Run ended = finish(*running);
    const QString said = QString::fromUtf8(err) + ended.err;
    EXPECT_EQ(ended.code, 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("cannot stop safely and goes on"))) << said.toStdString();
    EXPECT_TRUE(ended.out.contains(QStringLiteral("アップデート完了。"))) << ended.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         ::testing::Values(Stop{SIGINT, 130, "Ctrl+C"},
                                           Stop{SIGTERM, 143, "SIGTERM"},
                                           Stop{SIGHUP, 129, "SIGHUP"}),
                         [](const auto& info) {
                             return std::string(info.param.signal == SIGINT ? "CtrlC"
                                                                            : info.param.named);
                         });

}  // namespace
