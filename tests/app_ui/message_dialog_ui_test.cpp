#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

#include "actions/run_as_operation.h"
#include "common/cancel_request.h"
#include "common/messages.h"
#include "image/progress.h"
#include "ops/cancel.h"
#include "support/test_clock.h"
#include "support/widget_fixture.h"
#include "support/widget_keys.h"
#include "ui/frm_main.h"
#include "ui/frm_msg_view.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

using namespace ui;

namespace {
template <typename ClockType>
class MessageDialogFixture : public WidgetFixture<ClockType> {
protected:
    MessageDialogFixture() : WidgetFixture<ClockType>({WindowId::frmMsg, WindowId::frmMain}) {}
    template <typename T>
    T* msgChild(const char* name) {
        QWidget* dialog = this->windows.window(WindowId::frmMsg);
        return dialog ? dialog->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
};

// The real clock's passes of the event loop lay the dialog out as the program does.
using MessageDialogUi = MessageDialogFixture<common::RealClock>;
// The progress bar keeps time by the core's clock, which these tests move by hand.
using ProgressBarUi = MessageDialogFixture<TestClock>;

TEST_F(MessageDialogUi, ResultLayoutShowsTwoLinesAndOneFocusedOk) {
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                        QStringLiteral("一行目\r\n二行目"));
    auto* dialog = qobject_cast<QDialog*>(windows.window(WindowId::frmMsg));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Mireth"));
    EXPECT_EQ(dialog->size(), twips::toPixels(0, 0, 5625, 1320).size());
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->parentWidget(), windows.window(WindowId::frmMain));
    EXPECT_FALSE(dialog->isModal());

    EXPECT_EQ(msgChild<QLabel>("txtMsg")->text(), QStringLiteral("一行目\n二行目"));
    EXPECT_TRUE(msgChild<QPushButton>("Cmd_okm")->isVisible());
    EXPECT_FALSE(msgChild<QPushButton>("Cmd_oks")->isVisible());
    EXPECT_FALSE(msgChild<QPushButton>("Cmd_cancels")->isVisible());
    EXPECT_FALSE(msgChild<QProgressBar>("ProgBar")->isVisible());
    EXPECT_EQ(dialog->focusWidget(), msgChild<QPushButton>("Cmd_okm"));
    EXPECT_EQ(msgChild<QPushButton>("Cmd_okm")->geometry(), twips::toPixels(2160, 900, 1275, 330));
}

// Whether `label` shows its whole text in its own place (a closing line break shows nothing).
bool ShownWhole(const QLabel* label) {
    QString text = label->text();
    while (text.endsWith(u'\n')) text.chop(1);
    const QRect area = label->contentsRect();
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return needed.height() <= area.height() && needed.width() <= area.width();
}

TEST_F(MessageDialogUi, AThreeLineMessageShowsWholeAndAShortOneKeepsTheFont) {
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                        QStringLiteral("ライタと通信ができませんでした。\r\n"
                                       "PCとライタの接続を確認後、メニューバーの\r\n"
                                       "[通信チェック] [COMポート選択]を実行して下さい。\r\n"));
    auto* label = msgChild<QLabel>("txtMsg");
    ASSERT_NE(label, nullptr);
    label->repaint();
    EXPECT_TRUE(ShownWhole(label));
    EXPECT_LE(label->geometry().bottom(), msgChild<QPushButton>("Cmd_okm")->geometry().top());

    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                        QStringLiteral("完了"));
    label->repaint();
    EXPECT_EQ(label->font(), windows.window(WindowId::frmMsg)->font());
}

TEST_F(MessageDialogUi, TheLongestStopReportShowsWhole) {
    common::ShowResult(core, *core.services.views.message,
                       ops::CancelledText(ops::StoppedStep::ProgramEeprom, 0x01FF));
    auto* label = msgChild<QLabel>("txtMsg");
    ASSERT_NE(label, nullptr);
    label->repaint();
    EXPECT_TRUE(ShownWhole(label));
}

