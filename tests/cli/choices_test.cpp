// What --device and --port name, and the verify report's difference lines.
#include <gtest/gtest.h>

#include <QFile>

#include "cli/device_choice.h"
#include "cli/port_choice.h"
#include "cli/verify_differences.h"
#include "common/settings.h"
#include "support/core_fixture.h"

namespace {

struct DeviceCase {
    const char* text;
    int index;        // -1: refused
    const char* why;  // part of the refusal
};

class DeviceName : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceName, NamesOneRowOrSaysWhyNot) {
    const cli::DeviceChoice choice = cli::ChooseDevice(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(choice.index, GetParam().index);
    EXPECT_TRUE(choice.error.contains(QString::fromUtf8(GetParam().why)))
        << choice.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeviceName,
    ::testing::Values(DeviceCase{"AT90S2313", 7, ""}, DeviceCase{"attiny26l", 2, ""},
                      DeviceCase{"11", 11, ""}, DeviceCase{"0", 0, ""},
                      DeviceCase{"at90s1200a(内部rcｸﾛｯｸ1mhz)", 6, ""},
                      DeviceCase{"AT90S1200 (外部ｸﾛｯｸ)", 5, ""},
                      DeviceCase{"AT90S1200", -1,
                                 "names several entries: 5 (AT90S1200 (外部ｸﾛｯｸ)), 6"},
                      DeviceCase{"13", -1, "the indexes run from 0 to 12"},
                      DeviceCase{"-1", -1, "the indexes run from 0 to 12"},
                      DeviceCase{"ATtiny11L", -1, "no such device"},
                      // A name a letter or two away is suggested; one far from all is not.
                      DeviceCase{"attiny26", -1, "no such device; did you mean ATtiny26L? ("},
                      DeviceCase{"at90s231", -1, "no such device; did you mean AT90S2313? ("},
                      DeviceCase{"at90s8535a", -1, "no such device; did you mean AT90S8535? ("},
                      DeviceCase{"PIC16F84", -1,
                                 "--device PIC16F84: no such device (mireth-cli devices"}));

class PortName : public CoreFixture {};

TEST_F(PortName, ComNumbersGoThroughThePortsSettings) {
    common::WriteSetting(core, common::kPortsSection, QStringLiteral("COM3"),
                         QStringLiteral("/dev/null"));
    const cli::PortChoice com3 = cli::ChoosePort(core, QStringLiteral("com3"));
    EXPECT_TRUE(com3.error.isEmpty()) << com3.error.toStdString();
    EXPECT_EQ(com3.number, 3);
    EXPECT_EQ(com3.device, QStringLiteral("/dev/null"));
    // A path gets the number the settings give it, so the trace names the port as Mireth does.
    EXPECT_EQ(cli::ChoosePort(core, QStringLiteral("/dev/null")).number, 3);
    EXPECT_EQ(cli::ChoosePort(core, QStringLiteral("/dev/zero")).number, 1);
    EXPECT_TRUE(cli::ChoosePort(core, QStringLiteral("COM21"))
                    .error.contains(QStringLiteral("the ports run from COM1 to COM20")));
}

TEST_F(PortName, APathThatIsNoSerialDeviceIsRefusedOneThatIsMissingIsLeftToTheOpen) {
    const QString file = folder() + QStringLiteral("notes.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(cli::ChoosePort(core, file).error,
              QStringLiteral("--port: ") + file + QStringLiteral(" is not a serial device"));
    EXPECT_FALSE(cli::ChoosePort(core, folder()).error.isEmpty());
    const cli::PortChoice missing = cli::ChoosePort(core, folder() + QStringLiteral("ttyUSB9"));
    EXPECT_TRUE(missing.error.isEmpty());
    EXPECT_EQ(missing.device, folder() + QStringLiteral("ttyUSB9"));
}

TEST(PortFolder, OneFileNamePerDevice) {
    EXPECT_EQ(cli::PortFolderName(QStringLiteral("/dev/ttyUSB0-missing")),
              QStringLiteral("ttyUSB0-missing"));
    EXPECT_EQ(cli::PortFolderName(QStringLiteral("/dev/serial/by-id/usb-FTDI A")),
              QStringLiteral("serial-by-id-usb-FTDI-A"));
    EXPECT_EQ(cli::PortFolderName(QStringLiteral("COM3")), QStringLiteral("COM3"));
}

TEST(VerifyReport, DifferencesGoByMemoryWithTheirLinesOfTheReport) {
    const QString report = QStringLiteral(
        "Flash Program memory address verify\r\n\r\n"
        "PROGRAM Addr(word) = 001A  Original = 940C   NG = FFFF\r\n"
        "PROGRAM Addr(word) = 0FFF  Original = 0000   NG = 0001\r\n\r\n"
        "EEPROM data memory address verify\r\n\r\n"
        "EEPROM  Addr(byte) = 0001  Original = 4D   NG = FF\r\n");
    const std::vector<views::VerifyRow> rows{{2, views::Memory::Program, 0x1A, 0x940C, 0xFFFF},
                                             {3, views::Memory::Program, 0xFFF, 0x0000, 0x0001},
                                             {7, views::Memory::Eeprom, 1, 0x4D, 0xFF}};
    const cli::VerifyDifferences d = cli::DifferencesOf(rows, report);
    EXPECT_EQ(d.flash, (std::vector<views::VerifyRow>{rows[0], rows[1]}));
    EXPECT_EQ(d.eeprom, std::vector<views::VerifyRow>{rows[2]});
    EXPECT_EQ(d.lines,
              (QStringList{QStringLiteral("PROGRAM Addr(word) = 001A  Original = 940C   NG = FFFF"),
                           QStringLiteral("PROGRAM Addr(word) = 0FFF  Original = 0000   NG = 0001"),
                           QStringLiteral("EEPROM  Addr(byte) = 0001  Original = 4D   NG = FF")}));
    EXPECT_TRUE(cli::DifferencesOf({}, report).lines.isEmpty());
}

}  // namespace
