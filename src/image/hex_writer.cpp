#include "image/hex_writer.h"

#include <QFileInfo>
#include <algorithm>

#include "common/text_file.h"
#include "common/trace.h"
#include "common/translated.h"
#include "image/hex_text.h"
#include "image/used_size.h"
#include "views/prompts.h"

namespace image {

namespace {

constexpr int kRecordBytes = 16;
const QString kEndRecord = QStringLiteral(":00000001FF");

// One data record over `byteDigits`, which start at file address `address`.
QString DataRecord(int address, const QString& byteDigits) {
    QString line = u':' + HexByteText(static_cast<std::uint8_t>(byteDigits.size() / 2)) +
                   HexWordText(address) + QStringLiteral("00") + byteDigits;
    AppendChecksum(line);
    return line + common::kCrLf;
}

// A write-protected file or folder is an access error; anything else is a failed save.
QString FailureText(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const bool protectedFile = file.exists() && !file.isWritable();
    const bool protectedFolder = !path.isEmpty() && folder.isDir() && !folder.isWritable();
    return protectedFile || protectedFolder ? common::Translated("image", kReadOnlyAccess)
                                            : common::Translated("image", kSaveFailed);
}

// Intel HEX text is ASCII, the same bytes in every system encoding. A failure names the file
// and the system's reason under the usual text.
bool SaveHexFile(views::Prompts& prompts, const QString& path, const QString& text) {
    common::WriteResult saved;
    if (!path.isEmpty()) {
        saved = common::SaveSystemText(path, text);
        if (saved) return true;
    }
    QString shown = FailureText(path);
    if (!path.isEmpty()) shown += common::kCrLf + common::CannotWriteText(path, saved.error);
    prompts.messageBox(views::MessageIcon::Critical, views::MessageButtons::Ok,
                       common::Translated("image", kSaveTitle), shown);
    return false;
}

}  // namespace

QString CodeHexText(const Images& images) {
    const int words = UsedFlashWords(images);
    QString text;
    for (int first = 0; first < words; first += kRecordBytes / 2) {
        QString digits;
        for (int w = first; w < std::min(words, first + kRecordBytes / 2); ++w)
            digits +=
                HexByteText(images.FlashImage[2 * w + 1]) + HexByteText(images.FlashImage[2 * w]);
        text += DataRecord(2 * first, digits);
    }
    return text + kEndRecord + common::kCrLf;
}

QString DataHexText(const Images& images) {
    // Whole records only: the image ends one byte past the last 16-byte record.
    const int bytes = std::clamp(images.EepromBytes, 0, image::Images::EepromImageSize - 1);
    QString text;
    for (int first = 0; first < bytes; first += kRecordBytes) {
        QString digits;
        for (int a = first; a < std::min(bytes, first + kRecordBytes); ++a)
            digits += HexByteText(images.EepromImage[a]);
        text += DataRecord(first, digits);
    }
    return text + kEndRecord + common::kCrLf;
}

bool WriteCodeHex(const Images& images, views::Prompts& prompts) {
    return SaveHexFile(prompts, images.CodeSaveFileName, CodeHexText(images));
}

bool WriteDataHex(const Images& images, views::Prompts& prompts) {
    return SaveHexFile(prompts, images.DataSaveFileName, DataHexText(images));
}

}  // namespace image
