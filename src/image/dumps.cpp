#include "image/dumps.h"

#include <QFile>
#include <QStringDecoder>
#include <cstdint>

#include "common/state.h"
#include "common/text_file.h"
#include "image/hex_text.h"
#include "image/images.h"
#include "image/used_size.h"
#include "views/dump_views.h"

namespace image {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Shown for control codes and bytes above 0x7E: the half-width middle dot (0xA5 in CP932).
constexpr char16_t kMiddleDot = u'･';

QChar DumpCharacter(std::uint8_t b) {
    return b >= 0x20 && b <= 0x7E ? QChar(b) : QChar(kMiddleDot);
}

QString DumpLine(int address, const QString& hexPart, const QString& characters) {
    return HexWordText(address) + QStringLiteral(": ") + hexPart + characters + kLineEnd;
}

QString DumpPath(const QString& name) { return app::state().services.ProgramFolder + name; }

// A dump that cannot be written leaves the view to show what the file last held.
void WriteDump(const QString& name, const QString& text) {
    app::SaveSystemText(DumpPath(name), text);
}

void ShowDump(const QString& name, views::Memory memory) {
    QString text;
    QFile file(DumpPath(name));
    if (file.open(QIODevice::ReadOnly)) {
        QStringDecoder decoder(QStringConverter::System);
        text = decoder.decode(file.readAll());
        text.replace(kLineEnd, QStringLiteral("\n"));
    }
    app::state().services.views.dumps->showDump(memory, text);
}

}  // namespace

QString FlashDumpText() {
    const ui::Core& s = app::state();
    const int words = UsedFlashWords();
    QString text;
    QString hexPart;
    QString characters;
    for (int w = 0; w < words; ++w) {
        const std::uint8_t high = s.images.FlashImage[2 * w];
        const std::uint8_t low = s.images.FlashImage[2 * w + 1];
        hexPart += HexByteText(high) + HexByteText(low) + u' ';
        characters += DumpCharacter(high);
        characters += DumpCharacter(low);
        if (w % 8 == 7) {
            text += DumpLine(w - 7, hexPart, characters);
            hexPart.clear();
            characters.clear();
        }
    }
    return text;
}

QString EepromDumpText() {
    const ui::Core& s = app::state();
    const int bytes = UsedEepromBytes();
    QString text;
    QString hexPart;
    QString characters;
    for (int b = 0; b < bytes; ++b) {
        hexPart += HexByteText(s.images.EepromImage[b]) + u' ';
        characters += DumpCharacter(s.images.EepromImage[b]);
        if (b % 16 == 15) {
            text += DumpLine(b - 15, hexPart, characters);
            hexPart.clear();
            characters.clear();
        }
    }
    return text;
}

void WriteFlashDump() { WriteDump(kFlashDumpFile, FlashDumpText()); }
void WriteEepromDump() { WriteDump(kEepromDumpFile, EepromDumpText()); }
void ShowFlashDump() { ShowDump(kFlashDumpFile, views::Memory::Program); }
void ShowEepromDump() { ShowDump(kEepromDumpFile, views::Memory::Eeprom); }

void ClearImagesAndDumps() {
    ClearFlashImage();
    ClearEepromImage();
    WriteFlashDump();
    WriteEepromDump();
    ShowFlashDump();
    ShowEepromDump();
}

}  // namespace image
