// The choices of `fuses write`, picked in the device panel as the user's picks: the bytes they
// give, and every reason to refuse them before the board hears anything.
#include "cli/fuse_choices.h"

#include <gtest/gtest.h>

#include "captured_terminal.h"
#include "cli/terminal_views.h"
#include "devices/catalogue.h"
#include "devices/device_selection.h"
#include "devices/fuse_layouts.h"
#include "support/core_fixture.h"
#include "support/device_indexes.h"

namespace {

using views::PanelList;

class FuseChoices : public CoreFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CoreFixture::SetUp());
        core.services.views = terminalViews.bundle();
    }

    // Picks `options` for device `index` as `fuses write` does; the refusal, or empty.
    QString pick(int index, const cli::Options& options) {
        devices::FillDeviceList(*core.services.views.device);
        devices::SelectDevice(core.selection, *core.services.views.device, index);
        devices::ApplyChosenDevice(core);
        return cli::PickFuseChoices(core, options, *devices::CatalogueEntry(index));
    }

    static cli::Options Choose(std::vector<cli::FieldChoice> choices) {
        cli::Options o;
        o.command = cli::Command::FusesWrite;
        o.fieldChoices = std::move(choices);
        return o;
    }

    CapturedTerminal captured;
    cli::TerminalViews terminalViews{captured.terminal};
};

TEST_F(FuseChoices, ListTextsInAnyCaseGiveTheBytesThePanelWould) {
    const QString refused =
        pick(kAttiny12l, Choose({{PanelList::Cksel, QStringLiteral("0010")},
                                 {PanelList::Rstdisbl, QStringLiteral("pb5:reset")},
                                 {PanelList::Boden, QStringLiteral("DISABLE")},
                                 {PanelList::Bodlevel, QStringLiteral("1.8V")},
                                 {PanelList::Lock, QStringLiteral("プロテクトなし")}}));
    ASSERT_TRUE(refused.isEmpty()) << refused.toStdString();
    EXPECT_EQ(devices::ComposeFuseByte(core.selection, devices::kFuseA), 0xD2);
    EXPECT_EQ(devices::ComposeLockByte(core.selection, devices::kLockL1Bytes), 0xFF);
}

TEST_F(FuseChoices, BytesAreTakenApartAsAReadWould) {
    cli::Options o;
    o.fuseByte = 0xE1;
    o.fuseHighByte = 0xF7;
    o.lockByte = 0xFE;
    ASSERT_TRUE(pick(kAttiny26l, o).isEmpty());
    EXPECT_EQ(devices::ChosenItem(core.selection, PanelList::Cksel), QStringLiteral("0001"));
    EXPECT_EQ(devices::ChosenItem(core.selection, PanelList::Sut), QStringLiteral("10"));
    EXPECT_EQ(devices::ChosenItem(core.selection, PanelList::Lock), QStringLiteral("書込み禁止"));
    EXPECT_EQ(devices::ComposeFuseByte(core.selection, devices::kFuseC), 0xE1);
    EXPECT_EQ(devices::ComposeFuseByte(core.selection, devices::kFuseD), 0xF7);
    EXPECT_EQ(devices::ComposeLockByte(core.selection, devices::kLockL2Bytes), 0xFE);
}

TEST_F(FuseChoices, TextsAndBytesTogetherAndALockOnlyDevice) {
    cli::Options o = Choose({{PanelList::Fstrt, QStringLiteral("Enable")}});
    o.lockByte = 0xF9;
    ASSERT_TRUE(pick(kAt90s2323, o).isEmpty());
    EXPECT_EQ(devices::ComposeFuseByte(core.selection, devices::kFuseGFstrt), 0xBE);
    EXPECT_EQ(devices::ComposeLockByte(core.selection, devices::kLockL1Bytes), 0xF9);

    cli::Options lockOnly;
    lockOnly.lockByte = 0xFD;
    EXPECT_TRUE(pick(kAt90s8515, lockOnly).isEmpty());
}

struct Refusal {
    const char* name;
    int device;
    cli::Options options;
    const char* why;
};

cli::Options Bytes(std::optional<std::uint8_t> fuse, std::optional<std::uint8_t> high,
                   std::optional<std::uint8_t> lock, std::vector<cli::FieldChoice> choices = {}) {
    cli::Options o;
    o.fieldChoices = std::move(choices);
    o.fuseByte = fuse;
    o.fuseHighByte = high;
    o.lockByte = lock;
    return o;
}

class FuseRefusal : public FuseChoices, public ::testing::WithParamInterface<Refusal> {};

TEST_P(FuseRefusal, SaysWhy) {
    const QString refused = pick(GetParam().device, GetParam().options);
    EXPECT_TRUE(refused.contains(QString::fromUtf8(GetParam().why))) << refused.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, FuseRefusal,
    ::testing::Values(
        Refusal{"FieldLeftOut", kAttiny12l, Bytes(std::nullopt, std::nullopt, 0xFF),
                "choose --bodlevel, --boden, --rstdisbl, --cksel too"},
        Refusal{"FieldTheDeviceLacks", kAttiny12l,
                Bytes(0xD2, std::nullopt, 0xFF, {{PanelList::Sut, QStringLiteral("00")}}),
                "--sut: ATtiny12L has no SUT"},
        Refusal{"ItemTheDeviceLacks", kAttiny12l,
                Bytes(std::nullopt, std::nullopt, 0xFF,
                      {{PanelList::Cksel, QStringLiteral("10")},
                       {PanelList::Rstdisbl, QStringLiteral("PB5:Reset")},
                       {PanelList::Boden, QStringLiteral("Enable")},
                       {PanelList::Bodlevel, QStringLiteral("2.7V")}}),
                "--cksel 10: ATtiny12L offers 0000, 0001"},
        Refusal{"FieldChosenTwice", kAttiny12l,
                Bytes(0xD2, std::nullopt, 0xFF, {{PanelList::Cksel, QStringLiteral("0010")}}),
                "--cksel and the byte that carries CKSEL both choose it"},
        Refusal{"FixedBitsDiffer", kAttiny26l, Bytes(0xE1, 0x17, 0xFF),
                "--fuse-high-byte 0x17: ATtiny26L fixes some of its bits, so it would be written "
                "as 0xF7"},
        Refusal{"NoHighFuse", kAt90s2323, Bytes(0xBE, 0xF7, 0xFF),
                "AT90S2323 writes no high fuse byte"},
        Refusal{"NoLockByteOfThatKind", kAt90s8515, Bytes(std::nullopt, std::nullopt, 0xFE),
                "--lock-byte 0xFE: AT90S8515 takes 0xF9, 0xFD, 0xFF"},
        Refusal{"ResetPinAsInputOutput", kAttiny26l, Bytes(0xE1, 0xE7, 0xFF),
                "PB7:I/O shuts this programmer out of the chip for good; give "
                "--allow-reset-disable"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FuseChoices, TheResetPinAsAnIoPinWhenAllowedWithTheProgramsWarning) {
    cli::Options o = Bytes(0xE1, 0xE7, 0xFF);
    o.allowResetDisable = true;
    ASSERT_TRUE(pick(kAttiny26l, o).isEmpty());
    EXPECT_EQ(devices::ComposeFuseByte(core.selection, devices::kFuseD), 0xE7);
    captured.terminal.flush();
    EXPECT_TRUE(captured.err().contains(QStringLiteral("「PB7:I/O」"))) << captured.err().toStdString();
}

}  // namespace
