#include "ui/frm_dumps_view.h"

#include <QTextEdit>

#include "ui/frm_eeprom.h"
#include "ui/frm_program.h"
#include "ui/window_registry.h"

using views::Memory;

namespace {
const QString kProgramWindow = QStringLiteral("frmProgram");
const QString kEepromWindow = QStringLiteral("frmEEprom");
}  // namespace

void DumpViewsWidgets::showDump(Memory memory, const QString& text) {
    // Filled in place: hiding the view during the fill makes a Qt text view no faster.
    if (QTextEdit* v = view(memory)) v->setPlainText(text);
}

void DumpViewsWidgets::setCaption(Memory memory, const QString& caption) {
    if (QWidget* w = window(memory)) w->setWindowTitle(caption);
}

QWidget* DumpViewsWidgets::window(Memory memory) const {
    return windows_.window(memory == Memory::Program ? kProgramWindow : kEepromWindow);
}

QTextEdit* DumpViewsWidgets::view(Memory memory) const {
    QWidget* w = window(memory);
    if (auto* program = qobject_cast<frmProgram*>(w)) return program->txtPrg();
    if (auto* eeprom = qobject_cast<frmEEprom*>(w)) return eeprom->txtEEp();
    return nullptr;
}
