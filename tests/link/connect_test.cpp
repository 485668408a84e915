// Starting a connection: identification, firmware rules, device selection and every message on
// the way, against a scripted board.
#include "link/connect.h"

#include <QFile>
#include <optional>

#include "common/error_status.h"
#include "common/messages.h"
#include "common/settings.h"
#include "link/support_url.h"
#include "link_fixture.h"

using namespace mireth;

namespace {

const QString kEscapeTrace = QStringLiteral("ｺﾏﾝﾄﾞ送信 : Avr Extend command A");
const QString kRegistryTrace = QStringLiteral("ライタと通信ができませんでした。(レジストリリード)");
const QString kThreeLines = QStringLiteral(
    "ライタと通信ができませんでした。\r\n"
    "PCとライタの接続を確認後、メニューバーの\r\n"
    "[通信チェック] [COMポート選択]を実行して下さい。\r\n");
const QString kNotFound =
    QStringLiteral("ライターを検出できませんでした。使用可能な通信ポートを設定してください。");
const QString kUnreadable = QStringLiteral("ファームウエアバージョンを読み出せませんでした。");
const QString kRefused = QStringLiteral(
    "このソフトは使用できません。\r\n"
    "ファームウエアバージョン6.38以降にアップデートしてください。");

QString RecommendationBox(const QString& url, const QString& version) {
    const QString lines[] = {
        QStringLiteral(
            "ファームウエアバージョンが古いのでアップデートを行なってください。　　　　"),
        QStringLiteral("　"),
        QStringLiteral(
            "新しいファームウエアは、ご購入されたキットに添付されていたＣＤ－ＲＯＭ内、　　　　"),
        QStringLiteral("または、") + url + QStringLiteral("より入手できます。　　　"),
        QStringLiteral("　"),
        QStringLiteral("アップデート方法は、") + url + QStringLiteral("をご覧ください。　　"),
        QStringLiteral("　"),
        QStringLiteral("現在のファームウエアバージョン　 ： ZT-KOR415 V") + version +
            QStringLiteral(" "),
        QStringLiteral("推奨するファームウエアバージョン ： ZT-KOR415 V") + QStringLiteral("6.38") +
            QStringLiteral(" 、または、それ以降。　"),
        QStringLiteral("　"),
        QStringLiteral(
            "（現在使用中のファームウエアバージョンは、メイン画面の右下に表示されます。）"),
    };
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

// A board that answers every "?" with `id`, "A" with CR and the select-device command with
// `selectReply`.
class Connect : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        installBoard();
        common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                             QStringLiteral("3"));
        core.session.DeviceCode = 0x5E;
    }

    // A fresh, closed port served by the scripted board.
    void installBoard() {
        installPort(false);
        port().onWrite = [this](const QByteArray& bytes) { answer(bytes); };
    }

    void answer(const QByteArray& bytes) {
        const auto& writes = port().writes();
        if (bytes == "?") {
            ++questions;
            port().deliver(questions == 1 && firstId ? *firstId : id,
                           questions == 1 ? firstDelay : 0.01);
        } else if (bytes == "A") {
            port().deliver(Bytes({13}), 0.01);
        } else if (writes.size() >= 2 && writes[writes.size() - 2].bytes == "T") {
            if (boxesAtSelect < 0) boxesAtSelect = static_cast<int>(views.prompts.boxes.size());
            port().deliver(selectReply);
        }
    }

    QByteArray id = "ZT-KOR415  V6.38\r\n";
    std::optional<QByteArray> firstId;  // a different answer to the first "?"
    double firstDelay = 0.01;
    QByteArray selectReply = Bytes({13});
    int questions = 0;
    int boxesAtSelect = -1;
};

