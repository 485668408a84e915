// Every command of mireth-cli once the way it is meant to go, against boardsim on a
// pseudo-terminal: the chip boardsim keeps is the witness of what was written.
#include <QFile>
#include <QJsonArray>

#include "cli_process.h"
#include "support/boardsim_process.h"
#include "support/file_size_limit.h"
#include "support/saved_chip.h"

namespace {

using Commands = CliProcess;

const QString kPort = QStringLiteral("--port");
const QString kDevice = QStringLiteral("--device");
// Compared character for character with stdout and with the JSON message. The space after ベリファイ is
// the full-width U+3000; an ordinary space would not match.
const QString kVerifyOk = QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK");

// The --hex and --eep arguments for one example, whose two files share a base name:
// at90s2313_blink gives at90s2313_blink.hex and at90s2313_blink.eep.
QStringList PairOf(const QString& example) {
    return {QStringLiteral("--hex"), ExampleFile(example + QStringLiteral(".hex")),
            QStringLiteral("--eep"), ExampleFile(example + QStringLiteral(".eep"))};
}

// Runs detect twice on one board, naming the same device in two ways: by its name in lower case,
// then by its catalogue number 7.
TEST_F(Commands, DetectNamesTheBoardAndTheChip) {
    const Board& board = startBoard({kDevice, QStringLiteral("AT90S2313")});
    const Run detect =
        run({QStringLiteral("detect"), kPort, board.pty, kDevice, QStringLiteral("at90s2313")});
    EXPECT_EQ(detect.code, 0) << detect.err.toStdString();
    // The whole of stdout is compared, so an extra line or a changed order fails too.
    EXPECT_EQ(detect.out, QStringLiteral("programmer: ZT-KOR415  V6.38\n"
                                         "signature: 1E:91:01 AT90S2313\n"
                                         "ＡＶＲ　プログラマーＯＫ ！！\n"));
    // Progress notes go to stderr. That is why --quiet below can empty stderr while stdout stays
    // the same as in the full run.
    EXPECT_TRUE(detect.err.contains(QStringLiteral("ライターを COM1に検出しました。")));

    const Run quiet = run({QStringLiteral("detect"), kPort, board.pty, kDevice, QStringLiteral("7"),
                           QStringLiteral("--quiet")});
    EXPECT_EQ(quiet.code, 0);
    EXPECT_EQ(quiet.out, detect.out);
    EXPECT_TRUE(quiet.err.isEmpty()) << quiet.err.toStdString();
}

// Three separate runs share one board, and the chip carries its contents from one to the next. The
// program run is checked against the chip boardsim saved, not only against what the CLI says, so
// the later verify and read start from contents known to be right.
TEST_F(Commands, ProgramVerifyAndReadBackTheExamplePair) {
    const Board& board = startBoard({kDevice, QStringLiteral("AT90S2313")});
    const QStringList target{kPort, board.pty, kDevice, QStringLiteral("AT90S2313")};
    const Run program = run(QStringList{QStringLiteral("program")} + target +
                            PairOf(QStringLiteral("at90s2313_blink")));
    // ASSERT, since nothing after this means anything if the chip was not programmed.
    ASSERT_EQ(program.code, 0) << program.err.toStdString();
    EXPECT_TRUE(program.out.endsWith(kVerifyOk + u'\n'));
    const QString hex = ExampleFile(QStringLiteral("at90s2313_blink.hex"));
    const QString eep = ExampleFile(QStringLiteral("at90s2313_blink.eep"));
    // Sizes are in bytes: the 1024 words the catalogue lists for this device are 2048 bytes of
    // flash, beside 128 bytes of EEPROM.
    const SavedChip chip = ReadSavedChip(board.chipFolder, 2048, 128);
    EXPECT_EQ(chip.flash, HexBytes(hex, 2048));
    EXPECT_EQ(chip.eeprom, HexBytes(eep, 128));

    const Run verify = run(QStringList{QStringLiteral("verify"), QStringLiteral("--json")} +
                           target + PairOf(QStringLiteral("at90s2313_blink")));
    EXPECT_EQ(verify.code, 0) << verify.err.toStdString();
    const QJsonObject report = verify.json();
    EXPECT_EQ(report[QStringLiteral("command")].toString(), QStringLiteral("verify"));
    EXPECT_EQ(report[QStringLiteral("status")].toString(), QStringLiteral("ok"));
    EXPECT_EQ(report[QStringLiteral("message")].toString(), kVerifyOk);
    const QJsonObject signature = report[QStringLiteral("signature")].toObject();
    EXPECT_EQ(signature[QStringLiteral("text")].toString(), QStringLiteral("1E:91:01"));
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    EXPECT_EQ(signature[QStringLiteral("bytes")].toArray(), (QJsonArray{0x1E, 0x91, 0x01}));
    EXPECT_EQ(signature[QStringLiteral("device")].toString(), QStringLiteral("AT90S2313"));
    // The port was given as a path: no COM number stands for it.
    EXPECT_EQ(report[QStringLiteral("port")].toString(), board.pty);
    EXPECT_TRUE(report[QStringLiteral("comPort")].isNull());
    EXPECT_EQ(report[QStringLiteral("firmwareVersion")].toDouble(), 6.38);
    EXPECT_TRUE(report[QStringLiteral("error")].isNull());
    EXPECT_TRUE(report[QStringLiteral("differences")][QStringLiteral("flash")].toArray().isEmpty());
    // The time varies from run to run, so only its being above zero can be checked.
    EXPECT_GT(report[QStringLiteral("elapsedSeconds")].toDouble(), 0);

    const QString out = file(QStringLiteral("back.hex"));
    const Run read = run(QStringList{QStringLiteral("read")} + target +
                         QStringList{QStringLiteral("--out"), out});
    EXPECT_EQ(read.code, 0) << read.err.toStdString();
    // Only back.hex was named. The EEPROM goes to a file beside it with the same base name and the
    // extension .eep, and the run reports that one as saved too.
    EXPECT_TRUE(read.out.contains(QStringLiteral("saved: ") + file(QStringLiteral("back.eep"))));
    // Compares the decoded bytes rather than the text, so the file read back may split its records
    // differently from the example.
    EXPECT_EQ(HexBytes(out, 2048), HexBytes(hex, 2048));
    EXPECT_EQ(HexBytes(file(QStringLiteral("back.eep")), 128), HexBytes(eep, 128));
}

// One ELF file gives both memories, whether named by --elf or by --hex.
TEST_F(Commands, ProgramAndVerifyFromTheCompilersElfFile) {
    // The program run names the file with --elf and the verify run with --hex, so both ways in are
    // covered against the same chip.
    const Board& board = startBoard({kDevice, QStringLiteral("ATtiny26L")});
    const QStringList target{kPort, board.pty, kDevice, QStringLiteral("ATtiny26L")};
    const QString elf = QStringLiteral(MIRETH_ELF_FIXTURES "/app1.elf");
    const Run program = run(QStringList{QStringLiteral("program")} + target +
                            QStringList{QStringLiteral("--elf"), elf});
    ASSERT_EQ(program.code, 0) << program.err.toStdString();
    EXPECT_TRUE(program.out.endsWith(kVerifyOk + u'\n'));
    const SavedChip chip = ReadSavedChip(board.chipFolder, 2048, 128);
    // app1.hex and app1.eep give the expected contents of the two memories, so the ELF file is
    // checked against a second source and not against its own reading.
    EXPECT_EQ(chip.flash, HexBytes(QStringLiteral(MIRETH_ELF_FIXTURES "/app1.hex"), 2048));
    EXPECT_EQ(chip.eeprom, HexBytes(QStringLiteral(MIRETH_ELF_FIXTURES "/app1.eep"), 128));

    const Run verify = run(QStringList{QStringLiteral("verify")} + target +
                           QStringList{QStringLiteral("--hex"), elf});
    EXPECT_EQ(verify.code, 0) << verify.err.toStdString();
    EXPECT_TRUE(verify.out.endsWith(kVerifyOk + u'\n'));
}

// The file's lock and fuse values reach the chip only when asked for, after the program.
TEST_F(Commands, TheElfFilesFuseValuesAreWrittenOnlyWhenAskedFor) {
    // Three program runs on one chip: the ELF file without the switch, the same file with it, and
    // a HEX pair with it. The order matters, because the first run has to leave the fuse unwritten
    // for the second to prove anything.
    const Board& board = startBoard({kDevice, QStringLiteral("ATtiny26L")});
    const QStringList target{kPort, board.pty, kDevice, QStringLiteral("ATtiny26L")};
    const QString elf = QStringLiteral(MIRETH_ELF_FIXTURES "/app1.elf");
    ASSERT_EQ(run(QStringList{QStringLiteral("program"), QStringLiteral("--quiet")} + target +
                  QStringList{QStringLiteral("--elf"), elf})
                  .code,
              0);
    // The chip must not hold 0xE4 yet. If it did, the check for 0xE4 after the second run would
    // pass even with nothing written.
    EXPECT_NE(SavedChipValues(board.chipFolder).value(QStringLiteral("fuse")),
              QStringLiteral("0xE4"));

    const Run written =
        run(QStringList{QStringLiteral("program"), QStringLiteral("--json")} + target +
            QStringList{QStringLiteral("--elf"), elf, QStringLiteral("--write-fuses-from-file")});
    ASSERT_EQ(written.code, 0) << written.err.toStdString();
    // Read again after the second run; the map holds the values as text, such as 0xE4, while the
    // JSON report gives the same value as a number.
    const QMap<QString, QString> values = SavedChipValues(board.chipFolder);
    EXPECT_EQ(values.value(QStringLiteral("fuse")), QStringLiteral("0xE4"));
    EXPECT_EQ(values.value(QStringLiteral("fusehigh")), QStringLiteral("0xF6"));
    EXPECT_EQ(values.value(QStringLiteral("lock")), QStringLiteral("0xFE"));
    EXPECT_EQ(written.json()[QStringLiteral("fuses")][QStringLiteral("fuse")].toInt(), 0xE4);

    // A HEX file sets no such values: refused before the board hears anything.
    const QString letters = QString::fromLatin1(TranscriptLetters(board.transcript));
    // The command letters the board had received were noted just before this run. Finding the same
    // letters afterwards shows that the refusal, exit code 2, came before any command was sent.
    const Run refused = run(QStringList{QStringLiteral("program")} + target +
                            PairOf(QStringLiteral("attiny26_pwm")) +
                            QStringList{QStringLiteral("--write-fuses-from-file")});
    EXPECT_EQ(refused.code, 2) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("sets no lock or fuse value")));
    EXPECT_EQ(QString::fromLatin1(TranscriptLetters(board.transcript)), letters);
}

