#include "devices/catalogue.h"

namespace devices {

QString ListText(const DeviceEntry& entry) { return QString::fromUtf8(entry.listText); }

const DeviceEntry* FindDeviceEntry(const QString& listText) {
    for (const DeviceEntry& entry : DeviceCatalogue)
        if (ListText(entry) == listText) return &entry;
    return nullptr;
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
