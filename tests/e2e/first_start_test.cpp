#include <QRegularExpression>

#include "desktop_case.h"
#include "program_texts.h"

namespace e2e {
namespace {

using FirstStart = DesktopCase;

TEST_F(FirstStart, AsksForThePortFindsTheBoardAndShowsTheDeviceIndex) {
    startBoardWithChip(QStringLiteral("ATtiny12L"));
    // Nothing but the port's device: no choice has been made yet.
    writeSettings("[Ports]\r\nCOM1=" + boardPort.toUtf8() + "\r\n");
    startProgram();
    const QString dialog = waitForWindow(QStringLiteral("^通信ポート選択$"));
    ASSERT_FALSE(dialog.isEmpty());
    EXPECT_TRUE(windows(kIndexWindow).isEmpty())
        << "the device index came before the port question";
    screenshot(QStringLiteral("port-dialog"));

    // "????" is selected; one step down is COM1; Enter presses the default button, OK.
    focus(dialog);
    keys(QStringLiteral("Down Return"));
    ASSERT_TRUE(waitForTrace(QStringLiteral("ライターを COM1に検出しました。"), 10))
        << traceLog().toStdString();
    EXPECT_TRUE(waitForTrace(kProgrammerOk, 10));
    // Panel 3 holds the board's identification text.
    EXPECT_TRUE(
        traceLog().contains(QRegularExpression(QStringLiteral("(^|\\n)ZT-KOR415  V6\\.38\\t"))));

    EXPECT_FALSE(waitForWindow(kIndexWindow).isEmpty());
    EXPECT_TRUE(waitUntil(
        [&] {
            return setting(QStringLiteral("Settings"), QStringLiteral("Index_Com_Flag")) == "1";
        },
        5));
    EXPECT_EQ(setting(QStringLiteral("Settings"), QStringLiteral("ComNox")), QStringLiteral("1"));
    screenshot(QStringLiteral("detected"));
}

}  // namespace
}  // namespace e2e
