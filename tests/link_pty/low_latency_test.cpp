// The adapter asks the driver for low latency on every open and puts back what it changed on
// close; a pseudo-terminal's driver refuses, and the refusal changes nothing.
#include "link/low_latency.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <QFile>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "common/error_status.h"
#include "common/trace.h"
#include "link/commands.h"
#include "link/qt_serial_port.h"
#include "link/reply_wait.h"
#include "support/pty_fixture.h"

using namespace mireth;

namespace {

// Records every request and restore; answers them itself, or hands them to the system's control.
class RecordingLatency final : public link::LatencyControl {
public:
    std::optional<int> requestLowLatency(link::PortHandle handle) override {
        termios before{};
        handleOpen = ::tcgetattr(handle, &before) == 0;
        const std::optional<int> answer =
            system ? link::SystemLatencyControl().requestLowLatency(handle) : accepted;
        termios after{};
        lineUnchanged =
            ::tcgetattr(handle, &after) == 0 && std::memcmp(&before, &after, sizeof before) == 0;
        requests.push_back(answer);
        return answer;
    }
    void restoreLatency(link::PortHandle handle, int previousFlags) override {
        restores.emplace_back(handle, previousFlags);
        if (system) link::SystemLatencyControl().restoreLatency(handle, previousFlags);
    }

    bool system = false;
    std::optional<int> accepted;  // what a driver that takes the request reports as before
    std::vector<std::optional<int>> requests;
    std::vector<std::pair<link::PortHandle, int>> restores;
    bool handleOpen = false;
    bool lineUnchanged = false;
};

class LowLatency : public PtyFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PtyFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(startBoard({}));
    }

    // COM1 on the board's terminal as the main window's port, asking `latency`.
    link::QtSerialPort& installPort() {
        auto port = std::make_unique<link::QtSerialPort>(link::PortServicesOf(core), latency_);
        port->setPortNumber(1);
        port->setSettings(QStringLiteral("57600,n,8,1"));
        link::QtSerialPort& ref = *port;
        core.session.Com = std::move(port);
        return ref;
    }

    qsizetype tracedTimes(const QString& text) const {
        QFile log(common::TraceFilePath(core));
        if (!log.open(QIODevice::ReadOnly)) return 0;
        return QString::fromUtf8(log.readAll()).count(text + u'\t');
    }

    RecordingLatency latency_;
};

TEST_F(LowLatency, PseudoTerminalRefusesAndThePortWorksAsBefore) {
    latency_.system = true;
    link::QtSerialPort& port = installPort();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(port.open()) << port.errorText().toStdString();
        std::int16_t status = common::kStatusOk;
        link::AvrExtend(core, status);
        EXPECT_EQ(status, common::kStatusOk)
            << views_.status.text(views::Panel::Message).toStdString();
        port.close();
    }
    ASSERT_EQ(latency_.requests.size(), 2u);
    EXPECT_FALSE(latency_.requests[0]) << "a pseudo-terminal has no serial driver flags";
    EXPECT_TRUE(latency_.handleOpen);
    EXPECT_TRUE(latency_.lineUnchanged);
    EXPECT_TRUE(latency_.restores.empty()) << "nothing was changed, so nothing is put back";
    EXPECT_EQ(tracedTimes(QStringLiteral("COM1 (%1) : 低レイテンシ受信は無効です。").arg(pty_)), 1);
}

TEST_F(LowLatency, AcceptedRequestIsPutBackOnEveryClose) {
    latency_.accepted = 0x1234;
    link::QtSerialPort& port = installPort();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(port.open()) << port.errorText().toStdString();
        std::int16_t status = common::kStatusOk;
        link::AvrExtend(core, status);
        EXPECT_EQ(status, common::kStatusOk);
        port.close();
        ASSERT_EQ(latency_.restores.size(), static_cast<size_t>(round + 1));
        EXPECT_EQ(latency_.restores.back().second, 0x1234);
    }
    port.close();
    EXPECT_EQ(latency_.restores.size(), 2u) << "a closed port has nothing left to put back";
    EXPECT_EQ(tracedTimes(QStringLiteral("COM1 (%1) : 低レイテンシ受信が有効です。").arg(pty_)), 1);
}

TEST_F(LowLatency, PortThatBreaksIsPutBackWhenItCloses) {
    latency_.accepted = 0;
    link::QtSerialPort& port = installPort();
    ASSERT_TRUE(port.open()) << port.errorText().toStdString();
    board_.kill();
    ASSERT_TRUE(board_.waitForFinished(5000));
    link::SendCommand(core.session, '?');
    link::WaitForReply(core.session, core.operation, *core.services.clock, 18, 5);
    ASSERT_TRUE(port.isBroken());
    port.close();
    EXPECT_EQ(latency_.restores.size(), 1u);
}

}  // namespace
