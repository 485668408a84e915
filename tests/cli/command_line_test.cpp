// The command line: what each command needs, what it refuses, and how it reads its values.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using cli::Command;
using cli::ParseCommandLine;
using Kind = cli::ParsedCommandLine::Kind;

cli::ParsedCommandLine Parse(const QStringList& words) {
    return ParseCommandLine(QStringList{QStringLiteral("mireth-cli")} + words);
}

const QStringList kBoard{QStringLiteral("--port"), QStringLiteral("/dev/ttyUSB0"),
                         QStringLiteral("--device"), QStringLiteral("AT90S2313")};

struct Refusal {
    const char* name;
    QStringList words;
    const char* why;  // part of the refusal text
};

class CommandLineRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CommandLineRefusal, SaysWhy) {
    const cli::ParsedCommandLine parsed = Parse(GetParam().words);
    EXPECT_EQ(parsed.kind, Kind::Error);
    EXPECT_TRUE(parsed.text.contains(QString::fromUtf8(GetParam().why)))
        << parsed.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRefusal,
    ::testing::Values(
        Refusal{"NoCommand", {}, "a command is needed"},
        Refusal{"UnknownCommand", {QStringLiteral("burn")}, "unknown command 'burn'"},
        Refusal{"FusesAlone", {QStringLiteral("fuses")}, "fuses: read or write is needed"},
        Refusal{"NoPort",
                {QStringLiteral("detect"), QStringLiteral("--device"), QStringLiteral("0")},
                "--port is needed"},
        Refusal{"NoDevice",
                {QStringLiteral("erase"), QStringLiteral("--port"), QStringLiteral("COM1")},
                "--device is needed"},
        Refusal{"ProgramWithoutFiles", QStringList{QStringLiteral("program")} + kBoard,
                "--hex, --eep, both, or --elf are needed"},
        Refusal{"ElfWithHex",
                QStringList{QStringLiteral("program")} + kBoard +
                    QStringList{QStringLiteral("--elf"), QStringLiteral("app.elf"),
                                QStringLiteral("--eep"), QStringLiteral("app.eep")},
                "--elf gives both memories: not with --hex or --eep"},
        Refusal{"ReadWithoutOut", QStringList{QStringLiteral("read")} + kBoard, "--out is needed"},
        Refusal{"ReadIntoNoCodeFile",
                QStringList{QStringLiteral("read")} + kBoard +
                    QStringList{QStringLiteral("--out"), QStringLiteral("chip.bin")},
                ".hex or .rom"},
        Refusal{
            "UpdateWithoutFile",
            {QStringLiteral("firmware-update"), QStringLiteral("--port"), QStringLiteral("COM1")},
            "--hex is needed"},
        Refusal{"OptionTwice",
                QStringList{QStringLiteral("detect")} + kBoard +
                    QStringList{QStringLiteral("--port"), QStringLiteral("COM2")},
                "--port is given more than once"},
        Refusal{"OptionOfAnotherCommand",
                QStringList{QStringLiteral("detect")} + kBoard +
                    QStringList{QStringLiteral("--hex"), QStringLiteral("a.hex")},
                "hex"},
        Refusal{"StrayArgument",
                QStringList{QStringLiteral("erase")} + kBoard + QStringList{QStringLiteral("now")},
                "unexpected argument 'now'"},
        Refusal{"LockTwoWays",
                QStringList{QStringLiteral("fuses"), QStringLiteral("write")} + kBoard +
                    QStringList{QStringLiteral("--lock"), QStringLiteral("書込み禁止"),
                                QStringLiteral("--lock-byte"), QStringLiteral("0xFD")},
                "--lock and --lock-byte both choose the lock bits"},
        Refusal{"ProductionWithoutFiles", QStringList{QStringLiteral("production")} + kBoard,
                "--hex, --eep, both, or --elf are needed"},
        Refusal{"CounterWithoutSerial",
                QStringList{QStringLiteral("production")} + kBoard +
                    QStringList{QStringLiteral("--hex"), QStringLiteral("a.hex"),
                                QStringLiteral("--counter"), QStringLiteral("next")},
                "--serial is needed"},
        Refusal{"SerialWiderThanItsBytes",
                QStringList{QStringLiteral("production")} + kBoard +
                    QStringList{QStringLiteral("--hex"), QStringLiteral("a.hex"),
                                QStringLiteral("--serial"), QStringLiteral("0x10:1:256")},
                "production: --serial: 256 is wider than 1 byte(s)"},
        Refusal{"CountOfNoChips",
                QStringList{QStringLiteral("production")} + kBoard +
                    QStringList{QStringLiteral("--hex"), QStringLiteral("a.hex"),
                                QStringLiteral("--count"), QStringLiteral("0")},
                "--count takes a number of chips from 1, not '0'"},
        Refusal{"UnknownOption",
                QStringList{QStringLiteral("detect")} + kBoard +
                    QStringList{QStringLiteral("--bogus")},
                "detect: unknown option '--bogus' (mireth-cli detect --help lists the options)"},
        Refusal{"UnknownShortOption",
                QStringList{QStringLiteral("fuses"), QStringLiteral("read"), QStringLiteral("-x")} +
                    kBoard,
                "fuses read: unknown option '-x'"},
        Refusal{"ShortOptionWithoutItsValue", {QStringLiteral("erase"), QStringLiteral("-P")},
                "erase: Missing value after '-P'"},
        Refusal{"ShortNameTwiceOverItsLongName",
                QStringList{QStringLiteral("detect")} + kBoard +
                    QStringList{QStringLiteral("-p"), QStringLiteral("1")},
                "--device is given more than once"},
        Refusal{"HelpForNoSuchCommand", {QStringLiteral("help"), QStringLiteral("burn")},
                "help: unknown command 'burn'"},
        Refusal{"ByteTooLarge",
                QStringList{QStringLiteral("fuses"), QStringLiteral("write")} + kBoard +
                    QStringList{QStringLiteral("--fuse-byte"), QStringLiteral("0x1D2")},
                "--fuse-byte takes a byte such as 0xD2 or 210, not '0x1D2'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpForTheProgramAndForEachCommand) {
    const cli::ParsedCommandLine general = Parse({QStringLiteral("--help")});
    ASSERT_EQ(general.kind, Kind::Help);
    EXPECT_TRUE(general.text.contains(QStringLiteral("firmware-update")));
    EXPECT_TRUE(general.text.contains(QStringLiteral("Exit codes:")));
    const cli::ParsedCommandLine program =
        Parse({QStringLiteral("program"), QStringLiteral("--help")});
    ASSERT_EQ(program.kind, Kind::Help);
    EXPECT_TRUE(program.text.contains(QStringLiteral("--eep <file>")));
    EXPECT_TRUE(program.text.contains(QStringLiteral("130")));
    EXPECT_FALSE(program.text.contains(QStringLiteral("--out")));
}

TEST(CommandLine, ShortNamesAsProgrammerToolsSpellThem) {
    const cli::ParsedCommandLine parsed =
        Parse({QStringLiteral("detect"), QStringLiteral("-P"), QStringLiteral("/dev/ttyUSB0"),
               QStringLiteral("-p"), QStringLiteral("ATtiny26L"), QStringLiteral("-q"),
               QStringLiteral("-v")});
    ASSERT_EQ(parsed.kind, Kind::Run) << parsed.text.toStdString();
    EXPECT_EQ(parsed.options.port, QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(parsed.options.device, QStringLiteral("ATtiny26L"));
    EXPECT_TRUE(parsed.options.quiet);
    EXPECT_TRUE(parsed.options.verbose);
    const cli::ParsedCommandLine plain = Parse(QStringList{QStringLiteral("detect")} + kBoard);
    EXPECT_FALSE(plain.options.quiet);
    EXPECT_FALSE(plain.options.verbose);
}

struct HelpCase {
    const char* name;
    QStringList words;
    QStringList same;  // words that give the same text
    const char* starts;
};

class HelpWords : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpWords, GiveTheTextTheyAskFor) {
    const cli::ParsedCommandLine asked = Parse(GetParam().words);
    ASSERT_EQ(asked.kind, Kind::Help) << asked.text.toStdString();
    EXPECT_TRUE(asked.text.startsWith(QString::fromUtf8(GetParam().starts)))
        << asked.text.toStdString();
    EXPECT_EQ(Parse(GetParam().same).text, asked.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HelpWords,
    ::testing::Values(
        HelpCase{"Version", {QStringLiteral("--version")}, {QStringLiteral("-V")}, "mireth-cli 6."},
        HelpCase{"VersionAfterACommand",
                 {QStringLiteral("fuses"), QStringLiteral("write"), QStringLiteral("--version")},
                 {QStringLiteral("-V")},
                 "mireth-cli 6."},
        HelpCase{"HelpCommand", {QStringLiteral("help")}, {QStringLiteral("-h")},
                 "Usage: mireth-cli <command>"},
        HelpCase{"HelpForACommand",
                 {QStringLiteral("help"), QStringLiteral("program")},
                 {QStringLiteral("program"), QStringLiteral("-h")},
                 "Usage: mireth-cli program [options]"},
        HelpCase{"HelpForATwoWordCommand",
                 {QStringLiteral("help"), QStringLiteral("fuses"), QStringLiteral("read")},
                 {QStringLiteral("fuses"), QStringLiteral("read"), QStringLiteral("--help")},
                 "Usage: mireth-cli fuses read [options]"},
        HelpCase{"FusesHelp",
                 {QStringLiteral("fuses"), QStringLiteral("--help")},
                 {QStringLiteral("help"), QStringLiteral("fuses")},
                 "Usage: mireth-cli fuses read|write [options]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpNamesTheShortOptionsBesideTheirLongNames) {
    const QString help = Parse({QStringLiteral("help"), QStringLiteral("detect")}).text;
    for (const char* line : {"\n  -P, --port <path|COMn> ", "\n  -p, --device <name|index> ",
                             "\n      --trace <file> ", "\n  -v, --verbose ", "\n  -q, --quiet ",
                             "\n  -h, --help ", "\n  -V, --version "})
        EXPECT_TRUE(help.contains(QString::fromUtf8(line))) << line;
    const QString general = Parse({QStringLiteral("--help")}).text;
    EXPECT_TRUE(general.contains(QStringLiteral("\n  -V, --version ")));
    EXPECT_TRUE(general.contains(QStringLiteral("mireth-cli help <command>")));
}

TEST(CommandLine, FilesBecomeAbsoluteAndTheCommandIsTwoWordsWhereItIs) {
    const cli::ParsedCommandLine parsed = Parse(
        QStringList{QStringLiteral("verify")} + kBoard +
        QStringList{QStringLiteral("--hex"), QStringLiteral("prog.hex"), QStringLiteral("--json")});
    ASSERT_EQ(parsed.kind, Kind::Run) << parsed.text.toStdString();
    EXPECT_EQ(parsed.options.command, Command::Verify);
    EXPECT_EQ(parsed.options.hexFile, QDir::current().absoluteFilePath(QStringLiteral("prog.hex")));
    EXPECT_TRUE(parsed.options.eepFile.isEmpty());
    EXPECT_TRUE(parsed.options.json);
    EXPECT_EQ(parsed.options.port, QStringLiteral("/dev/ttyUSB0"));
}

TEST(CommandLine, AnElfFileIsTheCodeFile) {
    const cli::ParsedCommandLine parsed =
        Parse(QStringList{QStringLiteral("program")} + kBoard +
              QStringList{QStringLiteral("--elf"), QStringLiteral("build/app.elf")});
    ASSERT_EQ(parsed.kind, Kind::Run) << parsed.text.toStdString();
    EXPECT_EQ(parsed.options.hexFile,
              QDir::current().absoluteFilePath(QStringLiteral("build/app.elf")));
    EXPECT_TRUE(parsed.options.eepFile.isEmpty());
}

TEST(CommandLine, FuseChoicesAndBytesInEitherNotation) {
    const cli::ParsedCommandLine parsed =
        Parse(QStringList{QStringLiteral("fuses"), QStringLiteral("write")} + kBoard +
              QStringList{QStringLiteral("--cksel=0010"), QStringLiteral("--lock"),
                          QStringLiteral("プロテクトなし"), QStringLiteral("--fuse-byte"),
                          QStringLiteral("0xd2"), QStringLiteral("--fuse-high-byte"),
                          QStringLiteral("247")});
    ASSERT_EQ(parsed.kind, Kind::Run) << parsed.text.toStdString();
    const cli::Options& o = parsed.options;
    EXPECT_EQ(o.command, Command::FusesWrite);
    ASSERT_EQ(o.fieldChoices.size(), 2u);
    EXPECT_EQ(o.fieldChoices[0].list, views::PanelList::Cksel);
    EXPECT_EQ(o.fieldChoices[0].text, QStringLiteral("0010"));
    EXPECT_EQ(o.fieldChoices[1].list, views::PanelList::Lock);
    EXPECT_EQ(o.fuseByte, std::optional<std::uint8_t>(0xD2));
    EXPECT_EQ(o.fuseHighByte, std::optional<std::uint8_t>(0xF7));
    EXPECT_FALSE(o.lockByte);
    EXPECT_FALSE(o.allowResetDisable);
}

TEST(CommandLine, ProductionTakesTheSerialFieldCounterLogAndCount) {
    const cli::ParsedCommandLine parsed = Parse(
        QStringList{QStringLiteral("production")} + kBoard +
        QStringList{QStringLiteral("--hex"), QStringLiteral("a.hex"), QStringLiteral("--serial"),
                    QStringLiteral("0x10:2:1000:5:be"), QStringLiteral("--counter"),
                    QStringLiteral("next"), QStringLiteral("--log"), QStringLiteral("run.jsonl"),
                    QStringLiteral("--count"), QStringLiteral("20")});
    ASSERT_EQ(parsed.kind, Kind::Run) << parsed.text.toStdString();
    const cli::Options& o = parsed.options;
    EXPECT_EQ(o.command, Command::Production);
    ASSERT_TRUE(o.serial);
    EXPECT_EQ(o.serial->address, 0x10);
    EXPECT_EQ(o.serial->bytes, 2);
    EXPECT_EQ(o.serial->start, 1000u);
    EXPECT_EQ(o.serial->step, 5u);
    EXPECT_TRUE(o.serial->bigEndian);
    EXPECT_EQ(o.counterFile, QDir::current().absoluteFilePath(QStringLiteral("next")));
    EXPECT_EQ(o.logFile, QDir::current().absoluteFilePath(QStringLiteral("run.jsonl")));
    EXPECT_EQ(o.count, std::optional<int>(20));
    // All of them are optional: chip after chip, no numbers, no log, until stopped.
    const cli::ParsedCommandLine plain =
        Parse(QStringList{QStringLiteral("production")} + kBoard +
              QStringList{QStringLiteral("--hex"), QStringLiteral("a.hex")});
    ASSERT_EQ(plain.kind, Kind::Run) << plain.text.toStdString();
    EXPECT_FALSE(plain.options.serial);
    EXPECT_FALSE(plain.options.count);
}

}  // namespace
