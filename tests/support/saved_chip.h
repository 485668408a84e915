#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// What boardsim saved of the chip in its socket into its --state folder: flash in code-file byte
// order (each word low byte first), EEPROM, and the lines of fuses.txt by name ("fuse" -> "0xE1").
struct SavedChip {
    QByteArray flash;
    QByteArray eeprom;
    QMap<QString, QString> values;
};

// The chip saved in `folder`, for a device of the given sizes.
SavedChip ReadSavedChip(const QString& folder, int flashBytes, int eepromBytes);
// The lines of fuses.txt in `folder` alone.
QMap<QString, QString> SavedChipValues(const QString& folder);
