// mireth-cli production against boardsim's socket: chip after chip as each is seated, each with
// its own serial number and its log line; several boards on one counter; Ctrl+C; refusals.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <csignal>

#include "cli_process.h"
#include "support/boardsim_process.h"
#include "support/saved_chip.h"
#include "support/write_protection.h"

namespace {

using Production = CliProcess;

// These sizes must fit the AT90S2313, as saved chips are read and the .eep file is expanded to
// exactly this length before they are compared.
constexpr int kFlashBytes2313 = 2048;
constexpr int kEepromBytes2313 = 128;
// Has to agree with the 0x10 that opens the --serial values below, because SerialIn reads the
// number back from here.
constexpr int kSerialAddress = 0x10;

// CRC-32 bit by bit, so that the run's table-driven one is checked by other code.
QString Crc32Text(const QByteArray& bytes) {
    // The register starts as all ones and is inverted at the end, so empty input gives "00000000".
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, which applies
        // the polynomial without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // Padded to eight digits and upper case, because the log's CRC is compared as text: a value of
    // 0x1A2B has to read "00001A2B".
    return QStringLiteral("%1").arg(crc ^ 0xFFFFFFFFu, 8, 16, QLatin1Char('0')).toUpper();
}

// The log's lines, each parsed; a line that is not one JSON object fails the test.
std::vector<QJsonObject> LogLines(const QString& path) {
    QFile file(path);
    std::vector<QJsonObject> lines;
    // A log that does not exist yet counts as no lines, so the waiting loops can poll before the
    // run has created it.
    if (!file.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        const QJsonDocument document = QJsonDocument::fromJson(line);
        EXPECT_TRUE(document.isObject()) << line.constData();
        // A line that failed the check is still added, as an empty object, so the later lines keep
        // their index and the count stays true.
        lines.push_back(document.object());
    }
    return lines;
}

// Waits, while `process` runs, until the log holds `count` lines (at most 60 s).
bool WaitForLogLines(QProcess& process, const QString& log, std::size_t count) {
    const QDeadlineTimer deadline(60000);
    // Each round reads and parses the whole log again. waitForFinished serves as the pause between
    // rounds and returns early when the process ends, so a run that dies does not use up the full
    // minute.
    while (LogLines(log).size() < count && !deadline.hasExpired() &&
           process.state() == QProcess::Running)
        process.waitForFinished(50);
    // Counted afresh after the loop, so lines written just before the process ended or the
    // deadline passed still count.
    return LogLines(log).size() >= count;
}

// How often `text` occurs in the trace log `trace`.
qsizetype TraceCount(const QString& trace, const QString& text) {
    QFile file(trace);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return QString::fromUtf8(file.readAll()).count(text);
}

// Waits, while `process` runs, until `text` occurs more than `before` times in the trace log.
bool WaitForTrace(QProcess& process, const QString& trace, const QString& text, qsizetype before) {
    const QDeadlineTimer deadline(60000);
    while (TraceCount(trace, text) <= before && !deadline.hasExpired() &&
           process.state() == QProcess::Running)
        process.waitForFinished(20);
    return TraceCount(trace, text) > before;
}

// Takes the chip out and waits until the run has seen the socket empty, as a hand at the bench
// does before it seats the next.
bool TakeOut(QProcess& process, const QString& socketFolder, const QString& trace) {
    // The signature text that the trace shows for an empty socket. Its count is taken before the
    // chip is removed, so an older look at an empty socket is not mistaken for the new one.
    const QString empty = QStringLiteral("FF:FF:FF");
    const qsizetype before = TraceCount(trace, empty);
    // If the chip cannot be removed, the && ends here with false and nothing is waited for.
    return SeatChip(socketFolder, QStringLiteral("empty")) &&
           WaitForTrace(process, trace, empty, before);
}

// Reads two bytes, low byte first: 1000 is 0x03E8, stored as E8 03. Each char goes through uint8_t
// first, as a negative char would otherwise set all the upper bits of the result.
std::uint32_t SerialIn(const QByteArray& eeprom) {
    return static_cast<std::uint8_t>(eeprom.at(kSerialAddress)) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(eeprom.at(kSerialAddress + 1)))
               << 8;
}

// production for the AT90S2313 example; `hex` in place of its code file when given.
QStringList ProductionArguments(const QString& pty, const QStringList& more,
                                const QString& hex = {}) {
    // The common stem of both example files. Only the code file can be replaced; the .eep file is
    // passed in every case.
    const QString example = ExampleFile(QStringLiteral("at90s2313_blink"));
    return QStringList{QStringLiteral("production"),
                       QStringLiteral("--port"),
                       pty,
                       QStringLiteral("--device"),
                       QStringLiteral("AT90S2313"),
                       QStringLiteral("--hex"),
                       hex.isEmpty() ? example + QStringLiteral(".hex") : hex,
                       QStringLiteral("--eep"),
                       example + QStringLiteral(".eep")} +
           more;
}

