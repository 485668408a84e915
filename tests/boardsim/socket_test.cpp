// Chips of their own seated in and taken out of the board's socket, directly and through the
// socket folder a script changes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "board_exchange.h"
#include "boardsim/socket_control.h"
#include "support/saved_chip.h"

using namespace boardsim;
using boardtest::Exchange;

namespace {

constexpr int k2313 = 0x20;
constexpr int k8515 = 0x38;

const QByteArray kEmptySocket = Bytes({0xFF, 0xFF, 0xFF});
const QByteArray k2313Signature = Bytes({0x01, 0x91, 0x1E});
const QByteArray kLockedSignature = Bytes({0x02, 0x01, 0x00});

// "D" at EEPROM address 0x10, then "L".
QByteArray WriteEepromByte(std::uint8_t value) {
    return Bytes({'A', 'T', k2313, 0, 'P', 'a', 0, 0x10, 'D', value, 'L'});
}

TEST(Socket, ASeatedChipAnswersWhateverIsSelectedAndKeepsWhatWasWrittenToIt) {
    Board board;
    board.seatChip(Chip(*FindChipKind(k8515)));
    boardtest::StartProgramming(board, k2313);
    EXPECT_EQ(Exchange(board, "s"), Bytes({0x01, 0x93, 0x1E}));  // the wrong chip
    Exchange(board, Bytes({'a', 0, 5, 'D', 0x42, 'L'}));
    EXPECT_EQ(board.chip(k8515).eeprom[5], 0xFF);  // not the board's chip for the code

    const std::optional<Chip> taken = board.takeChip();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->eeprom[5], 0x42);
    EXPECT_EQ(Exchange(board, "s"), kEmptySocket);
    EXPECT_FALSE(board.takeChip());  // nothing seated: nothing to take
}

TEST(Socket, AnotherSocketStateDropsASeatedChip) {
    Board board;
    board.seatChip(Chip(*FindChipKind(k8515)));
    board.followSelection();
    EXPECT_FALSE(board.takeChip());
    boardtest::StartProgramming(board, k2313);
    EXPECT_EQ(Exchange(board, "s"), k2313Signature);
}

struct RequestCase {
    const char* line;
    bool valid;
    const char* name;
    int code;  // -1: no device named
    bool locked;
};

class SocketRequestLine : public ::testing::TestWithParam<RequestCase> {};

