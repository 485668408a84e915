#include "cli/device_choice.h"

#include <QStringList>

#include "devices/catalogue.h"

namespace cli {

namespace {
const int kRows = static_cast<int>(devices::DeviceCatalogue.size());

bool Same(const QString& a, const char* b) {
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}
}  // namespace

DeviceChoice ChooseDevice(const QString& text) {
    const QString name = text.trimmed();
    bool isNumber = false;
    const int index = name.toInt(&isNumber);
    if (isNumber) {
        if (index >= 0 && index < kRows) return {index, {}};
        return {
            -1,
            QStringLiteral("--device %1: the indexes run from 0 to %2").arg(name).arg(kRows - 1)};
    }
    QStringList rows;
    int named = -1;
    for (int i = 0; i < kRows; ++i) {
        const devices::DeviceEntry& entry = devices::DeviceCatalogue[static_cast<std::size_t>(i)];
        if (Same(name, entry.listText)) return {i, {}};
        if (Same(name, entry.signatureName)) {
            named = i;
            rows << QStringLiteral("%1 (%2)").arg(i).arg(devices::ListText(entry));
        }
    }
    if (rows.size() == 1) return {named, {}};
    if (rows.size() > 1)
        return {-1, QStringLiteral("--device %1 names several entries: ").arg(name) +
                        rows.join(QStringLiteral(", ")) +
                        QStringLiteral("; give the index or the whole name")};
    return {
        -1,
        QStringLiteral("--device %1: no such device (mireth-cli devices lists them)").arg(name)};
}

}  // namespace cli
