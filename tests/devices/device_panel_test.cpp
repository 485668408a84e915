#include "app/main.h"
#include "app/settings.h"
#include "devices_test_support.h"
#include "support/core_fixture.h"

namespace {
using namespace devices;

class DevicePanel : public CoreFixture {};

struct PanelCase {
    const char* device;
    // FSTRT, RCEN, RSTDISABL, BODEN, BODLEVEL, CKSEL, EESAVE, PLLCK, CKOPT, SUT
    std::array<const char*, 10> lists;
    const char* calibration;
    bool readEnabled;
};

constexpr const char* kOff = "x [-]";

const PanelCase kPanels[] = {
    {"ATtiny12L",
     {kOff, kOff, "PB5:I/O [PB5:Reset]", "Enable [Disable]", "2.7V [1.8V]", "16 items [0010]", kOff,
      kOff, kOff, kOff},
     "?",
     true},
    {"ATtiny15L",
     {kOff, kOff, "PB5:I/O [PB5:Reset]", "Enable [Disable]", "4.0V [2.7V]", "[00] 01 10 11", kOff,
      kOff, kOff, kOff},
     "?",
     true},
    {"ATtiny26L",
     {kOff, kOff, "PB7:I/O [PB7:Reset]", "Enable [Disable]", "4.0V [2.7V]", "16 items [0001]",
      "Enable [Disable]", "0 [1]", "0 [1]", "00 01 [10] 11"},
     "?",
     true},
    {"AT90S2323",
     {"[Enable] Disable", kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff},
     "-",
     true},
    {"AT90S2343",
     {kOff, "[Enable] Disable", kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff},
     "-",
     true},
    {"AT90S1200 (外部ｸﾛｯｸ)",
     {kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff},
     "-",
     false},
    {"AT90S1200A(内部RCｸﾛｯｸ1MHz)",
     {kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff},
     "-",
     false},
    {"AT90S2313", {kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff}, "-", false},
    {"AT90S4433",
     {kOff, kOff, kOff, "Enable [Disable]", "4.0V [2.7V]", "8 items [010]", kOff, kOff, kOff, kOff},
     "-",
     true},
    {"AT90S4414", {kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff}, "-", false},
    {"AT90S4434",
     {"[Enable] Disable", kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff},
     "-",
     true},
    {"AT90S8515", {kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff}, "-", false},
    {"AT90S8535",
     {"[Enable] Disable", kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff},
     "-",
     true},
};

const QString* const kLists[] = {&kComboFstrt,    &kComboRcen,  &kComboRstdisabl, &kComboBoden,
                                 &kComboBodlevel, &kComboCksel, &kComboEesave,    &kComboPllck,
                                 &kComboCkopt,    &kComboSut};

TEST_F(DevicePanel, EveryEntryFillsItsListsLabelAndButtons) {
    // From the richest panel, so that every list is refilled and none keeps old items.
    ApplyDevice("ATtiny26L");
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.device);
        ApplyDevice(c.device);
        for (std::size_t i = 0; i < std::size(kLists); ++i)
            EXPECT_EQ(RenderList(*kLists[i]), QString::fromUtf8(c.lists[i]))
                << kLists[i]->toStdString();
        EXPECT_EQ(RenderList(kComboLockBit),
                  QStringLiteral("書込み & ベリファイ 禁止 書込み禁止 [プロテクトなし]"));
        EXPECT_TRUE(screen.isControlVisible(kComboLockBit));
        EXPECT_EQ(screen.text(kLblReadCalib), QString::fromLatin1(c.calibration));
        EXPECT_EQ(screen.isEnabled(kCmdFuseRead), c.readEnabled);
        EXPECT_TRUE(screen.isEnabled(kCmdFuseWrite));
        EXPECT_TRUE(screen.isControlVisible(kFrame2));
    }
    // Every row of the list is covered.
    EXPECT_EQ(std::size(kPanels), DeviceCatalogue.size());
}

TEST_F(DevicePanel, CkselItemsAreEveryBitPatternInAscendingOrder) {
    ApplyDevice("AT90S4433");
    EXPECT_EQ(screen.items(kComboCksel),
              QStringList({"000", "001", "010", "011", "100", "101", "110", "111"}));
    ApplyDevice("ATtiny12L");
    EXPECT_EQ(screen.items(kComboCksel).first(), QStringLiteral("0000"));
    EXPECT_EQ(screen.items(kComboCksel).last(), QStringLiteral("1111"));
    ApplyDevice("ATtiny15L");
    EXPECT_EQ(screen.items(kComboCksel), QStringList({"00", "01", "10", "11"}));
}

TEST_F(DevicePanel, ApplyingSetsCodeSizesStoredIndexAndSizeLabels) {
    ApplyDevice("AT90S4433");
    EXPECT_EQ(st().DeviceCode, 0x30);
    EXPECT_EQ(st().FlashWords, 2048);
    EXPECT_EQ(st().EepromBytes, 256);
    EXPECT_EQ(app::ReadSetting(app::kSettingsSection, QStringLiteral("device"), QString()),
              QStringLiteral("8"));

    ApplyDevice("AT90S8515");
    EXPECT_EQ(screen.text(kLabel3), QStringLiteral("ﾌﾟﾛｸﾞﾗﾑﾒﾓﾘ   :4096 word"));
    EXPECT_EQ(screen.text(kLabel4), QStringLiteral("EEPROMﾃﾞｰﾀﾒﾓﾘ:512 byte"));
    EXPECT_EQ(st().DeviceCode, 0x38);
    ApplyDevice("ATtiny26L");
    EXPECT_EQ(st().DeviceCode, 0x59);
}

