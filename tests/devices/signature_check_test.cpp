#include "devices/signature_check.h"

#include "common/error_status.h"
#include "devices_test_support.h"
#include "link/scripted_port.h"
#include "support/core_fixture.h"
#include "support/test_values.h"

namespace {
using namespace devices;

const QString kMismatch = QStringLiteral(
    "デバイス選択と、ソケット上のデバイスが一致しません。\r\n購入直後のデバイスを使用する場合は、チ"
    "ップイレース(<イレース>ボタン)を実行してください。");
const QString kProtected = QStringLiteral(
    "デバイスがソケットに正しくセットされていないか、プロテクトされています。プロテクトのときは、チ"
    "ップイレース([イレース]ボタン)を押してください。");
const QString kNotSeated = QStringLiteral("デバイスがソケットに正しくセットされていません。");

// The board answers every "s" with `reply` (part, size, manufacturer byte).
class SignatureCheck : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        auto made = std::make_unique<ScriptedPort>(clock);
        made->open();
        port = made.get();
        core.session.Com = std::move(made);
    }
    void Answer(const QByteArray& reply) {
        port->onWrite = [this, reply](const QByteArray& written) {
            if (written == "s") port->deliver(reply, 0.01);
        };
    }
    int Exchanges() const { return static_cast<int>(port->wire().count('s')); }
    QString Shown() const { return views.message.shownText(); }

    ScriptedPort* port = nullptr;
    std::int16_t words = 0;
    std::int16_t status = common::kStatusOk;
};

