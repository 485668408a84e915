#include "actions/com_port.h"

#include <QSerialPortInfo>
#include <QSettings>
#include <algorithm>

#include "actions/com_port_stable_name.h"
#include "common/error_status.h"
#include "common/settings.h"
#include "common/state.h"
#include "common/trace.h"
#include "link/connect.h"
#include "link/main_port.h"
#include "link/port_names.h"
#include "views/port_dialog.h"
#include "views/prompts.h"
#include "views/window_places.h"

namespace ui {

namespace {

const QString kPathSeparator = QStringLiteral("  (");

views::PortDialog& dialog() { return *app::state().services.views.port; }

void CloseMainPort() {
    SerialPort* port = link::MainPort(app::state());
    if (port && port->isOpen()) port->close();
}

// "COMn": the name the user picks, and the port's key under [Ports].
QString PortName(int number) { return QStringLiteral("COM%1").arg(number); }

QStringList PortNumberItems() {
    QStringList items{QStringLiteral("????")};
    for (int n = 1; n <= link::kLastPortNumber; ++n) items << PortName(n);
    return items;
}

// The stored "ComNox"; a value that is not a port number selects "????".
int StoredPortNumber() {
    const double stored =
        app::ReadNumberSetting(app::state(), app::kSettingsSection, link::kComNoxKey, 0);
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
void ShowPortPath(int number) {
    if (!kPortPathShown) return;
    views::PortDialog& d = dialog();
    QStringList entries = AvailablePortEntries();
    d.setDeviceChoiceEnabled(number > 0);
    if (number <= 0) {
        d.setDeviceChoices(entries);
        d.setChosenDevice(QString());
        return;
    }
    const QString path = link::PortDeviceName(app::state(), number);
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
ReplacedPath ApplyChosenPath(int number) {
    ReplacedPath replaced;
    if (!kPortPathShown) return replaced;
    const QString chosen = PortPathOf(dialog().chosenDevice());
    if (chosen.isEmpty()) return replaced;
    const QString key = PortName(number);
    const QVariant previous = QSettings(app::SettingsFilePath(app::state()), QSettings::IniFormat)
                                  .value(app::kPortsSection + u'/' + key);
    replaced = {true, previous.isValid(), previous.toString()};
    app::WriteSetting(app::state(), app::kPortsSection, key, chosen);
    return replaced;
}

void RestorePath(int number, const ReplacedPath& replaced) {
    if (!replaced.applied) return;
    if (replaced.existed) {
        app::WriteSetting(app::state(), app::kPortsSection, PortName(number), replaced.value);
        return;
    }
    QSettings settings(app::SettingsFilePath(app::state()), QSettings::IniFormat);
    settings.remove(app::kPortsSection + u'/' + PortName(number));
}

bool OpenMainPort(int number) {
    SerialPort* port = link::MainPort(app::state());
    if (!port) return false;
    port->setPortNumber(number);
    port->setSettings(link::kMainLineSettings);
    if (!port->open()) {
        link::TraceOpenFailure(app::state(), *port);
        return false;
    }
    port->discardInput();
    return true;
}

void ReportOpenFailure(const QString& portName) {
    app::state().services.views.prompts->messageBox(
        views::MessageIcon::Critical, views::MessageButtons::Ok,
        QStringLiteral("ポートオープン失敗"),
        portName + QStringLiteral(" のオープンに失敗しました。") + u'\r' +
            QStringLiteral("ポート番号を再設定してください。"));
    app::state().operation.ErrorStatus = app::kStatusFailed;
}

}  // namespace

QString PortPathOf(const QString& entry) {
    const qsizetype details = entry.indexOf(kPathSeparator);
    return (details < 0 ? entry : entry.left(details)).trimmed();
}

void ShowComDialog() {
    views::PortDialog& d = dialog();
    if (d.isOpen()) d.close();
    d.open();
    frmCom_Load();
    d.showModal();
    if (d.isOpen()) d.close();
}

void mmuCominucation_Click() {
    app::RunExclusive(app::state(), [] {
        app::TraceLine(app::state(), views::Panel::Message, QString());
        ShowComDialog();
    });
}

void frmCom_Load() {
    views::PortDialog& d = dialog();
    const views::WindowPlaces& places = *app::state().services.views.places;
    app::state().operation.ErrorStatus = app::kStatusFailed;

    // The horizontal reference is the program-memory window, the vertical one the main window.
    const views::TwipsRect program = places.place(views::PlacedWindow::ProgramDump);
    const views::TwipsRect main = places.place(views::PlacedWindow::Main);
    views::TwipsRect place = d.place();
    place.left = static_cast<float>((program.width - place.width) / 2);
    place.top = static_cast<float>((main.height - place.height) / 2);
    d.setPlace(place);

    d.setPortChoices(PortNumberItems());
    CloseMainPort();
    const int number = StoredPortNumber();
    d.setChosenPort(number);
    if (number != 0)
        if (SerialPort* port = link::MainPort(app::state())) port->setPortNumber(number);
    ShowPortPath(number);
    app::TraceLine(app::state(), views::Panel::Message, QString());
}

void Combo_com_Click() { ShowPortPath(dialog().chosenPort()); }

void Command_ok_Click() {
    CloseMainPort();
    const int number = dialog().chosenPort();
    if (number <= 0) {
        ReportOpenFailure(QStringLiteral("COM?"));
        return;
    }
    const auto replaced = ApplyChosenPath(number);
    const bool opened = OpenMainPort(number);
    app::ShowInPanel(app::state(), views::Panel::Port, PortName(number));
    if (!opened) {
        RestorePath(number, replaced);
        ReportOpenFailure(PortName(number));
        return;
    }
    app::WriteSetting(app::state(), app::kSettingsSection, link::kComNoxKey,
                      QString::number(number));
    dialog().hide();
    // The board reports its own failures; the port choice itself has succeeded.
    link::ConnectProgrammer(app::state());
    app::state().operation.ErrorStatus = app::kStatusOk;
    dialog().close();
}

void Command_cancel_Click() {
    app::TraceLine(app::state(), views::Panel::Message,
                   QStringLiteral("ライター接続確認が終了していません。"));
    app::state().operation.ErrorStatus = app::kStatusFailed;
    dialog().close();
}

}  // namespace ui
