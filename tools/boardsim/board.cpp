/*
 * Simulates a programmer board on a serial line: dated bytes go in and dated reply bytes come out,
 * with no clock of its own. Each incoming byte gets an arrival time and joins a pending buffer
 * until the command or loader packet is complete. A table then picks the handler, whose returned
 * bytes are queued for output after the configured faults are applied. Handlers run at once inside
 * feed, so the board's state can be ahead of the times stamped on its replies. Most chip commands
 * share one address and reach the chip through listeningChip, which gives null outside programming
 * mode or with no chip in the socket.
 */
#include "boardsim/board.h"

#include <algorithm>
#include <array>
#include <utility>

namespace boardsim {

namespace {

constexpr char kEscape = 0x1B;
constexpr char kAcknowledge = '\r';
constexpr char kRefusal = '?';
constexpr std::uint8_t kErased = 0xFF;
// As these four bytes end the loading, a packet storing 0xFFFF at word 0xFFFF cannot be told from
// the end.
const QByteArray kEndPacket(4, static_cast<char>(0xFF));

// Instructions the ";" and ":" commands pass to the chip (ATtiny26 serial programming set).
constexpr std::array<std::uint8_t, 2> kWriteFuseHigh{0xAC, 0xA8};
constexpr std::array<std::uint8_t, 2> kWriteLock{0xAC, 0xE0};
constexpr std::array<std::uint8_t, 2> kReadFuseHigh{0x58, 0x08};

// Going through an unsigned type matters where char is signed: 0xAC would otherwise turn negative,
// match no instruction byte and spoil the shifts that join two bytes.
std::uint8_t At(const QByteArray& bytes, qsizetype i) {
    return static_cast<std::uint8_t>(bytes.at(i));
}

// Needs at least two bytes; the callers have four and three by the command table.
bool Starts(const QByteArray& data, const std::array<std::uint8_t, 2>& instruction) {
    return At(data, 0) == instruction[0] && At(data, 1) == instruction[1];
}

QByteArray Bytes(std::initializer_list<std::uint8_t> values) {
    QByteArray out;
    for (const std::uint8_t v : values) out.append(static_cast<char>(v));
    return out;
}

QString Hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ').toUpper()); }

}  // namespace

// Needs at least one byte. Space, control bytes and those from 0x7F up are written in hex, so a
// stray CR shows as "0x0D".
QString ReceivedCommand::text() const {
    if (loaderPacket) return QStringLiteral("packet ") + Hex(bytes);
    const char letter = bytes.at(0);
    QString line = letter == kEscape               ? QStringLiteral("ESC")
                   : letter > ' ' && letter < 0x7F ? QString(QChar::fromLatin1(letter))
                                                   : QStringLiteral("0x") + Hex(bytes.left(1));
    if (bytes.size() > 1) line += u' ' + Hex(bytes.mid(1));
    return line;
}

Board::Board() : idText_(identificationText(kDefaultPrefix, kDefaultVersion)) {
    for (const ChipKind& kind : kChipKinds) chips_.emplace(kind.code, Chip(kind));
}

QByteArray Board::identificationText(const QByteArray& prefix, const QByteArray& version) {
    return prefix + version + "\r\n";
}

// Ten bit times per byte: 9600 baud gives about 1.04 ms. Zero or a negative rate turns wire timing
// off.
void Board::setBaud(int baud) { byteTime_ = baud > 0 ? 10.0 / baud : 0; }

Chip& Board::chip(std::uint8_t code) { return chips_.at(code); }

void Board::followSelection() {
    socket_ = Socket::FollowsSelection;
    seated_.reset();
}

// The lookup throws before any member changes, so a bad code leaves the socket as it was.
void Board::putChip(std::uint8_t code) {
    chip(code);  // an unknown code fails here, not at the first command
    socket_ = Socket::Fixed;
    fixedCode_ = code;
    seated_.reset();
}

void Board::emptySocket() {
    socket_ = Socket::Empty;
    seated_.reset();
}

// Socket::Seated must go with a filled seated_, as socketChip dereferences it unchecked; every
// other change of the socket resets it.
void Board::seatChip(Chip chip) {
    seated_ = std::move(chip);
    socket_ = Socket::Seated;
}

std::optional<Chip> Board::takeChip() {
    if (socket_ != Socket::Seated) return std::nullopt;
    // A moved-from optional still counts as filled, so emptySocket has to reset it as well as
    // change the state.
    std::optional<Chip> taken = std::move(seated_);
    emptySocket();
    return taken;
}

Chip* Board::socketChip() {
    switch (socket_) {
        case Socket::Fixed:
            return &chip(fixedCode_);
        case Socket::FollowsSelection:
            return selected_ ? &chip(*selected_) : nullptr;
        case Socket::Seated:
            return &*seated_;
        case Socket::Empty:
            break;
    }
    return nullptr;
}

// Asked anew for each command, so a chip swapped during programming mode is the one the next
// command meets.
Chip* Board::listeningChip() { return programming_ ? socketChip() : nullptr; }

QByteArray Board::letters() const {
    QByteArray out;
    for (const ReceivedCommand& c : log_)
        if (!c.loaderPacket) out.append(c.bytes.at(0));
    return out;
}

// ---- the line ----

void Board::feed(const QByteArray& bytes, double now) {
    for (const char byte : bytes) {
        // A byte starts once the line is free. At 1 ms per byte, three bytes fed at 0 arrive at 1,
        // 2 and 3 ms, and one fed at 1.5 ms arrives at 4 ms.
        const double arrival = std::max(now, inputFree_) + byteTime_;
        inputFree_ = arrival;
        take(static_cast<std::uint8_t>(byte), arrival);
    }
}

QByteArray Board::takeOutput(double now) {
    QByteArray out;
    // Looking only at the front is enough because send queues the chunks in order of time.
    while (!output_.empty() && output_.front().time <= now) {
        out += output_.front().bytes;
        output_.pop_front();
    }
    return out;
}

std::optional<double> Board::nextOutputTime() const {
    if (output_.empty()) return std::nullopt;
    return output_.front().time;
}

void Board::send(QByteArray reply, double ready, double delay) {
    // Comes before the extra bytes are added, so commands without a reply, ESC and "U", stay
    // silent even with that fault set.
    if (reply.isEmpty()) return;
    reply += faults.extraBytes;
    const qsizetype pieceSize = faults.splitBytes > 0 ? faults.splitBytes : reply.size();
    const double start = ready + delay;
    for (qsizetype offset = 0, piece = 0; offset < reply.size(); offset += pieceSize, ++piece) {
        const QByteArray bytes = reply.mid(offset, pieceSize);
        // A piece waits for its own moment and for the line. Three bytes split by two go as two
        // and one, the second no sooner than splitGap after the start, and later if earlier bytes
        // still occupy the line.
        double t = std::max(start + static_cast<double>(piece) * faults.splitGap, outputFree_);
        if (byteTime_ > 0) {
            // One chunk per byte lets takeOutput hand over a reply half sent, as a real line
            // would.
            for (const char b : bytes) {
                t += byteTime_;
                output_.push_back({t, QByteArray(1, b)});
            }
        } else {
            output_.push_back({t, bytes});
        }
        outputFree_ = t;
    }
}

double Board::replyDelayOf(char letter) const {
    const auto late = faults.lateReplies.find(letter);
    return late != faults.lateReplies.end() ? late->second : faults.replyDelay;
}

// ---- receiving commands ----

const Board::CommandSpec* Board::findCommand(char letter) {
    // The number is the count of data bytes to wait for. Handlers index their data without
    // checking its size, so it must cover what they read. The table is static because pendingSpec_
    // points into it between bytes.
    static constexpr CommandSpec kCommands[] = {
        {kEscape, 0, false, &Board::escape},      {'?', 0, false, &Board::identify},
        {'A', 0, false, &Board::avrExtend},       {'U', 0, false, &Board::startLoader},
        {'T', 2, true, &Board::selectDevice},     {'P', 0, true, &Board::enterProgramming},
        {'L', 0, true, &Board::leaveProgramming}, {'a', 2, true, &Board::setAddress},
        {'e', 0, true, &Board::chipErase},        {'c', 1, true, &Board::writeLow},
        {'C', 1, true, &Board::writeHigh},        {'W', 2, true, &Board::writeWord},
        {'R', 0, true, &Board::readWord},         {'D', 1, true, &Board::writeData},
        {'d', 0, true, &Board::readData},         {'s', 0, false, &Board::readSignature},
        {'f', 1, true, &Board::writeFuseF},       {'u', 1, true, &Board::writeFuseU},
        {'l', 1, true, &Board::writeLockL},       {';', 4, true, &Board::instruction},
        {'F', 0, true, &Board::readLock},         {'r', 0, true, &Board::readFuse},
        {':', 3, true, &Board::readFuseHigh},     {'o', 0, true, &Board::readCalibration},
    };
    for (const CommandSpec& spec : kCommands)
        if (spec.letter == letter) return &spec;
    return nullptr;
}

void Board::take(std::uint8_t byte, double time) {
    pending_.append(static_cast<char>(byte));
    // The buffer is empty when loader mode begins, since finishCommand clears it before running
    // the handler, so packets start on the byte after "U".
    if (loader_) {
        if (pending_.size() == 4) finishPacket(time);
        return;
    }
    // Only the first byte is looked up: in "a" 01 41 the 0x41 is data, not the command "A". An
    // unknown letter has no data bytes, so it completes at once and is refused.
    if (pending_.size() == 1) pendingSpec_ = findCommand(static_cast<char>(byte));
    const int dataBytes = pendingSpec_ ? pendingSpec_->dataBytes : 0;
    if (pending_.size() == 1 + dataBytes) finishCommand(time);
}

void Board::record(const QByteArray& bytes, bool packet, double time) {
    log_.push_back({time, bytes, packet});
    // The callback gets a reference into the log, good only until the log changes.
    if (onCommand) onCommand(log_.back());
}

void Board::finishCommand(double time) {
    const QByteArray bytes = pending_;
    const CommandSpec* spec = pendingSpec_;
    pending_.clear();
    pendingSpec_ = nullptr;
    // Refused and unknown commands count too, so answeredCommands numbers whatever came in.
    ++commandCount_;

    // A refused command, like one outside AVR mode, changes nothing on the board or the chip.
    const bool refused = faults.refusedLetters.contains(bytes.at(0));
    QByteArray reply(1, kRefusal);
    if (spec && !refused && (avrMode_ || !spec->needsAvrMode))
        reply = (this->*spec->handle)(bytes.mid(1));
    // Decided after the handler has run: with answeredCommands at 2, the third command still takes
    // effect but gets no reply.
    const bool answering =
        !faults.silent && (faults.answeredCommands < 0 || commandCount_ <= faults.answeredCommands);
    if (answering) send(reply, time, replyDelayOf(bytes.at(0)));
    // Recorded last, so the callback sees the command's effect, with any reply already queued.
    record(bytes, false, time);
}

void Board::finishPacket(double time) {
    const QByteArray packet = pending_;
    pending_.clear();
    // The end packet is neither counted nor echoed, and the next byte is a command letter again.
    // The flag is set before recording so that the callback can see the firmware is complete.
    if (packet == kEndPacket) {
        loader_ = false;
        firmwareComplete_ = true;
        record(packet, true, time);
        return;
    }
    ++packetCount_;
    // Packet 00 08 94 0C stores 0x940C at word 8, and its echo is the byte sum modulo 256, 0xA8. A
    // repeated address overwrites the earlier word.
    const int word = At(packet, 0) << 8 | At(packet, 1);
    firmware_[word] = static_cast<std::uint16_t>(At(packet, 2) << 8 | At(packet, 3));
    std::uint8_t echo = 0;
    for (const char b : packet)
        echo = static_cast<std::uint8_t>(echo + static_cast<std::uint8_t>(b));
    // Only the echo is altered; the word is already stored correctly. Packets count from 1, so 0
    // never matches.
    if (packetCount_ == faults.loaderWrongEchoAt) echo = static_cast<std::uint8_t>(echo + 1);
    const bool echoing = !faults.silent && (faults.loaderEchoedPackets < 0 ||
                                            packetCount_ <= faults.loaderEchoedPackets);
    if (echoing) send(QByteArray(1, static_cast<char>(echo)), time, faults.replyDelay);
    record(packet, true, time);
}

// ---- the commands ----

QByteArray Board::escape(const QByteArray&) {
    // The selection and the address survive, which lets "s" answer afterwards.
    avrMode_ = false;
    programming_ = false;
    return {};
}

QByteArray Board::identify(const QByteArray&) { return idText_; }

QByteArray Board::avrExtend(const QByteArray&) {
    avrMode_ = true;
    return QByteArray(1, kAcknowledge);
}

// The 0x00 after the code is taken and not looked at.
QByteArray Board::selectDevice(const QByteArray& data) {
    const std::uint8_t code = At(data, 0);
    // A refused code leaves the earlier selection in place.
    if (!FindChipKind(code)) return QByteArray(1, kRefusal);
    selected_ = code;
    return QByteArray(1, kAcknowledge);
}

QByteArray Board::enterProgramming(const QByteArray&) {
    // Acknowledged even with an empty socket; the client notices only from reads of 0xFF.
    programming_ = true;
    return QByteArray(1, kAcknowledge);
}

QByteArray Board::leaveProgramming(const QByteArray&) {
    programming_ = false;
    return QByteArray(1, kAcknowledge);
}

QByteArray Board::setAddress(const QByteArray& data) {
    address_ = At(data, 0) << 8 | At(data, 1);
    return QByteArray(1, kAcknowledge);
}

QByteArray Board::chipErase(const QByteArray&) {
    if (Chip* c = listeningChip()) c->erase();
    return QByteArray(1, kAcknowledge);
}

QByteArray Board::writeLow(const QByteArray& data) {
    // The address stays put, so "c" then "C" fill the same word and "C" moves on to the next.
    if (Chip* c = listeningChip()) c->writeLowByte(address_, At(data, 0));
    return QByteArray(1, kAcknowledge);
}

QByteArray Board::writeHigh(const QByteArray& data) {
    if (Chip* c = listeningChip()) c->writeHighByte(address_, At(data, 0));
    address_ = (address_ + 1) & 0xFFFF;
    return QByteArray(1, kAcknowledge);
}

QByteArray Board::writeWord(const QByteArray& data) {
    if (Chip* c = listeningChip()) {
        c->writeLowByte(address_, At(data, 0));
        c->writeHighByte(address_, At(data, 1));
    }
    // Advances with or without a listening chip, and wraps from 0xFFFF to 0.
    address_ = (address_ + 1) & 0xFFFF;
    return QByteArray(1, kAcknowledge);
}

QByteArray Board::readWord(const QByteArray&) {
    const Chip* c = listeningChip();
    const std::uint16_t word = c ? c->readWord(address_) : 0xFFFF;
    address_ = (address_ + 1) & 0xFFFF;
    // High byte first, whereas "W" takes the low byte first.
    return Bytes({static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word)});
}

