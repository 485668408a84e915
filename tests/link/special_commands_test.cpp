// The commands whose exchange differs from the plain pattern, and the wait's early ends.
#include "common/error_status.h"
#include "common/messages.h"
#include "common/trace.h"
#include "link/commands.h"
#include "link/reply_wait.h"
#include "link_fixture.h"

using namespace mireth;

namespace {

const QString kFail = QStringLiteral("ｺﾐﾆｭｹｰｼｮﾝ失敗 : ");

using SpecialCommands = LinkFixture;

TEST_F(SpecialCommands, SelectDeviceTracesTheCodeAndWritesItWithZeroInOneWrite) {
    answerAfterWrite(2, Bytes({13}));
    std::int16_t status = common::kStatusOk;
    link::SelectDevice(core, views.message, 0x5E, status);
    EXPECT_EQ(status, common::kStatusOk);
    ASSERT_EQ(port().writes().size(), 2u);
    EXPECT_EQ(port().writes()[0].bytes, "T");
    EXPECT_EQ(port().writes()[1].bytes.toHex(), "5e00");
    EXPECT_EQ(traced().first(), QStringLiteral("ｺﾏﾝﾄﾞ送信 : Select device command T , 0x5E"));
    EXPECT_FALSE(views.message.open);

    link::SelectDevice(core, views.message, 9, status);
    EXPECT_TRUE(traced().contains(QStringLiteral("ｺﾏﾝﾄﾞ送信 : Select device command T , 0x9")));
}

TEST_F(SpecialCommands, SelectDeviceFailureShowsItsReasonWithOk) {
    struct Case {
        QByteArray reply;
        QString message;
    } cases[] = {
        {{}, kFail + "Select device command T"},
        {"?",
         kFail +
             "Select device command T \r\nプログラマは、選択したマイコンを認識できませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        installPort();
        core.services.views.message->close();
        if (!c.reply.isEmpty()) answerAfterWrite(2, c.reply);
        std::int16_t status = common::kStatusOk;
        const double start = clock.now();
        link::SelectDevice(core, views.message, 0x5E, status);
        EXPECT_EQ(status, common::kStatusFailed);
        EXPECT_EQ(core.report.StatusMessage, c.message);
        EXPECT_EQ(views.status.text(views::Panel::Message), c.message);
        EXPECT_EQ(views.message.shownText(), c.message);
        EXPECT_TRUE(views.message.okShown);
        if (c.reply.isEmpty()) {
            EXPECT_GT(clock.now() - start, 2.0);
        }
    }
}

TEST_F(SpecialCommands, WriteProgramWordIsTwoExchangesLowByteFirst) {
    port().onWrite = [this](const QByteArray&) {
        if (port().writes().size() % 2 == 0) port().deliver(Bytes({13}));
    };
    std::int16_t status = common::kStatusOk;
    link::WriteProgramWord(core, 0x12, 0x34, status);
    EXPECT_EQ(status, common::kStatusOk);
    EXPECT_EQ(port().wire().toHex(),
              "6334"
              "4312");
    EXPECT_EQ(port().discards(), 2);
}

TEST_F(SpecialCommands, WriteProgramWordSendsTheHighByteAfterAWrongReplyButNotAfterSilence) {
    answerAfterWrite(2, "?");
    std::int16_t status = common::kStatusOk;
    link::WriteProgramWord(core, 0x12, 0x34, status);
    EXPECT_EQ(status, common::kStatusFailed);
    EXPECT_EQ(port().wire().toHex(),
              "6334"
              "4312");
    EXPECT_TRUE(traced().contains(kFail + "Low byte Write Program Memory c"));
    EXPECT_EQ(views.status.text(views::Panel::Message), kFail + "Hi byte Write Program Memory C");

    installPort();
    common::DeleteTraceLog(core);
    link::WriteProgramWord(core, 0x12, 0x34, status);
    EXPECT_EQ(port().wire().toHex(), "6334");
    EXPECT_EQ(traced(), QStringList{kFail + "Low byte Write Program Memory c"});
}

TEST_F(SpecialCommands, LeaveProgrammingModePausesAfterAnyReplyButNotAfterSilence) {
    struct Case {
        QByteArray reply;
        std::int16_t status;
        double returnsAfter;  // seconds after the letter
    } cases[] = {{Bytes({13}), common::kStatusOk, 0.3 + 0.1},
                 {"?", common::kStatusFailed, 0.3 + 0.1},
                 {{}, common::kStatusFailed, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.toHex().toStdString());
        installPort();
        if (!c.reply.isEmpty()) answerAfterWrite(1, c.reply, 0.3);
        std::int16_t status = common::kStatusOk;
        link::LeaveProgrammingMode(core, status);
        EXPECT_EQ(status, c.status);
        EXPECT_NEAR(clock.now() - port().writes().back().at, c.returnsAfter, 0.001);
    }
}

TEST_F(SpecialCommands, CalibrationReadCopiesAtMostNineBytes) {
    answerAfterWrite(1, Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    std::array<std::uint8_t, 9> bytes{};
    std::int16_t status = common::kStatusOk;
    link::ReadCalibrationBytes(core, bytes, status);
    EXPECT_EQ(status, common::kStatusOk);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(SpecialCommands, CalibrationReadWithThreeBytesFailsAfterTwoSeconds) {
    answerAfterWrite(1, Bytes({1, 2, 3}));
    std::array<std::uint8_t, 9> bytes{};
    std::int16_t status = common::kStatusOk;
    link::ReadCalibrationBytes(core, bytes, status);
    EXPECT_EQ(status, common::kStatusFailed);
    EXPECT_GT(clock.now() - port().writes().back().at, 2.0);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 9>{}));
}

TEST_F(SpecialCommands, LockFuseReadTimeOutIsTracedOnlyOverAnEmptyPanel) {
    std::uint8_t value = 0x55;
    std::int16_t status = common::kStatusOk;
    // Before its first message the panel shows its caption.
    link::ReadLockFuseBits(core, value, status);
    EXPECT_EQ(status, common::kStatusFailed);
    EXPECT_TRUE(traced().isEmpty());

    common::ShowInPanel(core, views::Panel::Message, QStringLiteral("F_ReadLockFuseBits"));
    link::ReadLockFuseBits(core, value, status);
    EXPECT_EQ(status, common::kStatusFailed);
    EXPECT_EQ(value, 0x55);
    EXPECT_EQ(views.status.text(views::Panel::Message), QStringLiteral("F_ReadLockFuseBits"));
    EXPECT_TRUE(traced().isEmpty());

    common::ShowInPanel(core, views::Panel::Message, QString());
    link::ReadLockFuseBits(core, value, status);
    EXPECT_EQ(traced(), QStringList{kFail + "Read Lock & Fuse bit F"});
}

TEST_F(SpecialCommands, WaitEndsAtOnceOnABrokenClosedOrShuttingDownPort) {
    const std::function<void()> spoil[] = {
        [this] { port().breakLine(); },
        [this] { port().close(); },
        [this] { core.operation.ShutdownRequested = true; },
    };
    for (const auto& how : spoil) {
        installPort();
        core.operation.ShutdownRequested = false;
        how();
        const double start = clock.now();
        EXPECT_FALSE(link::WaitForReply(core.session, core.operation, *core.services.clock, 1, 5));
        EXPECT_EQ(clock.now(), start);
    }
}

TEST_F(SpecialCommands, ClosingTheWindowEndsARunningWaitPromptlyAsAFailure) {
    const double closeAt = clock.now() + 1.0;
    clock.onYield = [this, closeAt] {
        if (clock.now() >= closeAt) core.operation.ShutdownRequested = true;
    };
    std::int16_t status = common::kStatusOk;
    link::WriteLockBits(core, 0xFC, status);  // a 5 s limit
    EXPECT_EQ(status, common::kStatusFailed);
    EXPECT_LT(clock.now() - closeAt, 0.6) << "long before the 5 s limit";
}

}  // namespace
