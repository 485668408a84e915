#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "support/board_fixture.h"
#include "support/device_indexes.h"

// The simulated board with a device chosen from the list and images loaded, as the main window
// would have them.
class OpsFixture : public BoardFixture {
protected:
    // Fills the device list and picks entry `index`, as the user does (the images are cleared).
    void selectDevice(int index);
    // Loads examples/<name>.hex and examples/<name>.eep into the images.
    void loadExample(const QString& name);
    // The chip of the selected device.
    boardsim::Chip& chip();
    // The words and bytes of the device-sized parts of the images.
    std::vector<std::uint16_t> imageWords() const;
    std::vector<std::uint8_t> imageBytes() const;
    // Puts what the images hold straight into the chip, as if it had been programmed.
    void programChip();
    // The verify report, line by line (CR LF ends every line).
    QStringList reportLines() const;
    // The text of the message dialog, empty when it is closed.
    QString dialogText();
};