// A disk that fills while the code file is written: the old file stays, the run says which file
// could not be written and why, and does not claim it saved anything.
TEST_F(Commands, AReadOntoAFullDiskKeepsTheOldFileAndSaysSo) {
    const Board& board = startBoard({kDevice, QStringLiteral("AT90S8515")});
    const QStringList target{kPort, board.pty, kDevice, QStringLiteral("AT90S8515")};
    // Gives the chip a real program, so that the read below has a large code file to write.
    ASSERT_EQ(run(QStringList{QStringLiteral("program")} + target +
                  PairOf(QStringLiteral("at90s8515_wave")))
                  .code,
              0);
    const QString out = file(QStringLiteral("chip.hex"));
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // A short text that no read would produce, so the last check can tell an untouched file from
    // one that was cut short or rewritten.
    old.write("the old file\r\n");
    old.close();

    // Declared outside the block so that the result outlives the limit: the checks below run once
    // the limit object is gone.
    Run read;
    {
        // Every file of the run may grow to 16 KiB; the code file needs 22 KiB.
        const FileSizeLimit limit(16384);
        // Two hex digits for each of the 8192 flash bytes already make 16384 characters, the limit
        // itself; the address, checksum and line end of each record take the file past it.
        read = run(QStringList{QStringLiteral("read")} + target +
                   QStringList{QStringLiteral("--out"), out});
    }
    EXPECT_NE(read.code, 0);
    // The message must carry the full path and then a reason after the colon. The reason's wording
    // is left open, as it may depend on the system.
    EXPECT_TRUE(read.err.contains(out + QStringLiteral(" を書き込めませんでした : ")))
        << read.err.toStdString();
    EXPECT_FALSE(read.out.contains(QStringLiteral("saved:"))) << read.out.toStdString();
    QFile kept(out);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the old file\r\n"));
}

