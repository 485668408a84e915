// QtSerialPort and the link's exchange over a pseudo-terminal served by boardsim, on the real
// clock. Nothing here asserts on timing; a wait that ends early shows itself by its cause.
#include <gtest/gtest.h>

#include <QTimer>
#include <memory>

#include "common/error_status.h"
#include "common/settings.h"
#include "link/commands.h"
#include "link/connect.h"
#include "link/qt_serial_port.h"
#include "link/reply_wait.h"
#include "support/pty_fixture.h"

using namespace mireth;

namespace {

constexpr std::uint8_t kAt90s2313 = 0x20;

class PtyPort : public PtyFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PtyFixture::SetUp());
        startBoard({});
    }

    // An open adapter on COM1 as the main window's port.
    link::QtSerialPort& openPort() {
        auto port = std::make_unique<link::QtSerialPort>(link::PortServicesOf(core));
        port->setPortNumber(1);
        port->setSettings(QStringLiteral("57600,n,8,1"));
        EXPECT_TRUE(port->open()) << port->errorText().toStdString();
        link::QtSerialPort& ref = *port;
        core.session.Com = std::move(port);
        return ref;
    }
};

TEST_F(PtyPort, ConnectionStartIdentifiesTheBoardAndSelectsTheDevice) {
    common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                         QStringLiteral("1"));
    core.session.DeviceCode = kAt90s2313;
    ASSERT_TRUE(link::ConnectProgrammer(core, views_.message, views_.prompts))
        << views_.status.text(views::Panel::Message).toStdString();
    EXPECT_TRUE(views_.status.text(views::Panel::Firmware).startsWith(QStringLiteral("ZT-KOR415")));
    EXPECT_EQ(views_.status.text(views::Panel::Port), QStringLiteral("COM1"));
    EXPECT_TRUE(core.session.Com->isOpen());
}

TEST_F(PtyPort, FramedCommandsAreAcknowledged) {
    openPort();
    std::int16_t status = common::kStatusOk;
    link::AvrExtend(core, status);
    link::SelectDevice(core, views_.message, kAt90s2313, status);
    link::AvrExtend(core, status);
    link::EnterProgrammingMode(core, status);
    link::SelectAddress(core, 0, status);
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    link::ReadProgramWord(core, high, low, status);
    link::LeaveProgrammingMode(core, status);
    EXPECT_EQ(status, common::kStatusOk) << views_.status.text(views::Panel::Message).toStdString();
}

TEST_F(PtyPort, UnreadAnswerIsDiscardedBeforeTheNextCommand) {
    openPort();
    link::SendCommand(core.session, '?');
    ASSERT_TRUE(link::WaitForReply(core.session, core.operation, *core.services.clock, 18, 5));
    link::SendCommand(core.session, '?');
    clock_.waitUntil(clock_.now() + 0.2);  // its answer arrives and is left unread
    std::int16_t status = common::kStatusOk;
    link::AvrExtend(core, status);
    EXPECT_EQ(status, common::kStatusOk);
}

TEST_F(PtyPort, PortInUseCannotBeOpenedTwice) {
    openPort();
    link::QtSerialPort second{link::PortServicesOf(core)};
    second.setPortNumber(1);
    second.setSettings(QStringLiteral("57600,n,8,1"));
    EXPECT_FALSE(second.open());
    EXPECT_TRUE(second.errorText().startsWith(pty_ + QStringLiteral(" : ")))
        << second.errorText().toStdString();
}

TEST_F(PtyPort, BoardKilledMidCommandEndsTheWaitAsAFailure) {
    link::QtSerialPort& port = openPort();
    // More bytes than the board will ever send, under a long limit: only the break ends it.
    link::SendCommand(core.session, '?');
    QTimer::singleShot(200, &board_, [this] { board_.kill(); });
    const double start = clock_.now();
    EXPECT_FALSE(link::WaitForReply(core.session, core.operation, *core.services.clock, 1000, 60));
    EXPECT_TRUE(port.isBroken());
    EXPECT_LT(clock_.now() - start, 60) << "ended by the break, not by the time limit";

    // Every later command on the dead port fails at once as a time-out would.
    std::int16_t status = common::kStatusOk;
    link::AvrExtend(core, status);
    EXPECT_EQ(status, common::kStatusFailed);
    EXPECT_EQ(views_.status.text(views::Panel::Message),
              QStringLiteral("ｺﾐﾆｭｹｰｼｮﾝ失敗 : A_AvrExtend command A"));
}

// A board slow to answer the identification's "A" that refuses the device: behind a USB adapter
// every board is that slow, and its late CR must not pass for the answer to "T".
class PtySlowBoard : public PtyFixture {};

TEST_F(PtySlowBoard, LateReplyToAvrModeDoesNotPassForTheSelectDeviceAnswer) {
    ASSERT_NO_FATAL_FAILURE(startBoard({QStringLiteral("--late"), QStringLiteral("A:300"),
                                        QStringLiteral("--refuse"), QStringLiteral("T")}));
    common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                         QStringLiteral("1"));
    core.session.DeviceCode = kAt90s2313;
    EXPECT_FALSE(link::ConnectProgrammer(core, views_.message, views_.prompts));
    EXPECT_EQ(views_.message.shownText(),
              QStringLiteral("ｺﾐﾆｭｹｰｼｮﾝ失敗 : Select device command T \r\n"
                             "プログラマは、選択したマイコンを認識できませんでした。"));
}

}  // namespace
