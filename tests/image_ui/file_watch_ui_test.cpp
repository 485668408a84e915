#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "actions/file_watch.h"
#include "actions/recent_files.h"
#include "support/widget_fixture.h"
#include "ui/frm_main.h"

using namespace ui;

namespace {

// The main window made with a file watch, as the program makes it.
class FileWatchWindow : public WidgetFixture<> {
protected:
    FileWatchWindow()
        : WidgetFixture(
              {WindowId::frmMsg, WindowId::frmProgram, WindowId::frmEEprom, WindowId::frmMain},
              MainWindow::NotShown) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WidgetFixture::SetUp());
        core.fileWatch = &watch;
        windows.show(WindowId::frmMain);
        main = qobject_cast<frmMain*>(windows.window(WindowId::frmMain));
        ASSERT_NE(main, nullptr);
    }
    QAction* menuItem(const char* name) {
        return main->menuBar()->findChild<QAction*>(QString::fromLatin1(name));
    }
    template <typename T>
    T* child(const char* name) {
        return main->findChild<T*>(QString::fromLatin1(name));
    }
    QString writeHex(const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(":020000000C945E\r\n:00000001FF\r\n");
        return path;
    }

    actions::FileWatch watch{core};
    frmMain* main = nullptr;
};

TEST_F(FileWatchWindow, TheReloadCommandIsMarkedWhileALoadedFileHasChanged) {
    auto* button = child<QPushButton>("Cmd_btn_reload");
    QAction* item = menuItem("mnuReLoad");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(item, nullptr);
    emit watch.changedFilesChanged({QStringLiteral("/work/app.elf")});
    EXPECT_EQ(button->text(), QStringLiteral("再ロード(&L) ＊"));
    EXPECT_TRUE(button->font().bold());
    EXPECT_EQ(button->toolTip(), QStringLiteral("変更されたファイル : /work/app.elf"));
    EXPECT_EQ(button->accessibleDescription(), button->toolTip());
    EXPECT_EQ(item->text(), QStringLiteral("【HEXファイルの再ロード】 ＊"));

    emit watch.changedFilesChanged({});
    EXPECT_EQ(button->text(), QStringLiteral("再ロード(&L)"));
    EXPECT_FALSE(button->font().bold());
    EXPECT_EQ(button->toolTip(), QStringLiteral("HEXファイルの再ロード"));
    EXPECT_EQ(item->text(), QStringLiteral("【HEXファイルの再ロード】"));
}

TEST_F(FileWatchWindow, AutomaticReloadIsACheckItemOfTheOptionMenuKeptInTheSettings) {
    QAction* item =
        main->menu(MainMenu::Option)->findChild<QAction*>(QStringLiteral("mnuAutoReload"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("書込み前に自動再ロード"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(actions::AutoReloadEnabled(core));
    item->trigger();
    EXPECT_FALSE(actions::AutoReloadEnabled(core));
}

TEST_F(FileWatchWindow, TheFusePanelNamesTheFileItsValuesCameFrom) {
    auto* fuse = child<QGroupBox>("Frame2");
    auto* lock = child<QGroupBox>("Frame3");
    ASSERT_NE(fuse, nullptr);
    ASSERT_NE(lock, nullptr);
    views.device.showFileValues(QStringLiteral("app.elf"));
    EXPECT_EQ(fuse->title(), QStringLiteral("Fuse （app.elf の値）"));
    EXPECT_EQ(lock->title(), QStringLiteral("Lock （app.elf の値）"));
    EXPECT_FALSE(fuse->accessibleDescription().isEmpty());
    // A read from the chip (or the user's choice) sets the lists anew.
    views.device.setListItems(views::PanelList::Lock, {QStringLiteral("a")});
    EXPECT_EQ(fuse->title(), QStringLiteral("Fuse"));
    EXPECT_EQ(lock->title(), QStringLiteral("Lock"));
}

TEST_F(FileWatchWindow, ADroppedCodeFileOpensAndIsListedAmongTheRecentFiles) {
    const QString hex = writeHex("drop.hex");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(hex)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main, &drop);
    EXPECT_EQ(core.images.CodeFileName, hex);
    EXPECT_EQ(core.images.FlashImage[0], 0x94);

    QMenu* recent = main->menu(MainMenu::File)->findChild<QMenu*>(QStringLiteral("mnuFileRecent"));
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->title(), QStringLiteral("最近使ったファイル(&R)"));
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions().first()->text(), QStringLiteral("&1 ") + hex);
}

TEST_F(FileWatchWindow, AFileOfAnotherKindIsNotTakenByADrop) {
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a program");
    file.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(text)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(main, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

}  // namespace