TEST_F(MessageDialogUi, OkClosesTheDialogAndTheNextMessageOpensItAnew) {
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                        QStringLiteral("完了"));
    msgChild<QPushButton>("Cmd_okm")->click();
    EXPECT_FALSE(windows.isLoaded(WindowId::frmMsg));
    QApplication::processEvents();
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Progress,
                        QStringLiteral("処理中....."));
    ASSERT_TRUE(windows.isVisible(WindowId::frmMsg));
    EXPECT_FALSE(msgChild<QPushButton>("Cmd_okm")->isVisible());
}

TEST_F(MessageDialogUi, OpeningPlacesTheDialogFromTheMainWindowAndShowingAgainLeavesIt) {
    windows.setGeometry(WindowId::frmMain, {1500, 3000, 11310, 6000});
    const views::TwipsRect main = windows.geometry(WindowId::frmMain);
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Progress,
                        QStringLiteral("x"));
    const views::TwipsRect place = windows.geometry(WindowId::frmMsg);
    // Windows stand on whole pixels.
    EXPECT_NEAR(place.left, main.left + 500, twips::fromPixelsX(1));
    EXPECT_NEAR(place.top, main.top + main.height / 4, twips::fromPixelsY(1));

    windows.setGeometry(WindowId::frmMain, {0, 0, 11310, 6000});
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                        QStringLiteral("y"));
    EXPECT_EQ(windows.geometry(WindowId::frmMsg).left, place.left);
}

// A step too small to show leaves the bar as it is drawn; the last value always reaches it.
TEST_F(ProgressBarUi, StepsThatLookTheSameAreLeftOut) {
    constexpr int kLast = 1000000;
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 0, kLast);
    auto* bar = msgChild<QProgressBar>("ProgBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 0);
    // Long after the last move: only the step's size holds it back.
    clock.advance(2 * MessageDialogWidgets::kBarMoveIntervalSeconds);
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 1, kLast);
    EXPECT_EQ(bar->value(), 0);
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, kLast / 2, kLast);
    EXPECT_EQ(bar->value(), kLast / 2);
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, kLast, kLast);
    EXPECT_EQ(bar->value(), kLast);
}

// A step the bar would draw waits until the bar has stood still for the move interval; a new
// range, a large step and the last value go in at once.
TEST_F(ProgressBarUi, ASmallStepWaitsForTheMoveIntervalButANewRangeAndTheLastValueDoNot) {
    constexpr double kInterval = MessageDialogWidgets::kBarMoveIntervalSeconds;
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 0, 1000);
    auto* bar = msgChild<QProgressBar>("ProgBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->value(), 0);
    // A tenth of the bar: a step it would draw, but too soon after the last one.
    clock.advance(kInterval / 2);
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 100, 1000);
    EXPECT_EQ(bar->value(), 0);
    // The step held back is no move: the interval still runs from the first value, which is now
    // 1.25 intervals ago (the held step only 0.75).
    clock.advance(0.75 * kInterval);
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 100, 1000);
    EXPECT_EQ(bar->value(), 100);

    // Small steps right after a move, taken all the same.
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 110, 2000);
    EXPECT_EQ(bar->maximum(), 2000);
    EXPECT_EQ(bar->value(), 110);
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 1990, 2000);
    ASSERT_EQ(bar->value(), 1990) << "a large step";
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 2000, 2000);
    EXPECT_EQ(bar->value(), 2000);
}

TEST_F(MessageDialogUi, ProgressSetsTheBarInItsRangeAndCommErrorHidesIt) {
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 5, 9);
    auto* bar = msgChild<QProgressBar>("ProgBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 9);
    EXPECT_EQ(bar->value(), 5);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(msgChild<QPushButton>("Cmd_okm")->isVisible());

    common::ShowCommError(*core.services.views.message);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(msgChild<QPushButton>("Cmd_okm")->isVisible());
    EXPECT_EQ(msgChild<QLabel>("txtMsg")->text(), QStringLiteral("通信エラーが発生しました。"));
}

