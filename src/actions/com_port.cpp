#include "actions/com_port.h"

#include <QCoreApplication>
#include <QSerialPortInfo>
#include <algorithm>

#include "actions/com_port_stable_name.h"
#include "actions/run_as_operation.h"
#include "common/error_status.h"
#include "common/settings.h"
#include "common/trace.h"
#include "link/main_port.h"
#include "link/port_names.h"
#include "ops/board_connection.h"
#include "views/port_dialog.h"
#include "views/prompts.h"
#include "views/window_places.h"

using namespace mireth;

namespace actions {

namespace {

const QString kPathSeparator = QStringLiteral("  (");

views::PortDialog& dialog(Core& core) { return *core.services.views.port; }

// "COMn": the name the user picks, and the port's key under [Ports].
QString PortName(int number) { return QStringLiteral("COM%1").arg(number); }

QStringList PortNumberItems() {
    QStringList items{QStringLiteral("????")};
    for (int n = 1; n <= link::kLastPortNumber; ++n) items << PortName(n);
    return items;
}

// The stored "ComNox"; a value that is not a port number selects "????".
int StoredPortNumber(Core& core) {
    const double stored =
        common::ReadNumberSetting(core, common::kSettingsSection, link::kComNoxKey, 0);
    return stored >= 0 && stored <= link::kLastPortNumber ? static_cast<int>(stored) : 0;
}

// "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0  (FT232R USB UART, USB
// 0403:6001)": the path first, so that it can be read back; a USB adapter under the name that
// stays its own when adapters are plugged in another order.
QString PortEntry(const QSerialPortInfo& info) {
    const QString path = StablePortName(info.systemLocation());
    QStringList details;
    if (!info.description().isEmpty()) details << info.description();
    if (info.hasVendorIdentifier() && info.hasProductIdentifier())
        details << QStringLiteral("USB %1:%2")
                       .arg(info.vendorIdentifier(), 4, 16, QChar(u'0'))
                       .arg(info.productIdentifier(), 4, 16, QChar(u'0'));
    if (details.isEmpty()) return path;
    return path + kPathSeparator + details.join(QStringLiteral(", ")) + u')';
}

QStringList AvailablePortEntries() {
    QStringList entries;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        entries << PortEntry(info);
    return entries;
}

// Fills the device list with the ports the system reports and shows the device that COM `number`
// stands for; the stored device is offered even when the system does not report it.
void ShowPortPath(Core& core, int number) {
    if (!kPortPathShown) return;
    views::PortDialog& d = dialog(core);
    QStringList entries = AvailablePortEntries();
    d.setDeviceChoiceEnabled(number > 0);
    if (number <= 0) {
        d.setDeviceChoices(entries);
        d.setChosenDevice(QString());
        return;
    }
    const QString path = link::PortDeviceName(core, number);
    QString shown = path;
    const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                    [&](const QString& e) { return PortPathOf(e) == path; });
    if (found != entries.cend())
        shown = *found;
    else
        entries.prepend(path);
    d.setDeviceChoices(entries);
    d.setChosenDevice(shown);
}

// What [Ports] COMn held before the chosen device was put there.
struct ReplacedPath {
    bool applied = false;
    bool existed = false;
    QString value;
};

// Puts the chosen device under [Ports] COMn, where the port looks it up when it opens; the old
// value goes back when the open fails.
ReplacedPath ApplyChosenPath(Core& core, int number) {
    ReplacedPath replaced;
    if (!kPortPathShown) return replaced;
    const QString chosen = PortPathOf(dialog(core).chosenDevice());
    if (chosen.isEmpty()) return replaced;
    const QString key = PortName(number);
    replaced = {true, common::HasSetting(core, common::kPortsSection, key),
                common::ReadSetting(core, common::kPortsSection, key, QString())};
    common::WriteSetting(core, common::kPortsSection, key, chosen);
    return replaced;
}

void RestorePath(Core& core, int number, const ReplacedPath& replaced) {
    if (!replaced.applied) return;
    if (replaced.existed) {
        common::WriteSetting(core, common::kPortsSection, PortName(number), replaced.value);
        return;
    }
    common::RemoveSetting(core, common::kPortsSection, PortName(number));
}

bool OpenMainPort(Core& core, int number) {
    link::SerialPort* port = link::MainPort(core.session);
    if (!port) return false;
    port->setPortNumber(number);
    port->setSettings(link::kMainLineSettings);
    if (!port->open()) {
        link::TraceOpenFailure(core, *port);
        return false;
    }
    port->discardInput();
    return true;
}

void ReportOpenFailure(Core& core, const QString& portName) {
    core.services.views.prompts->messageBox(
        views::MessageIcon::Critical, views::MessageButtons::Ok,
        QCoreApplication::translate("actions", "ポートオープン失敗"),
        portName + QCoreApplication::translate("actions", " のオープンに失敗しました。") + u'\r' +
            QCoreApplication::translate("actions", "ポート番号を再設定してください。"));
    core.operation.ErrorStatus = common::kStatusFailed;
}

}  // namespace

