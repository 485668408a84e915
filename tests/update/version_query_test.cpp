#include "update/update_commands.h"
#include "update/update_dialog_state.h"
#include "update/update_texts.h"
#include "update_fixture.h"

namespace {

class VersionQueryTest : public UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        openDialog();
        views.update.port = QStringLiteral("2");
    }
    QString versionText() const { return views.update.firmwareVersion; }
};

TEST_F(VersionQueryTest, ShowsTheFirstFifteenBytesOfTheReply) {
    line.answer = [](const QByteArray& written) {
        return written == "?" ? QByteArray("ZT-KOR415 V6.38ABCDE") : QByteArray();
    };
    update::ReadLoaderVersion(core);

    EXPECT_EQ(line.writes, std::vector<QByteArray>{QByteArray("?")});
    EXPECT_EQ(line.portNumber, 2);
    EXPECT_EQ(line.settings, QStringLiteral("57600,n,8,1"));
    EXPECT_EQ(versionText(), QStringLiteral("ZT-KOR415 V6.38"));
    EXPECT_EQ(core.updateDialog.UpdateReply.size(), 20);
    EXPECT_EQ(status(), update::kVersionRead);
    EXPECT_TRUE(line.open);
    EXPECT_FALSE(comLine.open);
}

TEST_F(VersionQueryTest, ShortReplyTimesOutAfterOneSecondAndLeavesThePortOpen) {
    line.answer = [](const QByteArray&) { return QByteArray("ZT-KOR415 V6"); };
    const double start = clock.now();
    update::ReadLoaderVersion(core);

    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_EQ(views.prompts.boxes[0].text, update::kVersionFailed + QStringLiteral("\r\n　"));
    EXPECT_EQ(views.prompts.boxes[0].caption, QStringLiteral("MirethV6"));
    EXPECT_GT(clock.now() - start, 1.0);
    EXPECT_LT(clock.now() - start, 1.5 + 0.4 + 0.1) << "COM_PortOff's settling plus one second";
    EXPECT_TRUE(versionText().isEmpty());
    EXPECT_TRUE(line.open);
}

TEST_F(VersionQueryTest, PortThatCannotBeOpenedIsReported) {
    line.openFails = true;
    update::ReadLoaderVersion(core);
    EXPECT_EQ(status(), update::kPortNotOpened);
    EXPECT_TRUE(line.writes.empty());
}

class PortTextTest : public VersionQueryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PortTextTest, NoPortNumberStopsBeforeOpening) {
    views.update.port = QString::fromUtf8(GetParam());
    update::ReadLoaderVersion(core);
    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_EQ(views.prompts.boxes[0].text, update::kSetPortNumber);
    EXPECT_EQ(line.opens, 0);
    EXPECT_FALSE(comLine.open) << "the main window's port is released first";
}

INSTANTIATE_TEST_SUITE_P(Texts, PortTextTest, ::testing::Values("?", "", "0", "21", "COM3", "3x"));

}  // namespace
