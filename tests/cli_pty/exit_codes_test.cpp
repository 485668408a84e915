// The exit code table, one row per way a run ends, and the refused file that never reaches the
// board.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "cli_process.h"
#include "support/boardsim_process.h"
#include "support/file_size_limit.h"

namespace {

struct Ending {
    const char* name;
    QStringList board;      // boardsim's switches; empty: no board (nothing to reach)
    QStringList arguments;  // "PORT" stands for the board's terminal
    int code;
    const char* says;    // part of stderr
    const char* status;  // the JSON report's status token
};

class ExitCodes : public CliProcess, public ::testing::WithParamInterface<Ending> {};

TEST_P(ExitCodes, EachEndingHasItsCodeAndSaysWhy) {
    const Ending& e = GetParam();
    QString port = file(QStringLiteral("ttyUSB9"));  // no such device
    if (!e.board.isEmpty()) port = startBoard(e.board).pty;
    QStringList arguments = e.arguments;
    arguments.replaceInStrings(QStringLiteral("PORT"), port);
    arguments.replaceInStrings(QStringLiteral("FOLDER"), file(QString()));
    const Run result = run(arguments);
    EXPECT_EQ(result.code, e.code) << result.err.toStdString();
    // Said once: neither a note and the failure, nor the failure twice.
    EXPECT_EQ(result.err.count(QString::fromUtf8(e.says)), 1) << result.err.toStdString();
    const Run json = run(arguments + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(json.code, e.code);
    EXPECT_EQ(json.json()[QStringLiteral("status")].toString(), QString::fromLatin1(e.status));
    EXPECT_EQ(json.json()[QStringLiteral("exitCode")].toInt(), e.code);
}

const QStringList kChip{QStringLiteral("--device"), QStringLiteral("AT90S2313")};

QStringList Detect(const char* device = "AT90S2313") {
    return {QStringLiteral("detect"), QStringLiteral("--port"), QStringLiteral("PORT"),
            QStringLiteral("--device"), QString::fromUtf8(device)};
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExitCodes,
    ::testing::Values(
        Ending{"UnknownCommand", {}, {QStringLiteral("burn")}, 2, "unknown command 'burn'", "usage-error"},
        Ending{"UnknownDevice", {}, Detect("AT90S9999"), 2, "--device AT90S9999: no such device", "usage-error"},
        Ending{"PortThatIsNoSerialDevice",
               {},
               {QStringLiteral("erase"), QStringLiteral("--port"), QStringLiteral("FOLDER"),
                QStringLiteral("--device"), QStringLiteral("0")},
               2,
               "is not a serial device", "usage-error"},
        Ending{"ConflictingOptions",
               {},
               Detect() + QStringList{QStringLiteral("--device"), QStringLiteral("7")},
               2,
               "--device is given more than once", "usage-error"},
        Ending{"SilentBoard",
               {QStringLiteral("--silent")},
               Detect(),
               3,
               "ライターを検出できませんでした。使用可能な通信ポートを設定してください。", "board-silent"},
        Ending{"PortThatDoesNotExist", {}, Detect(), 3, "No such file or directory", "port-unusable"},
        Ending{"OldFirmware",
               kChip + QStringList{QStringLiteral("--version"), QStringLiteral("6.20")}, Detect(),
               1, "このソフトは使用できません。", "firmware-too-old"},
        Ending{"BoardRefusedTheDevice",
               kChip + QStringList{QStringLiteral("--refuse"), QStringLiteral("T")}, Detect(), 1,
               "プログラマは、選択したマイコンを認識できませんでした。", "device-refused"},
        Ending{"WrongChip",
               {QStringLiteral("--device"), QStringLiteral("AT90S8515")},
               Detect(),
               4,
               "デバイス選択と、ソケット上のデバイスが一致しません。", "chip-mismatch"},
        Ending{"ProtectedChip", kChip + QStringList{QStringLiteral("--locked")}, Detect(), 4,
               "デバイスがソケットに正しくセットされていないか、プロテクトされています。", "chip-locked"},
        Ending{"EmptySocket",
               {QStringLiteral("--device"), QStringLiteral("empty")},
               Detect(),
               4,
               "デバイスがソケットに正しくセットされていません。", "chip-absent"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExitCodes, ARefusedCommandLineStillGivesJsonWhenAskedFor) {
    const Run refused = run({QStringLiteral("program"), QStringLiteral("--json"),
                             QStringLiteral("--device"), QStringLiteral("0")});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.json()[QStringLiteral("exitCode")].toInt(), 2);
    EXPECT_EQ(refused.json()[QStringLiteral("status")].toString(), QStringLiteral("usage-error"));
    EXPECT_EQ(refused.json()[QStringLiteral("error")].toString(),
              QStringLiteral("program: --port is needed"));
}

using RefusedFile = CliProcess;

TEST_F(RefusedFile, TheReaderSaysWhereAndTheBoardHearsNothing) {
    const Board& board = startBoard({QStringLiteral("--device"), QStringLiteral("AT90S2313")});
    const QString bad = file(QStringLiteral("bad.hex"));
    QFile hex(bad);
    ASSERT_TRUE(hex.open(QIODevice::WriteOnly));
    hex.write(":020000000C945E\r\n:0200020034XX00\r\n");
    hex.close();

    const Run text = run({QStringLiteral("program"), QStringLiteral("--port"), board.pty,
                          QStringLiteral("--device"), QStringLiteral("AT90S2313"),
                          QStringLiteral("--hex"), bad});
    EXPECT_EQ(text.code, 2);
    EXPECT_TRUE(text.err.contains(QStringLiteral("HEX ファイルのオープンエラー\n") + bad +
                                  QStringLiteral("\n2 行目 : ")))
        << text.err.toStdString();

    const Run json = run({QStringLiteral("verify"), QStringLiteral("--port"), board.pty,
                          QStringLiteral("--device"), QStringLiteral("AT90S2313"),
                          QStringLiteral("--eep"), bad, QStringLiteral("--json")});
    EXPECT_EQ(json.code, 2);
    EXPECT_EQ(json.json()[QStringLiteral("exitCode")].toInt(), 2);
    EXPECT_TRUE(json.json()[QStringLiteral("error")].toString().startsWith(
        QStringLiteral("EEP  ファイルのオープンエラー\n")));
    // The refusal as facts: the file, the line and why.
    EXPECT_EQ(json.json()[QStringLiteral("status")].toString(), QStringLiteral("file-refused"));
    EXPECT_EQ(json.json()[QStringLiteral("file")].toString(), bad);
    EXPECT_EQ(json.json()[QStringLiteral("line")].toInt(), 2);
    EXPECT_FALSE(json.json()[QStringLiteral("reason")].toString().isEmpty());
    // Data beyond the chip would never reach it.
    const Run tooBig =
        run({QStringLiteral("program"), QStringLiteral("--port"), board.pty,
             QStringLiteral("--device"), QStringLiteral("AT90S2313"), QStringLiteral("--hex"),
             ExampleFile(QStringLiteral("at90s8515_wave.hex"))});
    EXPECT_EQ(tooBig.code, 2);
    EXPECT_TRUE(tooBig.err.contains(QStringLiteral("のデータがデバイスの容量を超えています。")))
        << tooBig.err.toStdString();
    EXPECT_TRUE(TranscriptLetters(board.transcript).isEmpty());
}

using UnwritableSettings = CliProcess;

// The run names its port in the settings of its folder; when they cannot be written the board
// would be opened on a port they do not name, so the run ends there, saying which file and why.
TEST_F(UnwritableSettings, AreRefusedBeforeTheBoardHearsAnything) {
    const Board& board = startBoard({QStringLiteral("--device"), QStringLiteral("AT90S2313")});
    const QStringList detect{QStringLiteral("detect"), QStringLiteral("--port"), board.pty,
                             QStringLiteral("--device"), QStringLiteral("AT90S2313")};
    const Run first = run(detect + QStringList{QStringLiteral("--json")});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    const QString folder =
        QFileInfo(first.json()[QStringLiteral("traceFile")].toString()).absolutePath();
    const QString settings = folder + QStringLiteral("/MirethV6.ini");
    ASSERT_TRUE(QFile::remove(settings));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("MirethV6.ini")));
    const QByteArray heard = TranscriptLetters(board.transcript);

    const Run text = run(detect);
    EXPECT_EQ(text.code, 1);
    EXPECT_TRUE(
        text.err.contains(settings + QStringLiteral(" を書き込めませんでした : フォルダです")))
        << text.err.toStdString();
    EXPECT_FALSE(text.err.contains(QStringLiteral("ライタと通信ができませんでした")))
        << text.err.toStdString();
    const Run json = run(detect + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(json.code, 1);
    EXPECT_EQ(json.json()[QStringLiteral("status")].toString(), QStringLiteral("save-failed"));
    EXPECT_EQ(json.json()[QStringLiteral("file")].toString(), settings);
    EXPECT_EQ(TranscriptLetters(board.transcript), heard);
}

// A data folder that takes no byte more (a full disk): the run's lock cannot be made there, and
// the run says so with the system's reason instead of blaming the port.
TEST_F(UnwritableSettings, AFullDataFolderIsSaidWithTheSystemsReason) {
    const Board& board = startBoard({QStringLiteral("--device"), QStringLiteral("AT90S2313")});
    Run full;
    {
        const FileSizeLimit limit(0);
        full = run({QStringLiteral("detect"), QStringLiteral("--port"), board.pty,
                    QStringLiteral("--device"), QStringLiteral("AT90S2313"),
                    QStringLiteral("--json")});
    }
    EXPECT_EQ(full.code, 1) << full.err.toStdString();
    EXPECT_EQ(full.json()[QStringLiteral("status")].toString(), QStringLiteral("save-failed"));
    const QString error = full.json()[QStringLiteral("error")].toString();
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot make the lock file in ")))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral(": File too large"))) << error.toStdString();
    EXPECT_EQ(full.json()[QStringLiteral("reason")].toString(), QStringLiteral("File too large"));
    EXPECT_TRUE(TranscriptLetters(board.transcript).isEmpty());
}

// Something in the way of the run's folder or its lock is named, and the board is not opened.
TEST_F(UnwritableSettings, WhatStandsInTheWayOfTheRunFolderIsNamed) {
    const Board& board = startBoard({QStringLiteral("--device"), QStringLiteral("AT90S2313")});
    const QStringList detect{
        QStringLiteral("detect"),   QStringLiteral("--port"),    board.pty,
        QStringLiteral("--device"), QStringLiteral("AT90S2313"), QStringLiteral("--json")};
    const Run first = run(detect);
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    const QString folder =
        QFileInfo(first.json()[QStringLiteral("traceFile")].toString()).absolutePath();
    const QString lock = folder + QStringLiteral("/port.lock");
    const QByteArray heard = TranscriptLetters(board.transcript);
    const struct {
        const char* why;
        std::function<bool()> block;
        QString reason;
    } cases[] = {
        {"a file where the folder should be",
         [&] {
             return QDir(folder).removeRecursively() && QFile(folder).open(QIODevice::WriteOnly);
         },
         folder + QStringLiteral(" is not a folder")},
        {"a folder where the lock should be",
         [&] { return QFile::remove(folder) && QDir().mkpath(lock); },
         lock + QStringLiteral(" is not a regular file")},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.block()) << c.why;
        const Run refused = run(detect);
        EXPECT_EQ(refused.code, 1) << c.why;
        EXPECT_EQ(refused.json()[QStringLiteral("status")].toString(),
                  QStringLiteral("save-failed"))
            << c.why;
        EXPECT_EQ(refused.json()[QStringLiteral("reason")].toString(), c.reason) << c.why;
        EXPECT_EQ(TranscriptLetters(board.transcript), heard) << c.why;
    }
}

}  // namespace
