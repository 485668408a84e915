#include "cli/device_choice.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "devices/catalogue.h"

namespace cli {

namespace {
const int kRows = static_cast<int>(devices::DeviceCatalogue.size());

bool Same(const QString& a, const char* b) {
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// The edits (a letter put in, left out or changed) that make `a` into `b`, in any letter case.
qsizetype EditDistance(const QString& a, const QString& b) {
    const QString x = a.toCaseFolded();
    const QString y = b.toCaseFolded();
    std::vector<qsizetype> row(static_cast<std::size_t>(y.size() + 1));
    for (qsizetype j = 0; j <= y.size(); ++j) row[static_cast<std::size_t>(j)] = j;
    for (qsizetype i = 1; i <= x.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= y.size(); ++j) {
            const auto at = static_cast<std::size_t>(j);
            const qsizetype changed = diagonal + (x[i - 1] == y[j - 1] ? 0 : 1);
            diagonal = row[at];
            row[at] = std::min({row[at] + 1, row[at - 1] + 1, changed});
        }
    }
    return row.back();
}

// The device name nearest to `name`, when one is near enough to be what was meant.
QString NearestName(const QString& name) {
    QString nearest;
    qsizetype best = std::max<qsizetype>(2, name.size() / 3) + 1;
    for (const devices::DeviceEntry& entry : devices::DeviceCatalogue) {
        const QString text = devices::ListText(entry);
        const qsizetype distance = EditDistance(name, text);
        if (distance < best) {
            best = distance;
            nearest = text;
        }
    }
    return nearest;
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
    const QString nearest = NearestName(name);
    const QString guess =
        nearest.isEmpty() ? QString() : QStringLiteral("; did you mean %1?").arg(nearest);
    return {-1, QStringLiteral("--device %1: no such device%2 (mireth-cli devices lists them)")
                    .arg(name, guess)};
}

}  // namespace cli
