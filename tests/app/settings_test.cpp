#include "common/settings.h"

#include <QFile>

#include "common/single_instance.h"
#include "support/core_fixture.h"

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

}  // namespace
