#include "devices/reset_pin_warning.h"
#include "devices_test_support.h"
#include "link/connect.h"
#include "ops/lock_fuse_read.h"
#include "ops/lock_fuse_write.h"
#include "support/board_fixture.h"
#include "views/unseen_device_panel.h"

using namespace mireth;

namespace {
using namespace devices;
using ops::ReadLockAndFuses;
using ops::WriteLockAndFuses;
using views::PanelList;

constexpr PanelList kPanelLists[] = {PanelList::Fstrt,  PanelList::Rcen,     PanelList::Rstdisbl,
                                     PanelList::Boden,  PanelList::Bodlevel, PanelList::Cksel,
                                     PanelList::Eesave, PanelList::Pllck,    PanelList::Ckopt,
                                     PanelList::Sut,    PanelList::Lock};

class LockFuseBoard : public BoardFixture {
protected:
    // The board's transcript of the last run from the device check's "L" on: the reads or writes.
    QStringList CommandsAfterCheck() const {
        QStringList texts;
        for (const auto& command : board.log()) texts << command.text();
        const qsizetype signature = texts.lastIndexOf(QStringLiteral("s"));
        return signature < 0 ? QStringList() : texts.mid(signature + 2);
    }
    QStringList Traced() const {
        QStringList texts;
        for (const QString& line : traceText().split(QStringLiteral("\r\n")))
            texts << line.section(u'\t', 0, 0);
        return texts;
    }
    QStringList Panel() const {
        QStringList shown;
        for (const PanelList list : kPanelLists) shown << RenderList(views.device.list(list));
        return shown;
    }
    QString Shown() const { return views.message.shownText(); }
    // Picks the item after the default in every applicable list.
    void PickOtherThanDefaults() {
        for (const PanelList list : kPanelLists) {
            const FakeDevicePanel::List& shown = views.device.list(list);
            if (!shown.enabled || list == PanelList::Lock) continue;
            SelectPanelListIndex(core, list,
                                 (shown.index + 1) % static_cast<int>(shown.items.size()));
        }
        // Write protection only: a read-protected chip no longer shows its signature.
        UserPicks(core, views.device, PanelList::Lock, 1);
    }
};

TEST_F(LockFuseBoard, WritingThenReadingBackGivesTheSameListsOnEveryReadableDevice) {
    for (const DeviceEntry& entry : DeviceCatalogue) {
        if (!entry.panel.read) continue;
        SCOPED_TRACE(entry.listText);
        board.chip(entry.code) = boardsim::Chip(*boardsim::FindChipKind(entry.code));
        ApplyDevice(core, entry.listText);
        PickOtherThanDefaults();
        const QStringList written = Panel();
        WriteLockAndFuses(core);
        ASSERT_EQ(views.status.text(views::Panel::Message),
                  QStringLiteral("Lock/Fuse bit ライトが完了しました。"));

        ApplyDevice(core, entry.listText);
        ASSERT_NE(Panel(), written);
        ReadLockAndFuses(core);
        EXPECT_EQ(views.status.text(views::Panel::Message),
                  QStringLiteral("Lock/Fuse bit リードが完了しました。"));
        EXPECT_EQ(Panel(), written);
        EXPECT_FALSE(views.message.open);
    }
}

TEST_F(LockFuseBoard, EachFamilyWritesItsBytesWithItsCommands) {
    const struct {
        const char* device;
        std::vector<std::pair<PanelList, int>> picks;
        QStringList commands;
    } cases[] = {
        {"ATtiny12L", {}, {"A", "P", "u D2", "L", "A", "P", "l FF", "L"}},
        {"ATtiny15L", {}, {"A", "P", "u D4", "L", "A", "P", "l FF", "L"}},
        {"ATtiny15L", {{PanelList::Cksel, 3}}, {"A", "P", "u D7", "L", "A", "P", "l FF", "L"}},
        {"ATtiny26L",
         {},
         {"A", "P", "u E1", "L", "A", "P", "; AC A8 00 F7", "L", "A", "P", "; AC E0 00 FF", "L"}},
        {"ATtiny26L",
         {{PanelList::Lock, 1}},
         {"A", "P", "u E1", "L", "A", "P", "; AC A8 00 F7", "L", "A", "P", "; AC E0 00 FE", "L"}},
        {"AT90S4433", {}, {"A", "P", "f BA", "L", "A", "P", "l FF", "L"}},
        {"AT90S2323", {{PanelList::Lock, 0}}, {"A", "P", "f BE", "L", "A", "P", "l F9", "L"}},
        {"AT90S2343", {{PanelList::Rcen, 1}}, {"A", "P", "f BF", "L", "A", "P", "l FF", "L"}},
        {"AT90S8535", {{PanelList::Lock, 1}}, {"A", "P", "f BE", "L", "A", "P", "l FD", "L"}},
        {"AT90S8515", {}, {"A", "P", "l FF", "L"}},
        {"AT90S1200A(内部RCｸﾛｯｸ1MHz)", {}, {"A", "P", "l FF", "L"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        ApplyDevice(core, c.device);
        for (const auto& [list, index] : c.picks) UserPicks(core, views.device, list, index);
        WriteLockAndFuses(core);
        EXPECT_EQ(CommandsAfterCheck(), c.commands);
        EXPECT_EQ(views.status.text(views::Panel::Message),
                  QStringLiteral("Lock/Fuse bit ライトが完了しました。"));
    }
}

TEST_F(LockFuseBoard, TheWriteSendsTheSelectionsChoicesWithAPanelThatHoldsNothing) {
    ApplyDevice(core, "ATtiny26L");
    UserPicks(core, views.device, PanelList::Cksel, 3);
    UserPicks(core, views.device, PanelList::Lock, 1);
    // A panel that holds nothing: what the core decides now comes from the selection.
    views::UnseenDevicePanel unseen;
    core.services.views.device = &unseen;
    WriteLockAndFuses(core);
    EXPECT_EQ(CommandsAfterCheck(), QStringList({"A", "P", "u E3", "L", "A", "P", "; AC A8 00 F7",
                                                 "L", "A", "P", "; AC E0 00 FE", "L"}));
    EXPECT_EQ(core.selection.LockByte, 0xFE);
}

TEST_F(LockFuseBoard, Tiny26ReadTracesItsHeadersAndShowsFourCalibrationValues) {
    ApplyDevice(core, "ATtiny26L");
    ReadLockAndFuses(core);
    EXPECT_EQ(views.device.calibration, QStringLiteral("0xA4 0xA7 0xAA 0xAD "));
    EXPECT_EQ(CommandsAfterCheck(), QStringList({"A", "P", "r", "L", "A", "P", ": 58 08 00", "L",
                                                 "A", "P", "F", "L", "A", "P", "o", "L"}));
    const QStringList traced = Traced();
    const qsizetype first = traced.indexOf(QStringLiteral("<< Read Fuse Bit >>"));
    ASSERT_GE(first, 1);
    EXPECT_EQ(
        traced.mid(first - 1, 6),
        QStringList({"", "<< Read Fuse Bit >>", "A_AvrExtendCommand", "A_AvrExtend command A : 0D",
                     "P_enterProgrammingMode", "Enter programming Mode P : 0D"}));
    const QStringList headers = {"<< Read Fuse Hi Bit >>", "<< Read Lock Bit >>",
                                 "<< Read Calibration Byte >>"};
    qsizetype at = first;
    for (const QString& header : headers) {
        const qsizetype next = traced.indexOf(header, at);
        ASSERT_GT(next, at) << header.toStdString();
        EXPECT_EQ(traced[next - 1], QString());
        at = next;
    }
    for (const char* label :
         {"r_readFuseBit", "U_readFuseHiBit_Tiny26", "F_readLockFuseBit", "o_readCalibtationByte"})
        EXPECT_TRUE(traced.contains(QString::fromLatin1(label))) << label;

    ApplyDevice(core, "ATtiny12L");
    ReadLockAndFuses(core);
    EXPECT_EQ(views.device.calibration, QStringLiteral("0x9A"));
    // Only the ATtiny26L traces headers.
    EXPECT_EQ(traceText().count(QStringLiteral("<< Read Fuse Bit >>")), 1);
}

TEST_F(LockFuseBoard, AResetPinReadAsIoWarnsInTheMiddleOfTheRead) {
    board.chip(0x59).fuseHigh = 0xE7;
    ApplyDevice(core, "ATtiny26L");
    ReadLockAndFuses(core);
    EXPECT_EQ(views.device.shownItem(PanelList::Rstdisbl), QStringLiteral("PB7:I/O"));
    const QStringList traced = Traced();
    qsizetype warning = -1;
    for (qsizetype i = 0; i < traced.size() && warning < 0; ++i)
        if (traced[i].startsWith(QStringLiteral("ＰＢ５またはＰＢ７"))) warning = i;
    ASSERT_GE(warning, 0);
    EXPECT_GT(warning, traced.indexOf(QStringLiteral("<< Read Fuse Hi Bit >>")));
    EXPECT_LT(warning, traced.indexOf(QStringLiteral("<< Read Lock Bit >>")));
    EXPECT_EQ(traced.filter(QStringLiteral("ＰＢ５またはＰＢ７")).size(), 1);
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("Lock/Fuse bit リードが完了しました。"));
}

TEST_F(LockFuseBoard, ALockReadTimeOutLeavesOnlyAForTheCalibrationRead) {
    ApplyDevice(core, "ATtiny12L");
    ReadLockAndFuses(core);
    const qsizetype lockRead = [&] {
        for (std::size_t i = 0; i < board.log().size(); ++i)
            if (board.log()[i].text() == QStringLiteral("F")) return static_cast<qsizetype>(i);
        return qsizetype{-1};
    }();
    ASSERT_GT(lockRead, 0);

    // Answer this second run up to its "F" only.
    board.faults.answeredCommands = static_cast<int>(board.log().size() + lockRead);
    board.clearLog();
    // Left from before: the lists are set from them all the same.
    core.selection.CalibrationBytes[0] = 0x42;
    core.selection.LockByte = 0xFD;
    ReadLockAndFuses(core);
    EXPECT_EQ(CommandsAfterCheck(), QStringList({"A", "P", "r", "L", "A", "P", "F", "L", "A"}));
    EXPECT_EQ(views.device.calibration, QStringLiteral("0x42"));
    EXPECT_EQ(views.device.shownItem(PanelList::Lock), QStringLiteral("書込み禁止"));
    EXPECT_EQ(Shown(), QStringLiteral("Lock/Fuse bit リードに失敗しました。"));
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("Lock/Fuse bit リードに失敗しました。"));
}

TEST_F(LockFuseBoard, AWrongChipStopsBothHandlersBeforeAnyLockOrFuseCommand) {
    board.putChip(0x56);
    ApplyDevice(core, "ATtiny12L");
    ReadLockAndFuses(core);
    EXPECT_EQ(CommandsAfterCheck(), QStringList());
    EXPECT_EQ(Shown(), QStringLiteral("設定デバイスと、ソケット上のデバイスがミスマッチです。"));

    WriteLockAndFuses(core);
    EXPECT_EQ(CommandsAfterCheck(), QStringList());
    EXPECT_TRUE(
        Shown().startsWith(QStringLiteral("デバイス選択と、ソケット上のデバイスが一致しません。")));
}

TEST_F(LockFuseBoard, AWriteWhoseBoardStopsAnsweringAtTheCheckSaysSo) {
    ApplyDevice(core, "ATtiny12L");
    ASSERT_TRUE(link::ConnectProgrammer(core, views.message, views.prompts));
    const int connect = static_cast<int>(board.log().size());
    board.faults.answeredCommands = 2 * connect;
    WriteLockAndFuses(core);
    EXPECT_EQ(board.letters().right(1), QByteArray("A"));
    EXPECT_EQ(Shown(), QStringLiteral("通信エラーが発生しました。"));
    EXPECT_TRUE(views.message.okShown);
}

TEST_F(LockFuseBoard, ADeviceWithoutReadableBitsReadsNothingAndCompletes) {
    ApplyDevice(core, "AT90S8515");
    UserPicks(core, views.device, PanelList::Lock, 0);
    ReadLockAndFuses(core);
    EXPECT_EQ(CommandsAfterCheck(), QStringList());
    EXPECT_EQ(views.device.shownItem(PanelList::Lock), QStringLiteral("書込み & ベリファイ 禁止"));
    EXPECT_EQ(views.status.text(views::Panel::Message),
              QStringLiteral("Lock/Fuse bit リードが完了しました。"));
    EXPECT_FALSE(views.message.open);
}
}  // namespace
