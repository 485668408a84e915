#pragma once

#include <QWidget>

#include "ui/window_id.h"

class QTextEdit;

namespace ui {

class frmMain;

// The EEPROM dump window: "avreep.txt" in the view txtEEp.
class frmEEprom final : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId kWindowId = WindowId::frmEEprom;

    explicit frmEEprom(QWidget* parent = nullptr);

    QTextEdit* txtEEp() const { return txtEEp_; }

private:
    QTextEdit* txtEEp_ = nullptr;
};

// A new EEPROM window, a child window of the main window's frame.
QWidget* NewEepromWindow(const frmMain* main);

}  // namespace ui
