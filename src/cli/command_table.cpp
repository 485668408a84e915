#include "cli/command_table.h"

#include <QStringList>
#include <cstring>
#include <utility>

#include "cli/fuse_fields.h"
#include "devices/fuse_lists.h"

namespace cli {

namespace {

constexpr OptionSpec kPort{"port", "path|COMn",
                           "The board's serial port: a device such as /dev/ttyUSB0, or COM1 to "
                           "COM20 as Mireth's settings name them (their [Ports] entries)."};
constexpr OptionSpec kDevice{"device", "name|index",
                             "The chip: its name in the device list (any letter case) or its "
                             "index; `mireth-cli devices` lists both."};
constexpr OptionSpec kHex{"hex", "file", "Intel HEX code file: the program memory."};
constexpr OptionSpec kEep{"eep", "file", "Intel HEX data file: the EEPROM."};
constexpr OptionSpec kElf{"elf", "file",
                          "AVR ELF executable from the compiler: the program memory and the "
                          "EEPROM from one file (a --hex file that is an ELF file is read the "
                          "same way)."};
constexpr OptionSpec kUpdateFile{"hex", "file", "The firmware update file (Intel HEX)."};
constexpr OptionSpec kOut{"out", "file",
                          "The code file (.hex or .rom) the program memory goes to; the EEPROM "
                          "goes beside it, named with .eep instead. Files there are replaced, "
                          "whole or not at all."};
constexpr OptionSpec kTrace{"trace", "file",
                            "The trace log of the run (default: _debug_avr.txt in the port's "
                            "folder of the per-user data folder)."};
constexpr OptionSpec kJson{"json", nullptr, "One JSON object on stdout instead of text lines."};
constexpr OptionSpec kQuiet{"quiet", nullptr,
                            "No progress notes and no progress bar: only the result and, on "
                            "failure, why."};
constexpr OptionSpec kVerbose{"verbose", nullptr,
                              "Also writes each line of the trace log on stderr as it is written."};
constexpr OptionSpec kFuseByte{
    "fuse-byte", "byte",
    "The fuse byte (the low fuse byte of the ATtiny26L) as written, e.g. 0xD2: sets every fuse "
    "field it carries."};
constexpr OptionSpec kFuseHighByte{"fuse-high-byte", "byte",
                                   "The ATtiny26L's high fuse byte as written, e.g. 0xF7."};
constexpr OptionSpec kLockByte{"lock-byte", "byte",
                               "The lock byte as written: 0xF9, 0xFD or 0xFF (ATtiny26L: 0xFC, "
                               "0xFE or 0xFF)."};
constexpr OptionSpec kSerial{
    "serial", "ADDR:BYTES:START[:STEP][:be]",
    "Gives each chip the next serial number, written into its EEPROM image at byte ADDR in BYTES "
    "bytes (1 to 4), least significant first (:be: most significant first): START for the "
    "first chip, then every STEP (default 1)."};
constexpr OptionSpec kCounter{
    "counter", "file",
    "Where the next serial number is kept, so that a run goes on where the last one stopped and "
    "several boards share one sequence: each number is claimed under a lock and never given "
    "twice. Without the file the run starts at START."};
constexpr OptionSpec kLog{
    "log", "file",
    "The production log: one JSON line per chip appended (time, port, firmware, signature, "
    "serial number, CRC-32 of the images written, status, where it stopped, seconds)."};
constexpr OptionSpec kCount{"count", "N", "Stops after N good chips."};
constexpr OptionSpec kAllowResetDisable{
    "allow-reset-disable", nullptr,
    "Lets RSTDISBL be written as PB5:I/O or PB7:I/O. The chip's reset pin then becomes an I/O pin "
    "and this programmer can no longer reach the chip."};

constexpr OptionSpec kForce{"force", nullptr,
                            "Erases whatever chip the socket holds: without it a chip that is not "
                            "--device, and an empty socket, are refused before anything is "
                            "erased."};

constexpr OptionSpec kWriteFusesFromFile{
    "write-fuses-from-file", nullptr,
    "After a program that verified, writes the lock and fuse values the ELF file sets (its "
    ".fuse and .lock sections), as Lock＆Fuseライト writes them; without it they are never "
    "written. A reset pin made an I/O pin also needs --allow-reset-disable."};
constexpr OptionSpec kAllowEmpty{
    "allow-empty", nullptr,
    "Programs a --hex file that holds no data, which only erases the chip; without it such a "
    "file is refused before the board hears anything."};
constexpr OptionSpec kWatch{
    "watch", nullptr,
    "After the first run, programs again each time the code or EEPROM file is rebuilt (once it "
    "is written whole), with one result line per run; a file that is refused is reported and "
    "the watch goes on. Ctrl+C between runs ends it with the exit code of the last run."};

// The one-letter names, as the common command-line programmer tools spell them.
constexpr std::pair<const char*, char> kShortNames[] = {
    {"port", 'P'}, {"device", 'p'}, {"quiet", 'q'}, {"verbose", 'v'}};

// The lock option's help quotes the lock list's items.
const char* LockHelp() {
    static const QByteArray help = [] {
        QStringList quoted;
        for (const char* item : devices::kLockItems)
            quoted << u'"' + QString::fromUtf8(item) + u'"';
        const QString last = quoted.takeLast();
        return (QStringLiteral("The lock list's item: ") + quoted.join(QStringLiteral(", ")) +
                QStringLiteral(" or ") + last + u'.')
            .toUtf8();
    }();
    return help.constData();
}

// One option per fuse field, then the lock list.
std::vector<OptionSpec> FieldOptions() {
    std::vector<OptionSpec> options;
    for (const FuseField& field : kFuseFields) {
        if (field.list == views::PanelList::Lock) continue;
        options.push_back({field.option, "item",
                           "The item of the field's list as Mireth's lock/fuse panel shows it, "
                           "in any letter case (Enable, 0010, PB5:Reset, 2.7V, ...)."});
    }
    options.push_back({"lock", "item", LockHelp()});
    return options;
}

}  // namespace

const std::vector<CommandSpec> kCommands = {
    {Command::Detect, "detect", "identify the board and the chip in its socket",
     "Starts the connection as every operation does (identification, firmware version, the "
     "device selected on the board), then reads the signature of the chip in the socket and "
     "compares it with --device."},
    {Command::Program, "program", "erase, program and verify the chip",
     "Erases the chip, writes --hex into its program memory and --eep into its EEPROM (or --elf "
     "into both), then verifies what it wrote: the ﾌﾟﾛｸﾞﾗﾑ command of Mireth. A memory without a "
     "file is left erased. An ELF file's fuse and lock values are not written."},
    {Command::Verify, "verify", "compare the whole chip with files",
     "Reads the whole chip back and compares it with --hex and --eep (or --elf): the ﾍﾞﾘﾌｧｲ "
     "command of Mireth. A memory without a file is expected to be erased."},
    {Command::Read, "read", "read the chip into files",
     "Reads the program memory and the EEPROM, then the lock and fuse bits: the リード command of "
     "Mireth. The memories are saved to --out only when everything was read."},
    {Command::Erase, "erase", "erase the chip",
     "Erases the chip, a protected one too, which leaves its lock bits clear: the イレース "
     "command of Mireth. A chip that is not --device, or an empty socket, is refused unless "
     "--force is given."},
    {Command::FusesRead, "fuses read", "read the lock and fuse bits",
     "Reads the lock and fuse bits, and the calibration bytes where the chip has them: the "
     "Lock＆Fuseリード command of Mireth."},
    {Command::FusesWrite, "fuses write", "write the lock and fuse bits",
     "Writes the lock and fuse bits: the Lock＆Fuseライト command of Mireth. Every field the "
     "device writes must be chosen, by its list item or through the byte that carries it, so "
     "that nothing is written by default."},
    {Command::Calibration, "calibration", "read the oscillator calibration bytes",
     "Reads the lock and fuse bits and the calibration bytes (ATtiny12L, ATtiny15L, ATtiny26L) "
     "and shows the calibration values."},
    {Command::FirmwareUpdate, "firmware-update", "replace the board's own firmware",
     "Reads the board's firmware version, then sends --hex to the board's loader: the firmware "
     "update dialog of Mireth. The file is checked whole before the board hears of it. Once "
     "sent, the update cannot be stopped safely."},
    {Command::Devices, "devices", "list the devices --device names",
     "Lists the device catalogue: index, name, memory sizes, signature and what the lock/fuse "
     "panel offers."},
    {Command::Production, "production", "program chip after chip as each is seated",
     "Watches the socket and programs each chip of --device seated in it as `program` does "
     "(erase, program, verify), with its own serial number in its EEPROM when --serial is given, "
     "and logs it; then waits for the chip to be taken out before the next. A wrong or protected "
     "chip is logged as failed and left as it is. Ctrl+C stops the run (a chip being programmed "
     "at its next word) and prints the counts; the exit code is 0 when every chip passed, 1 "
     "otherwise. With --json, one JSON object per chip, then the summary's."},
};

const CommandSpec& SpecOf(Command command) {
    for (const CommandSpec& spec : kCommands)
        if (spec.command == command) return spec;
    return kCommands.front();
}

std::vector<OptionSpec> OptionsOf(Command command) {
    std::vector<OptionSpec> options;
    if (NeedsPort(command)) options.push_back(kPort);
    if (NeedsDevice(command)) options.push_back(kDevice);
    switch (command) {
        case Command::Program:
            options.insert(options.end(), {kHex, kEep, kElf, kWatch, kWriteFusesFromFile,
                                           kAllowResetDisable, kAllowEmpty});
            break;
        case Command::Verify:
            options.insert(options.end(), {kHex, kEep, kElf});
            break;
        case Command::Production:
            options.insert(options.end(), {kHex, kEep, kElf, kSerial, kCounter, kLog, kCount});
            break;
        case Command::Read:
            options.push_back(kOut);
            break;
        case Command::FusesWrite: {
            const std::vector<OptionSpec> fields = FieldOptions();
            options.insert(options.end(), fields.begin(), fields.end());
            options.insert(options.end(),
                           {kFuseByte, kFuseHighByte, kLockByte, kAllowResetDisable});
            break;
        }
        case Command::FirmwareUpdate:
            options.push_back(kUpdateFile);
            break;
        case Command::Erase:
            options.push_back(kForce);
            break;
        case Command::Detect:
        case Command::FusesRead:
        case Command::Calibration:
        case Command::Devices:
            break;
    }
    if (NeedsPort(command)) options.insert(options.end(), {kTrace, kVerbose});
    options.insert(options.end(), {kJson, kQuiet});
    return options;
}

char ShortNameOf(const char* name) {
    for (const auto& [option, letter] : kShortNames)
        if (std::strcmp(option, name) == 0) return letter;
    return 0;
}

}  // namespace cli
