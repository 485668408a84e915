#include "devices/fuse_layouts.h"

#include <map>

#include "devices/reset_pin_warning.h"
#include "devices_test_support.h"
#include "support/core_fixture.h"
#include "views/unseen_device_panel.h"

namespace {
using namespace devices;
using views::PanelList;

const QString kWarning = QStringLiteral(
    "ＰＢ５またはＰＢ７リセット機能の無効「PB5:I/O」または「PB7:I/"
    "O」を選択しライトした場合、そのデバイスは、このプログラマ(Low-voltage Serial Programming "
    "mode)ではアクセスできなくなります。ＯＴＰデバイスと同じ扱いとなりますので注意してください。");

class FuseLayouts : public CoreFixture {
protected:
    // Picks the item of that text in a list, as the user would.
    void Pick(PanelList list, const char* item) {
        const int index =
            static_cast<int>(views.device.list(list).items.indexOf(QString::fromUtf8(item)));
        ASSERT_GE(index, 0) << item;
        SelectPanelListIndex(core, list, index);
    }
    int Warnings() const { return static_cast<int>(traceText().count(kWarning)); }
};

struct Composition {
    const char* device;
    std::vector<std::pair<PanelList, const char*>> picks;
    const FuseLayout* layout;
    int expected;
};

TEST_F(FuseLayouts, ListsComposeTheBytesEachFamilyWrites) {
    const Composition cases[] = {
        {"ATtiny12L", {}, &kFuseA, 0xD2},
        {"ATtiny12L",
         {{PanelList::Cksel, "1111"},
          {PanelList::Boden, "Enable"},
          {PanelList::Bodlevel, "2.7V"},
          {PanelList::Rstdisbl, "PB5:I/O"}},
         &kFuseA,
         0x0F},
        {"ATtiny15L", {}, &kFuseB, 0xD4},
        {"ATtiny15L", {{PanelList::Cksel, "11"}}, &kFuseB, 0xD7},
        {"ATtiny15L", {{PanelList::Boden, "Enable"}, {PanelList::Bodlevel, "4.0V"}}, &kFuseB, 0x14},
        {"ATtiny26L", {}, &kFuseC, 0xE1},
        {"ATtiny26L",
         {{PanelList::Pllck, "0"},
          {PanelList::Ckopt, "0"},
          {PanelList::Sut, "01"},
          {PanelList::Cksel, "1010"}},
         &kFuseC,
         0x1A},
        {"ATtiny26L", {}, &kFuseD, 0xF7},
        {"ATtiny26L", {{PanelList::Eesave, "Enable"}, {PanelList::Boden, "Enable"}}, &kFuseD, 0xF2},
        {"AT90S4433", {}, &kFuseH, 0xBA},
        {"AT90S4433",
         {{PanelList::Cksel, "111"}, {PanelList::Boden, "Enable"}, {PanelList::Bodlevel, "4.0V"}},
         &kFuseH,
         0xA7},
        {"AT90S2323", {}, &kFuseGFstrt, 0xBE},
        {"AT90S8535", {{PanelList::Fstrt, "Disable"}}, &kFuseGFstrt, 0xBF},
        {"AT90S2343", {}, &kFuseGRcen, 0xBE},
        {"AT90S2343", {{PanelList::Rcen, "Disable"}}, &kFuseGRcen, 0xBF},
    };
    for (const Composition& c : cases) {
        SCOPED_TRACE(testing::Message() << c.device << " expecting 0x" << std::hex << c.expected);
        ApplyDevice(core, c.device);
        for (const auto& [list, item] : c.picks) Pick(list, item);
        EXPECT_EQ(ComposeFuseByte(core.selection, *c.layout), c.expected);
    }
}

TEST_F(FuseLayouts, LockListComposesL1AndL2) {
    ApplyDevice(core, "AT90S2323");
    const int l1[] = {0xF9, 0xFD, 0xFF};
    const int l2[] = {0xFC, 0xFE, 0xFF};
    for (int index = 0; index < 3; ++index) {
        UserPicks(core, views.device, PanelList::Lock, index);
        EXPECT_EQ(ComposeLockByte(core.selection, kLockL1Bytes), l1[index]);
        EXPECT_EQ(ComposeLockByte(core.selection, kLockL2Bytes), l2[index]);
    }
}

struct Decoding {
    const char* device;
    const FuseLayout* layout;
    int value;
    std::map<PanelList, const char*> shown;
};

TEST_F(FuseLayouts, BytesDecodeIntoTheListsIgnoringUnusedBits) {
    const Decoding cases[] = {
        {"ATtiny12L",
         &kFuseA,
         0xD2,
         {{PanelList::Cksel, "0010"},
          {PanelList::Rstdisbl, "PB5:Reset"},
          {PanelList::Boden, "Disable"},
          {PanelList::Bodlevel, "1.8V"}}},
        // Bit 5 is not looked at.
        {"ATtiny12L",
         &kFuseA,
         0xF2,
         {{PanelList::Cksel, "0010"},
          {PanelList::Rstdisbl, "PB5:Reset"},
          {PanelList::Boden, "Disable"},
          {PanelList::Bodlevel, "1.8V"}}},
        // Bits 5, 3 and 2 are not looked at.
        {"ATtiny15L",
         &kFuseB,
         0x3B,
         {{PanelList::Cksel, "11"},
          {PanelList::Rstdisbl, "PB5:Reset"},
          {PanelList::Boden, "Enable"},
          {PanelList::Bodlevel, "4.0V"}}},
        {"ATtiny26L",
         &kFuseC,
         0x5C,
         {{PanelList::Pllck, "0"},
          {PanelList::Ckopt, "1"},
          {PanelList::Sut, "01"},
          {PanelList::Cksel, "1100"}}},
        // Bits 7..5 and 3 are not looked at.
        {"ATtiny26L",
         &kFuseD,
         0x1A,
         {{PanelList::Rstdisbl, "PB7:Reset"},
          {PanelList::Eesave, "Enable"},
          {PanelList::Bodlevel, "2.7V"},
          {PanelList::Boden, "Enable"}}},
        {"AT90S4433",
         &kFuseH,
         0x4D,
         {{PanelList::Bodlevel, "4.0V"}, {PanelList::Boden, "Disable"}, {PanelList::Cksel, "101"}}},
        {"AT90S2323", &kFuseEFstrt, 0x3E, {{PanelList::Fstrt, "Enable"}}},
        {"AT90S2323", &kFuseEFstrt, 0xBF, {{PanelList::Fstrt, "Disable"}}},
        {"AT90S2343", &kFuseERcen, 0xC1, {{PanelList::Rcen, "Disable"}}},
    };
    for (const Decoding& c : cases) {
        SCOPED_TRACE(testing::Message() << c.device << " 0x" << std::hex << c.value);
        ApplyDevice(core, c.device);
        DecodeFuseByte(core, *c.layout, static_cast<std::uint8_t>(c.value));
        for (const auto& [list, item] : c.shown)
            EXPECT_EQ(views.device.shownItem(list), QString::fromUtf8(item))
                << "list " << static_cast<int>(list);
    }
}

TEST_F(FuseLayouts, LockReadingsSelectTheirIndexOrLeaveTheListAlone) {
    const struct {
        const LockReading* reading;
        int value;
        int index;  // -1: unchanged
    } cases[] = {
        {&kLockL1Reading, 0xF9, 0}, {&kLockL1Reading, 0xFD, 1},  {&kLockL1Reading, 0xFF, 2},
        {&kLockL1Reading, 0x06, 2}, {&kLockL1Reading, 0xFB, -1}, {&kLockL2Reading, 0xFC, 0},
        {&kLockL2Reading, 0xFE, 1}, {&kLockL2Reading, 0x03, 2},  {&kLockL2Reading, 0xFD, -1},
        {&kLockEReading, 0x3E, 0},  {&kLockEReading, 0x40, 1},   {&kLockEReading, 0xC0, 2},
        {&kLockEReading, 0xBF, -1},
    };
    ApplyDevice(core, "AT90S2323");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "0x" << std::hex << c.value);
        for (const int before : {0, 1}) {
            UserPicks(core, views.device, PanelList::Lock, before);
            DecodeLockByte(core.selection, *core.services.views.device, *c.reading,
                           static_cast<std::uint8_t>(c.value));
            EXPECT_EQ(views.device.list(PanelList::Lock).index, c.index < 0 ? before : c.index);
        }
    }
}