TEST_P(SocketRequestLine, NamesAChipFolderOrTheEmptySocket) {
    const RequestCase& c = GetParam();
    SocketRequest request;
    QString error;
    ASSERT_EQ(ParseSocketRequest(QString::fromLatin1(c.line), request, error), c.valid) << c.line;
    if (!c.valid) {
        EXPECT_TRUE(error.startsWith(QStringLiteral("socket request"))) << error.toStdString();
        return;
    }
    EXPECT_EQ(request.name, QLatin1String(c.name));
    EXPECT_EQ(request.kind ? request.kind->code : -1, c.code);
    EXPECT_EQ(request.locked, c.locked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SocketRequestLine,
    ::testing::Values(RequestCase{"empty", true, "", -1, false},
                      RequestCase{"  chip1\n", true, "chip1", -1, false},
                      RequestCase{"chip-2 AT90S2313", true, "chip-2", k2313, false},
                      RequestCase{"c3 0x38 locked", true, "c3", k8515, true},
                      RequestCase{"c4 locked", true, "c4", -1, true},
                      RequestCase{"c5 ATmega8", false, "", -1, false},
                      RequestCase{"../outside AT90S2313", false, "", -1, false},
                      RequestCase{"a/b", false, "", -1, false},
                      RequestCase{".hidden", false, "", -1, false},
                      RequestCase{"c6 AT90S2313 locked extra", false, "", -1, false},
                      RequestCase{"", false, "", -1, false}));

class SocketFolder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Replaces the socket file whole, as a script should.
    void request(const QByteArray& line) {
        QSaveFile file(dir_.filePath("socket"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line + '\n');
        ASSERT_TRUE(file.commit());
    }
    QStringList update() { return control_.update(board_); }
    QString folder(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    QTemporaryDir dir_;
    Board board_;
    SocketControl control_{dir_.path()};
};

TEST_F(SocketFolder, EachChipIsSavedIntoItsOwnFolder) {
    EXPECT_EQ(update(), QStringList{"the socket is empty"});  // no socket file yet
    EXPECT_EQ(Exchange(board_, Bytes({'A', 'T', k2313, 0, 's'})),
              QByteArray("\r\r") + kEmptySocket);

    request("chip1 AT90S2313");
    EXPECT_EQ(update(), QStringList{"chip1 (AT90S2313) seated"});
    EXPECT_EQ(SavedChipValues(folder("chip1")).value("device"), "AT90S2313");  // a fresh chip
    Exchange(board_, WriteEepromByte(0x11));
    QString error;
    ASSERT_TRUE(control_.save(board_, error)) << error.toStdString();
    EXPECT_EQ(ReadSavedChip(folder("chip1"), 2048, 128).eeprom.at(0x10), 0x11);
    EXPECT_TRUE(update().isEmpty());  // the same request: nothing to do

    request("chip2 AT90S2313");
    EXPECT_EQ(update(), (QStringList{"chip1 taken out", "chip2 (AT90S2313) seated"}));
    Exchange(board_, WriteEepromByte(0x22));
    request("empty");
    EXPECT_EQ(update(), (QStringList{"chip2 taken out", "the socket is empty"}));

    EXPECT_EQ(ReadSavedChip(folder("chip2"), 2048, 128).eeprom.at(0x10), 0x22);

    request("chip1");  // seated again, with what it kept
    EXPECT_EQ(update(), QStringList{"chip1 (AT90S2313) seated"});
    EXPECT_EQ(Exchange(board_, Bytes({'P', 'a', 0, 0x10, 'd', 'L'})), "\r\r\x11\r");
}

TEST_F(SocketFolder, WrongAndLockedChipsAnswerAsTheyWouldOnARealBoard) {
    request("wrong AT90S8515");
    update();
    EXPECT_EQ(Exchange(board_, Bytes({'A', 'T', k2313, 0, 's'})),
              QByteArray("\r\r") + Bytes({0x01, 0x93, 0x1E}));
    request("locked AT90S2313 locked");
    update();
    EXPECT_EQ(Exchange(board_, "s"), kLockedSignature);
    EXPECT_EQ(SavedChipValues(folder("locked")).value("lock"), "0xF9");
}

TEST_F(SocketFolder, ARequestThatCannotBeMetLeavesTheSocketEmpty) {
    request("chip1 AT90S2313");
    update();
    request("nothing-here");  // no chip in the folder and no device named
    EXPECT_EQ(update(), (QStringList{"chip1 taken out",
                                     "nothing-here holds no chip yet: name its device; the "
                                     "socket is empty"}));
    EXPECT_EQ(Exchange(board_, Bytes({'A', 'T', k2313, 0, 's'})),
              QByteArray("\r\r") + kEmptySocket);

    request("chip1 AT90S8515");  // chip1 is an AT90S2313
    EXPECT_EQ(update(),
              QStringList{"chip1 holds an AT90S2313, not an AT90S8515; the socket is empty"});
    EXPECT_EQ(Exchange(board_, "s"), kEmptySocket);
    EXPECT_FALSE(QDir(dir_.path()).exists("nothing-here"));
}

TEST_F(SocketFolder, AFileBeingWrittenIsLookedAtAgainLater) {
    request("chip1 AT90S2313");
    update();
    QFile file(dir_.filePath("socket"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));  // written in place
    file.flush();
    EXPECT_TRUE(update().isEmpty());
    EXPECT_EQ(board_.socketChip()->kind().code, k2313);
    file.write("empty\n");
    file.close();
    EXPECT_EQ(update(), (QStringList{"chip1 taken out", "the socket is empty"}));
}

}  // namespace
