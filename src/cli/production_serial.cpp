#include "cli/production_serial.h"

#include <QStringList>

namespace cli {

namespace {

// Decimal, or hexadecimal after "0x" (a leading 0 is no octal prefix).
std::optional<std::uint64_t> NumberOf(const QString& text) {
    bool ok = false;
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const QString digits = hex ? text.mid(2) : text;
    // toULongLong takes a sign and spaces, which a field has no use for.
    if (digits.isEmpty() || digits.front() == u'+' || digits.front() == u'-' ||
        digits != digits.trimmed())
        return std::nullopt;
    const qulonglong value = digits.toULongLong(&ok, hex ? 16 : 10);
    return ok ? std::optional<std::uint64_t>(value) : std::nullopt;
}

SerialFieldChoice Refused(const QString& why) {
    return {std::nullopt, QStringLiteral("--serial: ") + why};
}

QString Hex(int value) { return QStringLiteral("0x") + QString::number(value, 16).toUpper(); }

}  // namespace

std::uint32_t SerialField::maximum() const {
    return static_cast<std::uint32_t>((std::uint64_t{1} << (8 * bytes)) - 1);
}

SerialFieldChoice ParseSerialField(const QString& text) {
    QStringList parts = text.split(u':');
    bool bigEndian = false;
    const QString order = parts.last().toLower();
    if (parts.size() > 3 && (order == QLatin1String("be") || order == QLatin1String("le"))) {
        bigEndian = order == QLatin1String("be");
        parts.removeLast();
    }
    if (parts.size() < 3 || parts.size() > 4)
        return Refused(QStringLiteral("'%1' is not ADDR:BYTES:START[:STEP][:be]").arg(text));
    std::optional<std::uint64_t> numbers[4] = {};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        numbers[i] = NumberOf(parts.at(i));
        if (!numbers[i]) return Refused(QStringLiteral("'%1' is not a number").arg(parts.at(i)));
    }
    if (*numbers[0] > 0xFFFF) return Refused(QStringLiteral("the address is beyond any EEPROM"));
    if (*numbers[1] < 1 || *numbers[1] > 4)
        return Refused(QStringLiteral("a serial number takes 1 to 4 bytes"));
    SerialField field{.address = static_cast<int>(*numbers[0]),
                      .bytes = static_cast<int>(*numbers[1]),
                      .bigEndian = bigEndian};
    if (*numbers[2] > field.maximum())
        return Refused(QStringLiteral("%1 is wider than %2 byte(s); the largest is %3")
                           .arg(*numbers[2])
                           .arg(field.bytes)
                           .arg(field.maximum()));
    field.start = static_cast<std::uint32_t>(*numbers[2]);
    if (numbers[3] && (*numbers[3] < 1 || *numbers[3] > field.maximum()))
        return Refused(QStringLiteral("the step runs from 1 to %1").arg(field.maximum()));
    if (numbers[3]) field.step = static_cast<std::uint32_t>(*numbers[3]);
    return {field, {}};
}

QString SerialFieldOutsideEeprom(const SerialField& field, std::int32_t eepromBytes) {
    if (field.address + field.bytes <= eepromBytes) return {};
    if (eepromBytes <= 0) return QStringLiteral("--serial: the device has no EEPROM");
    return QStringLiteral(
               "--serial: bytes %1 to %2 lie outside the device's EEPROM (%3 bytes, "
               "0x0 to %4)")
        .arg(Hex(field.address), Hex(field.address + field.bytes - 1))
        .arg(eepromBytes)
        .arg(Hex(eepromBytes - 1));
}

bool WriteSerial(const SerialField& field, std::uint64_t number, std::span<std::uint8_t> eeprom) {
    if (number > field.maximum() || field.address < 0 ||
        static_cast<std::size_t>(field.address + field.bytes) > eeprom.size())
        return false;
    for (int i = 0; i < field.bytes; ++i) {
        const int shift = 8 * (field.bigEndian ? field.bytes - 1 - i : i);
        eeprom[static_cast<std::size_t>(field.address + i)] =
            static_cast<std::uint8_t>(number >> shift);
    }
    return true;
}

}  // namespace cli