TEST_F(FuseLayouts, ResetPinWarningComesWithEverySelectionOfIoOnTheTinyDevicesOnly) {
    for (const char* device : {"ATtiny12L", "ATtiny15L", "ATtiny26L"}) {
        SCOPED_TRACE(device);
        ApplyDevice(core, device);
        const int before = Warnings();
        SelectPanelListIndex(core, PanelList::Rstdisbl, 1);
        EXPECT_EQ(Warnings(), before);
        SelectPanelListIndex(core, PanelList::Rstdisbl, 0);
        SelectPanelListIndex(core, PanelList::Rstdisbl, 0);
        EXPECT_EQ(Warnings(), before + 2);
        EXPECT_EQ(views.device.shownItem(PanelList::Rstdisbl).right(3), QStringLiteral("I/O"));
    }
    ApplyDevice(core, "ATtiny26L");
    const int before = Warnings();
    DecodeFuseByte(core, kFuseD, 0xE7);
    EXPECT_EQ(Warnings(), before + 1);
    EXPECT_EQ(views.device.shownItem(PanelList::Rstdisbl), QStringLiteral("PB7:I/O"));
}

TEST_F(FuseLayouts, TheListsLiveInTheSelectionAndTheWarningFollowsItsChoice) {
    ApplyDevice(core, "ATtiny12L");
    const ListChoice& reset = ChoiceOf(core.selection, PanelList::Rstdisbl);
    EXPECT_EQ(reset.items, views.device.list(PanelList::Rstdisbl).items);
    EXPECT_EQ(reset.index, 1);
    EXPECT_EQ(ChosenItem(core.selection, PanelList::Lock), QStringLiteral("プロテクトなし"));
    // A panel that holds nothing: the selection holds Reset, so nothing warns and nothing changes.
    views::UnseenDevicePanel unseen;
    core.services.views.device = &unseen;
    WarnOfResetPinChoice(core);
    ChoosePanelListItem(core, PanelList::Cksel, 3);
    EXPECT_EQ(Warnings(), 0);
    EXPECT_EQ(ComposeFuseByte(core.selection, kFuseA), 0xD3);
    EXPECT_EQ(ComposeLockByte(core.selection, kLockL1Bytes), 0xFF);
    // A user's pick of I/O warns once; outside the items it chooses none.
    ChoosePanelListItem(core, PanelList::Rstdisbl, 0);
    EXPECT_EQ(Warnings(), 1);
    ChoosePanelListItem(core, PanelList::Cksel, 16);
    EXPECT_EQ(ChoiceOf(core.selection, PanelList::Cksel).index, -1);
}

TEST_F(FuseLayouts, DeviceSelectionsNeverRaiseTheWarning) {
    for (int index = 0; index < static_cast<int>(DeviceCatalogue.size()); ++index) {
        ApplyDevice(core, index);
        // The inapplicable list's single "-" is index 0 too.
        WarnOfResetPinChoice(core);
    }
    EXPECT_EQ(Warnings(), 0);
    EXPECT_FALSE(views.message.open);
}
}  // namespace
