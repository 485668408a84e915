#include "common/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "common/single_instance.h"
#include "support/core_fixture.h"
#include "support/file_size_limit.h"

namespace {
class SettingsTest : public CoreFixture {};

TEST_F(SettingsTest, TextReadsBackUnchangedUnderItsSection) {
    common::WriteSetting(core, common::kSettingsSection, QStringLiteral("OPEN_DIR"),
                         QStringLiteral("/tmp/ファーム"));
    EXPECT_EQ(
        common::ReadSetting(core, common::kSettingsSection, QStringLiteral("OPEN_DIR"), QString()),
        QStringLiteral("/tmp/ファーム"));
    EXPECT_EQ(common::ReadSetting(core, common::kUpdateSection, QStringLiteral("OPEN_DIR"),
                                  QStringLiteral("none")),
              QStringLiteral("none"));
}

TEST_F(SettingsTest, NumbersFallBackToTheDefaultWhenAbsentEmptyOrNotANumber) {
    const struct {
        const char* stored;  // nullptr: absent
        double expected;
    } cases[] = {{nullptr, 7}, {"", 7},    {"abc", 7},     {"12x", 7},
                 {"nan", 7},   {"12", 12}, {" 3.5 ", 3.5}, {"-40", -40}};
    for (const auto& c : cases) {
        if (c.stored)
            common::WriteSetting(core, common::kSettingsSection, QStringLiteral("IndLeft"),
                                 QString::fromLatin1(c.stored));
        EXPECT_EQ(
            common::ReadNumberSetting(core, common::kSettingsSection, QStringLiteral("IndLeft"), 7),
            c.expected)
            << (c.stored ? c.stored : "(absent)");
    }
}

TEST_F(SettingsTest, AKeyIsThereUntilRemovedAnEmptyValueIncluded) {
    const QString key = QStringLiteral("COM3");
    EXPECT_FALSE(common::HasSetting(core, common::kPortsSection, key));
    common::WriteSetting(core, common::kPortsSection, key, QString());
    EXPECT_TRUE(common::HasSetting(core, common::kPortsSection, key));
    EXPECT_FALSE(common::HasSetting(core, common::kSettingsSection, key));
    common::WriteSetting(core, common::kPortsSection, QStringLiteral("COM4"),
                         QStringLiteral("/dev/ttyS3"));
    common::RemoveSetting(core, common::kPortsSection, key);
    EXPECT_FALSE(common::HasSetting(core, common::kPortsSection, key));
    EXPECT_EQ(common::ReadSetting(core, common::kPortsSection, QStringLiteral("COM4"), QString()),
              QStringLiteral("/dev/ttyS3"));
}

TEST(SingleInstance, ASecondLockIsRefusedWhileTheFirstIsHeld) {
    auto first = common::TakeInstanceLock();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(common::TakeInstanceLock(), nullptr);
    first.reset();
    EXPECT_NE(common::TakeInstanceLock(), nullptr);
}
TEST_F(SettingsTest, ASettingThatCannotBeWrittenIsSaidWithTheFile) {
    // A regular file where the folder should be: no folder can be made there.
    QFile notAFolder(folder() + QStringLiteral("data"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    core.services.SettingsFile = folder() + QStringLiteral("data/MirethV6.ini");
    common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                         QStringLiteral("3"));
    const QString said = views.status.text(views::Panel::Message);
    EXPECT_TRUE(said.startsWith(core.services.SettingsFile +
                                QStringLiteral(" を書き込めませんでした : ") + folder() +
                                QStringLiteral("data はフォルダではありません")))
        << said.toStdString();
}

// A disk that fills (here: a file size limit) while the settings file is written: the write is
// refused with the system's reason, and the old file stays as it was, with no copy left beside it.
TEST_F(SettingsTest, AWriteCutAtAnyByteLeavesTheOldFileAndSaysWhy) {
    core.services.SettingsFile = folder() + QStringLiteral("MirethV6.ini");
    // Longer than the lock file QSettings writes beside it, so that the last limit lets the
    // lock and the copy through and cuts only the changed file.
    common::WriteSetting(
        core, common::kPortsSection, QStringLiteral("COM1"),
        QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"
                       "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00"));
    common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                         QStringLiteral("1"));
    QFile file(core.services.SettingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    // Nothing may be written; the copy is cut; the copy fits but the changed file is cut.
    for (const rlim_t byte : {rlim_t{0}, rlim_t{20}, rlim_t(old.size() + 20)}) {
        QString said;
        {
            const FileSizeLimit limit(byte);
            said = common::WriteSetting(core, common::kSettingsSection, QStringLiteral("OPEN_DIR"),
                                        QString(200, u'x'));
        }
        EXPECT_TRUE(said.startsWith(core.services.SettingsFile +
                                    QStringLiteral(" を書き込めませんでした : ")))
            << byte << ": " << said.toStdString();
        EXPECT_FALSE(said.endsWith(QStringLiteral("書き込みエラー")))
            << "the system's reason at byte " << byte << ": " << said.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old) << byte;
        file.close();
        EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("MirethV6.ini*")}, QDir::Files),
                  QStringList{QStringLiteral("MirethV6.ini")})
            << "no copy is left at byte " << byte;
        EXPECT_EQ(common::ReadSetting(core, common::kSettingsSection, QStringLiteral("OPEN_DIR"),
                                      QStringLiteral("none")),
                  QStringLiteral("none"));
    }
    EXPECT_TRUE(common::WriteSetting(core, common::kSettingsSection, QStringLiteral("OPEN_DIR"),
                                     QString(200, u'x'))
                    .isEmpty());
    EXPECT_EQ(
        common::ReadSetting(core, common::kSettingsSection, QStringLiteral("OPEN_DIR"), QString()),
        QString(200, u'x'));
}

