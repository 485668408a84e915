#include "update/update_port.h"

#include <QLatin1String>

#include "common/clock.h"
#include "common/time_limit.h"
#include "common/version.h"
#include "link/port_names.h"
#include "link/serial_port.h"
#include "update/update_dialog_state.h"
#include "update/update_texts.h"
#include "views/prompts.h"
#include "views/update_dialog.h"

using namespace mireth;

namespace update {

namespace {

// Line parameters for each text of the speed list; any other text keeps the port's settings.
struct SpeedSetting {
    const char* listText;
    const char* settings;
};
constexpr SpeedSetting kSpeeds[] = {
    {" 9600", "9600,n,8,1"},
    {"19200", "19200,n,8,1"},
    {"57600", "57600,n,8,1"},
};

constexpr int kSettleMs = 200;

void ApplySpeed(link::SerialPort& port, const QString& listText) {
    for (const SpeedSetting& speed : kSpeeds) {
        if (listText == QLatin1String(speed.listText)) {
            port.setSettings(QLatin1String(speed.settings));
            return;
        }
    }
}

// The port number of the list text, or 0 when the text names none ("?", empty, anything that is
// not a port number).
int PortNumberOf(const QString& listText) {
    bool ok = false;
    const int number = listText.trimmed().toInt(&ok);
    return ok && link::IsPortNumber(number) ? number : 0;
}

}  // namespace

link::SerialPort& UpdatePort(Core& core) {
    if (!core.MSComm100) core.MSComm100 = core.session.makePort();
    return *core.MSComm100;
}

void COM_PortOff(link::Session& session, UpdateDialogState& dialog, common::Clock& clock) {
    link::SerialPort* com = session.Com.get();
    if (com && com->isOpen()) {
        com->discardInput();
        com->discardOutput();
    }
    // The board may still be answering the main window; give the line time to fall quiet.
    for (int i = 0; i < 2; ++i) {
        clock.yieldOnce();
        clock.sleepMs(kSettleMs);
    }
    clock.yieldOnce();
    if (com && com->isOpen()) {
        com->close();
        dialog.comReleased = true;
    }
}

bool Com_Initialize(Core& core) {
    COM_PortOff(core.session, core.updateDialog, *core.services.clock);
    link::SerialPort& port = UpdatePort(core);
    if (port.isOpen()) port.close();
    ApplySpeed(port, dialogView(core.services.views).speedText());
    const int number = PortNumberOf(dialogView(core.services.views).portText());
    if (number == 0) {
        core.services.views.prompts->messageBox(views::MessageIcon::Information,
                                                views::MessageButtons::Ok, common::kProgramTitle,
                                                common::Translated("update", kSetPortNumber));
        return false;
    }
    port.setPortNumber(number);
    return true;
}

bool OpenUpdatePort(Core& core) { return UpdatePort(core).open(); }

WaitOutcome WaitForBytes(link::SerialPort& port, const common::RunningOperation& operation,
                         const common::Clock& clock, int minimumBytes, double limitSeconds) {
    const double start = clock.now();
    const double timeOut = common::FirstMomentPast(start, limitSeconds);
    for (;;) {
        if (!port.isOpen() || port.isBroken() || operation.ShutdownRequested)
            return WaitOutcome::PortFault;
        if (port.bytesWaiting() >= minimumBytes) return WaitOutcome::Arrived;
        if (clock.now() - start > limitSeconds) return WaitOutcome::TimedOut;
        port.waitForData(timeOut);
    }
}

}  // namespace update