TEST_F(Connect, CurrentFirmwareIsDetectedAndTheDeviceSelected) {
    ASSERT_TRUE(link::ConnectProgrammer(core, views.message, views.prompts));
    EXPECT_EQ(port().wire().toHex(),
              "1b"
              "3f"
              "3f"
              "41"
              "545e00"
              "1b");
    EXPECT_EQ(port().portNumber(), 3);
    EXPECT_EQ(port().settings(), QStringLiteral("57600,n,8,1"));
    EXPECT_TRUE(port().isOpen());
    EXPECT_EQ(core.operation.ErrorStatus, common::kStatusOk);
    EXPECT_DOUBLE_EQ(core.session.FirmwareVersion, 6.38);
    EXPECT_EQ(core.session.FirmwareIdText, QStringLiteral("ZT-KOR415  V6.38"));
    EXPECT_EQ(views.status.text(views::Panel::Firmware), QStringLiteral("ZT-KOR415  V6.38"));
    EXPECT_EQ(views.status.text(views::Panel::Port), QStringLiteral("COM3"));
    EXPECT_EQ(views.status.text(views::Panel::Message), kEscapeTrace);
    EXPECT_TRUE(views.prompts.boxes.empty());
    EXPECT_FALSE(views.message.open);
    const QStringList trace = traced();
    const QStringList expected = {
        QStringLiteral("ライタと通信中！"),
        kEscapeTrace,
        QStringLiteral("ライターを COM3に検出しました。"),
        QStringLiteral("ZT-KOR415  V6.38"),
        QStringLiteral("ｺﾏﾝﾄﾞ送信 : Select device command T , 0x5E"),
        QStringLiteral("ＡＶＲ　プログラマーＯＫ ！！"),
        kEscapeTrace,
    };
    EXPECT_EQ(trace, expected);
    // The escape byte and the first "?" are each followed by a 100 ms sleep.
    const auto& w = port().writes();
    EXPECT_NEAR(w[1].at - w[0].at, 0.1, 1e-9);
    EXPECT_NEAR(w[2].at - w[1].at, 0.1, 1e-9);
}

TEST_F(Connect, OlderAcceptedFirmwareShowsTheRecommendationBeforeSelecting) {
    id = "ZT-KOR415A V6.30\r\n";
    ASSERT_TRUE(link::ConnectProgrammer(core, views.message, views.prompts));
    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_EQ(boxesAtSelect, 1);
    const FakePrompts::ShownBox& box = views.prompts.boxes.front();
    EXPECT_EQ(box.icon, views::MessageIcon::Critical);
    EXPECT_EQ(box.buttons, views::MessageButtons::Ok);
    EXPECT_EQ(box.caption, QStringLiteral("MirethV6"));
    EXPECT_EQ(box.text, RecommendationBox(link::kDefaultSupportUrl, QStringLiteral("6.3")));
    EXPECT_FALSE(traceText().contains(QStringLiteral("古いので")));
}

TEST_F(Connect, RecommendationBoxNamesTheConfiguredSupportPage) {
    id = "ZT-KOR415  V6.37\r\n";
    const QString page = QStringLiteral("https://avr.example.net/firmware");
    common::WriteSetting(core, common::kSettingsSection, QStringLiteral("SupportURL"), page);
    ASSERT_TRUE(link::ConnectProgrammer(core, views.message, views.prompts));
    ASSERT_EQ(views.prompts.boxes.size(), 1u);
    EXPECT_EQ(views.prompts.boxes.front().text, RecommendationBox(page, QStringLiteral("6.37")));
}

TEST_F(Connect, FirmwareBelowTheMinimumIsRefused) {
    id = "ZT-KOR415  V6.20\r\n";
    EXPECT_FALSE(link::ConnectProgrammer(core, views.message, views.prompts));
    EXPECT_EQ(core.operation.ErrorStatus, common::kStatusFirmwareTooOld);
    EXPECT_EQ(views.message.shownText(), kRefused);
    EXPECT_TRUE(views.message.okShown);
    EXPECT_FALSE(port().isOpen());
    EXPECT_EQ(views.status.text(views::Panel::Firmware), QStringLiteral("ZT-KOR415  V6.20"));
    EXPECT_EQ(views.status.text(views::Panel::Message), kEscapeTrace);
    EXPECT_EQ(port().wire().toHex(), "1b3f3f") << "no select, and the reset meets a closed port";
    EXPECT_TRUE(views.prompts.boxes.empty());
}

