#include "ui/com_port.h"

#include <QSerialPortInfo>
#include <QSettings>
#include <algorithm>

#include "app/screen.h"
#include "app/settings.h"
#include "app/state.h"
#include "app/trace.h"
#include "link/connect.h"
#include "link/main_port.h"
#include "link/port_names.h"
#include "ui/com_port_stable_name.h"
#include "ui/window_layout.h"
#include "views/prompts.h"

namespace ui {

namespace {

const QString kComboCom = kComWindow + QStringLiteral(".Combo_com");
const QString kComboPath = kComWindow + QStringLiteral(".Combo_path");
const QString kPathSeparator = QStringLiteral("  (");

Screen& screen() { return *app::state().screen; }

void CloseMainPort() {
    SerialPort* port = link::MainPort();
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
    const double stored = app::ReadNumberSetting(app::kSettingsSection, link::kComNoxKey, 0);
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

// Fills Combo_path with the ports the system reports and shows the device that COM `number`
// stands for; the stored device is offered even when the system does not report it.
void ShowPortPath(int number) {
    if (!kPortPathShown) return;
    Screen& s = screen();
    QStringList entries = AvailablePortEntries();
    s.setEnabled(kComboPath, number > 0);
    if (number <= 0) {
        s.setItems(kComboPath, entries);
        s.setText(kComboPath, QString());
        return;
    }
    const QString path = link::PortDeviceName(number);
    QString shown = path;
    const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                    [&](const QString& e) { return PortPathOf(e) == path; });
    if (found != entries.cend())
        shown = *found;
    else
        entries.prepend(path);
    s.setItems(kComboPath, entries);
    s.setText(kComboPath, shown);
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
    const QString chosen = PortPathOf(screen().text(kComboPath));
    if (chosen.isEmpty()) return replaced;
    const QString key = PortName(number);
    const QVariant previous = QSettings(app::SettingsFilePath(), QSettings::IniFormat)
                                  .value(app::kPortsSection + u'/' + key);
    replaced = {true, previous.isValid(), previous.toString()};
    app::WriteSetting(app::kPortsSection, key, chosen);
    return replaced;
}

void RestorePath(int number, const ReplacedPath& replaced) {
    if (!replaced.applied) return;
    if (replaced.existed) {
        app::WriteSetting(app::kPortsSection, PortName(number), replaced.value);
        return;
    }
    QSettings settings(app::SettingsFilePath(), QSettings::IniFormat);
    settings.remove(app::kPortsSection + u'/' + PortName(number));
}

bool OpenMainPort(int number) {
    SerialPort* port = link::MainPort();
    if (!port) return false;
    port->setPortNumber(number);
    port->setSettings(link::kMainLineSettings);
    if (!port->open()) {
        link::TraceOpenFailure(*port);
        return false;
    }
    port->discardInput();
    return true;
}

void ReportOpenFailure(const QString& portName) {
    app::state().views.prompts->messageBox(
        MessageIcon::Critical, MessageButtons::Ok, QStringLiteral("ポートオープン失敗"),
        portName + QStringLiteral(" のオープンに失敗しました。") + u'\r' +
            QStringLiteral("ポート番号を再設定してください。"));
    app::state().ErrorStatus = 1;
}

}  // namespace

QString PortPathOf(const QString& entry) {
    const qsizetype details = entry.indexOf(kPathSeparator);
    return (details < 0 ? entry : entry.left(details)).trimmed();
}

void ShowComDialog() {
    Screen& s = screen();
    if (s.isLoaded(kComWindow)) s.unload(kComWindow);
    s.load(kComWindow);
    frmCom_Load();
    s.showModal(kComWindow);
    if (s.isLoaded(kComWindow)) s.unload(kComWindow);
}

void mmuCominucation_Click() {
    app::RunExclusive([] {
        app::TraceLine(1, QString());
        ShowComDialog();
    });
}

void frmCom_Load() {
    Screen& s = screen();
    app::state().ErrorStatus = 1;

    // The horizontal reference is the program-memory window, the vertical one the main window.
    const TwipsRect program = s.geometry(kProgramWindow);
    const TwipsRect main = s.geometry(QStringLiteral("frmMain"));
    TwipsRect place = s.geometry(kComWindow);
    place.left = static_cast<float>((program.width - place.width) / 2);
    place.top = static_cast<float>((main.height - place.height) / 2);
    s.setGeometry(kComWindow, place);

    s.setItems(kComboCom, PortNumberItems());
    CloseMainPort();
    const int number = StoredPortNumber();
    s.setCurrentIndex(kComboCom, number);
    if (number != 0)
        if (SerialPort* port = link::MainPort()) port->setPortNumber(number);
    ShowPortPath(number);
    app::TraceLine(1, QString());
}

void Combo_com_Click() { ShowPortPath(screen().currentIndex(kComboCom)); }

void Command_ok_Click() {
    Screen& s = screen();
    CloseMainPort();
    const int number = s.currentIndex(kComboCom);
    if (number <= 0) {
        ReportOpenFailure(QStringLiteral("COM?"));
        return;
    }
    const auto replaced = ApplyChosenPath(number);
    const bool opened = OpenMainPort(number);
    s.setPanelText(4, PortName(number));
    if (!opened) {
        RestorePath(number, replaced);
        ReportOpenFailure(PortName(number));
        return;
    }
    app::WriteSetting(app::kSettingsSection, link::kComNoxKey, QString::number(number));
    s.hide(kComWindow);
    // The board reports its own failures; the port choice itself has succeeded.
    link::ConnectProgrammer();
    app::state().ErrorStatus = 0;
    s.unload(kComWindow);
}

void Command_cancel_Click() {
    app::TraceLine(1, QStringLiteral("ライター接続確認が終了していません。"));
    app::state().ErrorStatus = 1;
    screen().unload(kComWindow);
}

}  // namespace ui
