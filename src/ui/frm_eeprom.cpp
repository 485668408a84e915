#include "ui/frm_eeprom.h"

#include "ui/frm_dump_view.h"
#include "ui/twips.h"

namespace ui {

frmEEprom::frmEEprom(QWidget* parent) : QWidget(parent) {
    setWindowTitle(frmEEprom::tr("EEPROMデータメモリ"));
    txtEEp_ = AddDumpView(this, QStringLiteral("txtEEp"));
    resize(twips::toPixels(0, 0, 5400, 2000).size());
}

QWidget* NewEepromWindow(const frmMain* main) { return AddDumpWindowToMain(new frmEEprom, main); }

}  // namespace ui