// The chip is programmed before it is erased, so the differences found later come from the erase
// and not from a chip that was blank all along.
TEST_F(Commands, EraseThenVerifyNamesEveryDifference) {
    const Board& board = startBoard({kDevice, QStringLiteral("AT90S2313")});
    const QStringList target{kPort, board.pty, kDevice, QStringLiteral("7")};
    ASSERT_EQ(run(QStringList{QStringLiteral("program"), QStringLiteral("--quiet")} + target +
                  PairOf(QStringLiteral("at90s2313_blink")))
                  .code,
              0);
    const Run erase = run(QStringList{QStringLiteral("erase")} + target);
    EXPECT_EQ(erase.code, 0) << erase.err.toStdString();
    EXPECT_TRUE(erase.out.endsWith(QStringLiteral("チップ イレース完了。\n")));

    const Run verify = run(QStringList{QStringLiteral("verify")} + target +
                           PairOf(QStringLiteral("at90s2313_blink")));
    // Differences have an exit code of their own, 1, apart from the 2 of a refused command line.
    EXPECT_EQ(verify.code, 1);
    EXPECT_TRUE(verify.out.contains(QStringLiteral("PROGRAM Addr(word) = 0000  Original = ")));
    EXPECT_TRUE(verify.out.endsWith(QStringLiteral("ベリファイ　FLASH : NG / EEPROM : NG\n")));
    // Verifies a second time for the JSON form. Verifying leaves the chip as it was, so both runs
    // see the same differences.
    const Run json = run(QStringList{QStringLiteral("verify"), QStringLiteral("--json")} + target +
                         PairOf(QStringLiteral("at90s2313_blink")));
    EXPECT_EQ(json.code, 1);
    EXPECT_EQ(json.json()[QStringLiteral("status")].toString(), QStringLiteral("verify-differences"));
    const QJsonArray flash =
        json.json()[QStringLiteral("differences")][QStringLiteral("flash")].toArray();
    // Guards first() below, which must not be called on an empty array.
    ASSERT_FALSE(flash.isEmpty());
    EXPECT_EQ(flash.first()[QStringLiteral("address")].toInt(), 0);
    // An erased flash word has all its bits set, so the chip's side of the first difference, at
    // word address 0, reads 0xFFFF.
    EXPECT_EQ(flash.first()[QStringLiteral("chip")].toInt(), 0xFFFF);
    // A verify that finds differences has done its work: the status tells of them, and error stays
    // null.
    EXPECT_TRUE(json.json()[QStringLiteral("error")].isNull());
}

