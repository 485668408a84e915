// libFuzzer target: any bytes as a code file and as a data file. The sanitizers catch reads and
// writes out of bounds; the checks below catch a read that claims more than it did.
#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "image/hex_reader.h"
#include "image/hex_record.h"
#include "image/images.h"

namespace {

void ReadAs(const QByteArray& bytes, image::HexTarget target) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly)) std::abort();
    // 67 KB of images: on the heap, fresh for every input.
    const auto images = std::make_unique<image::Images>();
    const image::HexReadResult result = image::ReadHexRecords(*images, buffer, target);
    // A stop names its line and reason; a complete read has neither.
    if (result.complete != result.reason.isEmpty()) std::abort();
    if (!result.complete && result.line < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ReadAs(bytes, image::HexTarget::Flash);
    ReadAs(bytes, image::HexTarget::Eeprom);
    // The record parser alone, on the whole input as one line.
    image::HexRecord record;
    QString reason;
    if (image::ParseHexRecord(bytes, record, reason) != reason.isEmpty()) std::abort();
    return 0;
}
