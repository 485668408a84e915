#pragma once

#include <QWidget>

class QTextEdit;

// The verify window: the report "avrvfy.txt" in a fixed-pitch view that fills the window.
class frmVerify final : public QWidget {
    Q_OBJECT
public:
    explicit frmVerify(QWidget* parent = nullptr);

    QTextEdit* rtVerify() const { return rtVerify_; }
    // Back to the width it opened with, the report's width, keeping its place and height.
    void restoreReportWidth();

private:
    QTextEdit* rtVerify_ = nullptr;
};

// A new verify window, a child window of the main window's frame when there is one.
QWidget* NewVerifyWindow(QWidget* main);
