// The production log: one JSON object per chip, whole lines only.
#include "cli/production_log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <thread>
#include <vector>

namespace {

using cli::ProductionLog;
using cli::ProductionRecord;

// Follows a production record from its JSON text to the file it is appended to, including cut-off
// lines, parallel runs and failed writes. Passed builds a complete record in which only the serial
// number varies. The tests that read the log back do so through Lines, which splits the file, and
// mostly Parsed, which turns one line into an object. Each LogFile test has a temporary directory
// of its own, so a log starts out absent unless the test writes it first.
ProductionRecord Passed(std::uint64_t serial) {
    ProductionRecord r;
    r.time = QDateTime(QDate(2027, 1, 4), QTime(15, 23, 45, 120), Qt::UTC);
    r.port = QStringLiteral("/dev/ttyUSB0");
    r.firmwareVersion = 6.38;
    r.signature = QStringLiteral("1E:91:01");
    r.chip = QStringLiteral("AT90S2313");
    r.serial = serial;
    r.flashCrc32 = 0x0BADF00D;
    r.eepromCrc32 = 0xCBF43926;
    r.status = QStringLiteral("ok");
    r.seconds = 2.5;
    return r;
}

// A file that cannot be opened gives an empty list, which the callers' size checks then catch.
// Splitting "a\nb\n" yields "a", "b" and an empty piece; that last piece is dropped so that the
// size equals the number of lines. If the file ends in the middle of a line, the expectation
// fails.
QList<QByteArray> Lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_TRUE(lines.last().isEmpty()) << "the file ends in a line end";
    lines.removeLast();
    return lines;
}

// A line that does not parse records a failure and still returns an empty object, so the calling
// test carries on.
QJsonObject Parsed(const QByteArray& line) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    return document.object();
}

TEST(ProductionLogLine, OneObjectOnOneLineUnknownsAsNull) {
    // The whole text is compared, so key order, the milliseconds and the upper-case hex are fixed
    // too. 0x0BADF00D shows that a CRC keeps its leading zero and stays eight digits long.
    EXPECT_EQ(
        cli::ProductionLogLine(Passed(1000)),
        "{\"chip\":\"AT90S2313\",\"eepromCrc32\":\"CBF43926\",\"firmwareVersion\":6.38,"
        "\"flashCrc32\":\"0BADF00D\",\"port\":\"/dev/ttyUSB0\",\"seconds\":2.5,\"serial\":1000,"
        "\"signature\":\"1E:91:01\",\"status\":\"ok\",\"stoppedAt\":null,"
        "\"time\":\"2027-01-04T15:23:45.120Z\"}\n");
    ProductionRecord wrong;
    wrong.time = QDateTime(QDate(2027, 1, 4), QTime(9, 0), Qt::UTC);
    wrong.signature = QStringLiteral("1E:93:01");
    wrong.chip = QStringLiteral("AT90S8515");
    wrong.status = QStringLiteral("chip-mismatch");
    wrong.stoppedAt = QStringLiteral("signature");
    const QJsonObject o = Parsed(cli::ProductionLogLine(wrong));
    EXPECT_TRUE(Parsed(cli::ProductionLogLine({})).value("time").isNull());
    // value() gives Undefined for a missing key, and isNull() is false for that, so each of these
    // keys must be present and hold null.
    for (const char* key : {"port", "firmwareVersion", "serial", "flashCrc32", "eepromCrc32"})
        EXPECT_TRUE(o.value(QLatin1String(key)).isNull()) << key;
    EXPECT_EQ(o.value("stoppedAt").toString(), "signature");
    EXPECT_EQ(o.value("seconds").toDouble(), 0.0);
}

class LogFile : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // directory.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.filePath(QStringLiteral("run.jsonl")); }

    QTemporaryDir dir_;
    QString error_;
};

TEST_F(LogFile, AppendsOneLinePerChipToWhatIsThere) {
    const ProductionLog log(path());
    EXPECT_TRUE(log.check().isEmpty());
    ASSERT_TRUE(log.append(Passed(1), error_)) << error_.toStdString();
    ASSERT_TRUE(ProductionLog(path()).append(Passed(2), error_));  // a later run goes on
    const QList<QByteArray> lines = Lines(path());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(Parsed(lines[0]).value("serial").toInteger(), 1);
    EXPECT_EQ(Parsed(lines[1]).value("serial").toInteger(), 2);
}

TEST_F(LogFile, ALineCutOffBeforeIsKeptApartFromTheNext) {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The second line breaks off without a line end. The append has to supply one before its own
    // record, which makes three lines: the whole one, the fragment unchanged, and the new one.
    file.write("{\"serial\":1}\n{\"ser");
    file.close();
    ASSERT_TRUE(ProductionLog(path()).append(Passed(2), error_));
    const QList<QByteArray> lines = Lines(path());
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], "{\"ser");
    EXPECT_EQ(Parsed(lines[2]).value("serial").toInteger(), 2);
}

TEST_F(LogFile, SeveralRunsAppendingTogetherLeaveWholeLines) {
    constexpr int kRuns = 4;
    constexpr int kChips = 50;
    std::vector<std::thread> runs;
    for (int r = 0; r < kRuns; ++r) {
        // r is captured by value because the loop changes it while the threads run. Each thread
        // has its own log object and error string, so the runs meet only at the file.
        runs.emplace_back([&, r] {
            const ProductionLog log(path());
            QString error;
            // Serial numbers stay distinct, from 0 to 3049, as 50 chips fit within each run's
            // thousand. The result of append is not looked at here; a lost line shows in the count
            // of 200 below.
            for (int i = 0; i < kChips; ++i) log.append(Passed(r * 1000 + i), error);
        });
    }
    // Every thread must be joined before the file is read, and before the vector goes, since
    // destroying a joinable std::thread ends the program.
    for (std::thread& run : runs) run.join();
    const QList<QByteArray> lines = Lines(path());
    ASSERT_EQ(lines.size(), kRuns * kChips);
    for (const QByteArray& line : lines) EXPECT_EQ(Parsed(line).value("status").toString(), "ok");
}

TEST_F(LogFile, AFullDiskOrAFolderThatCannotHoldItIsReported) {
    // Linux's /dev/full opens normally but fails each write as if the disk were full; systems
    // without it skip this part. The error must name the link, the path the log was given, and not
    // its target.
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        const QString full = dir_.filePath(QStringLiteral("full.jsonl"));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), full));
        EXPECT_TRUE(ProductionLog(full).check().isEmpty());  // it opens; the write fails
        EXPECT_FALSE(ProductionLog(full).append(Passed(1), error_));
        EXPECT_TRUE(error_.startsWith(full)) << error_.toStdString();
    }
    ASSERT_TRUE(ProductionLog(path()).append(Passed(1), error_));
    // The append above made path() a regular file, so nothing can be created beneath it. Both
    // check and append have to report that, and the existing log keeps its one line.
    const ProductionLog inAFile(path() + QStringLiteral("/run.jsonl"));
    EXPECT_TRUE(inAFile.check().contains(QStringLiteral("lock file")));
    EXPECT_FALSE(inAFile.append(Passed(2), error_));
    EXPECT_EQ(Lines(path()).size(), 1);
}

}  // namespace
