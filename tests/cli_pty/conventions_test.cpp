// What users of command-line programmer tools expect of mireth-cli, against boardsim: the
// version, short option names, the trace log on stderr, help for each command, lock and fuse
// bytes as fuses write takes them, labelled calibration bytes, and failures that name the
// command to run next rather than a control of the window.
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

#include "cli_process.h"
#include "common/version.h"
#include "support/saved_chip.h"

namespace {

using Conventions = CliProcess;

const QString kPort = QStringLiteral("--port");
const QString kDevice = QStringLiteral("--device");

TEST_F(Conventions, TheVersionIsAskedForAsEveryToolAsksForIt) {
    const QString version = QStringLiteral("mireth-cli ") + common::VersionNumber() + u'\n';
    for (const QStringList& words :
         {QStringList{QStringLiteral("--version")}, QStringList{QStringLiteral("-V")},
          QStringList{QStringLiteral("detect"), QStringLiteral("--version")},
          QStringList{QStringLiteral("fuses"), QStringLiteral("read"), QStringLiteral("-V")}}) {
        const Run run = this->run(words);
        EXPECT_EQ(run.code, 0) << words.join(u' ').toStdString();
        EXPECT_TRUE(run.out.startsWith(version)) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("GPL-3.0-or-later")));
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

TEST_F(Conventions, HelpForACommandAndForTheFusesPair) {
    const Run asked = run({QStringLiteral("help"), QStringLiteral("erase")});
    EXPECT_EQ(asked.code, 0);
    EXPECT_EQ(asked.out, run({QStringLiteral("erase"), QStringLiteral("--help")}).out);
    EXPECT_TRUE(asked.out.startsWith(QStringLiteral("Usage: mireth-cli erase [options]\n")));
    EXPECT_TRUE(asked.out.contains(QStringLiteral("  -P, --port <path|COMn>")));
    EXPECT_TRUE(asked.out.contains(QStringLiteral("  -p, --device <name|index>")));
    EXPECT_TRUE(asked.out.contains(QStringLiteral("  -v, --verbose")));
    EXPECT_TRUE(asked.out.contains(QStringLiteral("  -q, --quiet")));
    EXPECT_EQ(run({QStringLiteral("help"), QStringLiteral("fuses"), QStringLiteral("write")}).out,
              run({QStringLiteral("fuses"), QStringLiteral("write"), QStringLiteral("-h")}).out);

    const Run fuses = run({QStringLiteral("fuses"), QStringLiteral("--help")});
    EXPECT_EQ(fuses.code, 0);
    EXPECT_TRUE(fuses.out.contains(QStringLiteral("  fuses read ")));
    EXPECT_TRUE(fuses.out.contains(QStringLiteral("  fuses write ")));
    EXPECT_EQ(fuses.out, run({QStringLiteral("help"), QStringLiteral("fuses")}).out);

    const Run unknown = run({QStringLiteral("help"), QStringLiteral("burn")});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("help: unknown command 'burn'")));
}

TEST_F(Conventions, ShortNamesAreTheLongOnes) {
    const Board& board = startBoard({kDevice, QStringLiteral("AT90S2313")});
    const Run longNames = run({QStringLiteral("detect"), kPort, board.pty, kDevice,
                               QStringLiteral("AT90S2313"), QStringLiteral("--quiet")});
    const Run shortNames =
        run({QStringLiteral("detect"), QStringLiteral("-P"), board.pty, QStringLiteral("-p"),
             QStringLiteral("AT90S2313"), QStringLiteral("-q")});
    EXPECT_EQ(shortNames.code, 0) << shortNames.err.toStdString();
    EXPECT_EQ(shortNames.out, longNames.out);
    EXPECT_TRUE(shortNames.out.contains(QStringLiteral("signature: 1E:91:01 AT90S2313")));
    EXPECT_TRUE(shortNames.err.isEmpty()) << shortNames.err.toStdString();
}

// Each line of the trace log, without its time stamp.
QStringList TraceTexts(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList texts;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n")))
        if (!line.isEmpty()) texts << line.section(u'\t', 0, 0);
    return texts;
}

