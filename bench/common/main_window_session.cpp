#include "common/main_window_session.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "actions/startup.h"
#include "common/settings.h"
#include "devices/catalogue.h"
#include "devices/device_selection.h"
#include "image/hex_reader.h"
#include "link/main_port.h"
#include "ops/verify_device.h"
#include "ui/frm_msg.h"
#include "ui/windows.h"

using namespace mireth;

namespace bench {

namespace {

constexpr int kSettleMs = 200;

// The device list index of `name`, as the "device" setting stores it; -1 when there is none.
int DeviceIndex(const QString& name) {
    for (std::size_t i = 0; i < devices::DeviceCatalogue.size(); ++i)
        if (devices::ListText(devices::DeviceCatalogue[i]) == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

MainWindowSession::MainWindowSession(const SessionSetup& setup) : views_(windows_, *setup.clock) {
    const int device = DeviceIndex(setup.deviceName);
    if (device < 0) {
        std::fprintf(stderr, "no device entry %s\n", qPrintable(setup.deviceName));
        return;
    }
    ui::RegisterWindows(windows_, core_);
    core_.services.views = views_.bundle();
    core_.services.clock = setup.clock;
    core_.services.ProgramFolder = dir_.path() + u'/';
    core_.services.SettingsFile = dir_.filePath(QStringLiteral("MirethV6.ini"));
    core_.session.makePort = [this, make = setup.makePort] { return make(core_); };
    core_.session.Com = core_.session.makePort();
    // A port already chosen and the device index already seen: no first-run dialogs.
    common::WriteSetting(core_, common::kSettingsSection, link::kComNoxKey, QStringLiteral("1"));
    common::WriteSetting(core_, common::kSettingsSection, actions::kFirstRunKey,
                         QStringLiteral("1"));
    common::WriteSetting(core_, common::kSettingsSection, devices::kDeviceKey,
                         QString::number(device));
    common::WriteSetting(core_, common::kPortsSection, QStringLiteral("COM1"), setup.pty);

    actions::Main(core_);
    core_.images.CodeFileName = setup.codeFile;
    core_.images.DataFileName = setup.dataFile;
    if (!image::ReadCodeHex(core_) || !image::ReadDataHex(core_)) {
        std::fprintf(stderr, "the example files could not be read: %s, %s\n",
                     qPrintable(setup.codeFile), qPrintable(setup.dataFile));
        return;
    }
    program_ = windows_.window(ui::WindowId::frmMain)
                   ->findChild<QPushButton*>(QStringLiteral("Cmd_btn_program"));
    // On a user's screen the windows have been shown and drawn long before Program is clicked:
    // their first paint belongs to the start, not to the operation measured.
    QEventLoop settle;
    QTimer::singleShot(kSettleMs, &settle, &QEventLoop::quit);
    settle.exec();
}

MainWindowSession::~MainWindowSession() {
    views_.places.closeAll();
    QApplication::processEvents();
    update::ClosePorts(core_);
}

bool MainWindowSession::programAndVerify() {
    program_->click();
    const QString verdict = views_.status.panelText(views::Panel::Message);
    if (verdict == ops::VerifyPassedText()) return true;
    std::fprintf(stderr, "program run ended with: %s\n", qPrintable(verdict));
    return false;
}

void MainWindowSession::acknowledge() {
    if (auto* dialog = windows_.window<ui::frmMsg>()) dialog->Cmd_okm()->click();
}

}  // namespace bench