TEST_F(Production, ChipAfterChipGetsTheNextNumberAndAWrongChipIsLoggedUntouched) {
    const Board& board = startBoardWithSocket({});
    const QString log = file(QStringLiteral("run.jsonl"));
    const QString trace = file(QStringLiteral("trace.txt"));
    // The serial value holds address, width in bytes, first number and step: two bytes at 0x10,
    // starting at 1000 and rising by 7. --count 3 counts good chips only, so four chips are seated
    // before the run ends by itself.
    std::unique_ptr<QProcess> running = start(ProductionArguments(
        board.pty, {QStringLiteral("--serial"), QStringLiteral("0x10:2:1000:7"),
                    QStringLiteral("--log"), log, QStringLiteral("--count"), QStringLiteral("3"),
                    QStringLiteral("--trace"), trace, QStringLiteral("--json")}));
    // Raised before each wait, so the loop waits for one, two and then three lines. The wrong chip
    // must get its line too, or the second wait fails.
    std::size_t lines = 0;
    // Each text gives a chip's name and its device; the name is also the folder under chipFolder
    // where the chip's contents are read back below.
    for (const char* chip : {"one AT90S2313", "wrong AT90S8515", "two AT90S2313"}) {
        ASSERT_TRUE(SeatChip(board.chipFolder, QString::fromLatin1(chip)));
        ASSERT_TRUE(WaitForLogLines(*running, log, ++lines)) << chip;
        // The next chip may be seated only after the run has seen the socket empty; otherwise it
        // could not tell a new chip from the one it has just finished.
        ASSERT_TRUE(TakeOut(*running, board.chipFolder, trace)) << chip;
    }
    // The third good chip ends the run; it is not waited for.
    ASSERT_TRUE(SeatChip(board.chipFolder, QStringLiteral("three AT90S2313")));
    const Run result = finish(*running);
    // The wrong chip failed, so not every chip passed.
    EXPECT_EQ(result.code, 1) << result.err.toStdString();

    const QString eep = ExampleFile(QStringLiteral("at90s2313_blink.eep"));
    const std::vector<QJsonObject> logged = LogLines(log);
    // Stops here on any other count, as the indexes 0 to 3 are used below.
    ASSERT_EQ(logged.size(), 4u);
    struct Expected {
        const char* chip;
        std::size_t line;
        std::uint32_t serial;
    };
    // The numbers run on without a gap, 1000, 1007, 1014, although the wrong chip came between the
    // first two: a chip that is refused uses up no number.
    for (const Expected& e :
         {Expected{"one", 0, 1000}, Expected{"two", 2, 1007}, Expected{"three", 3, 1014}}) {
        const SavedChip chip = ReadSavedChip(board.chipFolder + u'/' + QLatin1String(e.chip),
                                             kFlashBytes2313, kEepromBytes2313);
        EXPECT_EQ(SerialIn(chip.eeprom), e.serial) << e.chip;
        // The two serial bytes are copied from the chip into the expected image, because SerialIn
        // has already checked them. The comparison then proves that every other EEPROM byte is
        // what the .eep file says and that the serial spilled over nothing.
        QByteArray expectedEeprom = HexBytes(eep, kEepromBytes2313);
        expectedEeprom[kSerialAddress] = chip.eeprom.at(kSerialAddress);
        expectedEeprom[kSerialAddress + 1] = chip.eeprom.at(kSerialAddress + 1);
        EXPECT_EQ(chip.eeprom, expectedEeprom) << e.chip;
        const QJsonObject& line = logged[e.line];
        EXPECT_EQ(line[QStringLiteral("status")].toString(), QStringLiteral("ok")) << e.chip;
        EXPECT_EQ(line[QStringLiteral("serial")].toInteger(), e.serial);
        // Both checksums are worked out from the chip's saved contents, so the logged EEPROM value
        // must include the serial number and not just the .eep file's data.
        EXPECT_EQ(line[QStringLiteral("flashCrc32")].toString(), Crc32Text(chip.flash));
        EXPECT_EQ(line[QStringLiteral("eepromCrc32")].toString(), Crc32Text(chip.eeprom));
        EXPECT_EQ(line[QStringLiteral("signature")].toString(), QStringLiteral("1E:91:01"));
        EXPECT_EQ(line[QStringLiteral("port")].toString(), board.pty);
        EXPECT_TRUE(line[QStringLiteral("stoppedAt")].isNull());
        // These values depend on the moment or the board, so they only have to be present.
        for (const char* key : {"time", "firmwareVersion", "chip", "seconds"})
            EXPECT_FALSE(line[QLatin1String(key)].isNull()) << key;
    }
    const QJsonObject& wrong = logged[1];
    EXPECT_EQ(wrong[QStringLiteral("status")].toString(), QStringLiteral("chip-mismatch"));
    EXPECT_EQ(wrong[QStringLiteral("chip")].toString(), QStringLiteral("AT90S8515"));
    EXPECT_TRUE(wrong[QStringLiteral("serial")].isNull());
    EXPECT_TRUE(wrong[QStringLiteral("flashCrc32")].isNull());
    // 8192 and 512 are the flash and EEPROM sizes of the AT90S8515. Every byte still reading 0xFF
    // shows that nothing was programmed into it.
    const SavedChip untouched =
        ReadSavedChip(board.chipFolder + QStringLiteral("/wrong"), 8192, 512);
    EXPECT_EQ(untouched.flash, QByteArray(8192, '\xff'));
    EXPECT_EQ(untouched.eeprom, QByteArray(512, '\xff'));

    // One JSON object per chip with the running counts, then the summary.
    const QStringList objects = result.out.split(u'\n', Qt::SkipEmptyParts);
    // Four chips and one summary make five; the empty piece after the last newline is skipped.
    ASSERT_EQ(objects.size(), 5) << result.out.toStdString();
    // The third object belongs to the chip "two": by then "one" and "two" are good and "wrong" has
    // failed, hence 2 and 1.
    const QJsonObject third = QJsonDocument::fromJson(objects[2].toUtf8()).object();
    EXPECT_EQ(third[QStringLiteral("chip")][QStringLiteral("serial")].toInteger(), 1007);
    EXPECT_EQ(third[QStringLiteral("counts")][QStringLiteral("good")].toInt(), 2);
    EXPECT_EQ(third[QStringLiteral("counts")][QStringLiteral("failed")].toInt(), 1);
    const QJsonObject summary = QJsonDocument::fromJson(objects[4].toUtf8()).object();
    // A null chip is what tells the summary from the objects for single chips.
    EXPECT_TRUE(summary[QStringLiteral("chip")].isNull());
    EXPECT_EQ(summary[QStringLiteral("counts")][QStringLiteral("total")].toInt(), 4);
    EXPECT_EQ(summary[QStringLiteral("exitCode")].toInt(), 1);

    // Watching the socket leaves a trace line when it changes, not one per look: the empty
    // socket at most once at the start and after each chip, and no reply line of the looks.
    EXPECT_LE(TraceCount(trace, QStringLiteral("FF:FF:FF")), 4);
    // Each look is one "A"; each connection start sends one untraced "A" besides (the run's and
    // each programmed chip's), and every chip is looked at at least twice.
    constexpr qsizetype kConnections = 4;
    // Four chips with two looks each. The 4 connections above are the run's own and one for each
    // of the three programmed chips, so at least 12 "A" must remain once the traced ones are
    // subtracted.
    constexpr qsizetype kFewestLooks = 8;
    EXPECT_GE(TranscriptLetters(board.transcript).count('A') -
                  TraceCount(trace, QStringLiteral("A_AvrExtend command A : ")),
              kConnections + kFewestLooks);
}

