#include "common/settings.h"

#include <QFile>

#include "common/single_instance.h"
#include "support/core_fixture.h"

namespace {
class SettingsTest : public CoreFixture {};

TEST_F(SettingsTest, TextReadsBackUnchangedUnderItsSection) {
    app::WriteSetting(core, app::kSettingsSection, QStringLiteral("OPEN_DIR"),
                      QStringLiteral("/tmp/ファーム"));
    EXPECT_EQ(app::ReadSetting(core, app::kSettingsSection, QStringLiteral("OPEN_DIR"), QString()),
              QStringLiteral("/tmp/ファーム"));
    EXPECT_EQ(app::ReadSetting(core, app::kUpdateSection, QStringLiteral("OPEN_DIR"),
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
            app::WriteSetting(core, app::kSettingsSection, QStringLiteral("IndLeft"),
                              QString::fromLatin1(c.stored));
        EXPECT_EQ(app::ReadNumberSetting(core, app::kSettingsSection, QStringLiteral("IndLeft"), 7),
                  c.expected)
            << (c.stored ? c.stored : "(absent)");
    }
}

TEST_F(SettingsTest, AKeyIsThereUntilRemovedAnEmptyValueIncluded) {
    const QString key = QStringLiteral("COM3");
    EXPECT_FALSE(app::HasSetting(core, app::kPortsSection, key));
    app::WriteSetting(core, app::kPortsSection, key, QString());
    EXPECT_TRUE(app::HasSetting(core, app::kPortsSection, key));
    EXPECT_FALSE(app::HasSetting(core, app::kSettingsSection, key));
    app::WriteSetting(core, app::kPortsSection, QStringLiteral("COM4"),
                      QStringLiteral("/dev/ttyS3"));
    app::RemoveSetting(core, app::kPortsSection, key);
    EXPECT_FALSE(app::HasSetting(core, app::kPortsSection, key));
    EXPECT_EQ(app::ReadSetting(core, app::kPortsSection, QStringLiteral("COM4"), QString()),
              QStringLiteral("/dev/ttyS3"));
}

TEST(SingleInstance, ASecondLockIsRefusedWhileTheFirstIsHeld) {
    auto first = app::TakeInstanceLock();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(app::TakeInstanceLock(), nullptr);
    first.reset();
    EXPECT_NE(app::TakeInstanceLock(), nullptr);
}
TEST_F(SettingsTest, ASettingThatCannotBeWrittenIsSaidWithTheFile) {
    // A regular file where the folder should be: no folder can be made there.
    QFile notAFolder(folder() + QStringLiteral("data"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    core.services.SettingsFile = folder() + QStringLiteral("data/MirethV6.ini");
    app::WriteSetting(core, app::kSettingsSection, QStringLiteral("ComNox"), QStringLiteral("3"));
    const QString said = views.status.text(views::Panel::Message);
    EXPECT_TRUE(said.startsWith(core.services.SettingsFile +
                                QStringLiteral(" を書き込めませんでした : ") + folder() +
                                QStringLiteral("data はフォルダではありません")))
        << said.toStdString();
}

}  // namespace