QByteArray Board::writeData(const QByteArray& data) {
    // EEPROM access shares the flash address but does not advance it, so another byte needs a new
    // "a".
    if (Chip* c = listeningChip()) c->writeData(address_, At(data, 0));
    return QByteArray(1, kAcknowledge);
}

QByteArray Board::readData(const QByteArray&) {
    const Chip* c = listeningChip();
    return Bytes({c ? c->readData(address_) : kErased});
}

// The board reads the signature by itself, bringing the chip into programming mode for the
// read, so "s" answers once a device has been selected even after ESC: the erase command checks
// the signature right after the connection start, which ends with ESC.
QByteArray Board::readSignature(const QByteArray&) {
    // The table lets "s" through in any mode, so the check is made here. In AVR mode with no
    // selection and a socket that follows it, the answer is three 0xFF instead of "?".
    if (!avrMode_ && !selected_) return QByteArray(1, kRefusal);
    const Chip* c = socketChip();
    if (!c) return Bytes({kErased, kErased, kErased});
    const auto s = c->signature();
    return Bytes({s[0], s[1], s[2]});
}

// The board turns "f" into the AT90S fuse instruction and "u" into the ATtiny one; a chip
// ignores the instruction of the other family.
QByteArray Board::writeFuse(char letter, std::uint8_t value) {
    Chip* c = listeningChip();
    if (c && c->kind().fuseWrite == letter) c->fuse = value;
    // Acknowledged whether or not the chip took the value, so only a read back shows the
    // difference.
    return QByteArray(1, kAcknowledge);
}

