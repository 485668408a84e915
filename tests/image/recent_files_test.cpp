#include "actions/recent_files.h"

#include <QFile>

#include "hex_lines.h"
#include "image_fixture.h"

namespace {

const QString kCannotOpen = QStringLiteral("指定されたファイルを開くことができませんでした。");

class RecentFiles : public ImageFixture {
protected:
    void SetUp() override {
        ImageFixture::SetUp();
        core.images.FlashWords = 512;
        core.images.EepromBytes = 128;
    }
    // name.hex with word 0 = 0x940C and name.eep with byte 0 = `data`.
    QString writePair(const QString& name, int data = 0x41) {
        const QString code = folder() + name + QStringLiteral(".hex");
        EXPECT_TRUE(WriteLines(code, {Data(0, {0x0C, 0x94}), kEnd}));
        EXPECT_TRUE(WriteLines(folder() + name + QStringLiteral(".eep"), {Data(0, {data}), kEnd}));
        return code;
    }
};

TEST_F(RecentFiles, AFileByNameOpensAsTheOpenCommandOpensIt) {
    const QString code = writePair(QStringLiteral("prog"));
    actions::OpenFile(core, code);
    EXPECT_EQ(core.images.FlashImage[0], 0x94);
    EXPECT_EQ(core.images.EepromImage[0], 0x41);
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("ファイルをオープンしました。"));
    EXPECT_TRUE(views.prompts.fileDialogs.empty());

    // A data file alone replaces only the EEPROM image.
    writePair(QStringLiteral("other"), 0x42);
    actions::OpenFile(core, path("other.eep"));
    EXPECT_EQ(core.images.EepromImage[0], 0x42);
    EXPECT_EQ(core.images.CodeFileName, code);
}

TEST_F(RecentFiles, TheLastEightOpenedNewestFirstAPairByItsCodeFile) {
    QStringList opened;
    for (int i = 0; i < 10; ++i) {
        opened.prepend(writePair(QStringLiteral("p%1").arg(i)));
        actions::OpenFile(core, opened.first());
    }
    EXPECT_EQ(actions::RecentFiles(core), opened.mid(0, 8));
    // Opened again, a file moves to the top and is listed once.
    actions::OpenFile(core, opened[5]);
    EXPECT_EQ(actions::RecentFiles(core).first(), opened[5]);
    EXPECT_EQ(actions::RecentFiles(core).count(opened[5]), 1);
    EXPECT_EQ(actions::RecentFiles(core).size(), 8);
}

TEST_F(RecentFiles, AFileThatHasGoneIsRefusedAndLeavesTheList) {
    const QString kept = writePair(QStringLiteral("kept"));
    const QString gone = writePair(QStringLiteral("gone"));
    actions::OpenFile(core, kept);
    actions::OpenFile(core, gone);
    ASSERT_TRUE(QFile::remove(gone));
    actions::OpenRecentFile(core, gone);
    EXPECT_EQ(views.message.shownText(), kCannotOpen);
    EXPECT_EQ(actions::RecentFiles(core), QStringList{kept});
    EXPECT_EQ(core.images.CodeFileName, gone);  // the images still come from the file opened
}

}  // namespace
