#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "board_exchange.h"
#include "support/boardsim_process.h"
#include "support/saved_chip.h"

namespace {

// The boardsim program on its pseudo-terminal, driven the way a serial client drives it.
class BoardsimProgram : public ::testing::Test {
protected:
    void TearDown() override {
        if (fd_ >= 0) ::close(fd_);
        if (board_.state() != QProcess::NotRunning) {
            board_.terminate();
            board_.waitForFinished(5000);
        }
    }

    void start(QStringList arguments) {
        QString why;
        path_ = StartBoardsim(board_, arguments, why);
        ASSERT_FALSE(path_.isEmpty()) << why.toStdString();
        openTerminal();
    }

    void openTerminal() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        ASSERT_GE(fd_, 0);
        termios settings{};
        ASSERT_EQ(::tcgetattr(fd_, &settings), 0);
        ::cfmakeraw(&settings);
        ASSERT_EQ(::tcsetattr(fd_, TCSANOW, &settings), 0);
    }

    // Writes `bytes`, then reads until `expected` bytes came or five seconds passed.
    QByteArray exchange(const QByteArray& bytes, qsizetype expected) {
        EXPECT_EQ(::write(fd_, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
        QByteArray reply;
        const QDeadlineTimer deadline(5000);
        while (reply.size() < expected && !deadline.hasExpired()) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(deadline.remainingTime())) <= 0) break;
            char buffer[256];
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            reply.append(buffer, n);
        }
        return reply;
    }

    QProcess board_;
    QString path_;
    int fd_ = -1;
};

TEST_F(BoardsimProgram, IdentifiesOnItsTerminalAndSurvivesAClientClosing) {
    ASSERT_NO_FATAL_FAILURE(start({}));
    EXPECT_EQ(exchange("\x1b?", 18), QByteArray("ZT-KOR415  V6.38\r\n"));
    ASSERT_NO_FATAL_FAILURE(openTerminal());  // a second client, after the first closed
    EXPECT_EQ(exchange("A", 1), "\r");
}

TEST_F(BoardsimProgram, SavesTheChipOnLeaveAndAtExit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chip = dir.filePath("chip");
    const QString transcript = dir.filePath("transcript.txt");
    ASSERT_NO_FATAL_FAILURE(start({"--device", "AT90S2313", "--state", chip, "--transcript",
                                   transcript, "--version", "6.30"}));
    EXPECT_EQ(exchange("\x1b?", 18), QByteArray("ZT-KOR415  V6.30\r\n"));
    EXPECT_EQ(exchange(Bytes({'A', 'T', 0x20, 0, 'P', 'a', 0, 0, 'c', 0x34, 'C', 0x12, 'L'}), 7),
              "\r\r\r\r\r\r\r");
    // Saved before "L" is acknowledged.
    QFile flash(QDir(chip).filePath("flash.hex"));
    ASSERT_TRUE(flash.open(QIODevice::ReadOnly));
    EXPECT_EQ(flash.readLine(), ":020000003412B8\n");

    exchange(QByteArray("APe", 3), 3);  // erased, not left by "L": saved at exit
    board_.terminate();
    ASSERT_TRUE(board_.waitForFinished(5000));
    EXPECT_EQ(board_.exitCode(), 0);
    flash.close();
    ASSERT_TRUE(flash.open(QIODevice::ReadOnly));
    EXPECT_EQ(flash.readAll(), ":00000001FF\n");

    QFile lines(transcript);
    ASSERT_TRUE(lines.open(QIODevice::ReadOnly));
    const QList<QByteArray> commands = lines.readAll().split('\n');
    ASSERT_GE(commands.size(), 9);
    EXPECT_TRUE(commands[3].endsWith(" T 20 00")) << commands[3].toStdString();
    EXPECT_TRUE(commands[6].endsWith(" c 34")) << commands[6].toStdString();
}

