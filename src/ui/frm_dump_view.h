#pragma once

#include <QString>

class QTextEdit;
class QWidget;

namespace ui {

class frmMain;

// What the two dump windows and the verify window share: a read-only fixed-pitch view that fills
// the window, and the child-window frame inside the main window.
QTextEdit* AddDumpView(QWidget* window, const QString& name);
// The same with a view of a kind of its own, made as a child of `window`.
QTextEdit* AddDumpView(QWidget* window, const QString& name, QTextEdit* view);
// Puts `window` into a child-window frame of the main window's frame (a top-level window when
// there is no main window) and returns it.
QWidget* AddDumpWindowToMain(QWidget* window, const frmMain* main);

}  // namespace ui