// A removal the disk refuses keeps the key, as a refused write keeps the old value.
TEST_F(SettingsTest, ARemovalThatCannotBeWrittenKeepsTheKey) {
    core.services.SettingsFile = folder() + QStringLiteral("MirethV6.ini");
    ASSERT_TRUE(common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                                     QStringLiteral("4"))
                    .isEmpty());
    {
        const FileSizeLimit limit(0);
        EXPECT_FALSE(common::RemoveSetting(core, common::kSettingsSection, QStringLiteral("ComNox"))
                         .isEmpty());
    }
    EXPECT_EQ(
        common::ReadSetting(core, common::kSettingsSection, QStringLiteral("ComNox"), QString()),
        QStringLiteral("4"));
    EXPECT_TRUE(
        common::RemoveSetting(core, common::kSettingsSection, QStringLiteral("ComNox")).isEmpty());
    EXPECT_FALSE(common::HasSetting(core, common::kSettingsSection, QStringLiteral("ComNox")));
}

// The first start of a new account: the settings folder is not there yet and is made.
TEST_F(SettingsTest, TheFirstWriteMakesTheSettingsFolder) {
    core.services.SettingsFile = folder() + QStringLiteral("new/MirethV6/MirethV6.ini");
    EXPECT_TRUE(common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                                     QStringLiteral("2"))
                    .isEmpty());
    EXPECT_EQ(
        common::ReadSetting(core, common::kSettingsSection, QStringLiteral("ComNox"), QString()),
        QStringLiteral("2"));
}

// A hand-edited file with lines QSettings cannot read still takes new values, and keeps the
// values it could read.
TEST_F(SettingsTest, AHandEditedFileWithUnreadableLinesStillTakesValues) {
    core.services.SettingsFile = folder() + QStringLiteral("MirethV6.ini");
    const struct {
        const char* why;
        QByteArray text;
    } cases[] = {
        {"a section left open", "[Settings]\nOPEN_DIR=/tmp\n[Ports\n"},
        {"a line of words", "[Settings]\nOPEN_DIR=/tmp\njust words\n"},
        {"control bytes", "[Settings]\nOPEN_DIR=/tmp\n\x01\x02\x7f\n"},
        {"a key before any section", "A=1\n[Settings]\nOPEN_DIR=/tmp\n"},
        {"a value QSettings writes in a form of its own",
         QByteArrayLiteral(
             "[Settings]\nOPEN_DIR=/tmp\n[Ports]\nCOM1=   '\0\0uoted, with comma\"\n")},
    };
    for (const auto& c : cases) {
        QFile file(core.services.SettingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        EXPECT_TRUE(common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                                         QStringLiteral("7"))
                        .isEmpty())
            << c.why;
        EXPECT_EQ(common::ReadSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                                      QString()),
                  QStringLiteral("7"))
            << c.why;
        EXPECT_EQ(common::ReadSetting(core, common::kSettingsSection, QStringLiteral("OPEN_DIR"),
                                      QString()),
                  QStringLiteral("/tmp"))
            << c.why;
    }
}

// A settings file kept elsewhere behind a link: the link stays, its target takes the value.
TEST_F(SettingsTest, ALinkedSettingsFileStaysALink) {
    const QString target = folder() + QStringLiteral("kept.ini");
    core.services.SettingsFile = folder() + QStringLiteral("MirethV6.ini");
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("[Settings]\nComNox=2\n");
    kept.close();
    ASSERT_TRUE(QFile::link(target, core.services.SettingsFile));
    EXPECT_TRUE(common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                                     QStringLiteral("5"))
                    .isEmpty());
    EXPECT_TRUE(QFileInfo(core.services.SettingsFile).isSymLink());
    const QSettings read(target, QSettings::IniFormat);
    EXPECT_EQ(read.value(QStringLiteral("Settings/ComNox")).toString(), QStringLiteral("5"));
}

// Values of one size written one right after another: each reads back at once, although the
// file keeps its size.
TEST_F(SettingsTest, EveryWriteReadsBackAtOnce) {
    for (int i = 0; i < 50; ++i) {
        const QString value = QString::number(i % 10);
        EXPECT_TRUE(
            common::WriteSetting(core, common::kSettingsSection, QStringLiteral("ComNox"), value)
                .isEmpty());
        EXPECT_EQ(common::ReadSetting(core, common::kSettingsSection, QStringLiteral("ComNox"),
                                      QString()),
                  value);
    }
}

}  // namespace
