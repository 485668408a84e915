#include "actions/run_as_operation.h"
#include "actions/startup.h"
#include "common/settings.h"
#include "devices/fuse_lists.h"
#include "devices_test_support.h"
#include "support/core_fixture.h"

namespace {
using namespace devices;
using views::PanelList;

class DevicePanel : public CoreFixture {
protected:
    const FakeDevicePanel& panel() const { return views.device; }
    QString shownDevice() const { return panel().deviceList.value(panel().shownDevice); }
};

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

constexpr PanelList kLists[] = {
    PanelList::Fstrt, PanelList::Rcen,   PanelList::Rstdisbl, PanelList::Boden, PanelList::Bodlevel,
    PanelList::Cksel, PanelList::Eesave, PanelList::Pllck,    PanelList::Ckopt, PanelList::Sut};

TEST_F(DevicePanel, EveryEntryFillsItsListsLabelAndButtons) {
    // From the richest panel, so that every list is refilled and none keeps old items.
    ApplyDevice(core, "ATtiny26L");
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.device);
        ApplyDevice(core, c.device);
        for (std::size_t i = 0; i < std::size(kLists); ++i)
            EXPECT_EQ(RenderList(panel().list(kLists[i])), QString::fromUtf8(c.lists[i]))
                << "list " << i;
        const FakeDevicePanel::List& lock = panel().list(PanelList::Lock);
        EXPECT_EQ(RenderList(lock),
                  QStringLiteral("書込み & ベリファイ 禁止 書込み禁止 [プロテクトなし]"));
        EXPECT_TRUE(lock.visible);
        EXPECT_EQ(panel().calibration, QString::fromLatin1(c.calibration));
        EXPECT_EQ(panel().readCommandEnabled, c.readEnabled);
        EXPECT_TRUE(panel().writeCommandEnabled);
        EXPECT_TRUE(panel().fuseFieldsVisible);
    }
    // Every row of the list is covered.
    EXPECT_EQ(std::size(kPanels), DeviceCatalogue.size());
}

TEST_F(DevicePanel, CkselItemsAreEveryBitPatternInAscendingOrder) {
    ApplyDevice(core, "AT90S4433");
    EXPECT_EQ(panel().list(PanelList::Cksel).items,
              QStringList({"000", "001", "010", "011", "100", "101", "110", "111"}));
    ApplyDevice(core, "ATtiny12L");
    EXPECT_EQ(panel().list(PanelList::Cksel).items.first(), QStringLiteral("0000"));
    EXPECT_EQ(panel().list(PanelList::Cksel).items.last(), QStringLiteral("1111"));
    ApplyDevice(core, "ATtiny15L");
    EXPECT_EQ(panel().list(PanelList::Cksel).items, QStringList({"00", "01", "10", "11"}));
}

TEST_F(DevicePanel, ApplyingSetsCodeSizesStoredIndexAndSizeLabels) {
    ApplyDevice(core, "AT90S4433");
    EXPECT_EQ(core.session.DeviceCode, 0x30);
    EXPECT_EQ(core.images.FlashWords, 2048);
    EXPECT_EQ(core.images.EepromBytes, 256);
    EXPECT_EQ(
        common::ReadSetting(core, common::kSettingsSection, QStringLiteral("device"), QString()),
        QStringLiteral("8"));

    ApplyDevice(core, "AT90S8515");
    EXPECT_EQ(panel().programSize, QStringLiteral("ﾌﾟﾛｸﾞﾗﾑﾒﾓﾘ   :4096 word"));
    EXPECT_EQ(panel().eepromSize, QStringLiteral("EEPROMﾃﾞｰﾀﾒﾓﾘ:512 byte"));
    EXPECT_TRUE(panel().bufferEditingVisible);
    EXPECT_EQ(core.session.DeviceCode, 0x38);
    ApplyDevice(core, "ATtiny26L");
    EXPECT_EQ(core.session.DeviceCode, 0x59);
}

TEST_F(DevicePanel, RefreshingForNoRowSwitchesEveryListAndCommandOff) {
    ApplyDevice(core, "ATtiny26L");
    RefreshFuseLists(core, nullptr);
    for (const PanelList list : kLists)
        EXPECT_EQ(RenderList(panel().list(list)), QString::fromLatin1(kOff));
    EXPECT_FALSE(panel().list(PanelList::Lock).visible);
    EXPECT_FALSE(panel().readCommandEnabled);
    EXPECT_FALSE(panel().writeCommandEnabled);
    EXPECT_EQ(panel().calibration, QStringLiteral("-"));
}

