#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "image/dumps.h"
#include "image/images.h"
#include "support/widget_fixture.h"
#include "ui/frm_main.h"
#include "ui/frm_msg.h"
#include "ui/twips.h"
#include "ui/window_registry.h"

using namespace ui;

namespace {

using views::Memory;

class ImageWindows : public WidgetFixture<> {
protected:
    ImageWindows()
        : WidgetFixture(
              {WindowId::frmMsg, WindowId::frmProgram, WindowId::frmEEprom, WindowId::frmMain}) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WidgetFixture::SetUp());
        main = qobject_cast<frmMain*>(windows.window(WindowId::frmMain));
        ASSERT_NE(main, nullptr);
    }
    template <typename T>
    T* child(QWidget* parent, const char* name) {
        T* w = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    frmMain* main = nullptr;
};

TEST_F(ImageWindows, DumpWindowsAreChildWindowsWithAFixedPitchViewFillingThem) {
    const struct {
        WindowId window;
        const char* view;
        const char* caption;
        Memory memory;
    } dumpWindows[] = {{WindowId::frmProgram, "txtPrg", "プログラムメモリ", Memory::Program},
                       {WindowId::frmEEprom, "txtEEp", "EEPROMデータメモリ", Memory::Eeprom}};
    for (const auto& w : dumpWindows) {
        const WindowId name = w.window;
        windows.show(name);
        QWidget* window = windows.window(name);
        ASSERT_NE(window, nullptr) << qPrintable(WindowName(w.window));
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        ASSERT_NE(frame, nullptr) << qPrintable(WindowName(w.window));
        EXPECT_EQ(frame->mdiArea(), main->mdiArea());
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(w.caption));
        EXPECT_EQ(frame->windowTitle(), QString::fromUtf8(w.caption));
        auto* view = child<QTextEdit>(window, w.view);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isReadOnly());
        EXPECT_EQ(view->lineWrapMode(), QTextEdit::NoWrap);
        // The dump's columns line up: digits, letters, blanks and the middle dot are equally wide.
        const QFontMetricsF metrics(view->font());
        for (const QChar c : QStringLiteral("0W :i･"))
            EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance(u'A'))
                << QString(c).toStdString() << " in "
                << QFontInfo(view->font()).family().toStdString();
        EXPECT_FALSE(view->accessibleName().isEmpty());
        frame->resize(500, 300);
        QApplication::processEvents();
        EXPECT_EQ(view->geometry(), window->rect()) << qPrintable(WindowName(w.window));

        views.dumps.setCaption(w.memory, QStringLiteral("Program : /x/prog.hex"));
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("Program : /x/prog.hex"));
    }
}

TEST_F(ImageWindows, DumpsReachTheViews) {
    windows.show(WindowId::frmProgram);
    core.images.FlashWords = 512;
    image::ClearFlashImage(core.images);
    core.images.FlashImage[0] = 0x94;
    core.images.FlashImage[1] = 0x0C;
    image::WriteFlashDump(core);
    image::ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
    auto* view = child<QTextEdit>(windows.window(WindowId::frmProgram), "txtPrg");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->toPlainText().startsWith(QStringLiteral("0000: 940C FFFF")));
    EXPECT_EQ(view->document()->blockCount(), 64 + 1);
}

TEST_F(ImageWindows, AClosedDumpWindowIsUnloadedAndReopensWithTheCurrentDump) {
    core.images.FlashWords = 512;
    core.images.EepromBytes = 128;
    const struct {
        WindowId window;
        const char* view;
        const char* menuItem;
        const char* firstLine;
    } dumpWindows[] = {
        {WindowId::frmProgram, "txtPrg", "mmuOpenProgramWindow", "0000: 940C FFFF"},
        {WindowId::frmEEprom, "txtEEp", "mmuOpenEEpromWindow", "0000: 41 FF"},
    };
    for (const auto& w : dumpWindows) {
        const WindowId name = w.window;
        windows.show(name);
        auto* frame = qobject_cast<QMdiSubWindow*>(windows.window(name)->parentWidget());
        ASSERT_NE(frame, nullptr) << qPrintable(WindowName(w.window));
        frame->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(windows.isLoaded(name)) << qPrintable(WindowName(w.window));

        // The images change while the window is closed.
        image::ClearFlashImage(core.images);
        image::ClearEepromImage(core.images);
        core.images.FlashImage[0] = 0x94;
        core.images.FlashImage[1] = 0x0C;
        core.images.EepromImage[0] = 0x41;
        image::WriteFlashDump(core);
        image::WriteEepromDump(core);
        image::ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
        image::ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);
        views.dumps.setCaption(Memory::Program, QStringLiteral("Program : /x/prog.hex"));
        views.dumps.setCaption(Memory::Eeprom, QStringLiteral("EEPROM : /x/prog.eep"));
        // A closed window is left closed.
        EXPECT_FALSE(windows.isLoaded(name)) << qPrintable(WindowName(w.window));

        auto* item = main->findChild<QAction*>(QString::fromLatin1(w.menuItem));
        ASSERT_NE(item, nullptr) << w.menuItem;
        item->trigger();
        ASSERT_TRUE(windows.isLoaded(name)) << qPrintable(WindowName(w.window));
        auto* view = child<QTextEdit>(windows.window(name), w.view);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->toPlainText().startsWith(QString::fromLatin1(w.firstLine)))
            << qPrintable(WindowName(w.window));
    }
}

