// A whole firmware update over a real pseudo-terminal served by boardsim, on the real clock; the
// firmware the simulator received must be the update file's words inside the loader's window.
#include <gtest/gtest.h>

#include <QFile>

#include "image/hex_reader.h"
#include "image/images.h"
#include "support/example_files.h"
#include "support/pty_fixture.h"
#include "update/update_commands.h"
#include "update/update_texts.h"

namespace {

const QString kExample = ExampleFile(QStringLiteral("at90s8515_wave.hex"));

bool InLoaderWindow(int word) { return word < 0x1F00 || (word >= 0x1FE0 && word <= 0x1FFE); }

class UpdatePty : public PtyFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PtyFixture::SetUp());
        core.session.Com = core.session.makePort();
        // Wire time at the line's own speed, as on a real cable.
        startBoard({QStringLiteral("--firmware-out"), firmwareFile(), QStringLiteral("--baud"),
                    QStringLiteral("57600")});
    }

    QString firmwareFile() const { return dir_.filePath(QStringLiteral("received.hex")); }
    QString status() const { return views_.update.status; }

    // The program words of a code file by word address, as the HEX reader places them.
    std::array<std::uint16_t, 0x2000> Words(const QString& path) {
        image::ClearFlashImage(core.images);
        core.images.CodeFileName = path;
        EXPECT_TRUE(image::ReadCodeHex(core)) << path.toStdString();
        std::array<std::uint16_t, 0x2000> words{};
        const auto& flash = core.images.FlashImage;
        for (int w = 0; w < 0x2000; ++w)
            words[w] = static_cast<std::uint16_t>(flash[2 * w] << 8 | flash[2 * w + 1]);
        return words;
    }
};

TEST_F(UpdatePty, ExampleFirmwareArrivesWordForWord) {
    views_.update.open();
    update::Dialog_Update_Load(core);
    views_.update.port = QStringLiteral("1");

    update::ReadLoaderVersion(core);
    EXPECT_EQ(views_.update.firmwareVersion, QStringLiteral("ZT-KOR415  V6.3"))
        << status().toStdString();

    views_.prompts.fileAnswers.push_back(kExample);
    update::ChooseUpdateFile(core);
    update::UpdateFirmware(core);
    ASSERT_TRUE(status().startsWith(update::kUpdateComplete)) << status().toStdString();
    // boardsim writes the firmware file before it answers anything after the end packet.
    views_.update.firmwareVersion.clear();
    update::ReadLoaderVersion(core);
    EXPECT_EQ(views_.update.firmwareVersion, QStringLiteral("ZT-KOR415  V6.3"))
        << "the board answers again once the loader is done";
    update::Dialog_Update_CloseRequest(core);
    ASSERT_TRUE(QFile::exists(firmwareFile())) << "boardsim wrote no firmware file";
    const auto sent = Words(kExample);
    const auto received = Words(firmwareFile());
    int compared = 0;
    for (int w = 0; w < 0x2000; ++w) {
        if (!InLoaderWindow(w)) {
            EXPECT_EQ(received[w], 0xFFFF) << "word " << w << " lies outside the loader's window";
            continue;
        }
        EXPECT_EQ(received[w], sent[w]) << "word " << w;
        if (sent[w] != 0xFFFF) ++compared;
    }
    EXPECT_GT(compared, 1000);
}

}  // namespace