TEST_F(MessageDialogUi, AProgressNoteOffersStopBesideAShorterBarAndAResultTakesItAway) {
    image::ShowProgress(*core.services.views.message, *core.services.clock, image::ProgressBar::On,
                        0, 5, 9);
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Progress,
                        QStringLiteral("処理中....."));
    auto* stop = msgChild<QPushButton>("Cmd_abort");
    auto* bar = msgChild<QProgressBar>("ProgBar");
    ASSERT_NE(stop, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(stop->isVisible());
    EXPECT_EQ(stop->text(), QStringLiteral("中止"));
    EXPECT_EQ(stop->accessibleName(), QStringLiteral("中止"));
    EXPECT_EQ(stop->geometry(), twips::toPixels(3825, 900, 1275, 330));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->geometry().intersects(stop->geometry()));
    EXPECT_FALSE(msgChild<QPushButton>("Cmd_okm")->isVisible());

    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                        QStringLiteral("完了"));
    EXPECT_FALSE(stop->isVisible());
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Progress,
                        QStringLiteral("処理中....."));
    common::ShowCommError(*core.services.views.message);
    EXPECT_FALSE(stop->isVisible());
    EXPECT_EQ(bar->geometry(), twips::toPixels(180, 990, 5280, 210)) << "the whole band again";
}

TEST_F(MessageDialogUi, StopEscapeAndTheCloseBoxAskTheRunningOperationToStopAndLeaveTheNoteOpen) {
    const auto press = [this](const std::function<void(QDialog&)>& how) {
        bool asked = false;
        actions::RunAsOperation(core, [&] {
            common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Progress,
                                QStringLiteral("処理中....."));
            auto* dialog = qobject_cast<QDialog*>(windows.window(WindowId::frmMsg));
            ASSERT_NE(dialog, nullptr);
            how(*dialog);
            asked = core.operation.CancelRequested;
            EXPECT_TRUE(windows.isVisible(WindowId::frmMsg));
            EXPECT_FALSE(msgChild<QPushButton>("Cmd_abort")->isVisible()) << "taken at once";
        });
        EXPECT_FALSE(core.operation.CancelRequested) << "the request ends with its operation";
        return asked;
    };
    EXPECT_TRUE(press([this](QDialog&) { msgChild<QPushButton>("Cmd_abort")->click(); }));
    EXPECT_TRUE(press([](QDialog& dialog) { PressEscape(&dialog); }));
    // Closed, the note would come back with the next word and without 中止.
    EXPECT_TRUE(press([](QDialog& dialog) { dialog.close(); }));
}

TEST_F(MessageDialogUi, EscapeAndTheCloseBoxWithoutStopCloseTheDialogAsBefore) {
    const std::function<void(QDialog&)> closes[] = {[](QDialog& dialog) { PressEscape(&dialog); },
                                                    [](QDialog& dialog) { dialog.close(); }};
    for (const auto& close : closes) {
        common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                            QStringLiteral("完了"));
        auto* dialog = qobject_cast<QDialog*>(windows.window(WindowId::frmMsg));
        ASSERT_NE(dialog, nullptr);
        close(*dialog);
        EXPECT_FALSE(windows.isVisible(WindowId::frmMsg));
        QApplication::processEvents();
    }
}

TEST_F(MessageDialogUi, MainWindowShellHasItsCaptionPanelAndStatusPanels) {
    auto* main = qobject_cast<frmMain*>(windows.window(WindowId::frmMain));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->panel()->width(), twips::toPixelsX(5070));
    ASSERT_NE(main->findChild<QComboBox*>(QStringLiteral("Combo_device")), nullptr);
    const char* initial[] = {"メッセージ", "--:--:--", "Firmware Version", "COM?", "処理時間"};
    for (int panel = 1; panel <= 5; ++panel)
        EXPECT_EQ(views.status.panelText(static_cast<views::Panel>(panel)),
                  QString::fromUtf8(initial[panel - 1]))
            << panel;
    views.status.setPanel(views::Panel::Message, QStringLiteral("a\r\nb"));
    EXPECT_EQ(views.status.panelText(views::Panel::Message), QStringLiteral("a\r\nb"));
    EXPECT_EQ(main->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"))->text(),
              QStringLiteral("a b"));
}
}  // namespace