TEST_F(Production, TwoBoardsOnOneCounterNeverGiveANumberTwice) {
    // Both runs get the same counter file and the same log, so they have to share the two files
    // while working at the same time.
    const QString counter = file(QStringLiteral("next-serial"));
    const QString log = file(QStringLiteral("both.jsonl"));
    // The part of the verify result that reads the same in Japanese and in English.
    const QString verified = QStringLiteral("FLASH : OK / EEPROM : OK");
    std::vector<const Board*> boards;
    // Both runs are started before either is waited for, so they overlap.
    std::vector<std::unique_ptr<QProcess>> runs;
    QStringList traces;
    for (int i = 0; i < 2; ++i) {
        const Board& board = startBoardWithSocket({});
        boards.push_back(&board);
        traces << file(QStringLiteral("trace%1.txt").arg(i));
        // Seated before the run starts, so each run finds its first chip at once.
        ASSERT_TRUE(SeatChip(board.chipFolder, QStringLiteral("first AT90S2313")));
        runs.push_back(start(ProductionArguments(
            board.pty,
            {QStringLiteral("--serial"), QStringLiteral("0x10:2:500"), QStringLiteral("--counter"),
             counter, QStringLiteral("--log"), log, QStringLiteral("--count"), QStringLiteral("2"),
             QStringLiteral("--trace"), traces[i], QStringLiteral("--quiet")})));
    }
    for (int i = 0; i < 2; ++i) {
        // Waits on each run's own trace, because a line in the shared log would not tell which
        // board has finished. The trace is new, so one occurrence is enough.
        ASSERT_TRUE(WaitForTrace(*runs[i], traces[i], verified, 0)) << i;
        ASSERT_TRUE(TakeOut(*runs[i], boards[i]->chipFolder, traces[i])) << i;
        ASSERT_TRUE(SeatChip(boards[i]->chipFolder, QStringLiteral("second AT90S2313")));
    }
    // A set, since which board gets which number depends on timing. A number given twice would
    // leave fewer than four entries and fail the comparison below.
    QSet<std::uint32_t> numbers;
    for (int i = 0; i < 2; ++i) {
        const Run result = finish(*runs[i]);
        EXPECT_EQ(result.code, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.contains(QStringLiteral("production: 2 good, 0 failed, 2 total")))
            << result.out.toStdString();
        for (const char* name : {"/first", "/second"})
            numbers.insert(SerialIn(ReadSavedChip(boards[i]->chipFolder + QLatin1String(name),
                                                  kFlashBytes2313, kEepromBytes2313)
                                        .eeprom));
    }
    EXPECT_EQ(numbers, (QSet<std::uint32_t>{500, 501, 502, 503}));
    QFile next(counter);
    ASSERT_TRUE(next.open(QIODevice::ReadOnly));
    // The file holds the next free number: four chips from 500 with the default step of 1 leave
    // 504.
    EXPECT_EQ(next.readAll().trimmed(), QByteArray("504"));
    EXPECT_EQ(LogLines(log).size(), 4u);
}

