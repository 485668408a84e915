#include "ops/image_fit.h"

#include <QCoreApplication>
#include <QStringList>

#include "common/messages.h"
#include "common/text_file.h"
#include "image/hex_text.h"
#include "image/used_size.h"

namespace ops {

namespace {

struct Memory {
    const char* name;
    const char* unit;
};

constexpr Memory kFlash = {QT_TRANSLATE_NOOP("ops", "フラッシュプログラムメモリ"), "word"};
constexpr Memory kEeprom = {QT_TRANSLATE_NOOP("ops", "ＥＥＰＲＯＭデータメモリ"), "byte"};

// "…を超えています。 最終アドレス(word) = 1000、容量 = 4096 word (0000～0FFF)"
QString BeyondDeviceText(const Memory& memory, int highest, int size) {
    const QString unit = QString::fromLatin1(memory.unit);
    QString text =
        QCoreApplication::translate(
            "ops", "%1のデータがデバイスの容量を超えています。 最終アドレス(%2) = %3、容量 = %4 %2")
            .arg(QCoreApplication::translate("ops", memory.name), unit, image::HexWordText(highest),
                 QString::number(size));
    if (size > 0)
        text += QCoreApplication::translate("ops", " (0000～%1)").arg(image::HexWordText(size - 1));
    return text;
}

}  // namespace

common::Outcome ImagesFitDevice(image::Core& core, const QString& stopped) {
    const int flashWords = image::UsedFlashWords(core.images);
    const int eepromBytes = image::UsedEepromBytes(core.images);
    const int highestWord = image::HighestFlashWordInImage(core.images);
    const int highestByte = image::HighestEepromByteInImage(core.images);
    QStringList lines;
    common::Outcome outcome;
    if (highestWord >= flashWords) {
        lines << BeyondDeviceText(kFlash, highestWord, flashWords);
        outcome.address = highestWord;
    }
    if (highestByte >= eepromBytes) {
        lines << BeyondDeviceText(kEeprom, highestByte, eepromBytes);
        if (!outcome.address) outcome.address = highestByte;
    }
    if (lines.isEmpty()) return outcome;
    lines << stopped;
    outcome.kind = common::OutcomeKind::ImageTooBig;
    outcome.message = lines.join(common::kCrLf);
    outcome.reason = lines.front();
    common::ShowResult(core, *core.services.views.message, outcome.message);
    return outcome;
}

}  // namespace ops
