#pragma once

namespace views {

// The message and progress dialog: a progress note, a result with its OK button, the progress bar.
class MessageDialog {
public:
    virtual ~MessageDialog() = default;
};

}  // namespace views
