// The watch on the loaded files, driven by the file system's own notifications: each wait for
// one has a deadline and ends as soon as the notification is in.
#include "actions/file_watch.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

#include "actions/file_commands.h"
#include "devices/device_selection.h"
#include "support/core_fixture.h"
#include "support/device_indexes.h"

namespace {

constexpr int kNoticeDeadlineMs = 10000;

QString Fixture(const char* name) {
    return QStringLiteral(MIRETH_ELF_FIXTURES "/") + QLatin1String(name);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Written in place, as an editor that saves into the same file does.
bool WriteInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Written beside and renamed over the old file, as build tools and most editors do.
bool Replace(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray HexWithWord0(int low, int high) {
    return QStringLiteral(":02000000%1%2%3\r\n:00000001FF\r\n")
        .arg(low, 2, 16, QChar(u'0'))
        .arg(high, 2, 16, QChar(u'0'))
        .arg((0x100 - ((2 + low + high) & 0xFF)) & 0xFF, 2, 16, QChar(u'0'))
        .toUpper()
        .toLatin1();
}

class FileWatchTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        core.fileWatch = &watch;
        // The device the ELF fixture is built for.
        devices::FillDeviceList(*core.services.views.device);
        devices::SelectDevice(core.selection, *core.services.views.device, kAttiny26l);
        devices::ApplyDeviceSelection(core);
    }
    void open(const QString& file) {
        views.prompts.fileAnswers.push_back(file);
        actions::mnuFileOpen_Click(core);
    }
    // Runs the event loop until the watch names `path` as changed, or the deadline passes.
    bool noticed(const QString& path) {
        if (watch.changedFiles().contains(path)) return true;
        QEventLoop loop;
        QObject::connect(&watch, &actions::FileWatch::changedFilesChanged, &loop,
                         [&loop, path](const QStringList& files) {
                             if (files.contains(path)) loop.quit();
                         });
        QTimer::singleShot(kNoticeDeadlineMs, &loop, &QEventLoop::quit);
        loop.exec();
        return watch.changedFiles().contains(path);
    }
    QString file(const char* name) const { return folder() + QLatin1String(name); }

    actions::FileWatch watch{core};
};

TEST_F(FileWatchTest, AReplacedFileIsNamedAndReloadedBeforeWritingWhenAsked) {
    const QString hex = file("prog.hex");
    ASSERT_TRUE(Replace(hex, HexWithWord0(0x0C, 0x94)));
    open(hex);
    ASSERT_EQ(core.images.FlashImage[0], 0x94);
    EXPECT_TRUE(watch.changedFiles().isEmpty());

    ASSERT_TRUE(Replace(hex, HexWithWord0(0x11, 0x22)));
    ASSERT_TRUE(noticed(hex));
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ファイルが変更されました : ") + hex);
    // Without automatic reload the images stay as they are.
    EXPECT_TRUE(actions::ReloadChangedFiles(core));
    EXPECT_EQ(core.images.FlashImage[0], 0x94);

    actions::SetAutoReload(core, true);
    EXPECT_TRUE(actions::ReloadChangedFiles(core));
    EXPECT_EQ(core.images.FlashImage[0], 0x22);
    EXPECT_TRUE(watch.changedFiles().isEmpty());
    EXPECT_TRUE(traceText().contains(
        QStringLiteral("書込み前に、変更されたファイルを再ロードしました : ") + hex));

    // The file renamed over the old one is watched in turn.
    ASSERT_TRUE(Replace(hex, HexWithWord0(0x33, 0x44)));
    ASSERT_TRUE(noticed(hex));
    EXPECT_TRUE(actions::ReloadChangedFiles(core));
    EXPECT_EQ(core.images.FlashImage[0], 0x44);
}

TEST_F(FileWatchTest, AHalfWrittenFileIsReadOnlyOnceItHasSettled) {
    const QString elf = file("app.elf");
    ASSERT_TRUE(QFile::copy(Fixture("app1.elf"), elf));
    open(elf);
    ASSERT_EQ(core.images.EepromImage[4], 0x01);
    actions::SetAutoReload(core, true);

    const QByteArray build2 = FileBytes(Fixture("app2.elf"));
    ASSERT_TRUE(WriteInPlace(elf, build2.left(build2.size() / 2)));
    ASSERT_TRUE(noticed(elf));
    // The linker finishes the file while the reload waits for it to settle.
    bool finished = false;
    clock.onYield = [&] {
        if (!finished) finished = WriteInPlace(elf, build2);
    };
    EXPECT_TRUE(actions::ReloadChangedFiles(core));
    EXPECT_TRUE(finished);
    EXPECT_EQ(core.images.EepromImage[4], 0x02);

    // A file that stays cut off is refused as any damaged file is; the images stay as they were.
    clock.onYield = nullptr;
    ASSERT_TRUE(WriteInPlace(elf, build2.left(build2.size() / 2)));
    ASSERT_TRUE(noticed(elf));
    EXPECT_FALSE(actions::ReloadChangedFiles(core));
    EXPECT_EQ(views.message.shownText(), QStringLiteral("ELF ファイルのオープンエラー\r\n") + elf +
                                             QStringLiteral("\r\nファイルが途中で切れています"));
    EXPECT_EQ(core.images.EepromImage[4], 0x02);
}

TEST_F(FileWatchTest, ADeletedFileIsNamedAndStopsTheWrite) {
    const QString hex = file("prog.hex");
    ASSERT_TRUE(Replace(hex, HexWithWord0(0x0C, 0x94)));
    open(hex);
    actions::SetAutoReload(core, true);
    ASSERT_TRUE(QFile::remove(hex));
    ASSERT_TRUE(noticed(hex));
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ファイルが見つかりません : ") + hex);
    EXPECT_FALSE(actions::ReloadChangedFiles(core));
    EXPECT_EQ(views.message.shownText(),
              QStringLiteral("指定されたファイルを開くことができませんでした。\r\nファイルがありません"));
}

TEST_F(FileWatchTest, AutomaticReloadIsKeptInTheSettings) {
    EXPECT_FALSE(actions::AutoReloadEnabled(core));
    actions::SetAutoReload(core, true);
    EXPECT_TRUE(actions::AutoReloadEnabled(core));
    actions::SetAutoReload(core, false);
    EXPECT_FALSE(actions::AutoReloadEnabled(core));
}

}  // namespace
