/*
 * Reads and sets the buffer-editing fields, looking up each widget by name at every call instead
 * of keeping pointers. If a lookup gives null, reading yields an empty text or Program, and
 * setting does nothing.
 */
#include "ui/frm_main_modify_view.h"

#include <QLineEdit>
#include <QRadioButton>

#include "ui/window_registry.h"

// Defined here and not in the header, so only this source file can use it.
template <typename T>
T* BufferEditorWidgets::control(const char* name) const {
    return windows_.child<T>(kMainWindow, name);
}

QString BufferEditorWidgets::addressText() const {
    const auto* field = control<QLineEdit>("txtAddress");
    return field ? field->text() : QString();
}

QString BufferEditorWidgets::dataText() const {
    const auto* field = control<QLineEdit>("txtData");
    return field ? field->text() : QString();
}

// The two option buttons exclude each other; PROGRAM is chosen when the window opens.
views::Memory BufferEditorWidgets::memory() const {
    const auto* eeprom = control<QRadioButton>("OptionEeprom");
    return eeprom && eeprom->isChecked() ? views::Memory::Eeprom : views::Memory::Program;
}

void BufferEditorWidgets::showData(const QString& text) {
    if (auto* field = control<QLineEdit>("txtData")) field->setText(text);
}

void BufferEditorWidgets::showLocation(views::Memory memory, const QString& address) {
    const char* option = memory == views::Memory::Eeprom ? "OptionEeprom" : "OptionProgram";
    // The memory is chosen before the address: setText emits textChanged when the text differs,
    // and its handler then finds memory() already up to date.
    if (auto* button = control<QRadioButton>(option)) button->setChecked(true);
    if (auto* field = control<QLineEdit>("txtAddress")) field->setText(address);
}