// Values go out through the CLI, are checked in the chip boardsim saved, and come back through the
// CLI as raw bytes and as named fields. The calibration bytes are compared with the saved chip as
// well.
TEST_F(Commands, LockAndFuseWriteReadAndCalibration) {
    const Board& board = startBoard({kDevice, QStringLiteral("ATtiny26L")});
    const QStringList target{kPort, board.pty, kDevice, QStringLiteral("ATtiny26L")};
    // The fuse bytes are given as numbers and the lock by its label; 書込み禁止 ends up in the chip as
    // 0xFE.
    const Run write = run(QStringList{QStringLiteral("fuses"), QStringLiteral("write")} + target +
                          QStringList{QStringLiteral("--fuse-byte"), QStringLiteral("0xE4"),
                                      QStringLiteral("--fuse-high-byte"), QStringLiteral("0xF3"),
                                      QStringLiteral("--lock"), QStringLiteral("書込み禁止")});
    EXPECT_EQ(write.code, 0) << write.err.toStdString();
    EXPECT_TRUE(write.out.endsWith(QStringLiteral("Lock/Fuse bit ライトが完了しました。\n")));
    const QMap<QString, QString> written = SavedChipValues(board.chipFolder);
    EXPECT_EQ(written.value(QStringLiteral("fuse")), QStringLiteral("0xE4"));
    EXPECT_EQ(written.value(QStringLiteral("fusehigh")), QStringLiteral("0xF3"));
    EXPECT_EQ(written.value(QStringLiteral("lock")), QStringLiteral("0xFE"));

    const Run read =
        run(QStringList{QStringLiteral("fuses"), QStringLiteral("read"), QStringLiteral("--json")} +
            target);
    EXPECT_EQ(read.code, 0) << read.err.toStdString();
    const QJsonObject bits = read.json()[QStringLiteral("fuses")].toObject();
    EXPECT_EQ(bits[QStringLiteral("fuse")].toInt(), 0xE4);
    EXPECT_EQ(bits[QStringLiteral("fuseHigh")].toInt(), 0xF3);
    // Only the two low bits are compared: 0xFE & 0x03 is 0x02. The upper bits of the byte read
    // back are left open.
    EXPECT_EQ(bits[QStringLiteral("lock")].toInt() & 0x03, 0x02);
    EXPECT_EQ(read.json()[QStringLiteral("calibration")].toArray().size(), 4);
    const QJsonObject fuses = bits[QStringLiteral("fields")].toObject();
    // CKSEL is the low four bits of the fuse byte: 0xE4 is 1110 0100, which leaves 0100.
    EXPECT_EQ(fuses[QStringLiteral("CKSEL")].toString(), QStringLiteral("0100"));
    // A fuse bit counts as programmed when it is 0. The high byte 0xF3 is 1111 0011: bit 2,
    // EESAVE, is 0 and so enabled, while bit 1, BODLEVEL, is 1, which stands for 2.7V.
    EXPECT_EQ(fuses[QStringLiteral("EESAVE")].toString(), QStringLiteral("Enable"));
    EXPECT_EQ(fuses[QStringLiteral("BODLEVEL")].toString(), QStringLiteral("2.7V"));
    EXPECT_EQ(fuses[QStringLiteral("Lock bit")].toString(), QStringLiteral("書込み禁止"));

    const Run calibration = run(QStringList{QStringLiteral("calibration")} + target);
    EXPECT_EQ(calibration.code, 0) << calibration.err.toStdString();
    EXPECT_TRUE(calibration.out.startsWith(QStringLiteral("programmer: ")));
    // The expected bytes come from the chip values saved after the fuse write, as four texts
    // separated by spaces, so the test needs no fixed numbers of its own.
    const QStringList bytes = written.value(QStringLiteral("calibration")).split(u' ');
    // Guards the four index accesses below.
    ASSERT_EQ(bytes.size(), 4);
    EXPECT_TRUE(calibration.out.contains(
        QStringLiteral("calibration: 1 MHz %1, 2 MHz %2, 4 MHz %3, 8 MHz %4\n")
            .arg(bytes[0], bytes[1], bytes[2], bytes[3])))
        << calibration.out.toStdString();
}

