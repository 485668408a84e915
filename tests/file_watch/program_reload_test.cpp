// ﾌﾟﾛｸﾞﾗﾑ with 書込み前に自動再ロード against the simulated board: a rebuilt file is programmed,
// a refused one stops the command before the board hears anything.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

#include "actions/file_commands.h"
#include "actions/file_watch.h"
#include "actions/main_commands.h"
#include "devices/catalogue.h"
#include "devices/device_selection.h"
#include "support/board_fixture.h"
#include "support/device_indexes.h"

namespace {

QString Fixture(const char* name) {
    return QStringLiteral(MIRETH_ELF_FIXTURES "/") + QLatin1String(name);
}

class ProgramReload : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        core.fileWatch = &watch;
        devices::FillDeviceList(*core.services.views.device);
        devices::SelectDevice(core.selection, *core.services.views.device, kAttiny26l);
        devices::ApplyDeviceSelection(core);
        actions::SetAutoReload(core, true);
        elf = folder() + QStringLiteral("app.elf");
        ASSERT_TRUE(replaceWith(FileBytes(Fixture("app1.elf"))));
        views.prompts.fileAnswers.push_back(elf);
        actions::mnuFileOpen_Click(core);
        ASSERT_EQ(core.images.EepromImage[4], 0x01);
    }
    static QByteArray FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool replaceWith(const QByteArray& bytes) {
        QSaveFile file(elf);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
               file.commit();
    }
    // The event loop until the watch names the file as changed, or 10 s.
    bool noticed() {
        QEventLoop loop;
        QObject::connect(&watch, &actions::FileWatch::changedFilesChanged, &loop,
                         [&loop](const QStringList& files) {
                             if (!files.isEmpty()) loop.quit();
                         });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        if (watch.changedFiles().isEmpty()) loop.exec();
        return watch.changedFiles().contains(elf);
    }
    std::uint8_t chipEeprom(int address) {
        return board.chip(devices::DeviceCatalogue[kAttiny26l].code).eeprom[address];
    }

    actions::FileWatch watch{core};
    QString elf;
};

TEST_F(ProgramReload, TheRebuiltFileIsWhatIsProgrammed) {
    ASSERT_TRUE(replaceWith(FileBytes(Fixture("app2.elf"))));
    ASSERT_TRUE(noticed());
    actions::Cmd_btn_program_Click(core);
    EXPECT_EQ(chipEeprom(4), 0x02);
    EXPECT_EQ(core.images.EepromImage[4], 0x02);
    EXPECT_TRUE(
        traceText().contains(QStringLiteral("書込み前に、変更されたファイルを再ロードしました")));
}

TEST_F(ProgramReload, ARefusedRebuildSendsNothing) {
    const QByteArray build2 = FileBytes(Fixture("app2.elf"));
    ASSERT_TRUE(replaceWith(build2.left(build2.size() / 2)));
    ASSERT_TRUE(noticed());
    board.clearLog();
    actions::Cmd_btn_program_Click(core);
    EXPECT_TRUE(board.log().empty()) << board.letters().toStdString();
    EXPECT_TRUE(views.message.shownText().endsWith(QStringLiteral("ファイルが途中で切れています")));
    EXPECT_EQ(core.images.EepromImage[4], 0x01);
}

}  // namespace
