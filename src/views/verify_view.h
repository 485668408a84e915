#pragma once

namespace views {

// The verify report window.
class VerifyView {
public:
    virtual ~VerifyView() = default;
};

}  // namespace views
