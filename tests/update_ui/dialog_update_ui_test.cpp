#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>

#include "app/state.h"
#include "support/widget_fixture.h"
#include "ui/qt_screen.h"
#include "ui/twips.h"
#include "update/update_commands.h"
#include "update/update_dialog_state.h"
#include "update/update_status.h"
#include "update/update_texts.h"

namespace {

class DialogUpdateUi : public WidgetFixture<> {
protected:
    DialogUpdateUi() : WidgetFixture({update::kDialogWindow, QStringLiteral("frmMain")}) {}
    QDialog* loadDialog() {
        screen.load(update::kDialogWindow);
        update::Dialog_Update_Load();
        return qobject_cast<QDialog*>(screen.window(update::kDialogWindow));
    }
    template <typename T>
    T* child(const char* name) {
        QWidget* dialog = screen.window(update::kDialogWindow);
        return dialog ? dialog->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
};

struct Place {
    const char* name;
    double left, top, width, height;
};

TEST_F(DialogUpdateUi, ControlsSitWhereTheyBelongWithTheirCaptions) {
    QDialog* dialog = loadDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), update::kUpdateTitle);
    EXPECT_EQ(dialog->size(), QSize(twips::toPixelsX(6765), twips::toPixelsY(4800)));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_TRUE(dialog->isModal());
    EXPECT_FALSE(dialog->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    constexpr Place kPlaces[] = {
        {"Combo_ComPort", 1800, 135, 1365, 300}, {"Combo_speed", 1800, 495, 1365, 300},
        {"OKButton", 5130, 90, 1500, 420},       {"Label3", 135, 1170, 6585, 900},
        {"CmdVersion", 90, 2115, 1185, 465},     {"Text_FirmwareVersion", 1350, 2115, 5325, 465},
        {"CmdOpen", 90, 2655, 1185, 780},        {"Text_File", 1350, 2655, 5325, 735},
        {"CmdUpdate", 90, 3510, 1185, 780},      {"ProgressBar1", 1350, 3510, 5370, 780},
    };
    for (const Place& p : kPlaces) {
        auto* w = child<QWidget>(p.name);
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->geometry(), twips::toPixels(p.left, p.top, p.width, p.height)) << p.name;
    }
    EXPECT_EQ(child<QLabel>("Label1")->text(), update::kLabel1Caption);
    EXPECT_EQ(child<QLabel>("Label2")->text(), update::kLabel2Caption);
    EXPECT_EQ(child<QPushButton>("OKButton")->text(), update::kOKButtonCaption);
    EXPECT_EQ(child<QPushButton>("CmdVersion")->text(), QStringLiteral("Version Read"));
    EXPECT_EQ(child<QPushButton>("CmdOpen")->text(), QStringLiteral("OPEN"));
    EXPECT_EQ(child<QPushButton>("CmdOpen")->toolTip(), update::kCmdOpenTip);
    EXPECT_FALSE(child<QPushButton>("CmdOpen")->icon().isNull());
    EXPECT_EQ(child<QPushButton>("CmdUpdate")->text(), QStringLiteral("UPDATE"));
    EXPECT_EQ(child<QPushButton>("CmdUpdate")->toolTip(), update::kCmdUpdateTip);
    EXPECT_FALSE(child<QPushButton>("CmdUpdate")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>("Text_FirmwareVersion")->isReadOnly());
    EXPECT_TRUE(child<QPlainTextEdit>("Text_File")->isReadOnly());

    auto* port = child<QComboBox>("Combo_ComPort");
    EXPECT_TRUE(port->isEditable());
    EXPECT_EQ(port->count(), 20);
    EXPECT_EQ(port->currentText(), QStringLiteral("?"));
    auto* speed = child<QComboBox>("Combo_speed");
    EXPECT_EQ(speed->currentText(), QStringLiteral("57600"));
    EXPECT_FALSE(speed->isEnabled());

