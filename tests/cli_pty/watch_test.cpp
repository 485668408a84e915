// program --watch: a rebuilt file is programmed again, a refused one is reported and the watch
// goes on, and Ctrl+C between runs ends with the last run's exit code.
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <csignal>

#include "cli_process.h"
#include "support/boardsim_process.h"
#include "support/saved_chip.h"

namespace {

using Watch = CliProcess;

// An Intel HEX file whose program memory starts with `bytes`.
QByteArray HexOf(const QByteArray& bytes) {
    auto record = [](int address, const QByteArray& data, int type) {
        QByteArray line = ':' + QByteArray::number(data.size(), 16).rightJustified(2, '0') +
                          QByteArray::number(address, 16).rightJustified(4, '0') +
                          QByteArray::number(type, 16).rightJustified(2, '0') + data.toHex();
        int sum = data.size() + (address >> 8) + (address & 0xFF) + type;
        for (const char c : data) sum += static_cast<unsigned char>(c);
        return (line + QByteArray::number((-sum) & 0xFF, 16).rightJustified(2, '0')).toUpper() +
               "\r\n";
    };
    return record(0, bytes, 0) + record(0, {}, 1);
}

// As a build tool writes its output: a new file renamed over the old one.
void Rebuild(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    ASSERT_TRUE(file.commit());
}

// The next JSON line on `process`'s stdout, within 30 s.
QJsonObject NextReport(QProcess& process, QByteArray& pending) {
    const QDeadlineTimer deadline(30000);
    while (!pending.contains('\n') && !deadline.hasExpired() &&
           process.state() == QProcess::Running) {
        process.waitForReadyRead(50);
        pending += process.readAllStandardOutput();
    }
    const qsizetype end = pending.indexOf('\n');
    if (end < 0) return {};
    const QByteArray line = pending.left(end + 1);
    pending.remove(0, end + 1);
    CliProcess::ExpectValidReports(QString::fromUtf8(line));
    return QJsonDocument::fromJson(line).object();
}

TEST_F(Watch, ARebuiltFileIsProgrammedAgainAndARefusedOneIsReported) {
    const Board& board = startBoard({QStringLiteral("--device"), QStringLiteral("AT90S2313")});
    const QString hex = file(QStringLiteral("app.hex"));
    Rebuild(hex, HexOf(QByteArray::fromHex("0C940100")));
    std::unique_ptr<QProcess> watching =
        start({QStringLiteral("program"), QStringLiteral("--watch"), QStringLiteral("--json"),
               QStringLiteral("--port"), board.pty, QStringLiteral("--device"),
               QStringLiteral("AT90S2313"), QStringLiteral("--hex"), hex});
    QByteArray pending;
    EXPECT_EQ(NextReport(*watching, pending)[QStringLiteral("status")].toString(),
              QStringLiteral("ok"));

    Rebuild(hex, HexOf(QByteArray::fromHex("11223344")));
    EXPECT_EQ(NextReport(*watching, pending)[QStringLiteral("status")].toString(),
              QStringLiteral("ok"));
    EXPECT_EQ(ReadSavedChip(board.chipFolder, 2048, 128).flash.left(4),
              QByteArray::fromHex("11223344"));

    Rebuild(hex, ":0200000011\r\n");
    const QJsonObject refused = NextReport(*watching, pending);
    EXPECT_EQ(refused[QStringLiteral("status")].toString(), QStringLiteral("file-refused"));
    EXPECT_EQ(refused[QStringLiteral("file")].toString(), hex);

    Rebuild(hex, HexOf(QByteArray::fromHex("55667788")));
    EXPECT_EQ(NextReport(*watching, pending)[QStringLiteral("status")].toString(),
              QStringLiteral("ok"));
    EXPECT_EQ(ReadSavedChip(board.chipFolder, 2048, 128).flash.left(4),
              QByteArray::fromHex("55667788"));

    ::kill(static_cast<pid_t>(watching->processId()), SIGINT);
    const Run ended = finish(*watching);
    EXPECT_EQ(ended.code, 0) << ended.err.toStdString();
}

}  // namespace
