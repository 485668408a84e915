#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "boardsim/chip.h"

namespace boardsim {

// Misbehaviour on request. The defaults answer every command at once and correctly.
struct Faults {
    bool silent = false;           // never answer anything
    int answeredCommands = -1;     // answer only the first N commands (ESC included); -1: all
    QByteArray refusedLetters;     // these commands answer "?" and do nothing (data still taken)
    QByteArray extraBytes;         // sent after every reply
    int splitBytes = 0;            // > 0: every reply goes out in pieces of this many bytes
    double splitGap = 0.002;       // seconds between those pieces
    double replyDelay = 0;         // seconds between a command's last byte and its reply
    int loaderEchoedPackets = -1;  // loader: echo only the first N packets; -1: all
    int loaderWrongEchoAt = 0;     // loader: packet number N (from 1) gets a wrong echo; 0: none
    // These letters are answered after their own delay (seconds) instead of replyDelay.
    std::map<char, double> lateReplies;
};

// One command as the board took it in.
struct ReceivedCommand {
    double time = 0;   // when its last byte reached the board
    QByteArray bytes;  // the letter and its data bytes, or the four bytes of a loader packet
    bool loaderPacket = false;

    // One line for a transcript: "a 01 23", "ESC", "packet 00 08 94 0C".
    QString text() const;
};

// The ZT-KOR415 board as its serial line sees it: bytes in, timed bytes out. Time is whatever
// clock the caller passes (a test clock, or monotonic seconds in the boardsim program); with a
// baud rate set, each byte takes 10 bit times on the wire in either direction.
//
// Commands (one letter, then its data bytes): ESC leaves AVR and programming mode; "?" answers
// the identification text; "A" enters AVR mode, which every other command except "U" and "s"
// needs (otherwise "?"); "T" code 0x00 selects a device of the list; "P"/"L" enter and leave
// programming mode; "a" hi lo sets the address, which "C", "W" and "R" advance; "e" erases;
// "c"/"C" write the low/high byte of a flash word; "W" low high writes a whole word; "R" reads
// one (high byte first); "D"/"d" write/read an EEPROM byte; "s" returns the socket chip's part,
// size and manufacturer byte in any mode once a device is selected (in AVR mode before that);
// "f"/"u"/"l" write a fuse or lock byte; ";" passes a four-byte instruction (write fuse high,
// write lock); "F" reads the lock byte, "r" the fuse byte, ":" 58 08 00 the high fuse; "o"
// returns four calibration bytes; "U" starts the firmware loader. Writes answer CR.
// Apart from "s", the chip answers only in programming mode; outside it, or with the socket
// empty, reads give 0xFF and writes change nothing. A command the faults refuse changes nothing.
class Board {
public:
    Board();

    // The model prefix and firmware version the board identifies with unless told otherwise.
    static constexpr const char* kDefaultPrefix = "ZT-KOR415  V";
    static constexpr const char* kDefaultVersion = "6.38";

    static QByteArray identificationText(const QByteArray& prefix, const QByteArray& version);
    // The exact reply to "?"; by default "ZT-KOR415  V6.38" CR LF.
    void setIdText(const QByteArray& text) { idText_ = text; }

    // 0 sends every reply at once; otherwise bytes take 10 bit times each way.
    void setBaud(int baud);

    Faults faults;

    // The chip the board keeps for a device code of the list (one per code, kept across
    // selections). An unknown code is a programming error of the caller.
    Chip& chip(std::uint8_t code);
    // The socket: by default it holds the chip of the selected device; a fixed chip stays
    // whatever is selected (the wrong chip for the selection); or it is empty. Each of these
    // drops a chip seated with seatChip.
    void followSelection();
    void putChip(std::uint8_t code);
    void emptySocket();
    // A chip of its own, not one of the board's chips by code: one taken from a tray, whatever
    // is selected, until it is taken out again.
    void seatChip(Chip chip);
    // Takes a chip seated with seatChip out, leaving the socket empty; nothing, and the socket
    // as it was, when none is seated.
    std::optional<Chip> takeChip();
    // nullptr when the socket is empty (or follows a selection not yet made).
    Chip* socketChip();

