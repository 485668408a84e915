#pragma once

#include <QString>

#include "image/images.h"
#include "views/prompts.h"

// Writes the used part of the images as Intel HEX: full 16-byte data records with 16-bit
// addresses, CR LF line ends, then ":00000001FF". The file is replaced only when the whole new
// text has been written; a failed save leaves an existing file as it was and is reported in a
// message box titled "ファイル保存".
namespace image {

inline const QString kSaveTitle = QStringLiteral(QT_TRANSLATE_NOOP("image", "ファイル保存"));
inline const QString kReadOnlyAccess =
    QStringLiteral(QT_TRANSLATE_NOOP("image", "リードオンリーファイルにアクセスしました。"));
inline const QString kSaveFailed =
    QStringLiteral(QT_TRANSLATE_NOOP("image", "ファイル保存できませんでした。"));

// The file texts, from the images and the device sizes.
QString CodeHexText(const Images& images);
QString DataHexText(const Images& images);

// FlashImage to CodeSaveFileName, each word low byte first; false after a reported failure.
bool WriteCodeHex(const Images& images, views::Prompts& prompts);
// EepromImage to DataSaveFileName, in address order; false after a reported failure.
bool WriteDataHex(const Images& images, views::Prompts& prompts);

}  // namespace image
