#include "devices/file_fuses.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "common/hex_byte.h"
#include "common/messages.h"
#include "common/text_file.h"
#include "devices/catalogue.h"
#include "devices/fuse_layouts.h"
#include "views/device_panel.h"

namespace devices {

namespace {

QString FusesIgnoredText() {
    return QCoreApplication::translate(
        "devices",
        "ヒューズビットの値 %1 は、選択中のデバイスに設定する項目がないため無視しました。");
}
QString LockIgnoredText() {
    return QCoreApplication::translate(
        "devices", "ロックビットの値 %1 は、選択中のデバイスでは選べないため無視しました。");
}
QString IgnoredFromText() { return QCoreApplication::translate("devices", "ファイル : "); }

QString ByteList(const QByteArray& bytes) {
    QStringList values;
    for (const char byte : bytes)
        values << QStringLiteral("0x") + common::HexByteText(static_cast<std::uint8_t>(byte));
    return values.join(u' ');
}

// The fuse bytes the device takes; the rest are not used.
qsizetype OfferFuses(Core& core, const WrittenBytes& written, const QByteArray& fuses) {
    qsizetype taken = 0;
    for (const FuseLayout* layout : {written.fuse, written.fuseHigh}) {
        if (!layout || taken >= fuses.size()) break;
        DecodeFuseByte(core, *layout, static_cast<std::uint8_t>(fuses[taken++]));
    }
    return taken;
}

// The lock byte in the form the device's write sends it; false when it is no lock state the
// lock list offers.
bool OfferLock(Selection& selection, views::DevicePanel& panel, const WrittenBytes& written,
               std::uint8_t lock) {
    if (!written.lock) return false;
    const LockReading& reading = written.lock == &kLockL2Bytes ? kLockL2Reading : kLockL1Reading;
    if (reading.indexOfPattern[(lock >> reading.shift) & 0x03u] == kKeepLockList) return false;
    DecodeLockByte(selection, panel, reading, lock);
    return true;
}

}  // namespace

void OfferFileFuses(Core& core, const QByteArray& fuses, const QByteArray& lock,
                    const QString& fileName) {
    if (fuses.isEmpty() && lock.isEmpty()) return;
    const DeviceEntry* entry = core.selection.SelectedDevice;
    const WrittenBytes written = entry ? WrittenBytesOf(entry->family) : WrittenBytes{};
    QStringList ignored;
    const qsizetype fusesTaken = OfferFuses(core, written, fuses);
    if (fusesTaken < fuses.size())
        ignored << FusesIgnoredText().arg(ByteList(fuses.mid(fusesTaken)));
    bool lockTaken = false;
    if (!lock.isEmpty()) {
        lockTaken = OfferLock(core.selection, *core.services.views.device, written,
                              static_cast<std::uint8_t>(lock[0]));
        if (!lockTaken) ignored << LockIgnoredText().arg(ByteList(lock.left(1)));
    }
    core.selection.FileValuesOffered = fusesTaken > 0 || lockTaken;
    if (core.selection.FileValuesOffered)
        core.services.views.device->showFileValues(QFileInfo(fileName).fileName());
    if (!ignored.isEmpty())
        common::ShowMessage(
            core, *core.services.views.message, common::MessageLayout::Result,
            ignored.join(common::kCrLf) + common::kCrLf + IgnoredFromText() + fileName);
}

}  // namespace devices
