#include "ui/frm_dumps_view.h"

#include <QTextBlock>
#include <QTextEdit>

#include "image/dumps.h"
#include "ui/frm_eeprom.h"
#include "ui/frm_program.h"
#include "ui/window_registry.h"

namespace ui {

using views::Memory;

void DumpViewsWidgets::showDump(Memory memory, const QString& text) {
    QTextEdit* v = view(memory);
    if (!v) return;
    // Filled in place: hiding the view during the fill makes a Qt text view no faster.
    v->setPlainText(text);
    v->setExtraSelections({});
}

void DumpViewsWidgets::setCaption(Memory memory, const QString& caption) {
    if (QWidget* w = window(memory)) w->setWindowTitle(caption);
}

void DumpViewsWidgets::markLocation(Memory memory, std::int32_t address) {
    QTextEdit* v = view(memory);
    if (!v) return;
    const image::DumpSpot spot = image::DumpSpotOf(memory, address);
    const QTextBlock line = v->document()->findBlockByNumber(spot.line);
    if (!line.isValid() || line.length() <= spot.column + spot.length) return;
    // The cursor selects the digits, so that the keyboard and screen readers start there; the
    // mark keeps them lit when the view loses the focus.
    QTextCursor digits(line);
    digits.setPosition(line.position() + spot.column);
    digits.setPosition(line.position() + spot.column + spot.length, QTextCursor::KeepAnchor);
    v->setTextCursor(digits);
    v->ensureCursorVisible();
    QTextEdit::ExtraSelection mark;
    mark.cursor = digits;
    mark.format.setBackground(v->palette().color(QPalette::Active, QPalette::Highlight));
    mark.format.setForeground(v->palette().color(QPalette::Active, QPalette::HighlightedText));
    v->setExtraSelections({mark});
}

QWidget* DumpViewsWidgets::window(Memory memory) const {
    return windows_.window(memory == Memory::Program ? frmProgram::kWindowId
                                                     : frmEEprom::kWindowId);
}

QTextEdit* DumpViewsWidgets::view(Memory memory) const {
    QWidget* w = window(memory);
    if (auto* program = qobject_cast<frmProgram*>(w)) return program->txtPrg();
    if (auto* eeprom = qobject_cast<frmEEprom*>(w)) return eeprom->txtEEp();
    return nullptr;
}

}  // namespace ui
