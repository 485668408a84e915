#pragma once

#include <QDir>
#include <QString>

#include "boardsim/board.h"
#include "boardsim/chip_kinds.h"

namespace boardsim {

// What a line of the socket file asks for: the socket empty, or the chip kept in a folder.
struct SocketRequest {
    QString name;                    // the chip's folder in the socket folder; empty: no chip
    const ChipKind* kind = nullptr;  // what the chip must be; a fresh one when the folder has none
    bool locked = false;             // both lock bits programmed as it is seated
};

// "empty", or "NAME [DEVICE] [locked]": NAME of letters, digits, '.', '_' and '-' (not starting
// with '.'), DEVICE by name or code as --device takes it. False with `error` for anything else.
bool ParseSocketRequest(const QString& line, SocketRequest& request, QString& error);

// A socket a script changes while the board runs. The file "socket" in the socket folder holds
// one request line; each chip lives in a folder of its own beside it (flash.hex, eeprom.eep,
// fuses.txt), read when it is seated and saved when it is left by "L", taken out, or the board
// stops. No socket file means an empty socket; an empty one is still being written.
class SocketControl {
public:
    explicit SocketControl(const QString& folder);

    static constexpr const char* kSocketFile = "socket";

    // When the socket file's request has changed since the last look: takes the seated chip
    // out, saving it, and seats what the file names. Returns what was done, a line for the user
    // each; none when nothing changed. A request that cannot be met leaves the socket empty.
    QStringList update(Board& board);
    // Saves the seated chip into its folder; true when no chip of a folder is seated.
    bool save(Board& board, QString& error) const;
    // The folder name of the seated chip; empty when the socket is empty.
    const QString& seatedName() const { return seated_; }

private:
    bool seat(Board& board, const SocketRequest& request, QString& error);

    QDir folder_;
    QString request_;  // the request last carried out
    QString seated_;
};

}  // namespace boardsim