TEST_F(SignatureCheck, JudgesTheReadingAgainstTheSelectedDevice) {
    const struct {
        const char* device;
        QByteArray reply;
        int exchanges;
        std::int16_t words;
        const QString* message;  // nullptr: accepted
        const char* panel2;
    } cases[] = {
        {"ATtiny12L", Bytes({0x05, 0x90, 0x1E}), 1, 512, nullptr, "1E:90:05"},
        {"ATtiny15L", Bytes({0x05, 0x90, 0x1E}), 1, 512, &kMismatch, "1E:90:05"},
        {"AT90S8515", Bytes({0x01, 0x92, 0x1E}), 1, 2048, &kMismatch, "1E:92:01"},
        {"AT90S8515", Bytes({0x01, 0x93, 0x1E}), 1, 4096, nullptr, "1E:93:01"},
        {"AT90S1200 (外部ｸﾛｯｸ)", Bytes({0x01, 0x90, 0x1E}), 1, 512, nullptr, "1E:90:01"},
        {"AT90S1200A(内部RCｸﾛｯｸ1MHz)", Bytes({0x01, 0x90, 0x1E}), 1, 512, nullptr, "1E:90:01"},
        // Identified, but no entry of the list.
        {"ATtiny12L", Bytes({0x04, 0x90, 0x1E}), 1, 512, &kMismatch, "1E:90:04"},
        // Accepted at once; the size fits a 1024-word entry but no name goes with it.
        {"AT90S2313", Bytes({0x01, 0x97, 0x1E}), 1, 1024, &kMismatch, "1E:97:01"},
        {"AT90S2313", Bytes({0x01, 0x01, 0x02}), 5, 512, &kProtected, "02:01:01"},
        {"AT90S2313", Bytes({0x00, 0x00, 0x00}), 5, 512, &kProtected, "00:00:00"},
        {"AT90S2313", Bytes({0xFF, 0xFF, 0xFF}), 5, 512, &kNotSeated, "FF:FF:FF"},
        // Never accepted: the fifth reading is judged with the assumed 512 words.
        {"ATtiny12L", Bytes({0x05, 0x55, 0x1E}), 5, 512, &kMismatch, "1E:55:05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.device << " " << c.panel2);
        ApplyDevice(core, c.device);
        Answer(c.reply);
        const int before = Exchanges();
        views.message.close();
        status = common::kStatusOk;
        CheckSignature(core, words, status);
        EXPECT_EQ(Exchanges() - before, c.exchanges);
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(views.status.text(views::Panel::Signature), QString::fromLatin1(c.panel2));
        EXPECT_EQ(status, c.message ? common::kStatusFailed : common::kStatusOk);
        EXPECT_EQ(Shown(), c.message ? *c.message : QString());
    }
}

TEST_F(SignatureCheck, EveryEntryAcceptsTheSignatureOfItsOwnChip) {
    for (const DeviceEntry& entry : DeviceCatalogue) {
        SCOPED_TRACE(entry.listText);
        ApplyDevice(core, entry.listText);
        Answer(Bytes({entry.partByte, entry.sizeByte, 0x1E}));
        status = common::kStatusOk;
        CheckSignature(core, words, status);
        EXPECT_EQ(status, common::kStatusOk);
        EXPECT_EQ(words, entry.flashWords);
    }
}

TEST_F(SignatureCheck, ALockedChipResetsTheLockListToNoProtection) {
    ApplyDevice(core, "ATtiny26L");
    UserPicks(core, views.device, views::PanelList::Lock, 0);
    Answer(Bytes({0x01, 0x01, 0x01}));
    CheckSignature(core, words, status);
    EXPECT_EQ(views.device.shownItem(views::PanelList::Lock), QStringLiteral("プロテクトなし"));
    EXPECT_EQ(status, common::kStatusFailed);
}

TEST_F(SignatureCheck, AnIncompleteReplyFailsAfterOneSecondWithoutADialog) {
    ApplyDevice(core, "ATtiny12L");
    Answer(Bytes({0x05, 0x90}));
    const double start = clock.now();
    CheckSignature(core, words, status);
    EXPECT_EQ(status, common::kStatusFailed);
    EXPECT_EQ(Exchanges(), 1);
    EXPECT_GT(clock.now() - start, 1.0);
    EXPECT_LT(clock.now() - start, 1.5);
    EXPECT_FALSE(views.message.open);
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ｺﾐﾆｭｹｰｼｮﾝ失敗 : Read Signature bytes s"));
    EXPECT_EQ(views.status.text(views::Panel::Signature), QStringLiteral("--:--:--"));
}

TEST_F(SignatureCheck, AFailureIsNeverClearedByAGoodReading) {
    ApplyDevice(core, "ATtiny12L");
    Answer(Bytes({0x05, 0x90, 0x1E}));
    status = common::kStatusFailed;
    CheckSignature(core, words, status);
    EXPECT_EQ(status, common::kStatusFailed);
}

// The socket as a production run sees it: the same judgement as the check, without its trace.
TEST_F(SignatureCheck, AReadingIsJudgedAsTheCheckJudgesItWithoutShowingIt) {
    ApplyDevice(core, "AT90S2313");
    const DeviceEntry* selected = core.selection.SelectedDevice;
    const struct {
        QByteArray reply;
        SocketReading judged;
    } cases[] = {
        {Bytes({0x01, 0x91, 0x1E}), SocketReading::Selected},
        {Bytes({0xFF, 0xFF, 0xFF}), SocketReading::Empty},
        {Bytes({0x00, 0x01, 0x02}), SocketReading::Locked},
        {Bytes({0x01, 0x93, 0x1E}), SocketReading::Other},  // an AT90S8515
        {Bytes({0x02, 0x91, 0x1E}), SocketReading::Other},  // the same size, another name
        {Bytes({0x01, 0x55, 0x1E}), SocketReading::Other},  // a size byte the program does not know
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reply.toHex().constData());
        Answer(c.reply);
        const int before = Exchanges();
        status = common::kStatusOk;
        const std::optional<common::SignatureFacts> reading = ReadSignatureQuietly(core, status);
        ASSERT_TRUE(reading);
        EXPECT_EQ(Exchanges() - before, 1);
        EXPECT_EQ(status, common::kStatusOk);
        EXPECT_EQ(JudgeReading(*reading, selected, core.images.FlashWords), c.judged);
        EXPECT_EQ(views.status.text(views::Panel::Signature), QString());
        EXPECT_FALSE(views.message.open);
    }
    Answer(Bytes({0x01, 0x91}));
    EXPECT_FALSE(ReadSignatureQuietly(core, status));
    EXPECT_EQ(status, common::kStatusFailed);
}

}  // namespace
