#include "cli/devices_listing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "cli/fuse_choices.h"
#include "cli/fuse_fields.h"
#include "cli/report.h"
#include "cli/terminal.h"
#include "common/hex_byte.h"
#include "devices/catalogue.h"

namespace cli {

namespace {

// The maker's byte of the signature: shown, never compared.
constexpr std::uint8_t kAtmel = 0x1E;

QString SignatureText(const devices::DeviceEntry& entry) {
    return common::HexByteText(kAtmel) + u':' + common::HexByteText(entry.sizeByte) + u':' +
           common::HexByteText(entry.partByte);
}

// The fuse fields the device's lock/fuse write sends, by their panel labels.
QStringList FuseFieldNames(const devices::DeviceEntry& entry) {
    QStringList names;
    for (const views::PanelList list : WrittenLists(entry))
        if (list != views::PanelList::Lock) names << QString::fromLatin1(FieldOf(list).label);
    return names;
}

QString LockFuseText(const devices::DeviceEntry& entry) {
    if (entry.panel.read && entry.panel.write) return QStringLiteral("read+write");
    return entry.panel.write ? QStringLiteral("write") : QStringLiteral("-");
}

QString Line(int index, const devices::DeviceEntry& entry) {
    QStringList extras = FuseFieldNames(entry);
    if (entry.calibration) extras << QStringLiteral("calibration");
    return QStringLiteral("%1  %2 words  %3 bytes  %4  %5  %6")
               .arg(index, 2)
               .arg(entry.flashWords, 4)
               .arg(entry.eepromBytes, 3)
               .arg(SignatureText(entry), LockFuseText(entry).leftJustified(10),
                    devices::ListText(entry)) +
           (extras.isEmpty() ? QString() : QStringLiteral("  (") + extras.join(u' ') + u')');
}

QJsonObject Entry(int index, const devices::DeviceEntry& entry) {
    return {{"index", index},
            {"name", devices::ListText(entry)},
            {"code", entry.code},
            {"flashWords", entry.flashWords},
            {"eepromBytes", entry.eepromBytes},
            {"signature", SignatureText(entry)},
            {"fuseFields", QJsonArray::fromStringList(FuseFieldNames(entry))},
            {"lockFuseRead", entry.panel.read},
            {"lockFuseWrite", entry.panel.write},
            {"calibration", entry.calibration}};
}

}  // namespace

ExitCode ListDevices(Terminal& terminal) {
    QJsonArray entries;
    int index = 0;
    for (const devices::DeviceEntry& entry : devices::DeviceCatalogue) {
        if (terminal.jsonMode())
            entries.append(Entry(index, entry));
        else
            terminal.result(Line(index, entry));
        ++index;
    }
    if (terminal.jsonMode()) {
        // The run's report, as every command gives it, with the catalogue beside it.
        Report report;
        report.command = Command::Devices;
        QJsonObject listing = ReportObject(report);
        listing.insert("devices", entries);
        terminal.json(QJsonDocument(listing).toJson(QJsonDocument::Compact) + '\n');
    }
    return ExitCode::Success;
}

}  // namespace cli
