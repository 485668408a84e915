#include "boardsim/chip_files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "boardsim/hex_file.h"

namespace boardsim {

namespace {

const QString kFlashFile = QStringLiteral("flash.hex");
const QString kEepromFile = QStringLiteral("eeprom.eep");
const QString kFusesFile = QStringLiteral("fuses.txt");

QString HexByte(std::uint8_t value) {
    return QStringLiteral("0x") +
           QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

bool WriteFile(const QString& path, const QByteArray& contents, QString& error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit())
        return true;
    error = path + QStringLiteral(": ") + file.errorString();
    return false;
}

bool ReadFile(const QString& path, QByteArray& contents, bool& present, QString& error) {
    QFile file(path);
    present = file.exists();
    if (!present) return true;
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    contents = file.readAll();
    return true;
}

// A word at its two byte addresses, low byte first as in AVR code files.
void PutWord(ByteMap& bytes, int wordAddress, std::uint16_t word) {
    bytes[2 * wordAddress] = static_cast<std::uint8_t>(word);
    bytes[2 * wordAddress + 1] = static_cast<std::uint8_t>(word >> 8);
}

ByteMap FlashBytes(const Chip& chip) {
    ByteMap bytes;
    for (std::size_t w = 0; w < chip.flash.size(); ++w)
        if (chip.flash[w] != 0xFFFF) PutWord(bytes, static_cast<int>(w), chip.flash[w]);
    return bytes;
}

ByteMap EepromBytes(const Chip& chip) {
    ByteMap bytes;
    for (std::size_t a = 0; a < chip.eeprom.size(); ++a)
        if (chip.eeprom[a] != 0xFF) bytes[static_cast<int>(a)] = chip.eeprom[a];
    return bytes;
}

QByteArray FusesText(const Chip& chip) {
    QString text = QStringLiteral("device ") + QLatin1String(chip.kind().name) + u'\n';
    text += QStringLiteral("fuse ") + HexByte(chip.fuse) + u'\n';
    text += QStringLiteral("fusehigh ") + HexByte(chip.fuseHigh) + u'\n';
    text += QStringLiteral("lock ") + HexByte(chip.lock) + u'\n';
    text += QStringLiteral("calibration");
    for (const std::uint8_t b : chip.calibration) text += u' ' + HexByte(b);
    return (text + u'\n').toLatin1();
}

// The fuses file as name -> values.
std::map<QString, QStringList> FuseLines(const QByteArray& text) {
    std::map<QString, QStringList> lines;
    for (const QByteArray& line : text.split('\n')) {
        QStringList words = QString::fromLatin1(line).simplified().split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        const QString name = words.takeFirst().toLower();
        lines[name] = words;
    }
    return lines;
}

bool ApplyFuses(const std::map<QString, QStringList>& lines, Chip& chip, QString& error) {
    const struct {
        const char* name;
        std::uint8_t* target;
    } singles[] = {{"fuse", &chip.fuse}, {"fusehigh", &chip.fuseHigh}, {"lock", &chip.lock}};
    for (const auto& single : singles) {
        const auto it = lines.find(QLatin1String(single.name));
        if (it == lines.end()) continue;
        if (it->second.size() != 1 || !ParseByte(it->second.first(), *single.target)) {
            error = kFusesFile + QStringLiteral(": bad value for ") + QLatin1String(single.name);
            return false;
        }
    }
    const auto cal = lines.find(QStringLiteral("calibration"));
    if (cal == lines.end()) return true;
    if (cal->second.size() > static_cast<qsizetype>(chip.calibration.size())) {
        error = kFusesFile + QStringLiteral(": more than four calibration bytes");
        return false;
    }
    for (qsizetype i = 0; i < cal->second.size(); ++i) {
        if (!ParseByte(cal->second.at(i), chip.calibration[static_cast<std::size_t>(i)])) {
            error = kFusesFile + QStringLiteral(": bad calibration byte");
            return false;
        }
    }
    return true;
}

bool ApplyHex(const QByteArray& text, const QString& name, bool words, Chip& chip, QString& error) {
    ByteMap bytes;
    QString reason;
    if (!FromIntelHex(text, bytes, reason)) {
        error = name + QStringLiteral(": ") + reason;
        return false;
    }
    const int size = words ? 2 * chip.kind().flashWords : chip.kind().eepromBytes;
    if (!bytes.empty() && bytes.rbegin()->first >= size) {
        error = name + QStringLiteral(": data beyond the chip's memory");
        return false;
    }
    if (words) {
        std::fill(chip.flash.begin(), chip.flash.end(), 0xFFFF);
        for (const auto& [address, value] : bytes) {
            std::uint16_t& word = chip.flash[static_cast<std::size_t>(address / 2)];
            word = address % 2 ? static_cast<std::uint16_t>((word & 0x00FF) | value << 8)
                               : static_cast<std::uint16_t>((word & 0xFF00) | value);
        }
    } else {
        std::fill(chip.eeprom.begin(), chip.eeprom.end(), 0xFF);
        for (const auto& [address, value] : bytes)
            chip.eeprom[static_cast<std::size_t>(address)] = value;
    }
    return true;
}

}  // namespace

bool SaveChip(const Chip& chip, const QString& folder, QString& error) {
    if (!QDir().mkpath(folder)) {
        error = folder + QStringLiteral(": cannot create the folder");
        return false;
    }
    const QDir dir(folder);
    return WriteFile(dir.filePath(kFlashFile), ToIntelHex(FlashBytes(chip)), error) &&
           WriteFile(dir.filePath(kEepromFile), ToIntelHex(EepromBytes(chip)), error) &&
           WriteFile(dir.filePath(kFusesFile), FusesText(chip), error);
}

namespace {

// The files of a chip folder, as they were read.
struct ChipFolder {
    QByteArray flash, eeprom, fuses;
    bool hasFlash = false, hasEeprom = false, hasFuses = false;
};

// False with `error` set when a file cannot be read.
bool ReadChipFolder(const QDir& dir, ChipFolder& files, QString& error) {
    return ReadFile(dir.filePath(kFlashFile), files.flash, files.hasFlash, error) &&
           ReadFile(dir.filePath(kEepromFile), files.eeprom, files.hasEeprom, error) &&
           ReadFile(dir.filePath(kFusesFile), files.fuses, files.hasFuses, error);
}

const ChipKind* NamedKind(const std::map<QString, QStringList>& lines) {
    const auto device = lines.find(QStringLiteral("device"));
    return device == lines.end() ? nullptr : FindChipKind(device->second.join(u' '));
}

bool ApplyChipFolder(const ChipFolder& files, const std::map<QString, QStringList>& lines,
                     Chip& chip, QString& error) {
    return (!files.hasFlash || ApplyHex(files.flash, kFlashFile, true, chip, error)) &&
           (!files.hasEeprom || ApplyHex(files.eeprom, kEepromFile, false, chip, error)) &&
           (!files.hasFuses || ApplyFuses(lines, chip, error));
}

}  // namespace

std::optional<std::uint8_t> LoadChip(Board& board, const QString& folder,
                                     std::optional<std::uint8_t> code, QString& error) {
    error.clear();
    const QDir dir(folder);
    ChipFolder files;
    if (!ReadChipFolder(dir, files, error)) return std::nullopt;
    if (!files.hasFlash && !files.hasEeprom && !files.hasFuses) return std::nullopt;

    const auto lines = FuseLines(files.fuses);
    if (!code) {
        const ChipKind* kind = NamedKind(lines);
        if (!kind) {
            error = dir.filePath(kFusesFile) + QStringLiteral(": no known device named");
            return std::nullopt;
        }
        code = kind->code;
    }
    if (!ApplyChipFolder(files, lines, board.chip(*code), error)) return std::nullopt;
    return code;
}

std::optional<Chip> ReadChip(const QString& folder, std::optional<std::uint8_t> fallback,
                             QString& error) {
    error.clear();
    const QDir dir(folder);
    ChipFolder files;
    if (!ReadChipFolder(dir, files, error)) return std::nullopt;
    if (!files.hasFlash && !files.hasEeprom && !files.hasFuses) return std::nullopt;

    const auto lines = FuseLines(files.fuses);
    const ChipKind* kind = NamedKind(lines);
    if (!kind && fallback) kind = FindChipKind(*fallback);
    if (!kind) {
        error = dir.filePath(kFusesFile) + QStringLiteral(": no known device named");
        return std::nullopt;
    }
    Chip chip(*kind);
    if (!ApplyChipFolder(files, lines, chip, error)) return std::nullopt;
    return chip;
}

bool SaveFirmware(const std::map<int, std::uint16_t>& words, const QString& file, QString& error) {
    ByteMap bytes;
    for (const auto& [address, word] : words) PutWord(bytes, address, word);
    return WriteFile(file, ToIntelHex(bytes), error);
}

}  // namespace boardsim
