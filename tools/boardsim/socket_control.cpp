/*
 * Brings the board's socket in line with the one request line in the socket file. Each update
 * compares that line with the last one carried out, and a changed line saves and removes the
 * seated chip before the new one is parsed, read from its folder and seated. The name of the
 * seated folder ties the steps together: it decides where a save goes and whether there is
 * anything to save.
 */
#include "boardsim/socket_control.h"

#include <QFile>
#include <QRegularExpression>

#include "boardsim/chip_files.h"

namespace boardsim {

namespace {

const QString kEmpty = QStringLiteral("empty");
const QString kLocked = QStringLiteral("locked");

// No path separators and no "..": a request never reaches outside the socket folder.
bool IsChipName(const QString& name) {
    // The first character class has no dot, so "." and ".." fail while "a.b" passes.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*$"));
    return pattern.match(name).hasMatch();
}

QString Described(const QString& name, const Chip& chip) {
    return name + QStringLiteral(" (") + QLatin1String(chip.kind().name) + u')';
}

}  // namespace

bool ParseSocketRequest(const QString& line, SocketRequest& request, QString& error) {
    QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
    request = {};
    // Tested before the name check, which "empty" would also pass as a chip name.
    if (words.size() == 1 && words.first() == kEmpty) return true;
    if (words.isEmpty() || words.size() > 3 || !IsChipName(words.first())) {
        error = QStringLiteral("socket request '%1': give 'empty' or 'NAME [DEVICE] [locked]'")
                    .arg(line.simplified());
        return false;
    }
    request.name = words.takeFirst();
    // Looked for at the end because DEVICE may be left out: "a locked" leaves no words and a null
    // kind.
    if (!words.isEmpty() && words.last() == kLocked) {
        request.locked = true;
        words.removeLast();
    }
    if (words.isEmpty()) return true;
    request.kind = FindChipKind(words.first());
    if (request.kind) return true;
    error = QStringLiteral("socket request '%1': unknown device %2")
                .arg(line.simplified(), words.first());
    return false;
}

SocketControl::SocketControl(const QString& folder) : folder_(folder) {}

QStringList SocketControl::update(Board& board) {
    QFile file(folder_.filePath(QLatin1String(kSocketFile)));
    QString request = kEmpty;
    if (file.exists()) {
        // Returning before request_ is set makes the next update try again.
        if (!file.open(QIODevice::ReadOnly)) return {};  // replaced just now: looked at next time
        request = QString::fromUtf8(file.readAll()).simplified();
        if (request.isEmpty()) return {};
    }
    if (request == request_) return {};
    // Recorded before it is tried, so a request that fails is not repeated until its text changes.
    request_ = request;

    QStringList notes;
    QString error;
    // Saving comes first: it needs the chip still on the board, and the new request may name the
    // same folder.
    if (!seated_.isEmpty()) {
        notes << (save(board, error) ? seated_ + QStringLiteral(" taken out") : error);
        board.takeChip();
        seated_.clear();
    }
    board.emptySocket();
    SocketRequest wanted;
    // seat() can fail in its final save with the chip already on the board, hence the second
    // emptying.
    if (!ParseSocketRequest(request, wanted, error) || !seat(board, wanted, error)) {
        board.emptySocket();
        seated_.clear();
        return notes << error + QStringLiteral("; the socket is empty");
    }
    return notes << (seated_.isEmpty()
                         ? QStringLiteral("the socket is empty")
                         : Described(seated_, *board.socketChip()) + QStringLiteral(" seated"));
}

bool SocketControl::seat(Board& board, const SocketRequest& request, QString& error) {
    if (request.name.isEmpty()) return true;
    const QString path = folder_.filePath(request.name);
    const std::optional<std::uint8_t> code =
        request.kind ? std::optional<std::uint8_t>(request.kind->code) : std::nullopt;
    std::optional<Chip> chip = ReadChip(path, code, error);
    if (!error.isEmpty()) return false;
    // No chip and no error: a new chip can be made only if the request gives its kind.
    if (!chip && !request.kind) {
        error = request.name + QStringLiteral(" holds no chip yet: name its device");
        return false;
    }
    if (!chip) chip.emplace(*request.kind);
    if (request.kind && chip->kind().code != request.kind->code) {
        error = request.name + QStringLiteral(" holds an ") + QLatin1String(chip->kind().name) +
                QStringLiteral(", not an ") + QLatin1String(request.kind->name);
        return false;
    }
    // Done before seating, so the save below writes the chip as locked.
    if (request.locked) chip->protect();
    board.seatChip(*chip);
    // Set before save(), which writes nothing while the name is empty.
    seated_ = request.name;
    // A fresh chip's folder names its device from now on.
    return save(board, error);
}

bool SocketControl::save(Board& board, QString& error) const {
    const Chip* chip = board.socketChip();
    if (seated_.isEmpty() || !chip) return true;
    return SaveChip(*chip, folder_.filePath(seated_), error);
}

}  // namespace boardsim
