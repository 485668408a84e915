// Port naming, line settings, the support address and the adapter's refusals, without a board.
#include "common/settings.h"
#include "link/port_names.h"
#include "link/qt_serial_port.h"
#include "link/support_url.h"
#include "link_fixture.h"

using namespace mireth;

namespace {

using SerialPortSetup = CoreFixture;

TEST_F(SerialPortSetup, PortNumbersNameDevicesFromThePortsSection) {
#ifdef Q_OS_WIN
    EXPECT_EQ(link::PortDeviceName(core, 3), QStringLiteral("COM3"));
#else
    EXPECT_EQ(link::PortDeviceName(core, 1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(link::PortDeviceName(core, 20), QStringLiteral("/dev/ttyS19"));
    common::WriteSetting(core, common::kPortsSection, QStringLiteral("COM3"),
                         QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(link::PortDeviceName(core, 3), QStringLiteral("/dev/ttyUSB0"));
    common::WriteSetting(core, common::kPortsSection, QStringLiteral("COM4"), QString());
    EXPECT_EQ(link::PortDeviceName(core, 4), QStringLiteral("/dev/ttyS3"));
#endif
}

TEST(LineSettings, AreReadAsTheSerialControlWritesThem) {
    const auto line = link::ParseLineSettings(QStringLiteral("57600,n,8,1"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->baudRate, 57600);
    EXPECT_EQ(line->parity, QSerialPort::NoParity);
    EXPECT_EQ(line->dataBits, QSerialPort::Data8);
    EXPECT_EQ(line->stopBits, QSerialPort::OneStop);

    const auto other = link::ParseLineSettings(QStringLiteral("9600,E,7,2"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->parity, QSerialPort::EvenParity);
    EXPECT_EQ(other->dataBits, QSerialPort::Data7);
    EXPECT_EQ(other->stopBits, QSerialPort::TwoStop);

    for (const char* bad : {"", "57600", "57600,n,8", "fast,n,8,1", "57600,x,8,1", "57600,n,9,1",
                            "57600,n,8,3", "-1,n,8,1"})
        EXPECT_FALSE(link::ParseLineSettings(QString::fromLatin1(bad))) << bad;
}

TEST_F(SerialPortSetup, OpenFailsWithTheReasonForBadNumbersSettingsAndMissingDevices) {
    link::QtSerialPort port{link::PortServicesOf(core)};
    for (const int number : {0, 21, -1}) {
        port.setPortNumber(number);
        EXPECT_FALSE(port.open()) << number;
        EXPECT_TRUE(port.errorText().contains(QStringLiteral("COM%1").arg(number)));
    }

    port.setPortNumber(2);
    port.setSettings(QStringLiteral("57600,q,8,1"));
    EXPECT_FALSE(port.open());
    EXPECT_TRUE(port.errorText().contains(QStringLiteral("57600,q,8,1")));

#ifndef Q_OS_WIN
    const QString missing = folder() + QStringLiteral("no-such-port");
    common::WriteSetting(core, common::kPortsSection, QStringLiteral("COM2"), missing);
    port.setSettings(QStringLiteral("57600,n,8,1"));
    EXPECT_FALSE(port.open());
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(port.errorText().startsWith(missing + QStringLiteral(" : ")))
        << port.errorText().toStdString();
    EXPECT_GT(port.errorText().size(), missing.size() + 3) << "the system's reason follows";
#endif
}

TEST_F(SerialPortSetup, ClosedPortIgnoresEverythingAndNeverWaits) {
    link::QtSerialPort port{link::PortServicesOf(core)};
    port.discardInput();
    port.write("A");
    EXPECT_EQ(port.bytesWaiting(), 0);
    EXPECT_TRUE(port.readAll().isEmpty());
    const double before = clock.now();
    port.waitForData(before + 5);
    EXPECT_EQ(clock.now(), before);
    EXPECT_FALSE(port.isBroken());
}

TEST_F(SerialPortSetup, SupportAddressIsOnlyEverAWebAddress) {
    const QString key = link::kSupportUrlKey;
    EXPECT_EQ(link::SupportUrl(core), link::kDefaultSupportUrl);
    EXPECT_TRUE(link::IsWebAddress(link::kDefaultSupportUrl));
    for (const char* page : {"https://avr.example.net/firmware", "http://example.com/"}) {
        common::WriteSetting(core, common::kSettingsSection, key, QString::fromLatin1(page));
        EXPECT_EQ(link::SupportUrl(core), QString::fromLatin1(page));
    }
    for (const char* other :
         {"file:///etc/passwd", "javascript:alert(1)", "C:\\Windows\\notepad.exe",
          "ftp://example.com/", "https://", "readme.pdf", ""}) {
        common::WriteSetting(core, common::kSettingsSection, key, QString::fromLatin1(other));
        EXPECT_EQ(link::SupportUrl(core), link::kDefaultSupportUrl) << other;
    }
}

}  // namespace
