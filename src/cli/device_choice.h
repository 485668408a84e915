#pragma once

#include <QString>

namespace cli {

struct DeviceChoice {
    int index = -1;  // the catalogue row; -1 when `error` says why there is none
    QString error;
};

// The catalogue row `text` names: its index, its list text in any letter case, or the chip's
// name when only one row carries it (AT90S1200 is the name of two rows).
DeviceChoice ChooseDevice(const QString& text);

}  // namespace cli
