#pragma once

namespace views {

// The COM port selection dialog.
class PortDialog {
public:
    virtual ~PortDialog() = default;
};

}  // namespace views
