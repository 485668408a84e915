#include "devices/catalogue.h"
#include "devices/device_selection.h"
#include "image/dumps.h"
#include "support/core_fixture.h"

namespace {

class DeviceChange : public CoreFixture {};

TEST_F(DeviceChange, ChoosingADeviceDiscardsBothImagesAndRewritesBothDumps) {
    devices::FillDeviceList(*core.services.views.device);
    devices::SelectDevice(core.selection, *core.services.views.device, 0);
    core.images.FlashImage.fill(0x12);
    core.images.EepromImage.fill(0x34);
    devices::ApplyChosenDevice(core);
    EXPECT_GT(core.images.FlashWords, 0);
    EXPECT_EQ(core.images.FlashImage[0], 0xFF);
    EXPECT_EQ(core.images.FlashImage[65536], 0xFF);
    EXPECT_EQ(core.images.EepromImage[2048], 0xFF);
    const QString program = views.dumps.program.text;
    const QString eeprom = views.dumps.eeprom.text;
    EXPECT_EQ(program.count(u'\n'), core.images.FlashWords / 8);
    EXPECT_EQ(eeprom.count(u'\n'), core.images.EepromBytes / 16);
    EXPECT_FALSE(program.contains(QStringLiteral("1212")));
    EXPECT_FALSE(eeprom.contains(QStringLiteral("34 34")));
    EXPECT_EQ(
        image::FlashDumpText(core.images).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
        program);
}

}  // namespace