    // Bytes written to the board at `now`.
    void feed(const QByteArray& bytes, double now);
    // Reply bytes that have reached the other end by `now`, removed from the line.
    QByteArray takeOutput(double now);
    // When the next reply byte reaches the other end; nothing when none is on its way.
    std::optional<double> nextOutputTime() const;

    std::optional<std::uint8_t> selectedDevice() const { return selected_; }
    bool inAvrMode() const { return avrMode_; }
    bool inProgrammingMode() const { return programming_; }
    int address() const { return address_; }

    // Every command taken in, in order.
    const std::vector<ReceivedCommand>& log() const { return log_; }
    // Just the command letters of the log (loader packets left out), e.g. "APsL".
    QByteArray letters() const;
    void clearLog() { log_.clear(); }
    // Runs after every command has been handled (to save a chip on "L", write a transcript...).
    std::function<void(const ReceivedCommand&)> onCommand;

    // Firmware loader: whether it is taking packets, the words it stored by word address (data
    // high byte, low byte), and whether the end packet has come since the last "U".
    bool inLoader() const { return loader_; }
    const std::map<int, std::uint16_t>& firmware() const { return firmware_; }
    bool firmwareComplete() const { return firmwareComplete_; }

private:
    struct Chunk {
        double time;
        QByteArray bytes;
    };
    struct CommandSpec {
        char letter;
        int dataBytes;
        bool needsAvrMode;
        QByteArray (Board::*handle)(const QByteArray& data);
    };
    static const CommandSpec* findCommand(char letter);

    void take(std::uint8_t byte, double time);
    void finishCommand(double time);
    void finishPacket(double time);
    void record(const QByteArray& bytes, bool packet, double time);
    // The reply goes out `delay` seconds after `ready`, behind every reply already on its way.
    void send(QByteArray reply, double ready, double delay);
    double replyDelayOf(char letter) const;
    // The chip when it listens: in programming mode with a chip in the socket.
    Chip* listeningChip();

    QByteArray escape(const QByteArray& data);
    QByteArray identify(const QByteArray& data);
    QByteArray avrExtend(const QByteArray& data);
    QByteArray selectDevice(const QByteArray& data);
    QByteArray enterProgramming(const QByteArray& data);
    QByteArray leaveProgramming(const QByteArray& data);
    QByteArray setAddress(const QByteArray& data);
    QByteArray chipErase(const QByteArray& data);
    QByteArray writeLow(const QByteArray& data);
    QByteArray writeHigh(const QByteArray& data);
    QByteArray writeWord(const QByteArray& data);
    QByteArray readWord(const QByteArray& data);
    QByteArray writeData(const QByteArray& data);
    QByteArray readData(const QByteArray& data);
    QByteArray readSignature(const QByteArray& data);
    QByteArray writeFuseF(const QByteArray& data);
    QByteArray writeFuseU(const QByteArray& data);
    QByteArray writeLockL(const QByteArray& data);
    QByteArray instruction(const QByteArray& data);
    QByteArray readLock(const QByteArray& data);
    QByteArray readFuse(const QByteArray& data);
    QByteArray readFuseHigh(const QByteArray& data);
    QByteArray readCalibration(const QByteArray& data);
    QByteArray startLoader(const QByteArray& data);
    QByteArray writeFuse(char letter, std::uint8_t value);

    QByteArray idText_;
    double byteTime_ = 0;
    std::map<std::uint8_t, Chip> chips_;
    enum class Socket { FollowsSelection, Fixed, Empty, Seated } socket_ = Socket::FollowsSelection;
    std::uint8_t fixedCode_ = 0;
    std::optional<Chip> seated_;
    std::optional<std::uint8_t> selected_;
    bool avrMode_ = false;
    bool programming_ = false;
    int address_ = 0;

    QByteArray pending_;  // the command being received: letter and data bytes so far
    const CommandSpec* pendingSpec_ = nullptr;
    int commandCount_ = 0;

    bool loader_ = false;
    int packetCount_ = 0;
    std::map<int, std::uint16_t> firmware_;
    bool firmwareComplete_ = false;

    double inputFree_ = 0;   // when the line towards the board is next free
    double outputFree_ = 0;  // when the line from the board is next free
    std::deque<Chunk> output_;
    std::vector<ReceivedCommand> log_;
};

}  // namespace boardsim
