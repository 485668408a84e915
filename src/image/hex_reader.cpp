#include "image/hex_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdint>

#include "common/file_check.h"
#include "common/messages.h"
#include "common/text_file.h"
#include "common/trace.h"
#include "common/translated.h"
#include "image/hex_record.h"

namespace image {

namespace {

// The longest record (255 data bytes) is 521 characters; blanks around it are allowed, a line
// beyond this is not a record and is not held in memory whole.
constexpr qint64 kMaxLineLength = 4096;

// The image index of the byte at file address `address`, or -1 when it lies outside the image.
std::int64_t ImageIndex(HexTarget target, std::uint64_t address) {
    if (target == HexTarget::Flash) {
        // Low byte first in the file, high byte first in the image.
        const std::uint64_t index = (address % 2 == 0) ? address + 1 : address - 1;
        return index < image::Images::FlashImageSize ? static_cast<std::int64_t>(index) : -1;
    }
    return address < image::Images::EepromImageSize ? static_cast<std::int64_t>(address) : -1;
}

std::uint8_t* ImageData(Images& images, HexTarget target) {
    return target == HexTarget::Flash ? images.FlashImage.data() : images.EepromImage.data();
}

// Stores a data record; false (nothing stored) when any of its bytes lies outside the image.
bool StoreData(Images& images, HexTarget target, std::uint64_t base, const HexRecord& record,
               QString& reason) {
    const std::uint64_t first = base + record.address;
    for (qsizetype i = 0; i < record.data.size(); ++i) {
        if (ImageIndex(target, first + i) < 0) {
            reason = OutsideImageText(first + i);
            return false;
        }
    }
    std::uint8_t* image = ImageData(images, target);
    for (qsizetype i = 0; i < record.data.size(); ++i)
        image[ImageIndex(target, first + i)] = static_cast<std::uint8_t>(record.data[i]);
    return true;
}

// AVR toolchains keep the EEPROM section at byte address 0x810000, and an .eep file exported
// without moving it says so with a linear base of 0x0081: there the EEPROM starts.
constexpr std::uint64_t kToolchainEepromBase = 0x810000;

std::uint64_t LinearBase(HexTarget target, std::uint64_t base) {
    return target == HexTarget::Eeprom && base == kToolchainEepromBase ? 0 : base;
}

common::Outcome ReadHexFile(Core& core, const QString& fileName, HexTarget target,
                            const QString& errorText) {
    HexReadResult result;
    QFile file(fileName);
    if (const QString problem = common::InputFileProblem(fileName); !problem.isEmpty())
        result = StoppedAt(0, CannotOpenText(problem));
    else if (!file.open(QIODevice::ReadOnly))
        result = StoppedAt(0, CannotOpenText(file.errorString()));
    else
        result = ReadHexRecords(core.images, file, target);
    if (result.complete) {
        const bool code = target == HexTarget::Flash;
        (code ? core.images.CodeFileHasData : core.images.DataFileHasData) = result.data;
        (code ? core.images.CodeFileEnded : core.images.DataFileEnded) = result.endRecord;
        // A file cut short on a line boundary reads like a whole one but for its end record.
        if (!result.endRecord)
            common::AppendTrace(core, QCoreApplication::translate(
                                          "image", "終了レコード(:00000001FF)がありません : ") +
                                          fileName);
        return {};
    }

    const QString text = errorText + common::kCrLf + fileName + common::kCrLf +
                         StopPlaceText(result.line, result.reason);
    common::ShowInPanel(core, views::Panel::Message, text);
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result, text);
    return {.kind = common::OutcomeKind::FileRefused,
            .message = text,
            .file = fileName,
            .line = result.line,
            .reason = result.reason};
}

}  // namespace

QString OutsideImageText(std::uint64_t address) {
    return QCoreApplication::translate("image", "アドレス %1 がメモリイメージの範囲外です")
        .arg(QString::number(address, 16).toUpper());
}

QString CannotOpenText(const QString& why) {
    return common::Translated("image", kCannotOpenFile) + QStringLiteral(" : ") + why;
}

QString StopPlaceText(int line, const QString& reason) {
    return line > 0 ? QCoreApplication::translate("image", "%1 行目 : ").arg(line) + reason
                    : reason;
}

std::optional<QByteArray> ReadHexLine(QIODevice& input) {
    // At most kMaxLineLength characters: a longer line is cut there and has no line end.
    QByteArray line = input.readLine(kMaxLineLength + 1);
    if (line.size() >= kMaxLineLength && !line.endsWith('\n') && !input.atEnd()) return {};
    return line;
}

HexReadResult ReadHexRecords(Images& images, QIODevice& input, HexTarget target) {
    std::uint64_t base = 0;
    bool endSeen = false;
    bool data = false;
    int lineNumber = 0;
    while (!input.atEnd()) {
        const std::optional<QByteArray> read = ReadHexLine(input);
        ++lineNumber;
        if (!read) return StoppedAt(lineNumber, common::Translated("image", kLineTooLong));
        const QByteArray& line = *read;
        // Files often end in blank lines; only after the end record are they harmless.
        if (endSeen && TrimHexLine(line).isEmpty()) continue;
        HexRecord record;
        QString reason;
        if (!ParseHexRecord(line, record, reason)) return StoppedAt(lineNumber, reason);
        switch (record.type) {
            case kDataRecord:
                if (!StoreData(images, target, base, record, reason))
                    return StoppedAt(lineNumber, reason);
                data = data || !record.data.isEmpty();
                break;
            case kEndOfFileRecord:
                endSeen = true;
                break;
            case kExtendedSegmentAddressRecord:
                base = record.extendedBase();
                break;
            case kExtendedLinearAddressRecord:
                base = LinearBase(target, record.extendedBase());
                break;
            default:
                break;  // start addresses mean nothing to a programmer
        }
    }
    if (auto* file = qobject_cast<QFile*>(&input); file && file->error() != QFileDevice::NoError)
        return StoppedAt(lineNumber, common::Translated("image", kCannotReadFile));
    return {.endRecord = endSeen, .data = data};
}

common::Outcome ReadCodeHex(Core& core) {
    const QString& name = core.images.CodeFileName;
    if (name.isEmpty()) return {};
    return ReadHexFile(core, name, HexTarget::Flash, common::Translated("image", kHexOpenError));
}

common::Outcome ReadDataHex(Core& core) {
    const QString& name = core.images.DataFileName;
    if (name.isEmpty()) return {};
    return ReadHexFile(core, name, HexTarget::Eeprom, common::Translated("image", kEepOpenError));
}

}  // namespace image
