#include "image/buffer_edit.h"

#include <QString>

#include "common/messages.h"
#include "common/state.h"
#include "image/dumps.h"
#include "image/hex_text.h"
#include "image/used_size.h"
#include "views/buffer_editor.h"

namespace image {

namespace {

using views::Memory;

const QString kInputError = QStringLiteral("入力データに誤りがあります．");
const QString kFlashRangeError = QStringLiteral("Flash アドレスが範囲を超えています．");
const QString kEepromRangeError = QStringLiteral("EEPROM アドレスが範囲を超えています．");

views::BufferEditor& editor() { return *app::state().services.views.buffer; }

// ParseHexField of a field's text, or false after reporting bad input.
bool ParseField(const QString& text, int& value) {
    const HexValue field = ParseHexField(text);
    value = field.value;
    if (field.valid) return true;
    app::ShowMessage(app::state(), app::MessageLayout::Result, kInputError);
    return false;
}

// The flash byte index of a word address, or false after reporting it out of range.
bool FlashByteAddress(int wordAddress, int& byteAddress) {
    byteAddress = 2 * wordAddress;
    if (wordAddress < UsedFlashWords()) return true;
    app::ShowMessage(app::state(), app::MessageLayout::Result, kFlashRangeError);
    return false;
}

bool EepromAddressInRange(int address) {
    if (address < UsedEepromBytes()) return true;
    app::ShowMessage(app::state(), app::MessageLayout::Result, kEepromRangeError);
    return false;
}

}  // namespace

void ReadBufferLocation() {
    const QString addressText = editor().addressText();
    if (addressText.isEmpty()) return;
    const ui::Core& s = app::state();
    int address = 0;
    if (!ParseField(addressText, address)) return;
    if (editor().memory() == Memory::Program) {
        int byteAddress = 0;
        if (!FlashByteAddress(address, byteAddress)) return;
        if (s.images.ReadRequested)
            editor().showData(HexByteText(s.images.FlashImage[byteAddress]) +
                              HexByteText(s.images.FlashImage[byteAddress + 1]));
    } else {
        if (!EepromAddressInRange(address)) return;
        if (s.images.ReadRequested) editor().showData(HexByteText(s.images.EepromImage[address]));
    }
}

void WriteBufferLocation() {
    ui::Core& s = app::state();
    int address = 0;
    int value = 0;
    if (!ParseField(editor().addressText(), address) || !ParseField(editor().dataText(), value))
        return;
    const auto low = static_cast<std::uint8_t>(value % 256);
    const auto high = static_cast<std::uint8_t>(value / 256);
    if (editor().memory() == Memory::Program) {
        int byteAddress = 0;
        if (!FlashByteAddress(address, byteAddress)) return;
        s.images.FlashImage[byteAddress] = high;
        s.images.FlashImage[byteAddress + 1] = low;
        WriteFlashDump();
        ShowFlashDump();
    } else {
        if (!EepromAddressInRange(address)) return;
        s.images.EepromImage[address] = low;  // an EEPROM location holds one byte
        WriteEepromDump();
        ShowEepromDump();
    }
}

void CmdRead_Click() {
    app::state().images.ReadRequested = true;
    ReadBufferLocation();
}

void txtAddress_Change() {
    app::state().images.ReadRequested = false;
    ReadBufferLocation();
}

void CmdWrite_Click() { WriteBufferLocation(); }

}  // namespace image
