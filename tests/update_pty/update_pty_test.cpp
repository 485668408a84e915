// A whole firmware update over a real pseudo-terminal served by boardsim, on the real clock; the
// firmware the simulator received must be the update file's words inside the loader's window.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "app/real_clock.h"
#include "app/state.h"
#include "image/hex_reader.h"
#include "image/images.h"
#include "link/qt_serial_port.h"
#include "support/boardsim_process.h"
#include "support/fake_screen.h"
#include "update/update_commands.h"
#include "update/update_dialog_state.h"
#include "update/update_texts.h"

namespace {

using update::control;

const QString kExample = QStringLiteral(MIRETH_SOURCE_DIR "/examples/at90s8515_wave.hex");

bool InLoaderWindow(int word) { return word < 0x1F00 || (word >= 0x1FE0 && word <= 0x1FFE); }

class UpdatePty : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        app::resetState();
        SharedState& s = app::state();
        s.clock = &clock_;
        s.screen = &screen_;
        s.ProgramFolder = dir_.path() + u'/';
        s.SettingsFile = dir_.filePath(QStringLiteral("MirethV6.ini"));
        s.makePort = [] { return std::make_unique<QtSerialPort>(); };
        s.Com = s.makePort();
        screen_.load(QStringLiteral("frmMain"));
        screen_.onLoad[update::kDialogWindow] = [this] {
            screen_.ctl(control("Combo_ComPort")).editable = true;
            screen_.ctl(control("Combo_speed")).editable = true;
        };
        startBoard();
    }

    void TearDown() override {
        app::resetState();
        board_.terminate();
        if (!board_.waitForFinished(5000)) board_.kill();
    }

    void startBoard() {
        QString pty;
        // Wire time at the line's own speed, as on a real cable.
        StartBoardsimOnCom1(board_,
                            {QStringLiteral("--firmware-out"), firmwareFile(),
                             QStringLiteral("--baud"), QStringLiteral("57600")},
                            pty);
    }

    // The simulator's firmware file, once it has written it.
    bool waitForFirmware() {
        for (int i = 0; i < 50 && !QFile::exists(firmwareFile()); ++i)
            clock_.waitUntil(clock_.now() + 0.1);
        if (!QFile::exists(firmwareFile())) {
            board_.terminate();
            board_.waitForFinished(5000);
        }
        return QFile::exists(firmwareFile());
    }

    QString firmwareFile() const { return dir_.filePath(QStringLiteral("received.hex")); }
    QString status() const { return screen_.text(control("StatusBar1Panel1")); }

    // The program words of a code file by word address, as the HEX reader places them.
    static std::array<std::uint16_t, 0x2000> Words(const QString& path) {
        image::ClearFlashImage();
        app::state().CodeFileName = path;
        EXPECT_TRUE(image::ReadCodeHex()) << path.toStdString();
        std::array<std::uint16_t, 0x2000> words{};
        const auto& flash = app::state().FlashImage;
        for (int w = 0; w < 0x2000; ++w)
            words[w] = static_cast<std::uint16_t>(flash[2 * w] << 8 | flash[2 * w + 1]);
        return words;
    }

    RealClock clock_;
    FakeScreen screen_;
    QProcess board_;

private:
    QTemporaryDir dir_;
};

TEST_F(UpdatePty, ExampleFirmwareArrivesWordForWord) {
    screen_.load(update::kDialogWindow);
    update::Dialog_Update_Load();
    screen_.setText(control("Combo_ComPort"), QStringLiteral("1"));

    update::CmdVersion_Click();
    EXPECT_EQ(screen_.text(control("Text_FirmwareVersion")), QStringLiteral("ZT-KOR415  V6.3"))
        << status().toStdString();

    screen_.fileAnswers.push_back(kExample);
    update::CmdOpen_Click();
    update::CmdUpdate_Click();
    ASSERT_TRUE(status().startsWith(update::kUpdateComplete)) << status().toStdString();
    update::OKButton_Click();

    ASSERT_TRUE(waitForFirmware()) << "boardsim wrote no firmware file";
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
