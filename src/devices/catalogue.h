#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "views/device_index.h"

// Everything the program knows about each supported microcontroller, in the order of the device
// list.
namespace devices {

enum class ResetPin : std::uint8_t { None, PB5, PB7 };
// The two BODLEVEL choices: index 0 is the level of a programmed bit.
enum class BodLevels : std::uint8_t { None, V27_V18, V40_V27 };
// Which bytes and board commands the lock/fuse read and write use.
enum class LockFuseFamily : std::uint8_t { Tiny12, Tiny15, Tiny26, Fstrt, Rcen, S4433, LockOnly };

// The fuse fields a device offers; for CKSEL its width in bits (0: none) and default pattern.
struct FuseFieldSet {
    bool fstrt = false;
    bool rcen = false;
    ResetPin rstdisbl = ResetPin::None;
    bool boden = false;
    BodLevels bodlevel = BodLevels::None;
    std::uint8_t ckselBits = 0;
    std::uint8_t ckselDefault = 0;
    bool eesave = false;
    bool pllck = false;
    bool ckopt = false;
    bool sut = false;
};

struct PanelAvailability {
    bool lockList = false;  // the lock list shown
    bool read = false;      // lock/fuse read possible
    bool write = false;     // lock/fuse write possible
};

// How a program word goes to the board: its low and high byte each with a command of its own, or
// the whole word with one "W".
enum class FlashWrite : std::uint8_t { ByteCommands, WordCommand };

struct DeviceEntry {
    const char* listText;  // UTF-8, exactly as the device list shows it
    // The name the chip's signature identifies (the identification table's name for it).
    const char* signatureName;
    std::uint8_t code;  // sent with the select-device command
    std::int32_t flashWords;
    std::int32_t eepromBytes;
    std::uint8_t sizeByte;  // signature
    std::uint8_t partByte;
    FuseFieldSet fuses;
    PanelAvailability panel;
    bool calibration;  // a calibration value can be read: label "?" instead of "-"
    LockFuseFamily family;
    views::Socket socket;  // marked on the device index picture
    FlashWrite flashWrite;
    // Choosing the reset pin as an I/O pin locks this chip out of the board's programming mode.
    bool resetPinWarning;
};

inline constexpr FuseFieldSet kTiny12Fuses{.rstdisbl = ResetPin::PB5,
                                           .boden = true,
                                           .bodlevel = BodLevels::V27_V18,
                                           .ckselBits = 4,
                                           .ckselDefault = 2};
inline constexpr FuseFieldSet kTiny15Fuses{.rstdisbl = ResetPin::PB5,
                                           .boden = true,
                                           .bodlevel = BodLevels::V40_V27,
                                           .ckselBits = 2,
                                           .ckselDefault = 0};
inline constexpr FuseFieldSet kTiny26Fuses{.rstdisbl = ResetPin::PB7,
                                           .boden = true,
                                           .bodlevel = BodLevels::V40_V27,
                                           .ckselBits = 4,
                                           .ckselDefault = 1,
                                           .eesave = true,
                                           .pllck = true,
                                           .ckopt = true,
                                           .sut = true};
inline constexpr FuseFieldSet kFstrtFuses{.fstrt = true};
inline constexpr FuseFieldSet kRcenFuses{.rcen = true};
inline constexpr FuseFieldSet k4433Fuses{
    .boden = true, .bodlevel = BodLevels::V40_V27, .ckselBits = 3, .ckselDefault = 2};
inline constexpr FuseFieldSet kNoFuses{};

inline constexpr PanelAvailability kReadWrite{true, true, true};
inline constexpr PanelAvailability kWriteOnly{true, false, true};
inline constexpr PanelAvailability kNothing{false, false, false};

using Family = LockFuseFamily;
using views::Socket;
inline constexpr FlashWrite kByteWrite = FlashWrite::ByteCommands;
inline constexpr FlashWrite kWordWrite = FlashWrite::WordCommand;
// List text, signature name, code, program words, EEPROM bytes, size byte, part byte, fuse
// fields, panel availability, calibration, lock/fuse family, socket, program write, reset-pin
// warning.
inline constexpr std::array<DeviceEntry, 13> DeviceCatalogue{{
    {.listText = "ATtiny12L",
     .signatureName = "ATtiny12L",
     .code = 0x55,
     .flashWords = 512,
     .eepromBytes = 64,
     .sizeByte = 0x90,
     .partByte = 0x05,
     .fuses = kTiny12Fuses,
     .panel = kReadWrite,
     .calibration = true,
     .family = Family::Tiny12,
     .socket = Socket::Pin8,
     .flashWrite = kByteWrite,
     .resetPinWarning = true},
    {.listText = "ATtiny15L",
     .signatureName = "ATtiny15L",
     .code = 0x56,
     .flashWords = 512,
     .eepromBytes = 64,
     .sizeByte = 0x90,
     .partByte = 0x06,
     .fuses = kTiny15Fuses,
     .panel = kReadWrite,
     .calibration = true,
     .family = Family::Tiny15,
     .socket = Socket::Pin8,
     .flashWrite = kByteWrite,
     .resetPinWarning = true},
    {.listText = "ATtiny26L",
     .signatureName = "ATtiny26L",
     .code = 0x59,
     .flashWords = 1024,
     .eepromBytes = 128,
     .sizeByte = 0x91,
     .partByte = 0x09,
     .fuses = kTiny26Fuses,
     .panel = kReadWrite,
     .calibration = true,
     .family = Family::Tiny26,
     .socket = Socket::Pin20Second,
     .flashWrite = kWordWrite,
     .resetPinWarning = true},
    {.listText = "AT90S2323",
     .signatureName = "AT90S2323",
     .code = 0x48,
     .flashWords = 1024,
     .eepromBytes = 128,
     .sizeByte = 0x91,
     .partByte = 0x02,
     .fuses = kFstrtFuses,
     .panel = kReadWrite,
     .calibration = false,
     .family = Family::Fstrt,
     .socket = Socket::Pin8,
     .flashWrite = kByteWrite,
     .resetPinWarning = false},
    {.listText = "AT90S2343",
     .signatureName = "AT90S2343",
     .code = 0x4C,
     .flashWords = 1024,
     .eepromBytes = 128,
     .sizeByte = 0x91,
     .partByte = 0x03,
     .fuses = kRcenFuses,
     .panel = kReadWrite,
     .calibration = false,
     .family = Family::Rcen,
     .socket = Socket::Pin8,
     .flashWrite = kByteWrite,
     .resetPinWarning = false},
    {.listText = QT_TRANSLATE_NOOP("devices", "AT90S1200 (外部ｸﾛｯｸ)"),
     .signatureName = "AT90S1200",
     .code = 0x13,
     .flashWords = 512,
     .eepromBytes = 64,
     .sizeByte = 0x90,
     .partByte = 0x01,
     .fuses = kNoFuses,
     .panel = kWriteOnly,
     .calibration = false,
     .family = Family::LockOnly,
     .socket = Socket::Pin20,
     .flashWrite = kByteWrite,
     .resetPinWarning = false},
    {.listText = QT_TRANSLATE_NOOP("devices", "AT90S1200A(内部RCｸﾛｯｸ1MHz)"),
     .signatureName = "AT90S1200",
     .code = 0x13,
     .flashWords = 512,
     .eepromBytes = 64,
     .sizeByte = 0x90,
     .partByte = 0x01,
     .fuses = kNoFuses,
     .panel = kWriteOnly,
     .calibration = false,
     .family = Family::LockOnly,
     .socket = Socket::Pin20,
     .flashWrite = kByteWrite,
     .resetPinWarning = false},
    {.listText = "AT90S2313",
     .signatureName = "AT90S2313",
     .code = 0x20,
     .flashWords = 1024,
     .eepromBytes = 128,
     .sizeByte = 0x91,
     .partByte = 0x01,
     .fuses = kNoFuses,
     .panel = kWriteOnly,
     .calibration = false,
     .family = Family::LockOnly,
     .socket = Socket::Pin20,
     .flashWrite = kByteWrite,
     .resetPinWarning = false},
    {.listText = "AT90S4433",
     .signatureName = "AT90S4433",
     .code = 0x30,
     .flashWords = 2048,
     .eepromBytes = 256,
     .sizeByte = 0x92,
     .partByte = 0x03,
     .fuses = k4433Fuses,
     .panel = kReadWrite,
     .calibration = false,
     .family = Family::S4433,
     .socket = Socket::Pin28,
     .flashWrite = kByteWrite,
     .resetPinWarning = false},
    {.listText = "AT90S4414",
     .signatureName = "AT90S4414",
     .code = 0x28,
     .flashWords = 2048,
     .eepromBytes = 256,
     .sizeByte = 0x92,
     .partByte = 0x01,
     .fuses = kNoFuses,
     .panel = kWriteOnly,
     .calibration = false,
     .family = Family::LockOnly,
     .socket = Socket::Pin40,
     .flashWrite = kByteWrite,
     .resetPinWarning = false},
    {.listText = "AT90S4434",
     .signatureName = "AT90S4434",
     .code = 0x6C,
     .flashWords = 2048,
     .eepromBytes = 256,
     .sizeByte = 0x92,
     .partByte = 0x02,
     .fuses = kFstrtFuses,
     .panel = kReadWrite,
     .calibration = false,
     .family = Family::Fstrt,
     .socket = Socket::Pin40,
     .flashWrite = kByteWrite,
     .resetPinWarning = false},
    {.listText = "AT90S8515",
     .signatureName = "AT90S8515",
     .code = 0x38,
     .flashWords = 4096,
     .eepromBytes = 512,
     .sizeByte = 0x93,
     .partByte = 0x01,
     .fuses = kNoFuses,
     .panel = kWriteOnly,
     .calibration = false,
     .family = Family::LockOnly,
     .socket = Socket::Pin40,
     .flashWrite = kByteWrite,
     .resetPinWarning = false},
    {.listText = "AT90S8535",
     .signatureName = "AT90S8535",
     .code = 0x68,
     .flashWords = 4096,
     .eepromBytes = 512,
     .sizeByte = 0x93,
     .partByte = 0x03,
     .fuses = kFstrtFuses,
     .panel = kReadWrite,
     .calibration = false,
     .family = Family::Fstrt,
     .socket = Socket::Pin40,
     .flashWrite = kByteWrite,
     .resetPinWarning = false},
}};

// Names the signature identifies, keyed by (size byte, part byte). ATtiny11L is identified but
// is no list entry, so such a chip never matches a selection.
struct SignatureName {
    std::uint8_t sizeByte;
    std::uint8_t partByte;
    const char* name;
};
inline constexpr std::array<SignatureName, 13> SignatureNames{{
    {0x90, 0x01, "AT90S1200"},
    {0x90, 0x04, "ATtiny11L"},
    {0x90, 0x05, "ATtiny12L"},
    {0x90, 0x06, "ATtiny15L"},
    {0x91, 0x01, "AT90S2313"},
    {0x91, 0x02, "AT90S2323"},
    {0x91, 0x03, "AT90S2343"},
    {0x91, 0x09, "ATtiny26L"},
    {0x92, 0x01, "AT90S4414"},
    {0x92, 0x02, "AT90S4434"},
    {0x92, 0x03, "AT90S4433"},
    {0x93, 0x01, "AT90S8515"},
    {0x93, 0x03, "AT90S8535"},
}};

// Program-memory words implied by the signature's size byte.
struct SizeByteWords {
    std::uint8_t sizeByte;
    std::int16_t words;
};
inline constexpr std::array<SizeByteWords, 5> SizeByteTable{{
    {0x90, 512},
    {0x91, 1024},
    {0x92, 2048},
    {0x93, 4096},
    {0x97, 1024},
}};

QString ListText(const DeviceEntry& entry);
// Row `index` of the catalogue, or nullptr when there is none.
const DeviceEntry* CatalogueEntry(int index);
int CatalogueIndex(const DeviceEntry& entry);
// The identified name; empty when the pair identifies no device.
QString IdentifiedName(std::uint8_t sizeByte, std::uint8_t partByte);
// Nothing when the size byte is not one the program accepts.
std::optional<std::int16_t> ImpliedFlashWords(std::uint8_t sizeByte);

}  // namespace devices