TEST_F(BoardsimProgram, LoaderWritesTheReceivedFirmware) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString image = dir.filePath("firmware.hex");
    ASSERT_NO_FATAL_FAILURE(start({"--firmware-out", image}));
    EXPECT_EQ(exchange("U", 0), "");
    EXPECT_EQ(exchange(Bytes({0x00, 0x08, 0x94, 0x0C}), 1), "\xA8");
    EXPECT_EQ(exchange(QByteArray(4, '\xff'), 0), "");
    // Nothing answers the end packet: the file is written before the next command's answer.
    EXPECT_EQ(exchange("?", 18), QByteArray("ZT-KOR415  V6.38\r\n"));
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ":020010000C944E\n:00000001FF\n");
}

TEST_F(BoardsimProgram, ChipsChangeInTheSocketWhileItRuns) {
    QTemporaryDir socket;
    ASSERT_TRUE(socket.isValid());
    ASSERT_NO_FATAL_FAILURE(start({"--socket", socket.path()}));
    const QByteArray select = Bytes({'A', 'T', 0x20, 0});
    EXPECT_EQ(exchange(select + "s", 5), QByteArray("\r\r\xff\xff\xff"));  // empty at start

    const auto program = [&](std::uint8_t value) {
        return exchange(Bytes({'P', 'a', 0, 0x10, 'D', value, 'L'}), 4);
    };
    const auto seat = [&](const char* request) {
        return SeatChip(socket.path(), QString::fromLatin1(request));
    };
    ASSERT_TRUE(seat("one AT90S2313"));
    EXPECT_EQ(exchange("s", 3), "\x01\x91\x1e");
    EXPECT_EQ(program(0x11), "\r\r\r\r");
    ASSERT_TRUE(seat("wrong AT90S8515"));
    EXPECT_EQ(exchange("s", 3), "\x01\x93\x1e");
    ASSERT_TRUE(seat("locked AT90S2313 locked"));
    EXPECT_EQ(exchange("s", 3), QByteArray("\x02\x01\x00", 3));
    ASSERT_TRUE(seat("empty"));
    EXPECT_EQ(exchange("s", 3), "\xff\xff\xff");
    ASSERT_TRUE(seat("two AT90S2313"));
    EXPECT_EQ(program(0x22), "\r\r\r\r");
    exchange(Bytes({'P', 'a', 0, 0x11, 'D', 0x33}), 3);  // not left by "L": saved at exit

    board_.terminate();
    ASSERT_TRUE(board_.waitForFinished(5000));
    EXPECT_EQ(board_.exitCode(), 0);
    const QByteArray one = ReadSavedChip(socket.filePath("one"), 2048, 128).eeprom;
    const QByteArray two = ReadSavedChip(socket.filePath("two"), 2048, 128).eeprom;
    EXPECT_EQ(one.mid(0x10, 2), "\x11\xff");
    EXPECT_EQ(two.mid(0x10, 2), "\x22\x33");
    EXPECT_EQ(ReadSavedChip(socket.filePath("wrong"), 8192, 512).eeprom.at(0x10), '\xff');
    const QByteArray output = board_.readAllStandardOutput();
    EXPECT_TRUE(output.contains("socket: one taken out\nsocket: wrong (AT90S8515) seated\n"))
        << output.toStdString();
}

TEST(BoardsimSwitches, BadValuesStopTheProgramWithAReason) {
    for (const QStringList& arguments :
         {QStringList{"--device", "ATmega8"}, QStringList{"--baud", "-1"},
          QStringList{"--extra-bytes", "3G"}, QStringList{"--late", "A300"},
          QStringList{"--late", "A:soon"}, QStringList{"stray"},
          QStringList{"--socket", "chips", "--device", "AT90S2313"},
          QStringList{"--socket", "chips", "--state", "chip"}}) {
        QProcess board;
        board.start(BoardsimPath(), arguments);
        ASSERT_TRUE(board.waitForFinished(5000)) << arguments.join(' ').toStdString();
        EXPECT_EQ(board.exitCode(), 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(board.readAllStandardOutput().isEmpty());
        EXPECT_TRUE(board.readAllStandardError().startsWith("boardsim: "));
    }
}

}  // namespace
