#include "image/buffer_edit.h"

#include <QCoreApplication>
#include <QString>

#include "common/messages.h"
#include "image/dumps.h"
#include "image/hex_text.h"
#include "image/used_size.h"
#include "views/buffer_editor.h"

namespace image {

namespace {

using views::Memory;

QString inputErrorText() {
    return QCoreApplication::translate("image", "入力データに誤りがあります．");
}
QString flashRangeErrorText() {
    return QCoreApplication::translate("image", "Flash アドレスが範囲を超えています．");
}
QString eepromRangeErrorText() {
    return QCoreApplication::translate("image", "EEPROM アドレスが範囲を超えています．");
}

views::BufferEditor& editor(Core& core) { return *core.services.views.buffer; }

// ParseHexField of a field's text, or false after reporting bad input.
bool ParseField(Core& core, const QString& text, int& value) {
    const HexValue field = ParseHexField(text);
    value = field.value;
    if (field.valid) return true;
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                        inputErrorText());
    return false;
}

// The flash byte index of a word address, or false after reporting it out of range.
bool FlashByteAddress(Core& core, int wordAddress, int& byteAddress) {
    byteAddress = 2 * wordAddress;
    if (wordAddress < UsedFlashWords(core.images)) return true;
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                        flashRangeErrorText());
    return false;
}

bool EepromAddressInRange(Core& core, int address) {
    if (address < UsedEepromBytes(core.images)) return true;
    common::ShowMessage(core, *core.services.views.message, common::MessageLayout::Result,
                        eepromRangeErrorText());
    return false;
}

}  // namespace

void ReadBufferLocation(Core& core) {
    const QString addressText = editor(core).addressText();
    if (addressText.isEmpty()) return;
    int address = 0;
    if (!ParseField(core, addressText, address)) return;
    if (editor(core).memory() == Memory::Program) {
        int byteAddress = 0;
        if (!FlashByteAddress(core, address, byteAddress)) return;
        if (core.images.ReadRequested)
            editor(core).showData(HexByteText(core.images.FlashImage[byteAddress]) +
                                  HexByteText(core.images.FlashImage[byteAddress + 1]));
    } else {
        if (!EepromAddressInRange(core, address)) return;
        if (core.images.ReadRequested)
            editor(core).showData(HexByteText(core.images.EepromImage[address]));
    }
}

void WriteBufferLocation(Core& core) {
    int address = 0;
    int value = 0;
    if (!ParseField(core, editor(core).addressText(), address) ||
        !ParseField(core, editor(core).dataText(), value))
        return;
    const auto low = static_cast<std::uint8_t>(value % 256);
    const auto high = static_cast<std::uint8_t>(value / 256);
    if (editor(core).memory() == Memory::Program) {
        int byteAddress = 0;
        if (!FlashByteAddress(core, address, byteAddress)) return;
        core.images.FlashImage[byteAddress] = high;
        core.images.FlashImage[byteAddress + 1] = low;
        WriteFlashDump(core);
        ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
    } else {
        if (!EepromAddressInRange(core, address)) return;
        core.images.EepromImage[address] = low;  // an EEPROM location holds one byte
        WriteEepromDump(core);
        ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);
    }
}

void ShowBufferLocation(Core& core) {
    core.images.ReadRequested = true;
    ReadBufferLocation(core);
}

void CheckTypedAddress(Core& core) {
    core.images.ReadRequested = false;
    ReadBufferLocation(core);
}

}  // namespace image