TEST_F(Commands, FirmwareUpdateSendsTheWholeFile) {
    const QString received = file(QStringLiteral("received.hex"));
    const Board& board = startBoard(
        {QStringLiteral("--firmware-out"), received, kDevice, QStringLiteral("AT90S2313")});
    const QString firmware = ExampleFile(QStringLiteral("at90s8515_wave.hex"));
    const Run update = run({QStringLiteral("firmware-update"), kPort, board.pty,
                            QStringLiteral("--hex"), firmware, QStringLiteral("--json")});
    EXPECT_EQ(update.code, 0) << update.err.toStdString();
    const QJsonObject report = update.json();
    // Only the start is compared, because the time the update took follows it.
    EXPECT_TRUE(report[QStringLiteral("message")].toString().startsWith(
        QStringLiteral("アップデート完了。  ")));
    EXPECT_EQ(report[QStringLiteral("firmwareId")].toString(), QStringLiteral("ZT-KOR415  V6.3"));
    // The end packet has no answer; boardsim writes what it received before it answers anything
    // that comes after it, so the file is whole once the board has identified itself again.
    const Run detect = run({QStringLiteral("detect"), kPort, board.pty, kDevice,
                            QStringLiteral("AT90S2313"), QStringLiteral("--quiet")});
    EXPECT_EQ(detect.code, 0) << detect.err.toStdString();
    // Both files are decoded over the same 16384 bytes, so what counts is the data that arrived
    // and not how its lines are laid out.
    EXPECT_EQ(HexBytes(received, 16384), HexBytes(firmware, 16384));
}

// No board is started and no port given: the list has to work without either.
TEST_F(Commands, DevicesListsTheCatalogue) {
    const Run text = run({QStringLiteral("devices")});
    EXPECT_EQ(text.code, 0);
    // One line for each of the 13 devices, so a heading or a blank line would break the count.
    EXPECT_EQ(text.out.count(u'\n'), 13);
    // Entry 7 is the AT90S2313, which is why other tests can pass 7 as the device.
    EXPECT_TRUE(text.out.contains(QStringLiteral(" 7  1024 words  128 bytes  1E:91:01")));
    const Run json = run({QStringLiteral("devices"), QStringLiteral("--json")});
    const QJsonArray devices = json.json()[QStringLiteral("devices")].toArray();
    ASSERT_EQ(devices.size(), 13);
    // The name is compared whole, with its half-width katakana; full-width letters would not
    // match.
    EXPECT_EQ(devices[6][QStringLiteral("name")].toString(),
              QStringLiteral("AT90S1200A(内部RCｸﾛｯｸ1MHz)"));
    EXPECT_EQ(devices[2][QStringLiteral("fuseFields")].toArray().size(), 8);
}

}  // namespace