TEST_F(DevicePanel, AnIndexWithNoRowSelectsNothingAndLeavesListsSizesAndCodeAsTheyWere) {
    ApplyDevice(core, "ATtiny15L");
    for (const int index : {13, -1}) {
        SCOPED_TRACE(index);
        SelectDevice(core.selection, *core.services.views.device, index);
        EXPECT_EQ(core.selection.SelectedDevice, nullptr);
        EXPECT_EQ(panel().shownDevice, -1);
        ApplyDeviceSelection(core);
        EXPECT_EQ(core.session.DeviceCode, 0x56);
        EXPECT_EQ(core.images.FlashWords, 512);
        EXPECT_EQ(RenderList(panel().list(PanelList::Cksel)), QStringLiteral("[00] 01 10 11"));
        EXPECT_EQ(common::ReadSetting(core, common::kSettingsSection, QStringLiteral("device"),
                                      QString()),
                  QStringLiteral("1"));
    }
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
            common::WriteSetting(core, common::kSettingsSection, QStringLiteral("device"),
                                 QString::fromLatin1(c.stored));
        FillDeviceList(*core.services.views.device);
        SelectSavedDevice(core);
        EXPECT_EQ(shownDevice(), QString::fromUtf8(c.selected));
        ASSERT_NE(core.selection.SelectedDevice, nullptr);
        EXPECT_EQ(ListText(*core.selection.SelectedDevice), QString::fromUtf8(c.selected));
        EXPECT_EQ(core.session.DeviceCode, core.selection.SelectedDevice->code);
    }
}

TEST_F(DevicePanel, ChoosingADeviceDiscardsBothImages) {
    ApplyDevice(core, "ATtiny12L");
    core.images.FlashImage[10] = 0x12;
    core.images.EepromImage[3] = 0x34;
    SelectDevice(core.selection, *core.services.views.device, IndexOf("AT90S8515"));
    ApplyChosenDevice(core);
    EXPECT_EQ(core.images.FlashImage[10], 0xFF);
    EXPECT_EQ(core.images.EepromImage[3], 0xFF);
    EXPECT_EQ(core.images.FlashWords, 4096);
}

TEST_F(DevicePanel, APickDuringAnOperationIsRefusedAndTheListGoesBack) {
    ApplyDevice(core, "ATtiny26L");
    core.images.FlashImage[0] = 0x12;
    // The list shows the user's pick before it notifies.
    actions::RunAsOperation(core, [&] {
        views.device.shownDevice = IndexOf("AT90S8515");
        ChooseDevice(core, IndexOf("AT90S8515"));
    });
    EXPECT_EQ(shownDevice(), QStringLiteral("ATtiny26L"));
    EXPECT_EQ(ListText(*core.selection.SelectedDevice), QStringLiteral("ATtiny26L"));
    EXPECT_EQ(core.session.DeviceCode, 0x59);
    EXPECT_EQ(core.images.FlashImage[0], 0x12);

    views.device.shownDevice = IndexOf("AT90S8515");
    ChooseDevice(core, IndexOf("AT90S8515"));
    EXPECT_EQ(shownDevice(), QStringLiteral("AT90S8515"));
    EXPECT_EQ(core.session.DeviceCode, 0x38);
    EXPECT_EQ(core.images.FlashImage[0], 0xFF);
}
TEST_F(DevicePanel, StartUpFillsTheListAndAppliesTheStoredDevice) {
    common::WriteSetting(core, common::kSettingsSection, QStringLiteral("Index_Com_Flag"),
                         QStringLiteral("1"));
    common::WriteSetting(core, common::kSettingsSection, QStringLiteral("device"),
                         QStringLiteral("12"));
    actions::Main(core);
    EXPECT_EQ(panel().deviceList.size(), 13);
    EXPECT_EQ(panel().deviceList.value(5), QStringLiteral("AT90S1200 (外部ｸﾛｯｸ)"));
    EXPECT_EQ(shownDevice(), QStringLiteral("AT90S8535"));
    EXPECT_EQ(core.session.DeviceCode, 0x68);
    EXPECT_EQ(panel().programSize, QStringLiteral("ﾌﾟﾛｸﾞﾗﾑﾒﾓﾘ   :4096 word"));
    EXPECT_EQ(RenderList(panel().list(PanelList::Fstrt)), QStringLiteral("[Enable] Disable"));
    EXPECT_EQ(
        common::ReadSetting(core, common::kSettingsSection, QStringLiteral("device"), QString()),
        QStringLiteral("12"));
}
}  // namespace