TEST_F(ImageWindows, ModifyFrameSitsInPicture1WithItsControls) {
    auto* frame = child<QGroupBox>(main->panel(), "frmModify");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("PCバッファメモリ修正"));
    EXPECT_EQ(frame->geometry(), twips::toPixels(90, 5985, 4875, 975));
    EXPECT_EQ(child<QLineEdit>(frame, "txtAddress")->text(), QStringLiteral("0"));
    EXPECT_EQ(child<QLineEdit>(frame, "txtData")->text(), QStringLiteral("FF"));
    EXPECT_FALSE(child<QLineEdit>(frame, "txtAddress")->accessibleName().isEmpty());
    EXPECT_EQ(child<QLabel>(frame, "Label1")->text(), QStringLiteral("アドレス:        (Hex)"));
    EXPECT_EQ(child<QLabel>(frame, "Label2")->text(), QStringLiteral("デ ー タ:        (Hex)"));
    EXPECT_EQ(child<QRadioButton>(frame, "OptionProgram")->text(), QStringLiteral("PROGRAM"));
    EXPECT_EQ(child<QRadioButton>(frame, "OptionEeprom")->text(), QStringLiteral("EEPROM"));
    EXPECT_TRUE(child<QRadioButton>(frame, "OptionProgram")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(frame, "OptionEeprom")->isChecked());
    EXPECT_EQ(views.buffer.memory(), Memory::Program);
    EXPECT_EQ(child<QPushButton>(frame, "CmdRead")->text(), QStringLiteral("PCﾊﾞｯﾌｧリード"));
    EXPECT_EQ(child<QPushButton>(frame, "CmdWrite")->text(), QStringLiteral("PCﾊﾞｯﾌｧライト"));
    EXPECT_EQ(child<QLabel>(frame, "Label5")->text(),
              QStringLiteral("ﾊﾞｯﾌｧ修正のみ。ﾃﾞﾊﾞｲｽには書込みません。"));
    for (QWidget* w : frame->findChildren<QWidget*>())
        EXPECT_TRUE(frame->rect().contains(w->geometry())) << w->objectName().toStdString();
}

TEST_F(ImageWindows, EditingThroughTheWidgets) {
    core.images.FlashWords = 512;
    core.images.EepromBytes = 128;
    image::ClearFlashImage(core.images);
    image::ClearEepromImage(core.images);
    auto* frame = child<QGroupBox>(main->panel(), "frmModify");
    ASSERT_NE(frame, nullptr);
    auto* address = child<QLineEdit>(frame, "txtAddress");
    auto* data = child<QLineEdit>(frame, "txtData");
    address->clear();
    address->insert(QStringLiteral("1A"));
    data->setText(QStringLiteral("940C"));
    child<QPushButton>(frame, "CmdWrite")->click();
    EXPECT_EQ(core.images.FlashImage[0x34], 0x94);
    EXPECT_EQ(core.images.FlashImage[0x35], 0x0C);
    data->setText(QStringLiteral("0"));
    child<QPushButton>(frame, "CmdRead")->click();
    EXPECT_EQ(data->text(), QStringLiteral("940C"));
    // The EEPROM takes the low byte.
    child<QRadioButton>(frame, "OptionEeprom")->click();
    EXPECT_EQ(views.buffer.memory(), Memory::Eeprom);
    address->setText(QStringLiteral("10"));
    data->setText(QStringLiteral("1AB"));
    child<QPushButton>(frame, "CmdWrite")->click();
    EXPECT_EQ(core.images.EepromImage[0x10], 0xAB);
    // A bad character brings up the message at once.
    address->insert(QStringLiteral("G"));
    const auto* message = qobject_cast<frmMsg*>(windows.window(WindowId::frmMsg));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->txtMsg()->text(), QStringLiteral("入力データに誤りがあります．"));
}

TEST_F(ImageWindows, FileMenuHoldsTheSevenCommandsThenExit) {
    QMenu* menu = main->menu(MainMenu::File);
    ASSERT_NE(menu, nullptr);
    QList<QAction*> items = menu->actions();
    items.removeIf([](const QAction* a) { return a->isSeparator(); });
    const struct {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    } expected[] = {
        {"mnuFileOpen", "コード/データファイルを開く(&O)", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuFileOpenCode", "コードファイルを開く", {}},
        {"mnuFileOpenData", "データファイルを開く", {}},
        {"mnuFileSave", "上書き保存(&S)", {}},
        {"mnuFileSaveAs", "コード/データファイルを別名で保存(&A)",
         QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuFileSaveAsCode", "コードファイルを別名で保存", {}},
        {"mnuFileSaveAsData", "データファイルを別名で保存", {}},
    };
    ASSERT_GE(items.size(), qsizetype(std::size(expected)) + 1);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(items[i]->text(), QString::fromUtf8(expected[i].caption));
        EXPECT_EQ(items[i]->shortcut(), expected[i].shortcut) << expected[i].name;
    }
    EXPECT_EQ(items.last()->objectName(), QStringLiteral("mnuFileExit"));
}

}  // namespace
