/*
 * Pins down the command protocol of the simulated board by feeding it bytes and comparing its
 * answers. A command is a letter followed by its data bytes; CR acknowledges it, a question mark
 * refuses it, and reads return raw bytes. StartProgramming enters AVR mode, selects a device and
 * enters programming mode, in the order the board requires before chip access. Where an answer
 * alone would not prove an effect, the tests look into board.chip(code), which holds the memory,
 * lock and calibration of that device's chip.
 */
#include <gtest/gtest.h>

#include "board_exchange.h"

using boardsim::Board;
using boardtest::Exchange;
using boardtest::StartProgramming;

namespace {

// Device codes, as sent after the letter T.
constexpr int kTiny12 = 0x55;
constexpr int kTiny26 = 0x59;
constexpr int k2313 = 0x20;

TEST(BoardCommands, IdentifiesInAnyModeAndNeedsAvrModeForTheRest) {
    Board board;
    // ESC itself sends no answer, so the identification text stands alone.
    EXPECT_EQ(Exchange(board, "\x1b?"), QByteArray("ZT-KOR415  V6.38\r\n"));
    EXPECT_EQ(Exchange(board, "P"), "?");
    // A single question mark comes back: if the refused command left its two data bytes, they
    // would be read as commands and refused in turn.
    EXPECT_EQ(Exchange(board, Bytes({'T', 0x20, 0x00})), "?");  // data bytes taken all the same
    EXPECT_EQ(Exchange(board, "AP"), "\r\r");
    EXPECT_EQ(Exchange(board, "\x1bP"), "?");  // ESC leaves AVR mode
    EXPECT_EQ(Exchange(board, "Ax"), "\r?");   // an unknown letter
    board.setIdText(Board::identificationText("ZT-KOR415A V", "6.30"));
    EXPECT_EQ(Exchange(board, "?"), QByteArray("ZT-KOR415A V6.30\r\n"));
}

TEST(BoardCommands, SelectsOnlyTheDevicesOfTheList) {
    for (const boardsim::ChipKind& kind : boardsim::kChipKinds) {
        // A new board for each kind, so a selection left from the one before cannot make the check
        // pass.
        Board board;
        EXPECT_EQ(Exchange(board, Bytes({'A', 'T', kind.code, 0})), "\r\r") << kind.name;
        EXPECT_EQ(board.selectedDevice(), kind.code);
    }
    Board board;
    // This code is not in the list: A is accepted, T is refused and nothing becomes selected.
    EXPECT_EQ(Exchange(board, Bytes({'A', 'T', 0x5E, 0})), "\r?");
    EXPECT_FALSE(board.selectedDevice());
}

TEST(BoardCommands, SignatureOfTheChipInTheSocket) {
    Board board;
    StartProgramming(board, kTiny12);
    // The signature 1E 90 05 is sent from its last byte to its first.
    EXPECT_EQ(Exchange(board, "s"), Bytes({0x05, 0x90, 0x1E}));
    board.putChip(k2313);  // the wrong chip for the selection
    EXPECT_EQ(Exchange(board, "s"), Bytes({0x01, 0x91, 0x1E}));
    board.emptySocket();
    // With no chip the reads are not refused but give 0xFF in their usual lengths: s 3, R 2, d 1,
    // F 1, r 1 and o 4, twelve bytes in all.
    EXPECT_EQ(Exchange(board, "sRdFro"), QByteArray(3 + 2 + 1 + 1 + 1 + 4, '\xff'));
    // The socket again holds the chip of the selected device, so the signature below is the
    // Tiny12's and not that of the 2313 put in by hand.
    board.followSelection();
    EXPECT_EQ(Exchange(board, "L"), "\r");
    // The board reads the signature by itself, outside programming mode too.
    EXPECT_EQ(Exchange(board, "sR"), Bytes({0x05, 0x90, 0x1E, 0xFF, 0xFF}));
}

// The erase command checks the signature right after the connection start, whose last byte is
// ESC: the board still answers with the chip in the socket.
struct SocketCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case list cannot capture anything.
    void (*arrange)(Board&);
    QByteArray signature;
};

class SignatureAfterConnecting : public ::testing::TestWithParam<SocketCase> {};

