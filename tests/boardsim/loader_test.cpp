/*
 * Feeds bytes straight to a Board and checks its loader mode. "U" enters it, packets of four bytes
 * carry a word address and a word, high bytes first, and four FF bytes end it, after which normal
 * commands are answered again. A packet is echoed as the low byte of its sum, unless the fault
 * settings withhold or alter that echo.
 */
#include <gtest/gtest.h>

#include "board_exchange.h"

using boardsim::Board;
using boardtest::Exchange;

namespace {

const QByteArray kEnd(4, '\xff');

TEST(BoardLoader, EchoesTheSumOfEachPacketAndKeepsTheWords) {
    Board board;
    EXPECT_EQ(Exchange(board, "U"), "");  // the loader says nothing to "U"
    EXPECT_TRUE(board.inLoader());
    EXPECT_EQ(Exchange(board, Bytes({0x00, 0x08, 0x94, 0x0C})), Bytes({0xA8}));
    // 1F + E0 + 1B + 3F = 159, so the echo is 59.
    EXPECT_EQ(Exchange(board, Bytes({0x1F, 0xE0, 0x1B, 0x3F})), Bytes({0x59}));  // sum mod 256
    EXPECT_FALSE(board.firmwareComplete());
    EXPECT_EQ(Exchange(board, kEnd), "");
    EXPECT_TRUE(board.firmwareComplete());
    EXPECT_FALSE(board.inLoader());
    EXPECT_EQ(board.firmware(), (std::map<int, std::uint16_t>{{0x0008, 0x940C}, {0x1FE0, 0x1B3F}}));
    EXPECT_EQ(Exchange(board, "?"), QByteArray("ZT-KOR415  V6.38\r\n"));  // the version query
    // "U", two packets, the end mark and "?" make five entries; index 1 is the first packet.
    EXPECT_EQ(board.log().size(), 5u);
    EXPECT_EQ(board.log()[1].text(), "packet 00 08 94 0C");
}

TEST(BoardLoader, FaultsOnRequest) {
    Board silent;
    silent.faults.loaderEchoedPackets = 1;
    Exchange(silent, "U");
    EXPECT_EQ(Exchange(silent, Bytes({0, 0, 0, 1})), Bytes({1}));
    EXPECT_EQ(Exchange(silent, Bytes({0, 1, 0, 1})), "");
    EXPECT_EQ(silent.firmware().size(), 2u);  // taken, just not echoed

    Board wrong;
    wrong.faults.loaderWrongEchoAt = 2;
    Exchange(wrong, "U");
    EXPECT_EQ(Exchange(wrong, Bytes({0, 0, 0, 1})), Bytes({1}));
    // Packets count from 1: the second sums to 2 but is answered with 3, while 3 is the true sum
    // of the third.
    EXPECT_EQ(Exchange(wrong, Bytes({0, 1, 0, 1})), Bytes({3}));
    EXPECT_EQ(Exchange(wrong, Bytes({0, 2, 0, 1})), Bytes({3}));
}

}  // namespace
