#include "ui/frm_main_modify_view.h"

#include <QLineEdit>
#include <QRadioButton>

#include "ui/frm_main.h"
#include "ui/window_registry.h"

namespace ui {

const ModifyFrameControls* BufferEditorWidgets::frame() const {
    const auto* main = windows_.window<frmMain>();
    return main ? &main->modifyFrame() : nullptr;
}

QString BufferEditorWidgets::addressText() const {
    const ModifyFrameControls* f = frame();
    return f ? f->address->text() : QString();
}

QString BufferEditorWidgets::dataText() const {
    const ModifyFrameControls* f = frame();
    return f ? f->data->text() : QString();
}

// The two option buttons exclude each other; PROGRAM is chosen when the window opens.
views::Memory BufferEditorWidgets::memory() const {
    const ModifyFrameControls* f = frame();
    return f && f->eeprom->isChecked() ? views::Memory::Eeprom : views::Memory::Program;
}

void BufferEditorWidgets::showData(const QString& text) {
    if (const ModifyFrameControls* f = frame()) f->data->setText(text);
}

void BufferEditorWidgets::showLocation(views::Memory memory, const QString& address) {
    const ModifyFrameControls* f = frame();
    if (!f) return;
    (memory == views::Memory::Eeprom ? f->eeprom : f->program)->setChecked(true);
    f->address->setText(address);
}

}  // namespace ui