QString PortPathOf(const QString& entry) {
    const qsizetype details = entry.indexOf(kPathSeparator);
    return (details < 0 ? entry : entry.left(details)).trimmed();
}

void ShowComDialog(Core& core) {
    views::PortDialog& d = dialog(core);
    if (d.isOpen()) d.close();
    d.open();
    frmCom_Load(core);
    d.showModal();
    if (d.isOpen()) d.close();
}

void mmuCominucation_Click(Core& core) {
    actions::RunAsOperation(core, [&core] {
        common::TraceLine(core, views::Panel::Message, QString());
        ShowComDialog(core);
    });
}

void frmCom_Load(Core& core) {
    views::PortDialog& d = dialog(core);
    const views::WindowPlaces& places = *core.services.views.places;
    core.operation.ErrorStatus = common::kStatusFailed;

    // The horizontal reference is the program-memory window, the vertical one the main window.
    const views::TwipsRect program = places.place(views::PlacedWindow::ProgramDump);
    const views::TwipsRect main = places.place(views::PlacedWindow::Main);
    views::TwipsRect place = d.place();
    place.left = static_cast<float>((program.width - place.width) / 2);
    place.top = static_cast<float>((main.height - place.height) / 2);
    d.setPlace(place);

    d.setPortChoices(PortNumberItems());
    link::CloseMainPort(core.session);
    const int number = StoredPortNumber(core);
    d.setChosenPort(number);
    if (number != 0)
        if (link::SerialPort* port = link::MainPort(core.session)) port->setPortNumber(number);
    ShowPortPath(core, number);
    common::TraceLine(core, views::Panel::Message, QString());
}

void Combo_com_Click(Core& core) { ShowPortPath(core, dialog(core).chosenPort()); }

void Command_ok_Click(Core& core) {
    link::CloseMainPort(core.session);
    const int number = dialog(core).chosenPort();
    if (number <= 0) {
        ReportOpenFailure(core, QStringLiteral("COM?"));
        return;
    }
    const auto replaced = ApplyChosenPath(core, number);
    const bool opened = OpenMainPort(core, number);
    common::ShowInPanel(core, views::Panel::Port, PortName(number));
    if (!opened) {
        RestorePath(core, number, replaced);
        ReportOpenFailure(core, PortName(number));
        return;
    }
    common::WriteSetting(core, common::kSettingsSection, link::kComNoxKey, QString::number(number));
    dialog(core).hide();
    // The board reports its own failures; the port choice itself has succeeded.
    ops::StartConnection(core);
    core.operation.ErrorStatus = common::kStatusOk;
    dialog(core).close();
}

void Command_cancel_Click(Core& core) {
    common::TraceLine(
        core, views::Panel::Message,
        QCoreApplication::translate("actions", "ライター接続確認が終了していません。"));
    core.operation.ErrorStatus = common::kStatusFailed;
    dialog(core).close();
}

}  // namespace actions