TEST_P(SignatureAfterConnecting, AnswersTheSocketChip) {
    Board board;
    EXPECT_EQ(Exchange(board, "s"), "?");  // no device selected, not in AVR mode
    GetParam().arrange(board);
    // The answers are dropped; what counts is the state left behind. The final ESC ends AVR mode
    // but keeps the 2313 selected.
    Exchange(board, Bytes({0x1B, '?', '?', 'A', 'T', k2313, 0x00, 0x1B}));
    EXPECT_EQ(Exchange(board, "s"), GetParam().signature);
    EXPECT_FALSE(board.inAvrMode());
    EXPECT_EQ(Exchange(board, "R"), "?");  // the other chip accesses still need the modes
}

// Open leaves the chip as it is and gives its real signature. A protected chip gives the addresses
// 2, 1 and 0 in place of the bytes stored there, and an empty socket gives three 0xFF.
INSTANTIATE_TEST_SUITE_P(
    Sockets, SignatureAfterConnecting,
    ::testing::Values(
        SocketCase{"Open", [](Board&) {}, Bytes({0x01, 0x91, 0x1E})},
        SocketCase{"Locked", [](Board& b) { b.chip(k2313).protect(); }, Bytes({0x02, 0x01, 0x00})},
        SocketCase{"Empty", [](Board& b) { b.emptySocket(); }, QByteArray(3, '\xff')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardCommands, FlashBitsOnlyClearUntilTheChipIsErased) {
    Board board;
    StartProgramming(board, k2313);
    // The address comes high byte first, then c brings the low byte of the word and C the high
    // byte, making 0x1234 at word 0x123.
    EXPECT_EQ(Exchange(board, Bytes({'a', 0x01, 0x23, 'c', 0x34, 'C', 0x12})), "\r\r\r");
    EXPECT_EQ(board.chip(k2313).flash[0x123], 0x1234);
    // Programming can only turn ones into zeros: 0x1234 combined with 0xFFF0 by AND leaves 0x1230.
    Exchange(board, Bytes({'a', 0x01, 0x23, 'c', 0xF0, 'C', 0xFF}));  // would set bits
    EXPECT_EQ(board.chip(k2313).flash[0x123], 0x1230);
    // The address is sent again because C moved it on; R answers with the high byte first.
    EXPECT_EQ(Exchange(board, Bytes({'a', 0x01, 0x23, 'R'})), Bytes({'\r', 0x12, 0x30}));
    EXPECT_EQ(Exchange(board, "e"), "\r");
    EXPECT_EQ(board.chip(k2313).flash[0x123], 0xFFFF);
}

TEST(BoardCommands, WordAddressAdvancesAfterHighByteWordWriteAndRead) {
    Board board;
    StartProgramming(board, kTiny26);
    // c leaves the address alone and C advances it, so both low bytes go to word 0x10. There 0x01
    // and 0x02 share no set bit, which leaves 0x00 under the high byte 0xA0. W below takes the low
    // byte, then the high byte, and advances once per word.
    Exchange(board, Bytes({'a', 0x00, 0x10, 'c', 0x01, 'c', 0x02, 'C', 0xA0}));
    EXPECT_EQ(board.address(), 0x11);
    Exchange(board, Bytes({'W', 0x03, 0xB0, 'W', 0x04, 0xC0}));
    EXPECT_EQ(board.address(), 0x13);
    const auto& flash = board.chip(kTiny26).flash;
    EXPECT_EQ(flash[0x10], 0xA000);  // both low bytes landed on word 0x10
    EXPECT_EQ(flash[0x11], 0xB003);
    EXPECT_EQ(flash[0x12], 0xC004);
    EXPECT_EQ(Exchange(board, Bytes({'a', 0x00, 0x11, 'R', 'R'})),
              Bytes({'\r', 0xB0, 0x03, 0xC0, 0x04}));
    EXPECT_EQ(board.address(), 0x13);
}

TEST(BoardCommands, EepromBytesAtTheSelectedAddress) {
    Board board;
    StartProgramming(board, kTiny12);
    // D does not advance, so both bytes go to address 5. Under the flash rule 0x5A and 0xA5 would
    // combine to 0x00; finding 0xA5 shows that the second byte replaced the first.
    EXPECT_EQ(Exchange(board, Bytes({'a', 0x00, 0x05, 'D', 0x5A, 'D', 0xA5})), "\r\r\r");
    EXPECT_EQ(board.chip(kTiny12).eeprom[5], 0xA5);  // EEPROM bytes are overwritten
    EXPECT_EQ(Exchange(board, "d"), Bytes({0xA5}));
    EXPECT_EQ(board.address(), 5);
}

// What Lock&Fuse write sends, and what the read that follows gets back.
struct FuseCase {
    const char* name;
    int code;
    QByteArray write;  // commands that each answer CR
    // How many commands `write` holds, and so how many CRs must come back; its length would not
    // tell, since data bytes are mixed in.
    int commands;
    QByteArray read;
    QByteArray expected;
};

class FuseRoundTrip : public ::testing::TestWithParam<FuseCase> {};

TEST_P(FuseRoundTrip, ReadGivesBackWhatWasWritten) {
    const FuseCase& c = GetParam();
    Board board;
    StartProgramming(board, c.code);
    EXPECT_EQ(Exchange(board, c.write), QByteArray(c.commands, '\r'));
    EXPECT_EQ(Exchange(board, c.read), c.expected);
}

// In the 2323 case f 0xBE clears bit 0, and l 0xF9 clears bits 1 and 2, the two lock bits, which
// appear as zeros in bits 7 and 6: 0x3E. The 2343 has just LB1 programmed and its fuse bit set,
// hence 0x7F. For the Tiny26 the semicolon passes on four raw bytes, and the colon sends three and
// returns the chip's answer. The two Ignores cases still get their CR, yet the value read is
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Devices, FuseRoundTrip,
    ::testing::Values(
        FuseCase{"Tiny12Fuse", kTiny12, Bytes({'u', 0xD2}), 1, "r", Bytes({0xD2})},
        FuseCase{"Tiny12Lock", kTiny12, Bytes({'l', 0xFD}), 1, "F", Bytes({0xFD})},
        FuseCase{"Tiny15Fuse", 0x56, Bytes({'u', 0xD7}), 1, "r", Bytes({0xD7})},
        FuseCase{"Tiny26Fuses", kTiny26, Bytes({'u', 0xE4, ';', 0xAC, 0xA8, 0x00, 0xE6}), 2,
                 Bytes({'r', ':', 0x58, 0x08, 0x00}), Bytes({0xE4, 0xE6})},
        FuseCase{"Tiny26Lock", kTiny26, Bytes({';', 0xAC, 0xE0, 0x00, 0xFE}), 1, "F",
                 Bytes({0xFE})},
        // Lock and fuse in one byte: LB1 in bit 7, LB2 in bit 6, the fuse in bit 0.
        FuseCase{"At90s2323Locked", 0x48, Bytes({'f', 0xBE, 'l', 0xF9}), 2, "F", Bytes({0x3E})},
        FuseCase{"At90s2343WriteProtected", 0x4C, Bytes({'f', 0xBF, 'l', 0xFD}), 2, "F",
                 Bytes({0x7F})},
        FuseCase{"At90s8535Open", 0x68, Bytes({'f', 0xBE, 'l', 0xFF}), 2, "F", Bytes({0xFE})},
        FuseCase{"At90s4433", 0x30, Bytes({'f', 0xBA, 'l', 0xF9}), 2, "rF", Bytes({0xBA, 0xF9})},
        // A fuse letter of the other family does not reach the chip.
        FuseCase{"At90s4433IgnoresU", 0x30, Bytes({'u', 0x00}), 1, "r", Bytes({0xBA})},
        FuseCase{"Tiny26IgnoresL", kTiny26, Bytes({'l', 0x00}), 1, "F", Bytes({0xFF})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardCommands, CalibrationAnswersFourBytes) {
    Board board;
    StartProgramming(board, kTiny26);
    EXPECT_EQ(Exchange(board, "o"), Bytes({0xA4, 0xA7, 0xAA, 0xAD}));
    // Calibration belongs to the chip, so it can be set before the device is selected, and o sends
    // the four bytes in stored order.
    board.chip(kTiny12).calibration = {0x9A, 0x9B, 0x9C, 0x9D};
    StartProgramming(board, kTiny12);
    EXPECT_EQ(Exchange(board, "o"), Bytes({0x9A, 0x9B, 0x9C, 0x9D}));
}

TEST(BoardCommands, LockedChipUntilErased) {
    Board board;
    StartProgramming(board, k2313);
    boardsim::Chip& chip = board.chip(k2313);
    // Filled directly, so that the contents do not depend on the write commands under test.
    chip.flash[0] = 0x1234;
    chip.eeprom[0] = 0x56;

    Exchange(board, Bytes({'l', 0xFD}));  // lock mode 2: no more writes, reads still work
    // Unlocked, these writes would turn 0x1234 into 0x0000 and 0x56 into 0x00, so unchanged values
    // prove the lock.
    Exchange(board, Bytes({'a', 0, 0, 'c', 0x00, 'C', 0x00, 'a', 0, 0, 'D', 0x00}));
    EXPECT_EQ(chip.flash[0], 0x1234);
    EXPECT_EQ(chip.eeprom[0], 0x56);
    EXPECT_EQ(Exchange(board, "s"), Bytes({0x01, 0x91, 0x1E}));
    Exchange(board, Bytes({'l', 0xFF}));  // lock bits cannot be unprogrammed
    EXPECT_TRUE(chip.writeProtected());

    Exchange(board, Bytes({'l', 0xF9}));  // lock mode 3: reads give the address, not the data
    EXPECT_EQ(Exchange(board, "s"), Bytes({0x02, 0x01, 0x00}));
    // At address 7, R gives 07 for both bytes and still advances, so d then gives 08.
    EXPECT_EQ(Exchange(board, Bytes({'a', 0x00, 0x07, 'R', 'd'})), Bytes({'\r', 0x07, 0x07, 0x08}));

    // Erasing is the way back: it clears the memories and the lock together, and the signature can
    // be read again.
    Exchange(board, "e");
    EXPECT_EQ(chip.lock, 0xFF);
    EXPECT_EQ(chip.flash[0], 0xFFFF);
    EXPECT_EQ(chip.eeprom[0], 0xFF);
    EXPECT_EQ(Exchange(board, "s"), Bytes({0x01, 0x91, 0x1E}));
}

TEST(BoardCommands, EesaveKeepsTheTiny26EepromThroughAnErase) {
    Board board;
    StartProgramming(board, kTiny26);
    board.chip(kTiny26).eeprom[3] = 0x42;
    // 0xF3 is 1111 0011: bit 2 is zero, which means programmed. 0xF7 below sets it to one again,
    // so a fuse, unlike a lock bit, can be taken back without an erase.
    Exchange(board, Bytes({';', 0xAC, 0xA8, 0x00, 0xF3, 'e'}));  // EESAVE (bit 2) programmed
    EXPECT_EQ(board.chip(kTiny26).eeprom[3], 0x42);
    Exchange(board, Bytes({';', 0xAC, 0xA8, 0x00, 0xF7, 'e'}));
    EXPECT_EQ(board.chip(kTiny26).eeprom[3], 0xFF);
}

TEST(BoardCommands, EachSelectionKeepsItsOwnChip) {
    Board board;
    StartProgramming(board, kTiny12);
    Exchange(board, Bytes({'a', 0, 0, 'c', 0x11, 'C', 0x22}));
    // Selecting the 2313 brings up its own blank flash, and going back to the Tiny12 finds the
    // word 0x2211 still there.
    StartProgramming(board, k2313);
    EXPECT_EQ(Exchange(board, Bytes({'a', 0, 0, 'R'})), Bytes({'\r', 0xFF, 0xFF}));
    StartProgramming(board, kTiny12);
    EXPECT_EQ(Exchange(board, Bytes({'a', 0, 0, 'R'})), Bytes({'\r', 0x22, 0x11}));
}

TEST(BoardCommands, LogsEveryCommandWithItsData) {
    Board board;
    std::vector<QString> seen;
    board.onCommand = [&](const boardsim::ReceivedCommand& c) { seen.push_back(c.text()); };
    Exchange(board, Bytes({0x1B, 'A', 'a', 0x01, 0x23}), 5.0);
    // The literal is split because A and a are hex digits and would otherwise be read as part of
    // the \x1b escape.
    EXPECT_EQ(board.letters(), QByteArray("\x1b"
                                          "Aa"));
    EXPECT_EQ(seen, (std::vector<QString>{"ESC", "A", "a 01 23"}));
    EXPECT_EQ(board.log().back().time, 5.0);
}

}  // namespace