    auto* rule = child<QFrame>("Line1");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->frameShape(), QFrame::HLine);
    EXPECT_EQ(rule->frameShadow(), QFrame::Sunken);
    auto* status = child<QStatusBar>("StatusBar1");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->geometry().bottom(), dialog->height() - 1);
    EXPECT_EQ(status->width(), dialog->width());
    EXPECT_GE(status->geometry().top(), child<QWidget>("ProgressBar1")->geometry().bottom());
}

bool ShownWhole(const QLabel* label) {
    const QRect area = label->contentsRect();
    const QRect needed =
        QFontMetrics(label->font()).boundingRect(area, Qt::TextWordWrap, label->text());
    return needed.height() <= area.height() && needed.width() <= area.width();
}

// The height a line of `text` takes in `font`, with the fallback faces that draw its Japanese.
int LineHeight(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return qCeil(line.height());
}

TEST_F(DialogUpdateUi, CaptionsAndTheStatusLineShowTheirTextWhole) {
    QDialog* dialog = loadDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(ShownWhole(child<QLabel>("Label1")));
    EXPECT_TRUE(ShownWhole(child<QLabel>("Label2")));
    for (const char* name : {"OKButton", "CmdVersion", "CmdOpen", "CmdUpdate"}) {
        const auto* button = child<QPushButton>(name);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + icon,
                  button->contentsRect().width() -
                      2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth))
            << name;
    }
    auto* panel = child<QLabel>("StatusBar1Panel1");
    ASSERT_NE(panel, nullptr);
    dialog->show();
    update::msgCmt(QStringLiteral("ファイル名：at90s8515_wave.hexを指定しました。"));
    QApplication::processEvents();
    EXPECT_GE(panel->contentsRect().height(), LineHeight(panel->text(), panel->font()));
    EXPECT_LE(panel->mapTo(dialog, panel->rect().bottomLeft()).y(), dialog->height() - 1);
}

TEST_F(DialogUpdateUi, FailureColourFillsLabel3AndKeepsItsTextReadable) {
    loadDialog();
    auto* label = child<QLabel>("Label3");
    EXPECT_TRUE(ShownWhole(label)) << "all four instruction lines";
    screen.setColor(update::control("Label3"), Rgb{255, 0, 0});
    screen.setText(update::control("Label3"), update::kFailureLine1 + QStringLiteral("\r\n") +
                                                  update::kFailureLine2a + update::kFailureLine2b +
                                                  update::kFailureLine2c + QStringLiteral("\r\n") +
                                                  update::kFailureLine3 + QStringLiteral("A8"));
    EXPECT_TRUE(ShownWhole(label)) << "the failure report down to its reply byte";
    screen.setText(update::control("Label3"),
                   update::RefusalReportText(
                       QStringLiteral("zkor415_v638.hex"), 123,
                       QStringLiteral("アドレス 8000 がアップデータの範囲 (0000～7FFF) の外です")));
    EXPECT_TRUE(ShownWhole(label)) << "the refusal of a file down to its last line";
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(screen.color(update::control("Label3")), (Rgb{255, 0, 0}));
}

TEST_F(DialogUpdateUi, CloseBoxIsIgnoredWhileTheBoardIsBusy) {
    QDialog* dialog = loadDialog();
    dialog->show();
    app::RunExclusive([&] {
        dialog->close();
        QApplication::processEvents();
        EXPECT_TRUE(screen.isLoaded(update::kDialogWindow));
        EXPECT_TRUE(dialog->isVisible());
    });
    dialog->close();
    EXPECT_FALSE(screen.isLoaded(update::kDialogWindow));
    EXPECT_FALSE(update::dialog().loaded);
}

TEST_F(DialogUpdateUi, HelpMenuItemOpensTheDialogModally) {
    QWidget* main = screen.window(QStringLiteral("frmMain"));
    auto* item = main->findChild<QAction*>(QStringLiteral("mnuFirmwareUpdate"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(screen.window(update::kDialogWindow));
        wasModal = dialog && dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        if (auto* ok = child<QPushButton>("OKButton")) ok->click();
    });
    item->trigger();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(screen.isLoaded(update::kDialogWindow));
}

}  // namespace
