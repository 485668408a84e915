#include "image/dumps.h"

#include <QFile>
#include <QLatin1String>
#include <QStringDecoder>
#include <cstdint>

#include "common/text_file.h"
#include "common/trace.h"
#include "image/hex_text.h"
#include "image/images.h"
#include "image/used_size.h"
#include "views/dump_views.h"

namespace image {

namespace {

// A dump line: the address in four digits, ": ", each value followed by one blank, then the
// characters.
constexpr int kAddressDigits = 4;
constexpr QLatin1String kAfterAddress(": ");
constexpr char16_t kAfterValue = u' ';
constexpr int kFirstValueColumn = kAddressDigits + static_cast<int>(kAfterAddress.size());

// The values of one dump line: how many, and the hexadecimal digits of each.
struct DumpRow {
    int values;
    int digits;
};
constexpr DumpRow kFlashRow{8, 4};
constexpr DumpRow kEepromRow{16, 2};

// Shown for control codes and bytes above 0x7E: the half-width middle dot (0xA5 in CP932).
constexpr char16_t kMiddleDot = u'･';

QChar DumpCharacter(std::uint8_t b) {
    return b >= 0x20 && b <= 0x7E ? QChar(b) : QChar(kMiddleDot);
}

QString DumpLine(int address, const QString& hexPart, const QString& characters) {
    return HexWordText(address) + kAfterAddress + hexPart + characters + common::kCrLf;
}

// A dump that cannot be written is said with the reason; the view shows what the file last held.
void WriteDump(Core& core, const QString& name, const QString& text) {
    const QString path = core.services.ProgramFolder + name;
    if (const common::WriteResult saved = common::SaveSystemText(path, text); !saved)
        common::TraceLine(core, views::Panel::Message, common::CannotWriteText(path, saved.error));
}

void ShowDump(views::DumpViews& dumps, const QString& programFolder, const QString& name,
              views::Memory memory) {
    QString text;
    QFile file(programFolder + name);
    if (file.open(QIODevice::ReadOnly)) {
        QStringDecoder decoder(QStringConverter::System);
        text = decoder.decode(file.readAll());
        text.replace(common::kCrLf, QStringLiteral("\n"));
    }
    dumps.showDump(memory, text);
}

}  // namespace

QString FlashDumpText(const Images& images) {
    const int words = UsedFlashWords(images);
    QString text;
    QString hexPart;
    QString characters;
    for (int w = 0; w < words; ++w) {
        const std::uint8_t high = images.FlashImage[2 * w];
        const std::uint8_t low = images.FlashImage[2 * w + 1];
        hexPart += HexByteText(high) + HexByteText(low) + kAfterValue;
        characters += DumpCharacter(high);
        characters += DumpCharacter(low);
        if ((w + 1) % kFlashRow.values == 0) {
            text += DumpLine(w + 1 - kFlashRow.values, hexPart, characters);
            hexPart.clear();
            characters.clear();
        }
    }
    return text;
}

QString EepromDumpText(const Images& images) {
    const int bytes = UsedEepromBytes(images);
    QString text;
    QString hexPart;
    QString characters;
    for (int b = 0; b < bytes; ++b) {
        hexPart += HexByteText(images.EepromImage[b]) + kAfterValue;
        characters += DumpCharacter(images.EepromImage[b]);
        if ((b + 1) % kEepromRow.values == 0) {
            text += DumpLine(b + 1 - kEepromRow.values, hexPart, characters);
            hexPart.clear();
            characters.clear();
        }
    }
    return text;
}

void WriteFlashDump(Core& core) { WriteDump(core, kFlashDumpFile, FlashDumpText(core.images)); }
void WriteEepromDump(Core& core) { WriteDump(core, kEepromDumpFile, EepromDumpText(core.images)); }
void ShowFlashDump(views::DumpViews& dumps, const QString& programFolder) {
    ShowDump(dumps, programFolder, kFlashDumpFile, views::Memory::Program);
}
void ShowEepromDump(views::DumpViews& dumps, const QString& programFolder) {
    ShowDump(dumps, programFolder, kEepromDumpFile, views::Memory::Eeprom);
}

void ClearImagesAndDumps(Core& core) {
    ClearFlashImage(core.images);
    ClearEepromImage(core.images);
    WriteFlashDump(core);
    WriteEepromDump(core);
    ShowFlashDump(*core.services.views.dumps, core.services.ProgramFolder);
    ShowEepromDump(*core.services.views.dumps, core.services.ProgramFolder);
}

DumpSpot DumpSpotOf(views::Memory memory, std::int32_t address) {
    const DumpRow row = memory == views::Memory::Program ? kFlashRow : kEepromRow;
    const int valueWidth = row.digits + 1;  // with the blank after it
    return {static_cast<int>(address / row.values),
            kFirstValueColumn + static_cast<int>(address % row.values) * valueWidth, row.digits};
}

}  // namespace image
