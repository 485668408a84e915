#include "update/update_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>

#include "common/file_check.h"
#include "common/translated.h"
#include "image/hex_record.h"

namespace update {

namespace {

// The loader holds at most 16 KiB of program memory: byte addresses 0 to 0x7FFF.
constexpr std::uint64_t kDataLimit = 0x8000;
constexpr std::uint8_t kPadByte = 0xFF;  // high byte of the last word of an odd-length record

QString Hex(std::uint64_t value) { return QString::number(value, 16).toUpper(); }

// The words of one data record, paired from its start: low byte first, as in the file.
bool AddWords(const image::HexRecord& record, std::uint32_t base, std::vector<UpdateWord>& words,
              QString& reason) {
    // Wide enough that a record just under 4 GiB cannot wrap round to the low addresses.
    const std::uint64_t start = std::uint64_t{base} + record.address;
    const auto size = static_cast<std::uint64_t>(record.data.size());
    if (start % 2 != 0) {
        reason = QCoreApplication::translate("update", "レコードのアドレス %1 が奇数です")
                     .arg(Hex(start));
        return false;
    }
    if (start + size > kDataLimit) {
        reason = QCoreApplication::translate(
                     "update", "アドレス %1 がアップデータの範囲 (0000～7FFF) の外です")
                     .arg(Hex(std::max(start, kDataLimit)));
        return false;
    }
    for (std::uint64_t i = 0; i < size; i += 2) {
        const auto low = static_cast<std::uint8_t>(record.data.at(i));
        const auto high =
            i + 1 < size ? static_cast<std::uint8_t>(record.data.at(i + 1)) : kPadByte;
        words.push_back({static_cast<std::uint16_t>((start + i) / 2), high, low});
    }
    return true;
}

}  // namespace

image::HexReadResult ReadUpdateFile(const QString& path, std::vector<UpdateWord>& words) {
    words.clear();
    if (const QString problem = common::InputFileProblem(path); !problem.isEmpty())
        return image::StoppedAt(0, image::CannotOpenText(problem));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return image::StoppedAt(0, image::CannotOpenText(file.errorString()));
    return ReadUpdateRecords(file, words);
}

image::HexReadResult ReadUpdateRecords(QIODevice& input, std::vector<UpdateWord>& words) {
    words.clear();
    std::uint32_t base = 0;
    int lineNumber = 0;
    while (!input.atEnd()) {
        const std::optional<QByteArray> read = image::ReadHexLine(input);
        ++lineNumber;
        if (!read)
            return image::StoppedAt(lineNumber, common::Translated("image", image::kLineTooLong));
        if (auto* device = qobject_cast<QFileDevice*>(&input);
            device && device->error() != QFileDevice::NoError)
            return image::StoppedAt(lineNumber,
                                    common::Translated("image", image::kCannotReadFile));
        const QByteArray& line = *read;
        if (image::TrimHexLine(line).isEmpty()) continue;
        image::HexRecord record;
        QString reason;
        if (!image::ParseHexRecord(line, record, reason))
            return image::StoppedAt(lineNumber, reason);
        switch (record.type) {
            case image::kDataRecord:
                if (!AddWords(record, base, words, reason))
                    return image::StoppedAt(lineNumber, reason);
                break;
            case image::kExtendedSegmentAddressRecord:
            case image::kExtendedLinearAddressRecord:
                // Applied, so that data placed beyond 16 KiB is refused rather than written low.
                base = record.extendedBase();
                break;
            default:
                break;  // end of file and start addresses carry nothing for the loader
        }
    }
    // The loader would take the end packet alone and leave the board without firmware.
    if (words.empty()) return image::StoppedAt(0, common::Translated("update", kNoUpdateData));
    return {};
}

}  // namespace update
