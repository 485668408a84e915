#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace views {
class UpdateDialog;
struct Views;
}

// What the firmware update dialog holds while it is open.
namespace update {

struct UpdateDialogState {
    QString UpdateFileName;                      // full path of the chosen update file
    std::array<std::uint8_t, 4> UpdatePacket{};  // the word packet last written
    QByteArray UpdateReply;                      // everything the last reply read returned
    bool loaded = false;                         // between the load and the unload handling
    bool comReleased = false;                    // the dialog closed the main window's open port
};

// Starts the dialog's state afresh, as every load does.
void resetDialog(UpdateDialogState& state);

// The update dialog the front end shows.
views::UpdateDialog& dialogView(const views::Views& views);

}  // namespace update
