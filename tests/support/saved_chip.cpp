#include "support/saved_chip.h"

#include <QFile>

#include "support/hex_bytes.h"

SavedChip ReadSavedChip(const QString& folder, int flashBytes, int eepromBytes) {
    return {HexBytes(folder + QStringLiteral("/flash.hex"), flashBytes),
            HexBytes(folder + QStringLiteral("/eeprom.eep"), eepromBytes), SavedChipValues(folder)};
}

QMap<QString, QString> SavedChipValues(const QString& folder) {
    QMap<QString, QString> values;
    QFile file(folder + QStringLiteral("/fuses.txt"));
    if (!file.open(QIODevice::ReadOnly)) return values;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            values.insert(QString::fromLatin1(line.left(space)),
                          QString::fromLatin1(line.mid(space + 1)).trimmed());
    }
    return values;
}
