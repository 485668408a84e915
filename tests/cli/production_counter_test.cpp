// The serial counter file several runs share.
#include "cli/production_counter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <algorithm>
#include <set>
#include <thread>
#include <vector>

#include "support/write_protection.h"

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using cli::ProductionCounter;

constexpr std::uint64_t kNoLimit = 0xFFFFFFFF;

class CounterFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.filePath(QStringLiteral("serial.counter")); }
    QByteArray contents() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    void write(const QByteArray& text) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    std::optional<std::uint64_t> claim(std::uint64_t first, std::uint64_t step,
                                       std::uint64_t maximum = kNoLimit) {
        return ProductionCounter(path()).claim(first, step, maximum, error_);
    }

    QTemporaryDir dir_;
    QString error_;
};

TEST_F(CounterFile, StartsAtTheFirstNumberAndGoesOnWhereTheLastRunStopped) {
    EXPECT_TRUE(ProductionCounter(path()).check().isEmpty());
    EXPECT_EQ(contents(), "(none)");  // checking makes no file
    EXPECT_EQ(claim(1000, 5), 1000u);
    EXPECT_EQ(contents(), "1005\r\n");
    EXPECT_EQ(claim(1000, 5), 1005u);  // the file's number, not the first one again
    EXPECT_EQ(claim(0, 1), 1010u);
    EXPECT_EQ(contents(), "1011\r\n");
    EXPECT_TRUE(ProductionCounter(path()).check().isEmpty());
    EXPECT_EQ(contents(), "1011\r\n");
}

TEST_F(CounterFile, RefusesANumberBeyondTheLargestAndLeavesTheFile) {
    write("256\n");
    // Before a run: a counter past what the serial field holds cannot give a single number.
    EXPECT_TRUE(ProductionCounter(path()).check(256).isEmpty());
    EXPECT_TRUE(ProductionCounter(path()).check(255).contains(
        QStringLiteral("the serial numbers have run out (next 256, largest 255)")));
    EXPECT_EQ(contents(), "256\r\n");  // written back as it was
    write("255\n");
    EXPECT_EQ(claim(0, 1, 255), 255u);
    EXPECT_FALSE(claim(0, 1, 255));
    EXPECT_TRUE(
        error_.contains(QStringLiteral("the serial numbers have run out (next 256, "
                                       "largest 255)")))
        << error_.toStdString();
    EXPECT_EQ(contents(), "256\r\n");
}

TEST_F(CounterFile, CorruptFilesAreRefusedAndLeftAsTheyAre) {
    for (const QByteArray& text :
         {QByteArray(""), QByteArray("12a\n"), QByteArray("-3\n"), QByteArray("1 2\n"),
          QByteArray("99999999999999999999999\n"), QByteArray(100, '1')}) {
        write(text);
        const QString why = ProductionCounter(path()).check();
        EXPECT_TRUE(why.contains(QStringLiteral("not a counter file"))) << text.toStdString();
        EXPECT_FALSE(claim(1, 1)) << text.toStdString();
        EXPECT_EQ(contents(), text);
    }
}

TEST_F(CounterFile, AFileOrFolderThatCannotBeWrittenIsRefusedBeforeAnyClaim) {
    write("7\r\n");
    const QString inAFile = path() + QStringLiteral("/serial.counter");  // no lock can be made
    EXPECT_TRUE(ProductionCounter(inAFile).check().contains(QStringLiteral("lock file")));
    EXPECT_FALSE(ProductionCounter(inAFile).claim(1, 1, kNoLimit, error_));
    EXPECT_TRUE(ProductionCounter(dir_.path()).check().startsWith(dir_.path()));  // a folder

    const WriteProtection protection(path());
    if (!protection.active()) GTEST_SKIP() << "cannot write-protect a file here";
    EXPECT_TRUE(ProductionCounter(path()).check().contains(QStringLiteral("not writable")));
    EXPECT_FALSE(claim(1, 1));
    EXPECT_EQ(contents(), "7\r\n");
}

// Runs claiming side by side, each with a lock of its own: every number once, none skipped.
TEST_F(CounterFile, ParallelClaimsNeverGiveANumberTwice) {
    constexpr int kRuns = 4;
    constexpr int kClaims = 50;
    std::vector<std::vector<std::uint64_t>> claimed(kRuns);
    std::vector<std::thread> runs;
    for (int r = 0; r < kRuns; ++r) {
        runs.emplace_back([&, r] {
            const ProductionCounter counter(path());
            QString error;
            for (int i = 0; i < kClaims; ++i)
                if (const auto n = counter.claim(100, 3, kNoLimit, error)) claimed[r].push_back(*n);
        });
    }
    for (std::thread& run : runs) run.join();
    std::set<std::uint64_t> all;
    for (const auto& numbers : claimed) {
        EXPECT_EQ(numbers.size(), std::size_t{kClaims});
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
        all.insert(numbers.begin(), numbers.end());
    }
    ASSERT_EQ(all.size(), std::size_t{kRuns * kClaims});
    EXPECT_EQ(*all.begin(), 100u);
    EXPECT_EQ(*all.rbegin(), 100u + 3 * (kRuns * kClaims - 1));
    EXPECT_EQ(contents(), QByteArray::number(100 + 3 * kRuns * kClaims) + "\r\n");
}

#ifdef Q_OS_UNIX
// The same with processes, as boards run side by side: each child claims, writes what it got to
// a file of its own, and ends without running the parent's clean-up.
TEST_F(CounterFile, ParallelProcessesNeverGetTheSameNumber) {
    constexpr int kProcesses = 3;
    constexpr int kClaims = 40;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            QFile out(dir_.filePath(QStringLiteral("claimed%1").arg(p)));
            if (!out.open(QIODevice::WriteOnly)) ::_exit(1);
            QString error;
            for (int i = 0; i < kClaims; ++i) {
                const auto n = ProductionCounter(path()).claim(1, 1, kNoLimit, error);
                if (n) out.write(QByteArray::number(static_cast<qulonglong>(*n)) + '\n');
            }
            out.close();
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::set<std::uint64_t> all;
    for (int p = 0; p < kProcesses; ++p) {
        QFile in(dir_.filePath(QStringLiteral("claimed%1").arg(p)));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = in.readAll().split('\n');
        EXPECT_EQ(lines.size(), kClaims + 1);  // and the empty piece after the last line end
        for (const QByteArray& line : lines) {
            if (!line.isEmpty()) {
                EXPECT_TRUE(all.insert(line.toULongLong()).second) << line.data();
            }
        }
    }
    EXPECT_EQ(all.size(), std::size_t{kProcesses * kClaims});
    EXPECT_EQ(contents(), QByteArray::number(1 + kProcesses * kClaims) + "\r\n");
}
#endif

}  // namespace
