#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// What the firmware update dialog holds while it is open, and the names of its controls.
namespace update {

inline const QString kDialogWindow = QStringLiteral("Dialog_Update");

// "Dialog_Update.<name>"
inline QString control(const char* name) { return kDialogWindow + u'.' + QLatin1String(name); }

struct UpdateDialogState {
    QString UpdateFileName;                      // full path of the chosen update file
    std::array<std::uint8_t, 4> UpdatePacket{};  // the word packet last written
    QByteArray UpdateReply;                      // everything the last reply read returned
    bool loaded = false;                         // between the load and the unload handling
    bool comReleased = false;                    // the dialog closed the main window's open port
};

// The one instance; every load starts it afresh.
UpdateDialogState& dialog();
void resetDialog();

}  // namespace update
