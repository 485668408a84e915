#pragma once

#include <QWidget>

// The verify window: the report "avrvfy.txt" in a fixed-pitch view that fills the window.
class frmVerify final : public QWidget {
    Q_OBJECT
public:
    explicit frmVerify(QWidget* parent = nullptr);
};

// A new verify window, a child window of the main window's frame when there is one.
QWidget* NewVerifyWindow(QWidget* main);
