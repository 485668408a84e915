#include <gtest/gtest.h>

#include "support/widget_fixture.h"
#include "ui/dialog_update.h"
#include "ui/frm_about.h"
#include "ui/frm_com.h"
#include "ui/frm_eeprom.h"
#include "ui/frm_index.h"
#include "ui/frm_main.h"
#include "ui/frm_msg.h"
#include "ui/frm_program.h"
#include "ui/frm_verify.h"
#include "ui/window_registry.h"

using namespace ui;

namespace {

class WindowRegistryUi : public WidgetFixture<> {
protected:
    WindowRegistryUi()
        : WidgetFixture({WindowId::Dialog_Update, WindowId::frmVerify, WindowId::frmIndex,
                         WindowId::frmAbout, WindowId::frmCom, WindowId::frmMsg,
                         WindowId::frmProgram, WindowId::frmEEprom, WindowId::frmMain}) {}

    // The views reach a window as its class: the class must be what its id loads.
    template <typename W>
    void expectTyped() {
        const QString name = WindowName(W::kWindowId);
        EXPECT_EQ(windows.window<W>(), nullptr) << qPrintable(name) << " before it is loaded";
        windows.load(W::kWindowId);
        W* typed = windows.window<W>();
        ASSERT_NE(typed, nullptr) << qPrintable(name);
        EXPECT_EQ(typed, windows.window(W::kWindowId)) << qPrintable(name);
        EXPECT_EQ(typed->objectName(), name);
    }
};

TEST_F(WindowRegistryUi, EachWindowClassIsWhatItsIdLoadsAndCarriesItsName) {
    EXPECT_EQ(windows.window<frmMain>()->objectName(), QStringLiteral("frmMain"));
    expectTyped<frmMsg>();
    expectTyped<frmCom>();
    expectTyped<frmAbout>();
    expectTyped<frmProgram>();
    expectTyped<frmEEprom>();
    expectTyped<frmVerify>();
    expectTyped<frmIndex>();
    expectTyped<Dialog_Update>();
}

TEST_F(WindowRegistryUi, AnUnloadedWindowIsNoLongerHandedOut) {
    windows.load(WindowId::frmMsg);
    ASSERT_NE(windows.window<frmMsg>(), nullptr);
    windows.unload(WindowId::frmMsg);
    EXPECT_EQ(windows.window<frmMsg>(), nullptr);
    EXPECT_FALSE(windows.isLoaded(WindowId::frmMsg));
}

}  // namespace