TEST_F(Connect, AnswersThatDoNotIdentifyTheBoard) {
    struct Case {
        const char* name;
        QByteArray id;
        QString message;
    } cases[] = {
        {"17 characters", "ZT-KOR415  V6.38\r", kNotFound},
        {"silence", {}, kNotFound},
        {"another model", "ZT-KOR416  V6.38\r\n", kUnreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core.session.FirmwareVersion = 6.38;
        core.session.FirmwareIdText = QStringLiteral("old");
        core.services.views.message->close();
        id = c.id;
        EXPECT_FALSE(link::ConnectProgrammer(core, views.message, views.prompts));
        EXPECT_EQ(core.operation.ErrorStatus, common::kStatusFailed);
        EXPECT_EQ(views.message.shownText(), c.message);
        EXPECT_TRUE(views.message.okShown);
        EXPECT_EQ(core.session.FirmwareVersion, 0);
        EXPECT_TRUE(core.session.FirmwareIdText.isEmpty());
        EXPECT_TRUE(views.status.text(views::Panel::Firmware).isEmpty());
        EXPECT_EQ(views.status.text(views::Panel::Message), kEscapeTrace);
        EXPECT_FALSE(port().isOpen());
        EXPECT_TRUE(traced().contains(c.message));
    }
}

TEST_F(Connect, LateAnswerToTheFirstQuestionCountsWithTheSecond) {
    firstId = QByteArray("ZT-KOR415A V6.38\r\n");
    firstDelay = 0.105;  // the second "?" goes out 0.1 s after the first
    ASSERT_TRUE(link::ConnectProgrammer(core, views.message, views.prompts));
    EXPECT_EQ(core.session.FirmwareIdText, QStringLiteral("ZT-KOR415A V6.38"));
}

TEST_F(Connect, NoStoredPortMeansNothingIsWrittenAnywhere) {
    for (const QString& stored : {QString(), QStringLiteral("0")}) {
        SCOPED_TRACE(stored.toStdString());
        installBoard();
        QFile::remove(core.services.SettingsFile);
        if (!stored.isEmpty())
            common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"), stored);
        EXPECT_FALSE(link::ConnectProgrammer(core, views.message, views.prompts));
        EXPECT_EQ(views.status.text(views::Panel::Port),
                  stored.isEmpty() ? QStringLiteral("COM1") : QStringLiteral("COM0"));
        EXPECT_EQ(views.message.shownText(), kThreeLines);
        EXPECT_TRUE(views.message.okShown);
        EXPECT_EQ(views.status.text(views::Panel::Message), kRegistryTrace);
        EXPECT_EQ(port().openCount(), 0);
        EXPECT_TRUE(port().wire().isEmpty());
    }
}

TEST_F(Connect, VersionFieldThatIsNotANumberRunsTheFailureBlock) {
    id = "ZT-KOR415  V6.3x\r\n";
    EXPECT_FALSE(link::ConnectProgrammer(core, views.message, views.prompts));
    EXPECT_EQ(views.message.shownText(), kThreeLines);
    EXPECT_EQ(views.status.text(views::Panel::Message), kRegistryTrace);
    EXPECT_TRUE(port().isOpen()) << "the failure block leaves the port as it is";
    EXPECT_EQ(port().wire().toHex(), "1b3f3f");
}

TEST_F(Connect, PortThatCannotBeOpenedRunsTheFailureBlockAndTracesTheReason) {
    port().failOpen = true;
    EXPECT_FALSE(link::ConnectProgrammer(core, views.message, views.prompts));
    EXPECT_EQ(views.message.shownText(), kThreeLines);
    EXPECT_EQ(views.status.text(views::Panel::Message), kRegistryTrace);
    EXPECT_TRUE(traced().contains(QStringLiteral("COM3 を開けませんでした : Permission denied")));
}

TEST_F(Connect, PortNumberBeyondSixteenBitsRunsTheFailureBlock) {
    common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                         QStringLiteral("70000"));
    EXPECT_FALSE(link::ConnectProgrammer(core, views.message, views.prompts));
    EXPECT_EQ(views.status.text(views::Panel::Message), kRegistryTrace);
    EXPECT_EQ(port().openCount(), 0);
}

TEST_F(Connect, RefusedDeviceKeepsThePortOpenAndSaysWhy) {
    selectReply = "?";
    EXPECT_FALSE(link::ConnectProgrammer(core, views.message, views.prompts));
    EXPECT_EQ(core.operation.ErrorStatus, common::kStatusFailed);
    EXPECT_TRUE(port().isOpen());
    EXPECT_EQ(views.message.shownText(),
              QStringLiteral("ｺﾐﾆｭｹｰｼｮﾝ失敗 : Select device command T \r\n"
                             "プログラマは、選択したマイコンを認識できませんでした。"));
    EXPECT_TRUE(views.message.okShown);
    EXPECT_EQ(views.status.text(views::Panel::Message), kEscapeTrace);
    EXPECT_TRUE(port().wire().endsWith("\x1b"));
}

}  // namespace
