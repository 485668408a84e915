#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace cli {

// Where a production run writes each chip's serial number into the EEPROM image, as
// --serial ADDR:BYTES:START[:STEP][:be] gives it.
struct SerialField {
    int address = 0;          // EEPROM byte address of the number's first byte
    int bytes = 1;            // 1 to 4
    std::uint32_t start = 0;  // the first chip's number
    std::uint32_t step = 1;   // at least 1, so that no number comes twice
    bool bigEndian = false;   // most significant byte first; least significant first otherwise

    // The largest number the field's bytes hold.
    std::uint32_t maximum() const;
};

struct SerialFieldChoice {
    std::optional<SerialField> field;  // none when `error` says why
    QString error;
};

// --serial's value: numbers in decimal or 0x-hexadecimal, an optional step, and "be" (or "le",
// the default) at the end. Refuses a START wider than BYTES, a step of 0, anything else.
SerialFieldChoice ParseSerialField(const QString& text);

// Why the field does not fit the EEPROM of a device with `eepromBytes` bytes; empty when it does.
// Checked once the device is known, before the board hears anything.
QString SerialFieldOutsideEeprom(const SerialField& field, std::int32_t eepromBytes);

// Writes `number` at the field into `eeprom` (the EEPROM image). False, the image untouched,
// when the number is wider than the field or the field lies beyond the image.
bool WriteSerial(const SerialField& field, std::uint64_t number, std::span<std::uint8_t> eeprom);

}  // namespace cli