QByteArray Board::writeFuseF(const QByteArray& data) { return writeFuse('f', At(data, 0)); }

QByteArray Board::writeFuseU(const QByteArray& data) { return writeFuse('u', At(data, 0)); }

QByteArray Board::writeLockL(const QByteArray& data) {
    Chip* c = listeningChip();
    // A kind takes its lock byte through "l" or through ";", as lockWrite says; the other way
    // changes nothing.
    if (c && c->kind().lockWrite == 'l') c->writeLock(At(data, 0));
    return QByteArray(1, kAcknowledge);
}

QByteArray Board::instruction(const QByteArray& data) {
    Chip* c = listeningChip();
    // The value is the last of the four bytes: AC A8 00 DF sets the high fuse to 0xDF. The third
    // byte is not looked at.
    const std::uint8_t value = At(data, 3);
    if (c && c->kind().highFuse && Starts(data, kWriteFuseHigh)) c->fuseHigh = value;
    if (c && c->kind().lockWrite == ';' && Starts(data, kWriteLock)) c->writeLock(value);
    return QByteArray(1, kAcknowledge);
}

QByteArray Board::readLock(const QByteArray&) {
    const Chip* c = listeningChip();
    return Bytes({c ? c->readLock() : kErased});
}

QByteArray Board::readFuse(const QByteArray&) {
    const Chip* c = listeningChip();
    return Bytes({c ? c->fuse : kErased});
}

QByteArray Board::readFuseHigh(const QByteArray& data) {
    const Chip* c = listeningChip();
    // True only with a chip present, which makes the dereference below sound.
    const bool answers = c && c->kind().highFuse && Starts(data, kReadFuseHigh);
    return Bytes({answers ? c->fuseHigh : kErased});
}

QByteArray Board::readCalibration(const QByteArray&) {
    const Chip* c = listeningChip();
    if (!c) return QByteArray(4, static_cast<char>(kErased));
    const auto& b = c->calibration;
    return Bytes({b[0], b[1], b[2], b[3]});
}

// The loader answers nothing to "U"; from here on every four bytes are a word packet.
QByteArray Board::startLoader(const QByteArray&) {
    loader_ = true;
    // Still off when the loader ends, so the client must send "A" again before commands that need
    // AVR mode.
    avrMode_ = false;
    programming_ = false;
    // Counting restarts with each "U", so the loader faults number packets within one session.
    packetCount_ = 0;
    firmware_.clear();
    firmwareComplete_ = false;
    return {};
}

}  // namespace boardsim
