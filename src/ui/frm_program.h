#pragma once

#include <QWidget>

#include "ui/window_id.h"

class QTextEdit;

namespace ui {

class frmMain;

// The program-memory dump window: "avrhex.txt" in the view txtPrg.
class frmProgram final : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId kWindowId = WindowId::frmProgram;

    explicit frmProgram(QWidget* parent = nullptr);

    QTextEdit* txtPrg() const { return txtPrg_; }

private:
    QTextEdit* txtPrg_ = nullptr;
};

// A new program-memory window, a child window of the main window's frame.
QWidget* NewProgramWindow(const frmMain* main);

}  // namespace ui
