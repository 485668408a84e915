#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <functional>

#include "actions/run_as_operation.h"
#include "common/settings.h"
#include "ops/verify_report.h"
#include "support/widget_fixture.h"
#include "ui/frm_main.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

using namespace ui;

namespace {

constexpr WindowId kVerifyWindow = WindowId::frmVerify;

class CommandBarUi : public WidgetFixture<> {
protected:
    CommandBarUi()
        : WidgetFixture({kVerifyWindow, WindowId::frmCom, WindowId::frmMsg, WindowId::frmMain}) {}
    frmMain* main() { return qobject_cast<frmMain*>(windows.window(WindowId::frmMain)); }
    template <typename T>
    T* child(const char* name) {
        return main()->findChild<T*>(QString::fromLatin1(name));
    }
    void clickPanel(int panel) {
        auto* label =
            child<QLabel>(QStringLiteral("sbStatusBarPanel%1").arg(panel).toLatin1().constData());
        ASSERT_NE(label, nullptr);
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        QApplication::sendEvent(label, &release);
    }
    // `close` closes the main window in the middle of an operation: the operation's waits fail at
    // once, it unwinds, and the window closes after it.
    void expectCloseDuringAnOperation(const std::function<void()>& close) {
        bool sawShutdown = false;
        QTimer::singleShot(0, [&] {
            actions::RunAsOperation(core, [&] {
                close();
                EXPECT_TRUE(main()->isVisible());
                sawShutdown = core.operation.ShutdownRequested;
            });
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
        guard.start(5000);
        // The program's main loop, which the final close ends. Unlike a loop of its own, it is
        // ready to run again after that end, for the next test.
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(sawShutdown);
        EXPECT_FALSE(windows.isLoaded(WindowId::frmMain));
    }
};

TEST_F(CommandBarUi, EightButtonsInTwoRowsWithTheirCaptionsAndPlaces) {
    const struct {
        const char* name;
        const char* caption;
        double left, top, height;
    } expected[] = {
        {"Cmd_btn_open", "開く(&O)", 90, 45, 780},
        {"Cmd_btn_save", "保存(&S)", 1305, 45, 780},
        {"Cmd_btn_reload", "再ロード(&L)", 2520, 45, 780},
        {"Cmd_btn_comselect", "通信(&C)", 3735, 45, 780},
        {"Cmd_btn_read", "リード(&R)", 90, 945, 510},
        {"Cmd_btn_program", "ﾌﾟﾛｸﾞﾗﾑ(&P)", 1305, 945, 510},
        {"Cmd_btn_verify", "ﾍﾞﾘﾌｧｲ(&V)", 2520, 945, 510},
        {"Cmd_btn_erase", "イレース(&E)", 3735, 945, 510},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        auto* button = child<QPushButton>(e.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget(), main()->panel());
        EXPECT_EQ(button->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(button->geometry(), twips::toPixels(e.left, e.top, 1200, e.height));
        EXPECT_TRUE(button->isEnabled());
        EXPECT_NE(button->focusPolicy() & Qt::TabFocus, 0);
    }
    EXPECT_EQ(child<QPushButton>("Cmd_btn_reload")->toolTip(),
              QStringLiteral("HEXファイルの再ロード"));
}

TEST_F(CommandBarUi, BufferClearInTheOptionMenuAndReloadLastOnTheMenuBar) {
    auto* clear = child<QAction>("mnuPC_buffer_clear");
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->text(), QStringLiteral("PCバッファのクリア(%T)"));
    EXPECT_TRUE(main()->menu(MainMenu::Option)->actions().contains(clear));

    const QList<QAction*> top = main()->menuBar()->actions();
    ASSERT_FALSE(top.isEmpty());
    EXPECT_EQ(top.last()->objectName(), QStringLiteral("mnuReLoad"));
    EXPECT_EQ(top.last()->text(), QStringLiteral("【HEXファイルの再ロード】"));
    EXPECT_EQ(top.at(top.size() - 2), main()->menu(MainMenu::Help)->menuAction());
}

TEST_F(CommandBarUi, TheBufferClearItemClearsBothImages) {
    core.images.FlashImage[10] = 0x12;
    core.images.EepromImage[3] = 0x34;
    child<QAction>("mnuPC_buffer_clear")->trigger();
    EXPECT_EQ(core.images.FlashImage[10], 0xFF);
    EXPECT_EQ(core.images.EepromImage[3], 0xFF);
    EXPECT_EQ(views.status.panelText(views::Panel::Message),
              QStringLiteral("バッファーをクリアしました。"));
}

TEST_F(CommandBarUi, OnlyThePortPanelOpensThePortDialog) {
    int dialogs = 0;
    const auto closeDialog = [&dialogs] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (modal->objectName() == QStringLiteral("frmCom")) ++dialogs;
            modal->close();
        }
    };
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, closeDialog);
    closer.start(20);

