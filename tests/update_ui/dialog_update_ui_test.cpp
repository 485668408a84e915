#include <gtest/gtest.h>

#include <QAccessible>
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

#include "support/widget_fixture.h"
#include "support/widget_keys.h"
#include "ui/dialog_update.h"
#include "ui/twips.h"
#include "ui/window_registry.h"
#include "update/update_commands.h"
#include "update/update_dialog_state.h"
#include "update/update_status.h"
#include "update/update_texts.h"
#include "views/update_dialog.h"

using namespace ui;

namespace {

class DialogUpdateUi : public WidgetFixture<> {
protected:
    DialogUpdateUi() : WidgetFixture({WindowId::Dialog_Update, WindowId::frmMain}) {}
    QDialog* loadDialog() {
        views.update.open();
        update::Dialog_Update_Load(core);
        return qobject_cast<QDialog*>(windows.window(WindowId::Dialog_Update));
    }
    template <typename T>
    T* child(const char* name) {
        QWidget* dialog = windows.window(WindowId::Dialog_Update);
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
    update::msgCmt(*core.services.views.update,
                   QStringLiteral("ファイル名：at90s8515_wave.hexを指定しました。"));
    QApplication::processEvents();
    EXPECT_GE(panel->contentsRect().height(), LineHeight(panel->text(), panel->font()));
    EXPECT_LE(panel->mapTo(dialog, panel->rect().bottomLeft()).y(), dialog->height() - 1);
}

// The status line carries a name of its own, which hides its text; what it shows must still reach
// a screen reader.
TEST_F(DialogUpdateUi, ScreenReadersHearWhatTheStatusLineShows) {
    loadDialog();
    QWidget* panel = child<QLabel>("StatusBar1Panel1");
    ASSERT_NE(panel, nullptr);
    for (const QString& shown : {update::kVersionRead, QStringLiteral("-")}) {
        views.update.showStatus(shown);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(panel);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("状態"));
        EXPECT_EQ(spoken->text(QAccessible::Description), shown);
    }
}

TEST_F(DialogUpdateUi, FailureColourFillsLabel3AndKeepsItsTextReadable) {
    loadDialog();
    auto* label = child<QLabel>("Label3");
    EXPECT_TRUE(ShownWhole(label)) << "all four instruction lines";
    EXPECT_FALSE(label->autoFillBackground());
    views.update.showFailure(update::FailureReportText(QStringLiteral("A8")));
    EXPECT_EQ(label->text(), update::kFailureLine1 + u'\n' + update::kFailureLine2a +
                                 update::kFailureLine2b + update::kFailureLine2c + u'\n' +
                                 update::kFailureLine3 + QStringLiteral("A8"));
    EXPECT_TRUE(ShownWhole(label)) << "the failure report down to its reply byte";
    views.update.showFailure(update::RefusalReportText(
        QStringLiteral("zkor415_v638.hex"), 123,
        QStringLiteral("アドレス 8000 がアップデータの範囲 (0000～7FFF) の外です")));
    EXPECT_TRUE(ShownWhole(label)) << "the refusal of a file down to its last line";
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0))
        << "a fixed colour on the fixed red, whatever the system's palette";
}