TEST_F(Conventions, VerboseWritesTheTraceLogOnStderrAsItIsWritten) {
    const Board& board = startBoard({kDevice, QStringLiteral("AT90S2313")});
    const QString trace = file(QStringLiteral("trace.txt"));
    const Run verbose =
        run({QStringLiteral("detect"), kPort, board.pty, kDevice, QStringLiteral("AT90S2313"),
             QStringLiteral("--trace"), trace, QStringLiteral("-v"), QStringLiteral("--quiet"),
             QStringLiteral("--json")});
    EXPECT_EQ(verbose.code, 0) << verbose.err.toStdString();
    EXPECT_EQ(verbose.json()[QStringLiteral("status")].toString(), QStringLiteral("ok"));
    // --quiet leaves nothing but the trace log's lines, in the log's order, each stamped.
    QStringList stderrLines = verbose.err.split(u'\n', Qt::SkipEmptyParts);
    const QStringList logged = TraceTexts(trace);
    ASSERT_EQ(stderrLines.size(), logged.size()) << verbose.err.toStdString();
    static const QRegularExpression stamp(
        QStringLiteral("\t\\d{4}/\\d{2}/\\d{2} \\d{1,2}:\\d{2}:\\d{2}$"));
    for (qsizetype i = 0; i < logged.size(); ++i) {
        EXPECT_TRUE(stamp.match(stderrLines[i]).hasMatch()) << stderrLines[i].toStdString();
        EXPECT_EQ(stderrLines[i].section(u'\t', 0, 0), logged[i]);
    }
    EXPECT_TRUE(logged.contains(QStringLiteral("ZT-KOR415  V6.38")));

    const Run plain = run({QStringLiteral("detect"), kPort, board.pty, kDevice,
                           QStringLiteral("AT90S2313"), QStringLiteral("--quiet")});
    EXPECT_TRUE(plain.err.isEmpty()) << plain.err.toStdString();
}

