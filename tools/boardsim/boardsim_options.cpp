/*
 * Turns the boardsim command line into an Options record. One table of switches feeds both the
 * parser and its help text, and ParseOptions then reads each switch back by name, so a name must
 * be spelled the same in both places. Parsing stops at the first bad argument with a message in
 * `error`, and `options` may by then be partly filled in. Delays are given in milliseconds but
 * stored in seconds.
 */
#include "boardsim/boardsim_options.h"

#include <QCommandLineParser>
#include <algorithm>
#include <cctype>
#include <map>

namespace boardsim {

namespace {

const char* const kDescription =
    "Simulates the ZT-KOR415 programmer board on a pseudo-terminal.\n"
    "Prints the terminal's path on the first line of its output, then serves the board's\n"
    "command set (ESC, ?, A, T, P, L, a, e, c, C, W, R, D, d, s, f, u, l, ;, F, r, :, o) and\n"
    "its firmware loader (U, four-byte word packets, FF FF FF FF) until it is ended by\n"
    "SIGTERM or SIGINT. The chip in the socket answers only in programming mode; its flash\n"
    "bits can only be cleared until it is erased, and its lock bits give it the lock modes\n"
    "of a real AT90S or ATtiny. Chip folders hold flash.hex, eeprom.eep and fuses.txt.";

// One row of the switch table. `alias` comes last and has a default, so rows without a second name
// can leave it out.
struct Switch {
    const char* name;
    const char* value;  // nullptr for a plain flag
    const char* help;
    const char* alias = nullptr;
};

// A row here only makes the parser accept the switch and list it in the help; it has no effect
// until ParseOptions reads it.
constexpr Switch kSwitches[] = {
    {"link", "path", "Also make <path> a symbolic link to the terminal (replacing an old link)."},
    {"device", "name|code|empty",
     "The chip in the socket, by name (AT90S2313, ATtiny26L...) or device code (0x20), or "
     "'empty' for an empty socket. Without it the socket holds a chip of whatever device "
     "the program selects with T."},
    {"locked", nullptr,
     "The chip (every chip, without --device) starts with both lock bits "
     "programmed: signature 02 01 00, reads locked, until a chip erase."},
    {"state", "folder",
     "Load the chip from <folder> at start when it holds one, and save it there on every L and "
     "at exit (--load and --save together).",
     "chip-file"},
    {"load", "folder", "Load the chip from <folder> at start."},
    {"save", "folder", "Save the chip to <folder> on every L and at exit."},
    {"socket", "folder",
     "A socket to change chips in while boardsim runs. <folder>/socket holds one line: "
     "'empty', or 'NAME [DEVICE] [locked]' to seat the chip kept in <folder>/NAME (a chip "
     "folder; a fresh DEVICE chip when it holds none yet; 'locked' programs both lock bits "
     "as it is seated). Replace the file whole (write socket.new, then rename it to socket): "
     "boardsim looks at it before it takes in each command, so a command sent after the "
     "rename meets the new socket. The chip taken out, and the seated chip on every L and at "
     "exit, is saved into its own folder. Each change is reported on standard output "
     "('socket: chip1 taken out'); a request that cannot be met leaves the socket empty. No "
     "socket file: the socket is empty. Not with --device, --locked, --state, --load or "
     "--save."},
    {"transcript", "file",
     "Write every command received to <file>, one line each: seconds since "
     "start, the letter and its data bytes in hexadecimal."},
    {"firmware-out", "file",
     "Write the firmware image the loader received to <file> as Intel "
     "HEX when the end packet comes."},
    {"baud", "rate", "Model wire time at <rate> baud: 10 bit times per byte, both ways."},
    {"prefix", "text", "Identification prefix (default 'ZT-KOR415  V')."},
    {"version", "version", "Firmware version in the identification (default 6.38)."},
    {"id-text", "text",
     "The whole identification text instead of prefix and version (CR LF "
     "is added)."},
    {"silent", nullptr, "Never answer."},
    {"answer-count", "n", "Answer the first <n> commands only (ESC counts), then go silent."},
    {"refuse", "letters", "Answer '?' to each of these command letters."},
    {"extra-bytes", "hex", "Send these bytes (hexadecimal, e.g. 3F0D) after every reply."},
    {"split", "n", "Send replies in pieces of <n> bytes."},
    {"split-gap", "ms", "Milliseconds between the pieces of a split reply (default 2)."},
    {"delay", "ms", "Wait <ms> milliseconds before every reply."},
    {"late", "letter:ms",
     "Answer command <letter> <ms> milliseconds after its last byte (instead of --delay); the "
     "replies after it wait their turn behind it. May be given once per letter, e.g. "
     "--late A:300 --late T:50."},
    {"loader-echoes", "n", "Loader: echo only the first <n> packets."},
    {"loader-wrong-echo-at", "n", "Loader: give packet number <n> (from 1) a wrong echo."},
};

bool ToNumber(const QString& text, double& value) {
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && value >= 0;
}

// "A:300" (the letter may be ':' itself, as in "::300"): the letter and the delay in seconds.
bool ParseLateReply(const QString& text, std::map<char, double>& late) {
    double milliseconds = 0;
    // The length is tested first because at(0) and at(1) need those characters to exist; "A:" is
    // too short. The 0x7F limit keeps the letter within one ASCII char, the type of the map's key.
    if (text.size() < 3 || text.at(0).unicode() > 0x7F || text.at(1) != u':' ||
        !ToNumber(text.mid(2), milliseconds))
        return false;
    // "A:300" stores 0.3 under 'A'. A letter given twice keeps its last delay.
    late[static_cast<char>(text.at(0).unicode())] = milliseconds / 1000;
    return true;
}

}  // namespace

bool ParseOptions(const QStringList& arguments, Options& options, QString& error) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    parser.addHelpOption();
    // An alias becomes a second name of the same option, so asking for "state" below also finds a
    // value given as --chip-file.
    for (const Switch& s : kSwitches) {
        QStringList names{QString::fromLatin1(s.name)};
        if (s.alias) names << QString::fromLatin1(s.alias);
        QCommandLineOption option(names, QString::fromLatin1(s.help));
        // The value name is what makes the parser expect an argument; an option without one is a
        // plain flag.
        if (s.value) option.setValueName(QString::fromLatin1(s.value));
        parser.addOption(option);
    }
    // parse() hands errors back, where process() would print them and exit. The price is that
    // --help has to be acted on by hand, and a command line with an unknown switch reports that
    // error even if --help is there too.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
        return false;
    }
    // Gives the last value when a switch is repeated and an empty string when it is absent.
    const auto value = [&](const char* name) { return parser.value(QString::fromLatin1(name)); };
    const auto set = [&](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
    // Does not ask whether the switch was given. An absent one reads as empty text, which is no
    // number, so `count` and `milliseconds` test set() before they call this.
    const auto number = [&](const char* name, double& out) {
        if (ToNumber(value(name), out)) return true;
        error = QStringLiteral("--%1 needs a number that is not negative").arg(QLatin1String(name));
        return false;
    };
    // A switch not given leaves `out` as it was.
    const auto count = [&](const char* name, int& out) {
        double n = 0;
        if (!set(name)) return true;
        if (!number(name, n)) return false;
        // The cast drops any fraction: "2.7" counts as 2.
        out = static_cast<int>(n);
        return true;
    };
    const auto milliseconds = [&](const char* name, double& seconds) {
        double n = 0;
        if (!set(name)) return true;
        if (!number(name, n)) return false;
        // "250" becomes 0.25.
        seconds = n / 1000;
        return true;
    };

    options.link = value("link");
    if (set("device")) {
        // The word "empty" is tried before the chip names and sets its own flag; `options.device`
        // then stays without a value.
        if (value("device").compare(QLatin1String("empty"), Qt::CaseInsensitive) == 0) {
            options.emptySocket = true;
        } else if (const ChipKind* kind = FindChipKind(value("device"))) {
            // Only the code is kept, so "AT90S2313", "0x20" and "32" all end up as 0x20.
            options.device = kind->code;
        } else {
            error = QStringLiteral("unknown device: ") + value("device");
            return false;
        }
    }
    options.locked = set("locked");
    // --state wins over --load and --save: with "--state a --load b" the chip is both loaded from
    // and saved to a.
    options.loadFolder = set("state") ? value("state") : value("load");
    options.saveFolder = set("state") ? value("state") : value("save");
    options.socketFolder = value("socket");
    // What counts is whether a switch was given, not its value, so even --load with an empty
    // folder name clashes with --socket.
    if (set("socket") &&
        (set("device") || set("locked") || set("state") || set("load") || set("save"))) {
        error = QStringLiteral(
            "--socket keeps its chips in its folder: it does not go with --device, --locked, "
            "--state, --load or --save");
        return false;
    }
    // An empty socketFolder is also what Options holds when --socket is absent, so an explicit
    // empty one has to be refused here or the two could not be told apart.
    if (set("socket") && options.socketFolder.isEmpty()) {
        error = QStringLiteral("--socket needs a folder");
        return false;
    }
    options.transcript = value("transcript");
    options.firmwareOut = value("firmware-out");

    // Testing set() rather than for empty text lets --prefix "" ask for no prefix at all instead
    // of the default.
    const QByteArray prefix =
        set("prefix") ? value("prefix").toLatin1() : QByteArray(Board::kDefaultPrefix);
    const QByteArray version =
        set("version") ? value("version").toLatin1() : QByteArray(Board::kDefaultVersion);
    // With --id-text the prefix and version worked out above go unused.
    options.idText = set("id-text") ? value("id-text").toLatin1() + "\r\n"
                                    : Board::identificationText(prefix, version);

    Faults& f = options.faults;
    if (!count("baud", options.baud)) return false;
    f.silent = set("silent");
    if (!count("answer-count", f.answeredCommands)) return false;
    f.refusedLetters = value("refuse").toLatin1();
    // values() returns every --late in the order given, where value() would return only the last.
    for (const QString& late : parser.values(QStringLiteral("late"))) {
        if (ParseLateReply(late, f.lateReplies)) continue;
        error = QStringLiteral("--late needs a command letter, ':' and milliseconds, e.g. A:300");
        return false;
    }
    // The check runs only when the switch is there, since an empty value is refused below.
    if (set("extra-bytes")) {
        const QByteArray hex = value("extra-bytes").toLatin1();
        // fromHex skips characters that are not hexadecimal digits without reporting them, so they
        // must be looked for separately. The cast matters because isxdigit is undefined for
        // negative values, which a Latin-1 letter such as 0xE9 is where char is signed.
        const bool digits = std::all_of(hex.begin(), hex.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0;
        });
        f.extraBytes = QByteArray::fromHex(hex);
        // "3F0D" passes and gives the two bytes 3F 0D; "3F0" fails for its odd length.
        if (!digits || hex.isEmpty() || hex.size() % 2 != 0) {
            error = QStringLiteral("--extra-bytes needs pairs of hexadecimal digits");
            return false;
        }
    }
    // Switches not given count as success, and the chain ends at the first bad number, so `error`
    // names that switch.
    return count("split", f.splitBytes) && milliseconds("split-gap", f.splitGap) &&
           milliseconds("delay", f.replyDelay) && count("loader-echoes", f.loaderEchoedPackets) &&
           count("loader-wrong-echo-at", f.loaderWrongEchoAt);
}

}  // namespace boardsim