TEST_F(DevicePanel, TextMatchingNoRowClearsThePanelAndTheDevice) {
    ApplyDevice("ATtiny26L");
    screen.setItems(kComboDevice, {QStringLiteral("ATtiny13")});
    ApplyDeviceSelection();
    for (const QString* list : kLists) EXPECT_EQ(RenderList(*list), QString::fromLatin1(kOff));
    EXPECT_FALSE(screen.isControlVisible(kComboLockBit));
    EXPECT_FALSE(screen.isEnabled(kCmdFuseRead));
    EXPECT_FALSE(screen.isEnabled(kCmdFuseWrite));
    EXPECT_EQ(screen.text(kLblReadCalib), QStringLiteral("-"));
    EXPECT_EQ(st().DeviceCode, 0);
    EXPECT_EQ(st().FlashWords, 0);
    EXPECT_EQ(screen.text(kLabel3), QStringLiteral("ﾌﾟﾛｸﾞﾗﾑﾒﾓﾘ   :0 word"));
}

TEST_F(DevicePanel, EmptySelectionLeavesListsSizesAndCodeAsTheyWere) {
    ApplyDevice("ATtiny15L");
    screen.setItems(kComboDevice, {});
    FillFuseLists();
    EXPECT_EQ(st().DeviceCode, 0x56);
    EXPECT_EQ(st().FlashWords, 512);
    EXPECT_EQ(RenderList(kComboCksel), QStringLiteral("[00] 01 10 11"));
}

TEST_F(DevicePanel, StartUpRestoresTheStoredIndexAndFallsBackToTheFirstEntry) {
    const struct {
        const char* stored;  // nullptr: absent
        const char* selected;
    } cases[] = {{nullptr, "ATtiny12L"}, {"12", "AT90S8535"}, {"8", "AT90S4433"},
                 {"13", "ATtiny12L"},    {"-1", "ATtiny12L"}, {"abc", "ATtiny12L"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        if (c.stored)
            app::WriteSetting(app::kSettingsSection, QStringLiteral("device"),
                              QString::fromLatin1(c.stored));
        FillDeviceList();
        SelectSavedDevice();
        EXPECT_EQ(screen.text(kComboDevice), QString::fromUtf8(c.selected));
        EXPECT_EQ(st().DeviceCode, FindDeviceEntry(QString::fromUtf8(c.selected))->code);
    }
}

TEST_F(DevicePanel, ChoosingADeviceDiscardsBothImages) {
    ApplyDevice("ATtiny12L");
    st().FlashImage[10] = 0x12;
    st().EepromImage[3] = 0x34;
    screen.setCurrentIndex(kComboDevice, IndexOf("AT90S8515"));
    Combo_device_Click();
    EXPECT_EQ(st().FlashImage[10], 0xFF);
    EXPECT_EQ(st().EepromImage[3], 0xFF);
    EXPECT_EQ(st().FlashWords, 4096);
}

TEST_F(DevicePanel, APickDuringAnOperationIsRefusedAndTheListGoesBack) {
    ApplyDevice("ATtiny26L");
    st().FlashImage[0] = 0x12;
    app::RunExclusive([&] {
        screen.setCurrentIndex(kComboDevice, IndexOf("AT90S8515"));
        Combo_device_Activated();
    });
    EXPECT_EQ(screen.text(kComboDevice), QStringLiteral("ATtiny26L"));
    EXPECT_EQ(st().DeviceCode, 0x59);
    EXPECT_EQ(st().FlashImage[0], 0x12);

    screen.setCurrentIndex(kComboDevice, IndexOf("AT90S8515"));
    Combo_device_Activated();
    EXPECT_EQ(st().DeviceCode, 0x38);
    EXPECT_EQ(st().FlashImage[0], 0xFF);
}
TEST_F(DevicePanel, StartUpFillsTheListAndAppliesTheStoredDevice) {
    app::WriteSetting(app::kSettingsSection, QStringLiteral("Index_Com_Flag"), QStringLiteral("1"));
    app::WriteSetting(app::kSettingsSection, QStringLiteral("device"), QStringLiteral("12"));
    app::Main();
    EXPECT_EQ(screen.items(kComboDevice).size(), 13);
    EXPECT_EQ(screen.items(kComboDevice).value(5), QStringLiteral("AT90S1200 (外部ｸﾛｯｸ)"));
    EXPECT_EQ(screen.text(kComboDevice), QStringLiteral("AT90S8535"));
    EXPECT_EQ(st().DeviceCode, 0x68);
    EXPECT_EQ(screen.text(kLabel3), QStringLiteral("ﾌﾟﾛｸﾞﾗﾑﾒﾓﾘ   :4096 word"));
    EXPECT_EQ(RenderList(kComboFstrt), QStringLiteral("[Enable] Disable"));
    EXPECT_EQ(app::ReadSetting(app::kSettingsSection, QStringLiteral("device"), QString()),
              QStringLiteral("12"));
}
}  // namespace
