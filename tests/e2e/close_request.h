#pragma once

#include <QByteArray>

namespace e2e {

// Sends the window the close request a window manager's close box sends (WM_DELETE_WINDOW).
// Kept apart because the X11 headers' macros clash with Qt's.
bool SendCloseRequest(const QByteArray& display, unsigned long window);

}  // namespace e2e
