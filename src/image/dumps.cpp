#include "image/dumps.h"

#include <QFile>
#include <QStringDecoder>
#include <cstdint>

#include "common/text_file.h"
#include "image/hex_text.h"
#include "image/images.h"
#include "image/used_size.h"
#include "views/dump_views.h"

namespace image {

namespace {

// Shown for control codes and bytes above 0x7E: the half-width middle dot (0xA5 in CP932).
constexpr char16_t kMiddleDot = u'･';

QChar DumpCharacter(std::uint8_t b) {
    return b >= 0x20 && b <= 0x7E ? QChar(b) : QChar(kMiddleDot);
}

QString DumpLine(int address, const QString& hexPart, const QString& characters) {
    return HexWordText(address) + QStringLiteral(": ") + hexPart + characters + app::kCrLf;
}

QString DumpPath(Core& core, const QString& name) { return core.services.ProgramFolder + name; }

// A dump that cannot be written leaves the view to show what the file last held.
void WriteDump(Core& core, const QString& name, const QString& text) {
    app::SaveSystemText(DumpPath(core, name), text);
}

void ShowDump(Core& core, const QString& name, views::Memory memory) {
    QString text;
    QFile file(DumpPath(core, name));
    if (file.open(QIODevice::ReadOnly)) {
        QStringDecoder decoder(QStringConverter::System);
        text = decoder.decode(file.readAll());
        text.replace(app::kCrLf, QStringLiteral("\n"));
    }
    core.services.views.dumps->showDump(memory, text);
}

}  // namespace

QString FlashDumpText(Core& core) {
    const int words = UsedFlashWords(core);
    QString text;
    QString hexPart;
    QString characters;
    for (int w = 0; w < words; ++w) {
        const std::uint8_t high = core.images.FlashImage[2 * w];
        const std::uint8_t low = core.images.FlashImage[2 * w + 1];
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

QString EepromDumpText(Core& core) {
    const int bytes = UsedEepromBytes(core);
    QString text;
    QString hexPart;
    QString characters;
    for (int b = 0; b < bytes; ++b) {
        hexPart += HexByteText(core.images.EepromImage[b]) + u' ';
        characters += DumpCharacter(core.images.EepromImage[b]);
        if (b % 16 == 15) {
            text += DumpLine(b - 15, hexPart, characters);
            hexPart.clear();
            characters.clear();
        }
    }
    return text;
}

void WriteFlashDump(Core& core) { WriteDump(core, kFlashDumpFile, FlashDumpText(core)); }
void WriteEepromDump(Core& core) { WriteDump(core, kEepromDumpFile, EepromDumpText(core)); }
void ShowFlashDump(Core& core) { ShowDump(core, kFlashDumpFile, views::Memory::Program); }
void ShowEepromDump(Core& core) { ShowDump(core, kEepromDumpFile, views::Memory::Eeprom); }

void ClearImagesAndDumps(Core& core) {
    ClearFlashImage(core);
    ClearEepromImage(core);
    WriteFlashDump(core);
    WriteEepromDump(core);
    ShowFlashDump(core);
    ShowEepromDump(core);
}

DumpSpot DumpSpotOf(views::Memory memory, std::int32_t address) {
    // After the four address digits and ": ", each value with the blank that follows it.
    constexpr int kFirstValueColumn = 6;
    const bool program = memory == views::Memory::Program;
    const int perLine = program ? 8 : 16;
    const int digits = program ? 4 : 2;
    return {static_cast<int>(address / perLine),
            kFirstValueColumn + static_cast<int>(address % perLine) * (digits + 1), digits};
}

}  // namespace image
