#pragma once

#include <QString>

namespace views {
class MessageDialog;
}

// The user's request to stop the running device operation: 中止 in the message dialog, or Esc
// there. The word and byte loops ask for it before every word or byte; the request ends with
// its operation.
namespace common {

struct Core;

// Traced when the request is taken, before the operation has reached its next word or byte.
inline const QString kCancelTaken =
    QStringLiteral(QT_TRANSLATE_NOOP("common", "中止を受け付けました。"));

// The message dialog's 中止 button (and Esc while it shows): takes 中止 from `dialog` at once.
// Outside an operation, and for a second press, it does nothing.
void RequestCancel(Core& core, views::MessageDialog& dialog);

}  // namespace common
