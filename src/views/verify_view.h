#pragma once

#include <QString>

namespace views {

// The verify report window.
class VerifyView {
public:
    virtual ~VerifyView() = default;

    // Opens the window (or brings it forward) at the report's width with the report in it.
    virtual void showReport(const QString& report) = 0;
};

}  // namespace views