TEST_F(Production, CtrlCDuringAChipEndsAfterAWordLogsItStoppedAndUsesOneNumber) {
    const Board& board = startBoardWithSocket({QStringLiteral("--baud"), QStringLiteral("57600")});
    ASSERT_TRUE(SeatChip(board.chipFolder, QStringLiteral("big AT90S8515")));
    const QString counter = file(QStringLiteral("counter"));
    const QString log = file(QStringLiteral("stopped.jsonl"));
    const QString example = ExampleFile(QStringLiteral("at90s8515_wave"));
    // A four-byte serial at address 0; 70000 does not fit in 16 bits, so a shortened number would
    // show up in the log. No --count is given: the signal has to end the run.
    std::unique_ptr<QProcess> running =
        start({QStringLiteral("production"), QStringLiteral("--port"), board.pty,
               QStringLiteral("--device"), QStringLiteral("AT90S8515"), QStringLiteral("--hex"),
               example + QStringLiteral(".hex"), QStringLiteral("--serial"),
               QStringLiteral("0:4:70000:10"), QStringLiteral("--counter"), counter,
               QStringLiteral("--log"), log});
    // Well into the flash words: the board has taken a few of them, each ending with "C".
    constexpr qsizetype kWordsBeforeCtrlC = 32;
    const QDeadlineTimer deadline(60000);
    while (TranscriptLetters(board.transcript).count('C') < kWordsBeforeCtrlC &&
           !deadline.hasExpired() && running->state() == QProcess::Running)
        running->waitForFinished(20);
    // The loop also ends at the deadline or when the process dies, so the count is checked again
    // before the signal is sent.
    ASSERT_GE(TranscriptLetters(board.transcript).count('C'), kWordsBeforeCtrlC);
    ::kill(static_cast<pid_t>(running->processId()), SIGINT);
    const Run stopped = finish(*running);
    EXPECT_EQ(stopped.code, 1) << stopped.err.toStdString();
    EXPECT_TRUE(stopped.out.contains(QStringLiteral("production: 0 good, 1 failed, 1 total")))
        << stopped.out.toStdString();

    // Each flash word is sent as "c" and then "C". The last "C" directly after a "c" means that
    // the word was completed, and the "L" right behind it that no further programming letter
    // followed the signal.
    const QByteArray letters = TranscriptLetters(board.transcript);
    const qsizetype lastWord = letters.lastIndexOf('C');
    EXPECT_EQ(letters.at(lastWord - 1), 'c');
    // mid gives an empty array when nothing follows, so a transcript that ends here fails the
    // check instead of being read past its end.
    EXPECT_EQ(letters.mid(lastWord + 1, 1), QByteArray("L")) << letters.right(20).constData();

    const std::vector<QJsonObject> logged = LogLines(log);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0][QStringLiteral("status")].toString(), QStringLiteral("stopped"));
    // Only the start is compared, as the address depends on when the signal arrived.
    EXPECT_TRUE(logged[0][QStringLiteral("stoppedAt")].toString().startsWith(
        QStringLiteral("program-flash 0x")))
        << logged[0][QStringLiteral("stoppedAt")].toString().toStdString();
    EXPECT_EQ(logged[0][QStringLiteral("serial")].toInteger(), 70000);
    // The one number used, and no further.
    QFile next(counter);
    ASSERT_TRUE(next.open(QIODevice::ReadOnly));
    // A stopped chip has used its number: the counter stands one step on, 70000 + 10, so no later
    // chip can be given 70000 again.
    EXPECT_EQ(next.readAll().trimmed(), QByteArray("70010"));
}

