#pragma once

namespace views {

// Where a device goes on the board: the socket markers of the device index picture.
enum class Socket { None, Pin8, Pin20Second, Pin20, Pin28, Pin40 };

// The device index picture: marks the socket of the selected device.
class DeviceIndex {
public:
    virtual ~DeviceIndex() = default;

    // Marks `socket` and no other (None: no marker); does nothing while the picture is not open.
    virtual void showSocket(Socket socket) = 0;
};

}  // namespace views
