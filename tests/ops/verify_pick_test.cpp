// The verify report's differences as rows to pick, the summary line, and what a pick asks of
// the dump windows, the window places and the buffer-edit frame.
#include "actions/verify_pick.h"

#include "actions/main_commands.h"
#include "actions/run_as_operation.h"
#include "ops/verify_report.h"
#include "ops_fixture.h"
#include "support/core_fixture.h"

namespace {

using views::Memory;
using views::PlacedWindow;
using views::VerifyRow;

const QString kReport = QStringLiteral(
    "Flash Program memory address verify\r\n"
    "\r\n"
    "PROGRAM Addr(word) = 001A  Original = 940C   NG = FFFF\r\n"
    "PROGRAM Addr(word) = 03FF  Original = 0000   NG = FFFF\r\n"
    "\r\n"
    "EEPROM data memory address verify\r\n"
    "\r\n"
    "EEPROM  Addr(byte) = 007F  Original = 12   NG = FF\r\n");

// The report as the writers build it, and the rows they note beside it.
class VerifyRows : public CoreFixture {
protected:
    void writeReport() {
        ops::OpenVerifyReport(core.verifyReport);
        ops::WriteFlashDifference(core.verifyReport, 0x1A, 0x940C, 0xFFFF);
        ops::WriteFlashDifference(core.verifyReport, 0x3FF, 0x0000, 0xFFFF);
        ops::WriteEepromHeader(core.verifyReport);
        ops::WriteEepromDifference(core.verifyReport, 0x7F, 0x12, 0xFF);
        ops::ShowVerifyReport(*core.services.views.verify, core.verifyReport);
    }
};

TEST_F(VerifyRows, OneRowPerDifferenceLineWithItsMemoryAddressAndValues) {
    writeReport();
    ASSERT_EQ(views.verify.reports.size(), 1u);
    EXPECT_EQ(views.verify.reports.back(), kReport);
    EXPECT_EQ(views.verify.rows,
              (std::vector<VerifyRow>{{2, Memory::Program, 0x1A, 0x940C, 0xFFFF},
                                      {3, Memory::Program, 0x3FF, 0x0000, 0xFFFF},
                                      {7, Memory::Eeprom, 0x7F, 0x12, 0xFF}}));
    EXPECT_EQ(views.verify.summary, QStringLiteral("相違 FLASH : 2 word / EEPROM : 1 byte"));
}

TEST_F(VerifyRows, ANewReportStartsWithoutRowsAndSumsUpNothing) {
    writeReport();
    ops::OpenVerifyReport(core.verifyReport);
    ops::WriteEepromHeader(core.verifyReport);
    ops::ShowVerifyReport(*core.services.views.verify, core.verifyReport);
    EXPECT_EQ(views.verify.reports.back(),
              QStringLiteral("Flash Program memory address verify\r\n\r\n\r\n"
                             "EEPROM data memory address verify\r\n\r\n"));
    EXPECT_TRUE(views.verify.rows.empty());
    EXPECT_EQ(views.verify.summary, QStringLiteral("相違 FLASH : 0 word / EEPROM : 0 byte"));
}

class VerifyPick : public OpsFixture {
protected:
    // The AT90S2313 example in the images and its chip, the dump windows open.
    void SetUp() override {
        OpsFixture::SetUp();
        selectDevice(kAt90s2313);
        loadExample(QStringLiteral("at90s2313_blink"));
        programChip();
        views.places.arrange(PlacedWindow::ProgramDump);
        views.places.arrange(PlacedWindow::EepromDump);
    }
};

TEST_F(VerifyPick, AVerifyWithDifferencesGivesTheRowsOfItsReportAndTheSummary) {
    const int word1A = chip().flash[0x1A];
    const int word200 = chip().flash[0x200];
    const int byte3 = chip().eeprom[3];
    chip().flash[0x1A] ^= 0x0100;
    chip().flash[0x200] ^= 0x0001;
    chip().eeprom[3] ^= 0x01;
    actions::Cmd_btn_verify_Click(core);
    ASSERT_EQ(views.verify.reports.size(), 1u);
    EXPECT_EQ(views.verify.rows,
              (std::vector<VerifyRow>{{2, Memory::Program, 0x1A, word1A, word1A ^ 0x0100},
                                      {3, Memory::Program, 0x200, word200, word200 ^ 0x0001},
                                      {7, Memory::Eeprom, 3, byte3, byte3 ^ 0x01}}));
    EXPECT_EQ(views.verify.summary, QStringLiteral("相違 FLASH : 2 word / EEPROM : 1 byte"));
    EXPECT_EQ(reportLines().size(), 8) << "the report file keeps its layout";
}

TEST_F(VerifyPick, AWordBringsTheProgramWindowForwardMarkedAndFillsTheBufferFields) {
    actions::rtVerify_Pick(core, {2, Memory::Program, 0x1A});
    EXPECT_EQ(views.places.front, PlacedWindow::ProgramDump);
    EXPECT_EQ(views.dumps.program.marked, 0x1A);
    EXPECT_FALSE(views.dumps.eeprom.marked);
    EXPECT_EQ(views.buffer.chosen, Memory::Program);
    EXPECT_EQ(views.buffer.address, QStringLiteral("001A"));
    const std::uint16_t word = imageWords()[0x1A];
    EXPECT_EQ(views.buffer.data, QStringLiteral("%1").arg(word, 4, 16, QLatin1Char('0')).toUpper())
        << "the file's value, ready to be changed and written back";
    EXPECT_FALSE(views.message.open);
    EXPECT_FALSE(core.operation.OperationRunning);
}

TEST_F(VerifyPick, AByteBringsTheEepromWindowForwardWithItsByteValue) {
    core.images.EepromImage[0x7F] = 0x3C;
    actions::rtVerify_Pick(core, {7, Memory::Eeprom, 0x7F});
    EXPECT_EQ(views.places.front, PlacedWindow::EepromDump);
    EXPECT_EQ(views.dumps.eeprom.marked, 0x7F);
    EXPECT_EQ(views.buffer.chosen, Memory::Eeprom);
    EXPECT_EQ(views.buffer.address, QStringLiteral("007F"));
    EXPECT_EQ(views.buffer.data, QStringLiteral("3C"));
}

TEST_F(VerifyPick, AClosedWindowOpensAsTheWindowMenuOpensItWithItsDump) {
    views.places.windows[PlacedWindow::ProgramDump] = {};
    const int shown = views.dumps.program.shown;
    actions::rtVerify_Pick(core, {2, Memory::Program, 0x1A});
    EXPECT_TRUE(views.places.isVisible(PlacedWindow::ProgramDump));
    EXPECT_EQ(views.places.front, PlacedWindow::ProgramDump);
    EXPECT_EQ(views.dumps.program.shown, shown + 1);
    EXPECT_EQ(views.dumps.program.marked, 0x1A) << "marked in the dump it was given";
}

TEST_F(VerifyPick, AMinimisedWindowComesBackAtItsNormalSize) {
    views.places.windows[PlacedWindow::EepromDump].state = views::WindowState::Minimized;
    actions::rtVerify_Pick(core, {7, Memory::Eeprom, 3});
    EXPECT_EQ(views.places.windows[PlacedWindow::EepromDump].state, views::WindowState::Normal);
}

TEST_F(VerifyPick, AnAddressTheDeviceNoLongerHasGetsTheRangeMessage) {
    selectDevice(kAttiny12l);  // 512 words and 64 bytes, fewer than the report's chip
    views.buffer.shownData.clear();
    actions::rtVerify_Pick(core, {3, Memory::Program, 0x3FF});
    EXPECT_EQ(dialogText(), QStringLiteral("Flash アドレスが範囲を超えています．"));
    actions::rtVerify_Pick(core, {7, Memory::Eeprom, 0x7F});
    EXPECT_EQ(dialogText(), QStringLiteral("EEPROM アドレスが範囲を超えています．"));
    EXPECT_TRUE(views.buffer.shownData.empty());
}

TEST_F(VerifyPick, IsIgnoredWhileAnOperationRuns) {
    actions::RunAsOperation(core, [this] {
        actions::rtVerify_Pick(core, {2, Memory::Program, 0x1A});
    });
    EXPECT_FALSE(views.places.front);
    EXPECT_FALSE(views.dumps.program.marked);
    EXPECT_FALSE(views.buffer.address);
}

TEST_F(VerifyPick, ANewDumpDropsTheMark) {
    actions::rtVerify_Pick(core, {2, Memory::Program, 0x1A});
    actions::mnuPC_buffer_clear_Click(core);
    EXPECT_FALSE(views.dumps.program.marked);
}

}  // namespace
