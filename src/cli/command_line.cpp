#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "actions/file_commands.h"
#include "cli/command_table.h"
#include "cli/fuse_fields.h"
#include "cli/help_text.h"
#include "cli/production_serial.h"

namespace cli {

namespace {

using Kind = ParsedCommandLine::Kind;

ParsedCommandLine Refused(const QString& why) { return {Kind::Error, {}, why}; }

// The command the words name and how many words it took; nothing when they name none.
std::optional<std::pair<Command, int>> CommandOf(const QStringList& words) {
    for (const CommandSpec& spec : kCommands) {
        const QStringList name = CommandName(spec.command).split(u' ');
        if (words.mid(0, name.size()) == name) return std::pair{spec.command, int(name.size())};
    }
    return std::nullopt;
}

// A byte as 0xD2 or as 210.
std::optional<std::uint8_t> ByteOf(const QString& text) {
    bool ok = false;
    const QString t = text.trimmed();
    const bool hex = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const uint value = hex ? t.mid(2).toUInt(&ok, 16) : t.toUInt(&ok, 10);
    if (!ok || value > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// "-p" for a one-letter name, "--device" for a word.
QString DashedName(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

bool IsHelpWord(const QString& word) {
    return word == QLatin1String("--help") || word == QLatin1String("-h");
}

// `help`, `help <command>` and `help fuses`.
ParsedCommandLine HelpFor(const QStringList& words) {
    if (words.isEmpty()) return {Kind::Help, {}, GeneralHelp()};
    if (const auto command = CommandOf(words); command && command->second == words.size())
        return {Kind::Help, {}, CommandHelp(command->first)};
    if (words == QStringList{QStringLiteral("fuses")}) return {Kind::Help, {}, FusesHelp()};
    return Refused(QStringLiteral("help: unknown command '") + words.join(u' ') +
                   QStringLiteral("' (mireth-cli --help lists the commands)"));
}

QString Absolute(const QString& path) {
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

class Reader {
public:
    Reader(Command command, const QStringList& arguments) : command_(command) {
        for (const OptionSpec& spec : OptionsOf(command)) {
            QStringList names{QString::fromLatin1(spec.name)};
            if (const char letter = ShortNameOf(spec.name)) names.prepend(QString(QChar(letter)));
            QCommandLineOption option(names);
            if (spec.value) option.setValueName(QString::fromLatin1(spec.value));
            parser_.addOption(option);
            known_ << names.last();
        }
        parser_.addOption(
            QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
        parser_.addOption(
            QCommandLineOption(QStringList{QStringLiteral("V"), QStringLiteral("version")}));
        parsed_ = parser_.parse(arguments);
    }

    ParsedCommandLine read() {
        const QString name = CommandName(command_);
        if (!parsed_) return Refused(name + QStringLiteral(": ") + parseError());
        if (parser_.isSet(QStringLiteral("help"))) return {Kind::Help, {}, CommandHelp(command_)};
        if (parser_.isSet(QStringLiteral("version"))) return {Kind::Help, {}, VersionText()};
        if (!parser_.positionalArguments().isEmpty())
            return Refused(name + QStringLiteral(": unexpected argument '") +
                           parser_.positionalArguments().first() + u'\'');
        for (const OptionSpec& spec : OptionsOf(command_)) {
            if (spec.value && parser_.values(QString::fromLatin1(spec.name)).size() > 1)
                return Refused(name + QStringLiteral(": --") + QString::fromLatin1(spec.name) +
                               QStringLiteral(" is given more than once"));
        }
        Options o;
        o.command = command_;
        o.port = value("port");
        o.device = value("device");
        // The ELF file is the code file that brings its own EEPROM.
        o.hexFile = Absolute(set("elf") ? value("elf") : value("hex"));
        o.eepFile = Absolute(value("eep"));
        o.outFile = Absolute(value("out"));
        o.traceFile = Absolute(value("trace"));
        o.json = set("json");
        o.quiet = set("quiet");
        o.verbose = set("verbose");
        o.allowResetDisable = set("allow-reset-disable");
        o.force = set("force");
        o.watch = set("watch");
        o.writeFusesFromFile = set("write-fuses-from-file");
        o.allowEmpty = set("allow-empty");
        for (const FuseField& field : kFuseFields)
            if (set(field.option)) o.fieldChoices.push_back({field.list, value(field.option)});
        if (!readByte("fuse-byte", o.fuseByte) || !readByte("fuse-high-byte", o.fuseHighByte) ||
            !readByte("lock-byte", o.lockByte))
            return Refused(error_);
        if (!readProduction(o)) return Refused(name + QStringLiteral(": ") + error_);
        const QString missing = Missing(o);
        if (!missing.isEmpty()) return Refused(name + QStringLiteral(": ") + missing);
        return {Kind::Run, o, {}};
    }

private:
    // Only the command's own options are asked about: the parser warns of any other name.
    bool set(const char* option) const {
        const QString name = QString::fromLatin1(option);
        return parsed_ && known_.contains(name) && parser_.isSet(name);
    }

    // The parser's reason, with an unknown option named as it is typed.
    QString parseError() const {
        const QStringList unknown = parser_.unknownOptionNames();
        if (unknown.isEmpty()) return parser_.errorText();
        const QString& option = unknown.first();
        return QStringLiteral("unknown option '") + DashedName(option) +
               QStringLiteral("' (mireth-cli ") + CommandName(command_) +
               QStringLiteral(" --help lists the options)");
    }
    QString value(const char* option) const {
        return set(option) ? parser_.value(QString::fromLatin1(option)) : QString();
    }

    bool readByte(const char* option, std::optional<std::uint8_t>& byte) {
        if (!set(option)) return true;
        byte = ByteOf(value(option));
        if (byte) return true;
        error_ = CommandName(command_) + QStringLiteral(": --") + QString::fromLatin1(option) +
                 QStringLiteral(" takes a byte such as 0xD2 or 210, not '") + value(option) + u'\'';
        return false;
    }

    // --serial, --counter, --log and --count.
    bool readProduction(Options& o) {
        o.counterFile = Absolute(value("counter"));
        o.logFile = Absolute(value("log"));
        if (set("serial")) {
            const SerialFieldChoice serial = ParseSerialField(value("serial"));
            error_ = serial.error;
            o.serial = serial.field;
            if (!o.serial) return false;
        }
        if (!set("count")) return true;
        bool ok = false;
        const int count = value("count").toInt(&ok);
        if (ok && count > 0) {
            o.count = count;
            return true;
        }
        error_ = QStringLiteral("--count takes a number of chips from 1, not '") + value("count") +
                 u'\'';
        return false;
    }

    // What the command needs and was not given, or options that contradict each other.
    QString Missing(const Options& o) const {
        if (NeedsPort(command_) && o.port.isEmpty()) return QStringLiteral("--port is needed");
        if (NeedsDevice(command_) && o.device.isEmpty())
            return QStringLiteral("--device is needed");
        switch (command_) {
            case Command::Program:
            case Command::Verify:
                if (set("elf") && (set("hex") || set("eep")))
                    return QStringLiteral("--elf gives both memories: not with --hex or --eep");
                if (o.hexFile.isEmpty() && o.eepFile.isEmpty())
                    return QStringLiteral("--hex, --eep, both, or --elf are needed");
                break;
            case Command::Production:
                if (set("elf") && (set("hex") || set("eep")))
                    return QStringLiteral("--elf gives both memories: not with --hex or --eep");
                if (o.hexFile.isEmpty() && o.eepFile.isEmpty())
                    return QStringLiteral("--hex, --eep, both, or --elf are needed");
                if (!o.counterFile.isEmpty() && !o.serial)
                    return QStringLiteral(
                        "--counter keeps the numbers --serial gives; --serial is needed");
                break;
            case Command::Read:
                if (o.outFile.isEmpty()) return QStringLiteral("--out is needed");
                if (!actions::IsCodeFileName(o.outFile))
                    return QStringLiteral(
                        "--out names a code file ending in .hex or .rom (the EEPROM goes "
                        "beside it as .eep)");
                break;
            case Command::FirmwareUpdate:
                if (o.hexFile.isEmpty()) return QStringLiteral("--hex is needed");
                break;
            case Command::FusesWrite:
                if (o.lockByte && set("lock"))
                    return QStringLiteral("--lock and --lock-byte both choose the lock bits");
                break;
            case Command::Detect:
            case Command::Erase:
            case Command::FusesRead:
            case Command::Calibration:
            case Command::Devices:
                break;
        }
        return {};
    }

    Command command_;
    QStringList known_;  // the long names of the command's options
    QCommandLineParser parser_;
    bool parsed_ = false;
    QString error_;
};

}  // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    const QStringList words = arguments.mid(1);
    if (words.isEmpty()) return Refused(QStringLiteral("a command is needed\n\n") + GeneralHelp());
    if (IsHelpWord(words.first())) return {Kind::Help, {}, GeneralHelp()};
    if (words.first() == QLatin1String("help")) return HelpFor(words.mid(1));
    if (words.first() == QLatin1String("--version") || words.first() == QLatin1String("-V"))
        return {Kind::Help, {}, VersionText()};
    const auto command = CommandOf(words);
    if (!command && words.first() == QLatin1String("fuses")) {
        if (words.size() > 1 && IsHelpWord(words.at(1))) return {Kind::Help, {}, FusesHelp()};
        return Refused(
            QStringLiteral("fuses: read or write is needed (mireth-cli fuses --help)"));
    }
    if (!command)
        return Refused(QStringLiteral("unknown command '") + words.first() +
                       QStringLiteral("' (mireth-cli --help lists the commands)"));
    const QStringList rest = arguments.mid(0, 1) + words.mid(command->second);
    return Reader(command->first, rest).read();
}

}  // namespace cli
