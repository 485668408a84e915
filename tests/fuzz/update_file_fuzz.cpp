// libFuzzer target: any bytes as a firmware update file. Besides what the sanitizers catch, a
// file the check passes must hold only words the loader can take.
#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "update/update_file.h"

namespace {
// The loader's memory: word addresses below 0x4000 (byte address 0x8000).
constexpr std::uint16_t kWordLimit = 0x4000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) std::abort();
    std::vector<update::UpdateWord> words;
    const image::HexReadResult result = update::ReadUpdateRecords(buffer, words);
    if (result.complete != result.reason.isEmpty()) std::abort();
    if (!result.complete) return 0;
    // A file the check passes has data, all of it inside the loader's memory.
    if (words.empty()) std::abort();
    for (const update::UpdateWord& word : words)
        if (word.address >= kWordLimit) std::abort();
    return 0;
}
