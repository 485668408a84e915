#include "ui/frm_program.h"

#include "ui/frm_dump_view.h"
#include "ui/twips.h"

namespace ui {

frmProgram::frmProgram(QWidget* parent) : QWidget(parent) {
    setWindowTitle(frmProgram::tr("プログラムメモリ"));
    txtPrg_ = AddDumpView(this, QStringLiteral("txtPrg"));
    resize(twips::toPixels(0, 0, 5400, 4000).size());
}

QWidget* NewProgramWindow(const frmMain* main) { return AddDumpWindowToMain(new frmProgram, main); }

}  // namespace ui