TEST_F(DialogUpdateUi, ListsFieldsAndBarShowWhatTheyAreGiven) {
    loadDialog();
    auto* port = child<QComboBox>("Combo_ComPort");
    views.update.showPorts({QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("7"));
    EXPECT_EQ(port->count(), 2);
    EXPECT_EQ(port->currentText(), QStringLiteral("7"));
    port->lineEdit()->setText(QStringLiteral("COM3"));
    EXPECT_EQ(views.update.portText(), QStringLiteral("COM3")) << "the text the user typed";
    views.update.showSpeeds({QStringLiteral(" 9600"), QStringLiteral("57600")},
                            QStringLiteral("57600"));
    EXPECT_EQ(child<QComboBox>("Combo_speed")->count(), 2);
    EXPECT_EQ(views.update.speedText(), QStringLiteral("57600"));

    views.update.showFirmwareVersion(QStringLiteral("ZT-KOR415  V6.3"));
    EXPECT_EQ(child<QLineEdit>("Text_FirmwareVersion")->text(), QStringLiteral("ZT-KOR415  V6.3"));
    views.update.showFile(QStringLiteral("/tmp/fw/zkor415.hex"));
    EXPECT_EQ(child<QPlainTextEdit>("Text_File")->toPlainText(),
              QStringLiteral("/tmp/fw/zkor415.hex"));
    views.update.showStatus(update::kVersionRead);
    EXPECT_EQ(child<QLabel>("StatusBar1Panel1")->text(), update::kVersionRead);

    auto* bar = child<QProgressBar>("ProgressBar1");
    bar->hide();
    views.update.showProgress(0, 7936, 158);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 7936);
    EXPECT_EQ(bar->value(), 158);
    EXPECT_FALSE(bar->isHidden());
    views.update.setProgressValue(9000);
    EXPECT_EQ(bar->value(), 158) << "a value outside the range is not taken";
    views.update.setProgressValue(0);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(DialogUpdateUi, CommandsFollowTheFileChoiceAndTheTransfer) {
    loadDialog();
    const auto usable = [this](const char* name) { return child<QWidget>(name)->isEnabled(); };
    const char* const kHeldByTransfer[] = {"Combo_ComPort", "OKButton", "CmdOpen"};
    for (const char* name : kHeldByTransfer) EXPECT_TRUE(usable(name)) << name;
    EXPECT_FALSE(usable("CmdUpdate"));
    EXPECT_TRUE(usable("CmdVersion"));

    views.update.allowUpdate(true);
    EXPECT_TRUE(usable("CmdUpdate"));
    views.update.allowVersionRead(false);
    views.update.setTransfer(views::Transfer::Running);
    for (const char* name : kHeldByTransfer) EXPECT_FALSE(usable(name)) << name;
    EXPECT_FALSE(usable("CmdUpdate"));
    EXPECT_FALSE(usable("CmdVersion"));
    EXPECT_FALSE(usable("Combo_speed"));

    views.update.setTransfer(views::Transfer::Idle);
    for (const char* name : kHeldByTransfer) EXPECT_TRUE(usable(name)) << name;
    EXPECT_TRUE(usable("CmdUpdate"));
    EXPECT_FALSE(usable("CmdVersion")) << "until the dialog is opened again";
    EXPECT_FALSE(usable("Combo_speed")) << "the line speed is fixed";
}

TEST_F(DialogUpdateUi, ClosedDialogShowsNothingAndReadsEmpty) {
    EXPECT_FALSE(views.update.isOpen());
    views.update.showStatus(update::kVersionRead);
    views.update.setTransfer(views::Transfer::Running);
    EXPECT_TRUE(views.update.portText().isEmpty());
    EXPECT_TRUE(views.update.speedText().isEmpty());
    EXPECT_FALSE(views.update.isOpen());
}

TEST_F(DialogUpdateUi, CloseBoxIsIgnoredWhileTheBoardIsBusy) {
    QDialog* dialog = loadDialog();
    dialog->show();
    common::RunExclusive(core.operation, [&] {
        dialog->close();
        QApplication::processEvents();
        EXPECT_TRUE(views.update.isOpen());
        EXPECT_TRUE(dialog->isVisible());
    });
    dialog->close();
    EXPECT_FALSE(views.update.isOpen());
    EXPECT_FALSE(core.updateDialog.loaded);
}

TEST_F(DialogUpdateUi, DuringATransferTheBarSaysItCannotBeStoppedAndEscapeDoesNothing) {
    QDialog* dialog = loadDialog();
    dialog->show();
    auto* bar = child<QProgressBar>("ProgressBar1");
    ASSERT_NE(bar, nullptr);
    common::RunExclusive(core.operation, [&] {
        views.update.setTransfer(views::Transfer::Running);
        views.update.showTransferNote(update::kTransferCannotStop);
        EXPECT_TRUE(bar->isTextVisible());
        EXPECT_EQ(bar->text(), update::kTransferCannotStop);
        EXPECT_EQ(bar->accessibleDescription(), update::kTransferCannotStop);
        PressEscape(dialog);
        dialog->close();
        QApplication::processEvents();
        EXPECT_TRUE(dialog->isVisible());
        views.update.showTransferNote(QString());
        views.update.setTransfer(views::Transfer::Idle);
    });
    EXPECT_FALSE(bar->isTextVisible()) << "as at first";
    EXPECT_TRUE(bar->accessibleDescription().isEmpty());
    PressEscape(dialog);
    EXPECT_FALSE(views.update.isOpen()) << "once the transfer has ended, Escape closes";
}

TEST_F(DialogUpdateUi, HelpMenuItemOpensTheDialogModally) {
    QWidget* main = windows.window(WindowId::frmMain);
    auto* item = main->findChild<QAction*>(QStringLiteral("mnuFirmwareUpdate"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(windows.window(WindowId::Dialog_Update));
        wasModal = dialog && dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        if (auto* ok = child<QPushButton>("OKButton")) ok->click();
    });
    item->trigger();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(views.update.isOpen());
}

}  // namespace