// The "bytes:" line of a report, as the words of a command line.
QStringList BytesOptions(const QString& out) {
    static const QRegularExpression line(QStringLiteral("^bytes: (.*)$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(out);
    EXPECT_TRUE(match.hasMatch()) << out.toStdString();
    return match.captured(1).split(u' ');
}

TEST_F(Conventions, FusesReadGivesTheBytesAsFusesWriteTakesThem) {
    const Board& board = startBoard({kDevice, QStringLiteral("ATtiny26L")});
    const QStringList target{kPort, board.pty, kDevice, QStringLiteral("ATtiny26L")};
    const QStringList written{QStringLiteral("--fuse-byte"),      QStringLiteral("0xE4"),
                              QStringLiteral("--fuse-high-byte"), QStringLiteral("0xF6"),
                              QStringLiteral("--lock-byte"),      QStringLiteral("0xFE")};
    ASSERT_EQ(
        run(QStringList{QStringLiteral("fuses"), QStringLiteral("write")} + target + written).code,
        0);
    const Run read = run(QStringList{QStringLiteral("fuses"), QStringLiteral("read")} + target);
    EXPECT_EQ(read.code, 0) << read.err.toStdString();
    EXPECT_EQ(BytesOptions(read.out), written);
    // Beside the named fields, before the verdict.
    EXPECT_TRUE(read.out.contains(QStringLiteral(
        "Lock bit: 書込み禁止\nbytes: --fuse-byte 0xE4 --fuse-high-byte 0xF6 --lock-byte 0xFE\n")))
        << read.out.toStdString();
}

class BytesWrittenBack : public CliProcess, public ::testing::WithParamInterface<const char*> {};

// Whatever a chip holds, the bytes fuses read gives are taken by fuses write and write the chip
// as it was.
TEST_P(BytesWrittenBack, LeaveTheChipAsItWas) {
    const QString device = QString::fromLatin1(GetParam());
    const Board& board = startBoard({kDevice, device});
    const QStringList target{kPort, board.pty, kDevice, device};
    const Run read = run(QStringList{QStringLiteral("fuses"), QStringLiteral("read")} + target);
    ASSERT_EQ(read.code, 0) << read.err.toStdString();
    const QMap<QString, QString> before = SavedChipValues(board.chipFolder);
    const Run write = run(QStringList{QStringLiteral("fuses"), QStringLiteral("write")} + target +
                          BytesOptions(read.out));
    EXPECT_EQ(write.code, 0) << write.err.toStdString();
    EXPECT_EQ(SavedChipValues(board.chipFolder), before);
}

INSTANTIATE_TEST_SUITE_P(Devices, BytesWrittenBack,
                         ::testing::Values("ATtiny12L", "ATtiny15L", "ATtiny26L", "AT90S2323",
                                           "AT90S2343", "AT90S4433", "AT90S4434", "AT90S8535"));

TEST_F(Conventions, ReadSaysTheLockAndFuseValuesItRead) {
    const Board& board = startBoard({kDevice, QStringLiteral("ATtiny26L")});
    const QStringList target{kPort,
                             board.pty,
                             kDevice,
                             QStringLiteral("ATtiny26L"),
                             QStringLiteral("--out"),
                             file(QStringLiteral("chip.hex"))};
    const Run text = run(QStringList{QStringLiteral("read")} + target);
    EXPECT_EQ(text.code, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("\nCKSEL: ")));
    EXPECT_TRUE(text.out.contains(QStringLiteral("\nLock bit: プロテクトなし\n")));
    const QMap<QString, QString> chip = SavedChipValues(board.chipFolder);
    EXPECT_EQ(
        BytesOptions(text.out),
        (QStringList{QStringLiteral("--fuse-byte"), chip.value(QStringLiteral("fuse")),
                     QStringLiteral("--fuse-high-byte"), chip.value(QStringLiteral("fusehigh")),
                     QStringLiteral("--lock-byte"), QStringLiteral("0xFF")}));

    const Run json = run(QStringList{QStringLiteral("read"), QStringLiteral("--json")} + target);
    EXPECT_EQ(
        json.json()[QStringLiteral("message")].toString(),
        QStringLiteral("プログラム・データメモリ、Ｆｕｓｅ・Ｌｏｃｋビットのリード終了しました。"));
    const QJsonObject fuses = json.json()[QStringLiteral("fuses")].toObject();
    EXPECT_EQ(fuses[QStringLiteral("fuse")].toInt(),
              chip.value(QStringLiteral("fuse")).toInt(nullptr, 16));
    EXPECT_EQ(fuses[QStringLiteral("fields")][QStringLiteral("Lock bit")].toString(),
              QStringLiteral("プロテクトなし"));
}

TEST_F(Conventions, ReadShowsNoLockBitsOfAChipThatCannotGiveThemBack) {
    const Board& board = startBoard({kDevice, QStringLiteral("AT90S2313")});
    const Run read = run({QStringLiteral("read"), kPort, board.pty, kDevice,
                          QStringLiteral("AT90S2313"), QStringLiteral("--out"),
                          file(QStringLiteral("chip.hex"))});
    EXPECT_EQ(read.code, 0) << read.err.toStdString();
    EXPECT_TRUE(read.out.contains(QStringLiteral("saved: ")));
    EXPECT_FALSE(read.out.contains(QStringLiteral("Lock bit: "))) << read.out.toStdString();
    EXPECT_FALSE(read.out.contains(QStringLiteral("bytes: "))) << read.out.toStdString();
}

struct Calibrated {
    const char* device;
    QStringList frequencies;  // of the chip's bytes, in order
};

class CalibrationLabels : public CliProcess, public ::testing::WithParamInterface<Calibrated> {};

TEST_P(CalibrationLabels, EachByteAfterItsFrequency) {
    const QString device = QString::fromLatin1(GetParam().device);
    const Board& board = startBoard({kDevice, device});
    const Run run = this->run({QStringLiteral("calibration"), kPort, board.pty, kDevice, device});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    // boardsim keeps four bytes for every chip; the device has as many as it has frequencies.
    const QStringList bytes = SavedChipValues(board.chipFolder)
                                  .value(QStringLiteral("calibration"))
                                  .split(u' ')
                                  .mid(0, GetParam().frequencies.size());
    ASSERT_EQ(bytes.size(), GetParam().frequencies.size());
    QStringList labelled;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        labelled << GetParam().frequencies[i] + u' ' + bytes[i];
    EXPECT_TRUE(run.out.contains(QStringLiteral("\ncalibration: ") +
                                 labelled.join(QStringLiteral(", ")) + u'\n'))
        << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Devices, CalibrationLabels,
                         ::testing::Values(Calibrated{"ATtiny12L", {QStringLiteral("1.2 MHz")}},
                                           Calibrated{"ATtiny15L", {QStringLiteral("1.6 MHz")}},
                                           Calibrated{
                                               "ATtiny26L",
                                               {QStringLiteral("1 MHz"), QStringLiteral("2 MHz"),
                                                QStringLiteral("4 MHz"), QStringLiteral("8 MHz")}}),
                         [](const auto& info) { return std::string(info.param.device); });

struct WindowFree {
    const char* name;
    QStringList board;  // boardsim's switches; empty: no board at the port
    const char* command;
    const char* says;  // what happened
    const char* hint;  // the hint line; "PORT" stands for the port
    const char* status;
};

class NoWindowControls : public CliProcess, public ::testing::WithParamInterface<WindowFree> {};

// The window's message names its button or menu; the terminal says what happened and the command
// that does the same, while the JSON's message stays the program's own.
TEST_P(NoWindowControls, TheHintNamesTheCommand) {
    const WindowFree& c = GetParam();
    const QString port =
        c.board.isEmpty() ? file(QStringLiteral("ttyUSB9")) : startBoard(c.board).pty;
    const QStringList arguments{QString::fromLatin1(c.command), kPort, port, kDevice,
                                QStringLiteral("AT90S2313")};
    const Run text = run(arguments);
    EXPECT_EQ(text.err.count(QString::fromUtf8(c.says)), 1) << text.err.toStdString();
    const QString hint = QString::fromUtf8(c.hint).replace(QStringLiteral("PORT"), port);
    EXPECT_TRUE(text.err.contains(QStringLiteral("\nhint: ") + hint + u'\n'))
        << text.err.toStdString();
    for (const char* control : {"ボタン", "メニューバー", "[COMポート選択]", "[通信チェック]"})
        EXPECT_FALSE(text.err.contains(QString::fromUtf8(control))) << text.err.toStdString();

    const Run json = run(arguments + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(json.json()[QStringLiteral("status")].toString(), QString::fromLatin1(c.status));
    EXPECT_TRUE(
        json.json()[QStringLiteral("message")].toString().contains(QString::fromUtf8(c.says)));
    EXPECT_TRUE(
        json.json()[QStringLiteral("error")].toString().contains(QStringLiteral("hint: ") + hint));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoWindowControls,
    ::testing::Values(
        WindowFree{"ProtectedChip",
                   {kDevice, QStringLiteral("AT90S2313"), QStringLiteral("--locked")},
                   "detect",
                   "デバイスがソケットに正しくセットされていないか、プロテクトされています。",
                   "seat it again; a protected chip is recovered by erasing it: mireth-cli erase "
                   "--port PORT --device AT90S2313",
                   "chip-locked"},
        WindowFree{"WrongChip",
                   {kDevice, QStringLiteral("AT90S8515")},
                   "erase",
                   "デバイス選択と、ソケット上のデバイスが一致しません。",
                   "a chip straight from its maker may read so until it is erased: mireth-cli "
                   "erase --port PORT --device AT90S2313 --force",
                   "chip-mismatch"},
        WindowFree{"NoSuchPort",
                   {},
                   "detect",
                   "ライタと通信ができませんでした。",
                   "check the port's name, the cable and the board's power, then: mireth-cli "
                   "detect --port PORT --device AT90S2313",
                   "port-unusable"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
