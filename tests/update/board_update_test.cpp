// The update dialog against the simulated board and its firmware loader.

#include "image/hex_reader.h"
#include "image/images.h"
#include "support/board_fixture.h"
#include "support/example_files.h"
#include "update/update_commands.h"
#include "update/update_texts.h"

namespace {

const QString kExample = ExampleFile(QStringLiteral("at90s8515_wave.hex"));

class BoardUpdateTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        ASSERT_TRUE(port().open());
        views.update.open();
        update::Dialog_Update_Load(core);
        views.update.port = QStringLiteral("1");
    }
    void runUpdate(const QString& path) {
        views.prompts.fileAnswers.push_back(path);
        update::ChooseUpdateFile(core);
        update::UpdateFirmware(core);
    }
    QString status() const { return views.update.status; }

    // The words of a code file as the HEX reader places them, by word address.
    std::map<int, std::uint16_t> FileWords(const QString& path) {
        image::ClearFlashImage(core.images);
        core.images.CodeFileName = path;
        EXPECT_TRUE(image::ReadCodeHex(core));
        std::map<int, std::uint16_t> words;
        const auto& flash = core.images.FlashImage;
        for (int w = 0; w < 0x1F00; ++w) {
            const auto value = static_cast<std::uint16_t>(flash[2 * w] << 8 | flash[2 * w + 1]);
            if (value != 0xFFFF) words[w] = value;
        }
        return words;
    }
};

TEST_F(BoardUpdateTest, ExampleFirmwareReachesTheLoaderWordForWord) {
    runUpdate(kExample);

    ASSERT_TRUE(board.firmwareComplete()) << status().toStdString();
    EXPECT_EQ(board.log().front().bytes, QByteArray("U"));
    std::map<int, std::uint16_t> received = board.firmware();
    std::erase_if(received, [](const auto& word) { return word.second == 0xFFFF; });
    const std::map<int, std::uint16_t> expected = FileWords(kExample);
    EXPECT_GT(expected.size(), 1000u);
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(status().startsWith(update::kUpdateComplete));

    update::Dialog_Update_CloseRequest(core);
    EXPECT_TRUE(port().isOpen()) << "the main window has its port back";
    EXPECT_EQ(core.MSComm100, nullptr);
}

// A board left with half its firmware may not start: the transfer cannot be stopped, and the
// dialog says so while the words go out, and only then.
TEST_F(BoardUpdateTest, TheTransferSaysItCannotBeStoppedWhileItRuns) {
    int packets = 0;
    int packetsWithoutNote = 0;
    board.onCommand = [&](const ::boardsim::ReceivedCommand& command) {
        if (!command.loaderPacket) return;
        ++packets;
        if (views.update.transferNote != update::kTransferCannotStop) ++packetsWithoutNote;
    };
    runUpdate(kExample);
    ASSERT_TRUE(board.firmwareComplete());
    EXPECT_GT(packets, 1000) << "the example's words inside the loader's window, one packet each";
    EXPECT_EQ(packetsWithoutNote, 0) << "the note stands while every packet goes out";
    EXPECT_EQ(views.update.transferNotes,
              (std::vector<QString>{update::kTransferCannotStop, QString()}));
    EXPECT_EQ(views.update.transfer, views::Transfer::Idle);
}

TEST_F(BoardUpdateTest, VersionQueryShowsTheIdentification) {
    update::ReadLoaderVersion(core);
    EXPECT_EQ(views.update.firmwareVersion, QStringLiteral("ZT-KOR415  V6.3"));
    EXPECT_EQ(status(), update::kVersionRead);
}

TEST_F(BoardUpdateTest, LoaderThatFallsSilentIsReportedWithTheWord) {
    board.faults.loaderEchoedPackets = 3;
    runUpdate(kExample);
    const ::boardsim::ReceivedCommand& fourth = board.log().back();
    ASSERT_EQ(fourth.bytes.size(), 4);
    const unsigned address = static_cast<std::uint8_t>(fourth.bytes[0]) << 8 |
                             static_cast<std::uint8_t>(fourth.bytes[1]);
    const QString data = QString::number(static_cast<std::uint8_t>(fourth.bytes[2]), 16).toUpper() +
                         QString::number(static_cast<std::uint8_t>(fourth.bytes[3]), 16).toUpper();
    EXPECT_EQ(status(), update::kTimeoutStatus + QString::number(address, 16).toUpper() +
                            update::kTimeoutData + data);
    EXPECT_FALSE(board.firmwareComplete());
}

TEST_F(BoardUpdateTest, WrongEchoEndsTheTransferAtThatPacket) {
    board.faults.loaderWrongEchoAt = 2;
    runUpdate(kExample);
    EXPECT_EQ(board.log().size(), 3u) << "U and two packets";
    EXPECT_EQ(status(), update::kUpdateFailed);
    EXPECT_TRUE(views.update.noteIsFailure);
    EXPECT_FALSE(board.firmwareComplete());
}

}  // namespace
