#pragma once

namespace views {

// The firmware update dialog.
class UpdateDialog {
public:
    virtual ~UpdateDialog() = default;
};

}  // namespace views
