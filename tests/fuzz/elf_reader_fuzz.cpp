// libFuzzer target: any bytes as an ELF file. The sanitizers catch reads and writes out of
// bounds; the checks below catch a refusal without a reason and contents beyond the images.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "image/elf_reader.h"
#include "image/images.h"

namespace {

void CheckWithin(const QList<image::ElfBlock>& blocks, std::uint64_t size) {
    for (const image::ElfBlock& block : blocks)
        if (block.address + static_cast<std::uint64_t>(block.bytes.size()) > size) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const image::ElfReadResult result = image::ReadElfBytes(bytes);
    if (result.complete == !result.reason.isEmpty()) std::abort();
    CheckWithin(result.contents.flash, image::Images::FlashImageSize - 1);
    CheckWithin(result.contents.eeprom, image::Images::EepromImageSize);
    if (result.contents.fuses.size() > 3 || result.contents.lock.size() > 1) std::abort();
    return 0;
}