// What is refused before the board hears anything.
TEST_F(Production, RefusesWhatCannotWorkBeforeTheBoardHearsAnything) {
    const Board& board = startBoardWithSocket({});
    // With a matching chip seated, an empty socket cannot be the reason for any refusal below.
    ASSERT_TRUE(SeatChip(board.chipFolder, QStringLiteral("chip AT90S2313")));
    const QString corrupt = file(QStringLiteral("corrupt"));
    QFile bad(corrupt);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Begins with digits on purpose: a reader that stopped at the first other character would take
    // it for 12.
    bad.write("12x\n");
    bad.close();
    const QString readOnly = file(QStringLiteral("read-only"));
    QFile fixed(readOnly);
    ASSERT_TRUE(fixed.open(QIODevice::WriteOnly));
    // A valid number, so that the missing write permission is the only thing wrong with this file.
    fixed.write("7\n");
    fixed.close();
    const WriteProtection protection(readOnly);
    // Without working protection the file could be written and its case would prove nothing.
    ASSERT_TRUE(protection.active());
    // The folder "missing" is never created, so the log cannot be opened there.
    const QString noFolder = file(QStringLiteral("missing/run.jsonl"));
    const QString blank = file(QStringLiteral("blank.hex"));
    QFile blankHex(blank);
    ASSERT_TRUE(blankHex.open(QIODevice::WriteOnly));
    // A lone Intel HEX end record: a well-formed file that holds no data.
    blankHex.write(":00000001FF\r\n");
    blankHex.close();

    struct Case {
        const char* what;
        QStringList more;
        const char* said;
    };
    // Two limits are just crossed here. Two bytes at 0x7F would need 0x80 as well, but 128 bytes
    // of EEPROM end at 0x7F; and 300 is more than the 255 that one byte can hold.
    const Case cases[] = {
        {"corrupt counter",
         {QStringLiteral("--serial"), QStringLiteral("0x10:2:1"), QStringLiteral("--counter"),
          corrupt},
         "not a counter file"},
        {"counter not writable",
         {QStringLiteral("--serial"), QStringLiteral("0x10:2:1"), QStringLiteral("--counter"),
          readOnly},
         "not writable"},
        {"serial outside the EEPROM",
         {QStringLiteral("--serial"), QStringLiteral("0x7F:2:1")},
         "outside the device's EEPROM"},
        {"number wider than the field",
         {QStringLiteral("--serial"), QStringLiteral("0x10:1:300")},
         "wider than 1 byte"},
        {"log not writable", {QStringLiteral("--log"), noFolder}, "--log"},
    };
    for (const Case& c : cases) {
        const Run refused =
            run(ProductionArguments(board.pty, c.more + QStringList{QStringLiteral("--json")}));
        EXPECT_EQ(refused.code, 2) << c.what;
        EXPECT_TRUE(
            refused.json()[QStringLiteral("error")].toString().contains(QLatin1String(c.said)))
            << c.what << ": " << refused.out.toStdString();
    }
    // Run apart from the table because it replaces the code file. The .eep file still holds data,
    // so data for the EEPROM alone does not make up for an empty code file.
    const Run noData = run(ProductionArguments(board.pty, {QStringLiteral("--json")}, blank));
    EXPECT_EQ(noData.code, 2);
    EXPECT_TRUE(noData.json()[QStringLiteral("error")].toString().contains(
        QStringLiteral("no program data")))
        << noData.out.toStdString();
    // Checked once after all the runs, which share this board: a single letter sent by any of them
    // fails here.
    EXPECT_TRUE(TranscriptLetters(board.transcript).isEmpty());
    QFile counterFile(corrupt);
    ASSERT_TRUE(counterFile.open(QIODevice::ReadOnly));
    // The refused counter file must keep its bytes and not be reset to a fresh number.
    EXPECT_EQ(counterFile.readAll(), QByteArray("12x\n"));
}

}  // namespace
