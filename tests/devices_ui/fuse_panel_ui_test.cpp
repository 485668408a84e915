#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "actions/run_as_operation.h"
#include "common/trace.h"
#include "devices/device_selection.h"
#include "devices/fuse_layouts.h"
#include "devices/reset_pin_warning.h"
#include "support/test_values.h"
#include "support/widget_fixture.h"
#include "ui/frm_msg.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

using namespace ui;

// Readable QString values in failure messages.

namespace {

class FusePanelUi : public WidgetFixture<> {
protected:
    FusePanelUi() : WidgetFixture({WindowId::frmMsg, WindowId::frmMain}) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WidgetFixture::SetUp());
        main = windows.window(WindowId::frmMain);
    }
    template <typename T>
    T* child(const char* name) {
        T* w = main->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Picks an entry of the device list as the user does.
    void PickDevice(const char* listText) {
        auto* list = child<QComboBox>("Combo_device");
        const int index = list->findText(QString::fromUtf8(listText));
        ASSERT_GE(index, 0) << listText;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // Picks an item of a lock or fuse list as the user does.
    void PickItem(const char* listName, const char* item) {
        auto* list = child<QComboBox>(listName);
        const int index = list->findText(QString::fromUtf8(item));
        ASSERT_GE(index, 0) << item;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    int Warnings() {
        QFile file(common::TraceFilePath(core));
        if (!file.open(QIODevice::ReadOnly)) return 0;
        return static_cast<int>(
            QString::fromUtf8(file.readAll()).count(QStringLiteral("ＰＢ５またはＰＢ７")));
    }

    QWidget* main = nullptr;
};

TEST_F(FusePanelUi, FramesSitInThePanelAtTheirPlacesWithTheirCaptions) {
    auto* frame4 = child<QGroupBox>("Frame4");
    EXPECT_EQ(frame4->parentWidget(), child<QWidget>("Picture1"));
    EXPECT_EQ(frame4->geometry(), twips::toPixels(90, 2385, 4875, 3525));
    EXPECT_EQ(frame4->title(), QStringLiteral("Lock/Fuse ビット ＆ Calib.データ"));
    EXPECT_EQ(child<QGroupBox>("Frame2")->title(), QStringLiteral("Fuse"));
    EXPECT_EQ(child<QGroupBox>("Frame3")->title(), QStringLiteral("Lock"));
    EXPECT_EQ(child<QGroupBox>("Frame5")->title(), QStringLiteral("発振校正値 1・・・ 8MHz"));
    EXPECT_EQ(child<QPushButton>("cmdFuseRead")->text(), QStringLiteral("Lock＆Fuseリード"));
    EXPECT_EQ(child<QPushButton>("cmdFuseWrite")->text(), QStringLiteral("Lock＆Fuseライト"));
    EXPECT_EQ(child<QLabel>("Label6")->text(), QStringLiteral("Lock bit"));
    EXPECT_EQ(child<QLabel>("Lbl_READCALIB")->toolTip(),
              QStringLiteral("キャリブレーションリードデータ　表示のみ"));
    EXPECT_EQ(child<QLabel>("Label3")->text(), QStringLiteral("PGMﾒﾓﾘ   :--- word"));
    EXPECT_EQ(child<QLabel>("Label4")->text(), QStringLiteral("EEPROMﾒﾓﾘ:--- byte"));
    // Every control lies inside its frame.
    for (QWidget* w : frame4->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->parentWidget()) continue;
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
            << w->objectName().toStdString();
    }
}

TEST_F(FusePanelUi, EachFuseListHasItsLabelAndHint) {
    const struct {
        const char* list;
        const char* label;
        const char* caption;
        const char* hint;
    } fields[] = {
        {"Combo_SUT", "Lbl_SUT", "SUT", "スタートアップタイムセレクト　[ Msb...Lsb ]"},
        {"Combo_CKOPT", "Lbl_CKOPT", "CKOPT", ""},
        {"Combo_PLLCK", "Lbl_PLLCK", "PLLCK", ""},
        {"Combo_EESAVE", "Lbl_EESAVE", "EESAVE", ""},
        {"Combo_BODLEVEL", "Lbl_BODLEVEL", "BODLEVEL", "ＢＯＤレベル"},
        {"Combo_BODEN", "Lbl_BODEN", "BODEN", "ＢＯＤ有効ビット"},
        {"Combo_CKSEL", "Lbl_CKSEL", "CKSEL", "リセットディレイセレクト　CKS[ Msb...Lsb ]"},
        {"Combo_RSTDISABL", "Lbl_RSTDISABL", "RSTDISBL", "ＰＢ５端子、リセット機能無効ビット"},
        {"Combo_RCEN", "Lbl_RCEN", "RCEN", "ＲＣオシレータ有効ビット"},
        {"Combo_FSTRT", "Lbl_FSTRT", "FSTRT", "ファーストスタートアップ有効ビット"},
    };
    for (const auto& f : fields) {
        auto* list = child<QComboBox>(f.list);
        auto* label = child<QLabel>(f.label);
        EXPECT_EQ(list->parentWidget(), child<QGroupBox>("Frame2"));
        EXPECT_EQ(label->text(), QString::fromUtf8(f.caption));
        EXPECT_EQ(label->buddy(), list);
        EXPECT_EQ(list->accessibleName(), QString::fromUtf8(f.caption));
        EXPECT_EQ(list->toolTip(), QString::fromUtf8(f.hint));
        EXPECT_TRUE(label->toolTip().isEmpty());
    }
    EXPECT_EQ(child<QComboBox>("Combo_LockBit")->parentWidget(), child<QGroupBox>("Frame3"));
}

TEST_F(FusePanelUi, PickingADeviceFillsThePanelOnTheRealWindow) {
    devices::FillDeviceList(*core.services.views.device);
    PickDevice("ATtiny26L");
    auto* cksel = child<QComboBox>("Combo_CKSEL");
    EXPECT_EQ(cksel->count(), 16);
    EXPECT_EQ(cksel->currentText(), QStringLiteral("0001"));
    EXPECT_TRUE(cksel->isEnabled());
    EXPECT_EQ(child<QComboBox>("Combo_SUT")->currentText(), QStringLiteral("10"));
    EXPECT_EQ(child<QComboBox>("Combo_RSTDISABL")->itemText(0), QStringLiteral("PB7:I/O"));
    EXPECT_FALSE(child<QComboBox>("Combo_FSTRT")->isEnabled());
    EXPECT_EQ(child<QComboBox>("Combo_FSTRT")->currentText(), QStringLiteral("-"));
    EXPECT_EQ(child<QLabel>("Lbl_READCALIB")->text(), QStringLiteral("?"));
    EXPECT_TRUE(child<QPushButton>("cmdFuseRead")->isEnabled());
    EXPECT_EQ(child<QLabel>("Label3")->text(), QStringLiteral("ﾌﾟﾛｸﾞﾗﾑﾒﾓﾘ   :1024 word"));
    EXPECT_EQ(child<QLabel>("Label4")->text(), QStringLiteral("EEPROMﾃﾞｰﾀﾒﾓﾘ:128 byte"));

    PickDevice("AT90S8515");
    for (const char* name :
         {"Combo_SUT", "Combo_CKSEL", "Combo_RSTDISABL", "Combo_FSTRT", "Combo_BODEN"}) {
        EXPECT_FALSE(child<QComboBox>(name)->isEnabled()) << name;
        EXPECT_EQ(child<QComboBox>(name)->count(), 1) << name;
    }
    EXPECT_EQ(child<QComboBox>("Combo_LockBit")->currentText(), QStringLiteral("プロテクトなし"));
    EXPECT_FALSE(child<QComboBox>("Combo_LockBit")->isHidden());
    EXPECT_FALSE(child<QPushButton>("cmdFuseRead")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("cmdFuseWrite")->isEnabled());
    EXPECT_EQ(child<QLabel>("Lbl_READCALIB")->text(), QStringLiteral("-"));
    EXPECT_EQ(core.session.DeviceCode, 0x38);
}

TEST_F(FusePanelUi, APickDuringAnOperationPutsTheRealListBack) {
    devices::FillDeviceList(*core.services.views.device);
    PickDevice("ATtiny26L");
    actions::RunAsOperation(core, [&] { PickDevice("AT90S8515"); });
    EXPECT_EQ(child<QComboBox>("Combo_device")->currentText(), QStringLiteral("ATtiny26L"));
    EXPECT_EQ(child<QLabel>("Label3")->text(), QStringLiteral("ﾌﾟﾛｸﾞﾗﾑﾒﾓﾘ   :1024 word"));
    EXPECT_EQ(core.session.DeviceCode, 0x59);
}

TEST_F(FusePanelUi, ChoosingIoForTheResetPinWarnsAndKeepsTheChoice) {
    devices::FillDeviceList(*core.services.views.device);
    PickDevice("ATtiny12L");
    EXPECT_FALSE(windows.isLoaded(WindowId::frmMsg));
    auto* reset = child<QComboBox>("Combo_RSTDISABL");
    reset->setCurrentIndex(0);
    emit reset->activated(0);
    ASSERT_TRUE(windows.isVisible(WindowId::frmMsg));
    const auto* message = qobject_cast<frmMsg*>(windows.window(WindowId::frmMsg));
    EXPECT_TRUE(message->txtMsg()->text().startsWith(QStringLiteral("ＰＢ５またはＰＢ７")));
    EXPECT_EQ(reset->currentText(), QStringLiteral("PB5:I/O"));
}
TEST_F(FusePanelUi, PicksInTheListsReachTheSelectionAndTheWriteTakesThem) {
    devices::FillDeviceList(*core.services.views.device);
    PickDevice("ATtiny26L");
    PickItem("Combo_CKSEL", "0011");
    PickItem("Combo_LockBit", "書込み禁止");
    EXPECT_EQ(devices::ChosenItem(core.selection, views::PanelList::Cksel), QStringLiteral("0011"));
    EXPECT_EQ(devices::ComposeFuseByte(core.selection, devices::kFuseC), 0xE3);
    EXPECT_EQ(devices::ComposeLockByte(core.selection, devices::kLockL2Bytes), 0xFE);
}

TEST_F(FusePanelUi, AResetPinChoiceWarnsOncePerPickByUserOrProgram) {
    devices::FillDeviceList(*core.services.views.device);
    PickDevice("ATtiny12L");
    const int before = Warnings();
    PickItem("Combo_RSTDISABL", "PB5:I/O");
    EXPECT_EQ(Warnings(), before + 1);
    devices::SelectPanelListIndex(core, views::PanelList::Rstdisbl, 1);
    EXPECT_EQ(Warnings(), before + 1);
    devices::SelectPanelListIndex(core, views::PanelList::Rstdisbl, 0);
    EXPECT_EQ(Warnings(), before + 2);
    EXPECT_EQ(child<QComboBox>("Combo_RSTDISABL")->currentText(), QStringLiteral("PB5:I/O"));
}
}  // namespace
