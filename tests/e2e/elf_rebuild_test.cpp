/*
 * Drives one running program through two successive builds of an ELF file kept under a single
 * path. The first build is opened, programmed and verified; the second then replaces it on disk,
 * and Program is pressed again without opening anything. After each run the simulator's saved
 * flash and EEPROM are compared with hex files of that build, so the result doesn't rest on the
 * program's own verify.
 */
#include <QFile>
#include <QSaveFile>

#include "desktop_case.h"
#include "program_texts.h"
#include "support/device_indexes.h"
#include "support/hex_bytes.h"

namespace e2e {
namespace {

using ElfRebuild = DesktopCase;

QString Fixture(const char* name) {
    return QStringLiteral(MIRETH_ELF_FIXTURES "/") + QLatin1String(name);
}

// The linker's output replaced as build tools replace it: written beside, renamed over.
bool Rebuild(const QString& elf, const QString& build) {
    QFile source(build);
    QSaveFile target(elf);
    // An empty build counts as a failure because write() then returns 0. If a step fails before
    // commit(), QSaveFile drops its temporary file and the old ELF stays in place.
    return source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly) &&
           target.write(source.readAll()) > 0 && target.commit();
}

// The developer's loop: open the compiler's ELF file, Program and Verify, rebuild, Program again
// with 書込み前に自動再ロード on: the chip holds the new build.
TEST_F(ElfRebuild, ProgramAfterARebuildWritesTheNewBuild) {
    startBoardWithChip(QStringLiteral("ATtiny26L"));
    // The board must already be running, since its start fills in boardPort.
    writeSettings(
        "[Settings]\r\nComNox=1\r\nIndex_Com_Flag=1\r\nIndLeft=12000\r\nIndTop=0\r\n"
        "AUTO_RELOAD=1\r\ndevice=" +
        QByteArray::number(kAttiny26l) + "\r\n[Ports]\r\nCOM1=" + boardPort.toUtf8() + "\r\n");
    startToIdle();
    const QString elf = file(QStringLiteral("app.elf"));
    ASSERT_TRUE(Rebuild(elf, Fixture("app1.elf")));
    ASSERT_TRUE(openPair(elf)) << traceLog().toStdString();

    ASSERT_TRUE(command(QStringLiteral("alt+p"), kVerifyOk, 40)) << traceLog().toStdString();
    SavedChip chip = savedChip(2048, 128);
    EXPECT_EQ(chip.flash, HexBytes(Fixture("app1.hex"), 2048));
    EXPECT_EQ(chip.eeprom, HexBytes(Fixture("app1.eep"), 128));
    ASSERT_TRUE(command(QStringLiteral("alt+v"), kVerifyOk, 40)) << traceLog().toStdString();

    // Taken before the file is replaced, so a change message traced at once still lies in the
    // searched part.
    const qsizetype before = traceLog().size();
    ASSERT_TRUE(Rebuild(elf, Fixture("app2.elf")));
    ASSERT_TRUE(waitForTrace(QStringLiteral("ファイルが変更されました : ") + elf, 10, before));
    ASSERT_TRUE(command(QStringLiteral("alt+p"), kVerifyOk, 40)) << traceLog().toStdString();
    EXPECT_TRUE(traceLog().contains(
        QStringLiteral("書込み前に、変更されたファイルを再ロードしました : ") + elf));
    chip = savedChip(2048, 128);
    EXPECT_EQ(chip.flash, HexBytes(Fixture("app2.hex"), 2048));
    EXPECT_EQ(chip.eeprom, HexBytes(Fixture("app2.eep"), 128));
    // Makes sure the two builds differ in EEPROM; with equal data the check above would pass on
    // bytes left from the first run.
    EXPECT_NE(HexBytes(Fixture("app1.eep"), 128), HexBytes(Fixture("app2.eep"), 128));
}

}  // namespace
}  // namespace e2e
