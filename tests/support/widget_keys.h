#pragma once

// Header only: mireth_testsupport links Qt Core alone, and only window tests include this.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Escape pressed in `widget`, as the keyboard sends it.
inline void PressEscape(QWidget* widget) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget, &escape);
}
