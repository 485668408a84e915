#include "devices/catalogue.h"

namespace devices {

QString ListText(const DeviceEntry& entry) { return QString::fromUtf8(entry.listText); }

const DeviceEntry* CatalogueEntry(int index) {
    const bool inCatalogue = index >= 0 && index < static_cast<int>(DeviceCatalogue.size());
    return inCatalogue ? &DeviceCatalogue[static_cast<std::size_t>(index)] : nullptr;
}

int CatalogueIndex(const DeviceEntry& entry) {
    return static_cast<int>(&entry - DeviceCatalogue.data());
}

QString IdentifiedName(std::uint8_t sizeByte, std::uint8_t partByte) {
    for (const SignatureName& row : SignatureNames)
        if (row.sizeByte == sizeByte && row.partByte == partByte)
            return QString::fromLatin1(row.name);
    return {};
}

std::optional<std::int16_t> ImpliedFlashWords(std::uint8_t sizeByte) {
    for (const SizeByteWords& row : SizeByteTable)
        if (row.sizeByte == sizeByte) return row.words;
    return std::nullopt;
}

}  // namespace devices
