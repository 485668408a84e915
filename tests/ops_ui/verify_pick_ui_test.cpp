#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>
#include <map>
#include <set>

#include "actions/com_port.h"
#include "actions/device_index.h"
#include "actions/event_handlers.h"
#include "actions/help.h"
#include "actions/window_layout.h"
#include "devices/device_selection.h"
#include "image/dumps.h"
#include "ops/verify_report.h"
#include "support/widget_fixture.h"
#include "ui/frm_main.h"
#include "ui/verify_report_view.h"
#include "ui/window_registry.h"
#include "update/update_texts.h"
#include "views/device_panel.h"

using namespace ui;

namespace {

class VerifyPickUi : public WidgetFixture<> {
protected:
    VerifyPickUi()
        : WidgetFixture({WindowId::frmVerify, WindowId::frmMsg, WindowId::frmProgram,
                         WindowId::frmEEprom, WindowId::frmCom, WindowId::frmIndex,
                         WindowId::frmAbout, WindowId::Dialog_Update, WindowId::frmMain}) {}

    template <typename T>
    T* child(WindowId window, const char* name) {
        return windowChild<T>(window, name);
    }
    QMdiSubWindow* activeWindow() {
        return qobject_cast<frmMain*>(windows.window(WindowId::frmMain))
            ->mdiArea()
            ->activeSubWindow();
    }
    QWidget* frameOf(WindowId window) { return windows.window(window)->parentWidget(); }
    // The text the view marks and the line it stands on, checked to be in sight.
    QString markedIn(QTextEdit* view, int line) {
        const QList<QTextEdit::ExtraSelection> marks = view->extraSelections();
        EXPECT_EQ(marks.size(), 1);
        EXPECT_EQ(view->textCursor().blockNumber(), line);
        EXPECT_TRUE(view->viewport()->rect().contains(view->cursorRect())) << "scrolled to it";
        return marks.isEmpty() ? QString() : marks.first().cursor.selectedText();
    }
};

// A click on a word's row, then Enter on a byte's row: each brings its dump forward, scrolled
// to the line of that location with the location marked, and fills the buffer-edit frame.
TEST_F(VerifyPickUi, APickScrollsToTheLineOfTheDifferenceAndMarksIt) {
    windows.setGeometry(WindowId::frmMain, {100, 100, 11300, 7900});
    actions::frmMain_Load(core);
    devices::FillDeviceList(*core.services.views.device);
    devices::SelectDevice(core.selection, *core.services.views.device,
                          11);  // AT90S8515: 512 program-memory lines, 32 EEPROM lines
    actions::Combo_device_Click(core);
    image::Images& images = core.images;
    images.FlashImage[2 * 0x0F3A] = 0x94;
    images.FlashImage[2 * 0x0F3A + 1] = 0x0C;
    images.EepromImage[0x1F5] = 0x12;
    image::WriteFlashDump(core);
    image::ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
    image::WriteEepromDump(core);
    image::ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);

    ops::OpenVerifyReport(core.verifyReport);
    ops::WriteFlashDifference(core.verifyReport, 0x0F3A, 0x940C, 0xFFFF);
    ops::WriteEepromHeader(core.verifyReport);
    ops::WriteEepromDifference(core.verifyReport, 0x1F5, 0x12, 0xFF);
    ops::CloseVerifyReport(core, core.verifyReport);
    ops::ShowVerifyReport(*core.services.views.verify, core.verifyReport);
    QApplication::processEvents();