    clickPanel(1);
    EXPECT_EQ(dialogs, 0);
    views.status.setPanel(views::Panel::Port, QStringLiteral("COM3"));
    clickPanel(4);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(CommandBarUi, CommandsAreIgnoredWhileAnOperationRuns) {
    core.images.FlashImage[10] = 0x12;
    actions::RunAsOperation(core, [this] {
        child<QAction>("mnuPC_buffer_clear")->trigger();
        child<QPushButton>("Cmd_btn_program")->click();
    });
    EXPECT_EQ(core.images.FlashImage[10], 0x12);
    EXPECT_EQ(views.status.panelText(views::Panel::Message), QStringLiteral("メッセージ"));
    EXPECT_EQ(views.status.panelText(views::Panel::Elapsed), QStringLiteral("処理時間"));
}

TEST_F(CommandBarUi, VerifyWindowIsAFixedPitchChildWindowFilledByItsView) {
    // The main window at its first-start size, with the two dump windows at theirs: the work
    // area's own placement would put the report beside them, partly beyond the right edge.
    windows.setGeometry(WindowId::frmMain, {100, 100, 11300, 7900});
    for (const QRect& place :
         {twips::toPixels(50, 50, 5400, 4000), twips::toPixels(50, 4100, 5400, 2000)}) {
        QMdiSubWindow* dump = main()->mdiArea()->addSubWindow(new QWidget);
        dump->setGeometry(place);
        dump->show();
    }
    QApplication::processEvents();
    ops::OpenVerifyReport(core.verifyReport);
    ops::WriteFlashDifference(core.verifyReport, 0x1A, 0x940C, 0xFFFF);
    ops::WriteEepromHeader(core.verifyReport);
    ops::ShowVerifyReport(*core.services.views.verify, core.verifyReport);
    QWidget* window = windows.window(kVerifyWindow);
    ASSERT_NE(window, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Verify Window"));
    EXPECT_EQ(windows.geometry(kVerifyWindow).width, twips::fromPixelsX(twips::toPixelsX(5600)));
    // Wholly inside the main window's work area, not partly beyond its right edge.
    EXPECT_TRUE(main()->mdiArea()->viewport()->rect().contains(frame->geometry()))
        << "frame " << frame->geometry().x() << ',' << frame->geometry().y() << ' '
        << frame->width() << 'x' << frame->height() << " in "
        << main()->mdiArea()->viewport()->width() << 'x' << main()->mdiArea()->viewport()->height();

    auto* view = window->findChild<QTextEdit*>(QStringLiteral("rtVerify"));
    ASSERT_NE(view, nullptr);
    // The report's columns line up: every character is as wide as every other.
    const QFontMetrics metrics(view->font());
    EXPECT_EQ(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'));
    EXPECT_TRUE(view->toPlainText().contains(
        QStringLiteral("PROGRAM Addr(word) = 001A  Original = 940C   NG = FFFF")));
    frame->resize(frame->size() + QSize(40, 30));
    QApplication::processEvents();
    EXPECT_EQ(view->geometry(), window->rect());
}

TEST_F(CommandBarUi, AStatusTextLongerThanPanelOneShowsWholeWhereThePointerRests) {
    windows.setGeometry(WindowId::frmMain, {100, 100, 11300, 7900});
    QApplication::processEvents();
    auto* panel = child<QLabel>("sbStatusBarPanel1");
    ASSERT_NE(panel, nullptr);
    const auto hover = [panel] {
        const QPoint at(4, 4);
        QHelpEvent help(QEvent::ToolTip, at, panel->mapToGlobal(at));
        QApplication::sendEvent(panel, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    views.status.setPanel(views::Panel::Message, QStringLiteral("OK"));
    EXPECT_EQ(hover(), QString()) << "a text that fits needs no tip";
    const QString verdict =
        QStringLiteral("ベリファイ　FLASH : OK / EEPROM : OK 　プログラミング正常終了。");
    views.status.setPanel(views::Panel::Message, verdict);
    ASSERT_GT(panel->fontMetrics().horizontalAdvance(verdict), panel->contentsRect().width());
    EXPECT_EQ(hover(), verdict);
}

TEST_F(CommandBarUi, ClosingDuringAnOperationEndsItsWaitsAndThenCloses) {
    expectCloseDuringAnOperation([this] { main()->close(); });
}

TEST_F(CommandBarUi, FileExitDuringAnOperationDoesWhatTheCloseBoxDoes) {
    expectCloseDuringAnOperation([this] { child<QAction>("mnuFileExit")->trigger(); });
}

TEST_F(CommandBarUi, FileExitClosesAndStoresThePlacesAsTheCloseBoxDoes) {
    windows.setGeometry(WindowId::frmMain, {100, 100, 11300, 7900});
    child<QAction>("mnuFileExit")->trigger();
    EXPECT_FALSE(windows.isLoaded(WindowId::frmMain));
    // Windows stand on whole pixels: the stored width is within one pixel of the one given.
    const double stored =
        common::ReadSetting(core, common::kSettingsSection, QStringLiteral("MainWidth"), {})
            .toDouble();
    EXPECT_NEAR(stored, 11300, twips::fromPixelsX(1) + 1);
}

}  // namespace