    auto* report = child<VerifyReportView>(WindowId::frmVerify, "rtVerify");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->summaryLine()->text(),
              QStringLiteral("相違 FLASH : 1 word / EEPROM : 1 byte"));
    EXPECT_TRUE(report->summaryLine()->isVisible());
    EXPECT_LE(report->summaryLine()->geometry().bottom(), report->viewport()->geometry().top())
        << "the summary stands above the report, not over it";

    const QRect row = report->cursorRect(QTextCursor(report->document()->findBlockByNumber(2)));
    const QPointF at(row.left() + 40, row.center().y());
    QMouseEvent press(QEvent::MouseButtonPress, at, report->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, report->viewport()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(report->viewport(), &press);
    QApplication::sendEvent(report->viewport(), &release);
    QApplication::processEvents();

    EXPECT_EQ(activeWindow(), frameOf(WindowId::frmProgram));
    EXPECT_EQ(markedIn(child<QTextEdit>(WindowId::frmProgram, "txtPrg"), 0x0F3A / 8),
              QStringLiteral("940C"));
    EXPECT_EQ(child<QLineEdit>(WindowId::frmMain, "txtAddress")->text(), QStringLiteral("0F3A"));
    EXPECT_TRUE(child<QRadioButton>(WindowId::frmMain, "OptionProgram")->isChecked());
    EXPECT_EQ(child<QLineEdit>(WindowId::frmMain, "txtData")->text(), QStringLiteral("940C"));

    QTextCursor onByteRow(report->document()->findBlockByNumber(6));
    report->setTextCursor(onByteRow);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(report, &enter);
    QApplication::processEvents();

    EXPECT_EQ(activeWindow(), frameOf(WindowId::frmEEprom));
    EXPECT_EQ(markedIn(child<QTextEdit>(WindowId::frmEEprom, "txtEEp"), 0x1F5 / 16),
              QStringLiteral("12"));
    EXPECT_EQ(child<QLineEdit>(WindowId::frmMain, "txtAddress")->text(), QStringLiteral("01F5"));
    EXPECT_TRUE(child<QRadioButton>(WindowId::frmMain, "OptionEeprom")->isChecked());
    EXPECT_EQ(child<QLineEdit>(WindowId::frmMain, "txtData")->text(), QStringLiteral("12"));
}

// The texts a screen reader says for every label of every window: its accessible name and
// description, keyed by the label.
std::map<const QLabel*, QString> SpokenTexts() {
    std::map<const QLabel*, QString> spoken;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QLabel* label : top->findChildren<QLabel*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
            spoken[label] =
                a ? a->text(QAccessible::Name) + u'\n' + a->text(QAccessible::Description)
                  : QString();
        }
    return spoken;
}

// A label whose shown text changes while its accessible name stays fixed hides the change from
// screen readers: every label that shows something new must say it.
TEST_F(VerifyPickUi, EveryLabelThatShowsANewTextSaysItToScreenReaders) {
    actions::frmMain_Load(core);
    devices::FillDeviceList(*core.services.views.device);
    devices::SelectDevice(core.selection, *core.services.views.device, 11);
    actions::Combo_device_Click(core);
    views.port.open();
    views.about.open();
    views.update.open();
    QApplication::processEvents();
    std::map<const QLabel*, QString> shownBefore;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (const QLabel* label : top->findChildren<QLabel*>()) shownBefore[label] = label->text();

    ops::OpenVerifyReport(core.verifyReport);
    ops::WriteFlashDifference(core.verifyReport, 0x0010, 0x940C, 0xFFFF);
    ops::WriteFlashDifference(core.verifyReport, 0x0011, 0x940C, 0xFFFF);
    ops::WriteEepromHeader(core.verifyReport);
    ops::WriteEepromDifference(core.verifyReport, 0x1F5, 0x12, 0xFF);
    ops::CloseVerifyReport(core, core.verifyReport);
    ops::ShowVerifyReport(*core.services.views.verify, core.verifyReport);
    core.services.views.device->showCalibration(QStringLiteral("A5 A6 A7 A8"));
    actions::frmCom_Load(core);
    actions::mmuIndex_Click(core);
    actions::frmAbout_Load(core);
    actions::ShowSupportLine(core);
    views.update.showStatus(QStringLiteral("ZT-KOR415 V6.38"));
    views.update.showFailure(update::FailureReportText(QStringLiteral("FF")));
    QApplication::processEvents();

    std::set<QString> changedIn;
    for (const auto& [label, spoken] : SpokenTexts()) {
        // A window opened meanwhile showed nothing before.
        const auto before = shownBefore.find(label);
        const QString was = before == shownBefore.end() ? QString() : before->second;
        if (was == label->text() || label->text().isEmpty()) continue;
        changedIn.insert(label->window()->objectName());
        EXPECT_TRUE(spoken.contains(label->text()))
            << label->objectName().toStdString() << " shows \"" << label->text().toStdString()
            << "\" but says \"" << spoken.toStdString() << '"';
    }
    // The verify summary and the calibration values, the About box's texts, the update
    // dialog's report and status.
    for (const WindowId window : {WindowId::frmMain, WindowId::frmAbout, WindowId::Dialog_Update})
        EXPECT_TRUE(changedIn.contains(WindowName(window))) << WindowName(window).toStdString();
}

}  // namespace
